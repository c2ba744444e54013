// The record of a polyline vertex and the segment that leaves it. Macros see it byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "geometry/point.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"

namespace zk {

class Drawing;

enum class SegmentKind : std::int32_t { Straight = 0, Arc = 1 };

#pragma pack(push, 1)
struct TPolyvertRec {
    Handle<Drawing> drawing;
    lgl_addr addr;
    lgl_addr next;
    lgl_addr prev;
    SegmentKind segment = SegmentKind::Straight;
    Point point;
    double bulge = 0;     // of an arc: tan(sweep / 4), positive anticlockwise
    Point nextPoint;      // filled by a read: the end of the segment, which for the last vertex is the first
    bool last = false;    // filled by a read
    bool hidden = false;  // the segment is not drawn

    bool operator==(const TPolyvertRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TPolyvertRec) == 90 && std::is_trivially_copyable_v<TPolyvertRec>);
static_assert(offsetof(TPolyvertRec, point) == 32 && offsetof(TPolyvertRec, last) == 88);

}  // namespace zk
