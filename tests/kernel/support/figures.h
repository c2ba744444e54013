// Records of figures with their geometry filled in, for the current drawing. None is stored until it is Added.
#pragma once

#include <initializer_list>

#include "geometry/shapes.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk::test {

TEntityRec LineFigure(Point from, Point to);
TEntityRec ArcFigure(Circle circle, Sweep sweep, double top = 0);

struct Corner {
    Point point;
    double bulge = 0;
};
// A polyline at z = 0, or the profile of a surface of revolution.
TEntityRec ChainFigure(std::initializer_list<Corner> corners, EntityKind kind = EntityKind::Polyline);

TSymbolRec SymbolWith(std::string_view name, std::initializer_list<TEntityRec> entities);
void AddToSymbol(TSymbolRec& symbol, TEntityRec ent);
TEntityRec ReferenceTo(const TSymbolRec& symbol, const Matrix& matrix = {});

TEntityRec Added(TEntityRec ent);

}  // namespace zk::test
