#include "widgets/file_preview.h"

#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "base/files/file_system.h"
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
        const double fraction = std::clamp(PasStrToRealDef(Trim(text.substr(0, comma)), 0), 0.0, 1.0);
        part = static_cast<std::uint8_t>(std::lround(fraction * 255));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

// A material names its texture, or gives its colour.
PreviewSource MaterialPreview(const FilePath& file) {
    const Result<TZKIniFile> ini = TZKIniFile::Load(file);
    if (!ini) return {};
    const std::string material = ini->ReadString("Material", "Name");
    if (material.empty() || !ini->HasSection(material)) return {};
    std::string texture = ini->ReadString(material, "Testtextur");
    if (texture.empty()) return ParseRGBText(ini->ReadString(material, "RGBDiffus"));
    const bool absolute = (texture.size() > 2 && texture[1] == ':' && texture[2] == '\\') ||
                          texture.starts_with("\\\\") || texture.starts_with('/');
    if (!absolute) {
        if (std::string_view("<>\\").find(texture.front()) != std::string_view::npos) texture.erase(0, 1);
        return GetPathDir(PathEntry::TextureBase) / WithSlashes(FilePath(texture));
    }
    return WithSlashes(FilePath(texture));
}

// What Qt cannot read, such as PCX.
QImage ReadOwnFormat(const FilePath& file, int side) {
    const Result<Image, ImageTrouble> image = ReadImage(file);
    if (!image) return {};
    const QImage picture = ViewAsQImage(*image).copy();  // the image goes, and its pixels with it
    return picture.scaled(PreviewSize(picture.size(), side), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::string CompanionImageExtension() {
    std::string extension(Trim(Read_Ini_String(Section, "Extension")));
    if (extension.empty()) extension = "png";
    return extension.starts_with('.') ? extension : "." + extension;
}

PreviewSource PreviewSourceOf(const FilePath& file) {
    if (!FileExists(file)) return {};
    // A 3D object needs the viewer of another maker, which this program does not have: it shows nothing.
    if (IsO2cFileExt(file.extension().string())) return {};
    const std::string extension = UpperCase(file.extension().string());
    if (!extension.empty() && UpperCase(GetMsg(msg::PictureExtensions)).find(extension) != std::string::npos)
        return file;
    FilePath companion = file;
    for (const std::string& other : {CompanionImageExtension(), std::string(".bmp")}) {
        if (const auto found = Existing(companion.replace_extension(other))) return *found;
    }
    if (extension == ".INI") return MaterialPreview(file);
    return {};
}

QSize PreviewSize(QSize picture, int side) {
    if (picture.width() <= side + 6 && picture.height() <= side + 6) return picture;
    return picture.scaled(side, side, Qt::KeepAspectRatio);
}

TPreviewPane::TPreviewPane(const QImage* saved)
    : paint_(new TZKPanel), isometric_(new QCheckBox), shown_(new QCheckBox), saving_(saved) {
    setObjectName("FPicturePanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    paint_->setObjectName("FPaintPanel");
    paint_->setFixedSize(PaneSide, PaneSide);
    paint_->onPaint = [this](QPainter& painter) { Paint(painter); };
    shown_->setObjectName("ChkPreview");
    SetCaption(*shown_, msg::ShowPreview);
    shown_->setChecked(Read_Ini_Bool(Section, "Preview", true));
    connect(shown_, &QCheckBox::toggled, this, [this] { UpdatePreview(file_); });
    isometric_->setObjectName("FViewModeCheck");
    SetCaption(*isometric_, msg::IsometricPreview);
    isometric_->setChecked(Prefs().isometricPreviews);
    isometric_->hide();
    connect(isometric_, &QCheckBox::toggled, this, [this] { UpdatePreview(file_); });
    column->addWidget(paint_);
    column->addWidget(isometric_);
    column->addWidget(shown_);
    column->addStretch();
    shown_->setVisible(!saving_);
    if (saved) picture_ = saved->scaled(PreviewSize(saved->size(), paint_->contentsRect().width()));
}

TPreviewPane::~TPreviewPane() {
    if (!saving_) Write_Ini_Bool(Section, "Preview", shown_->isChecked());
}

void TPreviewPane::UpdatePreview(const QString& file) {
    if (saving_) return;
    file_ = file;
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
        QImageReader reader(ToQtName(*picture));
        reader.setAutoTransform(true);
        reader.setScaledSize(PreviewSize(reader.size(), paint_->contentsRect().width()));
        picture_ = reader.read();
        if (picture_.isNull()) picture_ = ReadOwnFormat(*picture, paint_->contentsRect().width());
    } else if (const auto* colour = std::get_if<Rgb>(&source)) {
        colour_ = *colour;
    }
    paint_->update();
}

void TPreviewPane::Paint(QPainter& painter) {
    const QRect area = paint_->contentsRect();
    if (colour_) painter.fillRect(area, ToQColor(*colour_));
    if (picture_.isNull()) return;
    QRect place(QPoint(), picture_.size());
    place.moveCenter(area.center());
    painter.drawImage(place, picture_);
}

}  // namespace zk
