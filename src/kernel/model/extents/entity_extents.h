// The box that an entity takes up, in the coordinates of the drawing or symbol that holds it.
#pragma once

#include <optional>

#include "geometry/box.h"
#include "kernel/records/entity.h"

namespace zk {

class TZKEntityObj;
struct DimensionPoints;

// In all but the first, the view's clip cube limits the box. Macros see the numbers.
enum class ExtentsMode {
    Plain = 0,
    Display = 1,       // while clip boxes are on show, they replace the box; xrefs are measured afresh
    Plot = 2,          // likewise, while the plot is laid out by them
    WithoutXRefs = 3,  // a loaded xref has no box
};

// Nothing for an entity without geometry, and for one that is clipped away.
std::optional<Box> ent_extent(const TEntityRec& ent, ExtentsMode mode = ExtentsMode::Plain);

// The box of a dimension's points, which its plain extents widen by its text: whatever lies outside it in plan lies
// outside them, which tells it without laying out the text. `at` is what dimlin_points gives of the dimension.
Box DimensionPointsBox(const TEntityRec& dimension, const DimensionPoints& at);
// Its plain extents, as ent_extent gives them, from the same points.
Box DimensionExtents(const TEntityRec& dimension, const DimensionPoints& at);

// The box that an object keeps of what it generated, while that still stands and is not laid out afresh for each use;
// nothing for any other entity, and nothing where it would have to be measured.
std::optional<Box> KeptObjectExtents(const TEntityRec& ent);
// The same of the object itself, which is no text object.
std::optional<Box> KeptExtentsOf(TZKEntityObj& object);
// What ent_extent gives of the object entity at the address, where its object is at hand and built as it stands, so
// that measuring it would read nothing more of the record than its kind: the box that the object keeps. Nothing where
// it would have to be read whole or built, and for any other entity.
std::optional<Box> BuiltObjectExtents(Drawing& drawing, lgl_addr entity);
// The same for one whose generated entities a move retired, where they follow it with the box that they kept
// (FollowMeasured), which reads only the head of its record. Nothing otherwise.
std::optional<Box> FollowedObjectExtents(Drawing& drawing, lgl_addr entity);

// The extents of a layer or a symbol as its record holds them. An empty box is stored with corners that fit a float.
template <class Record>
Box StoredExtents(const Record& record) {
    return {record.minPnt, record.maxPnt};
}

inline void SetStoredCorners(Point& minPnt, Point& maxPnt, const Box& box) {
    constexpr Point Far{3.4e38, 3.4e38, 3.4e38};
    minPnt = box.IsEmpty() ? Far : box.min;
    maxPnt = box.IsEmpty() ? -Far : box.max;
}

template <class Record>
void SetStoredExtents(Record& record, const Box& box) {
    SetStoredCorners(record.minPnt, record.maxPnt, box);
}

enum class Extents : bool { Widen, Start };

// The stored corners of a layer or a symbol, widened by the entity's plain extents or, to start them, set to those.
void AddEntityToCorners(const TEntityRec& ent, Point& minPnt, Point& maxPnt, Extents how);

template <class Record>
void AddEntityToExtents(const TEntityRec& ent, Record& record, Extents how = Extents::Widen) {
    AddEntityToCorners(ent, record.minPnt, record.maxPnt, how);
}

// The stored extents widened by a box that is known already, as AddEntityToExtents widens them by an entity's.
template <class Record>
void WidenStoredExtents(Record& record, Box box) {
    box.Grow(StoredExtents(record));
    SetStoredExtents(record, box);
}

}  // namespace zk
