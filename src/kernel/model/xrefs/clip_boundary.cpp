/*
 * Keeps a reference's clip boundary in attributes and turns it into the clip of a pipe. Two corner
 * points give the box with its heights; the vertices, if any, lie packed in numbered byte
 * attributes that are read up to the first missing number. TransformXClip carries a boundary
 * through a matrix to another reference. XrefClipSetup reads the switch and corners, places the
 * polygon, narrows it by the enclosing boundary where the two merge, and then writes the result
 * into the pipe.
 */
#include "kernel/model/xrefs/clip_boundary.h"

#include <fmt/format.h>

#include <cstring>

#include "base/bits.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {
namespace {

constexpr int MaxPointAttribs = 10'000;  // a longer number would not fit the name
// A full attribute takes 1 + 15 * 16 + 1 = 242 bytes.
constexpr std::size_t VerticesPerAttrib = 15;
constexpr std::size_t FewestVertices = 3;

// An attribute holds a count byte, so many of these, and a spare byte.
struct StoredVertex {
    double x;
    double y;
};

void UnpackVertices(std::span<const std::byte> bytes, Tgpc_polygon& polygon) {
    if (bytes.empty()) return;
    // The count byte is not believed beyond the bytes that are there: a count of 15 in 100 bytes
    // yields 99 / 16 = 6 vertices.
    const std::size_t count =
        std::min(std::to_integer<std::size_t>(bytes[0]), (bytes.size() - 1) / sizeof(StoredVertex));
    for (std::size_t i = 0; i < count; ++i) {
        StoredVertex vertex;
        // The vertices start at offset 1, where a double is not aligned, so they are copied out
        // rather than read in place.
        std::memcpy(&vertex, &bytes[1 + i * sizeof vertex], sizeof vertex);
        polygon.AddXY(vertex.x, vertex.y);
    }
}

std::vector<std::byte> PackVertices(std::span<const Point> points) {
    std::vector<std::byte> bytes(points.size() * sizeof(StoredVertex) + 2);
    bytes[0] = static_cast<std::byte>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const StoredVertex vertex{points[i].x, points[i].y};
        std::memcpy(&bytes[1 + i * sizeof vertex], &vertex, sizeof vertex);
    }
    return bytes;
}

// An empty outline removes the vertices.
bool StoreOutline(TEntityRec& reference, std::span<const Point> outline) {
    // An outline of 32 vertices fills attributes 0, 1 and 2 with 15, 15 and 2. Higher numbers may
    // remain from a longer outline; they are deleted, because StoredXClipPolygon would read on
    // into them.
    int number = 0;
    bool whole = true;
    while (whole && !outline.empty()) {
        const auto group = outline.first(std::min(outline.size(), VerticesPerAttrib));
        whole = PutAtrBytes(reference, XClipPointAttrName(number++), PackVertices(group));
        outline = outline.subspan(group.size());
    }
    while (number < MaxPointAttribs && DelAtrsNamed(reference, XClipPointAttrName(number))) ++number;
    StoreEntityHeader(reference);
    return whole;
}

Tgpc_polygon RectangleOf(const Box& corners) {
    // Stored corners may be any two opposite ones. From (4, 1) and (0, 3) the outline runs (0, 1),
    // (4, 1), (4, 3), (0, 3).
    const auto [min, max] = Box::Around({corners.min, corners.max});
    Tgpc_polygon rectangle;
    rectangle.AddContour(std::array{min, Point{max.x, min.y}, max, Point{min.x, max.y}});
    return rectangle;
}

Box WithHeights(const Box& plan, double one, double other) {
    return {AtZ(plan.min, std::min(one, other)), AtZ(plan.max, std::max(one, other))};
}

Tgpc_polygon OutlineOf(const DrawPipe& pipe) {
    return pipe.clipPolygon ? *pipe.clipPolygon : RectangleOf(pipe.view.clip.box);
}

// False when the two have nothing in common.
bool NarrowTo(const DrawPipe& enclosing, ClipCube& cube, Tgpc_polygon& outline) {
    const Box inner = cube.Opened().box;
    const Box outer = enclosing.view.clip.Opened().box;
    // Heights 0 to 10 within 4 to 20 leave 4 to 10. Within 12 to 20 the bottom, 12, lies above the
    // top, 10, and nothing is left; heights that just touch still count as common.
    const double bottom = std::max(inner.min.z, outer.min.z);
    const double top = std::min(inner.max.z, outer.max.z);
    outline.Intersect(OutlineOf(enclosing));
    if (outline.TotalVertexCount() == 0 || bottom > top) return false;

    cube.box = WithHeights(outline.GetExtents(), bottom, top);
    // The merged clip ignores heights only if both do; one boundary that clips them is enough to
    // make the result clip them.
    cube.ignoresZ = cube.ignoresZ && enclosing.view.clip.ignoresZ;
    return true;
}

void SetOutline(DrawPipe& pipe, Tgpc_polygon outline) {
    // An outline without vertices counts as a box too, so this flag does not tell whether anything
    // is left to show.
    pipe.clipIsBox = outline.TotalVertexCount() == 0 || outline.IsRectangle();
    pipe.clipPolygon = std::make_shared<const Tgpc_polygon>(std::move(outline));
}

}  // namespace

std::string XClipPointAttrName(int number) { return fmt::format("ZK-XCLIP{:03}", number); }

bool IsXClipOn(const TEntityRec& reference) {
    const auto switches = AtrFindInChain(reference, XClipOnAttrib);
    // The attribute's presence is not enough: bit 0 of its integer must be set.
    return switches && bittest(switches->integer, 0);
}

std::optional<Box> GetXClipBox(const TEntityRec& reference) {
    return IsXClipOn(reference) ? StoredXClipBox(reference) : std::nullopt;
}

std::optional<Box> StoredXClipBox(const TEntityRec& reference) {
    const auto min = AtrFindInChain(reference, XClipMinAttrib);
    // One corner without the other gives no box.
    const auto max = min ? AtrFindInChain(reference, XClipMaxAttrib) : std::nullopt;
    return max ? std::optional(Box{min->point, max->point}) : std::nullopt;
}

Tgpc_polygon StoredXClipPolygon(const TEntityRec& reference) {
    Tgpc_polygon polygon(1);
    for (int number = 0; number < MaxPointAttribs; ++number) {
        const auto bytes = GetAtrBytes(reference, XClipPointAttrName(number));
        if (!bytes) break;
        UnpackVertices(*bytes, polygon);
    }
    // An outline of fewer than three vertices gives no contour, and callers then fall back on the
    // box.
    polygon.EndContour(Tgpc_polygon::ClosingVertex::Drop, FewestVertices);
    return polygon;
}

ClipBoundary GetXClipPolygon(const TEntityRec& reference, const Box& box, const Matrix& matrix) {
    Tgpc_polygon polygon = StoredXClipPolygon(reference);
    if (polygon.Contours().empty()) polygon = RectangleOf(box);
    for (std::size_t i = 0; i < polygon.VertexCount(0); ++i) {
        // Vertices are stored without a height, so they take the box's bottom; under a tilting
        // matrix the height affects where x and y land.
        polygon.SetVertexXY(0, i, xform_xy(AtZ(polygon.GetVertex(0, i), box.min.z), matrix));
    }
    const Box around = WithHeights(polygon.GetExtents(), box.min.z, box.max.z);
    return {std::move(polygon), around};
}

bool SetXClipPolygon(TEntityRec& reference, const Tgpc_polygon& polygon) {
    return polygon.Contours().empty() || StoreOutline(reference, polygon.Contours().front());
}

bool SetXClipBox(TEntityRec& reference, const Box& box) {
    const bool whole = PutAttrib(reference, PointAttrib(XClipMinAttrib, box.min)) &&
                       PutAttrib(reference, PointAttrib(XClipMaxAttrib, box.max));
    StoreEntityHeader(reference);
    return whole;
}

bool TransformXClip(const TEntityRec& source, TEntityRec& target, const Matrix& matrix) {
    // Corners, polygon and `wasBox` are all read before the first write, since writing to `target`
    // may change `source` as well.
    const auto corners = StoredXClipBox(source);
    if (!corners) return true;
    auto [polygon, box] = GetXClipPolygon(source, *corners, matrix);
    const bool wasBox = StoredXClipPolygon(source).Contours().empty();
    // GetXClipPolygon does not transform heights, so a plain box gets them from its two corners.
    // WithHeights puts them in order again if the matrix turned them over.
    if (wasBox) box = WithHeights(box, xform_pnt(corners->min, matrix).z, xform_pnt(corners->max, matrix).z);

    // A box that is still a rectangle after the matrix is stored as corners alone, and old
    // vertices of the target go. One turned by 30 degrees needs its four vertices.
    bool whole = wasBox && polygon.IsRectangle() ? StoreOutline(target, {}) : SetXClipPolygon(target, polygon);
    for (const std::string_view name : {XClipOnAttrib, XClipNoZAttrib}) {
        if (const auto setting = AtrFindInChain(source, name)) whole &= PutAttrib(target, *setting);
    }
    // The box stands first so that it is written even when an earlier attribute failed.
    return SetXClipBox(target, box) && whole;
}

bool& MergeParentClip() {
    static bool on = false;
    return on;
}

bool XrefClipSetup(DrawPipe& pipe, const TEntityRec& reference, const Matrix& matrix) {
    const auto corners = pipe.view.IsPlan() && pipe.xClipAllowed ? GetXClipBox(reference) : std::nullopt;
    if (!corners) {
        // The enclosing clip stays in force for a reference without one of its own. Its box is
        // spelled out as a polygon, so that a clipping pipe leaves here with one.
        if (pipe.view.clip.on && !pipe.clipPolygon) SetOutline(pipe, OutlineOf(pipe));
        return true;
    }

    auto [outline, box] = GetXClipPolygon(reference, *corners, matrix);
    ClipCube cube{.on = true, .ignoresZ = AtrFindInChain(reference, XClipNoZAttrib).has_value(), .box = box};
    // Without merging, the reference's own boundary replaces the one that the pipe came with.
    const bool merges = pipe.view.clip.on && pipe.inReference && MergeParentClip();
    const bool anythingLeft = !merges || NarrowTo(pipe, cube, outline);
    // Boundaries that miss each other only in height leave vertices behind, so the outline is
    // emptied here.
    if (!anythingLeft) outline.Clear();
    // This must follow NarrowTo, which reads the enclosing clip from the same pipe.
    pipe.view.clip = cube;
    SetOutline(pipe, std::move(outline));
    return anythingLeft;
}

}  // namespace zk
