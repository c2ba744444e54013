#include "kernel/model/extents/window_tests.h"

#include "geometry/plan/bounds.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/clip.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/scalar.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/journal/journal.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/kept_annotation_boxes.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/outlines/polyline_outline.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/model/xrefs/clip_boundary.h"

namespace zk {
namespace {

constexpr double ShortestSegmentPixels = 3;

using Border = std::span<const Point>;
using PointTest = FunctionRef<bool(Point inView)>;

// A point that the view clips away fails every test.
class PointTests {
public:
    PointTests(DrawPipe& pipe, const TEntityRec& ent) : pipe_(pipe), ent_(ent) {}

    bool Any(PointTest test) { return Finds(true, test); }
    bool All(PointTest test) { return !Finds(false, test) && seen_; }

private:
    bool Finds(bool outcome, PointTest test) {
        bool found = false;
        EntSegmentWalk(pipe_, ent_, pipe_.view.matrices.entity, [&](const WalkedPoint& at) {
            const std::optional<Point> inView = pipe_xformpnt(pipe_, at.point, at.matrix);
            seen_ = true;
            found = (inView && test(*inView)) == outcome;
            return found ? Visit::Stop : Visit::GoOn;
        });
        return found;
    }

    DrawPipe& pipe_;
    const TEntityRec& ent_;
    bool seen_ = false;
};

// Whether a point of an object that has built its plan alone fails, among what its plan and its 3D share: a test of
// all the points that its 3D gives then fails too, which is told without building the 3D. An object whose box crosses
// a window mostly has such a point outside it, where its plan crosses the border.
bool SharedPointFails(DrawPipe& pipe, const TEntityRec& ent, PointTest test) {
    bool fails = false;
    long parts = 0;  // a walk that the cut would end early might not reach the point
    const bool walked =
        WalkSharedWithPlan(ent, pipe, pipe.view.matrices.entity, [&](TEntityRec& part, const TWalkContext& at) {
            if (fails || ++parts > MostMembersOfOneEntity || pipe.Stopped()) return;
            EntSegmentWalk(pipe, part, at.matrix, [&](const WalkedPoint& point) {
                const std::optional<Point> inView = pipe_xformpnt(pipe, point.point, point.matrix);
                fails = !(inView && test(*inView));
                return fails ? Visit::Stop : Visit::GoOn;
            });
        });
    return walked && fails && parts <= MostMembersOfOneEntity;
}

// An object that builds its plan alone and is out of date builds it here, as the next redraw would: else only the
// walk of all its points could judge it, which builds its 3D and has it build that from then on.
void BuildPlanWhereOutOfDate(const TEntityRec& ent, DrawPipe& pipe) {
    const TZKEntityObj* object = ObjectOf(ent);
    if (!object || object->Shows3d() || object->HasCurrentGeometry(BuiltParts::Plan)) return;
    WalkGeometry({.owner = ent, .pipe = pipe, .in3d = false}, [](TEntityRec&, const TWalkContext&) {});
}

// What PointTests::All answers.
bool AllPass(DrawPipe& pipe, const TEntityRec& ent, PointTest test) {
    if (IsObjectEntityKind(ent.kind)) {
        BuildPlanWhereOutOfDate(ent, pipe);
        if (SharedPointFails(pipe, ent, test)) return false;
    }
    return PointTests(pipe, ent).All(test);
}

bool ArcCrosses(const DrawPipe& pipe, const TEntityRec& ent, Border border) {
    const Circle circle{ent.arc.centre, ent.arc.radius};
    const Arc arc{circle, ent.kind == EntityKind::Arc ? Sweep{ent.arc.startAngle, ent.arc.endAngle} : Sweep{0, TwoPi}};
    for (std::size_t i = 0; i < border.size(); ++i) {
        if (!intr_linarc(arc, EdgeOf(border, i), Reach::Segment, pipe.view.pixelSize).empty()) return true;
    }
    return false;
}

bool EdgeCrosses(const DrawPipe& pipe, const TEntityRec& ent, Border border) {
    bool crosses = false;
    ForEachEdge(pipe, ent, [&](const Segment& edge) {
        if (crosses) return;
        const std::optional<Segment> inView = pipe_clipline(pipe, edge, pipe.view.matrices.entity);
        crosses = inView && seg_x_fence(*inView, border);
    });
    return crosses;
}

// For the kinds whose walked points can lie far apart. Arcs are exact in a plain plan, and chords elsewhere.
bool Crosses(const DrawPipe& pipe, const TEntityRec& ent, Border border) {
    using enum EntityKind;
    const bool plain = pipe.view.IsPlan() && !pipe.view.clip.on;
    if (plain && IsArcKind(ent.kind)) return ArcCrosses(pipe, ent, border);
    if (plain && ent.kind == Polyline && mat_isident(ent.matrix)) {
        bool crosses = false;
        ForEachPolylineSegment(ent, [&](const TPolyvertRec& vertex) {
            crosses = crosses || Crosses(pipe, SegmentEntity(ent, vertex), border);
        });
        return crosses;
    }
    return IsOneOf(ent.kind, Line, Line3d, Circle, Arc, Polygon, Slab, Polyline) && EdgeCrosses(pipe, ent, border);
}

// A reference that its own boundary clips shows only what lies within it, and its walk would judge it by the points
// that the boundary leaves out too, which are not drawn. In a plain plan, what it shows lies within the box of its
// contents cut to the boundary's, which its extents are.
bool ClipsItselfInPlan(const DrawPipe& pipe, const TEntityRec& ent) {
    const bool reference = ent.kind == EntityKind::XRef || ent.kind == EntityKind::SymbolRef;
    return reference && pipe.view.IsPlan() && !pipe.view.clip.on && pipe.xClipAllowed && GetXClipBox(ent);
}

bool BoxInFence(const Box& box, Border fence, const Box& fenceBounds) {
    const std::array<Point, 4> corners = PlanCorners(box);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (pnt_in_poly(corners[i], fence, fenceBounds) != Containment::Inside) return false;
        if (seg_x_fence(EdgeOf(corners, i), fence)) return false;
    }
    return true;
}

// Whether an object whose kept box is given lies in the window, where that box tells: the box holds every point that
// the object walks.
std::optional<bool> ByKeptBox(const std::optional<Box>& kept, const Box& window) {
    if (!kept) return std::nullopt;
    if (pnt_in_box(kept->min, window) && pnt_in_box(kept->max, window)) return true;
    const bool apart = kept->max.x <= window.min.x || window.max.x <= kept->min.x || kept->max.y <= window.min.y ||
                       window.max.y <= kept->min.y;
    if (apart) return false;
    return std::nullopt;
}

bool Holds(const Box& window, const Box& box) { return pnt_in_box(box.min, window) && pnt_in_box(box.max, window); }

// What a window of a plain plan finds of a dimension: whatever lies outside the box of its points lies outside its
// extents, which are laid out only where that box lies inside. Nothing where those extents are wanted and not given.
std::optional<bool> DimensionInside(const DimensionBoxes& boxes, const Box& window) {
    if (!Holds(window, boxes.points)) return false;
    if (!boxes.extents) return std::nullopt;
    return !boxes.extents->IsEmpty() && Holds(window, *boxes.extents);
}

// Its points are worked out once for both boxes.
DimensionBoxes MeasureDimension(const TEntityRec& dimension, const Box& window) {
    const DimensionPoints at = dimlin_points(dimension.dim);
    DimensionBoxes boxes{DimensionPointsBox(dimension, at)};
    if (Holds(window, boxes.points)) boxes.extents = DimensionExtents(dimension, at);
    return boxes;
}

bool CornersInside(const DrawPipe& pipe, const TextFrameCorners& frame, const Box& window) {
    for (const Point corner : frame) {
        const std::optional<Point> inView = pipe_xformpnt(pipe, corner, pipe.view.matrices.entity);
        if (!inView || !pnt_in_box(*inView, window)) return false;
    }
    return true;
}

// Where nothing clips a text and it snaps to nothing, the walk of its points offers the corners of its frame, and only
// those.
bool JudgesTextByFrame(const DrawPipe& pipe) { return !pipe.view.clip.on && !pipe.snap; }

// What that walk finds.
bool FrameInside(const DrawPipe& pipe, const TEntityRec& text, const Box& window) {
    return !pipe.Stopped() && CornersInside(pipe, TextFrame(*text.drawing, pipe, text), window);
}

// What ent_inbox answers without walking the entity's points, where the window tells it so, with a hit pipe of the
// entity's drawing.
std::optional<bool> InBoxUnwalked(const DrawPipe& pipe, const TEntityRec& ent, const Box& window, AreaTest test) {
    if (IsHiddenHatchLine(pipe, ent)) return false;
    if (test == AreaTest::InsideOrCrossing) return std::nullopt;
    const bool plain = pipe.view.IsPlan() && !pipe.view.clip.on;
    if ((ent_kind_clippable(ent.kind) && plain) || ClipsItselfInPlan(pipe, ent)) {
        if (ent.kind == EntityKind::Dimension) return DimensionInside(MeasureDimension(ent, window), window);
        const std::optional<Box> box = ent_extent(ent);
        return box && Holds(window, *box);
    }
    if (IsTextKind(ent.kind) && JudgesTextByFrame(pipe)) return FrameInside(pipe, ent, window);
    // An object's kept box holds every point that it walks, so most objects are judged without a walk.
    return plain ? ByKeptBox(KeptObjectExtents(ent), window) : std::nullopt;
}

// What ent_inbox answers where InBoxUnwalked cannot tell. The walk may leave its marks in the pipe.
bool InBoxWalked(DrawPipe& pipe, const TEntityRec& ent, const Box& window, AreaTest test) {
    const auto inside = [&](Point p) { return pnt_in_box(p, window); };
    if (test == AreaTest::InsideOrCrossing) {
        return PointTests(pipe, ent).Any(inside) || Crosses(pipe, ent, PlanCorners(window));
    }
    return AllPass(pipe, ent, inside);
}

class WindowTest final : public WindowJudge {
public:
    WindowTest(Drawing& drawing, const Box& window, AreaTest test)
        : drawing_(drawing), pipe_(pipe_inithit(drawing)), window_(window), test_(test) {
        // A walk of the journal announces what it changed only as it settles.
        if (test_ != AreaTest::Inside || drawing.Journal().IsWalking()) return;
        kept_ = &drawing.Get<KeptAnnotationBoxes>();
        kept_->Check(pipe_);
    }

    bool Contains(const TEntityRec& ent) const override {
        if (kept_ && ent.kind == EntityKind::Dimension && JudgesByBox()) return ContainsDimension(ent);
        if (kept_ && ent.kind == EntityKind::Text && KeepsFrames()) return ContainsText(ent);
        if (const std::optional<bool> judged = InBoxUnwalked(pipe_, ent, window_, test_)) return *judged;
        DrawPipe pipe = pipe_;  // a walk of the entity may leave its marks in the pipe
        return InBoxWalked(pipe, ent, window_, test_);
    }

    // A line of a plain plan is judged by its ends alone, and a hatch's line that the pipe hides by its tag.
    std::optional<bool> ContainsLine(const LineInPlace& line) const override {
        if (!JudgesByBox()) return std::nullopt;
        if (line.tag == HatchLineTag && !pipe_.fillsOn) return false;
        const Box box = Box::Around({line.line.from, line.line.to});
        return pnt_in_box(box.min, window_) && pnt_in_box(box.max, window_);
    }

    // As its extents, which are its centre and radius alone, whatever its matrix.
    std::optional<bool> ContainsCircle(Point centre, double radius) const override {
        if (!JudgesByBox()) return std::nullopt;
        const Point reach{std::abs(radius), std::abs(radius), 0};
        return pnt_in_box(centre - reach, window_) && pnt_in_box(centre + reach, window_);
    }

    std::optional<bool> ContainsObject(lgl_addr entity, EntityKind kind) const override {
        if (kept_ && kind == EntityKind::Dimension && JudgesByBox()) {
            const std::optional<DimensionBoxes> boxes = kept_->FindDimension(entity);
            return boxes ? DimensionInside(*boxes, window_) : std::nullopt;
        }
        if (kept_ && kind == EntityKind::Text && KeepsFrames()) {
            const std::optional<TextFrameCorners> frame = kept_->FindFrame(entity);
            if (!frame) return std::nullopt;
            return !pipe_.Stopped() && CornersInside(pipe_, *frame, window_);
        }
        // A text object's kept box depends on a field of its record.
        if (!JudgesByBox() || !IsObjectEntityKind(kind) || IsTextObjectKind(kind)) return std::nullopt;
        TZKEntityObj* object = ObjectIndex(drawing_).ObjectOf(entity);
        if (!object || object->IsWithdrawn()) return std::nullopt;
        return ByKeptBox(KeptExtentsOf(*object), window_);
    }

private:
    bool JudgesByBox() const { return test_ == AreaTest::Inside && pipe_.view.IsPlan() && !pipe_.view.clip.on; }

    bool KeepsFrames() const { return test_ == AreaTest::Inside && JudgesTextByFrame(pipe_); }

    // Each as InBoxUnwalked judges it, by what is kept of it where that tells, and keeping what it measures.
    bool ContainsDimension(const TEntityRec& dimension) const {
        if (const std::optional<DimensionBoxes> boxes = kept_->FindDimension(dimension.addr)) {
            if (const std::optional<bool> inside = DimensionInside(*boxes, window_)) return *inside;
        }
        const DimensionBoxes measured = MeasureDimension(dimension, window_);
        kept_->KeepDimension(dimension.addr, measured);
        return *DimensionInside(measured, window_);
    }

    bool ContainsText(const TEntityRec& text) const {
        if (pipe_.Stopped()) return false;
        std::optional<TextFrameCorners> frame = kept_->FindFrame(text.addr);
        if (!frame) {
            frame = TextFrame(*text.drawing, pipe_, text);
            kept_->KeepFrame(text, *frame);
        }
        return CornersInside(pipe_, *frame, window_);
    }

    Drawing& drawing_;
    DrawPipe pipe_;
    Box window_;
    AreaTest test_;
    KeptAnnotationBoxes* kept_ = nullptr;  // the drawing's, for a window of what lies inside it, outside a journal walk
};

}  // namespace

bool ent_inbox(const TEntityRec& ent, const Box& window, AreaTest test) {
    DrawPipe pipe = pipe_inithit(*ent.drawing);
    if (const std::optional<bool> judged = InBoxUnwalked(pipe, ent, window, test)) return *judged;
    return InBoxWalked(pipe, ent, window, test);
}

std::unique_ptr<WindowJudge> JudgeWindow(Drawing& drawing, const Box& window, AreaTest test) {
    return std::make_unique<WindowTest>(drawing, window, test);
}

bool ent_crosswin(const TEntityRec& ent, std::span<const Point> fence, const Box& fenceBounds, AreaTest test) {
    DrawPipe pipe = pipe_inithit(*ent.drawing);
    if (IsHiddenHatchLine(pipe, ent)) return false;
    const auto inside = [&](Point p) { return pnt_in_poly(p, fence, fenceBounds) == Containment::Inside; };

    if (test == AreaTest::InsideOrCrossing) return PointTests(pipe, ent).Any(inside) || Crosses(pipe, ent, fence);
    if (ClipsItselfInPlan(pipe, ent)) {
        const std::optional<Box> shown = ent_extent(ent);
        return shown && BoxInFence(*shown, fence, fenceBounds);
    }
    return AllPass(pipe, ent, inside) && !(IsLineKind(ent.kind) && Crosses(pipe, ent, fence));
}

bool ent_incirc(const TEntityRec& ent, const Circle& circle) {
    DrawPipe pipe = pipe_inithit(*ent.drawing);
    const double limit = Square(circle.radius) * (1 + Fuzz);  // a point on the circle may be rounded outwards
    return AllPass(pipe, ent, [&](Point p) { return dist2sq(p, circle.centre) <= limit; });
}

std::optional<NearSegment> ent_nearseg(const TEntityRec& ent, Point p, std::optional<NearSegment> best) {
    DrawPipe pipe = pipe_inithit(*ent.drawing);
    const double shortest = ShortestSegmentPixels * pipe.view.pixelSize;

    WalkWithContents(pipe, ent, {}, [&](const TEntityRec& part, const Matrix& matrix) {
        if (IsHiddenHatchLine(pipe, part)) return Visit::GoOn;
        ForEachEdge(pipe, part, [&](const Segment& edge) {
            const Segment placed{xform_pnt(edge.from, matrix), xform_pnt(edge.to, matrix)};
            const std::optional<Segment> inView = pipe_clipline(pipe, placed, pipe.view.matrices.entity);
            if (!inView || distance2(inView->from, inView->to) <= shortest) return;
            const double distance = dis_from_seg(inView->from, inView->to, p);
            if (best && distance >= best->distance) return;
            const auto shown = pipe.view.clip.on ? clip(placed, pipe.view.clip.box, ClipIn::Space) : std::nullopt;
            best = NearSegment{shown.value_or(placed), distance};
        });
        return Visit::GoOn;
    });
    return best;
}

}  // namespace zk
