// The drawers of symbol references and xrefs, which draw the entities that these show.
#pragma once

#include "display/dispatch/drawer.h"

namespace zk {

void DrawSymbolEnt(const DrawContext& context, const TEntityRec& reference);
void DrawXrefEnt(const DrawContext& context, const TEntityRec& xref);

// While this is on, a plot prints raster images together with the vectors, and not in a pass of their own.
bool& ImagesWithVectors();

// The clip boundary of either kind, while its clipping is on.
void DrawClippedXRef(const DrawContext& context, const TEntityRec& reference);

}  // namespace zk
