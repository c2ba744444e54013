/*
 * Stores the current view in a numbered slot, shows a slot again, and turns slots into saved
 * views. A slot holds the window's origin, the index of a listed scale and the position of the
 * current layer; which layers were on is kept in the layers themselves, one bit per slot. ViewOf
 * and LayersOf put the two halves together, for showing and converting alike.
 */
#include "view3d/views/quick_views.h"

#include <fmt/format.h>

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/status/status_line.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/zoom.h"
#include "kernel/records/events.h"
#include "kernel/vars/scales.h"
#include "view3d/messages.h"

namespace zk {
namespace {

// An index into the list of scales, not a scale.
constexpr int EmptySlotScale = 10;

QuickView& Slot(Drawing& drawing, int slot) { return drawing.Vars().views.quick.at(slot - 1); }

// Slot 1 has the value 1, slot 3 has 4 and slot 10 has 512.
std::uint32_t BitOf(int slot) { return 1u << (slot - 1); }

// The current view with the slot's window.
SavedViewRec ViewOf(Drawing& drawing, const QuickView& slot) {
    // StoreQuickView refuses an index below 1, so one found here marks a slot that was never
    // filled.
    const bool empty = slot.scaleIndex < 1;
    SavedViewRec view = view_getcurr(drawing);
    view.scaleIndex = empty ? EmptySlotScale : slot.scaleIndex;
    // If the list has no scale at this index, the current view's scale stays.
    view.scale = ListedZoom(drawing.Vars().lists.scales, view.scaleIndex).value_or(view.scale);
    // Half the size to the left and below puts the drawing's origin in the middle: a window of 40
    // by 30 starts at (-20, -15).
    const Point origin = empty ? drawing.Get<Viewport>().SizeAt(view.scale) / -2 : Point{slot.originX, slot.originY};
    view.originX = origin.x;
    view.originY = origin.y;
    return view;
}

// Nothing when the layers are to stay as they are.
std::optional<LayerChoice> LayersOf(Drawing& drawing, int slot) {
    const int position = Slot(drawing, slot).layerPosition;
    // The position may be out of date, as layers can have gone since the slot was stored.
    if (!drawing.Vars().views.restoreLayers || position < 0 || position >= numlayer(drawing)) return std::nullopt;
    LayerChoice choice;
    int place = 0;
    for (const TLayerRec& layer : Layers(drawing)) {
        // Counted before the test below, since the position counts the layers that the slot leaves
        // out too.
        const bool wasCurrent = place++ == position;
        if (!(layer.quickViews & BitOf(slot))) continue;
        // The first layer of the slot serves as current until the stored one turns up. With layers
        // 1, 2 and 3 in the slot and position 2, the choice goes from 1 to 2 and stays there.
        if (wasCurrent || choice.on.empty()) choice.current = layer.addr;
        choice.on.push_back(layer.addr);
    }
    return choice;
}

bool SaveAsView(Drawing& drawing, int slot, ViewsGo place) {
    SavedViewRec view = ViewOf(drawing, Slot(drawing, slot));
    view.name = TrimRight(Slot(drawing, slot).name);
    view.spareFlag = drawing.Vars().views.restoreLayers;
    const LayerChoice layers = LayersOf(drawing, slot).value_or(CurrentLayerChoice(drawing));
    view.curLayer = layers.current;

    ChainEnds& chain = drawing.Vars().views.saved;
    // The layers are attached before the record joins the chain, hence WithLayers::No. An empty
    // chain has no first view to insert before, so then NewSavedView is used for either place.
    const bool saved = std::ranges::all_of(layers.on, [&](lgl_addr layer) { return ViewAddLayer(view, layer); }) &&
                       (place == ViewsGo::First && chain.first ? InsertSavedViewBefore(view, chain, chain.first)
                                                               : NewSavedView(view, chain, WithLayers::No));
    // Drops the layers that were attached before the failure, as the record did not get into the
    // chain.
    if (!saved) ViewClearLayers(view);
    if (saved && place == ViewsGo::First) SetLastViewGoneTo(drawing, view.addr);
    return saved;
}

void Convert(Drawing& drawing, int slot, ViewsGo place, ConversionReport& report) {
    const std::string_view name = TrimRight(Slot(drawing, slot).name);
    report.lines.push_back(fmt::format("{}'{}'", GetMsg(msg::ConvertingView), name));
    // Tested just before each save, so of two picked slots with the same name the second is turned
    // down. A refusal does not stop the slots after it.
    if (!CheckViewName(name) || SavedViewNameExists(drawing, name)) {
        report.lines.push_back(fmt::format("'{}'{}", name, GetMsg(msg::NotANewViewName)));
    } else if (!SaveAsView(drawing, slot, place)) {
        report.lines.push_back(GetMsg(msg::NoRoomForView));
    } else {
        report.lines.push_back(
            fmt::format("{}'{}'{}", GetMsg(msg::ConvertedViewStart), name, GetMsg(msg::ConvertedViewEnd)));
        ++report.converted;
    }
}

}  // namespace

bool StoreQuickView(Drawing& drawing, int slot) {
    const CurrentViewVars& view = drawing.Vars().view;
    if (view.scaleIndex < 1) {
        wrterri(msg::QuickViewNeedsScale);
        return false;
    }
    QuickView& stored = Slot(drawing, slot);
    // The right side is built in full before the assignment, so the old name carries over.
    stored = {view.originX, view.originY, view.scaleIndex, stored.name, LayerPosition(CurrentLayerRec(drawing))};
    for (TLayerRec layer : Layers(drawing)) {
        // Touches this slot's bit alone. For slot 3, a layer that is on goes from binary 0011 to
        // 0111, and the other slots keep theirs.
        layer.quickViews = layer.on ? layer.quickViews | BitOf(slot) : layer.quickViews & ~BitOf(slot);
        lyr_put(layer);
    }
    return true;
}

void ShowQuickView(Drawing& drawing, int slot) {
    // Slot() would throw for such a number.
    if (slot < 1 || slot > QuickViewCount) return;
    // Must come before the change, so that the history gets the window the user is leaving.
    PushViewHistory(drawing, CurrentViewWindow(drawing));
    ApplySavedView(ViewOf(drawing, Slot(drawing, slot)), WithPlotScale::No);
    if (const auto layers = LayersOf(drawing, slot)) ApplyLayerChoice(drawing, *layers);
    Events().pictureOutdated(drawing);
    if (Slot(drawing, slot).scaleIndex < 1) wrterri(msg::QuickViewEmpty);
}

ConversionReport ConvertQuickViews(Drawing& drawing, QuickViewSet picked, ViewsGo place) {
    ConversionReport report{.picked = static_cast<int>(picked.count())};
    for (int i = 1; i <= QuickViewCount; ++i) {
        // Each view put first lands before the one placed previously, so the slots are then taken
        // backwards: of 2 and 5, 5 goes in first and 2 before it, which leaves them as 2, 5.
        const int slot = place == ViewsGo::Last ? i : QuickViewCount + 1 - i;
        if (picked[slot - 1]) Convert(drawing, slot, place, report);
    }
    ShowViewName();
    report.lines.push_back(GetMsg(msg::ConversionDone));
    report.lines.push_back(fmt::format("{}{}", report.converted, GetMsg(msg::ViewsConverted)));
    return report;
}

}  // namespace zk
