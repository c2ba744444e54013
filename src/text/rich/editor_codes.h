// What the rich text editor shows and what it gives back: formatted content as runs of characters with the format
// that the editor holds for each, and the codes that are written again from those runs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/rich/rich_text.h"

namespace zk {

// The format that the editor keeps for each character.
struct EditorFormat {
    std::string fontName;  // a vector font without its extension
    bool vectorFont = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool overline = false;
    int charset = 0;
    int pitch = 0;  // 0 default, 1 fixed, 2 variable
    int colour = 1;
    double height = 1;
    RunAlignment alignment = RunAlignment::Bottom;

    bool operator==(const EditorFormat&) const = default;
};

// A code that the editor cannot show, such as a fraction, travels as a run of its own and is written back unchanged.
struct EditorRun {
    std::string text;  // a paragraph ends with ParagraphBreak
    EditorFormat format;
    bool keptCode = false;
};

// The editor shows the content's default height this many pixels high.
inline constexpr int DefaultHeightPixels = 16;
// Relative to the default height, a run may be this much smaller or larger.
inline constexpr double LeastHeightFactor = 0.25;
inline constexpr double GreatestHeightFactor = 8;

int HeightToPixels(double height, double defaultHeight);
double PixelsToHeight(int pixels, double defaultHeight);

// The runs that the editor starts from. Heights are already those that the editor's pixels read back as.
std::vector<EditorRun> EditorRunsOf(std::string_view content, const EditorFormat& defaults);

// The content that the runs are, in braces. A run equal to the defaults is written without codes.
std::string FormattedText(std::span<const EditorRun> runs, const EditorFormat& defaults);

// The code view: the codes as plain text, a paragraph to a line, and back.
std::string CodeViewText(std::string_view content);
std::string FromCodeView(std::string_view shown);

// A single line without its line ends, as a plain editor that takes no returns gives it.
std::string WithoutLineEnds(std::string_view text);

}  // namespace zk
