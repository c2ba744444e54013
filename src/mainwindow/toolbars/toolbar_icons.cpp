#include "mainwindow/toolbars/toolbar_icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <span>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/toolbars/deferred_icon.h"
#include "platform/desktop.h"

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

// The built-in drawings serve every size, so a suffix asks for that size. The build has drawn each at the sizes that
// toolbars show; one that it left out is drawn here.
QImage LoadBuiltIn(const std::string& name, std::string_view suffix) {
    static const FilePath folder = BuiltInIconFolder();
    const std::string lower = StrApplyCase(name, CaseRule::Lower);
    const int size = suffix.empty() ? 16 : suffix == "24" ? 24 : 32;
    // The build's picture holds the pixels as they lie in memory, so a start decodes nothing. The build draws one only
    // from a drawing, so where it is found the drawing need not be looked for.
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    const auto bytes = std::as_writable_bytes(std::span(drawn.bits(), static_cast<std::size_t>(drawn.sizeInBytes())));
    const Result<File> pixels = File::Open(folder / (lower + "-" + std::to_string(size) + ".argb"));
    if (pixels && pixels->Size().value_or(0) == bytes.size() && pixels->ReadAt(0, bytes)) return drawn;

    const FilePath file = folder / (lower + ".svg");
    if (!FileExists(file)) return {};
    QSvgRenderer drawing(NativeName(file));
    if (!drawing.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

QImage LoadWithSuffix(const std::string& name, std::string_view suffix, const FilePath& folder, bool useExternal) {
    const std::string base = name + std::string(suffix);
    QImage image = useExternal ? LoadIconFile(folder, base) : LoadBuiltIn(name, suffix);
    if (image.isNull()) image = useExternal ? LoadBuiltIn(name, suffix) : LoadIconFile(folder, base);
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

// The icons of hidden buttons, drop-down entries and toolbars not yet shown are never loaded at all. Every name has a
// picture, the default one at least, so there is no need to load it to say that it is there: widgets ask this of
// every icon that they are given, shown or not.
QIcon DeferredToolbarIcon(std::string_view name, const FilePath& folder, Resize resize) {
    return DeferredPictureIcon(
        [name = std::string(name), folder, resize] { return LoadToolbarIcon(name, folder, resize); });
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

QPixmap LoadToolbarIcon(std::string_view name, const FilePath& folder, Resize resize, bool useExternal) {
    FilePath source = folder;
    FilePath file = WithSlashes(std::string(Trim(name)));
    if (IsAbsoluteName(file)) {
        source = file.parent_path();
        file = file.filename();
    }
    std::string upper = UpperCase(file.stem().string());
    if (upper.empty()) upper = DefaultIcon;

    const int size = ToolbarIconSize();
    const std::string_view suffix = resize == Resize::No ? "" : SizeSuffix(size);
    QImage image = LoadWithSuffix(upper, suffix, source, useExternal);
    if (image.isNull()) image = LoadWithSuffix(std::string(DefaultIcon), suffix, source, useExternal);
    if (resize == Resize::Yes && !image.isNull()) image = ToSquare(image, size);
    return QPixmap::fromImage(image);
}

QPixmap LoadToolbarIcon(std::string_view name, const FilePath& folder, Resize resize) {
    return LoadToolbarIcon(name, folder, resize, UseExternalIcons());
}

QIcon ToolbarIcon(std::string_view name) {
    return DeferredToolbarIcon(name, GetPathOrDefault(PathEntry::Toolbars), Resize::Yes);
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
    : host_(host), size_(ToolbarIconSize()), folder_(GetPathOrDefault(PathEntry::Toolbars)) {}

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

QAction* TUserImageList::ItemAt(int position) const {
    const QList<QAction*> items = host_->actions();
    return position >= 0 && position < items.size() ? items[position] : nullptr;
}

// A new item is filled before it joins its host, so that no button or menu is brought up to date for each of its
// properties.
QAction* TUserImageList::SetupItem(QAction* dropDown, int position, std::function<void()> click, std::string_view icon,
                                   std::string_view hint, int tag) {
    QAction* reused = dropDown ? nullptr : ItemAt(position);
    if (reused && (reused->isSeparator() || reused->menu())) reused = nullptr;
    QAction* item = reused ? reused : NewItem(dropDown ? static_cast<QObject&>(*dropDown->menu()) : *host_);
    if (reused) QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
    const QString shown = ToQString(Trim(hint));
    item->setText(shown);
    item->setToolTip(shown);
    item->setStatusTip(shown);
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
                                   std::string_view hint) {
    return SetupItem(nullptr, position, std::move(click), icon, hint, tag);
}

QAction* TUserImageList::AddSubmenu(int position, int tag, std::function<void()> click, std::string_view icon,
                                    std::string_view hint) {
    auto* entries = new QMenu(host_);
    QAction* item = entries->menuAction();
    const QString shown = ToQString(Trim(hint));
    item->setText(shown);
    item->setToolTip(shown);
    item->setStatusTip(shown);
    item->setData(tag);
    item->setIcon(IconOf(icon));
    const bool split = static_cast<bool>(click);
    if (split) QObject::connect(item, &QAction::triggered, host_, std::move(click));
    host_->insertAction(ItemAt(position), item);
    if (auto* button = qobject_cast<QToolButton*>(host_->widgetForAction(item))) {
        button->setPopupMode(split ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    return item;
}

QAction* TUserImageList::AddDropDownEntry(int position, int tag, std::function<void()> click, std::string_view icon,
                                          std::string_view hint) {
    QAction* dropDown = ItemAt(position);
    if (!dropDown || !dropDown->menu()) dropDown = AddSubmenu(static_cast<int>(host_->actions().size()), 0, {}, {}, {});
    return SetupItem(dropDown, position, std::move(click), icon, hint, tag);
}

void TUserImageList::HideItemsFrom(int position) {
    const QList<QAction*> items = host_->actions();
    for (qsizetype index = std::max(0, position); index < items.size(); ++index) items[index]->setVisible(false);
}

QAction* TUserImageList::InsertSeparator(int position) { return host_->insertSeparator(ItemAt(position)); }

QToolBar* TUserImageList::NewSubToolbar() {
    static int made = 0;  // shared by every toolbar, so that no two rows have one name
    auto* row = new QToolBar(host_);
    row->setObjectName(QString("_TBStat_%1_").arg(made++));
    row->setIconSize(QSize(size_, size_));
    row->setMovable(false);
    row->setFloatable(false);
    row->setFont(host_->font());
    row->layout()->setContentsMargins(0, 0, 0, 0);
    AddChildWidget(*host_, *row);
    return row;
}

QAction* TUserImageList::AddPadButton(QToolBar& row, Msg hint, int tag, std::function<void()> click,
                                      std::string_view icon) {
    QAction* item = NewItem(row);
    item->setIcon(Icon(AddPng(icon)));
    item->setData(tag);
    if (hint.number != 0) {
        const QString shown = ToQString(GetMsg(hint));
        item->setText(shown);
        item->setToolTip(shown);
        item->setStatusTip(shown);
    }
    if (click) QObject::connect(item, &QAction::triggered, &row, std::move(click));
    row.addAction(item);
    return item;
}

}  // namespace zk
