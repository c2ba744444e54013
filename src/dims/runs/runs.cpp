/*
 * Supplies the linear dimension command with points and takes finished dimensions apart. Answers
 * travel through records that the caller owns: a state keeps a reference to its record, fills it
 * in and returns, so the record must outlive the state. For a fence, AutoDimState asks for the
 * ends and the line position, AutoDimCollect searches a box around the fence, and AutoDimCollector
 * filters, sorts and merges what is met. ChainDimStep prepares the next dimension of a run, as a
 * state or as a plain call, and writes to the live line settings.
 */
#include "dims/runs/runs.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "dims/linear/messages.h"
#include "dims/parts/messages.h"
#include "dims/position/position_states.h"
#include "dims/runs/messages.h"
#include "display/draw_entity.h"
#include "display/picking/box_query.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// How far from the fence a point may lie when the settings give no distance.
constexpr double DefaultFenceMiss = 0.1;

// An entity without an object, or with fewer than two points, gives nullopt, so callers must test
// before they index. The collector then adds nothing and goes on with its search.
std::optional<std::array<Point, 2>> ObjectPoints(const TEntityRec& ent) {
    const TZKEntityObj* object = ObjectOf(ent);
    if (!object || object->Points().Count() < 2) return std::nullopt;
    return std::array{object->Points().GetPoint(0), object->Points().GetPoint(1)};
}

// Kinds without two points to measure give nullopt, which makes the pick state report an error.
// For a circle the points are the opposite ends of a diameter: with centre (0, 0), radius 5 and
// vertical measurement, direction is HalfPi and the points are (0, 5) and (0, -5).
std::optional<EntityDimPoints> DimPointsOf(const TEntityRec& ent, Point clicked) {
    const DimensionVars& dims = CurrentVars().dims;
    switch (ent.kind) {
    case EntityKind::Line: return EntityDimPoints{ent.line.from, ent.line.to};
    case EntityKind::Circle: {
        const ArcPart& circle = ent.arc;
        double direction = 0;
        switch (dims.direction) {
        case DimensionDirection::Horizontal: direction = 0; break;
        case DimensionDirection::Vertical: direction = HalfPi; break;
        // The first point is thus the one on the clicked side of the circle.
        case DimensionDirection::Aligned: direction = angle(circle.centre, clicked); break;
        case DimensionDirection::Rotated: direction = dims.angle; break;
        }
        return EntityDimPoints{pnt_polar(circle.centre, direction, circle.radius),
                               pnt_polar(circle.centre, direction + Pi, circle.radius)};
    }
    // An arc is measured across its chord. The direction setting plays no part in choosing its
    // points.
    case EntityKind::Arc: {
        const ArcPart& arc = ent.arc;
        return EntityDimPoints{pnt_polar(arc.centre, arc.startAngle, arc.radius),
                               pnt_polar(arc.centre, arc.endAngle, arc.radius)};
    }
    case EntityKind::Wall:
        if (const auto points = ObjectPoints(ent)) return EntityDimPoints{(*points)[0], (*points)[1]};
        return std::nullopt;
    default: return std::nullopt;
    }
}

// A miss or an unsuitable entity returns nullopt from the click handler, so the state is not left
// and the user can click again. Both ways out write found, so a record that is used twice cannot
// show an old answer as a new one.
class PickEntityForDimState final : public Command {
public:
    explicit PickEntityForDimState(PickForDimArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        const Menu keys = Menu(lbl::LinearDim).Exit([this] {
            args_.found = false;
            return Next::Return();
        });
        return AskPoint(keys, msg::ClickEntityToDimension, [this](Point p) -> std::optional<Next> {
            TModeRec search = mode_init1();
            mode_lyr(search, Scan::LayersOn);
            const auto ent = ent_near_pnt(p, search, ReportMiss::Yes);
            if (!ent) return std::nullopt;
            const auto points = DimPointsOf(*ent, p);
            if (!points) {
                wrterri(msg::CannotDimensionEntity);
                return std::nullopt;
            }
            args_.first = points->first;
            args_.second = points->second;
            args_.found = true;
            return Next::Return();
        });
    }

    PickForDimArgs& args_;
};

// Does all its work on entry and asks nothing, so there is no answer to wait for in Resume.
class ChainDimState final : public State {
public:
    explicit ChainDimState(ChainDimArgs& args) : args_(args) {}

private:
    Next Enter() override {
        ChainDimStep(args_);
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }

    ChainDimArgs& args_;
};

// ---- Automatic dimensioning ----

double FenceMiss() {
    // Zero and negative settings count as not set: 0 gives 0.1, while 0.5 is used as it stands.
    // The tolerance is therefore above zero.
    const double miss = CurrentVars().dims.automatic.missDistance;
    return miss > 0 ? miss : DefaultFenceMiss;
}

bool PointWithinAutoTol(Point a, Point b) { return distance2(AtZ(a, 0), AtZ(b, 0)) <= FenceMiss(); }

// Within the tolerance of the fence, its ends included, in the plan: a line's top may stand above its base.
bool PointOnFenceSeg(Point p, Point start, Point end) {
    p = AtZ(p, 0);
    start = AtZ(start, 0);
    end = AtZ(end, 0);
    const Point along = end - start;
    const double length2 = vec_dot(along, along);
    // A segment whose ends nearly coincide has no usable direction, and dividing by its squared
    // length would give a meaningless t. It is treated as the single point start.
    if (length2 < Fuzz) return PointWithinAutoTol(p, start);
    // t is the foot of p as a fraction of the segment. From (0, 0) to (10, 0) with p at (4, 0.05),
    // t is 40 / 100 = 0.4, the foot is (4, 0) and the distance 0.05, which the default tolerance
    // accepts. Below 0 or above 1 the distance to the end counts instead.
    const double t = vec_dot(p - start, along) / length2;
    if (t < 0) return PointWithinAutoTol(p, start);
    if (t > 1) return PointWithinAutoTol(p, end);
    return PointWithinAutoTol(p, start + along * t);
}

// The end of the segment whose foot on the fence is nearer, when it lies within the tolerance of the fence.
bool NearerEndWithinTol(Point from, Point to, Point start, Point end) {
    const Point nearer = dis_from_line(start, end, from) <= dis_from_line(start, end, to) ? from : to;
    return PointOnFenceSeg(nearer, start, end);
}

// Visit takes one entity at a time, in whatever order the search meets them, so points_ is
// unsorted until Finish runs. Finish moves the list out, which is why it needs an rvalue and ends
// the use of the collector.
class AutoDimCollector {
public:
    AutoDimCollector(Point start, Point end) : start_(start), end_(end) {}

    // False once the list is full.
    bool Visit(const TEntityRec& ent) {
        // True means that the search goes on, not that something was added; an entity that does
        // not count gives true as well.
        switch (ent.kind) {
        case EntityKind::Line:
        case EntityKind::Line3d: return Crossing(ent.line.from, ent.line.to);
        case EntityKind::Wall:
            if (const auto points = ObjectPoints(ent)) return Crossing((*points)[0], (*points)[1]);
            return true;
        case EntityKind::Door:
        case EntityKind::Window: return Opening(ent);
        case EntityKind::Marker:
            if (dims_.automatic.ignoreMarkers || !PointOnFenceSeg(ent.marker.position, start_, end_)) return true;
            markers_.push_back(ent.marker.position);
            return Add(ent.marker.position);
        default: return true;
        }
    }

    std::vector<AutoDimPoint> Finish() && {
        Sort();
        // This must follow Sort, because AutoDimMarkers takes the front and back of the list as
        // the ends of the run. Both need at least one element, hence the test for an empty list.
        if (dims_.automatic.markersOnly && !points_.empty()) AutoDimMarkers();
        // One point makes no dimension, so the ends of the fence replace it: a fence from (0, 0)
        // to (8, 0) with one crossing at (3, 0) gives points at 0 and 8 along it. An empty list
        // stays empty for the caller to report.
        if (points_.size() == 1) points_ = {{start_, 0}, {end_, distance2(start_, end_)}};
        return std::move(points_);
    }

private:
    // Only the ends of the run, and the markers along it.
    void AutoDimMarkers() {
        // A marker that is itself an end goes in twice, and so does a lone point; the Sort below
        // merges them.
        std::vector<AutoDimPoint> ends{points_.front(), points_.back()};
        for (const Point marker : markers_) {
            // The two ends count towards the limit of 250, which leaves room for 248 markers.
            if (ends.size() >= MostAutoDimPoints) {
                wrterri(msg::TooManyFencePoints);
                break;
            }
            ends.push_back({marker, distance2(start_, marker)});
        }
        points_ = std::move(ends);
        Sort();
    }

    bool Crossing(Point from, Point to) {
        const auto crossing = intr_lines(start_, end_, from, to);
        if (!crossing) return true;
        // The crossing may lie beyond the ends of either segment, so it is tested against both.
        const bool onBoth = PointOnFenceSeg(*crossing, start_, end_) && PointOnFenceSeg(*crossing, from, to);
        // A line that stops beside the fence counts too, if its nearer end is within the
        // tolerance. The point added is still the crossing of the extended lines: a line from (3,
        // 0.05) to (5, 0.15) beside a fence along y = 0 gives (2, 0).
        if (!onBoth && !NearerEndWithinTol(from, to, start_, end_)) return true;
        return Add(*crossing);
    }

    bool Opening(const TEntityRec& ent) {
        const auto points = ObjectPoints(ent);
        if (!points) return true;
        const auto [a, b] = *points;
        // Both ends must be near the fence, so a door or window counts when the fence runs along
        // it, not when it cuts across a wide one.
        if (!PointOnFenceSeg(a, start_, end_) || !PointOnFenceSeg(b, start_, end_)) return true;
        // Add gives false when the list is full. The short circuit then skips b, so the message is
        // not written twice.
        if (dims_.automatic.openingEdges && (!Add(a) || !Add(b))) return false;
        if (dims_.automatic.ignoreMarkers) return true;
        const Point middle = pnt_mean(a, b);
        // The middle of an opening is treated as a marker: ignoreMarkers drops it, and the
        // markers-only result keeps it while the edges go, unless they are the ends of the run.
        markers_.push_back(middle);
        return Add(middle);
    }

    bool Add(Point p) {
        // The message comes with the attempt to add point 251, so exactly 250 points pass without
        // it. Points that coincide count here, since they are merged later.
        if (points_.size() >= MostAutoDimPoints) {
            wrterri(msg::TooManyFencePoints);
            return false;
        }
        points_.push_back({AtZ(p, 0), distance2(AtZ(start_, 0), AtZ(p, 0))});
        return true;
    }

    // Along the fence, with neighbours that coincide merged.
    void Sort() {
        // Sorting has to come first, because unique compares neighbours only. A stable sort keeps
        // points at equal distance in the order in which they were found.
        std::ranges::stable_sort(points_, {}, &AutoDimPoint::along);
        const auto same = [](const AutoDimPoint& a, const AutoDimPoint& b) {
            return std::abs(a.at.x - b.at.x) <= CoordinateTolerance && std::abs(a.at.y - b.at.y) <= CoordinateTolerance;
        };
        points_.erase(std::ranges::unique(points_, same).begin(), points_.end());
    }

    static constexpr double CoordinateTolerance = 1e-6;

    const DimensionVars& dims_ = CurrentVars().dims;
    Point start_, end_;
    std::vector<AutoDimPoint> points_;
    std::vector<Point> markers_;
};

// step_ names the question that Prompt asks next. The handlers store an answer and set the next
// step; a fence that gives nothing usable sets step_ back to FenceStart, so both ends are asked
// for again.
class AutoDimState final : public Command {
public:
    explicit AutoDimState(AutoDimArgs& args) : args_(args) {}

private:
    enum class Step { FenceStart, FenceEnd, DimLine };

    Next Prompt() override {
        ClearRubberBand();
        switch (step_) {
        case Step::FenceStart:
            return AskPoint(Menu(lbl::AutoDim).Exit([this] {
                args_.found = false;
                return Next::Return();
            }),
                            msg::ClickFenceStart, [this](Point p) {
                                start_ = p;
                                step_ = Step::FenceEnd;
                            });
        case Step::FenceEnd:
            // The strip is shown only for a distance that the settings give. With the default of
            // 0.1 the search still has a tolerance, but the cursor drags a plain line.
            if (CurrentVars().dims.automatic.missDistance > 0) {
                SetAutoFenceStripDrag(start_);
            } else {
                SetRubberLine(start_);
            }
            return AskPoint(Menu(lbl::AutoDim).Back(step_, Step::FenceStart), msg::ClickFenceEnd, [this](Point p) {
                end_ = p;
                step_ = Step::DimLine;
            });
        case Step::DimLine: {
            const Msg prompt = CurrentVars().dims.lines.fixedDistance ? msg::ClickDimLineSide : msg::ClickAutoDimLine;
            return Ask(StateId::DimLinePosition, DimPositionArgs{.prompt = prompt, .first = start_, .second = end_},
                       [this](DimPositionArgs& answer) -> std::optional<Next> {
                           if (!answer.point) {
                               step_ = Step::FenceStart;
                               return std::nullopt;
                           }
                           return Collect(*answer.point);
                       });
        }
        }
        return Next::Return();
    }

    std::optional<Next> Collect(Point onLine) {
        const DimensionVars& dims = CurrentVars().dims;
        // With a fixed distance the click does not settle where the line goes. Its point is
        // replaced by one worked out from the fence, the direction of measurement and the line
        // spacing.
        if (dims.lines.fixedDistance) {
            onLine = FixDimLineDistance(
                start_, end_, onLine,
                {.direction = dims.direction, .givenAngle = dims.angle, .distance = dims.lines.increment});
        }
        wrtmsgi(msg::FindingFencePoints);
        std::vector<AutoDimPoint> points = AutoDimCollect(start_, end_);
        // AutoDimCollect turns a single hit into the two fence ends, so fewer than two points here
        // means none at all.
        if (points.size() < 2) {
            wrterri(msg::NothingAlongFence);
            step_ = Step::FenceStart;
            return std::nullopt;
        }
        // The first point of the run lies far enough from the start; none far enough is no dimension.
        const double least = std::max(dims.automatic.minDistance, 0.0);
        // With a least distance of 5 and points at 0, 2, 4 and 9 along the fence, first becomes 3.
        // The points passed over stay in the list; first tells the caller where to go on.
        std::size_t first = 1;
        while (first < points.size() && distance2(points.front().at, points[first].at) < least) ++first;
        if (first >= points.size()) {
            wrterri(msg::FencePointsTooClose);
            step_ = Step::FenceStart;
            return std::nullopt;
        }
        // The record is touched only after every check has passed, so a failed fence leaves the
        // run as it was. The caller must have set run.
        DimensionRunRec& run = *args_.run;
        run.linePoint = onLine;
        // The angle runs from the later point back to the first: for points at (0, 0) and (9, 0)
        // it is Pi, not 0.
        run.lineAngle = angle(points[first].at, points.front().at);
        run.first = points.front().at;
        args_.points = std::move(points);
        args_.first = first;
        args_.found = true;
        return Next::Return();
    }

    AutoDimArgs& args_;
    Step step_ = Step::FenceStart;
    Point start_, end_;
};

// ---- Explode ----

int ExplodeDimensions(const TModeRec& selection) {
    Drawing& drawing = CurrentDrawing();
    lgl_addr& current = drawing.Vars().layers.current;
    // Puts the current layer back when the function ends. The loop sets it to the layer of each
    // dimension while the parts of that dimension are added.
    const Override<lgl_addr> keepCurrent(current, current);
    int count = 0;
    ForEachSelected(selection, [&](TEntityRec& ent) {
        if (ent.kind != EntityKind::Dimension) return;
        StopGroupAllLayers(drawing);
        current = ent.layer;
        ent_draw_dl(ent, DrawMode::Erase);
        const TEntityRec dimension = ent;
        // The dimension is deleted only after its parts are added, so a failure here leaves it in
        // the drawing and out of the count.
        if (!AddDimensionParts(drawing, dimension, WithTexts::Yes)) return;
        if (ent_del(ent)) ++count;
        StopGroupAllLayers(drawing);
    });
    for (const lgl_addr address : SsMembers(drawing, SelectionSet::Unused)) {
        if (const auto part = ent_get(address)) ent_draw_dl(*part, DrawMode::Draw);
    }
    // Emptied so that the next use of this set does not start with the parts just drawn.
    ssClear(drawing, SelectionSet::Unused);
    return count;
}

class ExplodeDimState final : public Command {
    Next Prompt() override {
        return AskSelection(Menu(lbl::ExplodeDims).Exit(), msg::ExplodeDimsPurpose, [](const Selection& selection) {
            WrtCountMsg(ExplodeDimensions(selection), msg::DimensionsExploded);
        });
    }
};

}  // namespace

std::vector<AutoDimPoint> AutoDimCollect(Point start, Point end) {
    Drawing& drawing = CurrentDrawing();
    const DimensionVars& dims = drawing.Vars().dims;
    TModeRec search = mode_init(drawing);
    if (dims.automatic.allLayers) mode_lyr(search, Scan::LayersOn);
    const double miss = FenceMiss();
    const Box around = Box::Around({start, end});
    // The box grows by the tolerance on each side, because the box of a level fence has no height.
    // From (0, 0) to (10, 0) with 0.1 it reaches from (-0.1, -0.1) to (10.1, 0.1). It is a coarse
    // filter; the collector makes the exact tests.
    const Box near{around.min - Point{miss, miss}, around.max + Point{miss, miss}};
    AutoDimCollector collector(start, end);
    EntitiesInBox(search, near, [&collector](const TEntityRec& ent) { return collector.Visit(ent); });
    return std::move(collector).Finish();
}

// Reads the feet and points that the last dimension left in the run, so those must be up to date.
// It changes the run, the record and the current line settings, so a caller that needs the old
// offsets must keep them itself.
void ChainDimStep(ChainDimArgs& args) {
    DimensionRunRec& run = *args.run;
    DimensionLineVars& lines = CurrentVars().dims.lines;
    // In a run made by hand the caller supplies args.second, and the rubber band is anchored
    // there. An automatic run has its next point in run.second already.
    if (!run.automatic) {
        Rubber().anchor = args.second;
    } else {
        args.second = run.second;
    }
    // Gives the offset that starts an extension line at the previous dimension line. It uses the
    // foot farther from args.second: with footB the nearer, a distance of 12 to footA and a
    // firstOffset of 2 give 14.
    const auto toPreviousLine = [&](Point from) {
        const bool nearerB = distance2(args.second, run.footB) <= distance2(args.second, run.footA);
        return lines.firstOffset + distance2(from, nearerB ? run.footA : run.footB);
    };
    switch (run.style) {
    case RunStyle::Baseline:
        // The line moves outwards from where it was last, so each call with stack set adds another
        // increment.
        if (args.stack) run.linePoint = run.linePoint + sincos(lines.increment, run.outwards);
        args.first = run.first;
        lines.secondOffset = toPreviousLine(args.first);
        break;
    case RunStyle::Chain:
        // An automatic run has run.second in use as the second point, so it measures from
        // run.first. By hand the chain goes on from where the last dimension ended.
        args.first = run.automatic ? run.first : run.second;
        // While the line stays in place the offsets need no change; only a moved line has to be
        // joined to the old one.
        if (args.newLine) {
            lines.suppressFirst = false;
            lines.secondOffset = toPreviousLine(args.first);
        }
        break;
    case RunStyle::None: break;
    }
}

// The first three states keep a reference to their record and must be started with the type named
// here. Exploding takes no record.
void RegisterDimRuns() {
    RegisterState<ChainDimState, ChainDimArgs>(StateId::ChainDim);
    RegisterState<PickEntityForDimState, PickForDimArgs>(StateId::PickEntityForDim);
    RegisterState<AutoDimState, AutoDimArgs>(StateId::AutoDim);
    RegisterState<ExplodeDimState>(StateId::ExplodeDim);
}

}  // namespace zk
