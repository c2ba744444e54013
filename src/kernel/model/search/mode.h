// A search mode says which entities to walk, and which of those to let through. The walk itself is in search.h.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/box.h"
#include "kernel/model/search/filter.h"
#include "kernel/records/drawing.h"
#include "kernel/records/set_number.h"

namespace zk {

// Macros know these by number.
enum class Scan { OneLayer = 0, LayersOn = 1, AllLayers = 2, Chain = 3, Set = 4 };
enum class LockFilter { Any = 0, Locked = 10, Unlocked = 20 };

struct Fence {
    std::vector<Point> vertices;  // in canonical order
    Box box;
};

struct TModeRec {
    Handle<Drawing> drawing;

    // What is walked.
    Scan scan = Scan::OneLayer;
    LockFilter locks = LockFilter::Any;
    lgl_addr layer;       // of Scan::OneLayer
    lgl_addr chainStart;  // of Scan::Chain
    SelectionSet set{};   // of Scan::Set

    // Where the walk ends early.
    bool stopAtEnd = false;  // at what was a layer's last entity when the walk entered it
    bool oneGroup = false;
    bool oneEntity = false;

    // What is let through.
    std::optional<KindSet> kinds;
    std::optional<Box> window;  // in plan
    std::optional<Fence> fence;
    bool crossing = false;  // the window and the fence also take what crosses their border
    std::optional<std::string> attribute;
    const TEntityFilterRec* filter = nullptr;  // must outlive the walk
    bool skipUnused = false;
    bool skipTextsAndObjects = false;  // attribute texts and object entities

    // Where the walk stands.
    lgl_addr found;
    lgl_addr endOfLayer;
    SetIterator member;
    long steps = 0;  // a damaged chain can run in a circle
};

// Everything on the current layer.
TModeRec mode_init(Drawing& drawing = CurrentDrawing());
// The same, or everything on the layers that are on, as the user has chosen for the drawing.
TModeRec mode_init1(Drawing& drawing = CurrentDrawing());

enum class LayerSearch : bool { Current, AsChosen };
TModeRec ModeInitWithFilter(LayerSearch layers, const TEntityFilterRec* filter, Drawing& drawing = CurrentDrawing());

// The members of the active selection set, if there is one.
std::optional<TModeRec> ModeFromCurrentSet(Drawing& drawing = CurrentDrawing());

// These choose what is walked, whether it is locked or not. For mode_lyr the one layer is the current layer.
void mode_lyr(TModeRec& mode, Scan scan);
void mode_1lyr(TModeRec& mode, lgl_addr layer);
void mode_ss(TModeRec& mode, SelectionSet set);
void ModeSetChain(TModeRec& mode, lgl_addr first);
void ModeSetSingleEntity(TModeRec& mode, const TEntityRec& ent);
void ModeSetGroup(TModeRec& mode, const TEntityRec& ent);

// These narrow it.
inline void mode_lyrlocked(TModeRec& mode, LockFilter locks) { mode.locks = locks; }
inline void mode_box_pt(TModeRec& mode, Point a, Point b) { mode.window = Box::Around({a, b}); }
void mode_fence(TModeRec& mode, std::span<const Point> vertices);
inline void ModeSetCrossing(TModeRec& mode) { mode.crossing = true; }
inline void mode_atr(TModeRec& mode, std::string_view name) { mode.attribute = name; }
inline void mode_stp(TModeRec& mode) { mode.stopAtEnd = true; }
inline void mode_ignore(TModeRec& mode) { mode.skipUnused = true; }

// Lets through these kinds, those of earlier calls, and no others.
void mode_enttype(TModeRec& mode, std::same_as<EntityKind> auto... kinds) {
    if (!mode.kinds) mode.kinds.emplace();
    (mode.kinds->Add(kinds), ...);
}

}  // namespace zk
