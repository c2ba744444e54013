/*
 * Keeps the doubly linked chains of saved views: stores, inserts, copies, deletes and finds
 * records. The caller holds the chain's ends, which change together with the links in the stored
 * neighbours. Appending and inserting both go through StoreBetween, while deletion joins the two
 * neighbours to each other. These changes journal the chain first. The lookups by name and number
 * share FindVisible and differ in the test they hand it.
 */
#include "kernel/model/views/saved_views.h"

#include <algorithm>
#include <utility>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/messages.h"
#include "kernel/model/views/operation.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/events.h"
#include "kernel/records/symbol.h"
#include "kernel/store/chains.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Points one link of a neighbour at `target`, or the end of the chain where there is no neighbour.
void Relink(Drawing& drawing, lgl_addr neighbour, lgl_addr SavedViewRec::*link, lgl_addr& end, lgl_addr target) {
    if (!neighbour) {
        end = target;
        return;
    }
    SavedViewRec view = ViewGetOrFail(drawing, neighbour);
    view.*link = target;
    view_update(view);
}

bool StoreBetween(SavedViewRec& view, ChainEnds& chain, lgl_addr prev, lgl_addr next) {
    view.prev = prev;
    view.next = next;
    // The neighbours are pointed at the new record only once it is stored, so a failure leaves the
    // chain as it was. In an empty chain both neighbours are nil, and both ends become the new
    // view.
    if (!StoreNewView(view)) return false;
    Relink(*view.drawing, prev, &SavedViewRec::next, chain.first, view.addr);
    Relink(*view.drawing, next, &SavedViewRec::prev, chain.last, view.addr);
    return true;
}

void FreeAttributes(SavedViewRec& view) {
    const Unrecorded pause(*view.drawing);
    DelAtrChain(view);
}

std::optional<SavedViewRec> FindVisible(Drawing& drawing, const auto& test) {
    // Hidden views must be ruled out before the test is called, because SavedViewNumberExists
    // counts the calls.
    return SavedViews(drawing).Find([&](const SavedViewRec& view) { return !view.hidden && test(view.name.view()); });
}

}  // namespace

ChainRange<SavedViewRec> SavedViews(Drawing& drawing) { return SavedViews(drawing, drawing.Vars().views.saved); }

ChainRange<SavedViewRec> SavedViews(Drawing& drawing, const ChainEnds& chain) {
    return {drawing, chain.first, ReadSavedView, &SavedViewRec::next};
}

bool IsViewNameChar(char c) {
    constexpr std::string_view Rejected = R"("*,/:;<=>?[\]|)";
    // Without the cast, bytes beyond ASCII would be negative where char is signed, and so be
    // refused.
    return static_cast<unsigned char>(c) >= ' ' && Rejected.find(c) == Rejected.npos;
}

Result<> CheckViewName(std::string_view name) {
    // 80 letters and 5 blanks are cut to 81 characters, trimmed to 80 and pass, while 81 letters
    // stay too long.
    name = TrimRight(name.substr(0, MaxViewName + 1));
    if (name.size() > MaxViewName) return Error{GetMsg(msg::ViewNameTooLong)};
    if (name.empty()) return Error{GetMsg(msg::ViewNameEmpty)};
    if (!std::ranges::all_of(name, IsViewNameChar)) return Error{GetMsg(msg::ViewNameBadChar)};
    return {};
}

bool NewSavedView(SavedViewRec& view, ChainEnds& chain, WithLayers layers) {
    Begin(ViewOperation::New);
    JournalSavedViews(*view.drawing, chain);
    const bool takesLayers = layers == WithLayers::Yes;
    // The layers come first, as the stored record must hold the ends of their list.
    // ViewStoreLayers can fail halfway, so a failure frees what was listed.
    if ((takesLayers && !ViewStoreLayers(view)) || !StoreBetween(view, chain, chain.last, {})) {
        if (takesLayers) ViewClearLayers(view);
        return false;
    }
    Events().viewUsed(view, ViewUse::Saved);
    return true;
}

bool AddSavedView(SavedViewRec& view, ChainEnds& chain, WithLayers layers) {
    return CheckViewName(view.name) && NewSavedView(view, chain, layers);
}

bool InsertSavedViewBefore(SavedViewRec& view, ChainEnds& chain, lgl_addr before) {
    const lgl_addr prev = ViewGetOrFail(*view.drawing, before).prev;
    Begin(ViewOperation::Insert);
    JournalSavedViews(*view.drawing, chain);
    return StoreBetween(view, chain, prev, before);
}

void DeleteSavedView(SavedViewRec& view, ChainEnds& chain, InformReferences inform, WithLayers layers) {
    Drawing& drawing = *view.drawing;
    view = ViewGetOrFail(drawing, view.addr);  // its neighbours may have changed since it was read
    JournalSavedViews(drawing, chain);
    Relink(drawing, view.prev, &SavedViewRec::next, chain.first, view.next);
    Relink(drawing, view.next, &SavedViewRec::prev, chain.last, view.prev);
    FreeAttributes(view);
    if (layers == WithLayers::Yes) ViewClearLayers(view);
    // The record still has its address here, though it is already out of the chain and its
    // attributes are gone.
    if (inform == InformReferences::Yes) Events().viewUsed(view, ViewUse::Deleted);
    // Set this late because ViewClearLayers sets an operation code of its own.
    Begin(ViewOperation::Delete);
    FreeBlockChain(drawing.Store(), std::exchange(view.addr, {}));
}

std::optional<SavedViewRec> CopySavedView(const SavedViewRec& source, WithLayers layers) {
    const Unrecorded pause(*source.drawing);
    SavedViewRec copy = source;
    // The copy must let go of the source's lists before it gets its own: CopyViewLayers first
    // frees the list its target holds, which would be the source's.
    copy.addr = copy.next = copy.prev = copy.curLayer = {};
    copy.layers = copy.attributes = {};
    if ((layers == WithLayers::No || CopyViewLayers(source, copy)) && CopyAtrChain(source, copy)) return copy;
    ViewClearLayers(copy);
    FreeAttributes(copy);
    return std::nullopt;
}

std::optional<SavedViewRec> FindSavedView(Drawing& drawing, std::string_view name) {
    return FindVisible(drawing, [&](std::string_view stored) { return EqualNoCase(stored, name); });
}

std::optional<SavedViewRec> FindSavedViewTrimmed(Drawing& drawing, std::string_view name) {
    return FindVisible(drawing, [&](std::string_view stored) { return EqualNoCase(Trim(stored), name); });
}

std::optional<SavedViewRec> SavedViewNameExists(Drawing& drawing, std::string_view name) {
    return FindVisible(drawing,
                       [&](std::string_view stored) { return EqualNoCase(TrimRight(stored), TrimRight(name)); });
}

std::optional<SavedViewRec> SavedViewNumberExists(Drawing& drawing, int number) {
    int seen = 0;
    // With the second of three views hidden, number 2 finds the third. Numbers below 1 find
    // nothing.
    return FindVisible(drawing, [&](std::string_view) { return ++seen == number; });
}

void SyncLinkedViews(const SavedViewRec& view) {
    Drawing& drawing = *view.drawing;
    if (!drawing.Vars().views.linkDetails) return;
    const std::string link = StrCrc16Text(view.name);
    for (SavedViewRec detail : SavedViews(drawing)) {
        // A detail is a hidden view with an attribute named by the checksum of this view's name,
        // so the tie depends on that name.
        if (!detail.hidden || !AtrFindInChain(detail, link)) continue;
        CopyViewLayers(view, detail);
        SetViewClip(detail, ClipCubeOf(view));
        // CopyViewLayers has freed the detail's old list, so an unwritten record would still point
        // at it.
        view_update(detail);
    }
}

void views_droplayer(Drawing& drawing, lgl_addr layer, ChainEnds& chain) {
    for (SavedViewRec view : SavedViews(drawing, chain)) {
        const bool wasListed = ViewDropLayer(view, layer);
        if (view.curLayer == layer) view.curLayer = drawing.Vars().layers.current;
        // Written before the deletion, which reads the record again and would otherwise find the
        // ends of a list that has been freed.
        view_update(view);
        // A view whose list was empty from the start stays.
        if (wasListed && view.layers.empty()) DeleteSavedView(view, chain);
    }
}

std::optional<SavedViewRec> SymbolViewOf(Drawing& drawing, const TSymbolRec& symbol) {
    const auto name = AtrFindInChain(symbol, "GTV-NAME");
    if (!name || name->kind != AttribKind::Text) return std::nullopt;
    return SavedViewNameExists(drawing, name->text.str());
}

}  // namespace zk
