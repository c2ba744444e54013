// Puts simple things into the current drawing, and looks at what is there.
#pragma once

#include <initializer_list>
#include <vector>

#include "kernel/model/search/search.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"

namespace zk::test {

using Path = std::initializer_list<Point>;

// A nil layer is the current one. A line is known by its number, which is its y.
TEntityRec AddLine(int number, lgl_addr layer = {});
TEntityRec AddText(std::string_view string);
TEntityRec AddPolyline(Path points);
TEntityRec AddPolygon(Path points);
TEntityRec AddVoid(TEntityRec& owner, Path points);
lgl_addr AddLayer();

// The numbers of the lines that a walk meets.
std::vector<int> NumbersOf(const EntityRange& lines);
// The same for a layer, with a failure if its links, ends or count disagree.
std::vector<int> LinesOn(lgl_addr layer);
// The vertices of a polyline, polygon or void.
std::vector<Point> PointsOf(const TEntityRec& ent);

// Takes all but so many of the store's free blocks.
void FillStore(int blocksLeft);

}  // namespace zk::test
