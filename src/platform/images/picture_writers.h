// The writers of TIFF, JPEG and interlaced PNG pictures with the options that the settings name, which Qt's writers
// lack. They live in the picture module, which is loaded when such a picture is first saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zk {

inline constexpr std::string_view PictureModuleName = "zandrik-pictures.so";

// Rows from the top, three bytes a pixel, red first.
struct PictureRows {
    const std::uint8_t* rgb = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;  // bytes from the start of one row to the next
};

enum class PictureFormat : int { Tiff, Png, Jpeg };

// The compression tags of TIFF 6.0.
enum class TiffTag : int { None = 1, Ccitt = 2, Fax3 = 3, Fax4 = 4, Lzw = 5, PackBits = 32773 };

struct PictureOptions {
    TiffTag tiff = TiffTag::Lzw;
    bool blackAndWhite = false;  // one bit a pixel, dark or light: the fax compressions take nothing else
    bool interlaced = false;     // PNG, in the seven passes of its standard
    int jpegQuality = 90;        // 1 to 100
    int jpegSmoothing = 0;       // 0 to 100
};

// The file's bytes, or why none could be written.
Result<std::string> EncodePicture(PictureFormat format, const PictureRows& rows, const PictureOptions& options);

}  // namespace zk

extern "C" {

// Fills `bytes`, or `why` when it cannot.
using ZkEncodePictureEntry = bool (*)(zk::PictureFormat format, const zk::PictureRows* rows,
                                      const zk::PictureOptions* options, std::string* bytes, std::string* why);
inline constexpr const char* ZkEncodePictureName = "ZkEncodePicture";
}
