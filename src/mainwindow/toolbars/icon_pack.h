// The built-in toolbar icons of one size in one file, as the build draws them from their SVG drawings. A start maps the
// file once and shows each picture where it lies, so that an icon costs no file of its own and no decoding.
//
// The file is a header, an index sorted by name, the names, and then, from an offset that suits any access to pixels,
// the pictures in the order of the index. A picture is side by side pixels of premultiplied ARGB, 32 bits each in the
// byte order of the machine that wrote it, row after row. The build tool includes this file, so it names nothing but
// the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

inline constexpr int IconPixelBytes = 4;

// "icons-16.pack" for the icons of 16 by 16 pixels.
std::string IconPackName(int side);

struct PackedIcon {
    std::string name;  // as the drawing's file is named, without ".svg"
    std::vector<std::byte> pixels;
};

// The pack of the icons, whose pictures must each be of the side. Two icons of one name are a broken invariant.
std::vector<std::byte> WriteIconPack(int side, std::vector<PackedIcon> icons);

// A pack read where it lies: the bytes must outlive it and every picture found in it. A pack that is short or damaged,
// that was written in the other byte order or that holds another side holds no icon.
class IconPack {
public:
    IconPack() = default;
    IconPack(std::span<const std::byte> bytes, int side);

    // The pixels of the picture of that name, where they lie; names are compared byte for byte.
    std::optional<std::span<const std::byte>> Find(std::string_view name) const;
    std::size_t Count() const { return count_; }

private:
    std::string_view NameAt(std::size_t position) const;

    std::span<const std::byte> index_;
    std::span<const std::byte> names_;
    std::span<const std::byte> pixels_;
    std::size_t count_ = 0;
    std::size_t pictureBytes_ = 0;
};

}  // namespace zk
