// One entity of each plain kind, for the current drawing.
#pragma once

#include <string>
#include <vector>

#include "kernel/model/polylines/arrow.h"
#include "kernel/records/entity.h"

namespace zk::test {

// In plan, each lies within 150 units of (400, 400).
struct Exhibit {
    std::string name;
    TEntityRec ent;
    Point onOutline;

    TEntityRec Add() const;  // with its attributes
};
std::vector<Exhibit> Gallery();

TEntityRec PolygonFigure(std::initializer_list<Point> vertices, EntityKind kind = EntityKind::Polygon);
TEntityRec WithArrowhead(TEntityRec polyline, const Arrowhead& head, std::string_view symbol = {});

}  // namespace zk::test
