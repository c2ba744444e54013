/*
 * Repairs a drawing as it is loaded, either silently or by asking the user step by step.
 * LoadRepair is the way in: without questions it only rebuilds selection sets in the configured
 * mode, and with them it goes from layers through entities and symbols to the sets, and then to
 * the geometry scans. The order matters, since later steps walk the chains that earlier ones mend.
 * A set is rebuilt by dropping its member list and adding again each entity that carries its bit.
 */
#include "kernel/derived/repair/load_repair.h"

#include <array>
#include <bit>
#include <bitset>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "kernel/derived/repair/relink.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/validity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/hooks.h"
#include "kernel/store/entity_fields.h"
#include "platform/boxes.h"

namespace zk {
namespace {

using SetMask = std::bitset<SelectionSetCount>;

// Counts the entities that carry each set's bit and compares that with the length of the set's
// list. Only the counts are compared, not the members.
SetMask MiscountedSets(Drawing& drawing) {
    std::array<int, SelectionSetCount> flagged{};
    // Most entities are in no set, and the others in few.
    for (const EntityHead& head : EntityHeads(drawing)) {
        // Clears the lowest set bit on each pass, so the loop runs once per membership. Bits 1010
        // give set 1, then 1000 gives set 3.
        for (std::uint32_t bits = head.selectionBits; bits != 0; bits &= bits - 1) {
            const int set = std::countr_zero(bits);
            // Bits beyond the known sets are passed over, as they would index past the array.
            if (set < SelectionSetCount) ++flagged[set];
        }
    }
    SetMask miscounted;
    for (int set = 0; set < SelectionSetCount; ++set) {
        miscounted[set] = flagged[set] != ssLength(drawing, SelectionSet{set});
    }
    return miscounted;
}

void Rejoin(TEntityRec& ent, SetMask sets) {
    const SetMask claimed = sets & SetMask(ent.selectionBits);
    if (claimed.none()) return;
    // The bits are taken out of the store first, so that ssAdd meets an entity that is not yet
    // marked as a member. `claimed` still remembers which sets to join.
    stored::SelectionBits.Set(ent.drawing->Store(), ent.addr, ent.selectionBits & ~claimed.to_ulong());
    for (int set = 0; set < SelectionSetCount; ++set) {
        if (claimed[set]) ssAdd(SelectionSet{set}, ent);
    }
}

void GatherInvalidEntities(Drawing& drawing) {
    const BusyCursor busy;
    for (TEntityRec& ent : Entities(drawing)) {
        if (!ent_valid(ent)) ssAdd(SelectionSet::Scratch, ent);
    }
}

void OfferLayerRepairs(Drawing& drawing) {
    if (ConfirmYesNo("Rebuild layer table forwards? \r"
                     "(Click 'Yes' if the drawing is not allowing you to add new layers)")) {
        RelinkLayersForwards(drawing);
    }
    // Without a last layer the question is not asked. This comes before the backward rebuild,
    // which starts from the last layer.
    if (!drawing.Store().heads.layers.last || ConfirmYesNo("Is the active layer missing from the layer list?")) {
        RelinkLayerTail(drawing);
    }
    if (ConfirmYesNo("Rebuild layer table backwards? \r"
                     "(Click 'Yes' if the drawing has fewer layers than you think it should)")) {
        RelinkLayersBackwards(drawing);
    }
}

SetRebuild AskForSetRebuild(SetRebuild configured) {
    if (ConfirmYesNo("Do you want to skip Selection Set rebuilding?")) return SetRebuild::None;
    // A "no" keeps the configured mode, which may itself be Full or None.
    return ConfirmYesNo("Do you want to do a full rebuild of all Selection Sets?") ? SetRebuild::Full : configured;
}

void ScanMinMax(Drawing& drawing) {
    // The scan is an optional hook, and the user is told when it is not installed.
    if (!Hooks().scanMinMax) return NotAvailable("The scan for coordinates far out of range");
    Hooks().scanMinMax(drawing);
}

}  // namespace

SetRebuild ParseSetRebuild(std::string_view text) {
    if (EqualNoCase(text, "FULL")) return SetRebuild::Full;
    // Empty text counts as CHECK, and any other unknown word turns the rebuild off.
    return text.empty() || EqualNoCase(text, "CHECK") ? SetRebuild::Check : SetRebuild::None;
}

void RebuildSelectionSets(Drawing& drawing, SetRebuild mode) {
    if (mode == SetRebuild::None) return;
    const BusyCursor busy;
    const SetMask sets = mode == SetRebuild::Full ? SetMask().set() : MiscountedSets(drawing);
    if (sets.none()) return;
    for (int set = 0; set < SelectionSetCount; ++set) {
        // Every affected list goes before the first entity rejoins. The bits of the entities are
        // not touched here, as they are what the lists are made from.
        if (sets[set]) SsDiscardList(drawing, SelectionSet{set});
    }
    for (TEntityRec& ent : Entities(drawing)) Rejoin(ent, sets);
}

void PurgeInvalidEntities(Drawing& drawing) {
    // Whatever a command left in the set must not be deleted with them.
    ssClear(drawing, SelectionSet::Scratch);
    GatherInvalidEntities(drawing);
    const int count = ssLength(drawing, SelectionSet::Scratch);
    if (count > 0 && ConfirmYesNo(cvintst(count) + " invalid entities found, would you like to delete them?")) {
        for (TEntityRec& ent : Entities(drawing, SelectionSet::Scratch)) ent_del(ent);
    }
    ssClear(drawing, SelectionSet::Scratch);
}

RepairOutcome LoadRepair(Drawing& drawing, SetRebuild mode, RepairQuestions questions) {
    if (questions == RepairQuestions::Skip) {
        RebuildSelectionSets(drawing, mode);
        return {};
    }
    if (ConfirmYesNo("Is this drawing experiencing layer problems?")) OfferLayerRepairs(drawing);
    // Goes through the layer chain to reach the entities, so the layers have to be mended first.
    if (ConfirmYesNo("Are there missing entities in this drawing?")) RelinkEntities(drawing);
    if (ConfirmYesNo("Is this drawing experiencing symbol problems?")) RelinkSymbols(drawing);
    // Before the scans, because an entity cannot be deleted from a broken set.
    RebuildSelectionSets(drawing, AskForSetRebuild(mode));
    if (ConfirmYesNo("Do you want to scan for invalid geometry?")) PurgeInvalidEntities(drawing);
    if (ConfirmYesNo("Do you want to scan for Min-Max (large or small) values in geometry?")) ScanMinMax(drawing);
    return {.skipRegeneration = ConfirmYesNo("Do you want to supress the Screen Regen on load?")};
}

}  // namespace zk
