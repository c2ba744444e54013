/*
 * Decides whether an entity passes the user's selection mask, comparing plain fields first and
 * searching text last, and hands out the mask that commands share.
 */
#include "kernel/model/search/filter.h"

#include "base/bits.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/search/search_hooks.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Colour 3 passes when bit 3 is set or the extra colour is 3; colour 40 has no bit to test and
// passes only as the extra colour.
bool ColourPasses(int colour, const TEntityFilterRec& filter) {
    const bool standard = colour >= 0 && colour < TEntityFilterRec::StandardColours;
    return (standard && bittest(filter.colours, colour)) || colour == filter.extraColour;
}

// The hook is asked first, and its answer settles the matter whatever the kind; rich text is
// exempt from the size test. Needs `ent.drawing` set.
bool TextPasses(const TEntityRec& ent, std::string_view sought) {
    const TextSearchVars& search = ent.drawing->Vars().textSearch;
    if (const std::optional<ObjectText> object = SearchFloorHooks().objectText(ent)) {
        return (sought.empty() || HasToken(object->content, sought, MatchCase{search.matchCase})) &&
               (!search.byFont || EqualNoCase(object->fontName, search.font)) &&
               (!search.bySize || ent.kind == EntityKind::RichText || object->size == search.size);
    }
    // Entities without text pass, so a text search does not drop lines from a selection.
    if (ent.kind != EntityKind::Text) return true;
    const TextPart& text = ent.text;
    return (sought.empty() || HasToken(text.content.string, sought, MatchCase{search.matchCase})) &&
           (!search.byFont || text.fontSlot == FontIndexByName(search.font, FontKindOf(text.fontSlot))) &&
           (!search.bySize || text.size == search.size);
}

}  // namespace

bool EntPassesFilter(const TEntityRec& ent, const TEntityFilterRec* filter) {
    if (!filter || !filter->active) return true;
    return (!filter->byColour || ColourPasses(ent.colour, *filter)) &&
           (!filter->byLineType || ent.lineType == filter->lineType) &&
           (!filter->byWeight || ent.weight == filter->weight) &&
           (!filter->byKind || filter->kinds.Contains(ent.kind)) && (!filter->byText || TextPasses(ent, filter->text));
}

// The mask is static, so its settings survive while the option is off.
TEntityFilterRec* GetGlobalMask() {
    static TEntityFilterRec mask;
    return Read_Ini_Bool("Mask", "UseGlobalMask", true) ? &mask : nullptr;
}

}  // namespace zk
