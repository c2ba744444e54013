// The raster images that a drawing shows, read once from their files.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "kernel/records/drawing.h"
#include "platform/images/image_file.h"

namespace zk {

// The file as it is named, or else one of the same name beside the drawing.
std::optional<FilePath> ImgFileExists(const Drawing& drawing, const FilePath& name);

// A file that is missing or has 16 bits per pixel is reported on the error line.
std::optional<Image> LoadImageFile(const FilePath& name);
void ReportMissingImage(const FilePath& name);

// An image with copies of it at a half, a quarter and so on, which are made when first needed.
class ScaledImages {
public:
    explicit ScaledImages(Image image) { sizes_.push_back(std::move(image)); }

    const Image& Full() const { return sizes_.front(); }
    // The smallest that has at least this fraction of the full size.
    const Image& AtLeast(double fraction);

private:
    std::deque<Image> sizes_;
};

// A drawing's slot. It keeps the images within the sizes that the program INI gives, until their files change.
class ImageCache {
public:
    // Null when the file cannot be shown.
    std::shared_ptr<ScaledImages> GetCachedImage(const FilePath& name);
    void ReleaseCachedImage(const FilePath& name) { entries_.erase(ResolveName(name)); }

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::shared_ptr<ScaledImages> images;
    };

    std::map<FilePath, Entry> entries_;
};

}  // namespace zk
