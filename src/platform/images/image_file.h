// Raster images from files: BMP, PNG, GIF, JPEG, PCX, TGA and TIFF.
#pragma once

#include <optional>

#include "base/files/file_path.h"
#include "base/result.h"
#include "platform/canvas/image.h"

namespace zk {

enum class ImageTrouble { Missing, Unreadable, HighColour };

// What is transparent comes out white.
Result<Image, ImageTrouble> ReadImage(const FilePath& name);

struct ImageSize {
    int width = 0;
    int height = 0;

    bool operator==(const ImageSize&) const = default;
};
std::optional<ImageSize> GetImageSize(const FilePath& name);

// With every pixel the mean of those that it covers.
Image Shrunk(const Image& image, ImageSize size);

}  // namespace zk
