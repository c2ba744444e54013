// The drag of a symbol that is being placed.
#pragma once

#include <optional>

#include "engine/cursor/drag.h"
#include "geometry/matrix.h"
#include "kernel/records/symbol.h"

namespace zk {

// From a symbol's coordinates to the view's, with its base point at a place and its x axis towards the cursor.
Matrix TurnedPlacementInView(Point base, Point place, Point cursor);

class SymbolDrag final : public Drag {
public:
    // The base point follows the cursor. Given a place, and if the drawing has symbols turned by a second point, it
    // stays there and the cursor turns the symbol.
    SymbolDrag(const TSymbolRec& symbol, Point base, std::optional<Point> place = {})
        : Drag(DragMode::PlaceSymbol, Ortho{place.has_value()}), symbol_(symbol), base_(base), place_(place) {}

    void Draw(Point cursor) const override;

private:
    void DrawContents(const Matrix& matrix, Point cursor) const;

    TSymbolRec symbol_;
    Point base_;
    std::optional<Point> place_;
};

}  // namespace zk
