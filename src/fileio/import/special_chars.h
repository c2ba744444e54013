// The codes with which DXF texts write special characters, and the heights of the fonts that texts arrive in.
#pragma once

#include <string>
#include <string_view>

namespace zk {

// "^" with a letter is a control character, "%%" with a letter or a number is a sign, and "\U+2205", "\U+00B0" and
// "\U+00B1" are the diameter, degree and plus-minus signs, which become the program's own.
std::string TranslateSpecialChars(std::string_view text);

// A text of MTEXT without its formatting codes; "\P" breaks its lines, which are returned one after another
// separated by '\n'.
std::string PlainMText(std::string_view text);

// The codes of an MTEXT as the program's formatted text writes them: "\\f" fonts become "\\F" with their bold and
// italic switches only, and the codes that it does not know are dropped.
std::string ContentOfMText(std::string_view text);

enum class HeightDirection { Import, Export };

struct FontHeight {
    double height;
    double aspect;
};

// A font's line of the font folder's height file: by how much its texts are taller and wider in the program.
struct FontHeightRule {
    bool fromFile = false;  // else there is no height file, and the height stands
    double percentage = 0;  // 0: as in the file
    double factor = 1;      // of the aspect
};

// As the file has it now.
FontHeightRule HeightRuleOf(std::string_view font);
FontHeight ApplyHeightRule(const FontHeightRule& rule, HeightDirection direction, double aspect, double height);

// Through the height factors of the fonts, which the font folder's height file lists: a file's text height of a font
// into the program's and back.
FontHeight ConvertTextHeight(std::string_view font, HeightDirection direction, double aspect, double height);

}  // namespace zk
