// What the text and arrow pages of the change command give: the lettering of texts and text objects, and the heads
// of arrows.
#pragma once

#include <array>
#include <string>

#include "kernel/model/polylines/arrow.h"
#include "kernel/records/entity.h"
#include "text/styles/text_style.h"

namespace zk {

enum class TextProperty { Size, Weight, Slant, Aspect, Contents, Font, TrueType, Angle, Capitals, Justification };
inline constexpr int TextPropertyCount = 10;

struct TextChangeValues {
    TTextStyleRec style;  // size, weight, slant, aspect, font name and kind
    TTFProperties trueType;
    TTextFlags flags;
    double angle = 0;
    std::array<bool, TextPropertyCount> on{};

    bool& On(TextProperty p) { return on[static_cast<int>(p)]; }
    bool On(TextProperty p) const { return on[static_cast<int>(p)]; }
};

enum class ArrowProperty { TextSize, Size, Style, Ratio, Weight, Colour };
inline constexpr int ArrowPropertyCount = 6;

struct ArrowChangeValues {
    Arrowhead head;
    ArrowStyle previousStyle = ArrowStyle::Open;
    bool fill = false;  // given to the styles that can be filled
    std::string symbol;
    std::array<bool, ArrowPropertyCount> on{};

    bool& On(ArrowProperty p) { return on[static_cast<int>(p)]; }
    bool On(ArrowProperty p) const { return on[static_cast<int>(p)]; }
};

// From the drawing's current text and arrow settings, with every switch off.
TextChangeValues CurrentTextChangeValues(const Drawing& drawing);
ArrowChangeValues CurrentArrowChangeValues(const Drawing& drawing);

// Texts, attribute texts and text objects; false for anything else. The entity is written back.
bool IsTextObject(const TEntityRec& ent);
bool ApplyTextChanges(TEntityRec& ent, const TextChangeValues& values);

// The content of a text object in its editor, or the tag, prompt, default value and lookup of an attribute text in its
// definition dialog. The entity is written back on OK; false when it was cancelled, or is of another kind.
bool EditTextInDialog(TEntityRec& ent);

// The lettering of a text, an attribute text or a plain text object.
void TakeSampleTextValues(const TEntityRec& sample, TextChangeValues& values);

// A polyline that is an arrow takes the switched values into its head; false for any other entity.
bool ApplyArrowChanges(const TEntityRec& polyline, const ArrowChangeValues& values);
void TakeSampleArrowValues(const TEntityRec& sample, ArrowChangeValues& values);

// Capitals for the text of formatted content, whose codes stay as they are.
std::string UpperCaseRuns(std::string_view content);

}  // namespace zk
