// Keeps degenerate entities out of a drawing.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

enum class ValidityTest {
    ObjectsOnly,  // the first two points of a wall or opening differ
    Geometry,     // and radii, sizes and counts make a shape
};

bool ent_valid(const TEntityRec& ent, ValidityTest test = ValidityTest::Geometry);

// Whether the record may be written: its counts fit their arrays, and its object is valid. Its geometry is not judged,
// because an entity can be stored before it is whole, as a polyline is before its vertices.
bool IsStorable(const TEntityRec& ent);

}  // namespace zk
