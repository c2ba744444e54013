// The clip boundary of an xref or a symbol reference: a box, or a polygon within it, outside which nothing of it is
// shown. It is kept in attributes, in the coordinates of the drawing or symbol that holds the reference.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geometry/regions/gpc_polygon.h"
#include "kernel/records/entity.h"

namespace zk {

struct DrawPipe;

inline constexpr std::string_view XClipOnAttrib = "ZK-XCLIP_ON";
inline constexpr std::string_view XClipMinAttrib = "ZK-XCLIP_MIN";
inline constexpr std::string_view XClipMaxAttrib = "ZK-XCLIP_MAX";
inline constexpr std::string_view XClipNoZAttrib = "ZK-XCLIP_NOZ";  // present while the heights do not clip

// The vertices fill attributes numbered from 0.
std::string XClipPointAttrName(int number);

bool IsXClipOn(const TEntityRec& reference);

// The two corners as they are stored; the first only while clipping is on.
std::optional<Box> GetXClipBox(const TEntityRec& reference);
std::optional<Box> StoredXClipBox(const TEntityRec& reference);

// The vertices as they are stored. A boundary that is just its box has no contour.
Tgpc_polygon StoredXClipPolygon(const TEntityRec& reference);

struct ClipBoundary {
    Tgpc_polygon polygon;
    Box box;  // around the polygon, from the clip's bottom to its top
};

// The boundary after a matrix, which leaves the heights alone. Without stored vertices it is the given box.
ClipBoundary GetXClipPolygon(const TEntityRec& reference, const Box& box, const Matrix& matrix = {});

// These three write the entity's head back, and answer false when the store is full.
// Stores the first contour as the vertices; a polygon without any changes nothing.
bool SetXClipPolygon(TEntityRec& reference, const Tgpc_polygon& polygon);
bool SetXClipBox(TEntityRec& reference, const Box& box);

// Gives `target` the boundary and the clip switches of `source`, after a matrix. The two may be one entity.
bool TransformXClip(const TEntityRec& source, TEntityRec& target, const Matrix& matrix);

// Whether a clipped reference within another is limited by both boundaries.
bool& MergeParentClip();

// Sets a pipe up for the contents of a reference, so hand it a copy. The matrix leads out of the coordinates of
// whatever holds the reference. False when an enclosing boundary leaves nothing of it.
[[nodiscard]] bool XrefClipSetup(DrawPipe& pipe, const TEntityRec& reference, const Matrix& matrix);

}  // namespace zk
