// Rectangles of coloured pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/rgb.h"

namespace zk {

// 0xFFRRGGBB
using Pixel = std::uint32_t;

inline constexpr Pixel OpaqueBits = 0xFF000000;

constexpr Pixel ToPixel(Rgb colour) { return OpaqueBits | colour.red << 16 | colour.green << 8 | colour.blue; }

constexpr Rgb ToRgb(Pixel pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

constexpr Rgb operator^(Rgb a, Rgb b) { return ToRgb(ToPixel(a) ^ ToPixel(b)); }

// Rows run from the top down, without gaps.
class Image {
public:
    Image(int width, int height, Rgb colour = {})
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ToPixel(colour)) {}

    // Another size, in one colour. The memory stays for a size that needs no more, as a window's picture does while
    // the window is laid out.
    void Reset(int width, int height, Rgb colour) {
        width_ = width;
        height_ = height;
        // Row by row from one row filled pixel by pixel: a block copies in far fewer moves than a fill pixel by pixel.
        const std::vector<Pixel> row(static_cast<std::size_t>(width), ToPixel(colour));
        pixels_.clear();
        pixels_.reserve(row.size() * height);
        for (int y = 0; y < height; ++y) pixels_.insert(pixels_.end(), row.begin(), row.end());
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    Pixel& At(int column, int row) { return pixels_[static_cast<std::size_t>(row) * width_ + column]; }
    Pixel At(int column, int row) const { return pixels_[static_cast<std::size_t>(row) * width_ + column]; }

    bool operator==(const Image&) const = default;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace zk
