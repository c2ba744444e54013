/*
 * Changes layers in the drawing and keeps the screen in step with them. What is to vanish is
 * erased while its layer and entities still exist, and what is to appear is drawn after the record
 * has been stored. Switching, emptying and removing all go through one helper for this, which
 * either draws the change at once or empties the display list, as the drawing's settings say.
 */
#include "layers/layer_edits.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/draw_layer.h"
#include "display/grid.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/messages.h"

namespace zk {
namespace {

void ShowChange(lgl_addr layer, DrawMode mode) {
    Drawing& drawing = CurrentDrawing();
    ZKDispList& list = DisplayListOf(drawing);
    if (!drawing.Vars().layers.redrawOnSwitch) return list.Clear();  // so that the next redraw goes by the layers
    // A layer that comes on again is listed afresh, beside what the list kept of it as it went off: once what the
    // list keeps for nothing outweighs the rest, the view is drawn anew, which empties it first.
    if (mode == DrawMode::Draw && list.IsSparse()) return RedrawAll(drawing);
    DrawLayerEntities(layer, mode);
}

bool PrepareToErase(lgl_addr layer) {
    if (!LayerInStore(CurrentDrawing(), layer) || !MayChangeLayer(CurrentDrawing(), layer)) return false;
    // A layer that is off has nothing on the screen to take away.
    if (LayerIsOn(layer)) ShowChange(layer, DrawMode::Erase);
    return true;
}

// Pads to three digits and never cuts: 7 gives 007, and 1234 stays 1234.
std::string NumberedName(int number) { return fmt::format("{}{:03}", GetMsg(msg::LayerWord), number); }

}  // namespace

void SwitchLayer(lgl_addr layer, bool on) {
    if (LayerIsOn(layer) == on) return;
    // Erased while the record still says on; the drawing further down waits until the record says
    // so again.
    if (!on) ShowChange(layer, DrawMode::Erase);
    TLayerRec record = GetLayerChecked(CurrentDrawing(), layer);
    record.on = on;
    lyr_put(record);
    if (on) ShowChange(layer, DrawMode::Draw);
}

void ActivateLayer(lgl_addr layer) {
    // The grid goes with the current layer, so the old one is erased before the change and the new
    // one drawn after it. The layer is switched on before it becomes current, so that the current
    // layer is not an invisible one.
    DrawGrid(CurrentDrawing(), DrawMode::Erase);
    SwitchLayer(layer, true);
    SetCurrentLayer(layer, {.refreshManager = true});
    DrawGrid(CurrentDrawing(), DrawMode::Draw);
}

lgl_addr NextLayerThatIsOn(lgl_addr layer) {
    // Remembers the first layer that is on ahead of the given one, for when none follows. With
    // layers 1 and 5 on, asking from 3 gives 5; with only 1 on, it gives 1.
    lgl_addr firstBefore;
    bool passed = false;
    for (const TLayerRec& other : Layers()) {
        if (other.addr == layer) {
            passed = true;
        } else if (other.on) {
            if (passed) return other.addr;
            if (!firstBefore) firstBefore = other.addr;
        }
    }
    return firstBefore;
}

bool AddNumberedLayers(int count) {
    const TLayerRec model = CurrentLayerRec();
    // Compared without regard to case, as CheckLayerName does, so that a number name cannot clash
    // with one that differs in case alone.
    std::set<std::string, LessNoCase> taken;
    for (const TLayerRec& layer : Layers()) taken.emplace(Trim(GetFullLayerName(layer)));

    for (int made = 0; made < count; ++made) {
        auto layer = CreateLayer();
        if (!layer) {
            if (layer.error() == LayerError::TooMany)
                wrterr(GetMsg(msg::AtMost) + std::to_string(MaxLayers) + GetMsg(msg::LayersAtMost));
            return false;
        }
        layer->colour = model.colour;
        layer->grid = model.grid;
        layer->quickViews = model.quickViews;
        lyr_put(*layer);

        // Starts at the layer's stored number plus one and counts up past names in use: number 4
        // tries 005, then 006 if that is taken. The insertion also reserves the name for the rest
        // of this run.
        int number = layer->number + 1;
        while (!taken.insert(NumberedName(number)).second) ++number;
        StoreLayerName(*layer, NumberedName(number));
    }
    return true;
}

bool EmptyLayer(lgl_addr layer) {
    if (!PrepareToErase(layer)) return false;
    TLayerRec record = GetLayerChecked(CurrentDrawing(), layer);
    return lyr_clear(record);
}

// The entities are erased first, because after the removal there would be nothing left to erase
// them by.
bool RemoveLayer(lgl_addr layer) { return PrepareToErase(layer) && lyr_remove(layer); }

LayerNameCheck CheckLayerName(std::string_view name) {
    using enum LayerNameCheck::Verdict;
    name = Trim(name);
    if (name.empty()) return {Empty};
    // The characters are read as unsigned, since accented letters could otherwise be negative,
    // count as less than a blank and be refused.
    if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '*' || c == '?'; })) return {Invalid};
    for (const TLayerRec& layer : Layers()) {
        // Only this verdict carries an address, and LayerNameExists relies on that. A layer being
        // renamed can find itself here, so the caller compares the address.
        if (EqualNoCase(Trim(GetFullLayerName(layer)), name)) return {Taken, layer.addr};
    }
    return {Free};
}

}  // namespace zk
