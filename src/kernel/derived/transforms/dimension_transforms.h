// Moving and mirroring dimensions.
#pragma once

#include "kernel/derived/transforms/motion.h"
#include "kernel/model/dimensions/dimension_scale.h"

namespace zk {

void MoveDimension(TEntityRec& ent, const Motion& motion);
void MirrorDimension(TEntityRec& ent, const Matrix& matrix);

// Places a text that was put by hand as TransformTextEntity would.
void DimTextTransform(TEntityRec& ent, const Matrix& matrix);

// Makes a dimension horizontal, vertical or aligned when its line lies so.
void DimModeFromAngles(DimensionPart& dim);

}  // namespace zk
