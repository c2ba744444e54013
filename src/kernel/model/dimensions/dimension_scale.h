// Converting the sizes of a dimension between paper and drawing.
#pragma once

#include <array>
#include <string_view>

#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/entity.h"

namespace zk {

// A plot-sized dimension of a run keeps the two measured points of the run's first, and a point of its line.
inline constexpr std::array<std::string_view, 3> RunPointAttribs = {"ZKDIM-PT1", "ZKDIM-PT2", "ZKDIM-PT3"};

struct Rescaling {
    bool toPaper = false;
    ScaleOf scale = ScaleOf::Plot;  // of the other direction
};

// A point of the dimension line, once its distance from the measured points has been converted.
Point DimensionMeasurePoint(const TEntityRec& ent, Rescaling how = {});

// Converts that distance and the sizes.
void RescaleDimension(TEntityRec& ent, Rescaling how = {});

// The sizes alone: extension lines, offsets, text and the rest.
void ScaleDimensionSizes(DimensionPart& dim, double factor);

}  // namespace zk
