/*
 * Lets the user choose a kind, a name to find and a name to put in its place, and reports the
 * choice. The form works on a copy of the caller's replacement, which is written back only after
 * OK. One list of names serves both name boxes and is fetched again when the kind changes.
 */
#include "arch/ui/style_replace_dialog.h"

#include <fmt/format.h>

#include "arch/walls/messages.h"
#include "base/text/lines.h"
#include "widgets/controls/combos.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

Msg KindMessage(ReplaceKind kind) {
    switch (kind) {
    case ReplaceKind::Walls: return msg::ReplacingWallStyle;
    case ReplaceKind::Doors: return msg::ReplacingDoorStyle;
    case ReplaceKind::Windows: return msg::ReplacingWindowStyle;
    case ReplaceKind::Materials: break;
    }
    return msg::ReplacingMaterial;
}

// A name that the list lacks becomes its first entry.
std::string Listed(const std::string& name, const std::vector<std::string>& names) {
    // The list must have at least one entry, as front() of an empty vector is undefined.
    return std::ranges::find(names, name) != names.end() ? name : names.front();
}

bool IsComplete(const StyleReplacement& replacement) {
    // Only the new name must be a definite one: any name may be searched for, but none can be
    // replaced by "any" or by itself.
    return replacement.replace != AnyName() && replacement.replace != replacement.find;
}

}  // namespace

bool RunStyleReplaceDialog(Drawing& drawing, StyleReplacement& replacement, KindFixed fixed) {
    StyleReplacement edited = replacement;
    std::vector<std::string> names = ReplaceableNames(drawing, edited.kind);
    edited.find = Listed(edited.find, names);
    edited.replace = Listed(edited.replace, names);

    Dialog dialog("SearchReplaceForm", msg::StyleReplaceTitle);
    Form form(dialog.Body());
    const std::vector<CaptionedValue> kinds{{ReplaceKind::Walls, msg::ReplaceWalls},
                                            {ReplaceKind::Doors, msg::ReplaceDoors},
                                            {ReplaceKind::Windows, msg::ReplaceWindows},
                                            {ReplaceKind::Materials, msg::ReplaceMaterials}};
    ChoiceCombo& kind = form.Choice(msg::ReplaceWhat, edited.kind, kinds);
    kind.setEnabled(fixed == KindFixed::No);
    NameCombo& find = form.Name(msg::ReplaceFind, edited.find, names);
    NameCombo& replace = form.Name(msg::ReplaceBy, edited.replace, names);
    kind.onChange = [&] {
        names = ReplaceableNames(drawing, edited.kind);
        // Both names become the same entry, so the replacement is incomplete and OK stays off
        // until the user picks again.
        edited.find = edited.replace = names.front();
        find.SetNames(names);
        replace.SetNames(names);
        find.Reload();
        replace.Reload();
    };
    dialog.EnableWhen(dialog.OkButton(), [&edited] { return IsComplete(edited); });

    const bool confirmed = dialog.Run();
    // OK can be pressed only on a complete choice. After a cancel the caller's old replacement
    // decides, and it is also what the report below shows.
    const bool complete = confirmed || IsComplete(replacement);
    if (confirmed) replacement = edited;
    WrtReport(fmt::format("{}{}{}{}", GetMsg(KindMessage(replacement.kind)), replacement.find, GetMsg(msg::ReplacedBy),
                          replacement.replace));
    return complete;
}

}  // namespace zk
