// Reads SHX files, the compiled shape fonts.
#pragma once

#include <string>

#include "base/files/file_path.h"
#include "base/result.h"
#include "geometry/glyphs/shape.h"

namespace zk {

enum class ShxFormat { Shapes10, Shapes11, Unifont };

struct TShxFontData {
    ShxFormat format = ShxFormat::Shapes10;
    int above = 0;  // font units from the baseline to the top of a capital
    int below = 0;  // and to the foot of a descender
    int modes = 0;
    ShapeLibrary shapes;
};

// Big fonts, and fonts without their font information (shape 0), are refused.
Result<TShxFontData> ParseShxFont(std::string bytes);
Result<TShxFontData> ReadShxFont(const FilePath& file);

}  // namespace zk
