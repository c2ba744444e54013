/*
 * Keeps a layer's limits as attributes in its chain and tests the current zoom against them. A
 * limit that is not set has no attribute, and reads back as false or 0. The setters replace both
 * attributes of a pair before they write the layer's record once.
 */
#include "kernel/model/layers/visibility.h"

#include <algorithm>
#include <string_view>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::string_view Only2d = "*Show2DOnly";
constexpr std::string_view Only3d = "*Show3DOnly";
constexpr std::string_view MinScale = "*MinScale";
constexpr std::string_view MaxScale = "*MaxScale";

int NumberOf(const TLayerRec& layer, std::string_view name) {
    const auto attribute = AtrFindInChain(layer, name);
    return attribute ? attribute->integer : 0;
}

// Leaves the layer with one attribute of that name, or with none.
void Replace(TLayerRec& layer, std::string_view name, bool wanted, int value = 0) {
    // Deleting first clears duplicates and the old value alike; the layer's record is left for the
    // caller to write.
    DelAtrsNamed(layer, name);
    if (wanted) AddAtrToChain(layer, IntegerAttrib(name, value));
}

// The zoom halfway between an entry of the scale list and its neighbour; the entry's own at an end of the list.
double Boundary(const ScaleList& scales, int entry, int towards) {
    // With zooms 1, 0.5 and 0.25, entry 2 gives (0.5 + 0.25) / 2 = 0.375 towards +1 and 0.75
    // towards -1. Entry 3 towards +1 is clamped to itself and gives 0.25.
    const auto zoomOf = [&](int number) { return scales.entries[std::clamp(number, 1, scales.count) - 1].zoom; };
    entry = std::clamp(entry, 1, scales.count);
    return (zoomOf(entry) + zoomOf(entry + towards)) / 2;
}

}  // namespace

LayerViews GetLayerShow2D3DOnly(const TLayerRec& layer) {
    return {AtrFindInChain(layer, Only2d).has_value(), AtrFindInChain(layer, Only3d).has_value()};
}

void SetLayerShow2D3DOnly(TLayerRec& layer, LayerViews views) {
    // Each flag is stored only without the other, so asking for both removes both attributes.
    Replace(layer, Only2d, views.only2d && !views.only3d);
    Replace(layer, Only3d, views.only3d && !views.only2d);
    DbPutLayer(layer);
}

ScaleRange GetLayerScaleRange(const TLayerRec& layer) { return {NumberOf(layer, MinScale), NumberOf(layer, MaxScale)}; }

void SetLayerScaleRange(TLayerRec& layer, ScaleRange range) {
    Replace(layer, MinScale, range.minimum != 0, range.minimum);
    Replace(layer, MaxScale, range.maximum != 0, range.maximum);
    DbPutLayer(layer);
}

bool ZoomWithinRange(const TDrawingVars& vars, ScaleRange range) {
    const ScaleList& scales = vars.lists.scales;
    // Boundary clamps to 1..count and needs at least one entry; with an empty list nothing is
    // limited.
    if (scales.count < 1) return true;
    const auto [minimum, maximum] = range;
    return (minimum == 0 || vars.view.zoom >= Boundary(scales, minimum, +1)) &&
           (maximum == 0 || vars.view.zoom <= Boundary(scales, maximum, -1));
}

bool LayerVisibleAtScale(const TLayerRec& layer) {
    return ZoomWithinRange(layer.drawing->Vars(), GetLayerScaleRange(layer));
}

}  // namespace zk
