// Placing a symbol in the current drawing: as one reference to it, or as copies of its entities.
#pragma once

#include "geometry/matrix.h"
#include "kernel/records/symbol.h"
#include "kernel/vars/symbol_vars.h"

namespace zk {

// The drawing's placement settings say the rest: scales, mirror, heights, the text and plot-scale flags.
struct InsertRequest {
    bool explode = false;                           // copies of the entities instead of a reference
    bool paste = false;                             // copies, of a symbol that lies in the clipboard's store
    ExplodedLayer layers = ExplodedLayer::Current;  // where copies go: Current, or ByName
    Point basePoint;                                // of the symbol, which lands on the insertion point
    Point insertionPoint;
    double angle = 0;                // about z, in radians
    bool materialFromLayer = false;  // copies without a material take their layer's
    bool zAtZero = false;            // copies keep the heights of the symbol
    bool showLayers = false;         // layers that are off and receive copies are switched on
};

struct Inserted {
    bool placed = false;  // a reference, or at least the walk over the entities
    lgl_addr reference;   // nil for copies
    int copies = 0;
    int refused = 0;  // for locked layers
};

// A symbol that may only be placed whole is placed as a reference even when copies are asked for, which the error line
// explains. Copies are refused outside plan views.
Inserted InsertSymbol(const TSymbolRec& symbol, const InsertRequest& request);

// What takes the entities of a symbol to the copies that are placed of them.
Matrix CopyMatrix(const InsertRequest& request);

// Whether two definitions of a symbol, in different drawings, draw the same entities in the same order.
bool DrawAlike(const TSymbolRec& one, const TSymbolRec& other);

}  // namespace zk
