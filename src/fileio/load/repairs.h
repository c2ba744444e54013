// Single repairs of a drawing's records, each for a fault that earlier versions could leave behind.
#pragma once

#include "kernel/model/attributes/attributes.h"

namespace zk {

// A text whose matrix turns it upside down or mirrors it takes the matrix into its own fields.
void StraightenTexts(Drawing& drawing);
// Likewise one whose matrix moves it.
void FoldTextMatrices(Drawing& drawing);
// The width of a centred text object used to be that of its whole frame.
void HalveCentredTextWidths(Drawing& drawing);

void RemeasureDimensions(Drawing& drawing);
// Also gives an accuracy of at least 1 to those with their own units.
void RepairDimensions(Drawing& drawing);
void ResetDimensionUnits(Drawing& drawing);

void FlattenFilledPolygons(Drawing& drawing);

void DeleteOrphanedReferences(Drawing& drawing);
// Symbols that an export made of references to the drawing itself go, with their insertions.
void DeleteSelfReferences(Drawing& drawing);
void RewriteSymbolsWithDuplicateAttribs(Drawing& drawing);

// The first of each name stays. Names that may be repeated are left alone.
void RemoveDuplicateAttribs(AttribOwner owner, std::string_view repeatable = {});
// From percentages to grey colours, once.
void ConvertLightIntensities(Drawing& drawing);
void CopyPrinterNames(Drawing& drawing);

// Details used to know their view only by the checksum of its name.
void LinkDetailViews(Drawing& drawing);

}  // namespace zk
