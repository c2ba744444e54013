// The free trim: lines, arcs, circles and walls are gathered into a trim set, and then each click cuts the entity under
// it where the others of the set cross it, and takes away the piece that was clicked. An end piece shortens the
// entity, a middle piece splits it in two, and an entity that nothing crosses goes whole.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arch/walls/wall.h"
#include "arch/walls/wall_pieces.h"
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "edit2d/cleanup/free_trim.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/states.h"
#include "engine/command_flags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/vectors.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "text/hatch/messages.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

using enum EntityKind;

const KindSet TrimKinds{Wall, Line, Arc, Circle};
constexpr SelectionSet TrimSet = FreeTrimSet;
constexpr double SameCrossing = 0.12;  // in squared distance along a line, in length along an arc
constexpr double AtSegmentEnd = 1.0;   // squared, as the crossing test measures it
constexpr std::string_view NewFreeTrimKey = "New FreeTrim";

// Whether a click takes only what is in the trim set. A program setting, off until the user says otherwise.
bool OnlyTrimSet() { return Read_Ini_Bool("General", NewFreeTrimKey, false); }

double PixelSize() { return CurrentView(CurrentDrawing()).pixelSize; }

// Where a point lies against a segment, by the two dot products with its ends; the limits are absolute.
Along SegmentClass(Point p, Point a, Point b) {
    const double h = vec_dot(p - a, b - a), d = vec_dot(b - a, p - b);
    if (std::abs(h) < AtSegmentEnd) return Along::AtStart;
    if (std::abs(d) < AtSegmentEnd) return Along::AtEnd;
    if (h * d < AtSegmentEnd) return Along::Inside;
    return h >= 0 ? Along::BeyondEnd : Along::BeforeStart;
}

std::optional<Point> SegmentsCross(Point a1, Point a2, Point b1, Point b2) {
    const double pixel = PixelSize();
    if (lines_parallel(a1, a2, b1, b2, pixel * pixel)) return std::nullopt;
    const auto x = intr_lines(a1, a2, b1, b2);
    if (!x || !IsOnSegment(SegmentClass(*x, a1, a2)) || !IsOnSegment(SegmentClass(*x, b1, b2))) return std::nullopt;
    return x;
}

zk::Arc ArcOf(const TEntityRec& ent) {
    const bool circle = ent.kind == Circle;
    return {{ent.arc.centre, ent.arc.radius}, {circle ? 0 : ent.arc.startAngle, circle ? TwoPi : ent.arc.endAngle}};
}

std::vector<Segment> SegmentsOf(const TEntityRec& ent) {
    if (ent.kind == Line) return {{ent.line.from, ent.line.to}};
    std::vector<Segment> segments;
    if (const TZKWalls* wall = WallOf(ent)) {
        const TZDRKPointList& points = wall->Points();
        for (int i = 0; i + 1 < points.Count(); ++i) segments.push_back({points.GetPoint(i), points.GetPoint(i + 1)});
    }
    return segments;
}

// Every point at which the others of the trim set cross a segment, or an arc.
std::vector<Point> CrossingsOf(const Segment& along, lgl_addr trimmed) {
    std::vector<Point> found;
    for (const TEntityRec& e : Entities(CurrentDrawing(), TrimSet)) {
        if (e.addr == trimmed) continue;
        if (e.kind == Arc || e.kind == Circle) {
            for (const Point p : intr_linarc(ArcOf(e), along, Reach::Segment, PixelSize())) found.push_back(p);
            continue;
        }
        for (const Segment& s : SegmentsOf(e))
            if (const auto x = SegmentsCross(along.from, along.to, s.from, s.to)) found.push_back(*x);
    }
    return found;
}

std::vector<Point> CrossingsOf(const zk::Arc& arc, lgl_addr trimmed) {
    std::vector<Point> found;
    for (const TEntityRec& e : Entities(CurrentDrawing(), TrimSet)) {
        if (e.addr == trimmed) continue;
        if (e.kind == Arc || e.kind == Circle) {
            for (const Point p : intr_arcarc(arc, ArcOf(e), PixelSize())) found.push_back(p);
            continue;
        }
        for (const Segment& s : SegmentsOf(e))
            for (const Point p : intr_linarc(arc, s, Reach::Segment, PixelSize())) found.push_back(p);
    }
    return found;
}

// The cuts along what is trimmed: its two ends first, then every crossing, ordered by their keys.
struct Cut {
    Point point;
    double angle = 0;
    double key = 0;
};

// Sorted, with a cut that lies within the limit of the one before it dropped.
std::vector<Cut> SortAndThin(std::vector<Cut> cuts) {
    std::ranges::stable_sort(cuts, {}, &Cut::key);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (std::abs(cuts[i + 1].key - cuts[i].key) < SameCrossing) cuts.erase(cuts.begin() + static_cast<long>(i) + 1);
    }
    return cuts;
}

// The piece that the click lies on, as the index of the cut that ends it; none beyond the last.
std::optional<std::size_t> SpanOf(const std::vector<Cut>& cuts, double pick) {
    for (std::size_t i = 1; i < cuts.size(); ++i)
        if (pick < cuts[i].key) return i;
    return std::nullopt;
}

std::vector<Cut> CutsAlong(const Segment& along, lgl_addr trimmed) {
    std::vector<Cut> cuts{{along.from, 0, 0}, {along.to, 0, dist2sq(along.from, along.to)}};
    for (const Point p : CrossingsOf(along, trimmed)) cuts.push_back({p, 0, dist2sq(along.from, p)});
    return SortAndThin(std::move(cuts));
}

void EmptyTrimSet() {
    const Unrecorded unrecorded(CurrentDrawing());
    ssClear(TrimSet);
}

// A piece split off joins the set when what it came from is in it, and ends a group of its own.
void Keep(TEntityRec& piece, bool inSet) {
    SetEntGroupEnd(piece);
    if (!inSet) return;
    const Unrecorded unrecorded(CurrentDrawing());
    ssAdd(TrimSet, piece);
}

void FreeTrimLine(TEntityRec& line, Point pick, bool inSet) {
    const TimeStampUpdate update;
    const Segment along{line.line.from, line.line.to};
    const std::vector<Cut> cuts = CutsAlong(along, line.addr);
    const auto span = SpanOf(cuts, dist2sq(along.from, pick));
    if (!span) return;
    const std::size_t n = cuts.size(), i = *span;
    EraseFromScreen(line, Redraw::Yes);
    if (n == 2) {
        ent_del(line);
        return;
    }
    const auto put = [](TEntityRec& ent, Point from, Point to) {
        ent.line.from = AtZ(from, ent.line.from.z);
        ent.line.to = AtZ(to, ent.line.to.z);
    };
    if (i == 1 || i == n - 1) {
        if (i == 1) put(line, cuts[1].point, cuts[n - 1].point);
        if (i != 1) put(line, cuts[0].point, cuts[n - 2].point);
        ent_update(line);
        ent_draw_dl(line, DrawMode::Draw);
        return;
    }
    // The piece beyond the gap is a copy: where none can be made, the line stays whole.
    auto copy = ent_copy(line);
    if (copy) put(line, cuts[0].point, cuts[i - 1].point);
    ent_update(line);
    ent_draw_dl(line, DrawMode::Draw);
    if (!copy) return;
    put(*copy, cuts[i].point, cuts[n - 1].point);
    ent_update(*copy);
    Keep(*copy, inSet);
    ent_draw_dl(*copy, DrawMode::Draw);
}

void FreeTrimWall(TEntityRec& wall, Point pick, bool inSet) {
    TZKWalls* object = WallOf(wall);
    const auto segment = object ? object->NearestEdge(pick, EdgeSearch::Anywhere) : std::nullopt;
    if (!segment) return;
    const Segment along{object->Points().GetPoint(*segment), object->Points().GetPoint(*segment + 1)};
    const std::vector<Cut> cuts = CutsAlong(along, wall.addr);
    // A wall is clicked on a face, beside the line that it is measured along.
    const auto span = SpanOf(cuts, dist2sq(along.from, project(along.from, along.to, pick)));
    if (!span) return;
    const auto piece = RemoveWallPiece(wall, *segment, cuts[*span - 1].point, cuts[*span].point);
    if (!piece) return;
    TEntityRec added = *piece;
    Keep(added, inSet);
}

void FreeTrimArc(TEntityRec& arc, Point pick, bool inSet) {
    const TimeStampUpdate update;
    const ArcPart& a = arc.arc;
    const auto angleOf = [&a](Point p) {
        double t = angnormalize(angle(a.centre, p));
        if (t < a.startAngle) t += TwoPi;
        return t;
    };
    std::vector<Cut> cuts{{{}, a.startAngle, 0}, {{}, a.endAngle, std::abs(a.endAngle - a.startAngle) * a.radius}};
    for (const Point p : CrossingsOf(ArcOf(arc), arc.addr)) {
        const double t = angleOf(p);
        cuts.push_back({p, t, std::abs(t - a.startAngle) * a.radius});
    }
    cuts = SortAndThin(std::move(cuts));
    double t = angleOf(pick);
    if (t < cuts.front().angle || t > cuts.back().angle) {
        const Point at = sincos(1, t);
        const bool nearerEnd = dist2sq(at, sincos(1, a.endAngle)) <= dist2sq(at, sincos(1, a.startAngle));
        t = nearerEnd ? a.endAngle : a.startAngle;
    }
    const double along = std::abs(t - cuts.front().angle) * a.radius;
    std::optional<std::size_t> span;
    for (std::size_t i = 1; i < cuts.size() && !span; ++i)
        if (along <= cuts[i].key) span = i;
    if (!span) return;
    const std::size_t n = cuts.size(), i = *span;
    EraseFromScreen(arc, Redraw::Yes);
    if (n == 2) {
        ent_del(arc);
        return;
    }
    if (i == 1 || i == n - 1) {
        arc.arc.startAngle = i == 1 ? cuts[1].angle : cuts[0].angle;
        arc.arc.endAngle = i == 1 ? cuts[n - 1].angle : cuts[n - 2].angle;
        ent_update(arc);
        ent_draw_dl(arc, DrawMode::Draw);
        return;
    }
    auto copy = ent_copy(arc);
    if (copy) {
        arc.arc.startAngle = cuts[0].angle;
        arc.arc.endAngle = cuts[i - 1].angle;
    }
    ent_update(arc);
    ent_draw_dl(arc, DrawMode::Draw);
    if (!copy) return;
    copy->arc.startAngle = cuts[i].angle;
    copy->arc.endAngle = cuts[n - 1].angle;
    ent_update(*copy);
    Keep(*copy, inSet);
    ent_draw_dl(*copy, DrawMode::Draw);
}

}  // namespace

void FreeTrimAt(Point pick, FunctionRef<void(const TEntityRec&)> beforeCut) {
    TModeRec search = mode_init1();
    if (OnlyTrimSet()) mode_ss(search, TrimSet);
    mode_lyrlocked(search, LockFilter::Unlocked);
    search.kinds = TrimKinds;
    auto ent = ent_near_pnt(pick, search, ReportMiss::Yes);
    if (!ent) return;
    const BusyCursor busy;
    const bool inSet = ssMember(TrimSet, *ent);
    if (inSet) beforeCut(*ent);
    switch (ent->kind) {
    case EntityKind::Line: FreeTrimLine(*ent, pick, inSet); break;
    case EntityKind::Wall: FreeTrimWall(*ent, pick, inSet); break;
    case EntityKind::Circle:
        ent->kind = EntityKind::Arc;
        ent->arc.startAngle = 0;
        ent->arc.endAngle = TwoPi;
        ent_update(*ent);
        FreeTrimArc(*ent, pick, inSet);
        break;
    case EntityKind::Arc: FreeTrimArc(*ent, pick, inSet); break;
    default: break;
    }
}

namespace {

// While the trim set is gathered and cut, undo keeps it and its highlighting, so that each cut is a step of its own
// even though something is highlighted all along.
class TrackedTrimSets : Pinned {
public:
    TrackedTrimSets() {
        journal_.SetTrackedSet(TrimSet);
        journal_.SetTrackedSet(SelectionSet::Highlight);
    }
    ~TrackedTrimSets() { journal_.ResetTrackedSets(); }

private:
    TZKUndoBuf& journal_ = CurrentDrawing().Journal();
};

class FreeTrimState final : public Command {
public:
    FreeTrimState() { EmptyTrimSet(); }

private:
    enum class Step { Gather, Trim };

    Next Prompt() override {
        if (step_ == Step::Gather) return AskGather();
        Menu menu(lbl::FreeTrim);
        const bool only = OnlyTrimSet();
        menu.Act(
            Key::F1, lbl::TrimAnyEntity, [] { Write_Ini_Bool("General", NewFreeTrimKey, false); }, SwitchLook(!only));
        menu.Act(
            Key::F2, lbl::TrimSetOnly, [] { Write_Ini_Bool("General", NewFreeTrimKey, true); }, SwitchLook(only));
        menu.Back(step_, Step::Gather);
        Flags().pickInputActive = false;
        return AskPoint(menu, msg::FreeTrimPick, [this](Point p) { TrimAt(p); });
    }

    Next AskGather() {
        Flags().pickInputActive = true;
        Menu menu(lbl::FreeTrim);
        if (ssLength(TrimSet) > 0) {
            menu.Act(Key::ShiftF8, lbl::Begin, [this] { step_ = Step::Trim; });
        }
        menu.Exit();
        return AskSelection(menu, msg::SelectForTrimSet, [this](const Selection& s) { Toggle(s); },
                            {.pickKinds = TrimKinds});
    }

    // What is selected a second time leaves the set again. Nothing of this is a step to undo.
    void Toggle(const Selection& selection) {
        TModeRec search = selection;
        mode_lyrlocked(search, LockFilter::Unlocked);
        const Unrecorded unrecorded(CurrentDrawing());
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(search)) {
            auto ent = ent_get(address);
            if (!ent || !TrimKinds.Contains(ent->kind)) continue;
            if (ent->group.kind == GroupWords::LinkedWall) {
                wrterri(msg::LinkedWallLine);
                continue;
            }
            if (ssMember(TrimSet, *ent)) {
                ssDel(TrimSet, *ent);
                highlight_.Remove(address);
            } else if (ssAdd(TrimSet, *ent)) {
                highlight_.Add(address);
            }
        }
    }

    void TrimAt(Point pick) {
        // The entity cut is shown plain while it changes; the set is shown again after.
        FreeTrimAt(pick, [this](const TEntityRec& ent) { highlight_.Remove(ent.addr); });
        for (const lgl_addr member : SsMembers(CurrentDrawing(), TrimSet)) highlight_.Add(member);
    }

    Step step_ = Step::Gather;
    Highlight highlight_;
    // The set is the state's own for as long as it runs.
    const Finally<void (*)()> emptied_{EmptyTrimSet};
    const TrackedTrimSets tracked_;  // let go before the set is emptied
    const Override<bool> picking_{Flags().pickInputActive, true};
};

}  // namespace

void RegisterFreeTrim() { RegisterState<FreeTrimState>(StateId::FreeTrim); }

}  // namespace zk
