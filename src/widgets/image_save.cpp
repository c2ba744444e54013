#include "widgets/image_save.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "widgets/file_dialog.h"
#include "widgets/file_preview.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "ImageQuality";

int Percent(int value) { return value <= 0 || value > 100 ? 90 : value; }

// Uncompressed, 24 bits, rows from the bottom, with the footer of the second version: what every reader takes.
std::string TargaBytes(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::string bytes(18, '\0');
    bytes[2] = 2;  // true colour
    bytes[12] = char(rgb.width() & 0xFF);
    bytes[13] = char(rgb.width() >> 8);
    bytes[14] = char(rgb.height() & 0xFF);
    bytes[15] = char(rgb.height() >> 8);
    bytes[16] = 24;
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* row = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            bytes.append({char(row[3 * x + 2]), char(row[3 * x + 1]), char(row[3 * x])});
    }
    bytes.append(8, '\0');  // neither extension nor developer area
    bytes.append("TRUEVISION-XFILE.", 18);
    return bytes;
}

// Only no compression and LZW are written; the fax and run-length kinds are for pictures of one bit.
int TiffTag(TiffCompression compression) { return compression == TiffCompression::None ? 0 : 1; }

std::optional<std::string> Encoded(const QImage& picture, std::string_view extension, const ImageQuality& quality) {
    if (extension == ".TGA") return TargaBytes(picture);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, {});
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (extension == ".JPG" || extension == ".JPEG") {
        writer.setFormat("jpeg");
        writer.setQuality(quality.jpegQuality);
    } else if (extension == ".BMP") {
        writer.setFormat("bmp");
    } else if (extension == ".PNG") {
        writer.setFormat("png");
    } else if (extension == ".TIF" || extension == ".TIFF") {
        writer.setFormat("tiff");
        writer.setCompression(TiffTag(quality.tiff));
    } else {
        return std::nullopt;
    }
    if (!writer.write(rgb)) return std::nullopt;
    return buffer.data().toStdString();
}

}  // namespace

TiffCompression TiffCompressionOf(std::string_view word) {
    const std::string upper = UpperCase(Trim(word));
    if (upper == "NONE") return TiffCompression::None;
    if (upper == "CCITT") return TiffCompression::Ccitt;
    if (upper == "FAXCCITT3") return TiffCompression::Fax3;
    if (upper == "FAXCCITT4") return TiffCompression::Fax4;
    if (upper == "PACKBITS") return TiffCompression::PackBits;
    return TiffCompression::Lzw;
}

ImageQuality LoadImageQuality(QualitySet set) {
    const std::string prefix = set == QualitySet::High ? "High" : "Low";
    const int fallback = set == QualitySet::High ? 90 : 70;
    return {Percent(Read_Ini_Integer(Section, prefix + "JPEGQuality", fallback)),
            Percent(Read_Ini_Integer(Section, prefix + "JPEGSmooth", fallback)),
            UpperCase(Trim(Read_Ini_String(Section, prefix + "PNGInterlace"))) == "TRUE",
            TiffCompressionOf(Read_Ini_String(Section, prefix + "TIFFCompress"))};
}

Result<> SaveImageFile(const QImage& picture, FilePath name, const ImageQuality& quality) {
    if (picture.isNull() || name.empty()) return Error{GetMsg(msg::ImageNotWritten)};
    if (name.extension().empty()) name.replace_extension(CompanionImageExtension());
    const std::optional<std::string> bytes = Encoded(picture, UpperCase(name.extension().string()), quality);
    if (!bytes) return Error{GetMsg(msg::ImageNotWritten)};
    return WriteFile(name, *bytes);
}

std::optional<FilePath> RunImageSaveDialog(const QImage& picture, const FilePath& proposal) {
    const std::string companion = UpperCase(CompanionImageExtension());
    std::string filter;
    std::string extension = "bmp";
    for (const Msg part :
         {msg::BmpPictures, msg::JpegPictures, msg::PngPictures, msg::TiffPictures, msg::TgaPictures}) {
        const std::string text = GetMsg(part);
        if (extension == "bmp" && UpperCase(text).find(companion) != std::string::npos) {
            extension = LowerCase(companion.substr(1));
        }
        filter += text;
    }
    const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Save,
                                           .title = GetMsg(msg::SavePictureTitle),
                                           .filter = filter,
                                           .extension = extension,
                                           .folder = GetPathDir(PathEntry::Bitmaps, CreateFolder::Yes),
                                           .proposal = proposal,
                                           .preview = &picture});
    if (choice.names.empty()) return std::nullopt;
    FilePath name = choice.names.front();
    if (!name.has_parent_path()) name = GetPathDir(PathEntry::Bitmaps) / name;
    if (FileExists(name) && ShowMsgDlg(GetMsg(msg::FileAlreadyExists) + " " + GetMsg(msg::ReplaceIt),
                                       BoxKind::Information, {Button::Yes, Button::No}) != Button::Yes) {
        return std::nullopt;
    }
    if (const Result<> saved = SaveImageFile(picture, name, LoadImageQuality(QualitySet::High)); !saved) {
        ShowMsgDlg(saved.error().text, BoxKind::Error);
        return std::nullopt;
    }
    return name;
}

}  // namespace zk
