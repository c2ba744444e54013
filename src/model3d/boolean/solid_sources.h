// Entities as solids of the Boolean modeller: every polygon that the drawing pipe makes of them, as triangles that
// remember the colour, material and layer that they came with.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "geometry/box.h"
#include "geometry/solids/solid.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// One appearance of the source polygons. The colour keeps all 32 bits, so true colours survive.
struct TPolyInfo {
    Drawing* store = nullptr;  // whose table the material is in
    std::int32_t colour = 0;
    std::uint16_t material = 0;
    Drawing* layerStore = nullptr;  // whose layer layerAddress is
    lgl_addr layerAddress;

    bool operator==(const TPolyInfo&) const = default;
};

// A triangle's colour in the solid is its index here.
struct TPolyInfoList {
    std::vector<TPolyInfo> items;
    Point origin;  // subtracted from every vertex before the operation

    AppearanceIndex IndexOf(const TPolyInfo& info);
};

// Entities that never take part: markers, texts, 3D lines, dimensions, xrefs, attribute texts and objects.
bool IsBooleanIgnoredKind(EntityKind kind);

// The box of the polygons that the entity makes; nothing when it makes none of three or more corners.
std::optional<Box> BooleanOperandExtents(const TEntityRec& ent);

// Two triangles that lie inside the quadrilateral: split along the diagonal from a corner that does not point inwards.
void AddQuadrilateral(TZKObject3D& solid, const std::array<Point, 4>& corners, AppearanceIndex colour);

// Adds the entity's triangles, through the matrix, to the solid. A symbol's entities go in at every depth.
void AddEntityToSolid(TPolyInfoList& list, const TEntityRec& ent, const Matrix& matrix, TZKObject3D& solid);

// One solid of the entities, each shifted by the list's origin and joined to those before it.
std::unique_ptr<TZKObject3D> SolidFromEntities(TPolyInfoList& list, const std::vector<lgl_addr>& entities,
                                               SolidProgress& progress);

}  // namespace zk
