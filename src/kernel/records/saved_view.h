// The record of a saved view. Macros see it byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/short_string.h"
#include "geometry/angles.h"
#include "geometry/matrix.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"
#include "kernel/records/projection.h"

namespace zk {

class Drawing;

inline constexpr double DefaultConeAngle = Pi / 3;

#pragma pack(push, 1)
struct SavedViewRec {
    lgl_addr addr;
    Handle<Drawing> drawing;
    lgl_addr next;
    lgl_addr prev;
    ProjectionKind kind = ProjectionKind::Plan;
    Matrix entityMatrix;    // the view transformation while the clip box is off, else the identity
    Matrix clipViewMatrix;  // the view transformation while the clip box is on, else the identity
    Matrix fullMatrix;      // the view transformation and its inverse; not stored
    Matrix invMatrix;
    bool byConeAngle = false;  // a perspective that was framed by its field of view; not stored
    bool clipOn = false;
    ShortString<9> shortName;  // the start of the name, as its first block holds it
    Point clipMin;
    Point clipMax;
    double originX = 0;  // the window's lower left corner
    double originY = 0;
    double scale = 0;             // pixels per unit, while scaleIndex is below 1
    std::int32_t scaleIndex = 1;  // in the drawing's scale table, from 1
    Point centrePoint;            // in a perspective, the eye
    Point targetPoint;
    double perspValue = 0;
    bool spareFlag = false;
    ChainEnds layers;  // the list of layers that are on; nil when the view keeps none
    lgl_addr curLayer;
    bool hidden = false;           // internal: left out of lists, numbering and searches
    std::uint8_t ownerNumber = 0;  // the plot layout that owns a hidden view
    double coneAngle = DefaultConeAngle;
    ChainEnds attributes;
    bool clipIgnoresZ = false;
    ShortString<81> name;  // at most 80 characters are used

    bool operator==(const SavedViewRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(SavedViewRec) == 822 && std::is_trivially_copyable_v<SavedViewRec>);
static_assert(offsetof(SavedViewRec, clipOn) == 545 && offsetof(SavedViewRec, layers) == 689);
static_assert(offsetof(SavedViewRec, coneAngle) == 715 && offsetof(SavedViewRec, name) == 740);

}  // namespace zk
