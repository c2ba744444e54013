// The volume and surface of solids. Round ones are measured whole, whatever their sweep.
#pragma once

#include <optional>

#include "kernel/records/entity.h"

namespace zk {

struct SolidMeasures {
    double volume = 0;
    double surface = 0;
};

// Of a circle, cylinder, cone, truncated cone, dome, torus, block or slab; nothing for any other kind.
std::optional<SolidMeasures> MeasureSolid(const TEntityRec& ent);

}  // namespace zk
