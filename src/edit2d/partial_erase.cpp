// Erases the piece of a line, an arc, a circle, an ellipse or a wall between two points, pick after pick.
#include <cmath>
#include <vector>

#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/partial_cuts.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/records/stamps.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

using enum EntityKind;

// Serves twice: Pick is given it to search with, and TakePick checks the found entity against it
// again before anything is stored.
const KindSet CutKinds{Line, Line3d, Arc, Circle, Ellipse, Wall};

// Where a point falls along a segment, as a fraction of it from its start. A curved segment is measured by its angle.
class Along {
public:
    // A bulge within Fuzz of zero makes the segment straight; circle_, start_ and sweep_ then keep
    // their defaults and must not be used, which is why the other methods ask curved_ first.
    Along(Point from, Point to, double bulge) : from_(from), to_(to), curved_(std::abs(bulge) > Fuzz) {
        if (!curved_) return;
        const BulgeArc arc = PvertBulgeToArc(from, to, bulge);
        circle_ = arc.circle;
        start_ = angle(circle_.centre, from);
        // A bulge is the tangent of a quarter of the arc's angle: 1 gives pi, half a circle, and a
        // negative bulge gives a clockwise sweep.
        sweep_ = 4 * std::atan(bulge);
    }

    double Length() const { return curved_ ? std::abs(sweep_) * circle_.radius : distance2(from_, to_); }

    // Straight segments project the point on the line, so a point beside it gets the fraction of
    // its foot. The result is not clamped: below 0 or above 1 tells SpanBetween that the point
    // lies beyond an end.
    double FractionOf(Point p) const {
        if (!curved_) {
            const Point d = to_ - from_;
            const double squared = d.x * d.x + d.y * d.y;
            // A segment without length would divide by zero. Each point then counts as on its
            // start, and SpanBetween finds nothing to cut.
            return squared == 0 ? 0 : ((p.x - from_.x) * d.x + (p.y - from_.y) * d.y) / squared;
        }
        // The turn is counted in the direction of the sweep, from 0 up to 2 pi. On a quarter
        // circle of 90 degrees, a point at 350 is 260 past the end but only 10 from the start, so
        // it becomes -10, a fraction of about -0.11.
        double turn = angle(circle_.centre, p) - start_;
        if (sweep_ < 0) turn = -turn;
        turn = angnormalize(turn);
        // Beyond the end, a point counts as before the start once it is nearer that.
        if (turn > std::abs(sweep_) && turn - std::abs(sweep_) > TwoPi - turn) turn -= TwoPi;
        return turn / std::abs(sweep_);
    }

    // The way back from FractionOf: 0 gives the start, 1 the end. The signed sweep carries a
    // clockwise segment the right way round.
    Point At(double fraction) const {
        if (!curved_) return from_ + (to_ - from_) * fraction;
        return circle_.centre + sincos(circle_.radius, start_ + sweep_ * fraction);
    }

    // Of the part from one fraction to another.
    double BulgeBetween(double from, double to) const { return curved_ ? std::tan(sweep_ * (to - from) / 4) : 0; }

private:
    Point from_, to_;
    bool curved_;
    zk::Circle circle_;
    double start_ = 0;
    double sweep_ = 0;  // signed
};

// The z of a point on the 3D line from s to e, by its x or else its y.
double ZOnLine(Point s, Point e, Point p) {
    // The slope is taken over x while the line has any extent there, else over y, to keep from
    // dividing by nearly nothing. A line straight up has neither, and gets the z of its start.
    if (std::abs(e.x - s.x) >= Fuzz * Fuzz) return s.z + (e.z - s.z) * (p.x - s.x) / (e.x - s.x);
    if (std::abs(e.y - s.y) >= Fuzz * Fuzz) return s.z + (e.z - s.z) * (p.y - s.y) / (e.y - s.y);
    return s.z;
}

// Filled in step by step by PartialEraseState. Only RemovedOf reads side, and only CutWall reads
// pick.
struct Cut {
    Point first, second, side;  // the two points of the piece, and for a curve a point on the part to erase
    Point pick;                 // where the entity was clicked
};

// Places a copy of the entity right after it, changed, and draws it.
void AddSecondPiece(TEntityRec& ent, FunctionRef<void(TEntityRec&)> change) {
    // The entity given must already hold its own shortened form, as the callers see to by reading
    // it again after Modify. The copy is changed and stored before it is linked in, and is drawn
    // from the stored record.
    auto copy = ent_copy(ent);
    if (!copy) return;
    change(*copy);
    if (!ent_update(*copy)) return;
    ent_relink(ent, *copy);
    ShowEntity(GetEntityOrFail(copy->addr));
}

void CutLine(TEntityRec& ent, const Cut& cut) {
    // Copies of the ends, taken before Modify, so that both pieces are measured on the line as it
    // was and not on what is left of it.
    const Point s = ent.line.from, e = ent.line.to;
    const Along along(s, e, 0);
    const auto span = SpanBetween(along.FractionOf(cut.first), along.FractionOf(cut.second), along.Length());
    if (!span) return;
    const auto piece = [&](double from, double to) {
        // A plain line keeps the z of its start and of its end on each piece. Only Line3d gets the
        // z at the cut itself: running from z 0 to z 10 and cut at its half, it ends at z 5.
        Point a = AtZ(along.At(from), s.z), b = AtZ(along.At(to), e.z);
        if (ent.kind == Line3d) a.z = ZOnLine(s, e, a), b.z = ZOnLine(s, e, b);
        return LinePart{a, b};
    };
    // SpanBetween leaves something on at least one side. A span of 0.3 to 0.6 shortens the line to
    // 0 to 0.3 and puts 0.6 to 1 on a copy; a span of 0 to 0.6 just leaves the line from 0.6 to 1.
    const bool split = span->from > 0 && span->to < 1;
    Modify(ent.addr,
           [&](TEntityRec& cutting) { cutting.line = span->from > 0 ? piece(0, span->from) : piece(span->to, 1); });
    if (split) {
        TEntityRec kept = GetEntityOrFail(ent.addr);
        AddSecondPiece(kept, [&](TEntityRec& copy) { copy.line = piece(span->to, 1); });
    }
}

// The piece of the circle, arc or ellipse that is to go, in the directions of its own circle.
Sweep RemovedOf(const TEntityRec& ent, const Cut& cut) {
    // For an ellipse the point is turned back by the rotation and its y stretched until both radii
    // are equal. With radii 4 and 2, the point (2.83, 1.41) from the centre becomes (2.83, 2.83),
    // a direction of 45 degrees.
    const auto direction = [&](Point p) {
        if (ent.kind != Ellipse) return angle(ent.arc.centre, p);
        const EllipsePart& e = ent.ellipse;
        const Point turned = Turned(p - e.centre, -e.rotation);
        return vec_angle({turned.x, turned.y * e.radii.x / e.radii.y, 0});
    };
    return RemovedSweep(direction(cut.first), direction(cut.second), direction(cut.side));
}

void CutCurve(TEntityRec& ent, const Cut& cut) {
    // RemovedOf divides by this radius, so a flat ellipse is left as it is.
    if (ent.kind == Ellipse && std::abs(ent.ellipse.radii.y) < Fuzz) return;
    const Sweep removed = RemovedOf(ent, cut);
    const auto sweepOf = [](TEntityRec& e) -> std::pair<double&, double&> {
        if (e.kind == Ellipse) return {e.ellipse.startAngle, e.ellipse.endAngle};
        return {e.arc.startAngle, e.arc.endAngle};
    };
    const auto [start, end] = sweepOf(ent);
    // A whole curve has no ends for CutSweep to compare with: what stays is simply the rest of the
    // way round, one piece. An ellipse counts as whole only when it runs from 0 to 2 pi.
    const bool whole =
        ent.kind == Circle || (ent.kind == Ellipse && std::abs(start) < Fuzz && std::abs(end - TwoPi) < Fuzz);
    std::optional<ArcPieces> pieces;
    if (whole) {
        pieces = ArcPieces{{removed.end, removed.start + (removed.start < removed.end ? TwoPi : 0)}};
        pieces->kept = {angnormalize(pieces->kept.start), pieces->kept.end};
        while (pieces->kept.end < pieces->kept.start) pieces->kept.end += TwoPi;
    } else {
        pieces = CutSweep({start, end}, removed);
    }
    if (!pieces) return;
    const auto put = [&](TEntityRec& e, Sweep sweep) {
        // A circle uses the same arc fields, so a change of kind is enough to give it two ends.
        if (e.kind == Circle) e.kind = Arc;
        auto [s, t] = sweepOf(e);
        s = sweep.start, t = sweep.end;
    };
    Modify(ent.addr, [&](TEntityRec& cutting) { put(cutting, pieces->kept); });
    if (pieces->second) {
        TEntityRec kept = GetEntityOrFail(ent.addr);
        AddSecondPiece(kept, [&](TEntityRec& copy) { put(copy, *pieces->second); });
    }
}

// The segment of a wall that is nearest to where it was clicked.
int HitSegment(const TZDRKPointList& points, Point pick) {
    // Needs at least two points, which CutWall checks. On equal distances the earlier segment
    // wins.
    int best = 0;
    double nearest = Box::Far;
    for (int i = 0; i + 1 < points.Count(); ++i) {
        const double d = dis_from_seg(points.GetPoint(i), points.GetPoint(i + 1), pick);
        if (d < nearest) nearest = d, best = i;
    }
    return best;
}

using Items = std::vector<TZDRKPointList::Item>;

// The list is emptied first, so the items must be copies that do not depend on it.
void PutPoints(TZKEntityObj& object, const Items& items) {
    TZDRKPointList& points = object.Points();
    points.Clear();
    for (const auto& item : items) points.InsertCopy(points.Count(), item);
}

// Only the segment that was clicked is cut; the wall's other segments stay with the piece they belong to. A wall that
// ends where it starts is opened into one.
void CutWall(TEntityRec& ent, const Cut& cut) {
    TZKEntityObj* object = ObjectOf(ent);
    if (!object || object->Points().Count() < 2) return;
    const TZDRKPointList& points = object->Points();
    const int count = points.Count();
    const int i = HitSegment(points, cut.pick);
    // The bulge of a segment is kept with the point it starts from.
    const Along along(points.GetPoint(i), points.GetPoint(i + 1), points.GetPointData(i).bulge);
    const auto span = SpanBetween(along.FractionOf(cut.first), along.FractionOf(cut.second), along.Length());
    if (!span) return;

    const double z = points.GetPoint(0).z;
    // Only the bulge changes. The item goes through a list of one point, because the point data
    // are read and set by way of a list; the rest of its data come along.
    const auto withBulge = [&](TZDRKPointList::Item item, double bulge) {
        TZDRKPointList one(PointData::Wall);
        one.InsertCopy(0, std::move(item));
        TWallPointDataObject data = one.GetPointData(0);
        data.bulge = bulge;
        one.SetPointData(0, data);
        return one.GetItem(0);
    };
    const auto cutPoint = [&](double fraction, double bulge) {
        // A new point starts as a copy of the clicked segment's first point, so it takes over that
        // segment's data, with the z of the wall's first point.
        TZDRKPointList::Item item = points.GetItem(i);
        item.point = AtZ(along.At(fraction), z);
        return withBulge(item, bulge);
    };
    // The points up to the cut go in before, those past it in after. With points P0 to P3 and the
    // segment from P1 cut from 0.25 to 0.5, before is P0, P1 and the point at 0.25; after is the
    // point at 0.5, P2 and P3.
    Items before, after;
    for (int k = 0; k < i; ++k) before.push_back(points.GetItem(k));
    if (span->from > 0) {
        // The shortened segment needs a bulge of its own to stay on the same circle: half of a
        // half circle goes from bulge 1 to tan(pi / 8), about 0.41.
        before.push_back(withBulge(points.GetItem(i), along.BulgeBetween(0, span->from)));
        before.push_back(cutPoint(span->from, 0));
    } else if (i > 0) {
        // The cut starts at this point, but the segment before it still ends here. For the first
        // segment there is no such neighbour, and before stays empty.
        before.push_back(points.GetItem(i));
    }
    if (span->to < 1) after.push_back(cutPoint(span->to, along.BulgeBetween(span->to, 1)));
    for (int k = i + 1; k < count; ++k) after.push_back(points.GetItem(k));

    const bool closed = count > 2 && samepnt2(points.GetPoint(0), points.GetPoint(count - 1), Fuzz);
    if (closed && !before.empty() && !after.empty()) {
        // The last point lies on the first, so before goes behind after without its own first
        // point. P0, P1, P2, P3, P0, cut in the segment from P1, becomes one open run: cut point,
        // P2, P3, P0, P1, cut point.
        after.insert(after.end(), before.begin() + 1, before.end());
        before.clear();
    }
    // One point makes no wall, such as the last point alone after a cut that reaches the end of
    // the last segment.
    if (after.size() < 2) after.clear();
    if (before.size() < 2) before.clear();
    if (before.empty() && after.empty()) return;
    const Items& kept = before.empty() ? after : before;
    Modify(ent.addr, [&](TEntityRec& wall) {
        if (TZKEntityObj* own = ObjectOf(wall)) PutPoints(*own, kept);
    });
    if (before.empty() || after.empty()) return;
    TEntityRec wall = GetEntityOrFail(ent.addr);
    // The copy starts with the points of the first piece, and PutPoints replaces them with those
    // of the second.
    AddSecondPiece(wall, [&](TEntityRec& copy) {
        if (TZKEntityObj* own = ObjectOf(copy)) PutPoints(*own, after);
    });
}

void CutEntityBetween(TEntityRec& ent, const Cut& cut) {
    const TimeStampUpdate update;
    switch (ent.kind) {
    case Line:
    case Line3d: return CutLine(ent, cut);
    case Circle:
    case Arc:
    case Ellipse: return CutCurve(ent, cut);
    case Wall: return CutWall(ent, cut);
    default: return;
    }
}

// Goes from the pick to the first and second point, for a curve also to a point on the side to
// erase, then cuts and returns to picking. Leaving one of the point questions drops the entity and
// returns to picking too.
class PartialEraseState final : public Command {
    enum class Step { Pick, First, Second, Side };

    Next Prompt() override {
        switch (step_) {
        case Step::Pick: return AskPick();
        case Step::First:
            return AskPoint(Menu(lbl::PartialErase).Exit([this] { Drop(); }), msg::PartialEraseFirst,
                            [this](Point p) { cut_.first = p, step_ = Step::Second; });
        case Step::Second:
            return AskPoint(Menu(lbl::PartialErase).Exit([this] { Drop(); }), msg::PartialEraseSecond,
                            [this](Point p) { TakeSecond(p); });
        case Step::Side:
            return AskPoint(Menu(lbl::PartialErase).Exit([this] { Drop(); }),
                            kind_ == Ellipse ? msg::PartialEraseEllipseSide : msg::PartialEraseSide,
                            [this](Point p) { cut_.side = p, CutNow(); });
        }
        return Next::Return();
    }

    Next AskPick() {
        Menu menu(lbl::PartialErase);
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        menu.Exit();
        return AskPoint(menu, msg::PartialErasePick, [this](Point p) { TakePick(p); });
    }

    void TakePick(Point at) {
        const auto ent = Pick(at, CutKinds);
        // The step stays at Pick after a miss or a refusal, so the same question comes again and
        // an earlier highlight is not touched.
        if (!ent) return;
        if (ent->group.kind == GroupWords::LinkedWall) return wrterri(msg::LinkedWallLine);
        if (!CutKinds.Contains(ent->kind)) return wrterri(msg::CannotCutKind);
        highlight_.Clear();
        highlight_.Add(ent->addr);
        picked_ = ent->addr;
        kind_ = ent->kind;
        cut_.pick = at;
        step_ = Step::First;
    }

    void TakeSecond(Point p) {
        cut_.second = p;
        // Two points divide a circle into two parts, so a curve needs a third to say which part
        // goes. On a line or a wall segment the piece between them is plain.
        if (kind_ == Circle || kind_ == Arc || kind_ == Ellipse) {
            step_ = Step::Side;
            return;
        }
        CutNow();
    }

    // The entity is read again: an undo may have taken it, or put it at another address.
    void CutNow() {
        const auto ent = DbGetEntity(CurrentDrawing(), picked_);
        // Before the check, so that the highlight goes and picking resumes also when the entity is
        // gone. Drop leaves cut_ and kind_ alone, which are still needed below.
        Drop();
        if (!ent || ent->kind != kind_) return wrterri(msg::ClickedEntityGone);
        TEntityRec cutting = *ent;
        CutEntityBetween(cutting, cut_);
    }

    void Drop() {
        highlight_.Clear();
        step_ = Step::Pick;
    }

    Step step_ = Step::Pick;
    Cut cut_;
    lgl_addr picked_;
    EntityKind kind_ = None;
    Highlight highlight_;
};

}  // namespace

void RegisterPartialErase() { RegisterState<PartialEraseState>(StateId::PartialErase); }

}  // namespace zk
