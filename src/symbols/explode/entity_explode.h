// Breaking entities into simpler ones: 3D lines, 3D polygons, points, or the outlines and triangles of texts and fills.
#pragma once

#include <string>
#include <vector>

#include "kernel/records/entity.h"
#include "kernel/vars/symbol_vars.h"

namespace zk {

// 3D polygons are made of lines, arcs, circles, curves and ellipses that rise, tilted 3D arcs, polygons of more than
// four corners or with voids, and the 3D bodies and surfaces.
bool IsExplodableTo3D(const TEntityRec& ent);

struct ExplodeRun {
    int exploded = 0;
    int textsConverted = 0;
    int polylinesTessellated = 0;
    int added = 0;
    std::string lastKind;  // the name of the last exploded entity's kind
    bool aborted = false;  // an entity could not be added: the one at hand was kept, and the run stopped
};

// The entities go in the order given; the sources that became other entities are deleted. Modes 1, 2 and 5 only.
void ExplodeThroughPipe(ExplodeMode mode, const std::vector<lgl_addr>& entities, ExplodeRun& run);
// Texts to outlines, then, except for texts only, the outlines and the polylines to faces. Modes 2, 3 and 4.
void ExplodeTextsAndFills(ExplodeMode mode, const std::vector<lgl_addr>& entities, ExplodeRun& run);

}  // namespace zk
