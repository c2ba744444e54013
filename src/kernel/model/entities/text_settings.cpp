/*
 * Fills a text's lettering from the drawing's text or dimension settings and resolves its font
 * name to a slot. Trimming comes last, since the shift for leading blanks is worked out from the
 * size, aspect, angle and font slot just set.
 */
#include "kernel/model/entities/text_settings.h"

#include <algorithm>
#include <string_view>

#include "kernel/model/fonts/font_table.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void SetFont(TextPart& text, std::string_view name, FontKind kind) {
    text.fontName = name;
    text.trueType = kind == FontKind::TrueType;
    text.fontSlot = FontIndexByName(name, kind);
}

// The settings of texts and of dimension texts name these alike.
void SetLettering(TEntityRec& ent, const auto& settings) {
    ent.weight = static_cast<std::uint8_t>(settings.weight);
    ent.text.size = settings.size;
    ent.text.slant = settings.slant;
    ent.text.aspect = settings.aspect;
}

void DropOuterBlanks(TextPart& text) {
    std::string_view string = text.content.string;
    if (!text.trueType) {
        // In a string of blanks alone the search finds nothing, and the minimum turns that into
        // the string's length.
        const std::size_t leading = std::min(string.find_first_not_of(' '), string.size());
        const FontHeights font = GetFontHeights(text.fontSlot);
        // With size 2, space width 6, cell height 12 and aspect 1, a blank advances 1, so three
        // blanks shift the position by 3 along the text's angle.
        const double advance = text.size * font.spaceWidth / font.cellHeight / text.aspect;
        if (leading > 0) text.position = pnt_polar(text.position, text.angle, static_cast<double>(leading) * advance);
        string.remove_prefix(leading);
    }
    // When no other character is left, npos + 1 wraps to 0 and the string becomes empty.
    text.content.string = string.substr(0, string.find_last_not_of(' ') + 1);
}

}  // namespace

void calctext(TEntityRec& ent, TextSource source) {
    const TDrawingVars& vars = ent.drawing->Vars();
    TextPart& text = ent.text;
    text.baseZ = vars.z.base;
    text.heightZ = vars.z.height;
    text.angle = vars.text.angle;
    text.ttf = vars.text.trueType;

    if (source == TextSource::Dimension) {
        SetLettering(ent, vars.dims.text);
        SetFont(text, vars.dims.text.font, vars.dims.text.fontKind);
        return;
    }

    SetLettering(ent, vars.text);
    if (source == TextSource::Report) {
        SetFont(text, vars.text.reportFont, vars.text.reportFontKind);
    } else {
        SetFont(text, vars.text.font, vars.text.fontKind);
    }
    if (ent.kind == EntityKind::Text) DropOuterBlanks(text);
}

}  // namespace zk
