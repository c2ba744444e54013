// What the two stages of one object snap share: first the candidates are collected, then their points compete.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/snaps/object_snap.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

struct SnapSearch {
    Drawing& drawing;
    DrawPipe pipe;  // the current view
    SnapVars modes;
    SnapOptions options;
    Point cursor;
    double aperture = 0;
    bool in3d = false;  // the answer keeps its elevation

    bool ExtendsLines() const { return modes.extension && !options.strict; }
};

// The part of the plan in which a clipped reference shows its contents.
struct SnapClip {
    Box box;
    std::shared_ptr<const Tgpc_polygon> polygon;  // none when the box is all

    bool Holds(Point p) const;
};

// An entity near the cursor, or a piece of one. It is a copy, and its address must never be read.
struct SnapCandidate {
    TEntityRec ent;
    Matrix placement;  // into the drawing, where that could not be done to the record itself
    std::optional<SnapClip> clip;
    std::string links;
    bool ofText = false;
};

// The kinds whose points are worked out exactly in a plan view.
constexpr bool IsPlanFigure(EntityKind kind) {
    return IsLineKind(kind) || IsArcKind(kind) || IsCurveKind(kind) ||
           IsOneOf(kind, EntityKind::Marker, EntityKind::Ellipse, EntityKind::Dimension);
}

// Looks into symbols, references, objects and polylines. In plan, what is no figure or text is cut into lines.
std::vector<SnapCandidate> CollectSnapCandidates(const SnapSearch& search, const TModeRec& among);

}  // namespace zk
