#include "mainwindow/toolbars/toolbar_icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <optional>
#include <span>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/toolbars/deferred_icon.h"
#include "mainwindow/toolbars/icon_pack.h"
#include "mainwindow/toolbars/painted_toolbar.h"
#include "platform/desktop.h"
#include "platform/images/svg_pictures.h"

namespace zk {
namespace {

constexpr std::string_view DefaultIcon = "_DEFAULT";

QString NativeName(const FilePath& name) { return QFile::decodeName(name.c_str()); }

std::string_view SizeSuffix(int size) { return size == 24 ? "24" : size == 32 ? "32" : ""; }

// A file that cannot be read counts as absent. A bitmap is kept beside itself as PNG, so that the next lookup
// finds that; a folder that cannot be written to only costs the conversion each time.
QImage LoadIconFile(const FilePath& folder, const std::string& base) {
    QImage image(NativeName(ResolveName(folder / (base + ".PNG"))));
    if (!image.isNull()) return image;

    const FilePath bitmap = ResolveName(folder / (base + ".BMP"));
    image = QImage(NativeName(bitmap)).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const QRgb silver = qRgb(192, 192, 192);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == (silver & RGB_MASK)) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    image.save(NativeName(FilePath(bitmap).replace_extension(".png")), "PNG");
    return image;
}

// The build's pack of the side, mapped when it is first needed and kept for the run, since the pictures that are made
// of it show its pixels where they lie. A pack that is missing or damaged holds no icon.
class MappedPack {
public:
    explicit MappedPack(int side) : file_(NativeName(BuiltInIconFolder() / IconPackName(side))) {
        if (!file_.open(QIODevice::ReadOnly)) return;
        const qint64 size = file_.size();
        const uchar* start = size > 0 ? file_.map(0, size) : nullptr;
        file_.close();  // the mapping stays until the file object goes
        if (start) pack_ = IconPack(std::as_bytes(std::span(start, static_cast<std::size_t>(size))), side);
    }
    const IconPack& Pack() const { return pack_; }

private:
    QFile file_;
    IconPack pack_;
};

const IconPack& BuiltInPack(int side) {
    static std::map<int, MappedPack> packs;  // by side; pictures are made on the GUI thread alone
    return packs.try_emplace(side, side).first->second.Pack();
}

// The built-in drawings serve every size, so a suffix asks for that size. The build has drawn each at the sizes that
// toolbars show; one that it left out is drawn here.
QImage LoadBuiltIn(const std::string& name, std::string_view suffix) {
    const int size = suffix.empty() ? 16 : suffix == "24" ? 24 : 32;
    const std::string lower = StrApplyCase(name, CaseRule::Lower);
    // The build draws a picture only from a drawing, so where one is found the drawing need not be looked for.
    if (const auto pixels = BuiltInPack(size).Find(lower)) {
        return QImage(reinterpret_cast<const uchar*>(pixels->data()), size, size, size * IconPixelBytes,
                      QImage::Format_ARGB32_Premultiplied);
    }

    static const FilePath folder = BuiltInIconFolder();
    const FilePath file = folder / (lower + ".svg");
    if (!FileExists(file)) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!DrawSvgFile(NativeName(file), painter)) return {};
    return image;
}

// The folder is asked for only where the user's files are looked at, which a built-in icon spares unless they come
// first.
QImage LoadWithSuffix(const std::string& name, std::string_view suffix, ToolbarIconFolder& folder, bool useExternal) {
    const auto usersFile = [&] { return LoadIconFile(folder.Path(), name + std::string(suffix)); };
    QImage image = useExternal ? usersFile() : LoadBuiltIn(name, suffix);
    if (image.isNull()) image = useExternal ? LoadBuiltIn(name, suffix) : usersFile();
    if (image.isNull() && !suffix.empty()) return LoadWithSuffix(name, "", folder, useExternal);
    return image;
}

// A small image is centred on the square; a large one is shrunk onto it.
QImage ToSquare(const QImage& image, int size) {
    if (image.width() == size && image.height() == size) return image;
    QImage square(size, size, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    if (image.width() <= size && image.height() <= size) {
        painter.drawImage((size - image.width()) / 2, (size - image.height()) / 2, image);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, size, size), image);
    }
    return square;
}

// The upper-case stem of an icon's name, and the folder of an absolute name.
struct IconName {
    std::string upper;
    std::optional<ToolbarIconFolder> folder;
};

IconName ParseIconName(std::string_view name) {
    const std::string_view trimmed = Trim(name);
    // Most names are plain, and need no path to be taken apart.
    if (trimmed.find_first_of("/\\.") == std::string_view::npos) {
        return {trimmed.empty() ? std::string(DefaultIcon) : UpperCase(trimmed), std::nullopt};
    }
    FilePath file = WithSlashes(std::string(trimmed));
    std::optional<ToolbarIconFolder> folder;
    if (IsAbsoluteName(file)) {
        folder.emplace(file.parent_path());
        file = file.filename();
    }
    std::string upper = UpperCase(file.stem().string());
    if (upper.empty()) upper = DefaultIcon;
    return {std::move(upper), std::move(folder)};
}

QPixmap LoadIcon(std::string_view name, ToolbarIconFolder& folder, Resize resize, bool useExternal) {
    IconName icon = ParseIconName(name);
    ToolbarIconFolder& source = icon.folder ? *icon.folder : folder;
    const int size = ToolbarIconSize();
    const std::string_view suffix = resize == Resize::No ? "" : SizeSuffix(size);
    QImage image = LoadWithSuffix(icon.upper, suffix, source, useExternal);
    if (image.isNull()) image = LoadWithSuffix(std::string(DefaultIcon), suffix, source, useExternal);
    if (resize == Resize::Yes && !image.isNull()) image = ToSquare(image, size);
    return QPixmap::fromImage(std::move(image));
}

// The icons of hidden buttons, drop-down entries and toolbars not yet shown are never loaded at all. Every name has a
// picture, the default one at least, so there is no need to load it to say that it is there: widgets ask this of
// every icon that they are given, shown or not.
QIcon DeferredToolbarIcon(std::string_view name, std::shared_ptr<ToolbarIconFolder> folder, Resize resize) {
    return DeferredPictureIcon([name = std::string(name), folder = std::move(folder), resize] {
        return LoadIcon(name, *folder, resize, UseExternalIcons());
    });
}

}  // namespace

int NormalIconSize(int size) { return size <= 16 ? 16 : size <= 24 ? 24 : 32; }

int ToolbarIconSize() {
    static const int size = NormalIconSize(Read_Ini_Integer("KeyFile", "IconSize", 16));
    return size;
}

bool UseExternalIcons() {
    static const bool external = Read_Ini_Bool("KeyFile", "Use External Icons", false);
    return external;
}

const QFont& ToolbarFont() {
    static const QFont font = [] {
        constexpr int Usual = 10;
        QFont made = QApplication::font();
        made.setPointSize(PositiveOrDefault(Read_Ini_Integer("Toolbars", "POINT_SIZE", Usual), Usual));
        return made;
    }();
    return font;
}

const FilePath& ToolbarIconFolder::Path() {
    if (!path_) path_ = GetPathOrDefault(PathEntry::Toolbars);
    return *path_;
}

QPixmap LoadToolbarIcon(std::string_view name, const FilePath& folder, Resize resize, bool useExternal) {
    ToolbarIconFolder given(folder);
    return LoadIcon(name, given, resize, useExternal);
}

QPixmap LoadToolbarIcon(std::string_view name, const FilePath& folder, Resize resize) {
    return LoadToolbarIcon(name, folder, resize, UseExternalIcons());
}

QIcon ToolbarIcon(std::string_view name) {
    return DeferredToolbarIcon(name, std::make_shared<ToolbarIconFolder>(), Resize::Yes);
}

QPixmap DrawPngIcon(std::string_view name, Resize resize) {
    const QPixmap icon = LoadToolbarIcon(name, GetPathDir(PathEntry::Toolbars, CreateFolder::Yes), resize);
    QPixmap face(icon.size());
    face.fill(QApplication::palette().color(QPalette::Button));
    QPainter(&face).drawPixmap(0, 0, icon);
    return face;
}

void SetButtonPngGlyph(QAbstractButton& button, std::string_view name) {
    const QPixmap icon = LoadToolbarIcon(name, GetPathDir(PathEntry::Toolbars, CreateFolder::Yes), Resize::No);
    button.setIcon(QIcon(icon));
    button.setIconSize(icon.size());
    button.setText({});
}

TUserImageList::TUserImageList(QToolBar* host)
    : host_(host), size_(ToolbarIconSize()), folder_(std::make_shared<ToolbarIconFolder>()) {}

int TUserImageList::IconIndex(std::string_view name) {
    std::string key = UpperCase(Trim(name));
    if (key.empty()) key = DefaultIcon;
    if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
    images_.push_back(DeferredToolbarIcon(key, folder_, Resize::Yes));
    return cache_[key] = static_cast<int>(images_.size() - 1);
}

int TUserImageList::AddPng(std::string_view name) {
    images_.push_back(DeferredToolbarIcon(name, folder_, Resize::Yes));
    return static_cast<int>(images_.size() - 1);
}

QAction* TUserImageList::NewItem(QObject& owner) { return new QAction(&owner); }

namespace {

void ShowItem(QAction& item, std::string_view hint, const ItemState& state) {
    const QString shown = ToQString(Trim(hint));
    item.setText(shown);
    const QString tip = state.tip.empty() ? shown : ToQString(state.tip);
    item.setToolTip(tip);
    item.setStatusTip(tip);
    item.setEnabled(state.enabled);
}

}  // namespace

QAction* TUserImageList::ItemAt(int position) const {
    const QList<QAction*> items = host_->actions();
    return position >= 0 && position < items.size() ? items[position] : nullptr;
}

QAction* TUserImageList::SetupItem(QAction* dropDown, int position, std::function<void()> click, std::string_view icon,
                                   std::string_view hint, int tag, const ItemState& state) {
    QAction* reused = dropDown ? nullptr : ItemAt(position);
    if (reused && (reused->isSeparator() || reused->menu())) reused = nullptr;
    QAction* item = reused ? reused : NewItem(dropDown ? static_cast<QObject&>(*dropDown->menu()) : *host_);
    if (reused) QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
    ShowItem(*item, hint, state);
    item->setIcon(IconOf(icon));
    item->setData(tag);
    item->setVisible(true);
    if (click) QObject::connect(item, &QAction::triggered, host_, std::move(click));
    if (dropDown) {
        dropDown->menu()->addAction(item);
    } else if (!reused) {
        host_->insertAction(ItemAt(position), item);
    }
    return item;
}

QAction* TUserImageList::AddButton(int position, int tag, std::function<void()> click, std::string_view icon,
                                   std::string_view hint, const ItemState& state) {
    return SetupItem(nullptr, position, std::move(click), icon, hint, tag, state);
}

QAction* TUserImageList::AddSubmenu(int position, int tag, std::function<void()> click, std::string_view icon,
                                    std::string_view hint, const ItemState& state) {
    auto* entries = new QMenu(host_);
    QAction* item = entries->menuAction();
    ShowItem(*item, hint, state);
    item->setData(tag);
    item->setIcon(IconOf(icon));
    const bool split = static_cast<bool>(click);
    if (split) QObject::connect(item, &QAction::triggered, host_, std::move(click));
    host_->insertAction(ItemAt(position), item);
    SetButtonPopupMode(*host_, *item, split ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    return item;
}

QAction* TUserImageList::AddDropDownEntry(int position, int tag, std::function<void()> click, std::string_view icon,
                                          std::string_view hint, const ItemState& state) {
    QAction* dropDown = ItemAt(position);
    if (!dropDown || !dropDown->menu()) dropDown = AddSubmenu(static_cast<int>(host_->actions().size()), 0, {}, {}, {});
    return SetupItem(dropDown, position, std::move(click), icon, hint, tag, state);
}

void TUserImageList::HideItemsFrom(int position) {
    const QList<QAction*> items = host_->actions();
    for (qsizetype index = std::max(0, position); index < items.size(); ++index) items[index]->setVisible(false);
}

QAction* TUserImageList::InsertSeparator(int position) { return host_->insertSeparator(ItemAt(position)); }

}  // namespace zk
