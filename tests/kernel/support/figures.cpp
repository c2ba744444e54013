/*
 * Makes entity records for kernel tests and works in the current drawing. The figure functions
 * start from InitEntity and fill in geometry; the caller then hands the record to Added or to a
 * symbol. Stores that fail in AddToSymbol or Added show as test expectations, not as return
 * values.
 */
#include "kernel/support/figures.h"

#include <gtest/gtest.h>

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {

TEntityRec LineFigure(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    return line;
}

TEntityRec ArcFigure(Circle circle, Sweep sweep, double top) {
    // A sweep equal to {0, TwoPi} makes a Circle, and another, such as the half turn {0, TwoPi /
    // 2}, makes an Arc.
    TEntityRec arc = InitEntity(sweep == Sweep{0, TwoPi} ? EntityKind::Circle : EntityKind::Arc);
    arc.arc = {circle.centre, circle.radius, sweep.start, sweep.end, circle.centre.z, top};
    return arc;
}

TEntityRec ChainFigure(std::initializer_list<Corner> corners, EntityKind kind) {
    TEntityRec ent = InitEntity(kind);
    if (kind == EntityKind::Polyline) ent.polyline = {};
    for (const auto& [point, bulge] : corners) {
        TPolyvertRec vertex = polyvert_init();
        vertex.point = point;
        vertex.bulge = bulge;
        vertex.segment = bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
        // The kind must be one for which VertexChainOf gives a chain, since its result is
        // dereferenced unchecked.
        EXPECT_TRUE(polyvert_add(vertex, *VertexChainOf(ent)));
    }
    return ent;
}

TSymbolRec SymbolWith(std::string_view name, std::initializer_list<TEntityRec> entities) {
    TSymbolRec symbol = AddSymbolToDrawing(CurrentDrawing(), name).value();
    for (const TEntityRec& ent : entities) AddToSymbol(symbol, ent);
    return symbol;
}

// The entity is taken by value, so the caller's own record does not learn the address it was
// stored at.
void AddToSymbol(TSymbolRec& symbol, TEntityRec ent) {
    EXPECT_TRUE(DbAddEntity({symbol, CurrentDrawing().Vars().layers.current}, ent, {}));
    EXPECT_TRUE(sym_update(symbol));
}

TEntityRec ReferenceTo(const TSymbolRec& symbol, const Matrix& matrix) {
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = symbol.name;
    reference.symbolRef.symbol = symbol.addr;
    reference.matrix = matrix;
    return reference;
}

TEntityRec Added(TEntityRec ent) {
    EXPECT_TRUE(ent_add(ent));
    return ent;
}

}  // namespace zk::test
