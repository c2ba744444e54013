// A dimension as plain entities: for drawing it, exploding it and exporting it.
#pragma once

#include <vector>

#include "base/function_ref.h"
#include "kernel/model/dimensions/dimension_layout.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/entity.h"

namespace zk {

enum class DimensionRole { Line, Terminator, Text };

struct GeneratedPart {
    TEntityRec ent;  // a line, circle, polygon or text that is not stored, with the dimension's matrix
    DimensionRole role = DimensionRole::Line;
    bool filled = false;  // solid, in its own colour
};

// At the size that it has in the viewer, and in the viewer's units unless it has its own. The texts read from the left
// when their matrices are followed by `xform`.
std::vector<GeneratedPart> GenerateDimensionParts(Drawing& viewer, const TEntityRec& dimension,
                                                  const Matrix& xform = {}, ScaleOf scale = ScaleOf::Plot);
// The same parts in the same order, each good only while `visit` looks at it.
void ForEachDimensionPart(Drawing& viewer, const TEntityRec& dimension, const Matrix& xform, ScaleOf scale,
                          FunctionRef<void(const GeneratedPart&)> visit);

// The text of one label of a dimension, in the dimension's font and at its elevation.
void FillDimTextEntity(TextPart& text, const DimensionPart& dim, const DimensionLabel& label, double angle);
// In the font of this slot, which the caller has found already.
void FillDimTextEntity(TextPart& text, const DimensionPart& dim, const DimensionLabel& label, double angle,
                       int fontSlot);

enum class WithTexts : bool { No, Yes };

// Adds the parts to the drawing's current layer, and to SelectionSet::Unused. False when the layer is locked or the
// store is full.
bool AddDimensionParts(Drawing& drawing, const TEntityRec& dimension, WithTexts texts);

// Brings up to date what the record says was measured, and where its line and its text went.
void RememberDimensionLayout(TEntityRec& dimension);

}  // namespace zk
