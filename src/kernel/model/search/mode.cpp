/*
 * Sets up the modes that a walk reads: each starts on the drawing's current layer, and later calls
 * replace what is walked or narrow it. Choosing what is walked resets the lock filter, so a lock
 * filter has to be set afterwards. The oneEntity and oneGroup flags are not reset that way.
 */
#include "kernel/model/search/mode.h"

#include <bit>

#include "geometry/regions/polygons.h"
#include "kernel/model/entities/groups.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void SetScan(TModeRec& mode, Scan scan) {
    mode.scan = scan;
    mode.locks = LockFilter::Any;
}

}  // namespace

TModeRec mode_init(Drawing& drawing) {
    TModeRec mode;
    mode.drawing = drawing;
    mode_lyr(mode, Scan::OneLayer);
    return mode;
}

TModeRec mode_init1(Drawing& drawing) {
    TModeRec mode = mode_init(drawing);
    if (drawing.Vars().selection.allLayers) mode_lyr(mode, Scan::LayersOn);
    return mode;
}

TModeRec ModeInitWithFilter(LayerSearch layers, const TEntityFilterRec* filter, Drawing& drawing) {
    TModeRec mode = layers == LayerSearch::AsChosen ? mode_init1(drawing) : mode_init(drawing);
    mode.filter = filter;
    return mode;
}

std::optional<TModeRec> ModeFromCurrentSet(Drawing& drawing) {
    const std::uint8_t active = drawing.Vars().sets.active;
    if (active == 0) return std::nullopt;
    TModeRec mode = mode_init(drawing);
    // The lowest set bit picks the set: an active of 0b0110 gives set 1. Zero has to be turned
    // away first, as countr_zero would give 8 for it.
    mode_ss(mode, SelectionSet{std::countr_zero(active)});
    return mode;
}

void mode_lyr(TModeRec& mode, Scan scan) {
    SetScan(mode, scan);
    if (scan == Scan::OneLayer) mode.layer = mode.drawing->Vars().layers.current;
}

void mode_1lyr(TModeRec& mode, lgl_addr layer) {
    SetScan(mode, Scan::OneLayer);
    mode.layer = layer;
}

void mode_ss(TModeRec& mode, SelectionSet set) {
    SetScan(mode, Scan::Set);
    mode.set = set;
}

void ModeSetChain(TModeRec& mode, lgl_addr first) {
    SetScan(mode, Scan::Chain);
    mode.chainStart = first;
}

void ModeSetSingleEntity(TModeRec& mode, const TEntityRec& ent) {
    ModeSetChain(mode, ent.addr);
    mode.oneEntity = true;
}

void ModeSetGroup(TModeRec& mode, const TEntityRec& ent) {
    const auto first = ent_group(ent);
    // Where ent_group gives no first member, the chain starts at the entity itself.
    ModeSetChain(mode, first ? first->addr : ent.addr);
    mode.oneGroup = true;
}

void mode_fence(TModeRec& mode, std::span<const Point> vertices) {
    Fence& fence = mode.fence.emplace();
    fence.vertices.assign(vertices.begin(), vertices.end());
    // Works on the mode's own copy, so the caller's vertices need not outlive the call.
    fence.box = poly_fix(fence.vertices);
}

}  // namespace zk
