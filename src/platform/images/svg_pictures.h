// SVG pictures: written from what a painter draws, and drawn from a file. Qt's SVG library, which most runs never
// need, lives in the SVG module, which is loaded when the first such picture is written or drawn.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

class QPainter;
class QString;

namespace zk {

inline constexpr std::string_view SvgModuleName = "zandrik-svg.so";

// The sheet that a picture is drawn on, in units that are also its view box.
struct SvgSheet {
    int width = 0;
    int height = 0;
    int unitsPerInch = 72;
    const QString* title = nullptr;  // where none is given, the picture has the generator's own
};

// The SVG text of what `paint` draws on the sheet; nothing when the painter could not begin or end, and an error when
// the module could not be loaded.
Result<std::optional<std::string>> DrawSvgPicture(const SvgSheet& sheet, const std::function<void(QPainter&)>& paint);

// Draws the SVG drawing in `file` over the whole of the painter's device; false when it is not a drawing that can be
// read, or the module could not be loaded.
bool DrawSvgFile(const QString& file, QPainter& painter);

}  // namespace zk

extern "C" {

// Fills `bytes`; false when the painter could not begin or end.
using ZkDrawSvgPictureEntry = bool (*)(const zk::SvgSheet* sheet, const std::function<void(QPainter&)>* paint,
                                       std::string* bytes);
inline constexpr const char* ZkDrawSvgPictureName = "ZkDrawSvgPicture";

using ZkDrawSvgFileEntry = bool (*)(const QString* file, QPainter* painter);
inline constexpr const char* ZkDrawSvgFileName = "ZkDrawSvgFile";
}
