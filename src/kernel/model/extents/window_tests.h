// Whether an entity, as the current view shows it, lies in an area. Areas are in the coordinates of the view, and an
// entity that shows nothing lies in none.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "geometry/box.h"
#include "geometry/shapes.h"
#include "kernel/model/search/search_hooks.h"
#include "kernel/records/entity.h"

namespace zk {

// What touches the border crosses it, and is not inside.
enum class AreaTest : bool { Inside, InsideOrCrossing };

bool ent_inbox(const TEntityRec& ent, const Box& window, AreaTest test);
// The same for many entities of the drawing, as its view stands now, which the judge takes once for all of them.
std::unique_ptr<WindowJudge> JudgeWindow(Drawing& drawing, const Box& window, AreaTest test);
bool ent_crosswin(const TEntityRec& ent, std::span<const Point> fence, const Box& fenceBounds, AreaTest test);
// Here the border counts as inside.
bool ent_incirc(const TEntityRec& ent, const Circle& circle);

struct NearSegment {
    Segment segment;      // in the coordinates of the drawing
    double distance = 0;  // squared, in the view
};

// The entity's segment that is nearest to p, or `best` unless that is farther. Those of three pixels or less are
// ignored.
std::optional<NearSegment> ent_nearseg(const TEntityRec& ent, Point p, std::optional<NearSegment> best = {});

}  // namespace zk
