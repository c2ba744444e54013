// Formatted text is kept as one string with codes in it. This reads it into runs, each of one format.
//
//     {...}      a change of format ends with its braces     \P         a new paragraph
//     \Fname|b1|i1;  font, bold and italic                   \L \l      underline on and off
//     \C3;       colour                                      \O \o      overline on and off
//     \H96; \H2x;    height                                  \A1;       place within the line
//     \Q15;      slant in degrees                            \S1/2;     a fraction, also with # or ^
//     \T1.5;     spacing of the characters                   \~         a blank
//     \W0.8;     width of the characters                     \\ \{ \}   those characters
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/rich/glyph_info.h"

namespace zk {

// Where a run lies in a line that is taller than itself.
enum class RunAlignment { Bottom, Middle, Top };

struct TMTextFormatRec {
    FontChoice font;
    double height = 1;
    int colour = 1;
    int weight = 1;     // 3 is bold, and 0 is expressly not
    double slant = 0;   // radians
    double aspect = 1;  // divides the width
    double tracking = 1;
    RunAlignment alignment = RunAlignment::Bottom;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool overline = false;
    bool stacked = false;  // the text is what leads up to a fraction, StackCode, and the fraction

    bool operator==(const TMTextFormatRec&) const = default;
};

inline constexpr char ParagraphBreak = '\r';
inline constexpr std::string_view StackCode = "\\S";

struct TMTextObject {
    std::string text;
    TMTextFormatRec format;
};

struct TRTFText {
    // The arguments are the format at the start. A font without a name is the default TrueType family.
    static TRTFText Parse(std::string_view content, FontChoice font, double height, int colour);

    std::vector<TMTextObject> runs;
    std::string codesUsed;  // "\Q ", "\S ", "\T " or "\W " for each time that the code occurs
};

}  // namespace zk
