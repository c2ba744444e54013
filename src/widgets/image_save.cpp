#include "widgets/image_save.h"

#include <fmt/format.h>
#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/records/hooks.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "platform/images/picture_writers.h"
#include "platform/messages.h"
#include "widgets/file_dialog.h"
#include "widgets/file_preview.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr std::string_view Section = "ImageQuality";

struct QualityKeys {
    std::string_view jpegQuality, jpegSmooth, pngInterlace, tiffCompress;
    int fallback;
};
constexpr QualityKeys HighKeys{"HighJPEGQuality", "HighJPEGSmooth", "HighPNGInterlace", "HighTIFFCompress", 90};
constexpr QualityKeys LowKeys{"LowJPEGQuality", "LowJPEGSmooth", "LowPNGInterlace", "LowTIFFCompress", 70};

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

void AppendWord(std::string& bytes, int value) { bytes.append({char(value & 0xFF), char((value >> 8) & 0xFF)}); }

// Three planes of eight bits, each row of each plane run-length coded on its own.
std::string PcxBytes(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    const int rowBytes = width + (width & 1);  // even, as readers expect
    std::string bytes{10, 5, 1, 8};            // maker, version, run-length coding, bits per plane
    for (const int value : {0, 0, width - 1, height - 1, 96, 96}) AppendWord(bytes, value);
    bytes.append(48, '\0');  // no palette of sixteen
    bytes.append({0, 3});    // reserved, planes
    AppendWord(bytes, rowBytes);
    AppendWord(bytes, 1);  // in colour
    bytes.resize(128, '\0');
    std::string row(rowBytes, '\0');
    for (int y = 0; y < height; ++y) {
        const uchar* pixels = rgb.constScanLine(y);
        for (int plane = 0; plane < 3; ++plane) {
            for (int x = 0; x < width; ++x) row[x] = char(pixels[3 * x + plane]);
            for (int x = 0; x < rowBytes;) {
                int run = 1;
                while (x + run < rowBytes && run < 63 && row[x + run] == row[x]) ++run;
                if (run > 1 || (uchar(row[x]) & 0xC0) == 0xC0) bytes += char(0xC0 | run);
                bytes += row[x];
                x += run;
            }
        }
    }
    return bytes;
}

// Encapsulated PostScript of one colour image, a point to the pixel.
std::string EpsBytes(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width(), height = rgb.height();
    std::string bytes = fmt::format(
        "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 {0} {1}\n%%Pages: 1\n%%EndComments\n"
        "gsave\n{0} {1} scale\n/row {2} string def\n"
        "{0} {1} 8 [{0} 0 0 -{1} 0 {1}] {{currentfile row readhexstring pop}} false 3 colorimage\n",
        width, height, 3 * width);
    constexpr char Digits[] = "0123456789abcdef";
    for (int y = 0; y < height; ++y) {
        const uchar* pixels = rgb.constScanLine(y);
        for (int i = 0; i < 3 * width; ++i) {
            bytes += Digits[pixels[i] >> 4];
            bytes += Digits[pixels[i] & 15];
            if (i % 36 == 35) bytes += '\n';
        }
        bytes += '\n';
    }
    bytes += "grestore\nshowpage\n%%EOF\n";
    return bytes;
}

bool IsOneBit(const QImage& picture) {
    return picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB;
}

// What the picture holds: one bit, a palette of eight bits, or colour.
QImage AtItsDepth(const QImage& picture) {
    if (IsOneBit(picture)) return picture.convertToFormat(QImage::Format_Mono);
    if (picture.format() == QImage::Format_Indexed8) return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

TiffTag TagOf(TiffCompression compression) {
    switch (compression) {
    case TiffCompression::None: return TiffTag::None;
    case TiffCompression::Ccitt: return TiffTag::Ccitt;
    case TiffCompression::Fax3: return TiffTag::Fax3;
    case TiffCompression::Fax4: return TiffTag::Fax4;
    case TiffCompression::Lzw: return TiffTag::Lzw;
    case TiffCompression::PackBits: return TiffTag::PackBits;
    }
    return TiffTag::Lzw;
}

// Through the picture module, which has the options that Qt's writers lack.
Result<std::string> EncodedWithOptions(const QImage& picture, PictureFormat format, const ImageQuality& quality) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const PictureRows rows{rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine()};
    return EncodePicture(format, rows,
                         {.tiff = TagOf(quality.tiff),
                          .blackAndWhite = IsOneBit(picture),
                          .interlaced = quality.pngInterlace,
                          .jpegQuality = quality.jpegQuality,
                          .jpegSmoothing = quality.jpegSmoothing});
}

Result<std::string> Encoded(const QImage& picture, std::string_view extension, const ImageQuality& quality) {
    if (extension == ".TGA") return TargaBytes(picture);
    if (extension == ".PCX") return PcxBytes(picture);
    if (extension == ".EPS") return EpsBytes(picture);
    if (extension == ".JPG" || extension == ".JPEG") return EncodedWithOptions(picture, PictureFormat::Jpeg, quality);
    if (extension == ".TIF" || extension == ".TIFF") return EncodedWithOptions(picture, PictureFormat::Tiff, quality);
    if (extension == ".PNG" && quality.pngInterlace) return EncodedWithOptions(picture, PictureFormat::Png, quality);
    if (extension != ".BMP" && extension != ".PNG") return Error{GetMsg(msg::ImageNotWritten)};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, extension == ".BMP" ? "bmp" : "png");
    if (!writer.write(AtItsDepth(picture))) return Error{GetMsg(msg::ImageNotWritten)};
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
    const QualityKeys& keys = set == QualitySet::High ? HighKeys : LowKeys;
    return {Percent(Read_Ini_Integer(Section, keys.jpegQuality, keys.fallback)),
            Percent(Read_Ini_Integer(Section, keys.jpegSmooth, keys.fallback)),
            UpperCase(Trim(Read_Ini_String(Section, keys.pngInterlace))) == "TRUE",
            TiffCompressionOf(Read_Ini_String(Section, keys.tiffCompress))};
}

Result<> SaveImageFile(const QImage& picture, FilePath name, const ImageQuality& quality) {
    if (picture.isNull() || name.empty()) return Error{GetMsg(msg::ImageNotWritten)};
    if (name.extension().empty()) name += CompanionImageExtension();
    const Result<std::string> bytes = Encoded(picture, UpperCase(name.extension().string()), quality);
    if (!bytes) return bytes.error();
    return WriteFile(name, *bytes);
}

TImageSaveDialog::TImageSaveDialog() : quality_(zk::LoadImageQuality(QualitySet::High)) {
    const std::string companion = UpperCase(CompanionImageExtension());
    int index = 0;
    for (const Msg part : {msg::BmpPictures, msg::JpegPictures, msg::PngPictures, msg::TiffPictures, msg::TgaPictures,
                           msg::PcxPictures, msg::EpsPictures}) {
        const std::string text = GetMsg(part);
        ++index;
        if (filterIndex_ == 0 && UpperCase(text).find(companion) != std::string::npos) {
            filterIndex_ = index;
            extension_ = LowerCase(companion.substr(1));
        }
        filter_ += text;
    }
    if (filterIndex_ == 0) filterIndex_ = 1;
}

TImageSaveDialog TImageSaveDialog::CreateForBitmap(const QImage& bitmap) {
    TImageSaveDialog dialog;
    dialog.SetBitmap(bitmap);
    return dialog;
}

void TImageSaveDialog::SetBitmap(const QImage& bitmap) { picture_ = bitmap.convertToFormat(QImage::Format_RGB888); }

void TImageSaveDialog::LoadImageQuality(QualitySet set) { quality_ = zk::LoadImageQuality(set); }

bool TImageSaveDialog::Execute(const FilePath& proposal) {
    const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Save,
                                           .title = GetMsg(msg::SavePictureTitle),
                                           .filter = filter_,
                                           .extension = extension_,
                                           .folder = folder_,
                                           .proposal = proposal,
                                           .filterIndex = filterIndex_,
                                           .preview = &picture_});
    if (choice.names.empty()) return false;
    fileName_ = choice.names.front();
    return true;
}

bool TImageSaveDialog::SaveToFile(AskUser overwrite, AskUser notWritable) {
    if (picture_.isNull() || fileName_.empty()) return false;
    FilePath name = fileName_;
    if (name.extension().empty()) name += CompanionImageExtension();
    if (!name.has_parent_path()) name = (folder_.empty() ? GetPathDir(PathEntry::Bitmaps) : folder_) / name;
    if (overwrite == AskUser::Yes && FileExists(name)) {
        const std::string question = GetMsg(msg::TheFile) + FromUtf8(name.filename().native()) +
                                     GetMsg(msg::IsThereAlready) + "\n" + GetMsg(msg::ReplaceIt);
        if (ShowMsgDlg(question, BoxKind::Information, {Button::Yes, Button::No}) != Button::Yes) return false;
    }
    if (const Result<> writable = CheckWritable(name); !writable) {
        if (notWritable == AskUser::Yes)
            ShowMsgDlg(GetMsg(msg::CannotWriteFile) + '\r' + writable.error().text, BoxKind::Error);
        return false;
    }
    const BusyCursor busy;
    if (const Result<> saved = SaveImageFile(picture_, name, quality_); !saved) {
        ShowMsgDlg(saved.error().text, BoxKind::Error);
        return false;
    }
    fileName_ = name;
    return true;
}

std::optional<FilePath> RunImageSaveDialog(const QImage& picture, const FilePath& proposal) {
    TImageSaveDialog dialog = TImageSaveDialog::CreateForBitmap(picture);
    if (!dialog.Execute(proposal) || !dialog.SaveToFile(AskUser::Yes, AskUser::Yes)) return std::nullopt;
    return dialog.FileName();
}

}  // namespace zk
