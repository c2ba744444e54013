/*
 * Changes the order of drawing by relinking an entity within its layer's chain of prev and next
 * addresses. Each row of the table pairs a key and its prompts with a relink function, and the
 * dialogue runs the row that Open() gave it. One pick is enough when the target is an end of the
 * chain; otherwise the first pick is held until a second one on the same layer arrives. Both ways
 * end in Reorder(), which erases the two entities from the screen, relinks them and draws them
 * again.
 */
#include "edit2d/draw_order.h"

#include "base/text/lines.h"
#include "display/picking/pick.h"
#include "display/regenerate.h"
#include "edit2d/messages.h"
#include "engine/prompts/ask_point.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void PlaceAfter(lgl_addr anchor, TEntityRec& ent) {
    TEntityRec record = GetEntityOrFail(anchor);
    ent_relink(record, ent);
}

void PutAfter(TEntityRec& ent, TEntityRec& other) { ent_relink(other, ent); }

void PutBefore(TEntityRec& ent, TEntityRec& other) {
    if (other.prev) return PlaceAfter(other.prev, ent);
    // Nothing precedes other, so there is no anchor to go after. Putting ent after other and then
    // other after ent leaves ent first.
    PutAfter(ent, other);
    PutAfter(other, ent);
}

void SwapPlaces(TEntityRec& ent, TEntityRec& other) {
    if (ent.next == other.addr) return PutAfter(ent, other);
    if (other.next == ent.addr) return PutAfter(other, ent);
    // Here other is first in the chain, so ent is not, and the call with the roles exchanged
    // cannot come back to this line.
    if (!other.prev) return SwapPlaces(other, ent);

    // Must be read before other moves. In A ent B C other D it is C: the first step gives A ent
    // other B C D, the second A other B C ent D.
    const lgl_addr beforeOther = other.prev;
    PutAfter(other, ent);
    PlaceAfter(beforeOther, ent);
}

// Each row has either a second prompt or a chain end. PickFirst() relies on this, as it uses the
// end without a test when there is no prompt.
constexpr DrawOrderEdit Edits[] = {
    {Key::F10, lbl::DrawAfter, msg::SelectToDrawAfter, msg::SelectWhatItFollows, nullptr, PutAfter},
    {Key::ShiftF1, lbl::DrawBefore, msg::SelectToDrawBefore, msg::SelectWhatItPrecedes, nullptr, PutBefore},
    {Key::ShiftF3, lbl::DrawLast, msg::SelectToDrawLast, std::nullopt, &ChainEnds::last, PutAfter},
    {Key::ShiftF4, lbl::DrawFirst, msg::SelectToDrawFirst, std::nullopt, &ChainEnds::first, PutBefore},
    {Key::ShiftF6, lbl::SwapOrder, msg::SelectFirstToSwap, msg::SelectSecondToSwap, nullptr, SwapPlaces},
};

bool& RegenerateAfterwards() { return CurrentDrawing().Vars().display.regenerateAfterReorder; }

std::optional<TEntityRec> PickOnAnyLayer(Point at) {
    TModeRec search = mode_init();
    mode_lyr(search, Scan::AllLayers);
    return ent_near_pnt(at, search, ReportMiss::Yes);
}

}  // namespace

std::span<const DrawOrderEdit> DrawOrderEdits() { return Edits; }

// Needs an open dialogue, since edit_ is read at once. Whether first_ holds something decides
// which of the two picks is asked for.
Next DrawOrderDialogue::Ask() {
    Menu menu(edit_->label);
    if (!first_.IsEmpty()) {
        menu.Exit([this] { first_.Clear(); });
        return AskPoint(menu, *edit_->secondPrompt, [this](Point p) { PickSecond(p); });
    }
    menu.Toggle(Key::F1, lbl::RegenAfterReorder, RegenerateAfterwards(), msg::RegenAfterReorderOn,
                msg::RegenAfterReorderOff);
    menu.Exit([this] { edit_ = nullptr; });
    return AskPoint(menu, edit_->firstPrompt, [this](Point p) { PickFirst(p); });
}

void DrawOrderDialogue::PickFirst(Point at) {
    auto ent = PickOnAnyLayer(at);
    if (!ent || !MayChangeEntity(*ent)) return;
    if (edit_->secondPrompt) return first_.Add(*ent);

    const ChainEnds ends = GetLayerChecked(CurrentDrawing(), ent->layer).entities;
    // An entity that is already at that end is left alone, as relink needs two different ones.
    if (const lgl_addr end = ends.*edit_->end; end != ent->addr) Reorder(*ent, GetEntityOrFail(end));
}

void DrawOrderDialogue::PickSecond(Point at) {
    const auto first = first_.First();
    const auto second = PickOnAnyLayer(at);
    // A miss or a second click on the same entity leaves first_ held, so the second pick is asked
    // for again.
    if (!first || !second || second->addr == first->addr) return;
    if (second->layer != first->layer) return wrterri(msg::ReorderNeedsOneLayer);

    first_.Clear();
    Reorder(GetEntityOrFail(first->addr), *second);
}

void DrawOrderDialogue::Reorder(TEntityRec ent, TEntityRec other) const {
    const Redraw shown{LayerIsOn(ent.layer)};
    EraseFromScreen(ent, shown);
    EraseFromScreen(other, shown);
    GetUndoBuf().RecordMarker("Move Command Undo Cosmetics");
    edit_->relink(ent, other);

    const bool entIsBehind = ent.next == other.addr;
    DrawOnScreen(entIsBehind ? ent : other, shown);
    DrawOnScreen(entIsBehind ? other : ent, shown);
    if (RegenerateAfterwards()) UpdateDisplay(CurrentDrawing(), UpdateList, RecordUndo::Yes);
}

}  // namespace zk
