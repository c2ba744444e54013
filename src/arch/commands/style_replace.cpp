/*
 * Replaces one style or material by another in a selection or in the whole drawing.
 * StyleReplaceState runs the dialog once on entry, then asks for entities, and passes each answer
 * to ReplaceInSelection with the replacement the dialog left. ReplaceableNames supplies names that
 * begin with the AnyName entry, and ReplaceInSelection compares against that same entry to decide
 * whether everything matches. Materials take their own branch in both functions, since they are
 * not tied to one kind of entity.
 */
#include "arch/commands/style_replace.h"

#include <algorithm>

#include "arch/objects/arch_object.h"
#include "arch/ui/style_replace_dialog.h"
#include "arch/walls/messages.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/search.h"
#include "kernel/model/styles/style_lists.h"

namespace zk {
namespace {

// Materials give None, so callers have to deal with them before they ask.
EntityKind KindOf(ReplaceKind kind) {
    switch (kind) {
    case ReplaceKind::Walls: return EntityKind::Wall;
    case ReplaceKind::Doors: return EntityKind::Door;
    case ReplaceKind::Windows: return EntityKind::Window;
    case ReplaceKind::Materials: break;
    }
    return EntityKind::None;
}

// A name the drawing does not have gives NoMaterial.
MaterialNumber MaterialNamed(Drawing& drawing, const std::string& name) {
    const auto material = FindMaterialByName(drawing, name);
    return material ? material->number : NoMaterial;
}

class StyleReplaceState final : public Command {
public:
    StyleReplaceState() = default;
    // A kind given by the caller is fixed in the dialog. Otherwise the dialog opens on walls.
    explicit StyleReplaceState(const StyleReplaceArgs& args) : fixed_(args.kind ? KindFixed::Yes : KindFixed::No) {
        replacement_.kind = args.kind.value_or(ReplaceKind::Walls);
    }

private:
    Next Prompt() override {
        if (!asked_) {
            // Set before the dialog runs, so that later prompts go straight to the selection.
            // Cancelling this first dialog leaves the command.
            asked_ = true;
            replacement_.find = replacement_.replace = AnyName();
            if (!AskSettings()) return Next::Return();
        }
        Menu menu(lbl::ReplaceTitle);
        menu.Act(Key::F8, lbl::ReplaceSettings, [this] { AskSettings(); });
        menu.Act(Key::F10, lbl::ReplaceEverywhere, [this] { Replace(mode_init1()); });
        return AskSelection(menu.Exit(), msg::SelectToReplaceStyle,
                            [this](const Selection& selection) { Replace(selection); });
    }

    bool AskSettings() {
        // A cancelled dialog also withdraws settings confirmed earlier: Replace then refuses to
        // work until the dialog is confirmed again.
        valid_ = RunStyleReplaceDialog(CurrentDrawing(), replacement_, fixed_);
        return valid_;
    }

    void Replace(const TModeRec& search) {
        if (!valid_) return wrterri(msg::NothingToReplace);
        const int count = ReplaceInSelection(search, replacement_);
        WrtReport(std::to_string(count) + GetMsg(count < 2 ? msg::OneReplaced : msg::SomeReplaced));
    }

    KindFixed fixed_ = KindFixed::No;
    StyleReplacement replacement_;
    bool asked_ = false;
    bool valid_ = false;
};

}  // namespace

std::string AnyName() { return GetMsg(msg::AnyName); }

std::vector<std::string> ReplaceableNames(Drawing& drawing, ReplaceKind kind) {
    std::vector<std::string> names;
    if (kind == ReplaceKind::Materials) {
        names = GetLoadedMaterials(drawing, {.sorted = true});
    } else {
        for (const TStyleStringList::Item& item : Styles(drawing).List(KindOf(kind)).Items())
            names.push_back(item.name);
        std::ranges::sort(names, LessNoCase{});
    }
    // Put in after the sorting, which would otherwise move it in among the names.
    names.insert(names.begin(), AnyName());
    return names;
}

int ReplaceInSelection(const TModeRec& search, const StyleReplacement& replacement) {
    Drawing& drawing = CurrentDrawing();
    const bool any = replacement.find == AnyName();
    if (replacement.kind == ReplaceKind::Materials) {
        const MaterialNumber from = MaterialNamed(drawing, replacement.find);
        const MaterialNumber to = MaterialNamed(drawing, replacement.replace);
        int changed = 0;
        ForEachSelected(search, [&](TEntityRec& ent) {
            // Counts just the entities for which Modify reports success.
            if ((any || ent.material == from) && Modify(ent.addr, [to](TEntityRec& edited) { edited.material = to; }))
                ++changed;
        });
        return changed;
    }

    const EntityKind kind = KindOf(replacement.kind);
    int changed = 0;
    ForEachSelected(search, [&](TEntityRec& ent) {
        // The kind is tested first, so a selection may hold other entities, which are passed over.
        TZKArch* object = ent.kind == kind ? ArchOf(ent) : nullptr;
        if (!object || !(any || EqualNoCase(object->GetStyleName(), replacement.find))) return;
        // The object is fetched again from the record that Modify hands in, because the change has
        // to be made there and not in the record found by the search.
        if (Modify(ent.addr, [&](TEntityRec& edited) { ArchOf(edited)->SetStyleName(replacement.replace); })) ++changed;
    });
    return changed;
}

void RegisterStyleReplace() { RegisterState<StyleReplaceState, StyleReplaceArgs>(StateId::SearchReplace); }

}  // namespace zk
