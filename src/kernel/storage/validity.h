// Keeps degenerate entities out of a drawing.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

enum class ValidityTest {
    ObjectsOnly,  // the first two points of a wall or opening differ
    Geometry,     // and radii, sizes and counts make a shape
};

bool ent_valid(const TEntityRec& ent, ValidityTest test = ValidityTest::Geometry);

}  // namespace zk
