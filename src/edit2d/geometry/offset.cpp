// Draws a parallel copy of a line, an arc, a circle, an ellipse, a polyline outline or a wall segment, at a distance
// or through a point.
#include <cmath>

#include "arch/walls/offset_wall_drag.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "edit2d/geometry/messages.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/offset_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/offset.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"

namespace zk {
namespace {

using enum EntityKind;

// Limits what Pick can return and is checked again in TakePick. A kind added here also needs a
// case in ShowPreview and in CopyChange, because their defaults show and copy nothing.
const KindSet OffsetKinds{Line, Line3d, Circle, Arc, Ellipse, Polyline, Wall};

// Returns a reference into the current drawing's variables, so a write through it changes that
// drawing's settings at once.
GeometryVars& Settings() { return CurrentDrawing().Vars().geometry; }

// The side of a polyline that was clicked, and the outline that holds it: the boundary or one of its voids.
struct PolylineSide {
    // The whole outline is kept beside the one side: the side decides direction and distance, the
    // outline is what gets offset.
    std::vector<OutlineSegment> outline;
    OutlineSegment side;
};

// Both forms give plain distances so that callers can compare them. dis_from_seg yields a square,
// hence the root. A curved side is measured from its circle: a point 7 from the centre of a radius
// of 5 is 2 away.
double DistanceToSegment(const OutlineSegment& s, Point p) {
    if (std::abs(s.bulge) <= 1e-12) return std::sqrt(dis_from_seg(s.from, s.to, p));
    const BulgeArc arc = PvertBulgeToArc(s.from, s.to, s.bulge);
    return std::abs(distance2(arc.circle.centre, p) - arc.circle.radius);
}

// Compares the sides of the boundary and of the voids and keeps the nearest. The comparison is
// strict, so the first of two equally near sides wins, and the result is empty when there are no
// segments.
std::optional<PolylineSide> FindPlinSegment(const TEntityRec& ent, Point pick) {
    std::optional<PolylineSide> found;
    double nearest = Box::Far;
    for (const VertexRange& outline : Outlines(ent)) {
        // The first outline takes the polyline's own closed flag. Once a side has been measured,
        // the outlines that follow are voids and count as closed, so their last side, back to the
        // start, can be picked too.
        const bool isBoundary = !found && nearest == Box::Far;
        std::vector<OutlineSegment> segments = OutlineSegments(outline, isBoundary ? ent.polyline.closed : true);
        for (const OutlineSegment& s : segments) {
            const double d = DistanceToSegment(s, pick);
            if (d < nearest) nearest = d, found = PolylineSide{segments, s};
        }
    }
    return found;
}

// The offset outline follows the cursor.
class OffsetOutlineDrag final : public FigureDrag {
public:
    OffsetOutlineDrag(PolylineSide side, bool closed)
        : FigureDrag(DragMode::OffsetLine, {}), side_(std::move(side)), closed_(closed) {}

    void Draw(Point cursor) const override {
        // The signed distance from the picked side is used as it is, just as CopyChange does
        // through a point, so the preview matches the copy.
        const double distance = SegmentSideDistance(side_.side, cursor);
        for (const OutlineSegment& s : OffsetVertexList(side_.outline, closed_, distance)) {
            // A bulge this near zero is drawn straight, because the radius of its arc would grow
            // without bound.
            if (std::abs(s.bulge) <= 1e-12) {
                DrawLine(s.from, s.to);
            } else {
                DrawDragArc(PvertBulgeToArc(s.from, s.to, s.bulge).ToArc());
            }
        }
    }

private:
    PolylineSide side_;
    bool closed_;
};

// The segment of a wall nearest to where it was clicked: its index, its ends and its bulge.
struct WallSegment {
    int index = 0;
    Segment line;
    double bulge = 0;
};

// Points are taken as an open run: four points give the segments 0-1, 1-2 and 2-3. A segment's
// bulge is stored with its first point. Fewer than two points leave the result at its defaults, so
// WallChange checks the count first.
WallSegment HitWallSegment(const TZKEntityObj& wall, Point pick) {
    const TZDRKPointList& points = wall.Points();
    WallSegment best;
    double nearest = Box::Far;
    for (int i = 0; i + 1 < points.Count(); ++i) {
        const OutlineSegment s{points.GetPoint(i), points.GetPoint(i + 1), points.GetPointData(i).bulge};
        const double d = DistanceToSegment(s, pick);
        if (d < nearest) nearest = d, best = {i, {s.from, s.to}, s.bulge};
    }
    return best;
}

EllipticArc EllipseShape(const TEntityRec& ent) {
    const EllipsePart& e = ent.ellipse;
    return {e.centre, e.radii.x, e.radii.y, {e.startAngle, e.endAngle}, e.rotation};
}

// Whether the point lies outside the ellipse, or inside where an offset of that distance still leaves one.
struct EllipseSide {
    // Multiplies the distance that is added to both radii: 1 grows the ellipse, -1 shrinks it.
    int sign = 1;
    bool allowed = true;
};

EllipseSide EllipseOffsetSign(const TEntityRec& ent, Point p, double distance) {
    const EllipsePart& e = ent.ellipse;
    // Moved to the centre and turned back by the rotation, the point can be measured along the
    // ellipse's own axes.
    const Point local = Turned(AtZ(p - e.centre, 0), -e.rotation);
    // Below 1 is inside. With radii 10 and 5, the local point (6, 2) gives 0.36 + 0.16 = 0.52. A
    // distance of 4 then leaves radii 6 and 1, while 5 is not allowed because the shorter radius
    // would reach zero.
    const double reach = std::pow(local.x / e.radii.x, 2) + std::pow(local.y / e.radii.y, 2);
    if (reach >= 1) return {};
    return {-1, distance < e.radii.x && distance < e.radii.y};
}

// Callbacks store what was given and move step_, and Prompt asks for whatever step_ names. With a
// shown distance the steps run First, Second, Pick, Side and back to Pick. A typed distance needs
// no First or Second, and neither does drawing through a point, which stays at Side for further
// copies.
class OffsetState final : public Command {
public:
    // Picking can start at once when no distance is needed, or in typed mode, where the distance
    // saved in the drawing is used again. Otherwise two points have to show it first.
    OffsetState() : distance_(Settings().offset) {
        step_ = Through() ? Step::Pick : Settings().offsetTyped ? Step::Pick : Step::First;
    }
    // Keeps the last distance in the drawing, where the next run's constructor finds it.
    ~OffsetState() override { Settings().offset = distance_; }

private:
    enum class Step { First, Second, Pick, Side };

    Next Prompt() override {
        switch (step_) {
        case Step::First:
            return AskPoint(DistanceKeys(true), msg::OffsetFirst,
                            [this](Point p) { first_ = p, step_ = Step::Second; });
        case Step::Second:
            SetRubberLine(first_);
            return AskPoint(DistanceKeys(false), msg::OffsetSecond, [this](Point p) {
                // The two points give only a length; their direction plays no part in the offset.
                distance_ = distance2(first_, p);
                step_ = Step::Pick;
            });
        case Step::Pick: return AskPick();
        case Step::Side: return AskSide();
        }
        return Next::Return();
    }

    bool Through() const { return Settings().offsetThroughPoint; }

    // The keys that choose how the distance is given.
    void AddModeKeys(Menu& menu) {
        menu.Act(
            Key::F1, lbl::Dynamic, [this] { return ToggleThrough(); }, SwitchLook(Through()));
        // Through a point the distance follows from the click, so the switch for typing it is left
        // out.
        if (!Through()) {
            menu.Act(
                Key::F2, lbl::TypedOffset, [this] { return ToggleTyped(); }, SwitchLook(Settings().offsetTyped));
        }
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
    }

    std::optional<Next> ToggleThrough() {
        Settings().offsetThroughPoint = !Through();
        step_ = Through() ? Step::Pick : Step::First;
        return std::nullopt;
    }

    std::optional<Next> ToggleTyped() {
        Settings().offsetTyped = !Settings().offsetTyped;
        // Switching typing off returns to showing the distance with two points; switching it on
        // asks for the number straight away.
        if (!Settings().offsetTyped) {
            step_ = Step::First;
            return std::nullopt;
        }
        return AskTypedDistance();
    }

    // The sign is dropped because a later click chooses the side. distance_ changes only in the
    // callback, so the earlier value holds until a new one is given.
    Next AskTypedDistance() {
        return AskDistance(
            msg::EnterOffset, distance_,
            [this](double d) {
                distance_ = d;
                step_ = Step::Pick;
            },
            Sign::Dropped);
    }

    // The mode keys belong to the first point only. At the second, the menu offers the layer
    // switch and the way back to First, so the mode cannot change between the two points.
    Menu DistanceKeys(bool first) {
        Menu menu(lbl::OffsetTitle);
        if (first) {
            AddModeKeys(menu);
            menu.Exit();
        } else {
            menu.Toggle(Key::F6, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                        msg::LayerSearchOff);
            menu.Back(step_, Step::First);
        }
        return menu;
    }

    Next AskPick() {
        Menu menu(lbl::OffsetTitle);
        AddModeKeys(menu);
        if (!Through()) {
            menu.Act(Key::F8, lbl::NewStretchVector, [this]() -> std::optional<Next> {
                if (Settings().offsetTyped) return AskTypedDistance();
                step_ = Step::First;
                return std::nullopt;
            });
        }
        menu.Exit([this]() -> std::optional<Next> {
            // In these modes no distance points come before the pick, so there is no step to go
            // back to and the command ends.
            if (Through() || Settings().offsetTyped) return Next::Return();
            step_ = Step::First;
            return std::nullopt;
        });
        // A refusal stays on the error line until the next pick.
        if (!Through() && !std::exchange(refused_, false)) {
            // refused_ is cleared in the act of reading it, so the distance is held back for one
            // prompt and shown again at the next.
            WrtReport(GetMsg(msg::OffsetIs) + cvdisst(distance_, CurrentDrawing().Vars().units.distance));
        }
        return AskPoint(menu, msg::SelectToOffset, [this](Point p) { TakePick(p); });
    }

    // A click that cannot be used returns before picked_ and step_ are touched, so the entity is
    // asked for again.
    void TakePick(Point at) {
        const auto ent = Pick(at, OffsetKinds);
        if (!ent) return;
        // A hit on the centre point, within Fuzz, is passed over without a message; the curve
        // itself has to be clicked.
        if (IsArcKind(ent->kind) && samepnt2(at, ent->arc.centre, Fuzz)) return;
        if (ent->kind == Ellipse && samepnt2(at, ent->ellipse.centre, Fuzz)) return;
        // Cleared before the search so that the side of an earlier polyline cannot outlive a new
        // pick.
        side_.reset();
        if (ent->kind == Polyline && !(side_ = FindPlinSegment(*ent, at))) return wrterri(msg::CannotOffsetKind);
        if (!OffsetKinds.Contains(ent->kind)) return wrterri(msg::CannotOffsetKind);
        picked_ = *ent;
        pick_ = at;
        highlight_.Clear();
        highlight_.Add(ent->addr);
        step_ = Step::Side;
    }

    Next AskSide() {
        // The shape is previewed only where the cursor sets the distance; otherwise the click
        // merely chooses a side.
        if (Through()) ShowPreview();
        const Menu menu = Menu(lbl::OffsetTitle).Exit([this] {
            highlight_.Clear();
            step_ = Through() ? Step::Pick : Step::First;
        });
        return AskPoint(menu, msg::OffsetSide, [this](Point p) { MakeCopy(p); });
    }

    void ShowPreview() {
        const TEntityRec& ent = picked_;
        switch (ent.kind) {
        case Line:
        case Line3d: return SetDrag<OffsetLineDrag>(Segment{ent.line.from, ent.line.to});
        case Circle: return SetDrag<OffsetArcDrag>(ent.arc.centre);
        case Arc: return SetDrag<OffsetArcDrag>(ent.arc.centre, Sweep{ent.arc.startAngle, ent.arc.endAngle});
        // Built from the same shape and pick_ as in CopyChange, so the copy is scaled as the
        // preview was.
        case Ellipse: return SetDrag<OffsetEllipseDrag>(EllipseOffset(EllipseShape(ent), pick_));
        case Polyline: return SetDrag<OffsetOutlineDrag>(*side_, ent.polyline.closed);
        case Wall:
            if (const TZKWalls* wall = WallOf(ent)) SetDrag<OffsetWallDrag>(HitWallSegment(*wall, pick_).line, *wall);
            return;
        default: return;
        }
    }

    void MakeCopy(Point p) {
        // picked_ is a copy taken at the pick, so the entity is read again by its address, and
        // nothing is copied if that fails.
        const auto source = DbGetEntity(CurrentDrawing(), picked_.addr);
        // Reset before the copy is tried, so that a refusal also returns to Pick. Through a point,
        // step_ stays at Side and each further click offsets the same entity again until Exit.
        if (!Through()) {
            highlight_.Clear();
            step_ = Step::Pick;
        }
        if (!source) return;
        const auto change = CopyChange(*source, p);
        if (!change) return;
        CopyBatch batch({.groups = CopyRules::Groups::Merged});
        (void)batch.Copy({&source->addr, 1}, *change);
        (void)batch.Finish();
    }

    // What makes the copy of the entity, or nothing when the offset cannot be made.
    std::optional<EntityEdit> CopyChange(const TEntityRec& ent, Point p) {
        switch (ent.kind) {
        case Line:
        case Line3d: {
            // For a line from (0, 0) to (10, 0), a click at (4, 3) has its foot at (4, 0). A
            // distance of 2 then moves both ends by (0, 2), towards the click.
            const Point foot = project(ent.line.from, ent.line.to, p);
            // The measured distance is kept in distance_, so it is also what the destructor saves.
            if (Through()) distance_ = distance2(foot, p);
            const Point by = AtZ(sincos(distance_, angle(foot, p)), 0);
            return [by](TEntityRec& copy) { copy.line = {copy.line.from + by, copy.line.to + by}; };
        }
        case Circle:
        case Arc: {
            const double reach = distance2(ent.arc.centre, p);
            double radius = ent.arc.radius + distance_;
            // With radius 5 and distance 2, a click inside gives 3 and a click outside gives 7; a
            // click exactly on the curve counts as outside. Inside, a distance of 5 or more is
            // refused because no radius would be left.
            if (Through()) {
                radius = reach;
            } else if (reach < ent.arc.radius) {
                if (distance_ >= ent.arc.radius) return Refused();
                radius = ent.arc.radius - distance_;
            }
            return [radius](TEntityRec& copy) { copy.arc.radius = radius; };
        }
        case Ellipse: {
            // Through a point both radii are scaled by one factor, which keeps the proportions: 10
            // and 5 become 12 and 6 at 1.2. A distance is added to each instead, so 2 makes them
            // 12 and 7.
            if (Through()) {
                const double factor = EllipseOffset(EllipseShape(ent), pick_).Factor(p);
                return [factor](TEntityRec& copy) { copy.ellipse.radii = copy.ellipse.radii * factor; };
            }
            const EllipseSide side = EllipseOffsetSign(ent, p, distance_);
            if (!side.allowed) return Refused();
            const double by = side.sign * distance_;
            return [by](TEntityRec& copy) { copy.ellipse.radii = copy.ellipse.radii + Point{by, by, 0}; };
        }
        case Polyline: {
            if (!side_) return std::nullopt;
            const double d = SegmentSideDistance(side_->side, p);
            // In distance mode only the sign of d counts. A click on the side itself, within the
            // tolerance, goes to the positive side.
            const double offset = Through() ? d : d < -1e-10 ? -distance_ : distance_;
            // The edit reads side_ through this, so it has to run while the state still holds the
            // picked side; MakeCopy applies it at once.
            return [this, offset, closed = ent.polyline.closed](TEntityRec& copy) {
                // The copy consists of the one offset outline, so the voids it brought along are
                // removed before its vertices are replaced.
                void_delall(copy);
                (void)OffsetPolyline(side_->outline, closed, copy, offset);
            };
        }
        case Wall: return WallChange(ent, p);
        default: return std::nullopt;
        }
    }

    // Only the segment that was clicked is copied beside itself, and a curved one stays curved.
    std::optional<EntityEdit> WallChange(const TEntityRec& ent, Point p) {
        const TZKEntityObj* wall = ObjectOf(ent);
        if (!wall || wall->Points().Count() < 2) return std::nullopt;
        const WallSegment hit = HitWallSegment(*wall, pick_);
        const TZDRKPointList& points = wall->Points();
        std::array<Point, 2> ends{hit.line.from, hit.line.to};
        if (std::abs(hit.bulge) <= 1e-12) {
            const Point foot = project(hit.line.from, hit.line.to, p);
            if (Through()) distance_ = distance2(foot, p);
            const Point by = AtZ(sincos(distance_, angle(foot, p)), 0);
            for (Point& end : ends) end = end + by;
        } else {
            const BulgeArc arc = PvertBulgeToArc(hit.line.from, hit.line.to, hit.bulge);
            const Point c = arc.circle.centre;
            const double reach = distance2(c, p);
            const double radius = Through()                    ? reach
                                  : reach >= arc.circle.radius ? arc.circle.radius + distance_
                                                               : arc.circle.radius - distance_;
            if (radius <= Fuzz) return Refused();
            // Both ends move along their own radii, so the angle between them stays the same and
            // the bulge still fits the new arc. Each end keeps its own height.
            for (Point& end : ends) end = AtZ(pnt_polar(c, angle(c, end), radius), end.z);
        }
        // The items are taken whole and only their points replaced, so whatever else is stored
        // with the two points goes into the copy.
        TZDRKPointList::Item first = points.GetItem(hit.index), second = points.GetItem(hit.index + 1);
        first.point = ends[0];
        second.point = ends[1];
        // Captured by value, so the edit does not depend on the source wall's point list.
        return [first, second](TEntityRec& copy) {
            TZKEntityObj* object = ObjectOf(copy);
            if (!object) return;
            TZDRKPointList& list = object->Points();
            // The copy starts with all the points of the source: a wall of five points ends up
            // with the two of the clicked segment.
            list.Clear();
            list.InsertCopy(0, first);
            list.InsertCopy(1, second);
        };
    }

    // Returns the empty result itself, so that a case can report and leave in one statement.
    // refused_ keeps AskPick from reporting the distance right after the message.
    std::optional<EntityEdit> Refused() {
        wrterri(msg::OffsetPastCentre);
        refused_ = true;
        return std::nullopt;
    }

    Step step_ = Step::First;
    double distance_;
    Point first_, pick_;
    TEntityRec picked_;
    std::optional<PolylineSide> side_;
    Highlight highlight_;
    bool refused_ = false;
};

}  // namespace

void RegisterOffset() { RegisterState<OffsetState>(StateId::Offset); }

}  // namespace zk
