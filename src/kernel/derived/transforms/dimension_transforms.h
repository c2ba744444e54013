// Moving and mirroring dimensions, and converting their sizes between paper and drawing.
#pragma once

#include <array>
#include <string_view>

#include "kernel/derived/transforms/motion.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/entity.h"

namespace zk {

// A plot-sized dimension of a run keeps the two measured points of the run's first, and a point of its line.
inline constexpr std::array<std::string_view, 3> RunPointAttribs = {"ZKDIM-PT1", "ZKDIM-PT2", "ZKDIM-PT3"};

void MoveDimension(TEntityRec& ent, const Motion& motion);
void MirrorDimension(TEntityRec& ent, const Matrix& matrix);

// Places a text that was put by hand as TransformTextEntity would.
void DimTextTransform(TEntityRec& ent, const Matrix& matrix);

// Makes a dimension horizontal, vertical or aligned when its line lies so.
void DimModeFromAngles(DimensionPart& dim);

struct Rescaling {
    bool toPaper = false;
    ScaleOf scale = ScaleOf::Plot;  // of the other direction
};

// A point of the dimension line, once its distance from the measured points has been converted.
Point DimensionMeasurePoint(const TEntityRec& ent, Rescaling how = {});

// Converts that distance and the sizes.
void RescaleDimension(TEntityRec& ent, Rescaling how = {});

}  // namespace zk
