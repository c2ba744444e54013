// Making a symbol of the current drawing's entities. A symbol of that name is redefined in place, so that its
// references show the new entities.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/point.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/symbol.h"

namespace zk {

struct CreateSymbolOptions {
    bool deleteSources = false;  // the entities move into the symbol
    bool recordDraw = false;     // with `unhighlight`, the redraw of each source is journalled
    bool unhighlight = false;
    bool computeExtents = true;
    bool clearAttribs = false;  // of a symbol that is redefined
    bool materialFromLayer = false;
    bool keepXrefs = false;      // xrefs are copied as they are, not bound
    bool keepObjects = false;    // walls, doors and windows are copied as they are, not as what they generate
    bool allXrefLayers = false;  // a bound xref gives every layer of its drawing, not only those that it shows
    bool applyScale = false;     // copies that follow the drawing scale are drawn at it
    // A clipped xref becomes a symbol of what its drawing shows, placed by a reference with the xref's boundary, as a
    // bind as a symbol does; otherwise its whole content is copied, and the boundary lost.
    bool keepClips = false;
};

// Nothing when the symbol could not be made, or when it would contain itself, which the error line explains. Entities
// that cannot be copied are left out, and such sources are kept.
std::optional<TSymbolRec> CreateSymbolFromEntities(const TModeRec& mode, Point basePoint, std::string_view name,
                                                   CreateSymbolOptions options = {});

// The same, telling whether every entity went into the symbol whole.
struct MadeSymbol {
    TSymbolRec symbol;
    bool whole = true;
    std::vector<TSymbolRec> ofClippedXrefs;  // made alongside under `keepClips`, used by the symbol
};
std::optional<MadeSymbol> MakeSymbolFromEntities(const TModeRec& mode, Point basePoint, std::string_view name,
                                                 CreateSymbolOptions options = {});

// For macros: extents are measured, and materials come from layers as the drawing says.
bool sym_create(TSymbolRec& symbol, const TModeRec& mode, Point basePoint, std::string_view name, bool deleteSources,
                bool recordDraw);

// The name of a symbol made of what an xref shows: its display name, numbered when the drawing has a symbol of that
// name.
std::string XRefSymbolName(Drawing& drawing, const TEntityRec& xref);

// Whether any of the entities uses the symbol, at any depth.
bool WouldContainSymbol(const TModeRec& mode, std::string_view name);

// The record of StateId::CreateSymbol.
struct CreateSymbolArgs {
    TModeRec mode;
    Point basePoint;
    std::string name;
    CreateSymbolOptions options;

    std::optional<TSymbolRec> symbol;  // the answer
};

// Numbers the attribute texts of a symbol one by one where two share a number, in the order in which they lie.
void MakeAttributeNumbersUnique(std::vector<TEntityRec>& attributeTexts);

}  // namespace zk
