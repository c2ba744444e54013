/*
 * Keeps a command's entities in a selection set and a highlight that change together, and passes
 * the set on as a search to the drags and to the transform. Gather() fills it and tells the
 * command whether to go on. A drag only shows what would happen; Transform() makes the change,
 * after which a move empties the set and a copy keeps it for the next placement.
 */
#include "edit2d/gathered_selection.h"

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/polygon_drags.h"
#include "engine/drags/selection_drags.h"
#include "engine/input/feed.h"
#include "engine/prompts/ask_number.h"
#include "kernel/journal/journal.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"

namespace zk {
namespace {

// Each GatheredSelection uses this one set and clears it when it is made and when it is destroyed,
// so two of them must not hold entities of one drawing at the same time.
constexpr SelectionSet Held = SelectionSet::Scratch;
constexpr int DragLimitDigits = 4;

}  // namespace

int GatheredSelection::Count() const { return ssLength(drawing_, Held); }

std::optional<TEntityRec> GatheredSelection::First() const {
    for (const TEntityRec& ent : Entities(drawing_, Held)) return ent;
    return std::nullopt;
}

void GatheredSelection::Add(TEntityRec& ent) {
    if (ssAdd(Held, ent)) highlight_.Add(ent.addr);
}

void GatheredSelection::Clear() {
    highlight_.Clear();
    ssClear(drawing_, Held);
}

bool GatheredSelection::Gather(const TModeRec& selection, bool moreToCome) {
    int changed = 0;
    ForEachSelected(selection, [&](TEntityRec& ent) {
        const bool held = ssMember(Held, ent);
        // The answer is whether the entity should be held from now on. If that is already so, it
        // is neither changed nor counted.
        if (SelWantsEntity(held, Shift{ShiftDown()}) == held) return;
        if (!held) {
            Add(ent);
        } else if (ssDel(Held, ent)) {
            highlight_.Remove(ent.addr);
        }
        ++changed;
    });

    if (IsEmpty()) return false;
    moreToCome ? WrtCountMsgPair(changed, Count()) : WrtCountMsg(Count());
    return !moreToCome;
}

void GatheredSelection::DragFrom(Point base) const {
    SetRubberLine(base);
    if (const auto box = StandIn()) return SetDrag<MovePolygonDrag>(BoxPolygon(box->min, box->max), base);
    SetDrag<MoveSelectionDrag>(Search(), base);
}

void GatheredSelection::DragAround(const Turning& turning) const {
    SetRubberLine(turning.centre);
    if (const auto box = StandIn()) return SetDrag<RotatePolygonDrag>(BoxPolygon(box->min, box->max), turning);
    SetDrag<RotateSelectionDrag>(Search(), turning);
}

void GatheredSelection::Transform(const EntityEdit& change, bool andCopy, CopyRules rules) {
    // A move drops only the highlight here. The set has to last until the transform has searched
    // it, and is cleared afterwards.
    if (!andCopy) highlight_.Clear();
    TransformSelection(Search(), change, andCopy, rules);
    // The journal closes no step by itself while something is highlighted.
    andCopy ? drawing_.Journal().ForceStopPoint() : Clear();
}

TModeRec GatheredSelection::Search() const {
    TModeRec search = mode_init(drawing_);
    mode_ss(search, Held);
    return search;
}

std::optional<Box> GatheredSelection::StandIn() const {
    const int limit = EditSettings().dragLimit;
    // A limit of 0 means no limit. With 100, a hundred entities are dragged in full and 101 as
    // their box.
    if (limit == 0 || Count() <= limit) return std::nullopt;
    return extents_mode(Search());
}

Next AskDragLimit() {
    int& limit = EditSettings().dragLimit;
    return AskInteger(msg::EnterDragLimit, limit, DragLimitDigits, Into(limit));
}

}  // namespace zk
