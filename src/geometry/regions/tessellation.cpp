/*
 * Gathers contours vertex by vertex and has GLU split the region between them into triangles.
 * AddVertex fills the open contour, EndContour moves it to the closed ones, and Tessellate reads
 * only those. Each run feeds GLU its contours and gets the result through static callbacks, which
 * find their Tessellator by the pointer given at the start of the polygon.
 */
#include "geometry/regions/tessellation.h"

#include <GL/glu.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <new>
#include <utility>

#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// GLU's tessellator, which needs no OpenGL context. Each run begins afresh from its properties and callbacks, so one
// serves every run of its thread in turn, and making one for each face would cost more than most faces do.
GLUtesselator* ThreadTessellator() {
    thread_local std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> glu{nullptr, gluDeleteTess};
    // A failed creation leaves the pointer null, so the next call tries again; the constructor of
    // Tessellator turns the null into bad_alloc.
    if (!glu) glu.reset(gluNewTess());
    return glu.get();
}

// One run of the tessellator.
class Tessellator {
public:
    Tessellator() {
        if (!glu_) throw std::bad_alloc();
        gluTessProperty(glu_, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
        Listen(GLU_TESS_VERTEX_DATA, OnVertex);
        Listen(GLU_TESS_COMBINE_DATA, OnCrossing);
        Listen(GLU_TESS_EDGE_FLAG_DATA,
               OnEdgeFlag);  // this also makes GLU deliver single triangles, never strips or fans
    }

    // Callable only on a temporary, since it moves the triangles out and leaves the object spent.
    // The flags of the result come from GLU; the edgeVisible of the given vertices is not passed
    // on.
    std::vector<Triangle> Run(std::span<const Outline> contours) && {
        gluTessBeginPolygon(glu_, this);
        for (const Outline& contour : contours) {
            gluTessBeginContour(glu_);
            for (const OutlineVertex& vertex : contour) {
                Coordinates& xyz = vertices_.emplace_back(Coordinates{vertex.point.x, vertex.point.y, vertex.point.z});
                gluTessVertex(glu_, xyz.data(), &xyz);
            }
            gluTessEndContour(glu_);
        }
        gluTessEndPolygon(glu_);
        return std::move(triangles_);
    }

private:
    using Coordinates = std::array<GLdouble, 3>;

    template <class Callback>
    void Listen(GLenum event, Callback* callback) {
        // GLU takes every callback as a plain function pointer and calls it with the signature of
        // its event. The cast hides a mismatch from the compiler, so each signature must fit its
        // event exactly.
        gluTessCallback(glu_, event, reinterpret_cast<void (*)()>(callback));
    }

    static Tessellator& From(void* self) { return *static_cast<Tessellator*>(self); }

    // GLU reports the flag only when it changes, so it is kept for all vertices until the next
    // report.
    static void OnEdgeFlag(GLboolean onContour, void* self) { From(self).onContour_ = onContour; }

    static void OnVertex(void* vertex, void* self) { From(self).AddCorner(*static_cast<const Coordinates*>(vertex)); }

    // Where contours cross, GLU needs a vertex that nobody supplied. The address stored here comes
    // back to OnVertex like that of any other.
    static void OnCrossing(GLdouble xyz[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** vertex,
                           void* self) {
        *vertex = &From(self).vertices_.emplace_back(Coordinates{xyz[0], xyz[1], xyz[2]});
    }

    void AddCorner(const Coordinates& xyz) {
        // Corners arrive in threes: the fourth finds corner_ back at 0 and opens the second
        // triangle.
        if (corner_ == 0) triangles_.emplace_back();
        triangles_.back()[corner_] = {{xyz[0], xyz[1], xyz[2]}, onContour_};
        corner_ = (corner_ + 1) % 3;
    }

    GLUtesselator* glu_ = ThreadTessellator();
    // A deque, because adding at its end leaves the existing elements where they are, while a
    // growing vector would move them.
    std::deque<Coordinates> vertices_;  // GLU keeps their addresses until the run ends
    std::vector<Triangle> triangles_;
    std::size_t corner_ = 0;
    bool onContour_ = true;
};

}  // namespace

void TPolyInfoData::AddVertex(Point point, bool edgeVisible) {
    constexpr double Repeat = 0.001;
    // The point replaces the last one offered even when it is skipped. Points at 0, 0.0008 and
    // 0.0016 therefore leave only the first, as each step is within the limit.
    const std::optional<Point> previous = std::exchange(lastOffered_, point);
    if (previous && distance3(*previous, point) <= Repeat) return;
    open_.push_back({point, edgeVisible});
    hasVisibleEdge_ |= edgeVisible;
}

void TPolyInfoData::EndContour() {
    if (open_.size() >= 3) contours_.push_back(std::move(open_));
    open_.clear();
    // Forgetting the last point lets the next contour begin where this one ended.
    lastOffered_.reset();
}

std::size_t TPolyInfoData::VertexCount() const {
    std::size_t count = open_.size();
    for (const Outline& contour : contours_) count += contour.size();
    return count;
}

Box TPolyInfoData::Extents() const {
    Box extents;
    const auto include = [&](const Outline& contour) {
        for (const OutlineVertex& vertex : contour) extents.Grow(vertex.point);
    };
    std::ranges::for_each(contours_, include);
    include(open_);
    return extents;
}

void TPolyInfoData::SetAllZ(double z) {
    for (Outline& contour : contours_) {
        for (OutlineVertex& vertex : contour) vertex.point.z = z;
    }
}

std::vector<Triangle> TPolyInfoData::Tessellate() const {
    const auto isFinite = [](const Outline& contour) {
        return std::ranges::all_of(contour, IsFinite, &OutlineVertex::point);
    };
    // One vertex that is not finite, in any closed contour, gives up the whole region before GLU
    // sees it.
    if (!std::ranges::all_of(contours_, isFinite)) return {};
    return Tessellator().Run(contours_);
}

}  // namespace zk
