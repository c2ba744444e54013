// Named sets of the settings of walls drawn as lines, kept in one text file of the support folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/wall_vars.h"

namespace zk {

// A line of a line wall: its look, with the line type by name. An empty name is the first line type.
struct LineWallLook {
    int colour = 1;
    int weight = 1;
    std::string lineType;
    double spacing = DefaultLineSpacing;

    bool operator==(const LineWallLook&) const = default;
};

struct TLineWallStyleRec {
    static constexpr std::size_t LongestName = 9;
    static constexpr std::string_view DrawingSettings = "*";  // the name of the settings that the drawing holds

    std::string name;
    WallKind kind = WallKind::TwoLine;
    LineWallLook face;
    double width = 144;  // of two- and three-line walls
    double outside = 256;
    double inside = 128;
    double cavity = 32;
    LineWallLook centre{.colour = 2};
    LineWallLook cavityLine{.colour = 2};
    bool highlight = false;
    bool highlightOutside = true;
    LineWallLook highlightLook{.colour = 15, .weight = 2};

    bool operator==(const TLineWallStyleRec&) const = default;
};

// Where the styles are kept.
FilePath LineWallStyleFile();

// In the order of the file. A value that cannot be read ends its style, which keeps what was read before it. Of two
// neighbours of one name (in any case), the later stands; then they are sorted by name.
std::vector<TLineWallStyleRec> ReadLineWallStyles(std::string_view text, Drawing& drawing);
std::string WriteLineWallStyles(const std::vector<TLineWallStyleRec>& styles);
[[nodiscard]] Result<> SaveLineWallStyles(const std::vector<TLineWallStyleRec>& styles);

// The drawing's own settings, under the name "*".
TLineWallStyleRec LineWallStyleOfDrawing(Drawing& drawing);
// Makes the style the drawing's settings, and switches walls on. Line types that the drawing lacks are loaded.
void ApplyLineWallStyle(Drawing& drawing, const TLineWallStyleRec& style);

// Sorted by name, as bytes.
void InsertLineWallStyle(std::vector<TLineWallStyleRec>& styles, TLineWallStyleRec style);

}  // namespace zk
