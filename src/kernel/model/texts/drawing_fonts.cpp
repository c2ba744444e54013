/*
 * Carries the TrueType settings between the drawing's variables and its attributes. Both
 * directions go through one table that pairs an attribute name with the variables it sets, so a
 * font added there is both read and written.
 */
#include "kernel/model/texts/drawing_fonts.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/storage/font_attributes.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Names are cut to what the font name of a text can hold, on reading as on writing.
constexpr std::size_t LongestFamily = decltype(TextPart::fontName)::Capacity;

struct FontSetting {
    // The references point into the drawing's variables, so assigning through a const FontSetting
    // changes the drawing itself.
    std::string_view attribute;
    std::string& name;
    FontKind& kind;
};

std::array<FontSetting, 3> FontSettings(TDrawingVars& vars) {
    return {{{TrueTypeFontAttrib, vars.text.font, vars.text.fontKind},
             {"WFDFontName", vars.dims.text.font, vars.dims.text.fontKind},
             {"WFFFontName", vars.text.reportFont, vars.text.reportFontKind}}};
}

std::optional<TAttribRec> FindText(Drawing& drawing, std::string_view name) {
    const std::optional<TAttribRec> found = AtrFindInChain(drawing, name);
    return found && IsTextKind(found->kind) ? found : std::nullopt;
}

TTFProperties StoredProperties(Drawing& drawing) {
    const std::optional<TAttribRec> stored = FindText(drawing, TTFPropAttrib);
    TTFProperties properties =
        (stored ? DecodeTTFPropAttrib(*stored) : std::nullopt).value_or(TTFProperties{.outline = true});
    // Stored colours of zero or below give way to the drawing's own colour with its sign turned:
    // -7 in the style gives 7.
    const int own = -drawing.Vars().style.colour;
    if (properties.outlineColour <= 0) properties.outlineColour = own;
    if (properties.fillColour <= 0) properties.fillColour = own;
    return properties;
}

}  // namespace

void ReadDrawingTTFNames(Drawing& drawing) {
    for (const FontSetting& font : FontSettings(drawing.Vars())) {
        if (const std::optional<TAttribRec> family = FindText(drawing, font.attribute)) {
            font.name = family->text.view().substr(0, LongestFamily);
            // The attribute's presence is what switches TrueType on. Without one, a setting that
            // is already TrueType keeps its name and kind.
            font.kind = FontKind::TrueType;
        } else if (font.kind != FontKind::TrueType) {
            font.kind = FontKind::Shx;
        }
    }
    drawing.Vars().text.trueType = StoredProperties(drawing);
}

bool WriteDrawingTTFNames(Drawing& drawing) {
    const Unrecorded pause(drawing);
    bool written = PutAttrib(drawing, EncodeTTFPropAttrib(drawing.Vars().text.trueType));
    for (const FontSetting& font : FontSettings(drawing.Vars())) {
        if (font.kind == FontKind::TrueType) {
            // Joined with &= so that one failed write does not keep the remaining fonts from being
            // written.
            written &= PutAttrib(drawing, TextAttrib(font.attribute, font.name.substr(0, LongestFamily)));
        } else {
            // An attribute left behind would switch the font to TrueType again at the next
            // reading.
            DelAtrsNamed(drawing, font.attribute);
        }
    }
    return written;
}

}  // namespace zk
