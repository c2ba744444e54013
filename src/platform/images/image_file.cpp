/*
 * Decodes raster files from memory into images on a white ground. A file is read whole and offered
 * to DecodePcx first, then to Qt through Reader, which takes whatever it does not recognise for a
 * TGA. ReadImage and GetImageSize ask in the same order, so a PCX never reaches that last guess
 * once it decodes. OnWhite turns Qt's pictures into the program's own, for ReadImage and Shrunk
 * alike.
 */
#include "platform/images/image_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "base/files/file_system.h"
#include "platform/images/pcx.h"

namespace zk {
namespace {

constexpr std::string_view RasterFormats[] = {"bmp", "png", "gif", "jpeg", "tiff", "tga"};

// Reads from bytes that outlive it.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(QByteArray::fromRawData(bytes.data(), std::ssize(bytes))) {
        buffer_.open(QIODevice::ReadOnly);
        format_ = QImageReader::imageFormat(&buffer_).toStdString();
        // TGA has no signature.
        if (std::ranges::count(RasterFormats, format_) == 0) format_ = "tga";
        // With detection off, Qt tries the format chosen above and no other.
        reader_.setFormat(format_.c_str());
        reader_.setAutoDetectImageFormat(false);
        reader_.setDevice(&buffer_);
    }

    QSize Size() const { return reader_.size(); }
    QImage Read() { return reader_.read(); }

    bool IsHighColour() const {
        // Where each header keeps its bits per pixel. A file that ends before that byte counts as
        // not high colour.
        constexpr int BmpDepthAt = 28;
        constexpr int TgaDepthAt = 16;
        const auto says16 = [&](int at) { return at < bytes_.size() && bytes_[at] == 16; };
        return (format_ == "bmp" && says16(BmpDepthAt)) || (format_ == "tga" && says16(TgaDepthAt));
    }

private:
    // The order of these members matters: reader_ reads from buffer_ and buffer_ from bytes_, and
    // members are destroyed last to first.
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    std::string format_;
    QImageReader reader_;
};

Image OnWhite(const QImage& source) {
    Image image(source.width(), source.height(), {255, 255, 255});
    // A view of the image's own pixels, so the painter writes straight into what is returned.
    QImage target(reinterpret_cast<uchar*>(image.Pixels().data()), image.Width(), image.Height(), QImage::Format_RGB32);
    QPainter(&target).drawImage(target.rect(), source);
    return image;
}

}  // namespace

Result<Image, ImageTrouble> ReadImage(const FilePath& name) {
    if (!FileExists(name)) return ImageTrouble::Missing;
    const Result<std::string> bytes = ReadFile(name);
    if (!bytes) return ImageTrouble::Unreadable;
    if (std::optional<Image> image = DecodePcx(*bytes)) return *std::move(image);

    Reader reader(*bytes);
    const QImage image = reader.Read();
    if (image.isNull()) return ImageTrouble::Unreadable;
    if (reader.IsHighColour()) return ImageTrouble::HighColour;
    return OnWhite(image);
}

std::optional<ImageSize> GetImageSize(const FilePath& name) {
    if (!FileExists(name)) return std::nullopt;
    const std::string bytes = ReadFile(name).value_or({});
    // A PCX is decoded in full just for its size; Qt is asked for the size alone.
    if (const std::optional<Image> image = DecodePcx(bytes)) return ImageSize{image->Width(), image->Height()};
    const QSize size = Reader(bytes).Size();
    return size.isValid() ? std::optional(ImageSize{size.width(), size.height()}) : std::nullopt;
}

Image Shrunk(const Image& image, ImageSize size) {
    const QImage source(reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(),
                        QImage::Format_RGB32);
    return OnWhite(source.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace zk
