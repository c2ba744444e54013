/*
 * Shows a picture or a colour for the file selected in a dialog, or the picture that is about to
 * be saved. A selection enters through UpdatePreview, which has symbols drawn and asks
 * PreviewSourceOf about other files; the result is kept in the pane and drawn by its paint
 * handler. Events are handled while a picture is read, so UpdatePreview can be entered again in
 * the middle of a read. Three members carry this from one call to the other: that a read is
 * running, that it is to stop, and which file was asked for meanwhile.
 */
#include "widgets/file_preview.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/extensions.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "kernel/records/drawing.h"
#include "platform/desktop.h"
#include "platform/images/image_file.h"
#include "platform/messages.h"
#include "widgets/caption.h"
#include "widgets/controls/panel.h"
#include "widgets/conversions.h"
#include "widgets/messages.h"
#include "widgets/symbol_preview.h"

namespace zk {
namespace {

constexpr std::string_view Section = "File Dialog";
constexpr int PaneSide = 156;

// As the disk spells it: the resolver also finds a name of another case.
std::optional<FilePath> Existing(const FilePath& name) {
    const std::optional<FileInfo> info = InspectFile(name);
    if (!info || info->isFolder) return std::nullopt;
    return info->name;
}

// "0.5,0.25" is half red, a quarter green and no blue.
Rgb ParseRGBText(std::string_view text) {
    std::uint8_t parts[3] = {0, 0, 0};
    for (std::uint8_t& part : parts) {
        const std::size_t comma = text.find(',');
        // What is no number counts as 0, and the clamp keeps the product within a byte: "2" gives
        // 255, and "0.5" gives 127.5, rounded to 128.
        const double fraction = std::clamp(PasStrToRealDef(Trim(text.substr(0, comma)), 0), 0.0, 1.0);
        part = static_cast<std::uint8_t>(std::lround(fraction * 255));
        // After the last comma the whole rest has been read, and the parts not given stay 0.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

// A material names its texture, or gives its colour.
PreviewSource MaterialPreview(const FilePath& file) {
    const Result<TZKIniFile> ini = TZKIniFile::Load(file);
    if (!ini) return {};
    // The name found here is itself the section that holds the texture and the colour.
    const std::string material = ini->ReadString("Material", "Name");
    if (material.empty() || !ini->HasSection(material)) return {};
    std::string texture = ini->ReadString(material, "Testtextur");
    if (texture.empty()) return ParseRGBText(ini->ReadString(material, "RGBDiffus"));
    // A drive path, a share or a path from the root is used as written; other names lie below the
    // texture folder. One leading mark is dropped first, so "<wood.jpg" is looked for as
    // "wood.jpg" there.
    const bool absolute = (texture.size() > 2 && texture[1] == ':' && texture[2] == '\\') ||
                          texture.starts_with("\\\\") || texture.starts_with('/');
    if (!absolute) {
        if (std::string_view("<>\\").find(texture.front()) != std::string_view::npos) texture.erase(0, 1);
        return GetPathDir(PathEntry::TextureBase) / WithSlashes(FilePath(texture));
    }
    return WithSlashes(FilePath(texture));
}

// A picture's file that says how far its reader has come at each read, and ends the read when told.
class WatchedFile final : public QIODevice {
public:
    WatchedFile(const FilePath& name, std::function<bool(int percent)> goOn)
        : file_(ToQtName(name)), goOn_(std::move(goOn)) {}

    bool open(OpenMode mode) override { return file_.open(mode) && QIODevice::open(mode); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return file_.size(); }
    // The base class keeps a position and a buffer of its own, so a seek must reach it as well as
    // the file behind it.
    bool seek(qint64 at) override { return QIODevice::seek(at) && file_.seek(at); }

protected:
    qint64 readData(char* data, qint64 most) override {
        // At least 1, so that an empty file does not divide by zero. The position is the one
        // before this read: at 500 of 2000 bytes, 25 is reported.
        const qint64 whole = std::max<qint64>(file_.size(), 1);
        // The image reader takes -1 as an error and gives up; ReadPicture then drops whatever was
        // decoded.
        if (!goOn_(static_cast<int>(file_.pos() * 100 / whole))) return -1;
        return file_.read(data, most);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    std::function<bool(int)> goOn_;
};

constexpr int ProgressHeight = 20;
constexpr int ProgressMargin = 10;
constexpr QSize CancelSize{75, 18};
constexpr int HighestProgressShown = 97;

// What Qt cannot read, such as PCX.
QImage ReadOwnFormat(const FilePath& file, int side) {
    const Result<Image, ImageTrouble> image = ReadImage(file);
    if (!image) return {};
    const QImage picture = ViewAsQImage(*image).copy();  // the image goes, and its pixels with it
    return picture.scaled(PreviewSize(picture.size(), side), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::string CompanionImageExtension() {
    // The setting may have its dot or not: "jpg" and ".jpg" both give ".jpg".
    std::string extension(Trim(Read_Ini_String(Section, "Extension")));
    if (extension.empty()) extension = "png";
    return extension.starts_with('.') ? extension : "." + extension;
}

// The first match wins: the file itself if it is a picture, then a picture of the same name beside
// it, and the contents of a material last.
PreviewSource PreviewSourceOf(const FilePath& file) {
    if (!FileExists(file)) return {};
    // A 3D object needs the viewer of another maker, which this program does not have: it shows nothing.
    if (IsO2cFileExt(file.extension().string())) return {};
    const std::string extension = UpperCase(file.extension().string());
    // A name without an extension is ruled out first, because an empty string is found in any
    // text.
    if (!extension.empty() && UpperCase(GetMsg(msg::PictureExtensions)).find(extension) != std::string::npos)
        return file;
    FilePath companion = file;
    for (const std::string& other : {CompanionImageExtension(), std::string(".bmp")}) {
        // Each round replaces the extension of the round before: "house.qaf" is tried as
        // "house.png", then as "house.bmp".
        if (const auto found = Existing(companion.replace_extension(other))) return *found;
    }
    if (extension == ".INI") return MaterialPreview(file);
    return {};
}

QSize PreviewSize(QSize picture, int side) {
    // Up to 6 pixels too many are let through. With a side of 156, a picture of 160 by 100 keeps
    // its size, and one of 312 by 200 becomes 156 by 100.
    if (picture.width() <= side + 6 && picture.height() <= side + 6) return picture;
    return picture.scaled(side, side, Qt::KeepAspectRatio);
}

TPreviewPane::TPreviewPane(const QImage* saved)
    : paint_(new TZKPanel),
      isometric_(new QCheckBox),
      shown_(new QCheckBox),
      progress_(new QProgressBar(paint_)),
      cancel_(new QPushButton(paint_)),
      saving_(saved) {
    setObjectName("FPicturePanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    paint_->setObjectName("FPaintPanel");
    paint_->setFixedSize(PaneSide, PaneSide);
    paint_->onPaint = [this](QPainter& painter) { Paint(painter); };
    shown_->setObjectName("ChkPreview");
    SetCaption(*shown_, msg::ShowPreview);
    // Set before the signal is connected, so that building the pane starts no preview.
    shown_->setChecked(Read_Ini_Bool(Section, "Preview", true));
    connect(shown_, &QCheckBox::toggled, this, [this] { UpdatePreview(file_); });
    isometric_->setObjectName("FViewModeCheck");
    SetCaption(*isometric_, msg::IsometricPreview);
    isometric_->setChecked(Prefs().isometricPreviews);
    isometric_->hide();
    connect(isometric_, &QCheckBox::toggled, this, [this] { UpdatePreview(file_); });
    progress_->setObjectName("FProgressBar");
    progress_->setRange(0, 100);
    progress_->setTextVisible(false);
    // The bar and the button are in no layout but lie over the panel. The bar starts at 68 from
    // the top and ends at 87, which puts the button at 97.
    progress_->setGeometry(ProgressMargin, (PaneSide - ProgressHeight) / 2, PaneSide - 2 * ProgressMargin,
                           ProgressHeight);
    progress_->hide();
    cancel_->setObjectName("BtnCancelLoadDIB");
    SetCaption(*cancel_, msg::ButtonCancel);
    cancel_->setGeometry((PaneSide - CancelSize.width()) / 2, progress_->geometry().bottom() + ProgressMargin,
                         CancelSize.width(), CancelSize.height());
    cancel_->hide();
    // Only a flag is set; the read sees it when GoOn returns.
    connect(cancel_, &QPushButton::clicked, this, [this] { stopped_ = true; });
    column->addWidget(paint_);
    column->addWidget(isometric_);
    column->addWidget(shown_);
    column->addStretch();
    // Done once the column has given it a parent, since a visible widget without one would be a
    // window.
    shown_->setVisible(!saving_);
    if (saved) picture_ = saved->scaled(PreviewSize(saved->size(), paint_->contentsRect().width()));
}

TPreviewPane::~TPreviewPane() {
    if (!saving_) Write_Ini_Bool(Section, "Preview", shown_->isChecked());
}

void TPreviewPane::UpdatePreview(const QString& file) {
    if (saving_) return;
    if (reading_) {
        // Chosen while a picture is read: that read stops, and this one is shown after it.
        stopped_ = true;
        // Only the latest choice is kept: with B and then C chosen while A is read, C alone
        // follows.
        asked_ = file;
        return;
    }
    // Kept so that both check boxes can ask for the same file again.
    file_ = file;
    // Cleared first, so that a file without a preview does not leave the last one standing.
    picture_ = {};
    colour_.reset();
    const FilePath name = FromQtName(file);
    const bool symbol = shown_->isChecked() && FileExists(name) && IsSymbolFileExt(name.extension().string());
    isometric_->setVisible(symbol);
    if (symbol) {
        // It is drawn with the line types and fonts of the drawing in front, so only while there is one.
        const PreviewView view = isometric_->isChecked() ? PreviewView::Isometric : PreviewView::Plan;
        if (FindCurrentDrawing()) picture_ = DrawSymbolFilePreview(name, paint_->contentsRect().width(), view);
        paint_->update();
        return;
    }
    const PreviewSource source = shown_->isChecked() ? PreviewSourceOf(name) : PreviewSource();
    if (const auto* picture = std::get_if<FilePath>(&source)) {
        picture_ = ReadPicture(*picture);
    } else if (const auto* colour = std::get_if<Rgb>(&source)) {
        colour_ = *colour;
    }
    paint_->update();
}

QImage TPreviewPane::ReadPicture(const FilePath& file) {
    // Set before any event is handled, so that a selection made meanwhile turns back early in
    // UpdatePreview.
    reading_ = true;
    stopped_ = false;
    progress_->setValue(0);
    progress_->show();
    cancel_->show();
    // On the application, so that Esc is caught whichever widget has the focus.
    qApp->installEventFilter(this);
    QImage picture;
    {
        // Declared before the device, so it runs after that has closed, however the block is left.
        const Finally done([this] {
            qApp->removeEventFilter(this);
            progress_->setValue(100);
            progress_->hide();
            cancel_->hide();
            reading_ = false;
        });
        WatchedFile device(file, [this](int percent) { return GoOn(percent); });
        if (device.open(QIODevice::ReadOnly)) {
            QImageReader reader(&device);
            reader.setAutoTransform(true);
            // The limit is a square, so a picture that is turned after scaling still fits. A
            // format that cannot tell its size gives an invalid one, which PreviewSize passes on
            // and the reader ignores.
            reader.setScaledSize(PreviewSize(reader.size(), paint_->contentsRect().width()));
            picture = reader.read();
        }
        // Only a failed read gets this second try; a stopped one does not. No progress is reported
        // during it.
        if (picture.isNull() && !stopped_) picture = ReadOwnFormat(file, paint_->contentsRect().width());
    }
    if (stopped_) picture = {};
    if (asked_) {
        const QString again = *std::exchange(asked_, std::nullopt);
        // Queued, because the caller has yet to store this result: called directly, the newer
        // preview would be overwritten by it.
        QMetaObject::invokeMethod(
            this, [this, again] { UpdatePreview(again); }, Qt::QueuedConnection);
    }
    return picture;
}

// The bar moves as the reader comes on, and whatever the user does meanwhile is heard.
bool TPreviewPane::GoOn(int percent) {
    // Events are handled only when the bar moves, not at each read. From 98 on, neither happens.
    if (percent != progress_->value() && percent <= HighestProgressShown) {
        progress_->setValue(percent);
        QCoreApplication::processEvents();
    }
    // Asked after the events, as a click, a key or a selection among them may have set it.
    return !stopped_;
}

// While a picture is read, Esc stops the read rather than closing the dialog.
bool TPreviewPane::eventFilter(QObject* watched, QEvent* event) {
    if (reading_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stopped_ = true;
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TPreviewPane::Paint(QPainter& painter) {
    const QRect area = paint_->contentsRect();
    if (colour_) painter.fillRect(area, ToQColor(*colour_));
    if (picture_.isNull()) return;
    QRect place(QPoint(), picture_.size());
    // Placed by its centre, so a picture slightly larger than the panel overhangs opposite edges
    // alike.
    place.moveCenter(area.center());
    painter.drawImage(place, picture_);
}

}  // namespace zk
