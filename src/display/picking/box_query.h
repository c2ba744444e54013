// The entities of a search that lie in or cross a box of the drawing, as a query that costs what lies near the box.
#pragma once

#include "base/function_ref.h"
#include "geometry/box.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// Hands `visit` each entity of the search that lies in or crosses `box` (in plan), until it answers false. Where the
// display list holds what the search may find, only what is drawn near the box is read; otherwise every entity of the
// search is tested. The search is taken as it is, without its own box.
void EntitiesInBox(const TModeRec& search, const Box& box, FunctionRef<bool(const TEntityRec&)> visit);

}  // namespace zk
