// Binding an xref: its entities become the drawing's own, on layers of the same names, or a symbol that is placed
// where it was. Nothing here draws; the caller erases the xref before and draws what was added afterwards.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "geometry/matrix.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk {

struct BindOptions {
    bool listedOnly = true;      // only the layers that the xref shows
    Matrix matrix;               // applied after the xref's own
    bool placeInstance = false;  // a reference to the new symbol is placed, marked as made for an export
    bool deleteXRef = true;
    bool asSymbol = false;
    bool nested = false;  // within the bind of the xref that holds it
};

struct BindOutcome {
    bool bound = false;           // an empty or unloaded xref is left alone
    bool whole = true;            // every entity and layer found room; otherwise the xref is kept
    std::vector<lgl_addr> added;  // the new entities of the current drawing, to be drawn
};

// The xref is deleted only when everything was copied, and a shortfall is reported on the error line.
BindOutcome BindXRef(TEntityRec& xref, const BindOptions& options);

// The symbol made of what the xref shows, named after it and numbered when the name is taken.
std::optional<TSymbolRec> BindXRefAsSymbol(const TEntityRec& xref);

// A reference to the symbol in place of the xref, on its layer and with its clip boundary. Nothing when there is no
// room for it.
std::optional<TEntityRec> PlaceBoundSymbol(const TEntityRec& xref, const TSymbolRec& symbol, const Matrix& matrix);

// Gives the current drawing the symbols that the xref's drawing, and the loaded xrefs within it, use.
void CopySymbolsForBind(const TEntityRec& xref);

// Names are compared in capitals, without blanks at either end.
std::optional<lgl_addr> FindCurrentLayerByFullName(std::string_view name);

// Keeps the look of a copied hatch: its pattern grows with the xref and turns with it.
void TransformHatchDefByXRef(TEntityRec& ent, const Matrix& matrix, double rotation, double xrefSpacing);

}  // namespace zk
