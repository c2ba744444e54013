/*
 * Cuts a gap into one segment of a wall and puts what is left on either side back as walls of
 * their own. The command alternates between two steps: OnFirst looks for an unlocked wall at the
 * first side, and OnSecond checks that both sides lie on the same segment before CutGap replaces
 * the wall. The cut-out object is a helper that finds the wall and serves as the preview while
 * dragging; the command does not add it to the drawing. A macro goes through the same two steps
 * once and gets the corners of the gap back.
 */
#include "arch/commands/cut_out_command.h"

#include <memory>

#include "arch/objects/cut_out.h"
#include "arch/openings/wall_layer.h"
#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

constexpr double SamePoint = 1e-6;

// A vertex with its data, which describes the segment that starts there. A new vertex on a segment
// therefore takes the data of that segment's first point.
struct WallPoint {
    Point point;
    TWallPointDataObject data;
};

std::vector<WallPoint> PointsOf(const TZKWalls& wall) {
    std::vector<WallPoint> points;
    for (int i = 0; i < wall.Points().Count(); ++i)
        points.push_back({wall.Points().GetPoint(i), wall.Points().GetPointData(i)});
    return points;
}

// What is left of the wall on one side of the gap, with its end at the gap capped as the drawing says.
void SplitOffWall(const TEntityRec& whole, const TZKWalls& wall, std::vector<WallPoint> points, bool gapAtEnd) {
    // The gap reaches the end of the wall on this side. With a gap that starts at the wall's first
    // point, only that one point is left before it, and no wall is made.
    if (points.size() < 2) return;
    WallPoint& atGap = gapAtEnd ? points.back() : points.front();
    atGap.data.cap = CurrentVars().objects.capCutOuts;
    // No segment follows the last vertex, so the bulge it copied has nothing to bend.
    if (gapAtEnd) atGap.data.bulge = 0;

    Drawing& drawing = *whole.drawing;
    TZKWalls part(ObjectOrigin{drawing, EntityKind::Wall});
    // Assign takes over the wall's properties along with its points, so the points are cleared and
    // only those of this side are added.
    part.Assign(wall);
    part.Points().Clear();
    for (const WallPoint& point : points) part.AddVertex(point.point, point.data);
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, part);
    ent.group = whole.group;
    if (AddEntityToLayer(drawing, ent, GetEntityStyle(whole), whole.layer)) ent_draw_dl(ent, DrawMode::Draw);
}

// Replaces the wall by what remains on either side of the gap from `from` to `to` on its segment `segment`.
void CutGap(const TEntityRec& whole, TZKWalls& wall, int segment, Point from, Point to) {
    const std::vector<WallPoint> points = PointsOf(wall);
    // The sides may be picked in either order; from here on, `from` is the one nearer the start of
    // the segment.
    if (dist2sq(from, points[segment].point) > dist2sq(to, points[segment].point)) std::swap(from, to);
    const bool atStart = samepnt2(from, points[segment].point, SamePoint);
    const bool atEnd = samepnt2(to, points[segment + 1].point, SamePoint);

    // For a wall through (0,0), (10,0) and (10,5) with sides picked at (6,0) and (4,0) on segment
    // 0, the swap gives from (4,0) and to (6,0). What stays before is (0,0), (4,0), and what stays
    // after is (6,0), (10,0), (10,5). A side that falls on a vertex of the segment adds no second
    // point there.
    std::vector<WallPoint> before(points.begin(), points.begin() + segment + 1);
    if (!atStart) before.push_back({AtZ(from, points[segment].point.z), points[segment].data});
    std::vector<WallPoint> after(points.begin() + segment + 1, points.end());
    if (!atEnd) after.insert(after.begin(), {AtZ(to, points[segment].point.z), points[segment].data});

    // Copied before the entity is deleted, so that making the two parts does not depend on the old
    // wall object.
    TZKWalls kept(ObjectOrigin{*whole.drawing, EntityKind::Wall});
    kept.Assign(wall);
    TEntityRec erased = whole;
    EraseFromScreen(erased, Redraw{LayerIsOn(erased.layer)});
    ent_del(erased);
    SplitOffWall(whole, kept, std::move(before), true);
    SplitOffWall(whole, kept, std::move(after), false);
}

class CutOutState final : public Command {
public:
    CutOutState() : cutOut_(std::make_unique<TZKCutOut>(ObjectOrigin{CurrentDrawing(), EntityKind::CutOut})) {
        ent_ = DbInitEntity(CurrentDrawing(), EntityKind::CutOut, *cutOut_);
    }
    // The arguments are kept by pointer, as the corners are written back into them, so they must
    // live as long as the command.
    explicit CutOutState(CutOutArgs& args) : CutOutState() { macro_ = &args; }

private:
    enum class Step { First, Second };

    Next Prompt() override {
        // A macro asks nothing: it is carried out within the first prompt, and the command
        // returns.
        if (macro_) return RunMacro();
        if (auto question = layers_.PendingQuestion()) return *std::move(question);
        ClearRubberBand();
        Menu menu(lbl::CutWall);
        if (step_ == Step::First) {
            cutOut_->Points().Clear();
            WallCutOutLabels(menu);
            return AskPoint(menu.Exit(), msg::CutOutFirstSide, [this](Point p) { OnFirst(p); });
        }
        Rubber().anchor = first_;
        SetDrag<ObjectDrag>(ent_);
        // Leaving the second step goes back to the first side rather than ending the command.
        return AskPoint(menu.Exit([this] { step_ = Step::First; }), msg::CutOutSecondSide,
                        [this](Point p) { OnSecond(p); });
    }

    // The toggles of the first side: caps at the gap, and where the wall is looked for.
    void WallCutOutLabels(Menu& menu) {
        menu.Toggle(Key::F2, lbl::CapWallObjects, CurrentVars().objects.capCutOuts);
        layers_.AddKeys(menu, Key::F5, Key::F6);
    }

    Next RunMacro() {
        OnFirst(macro_->points[0]);
        // A first side that is refused leaves the step at First, so the second is not tried and
        // the macro's corners stay as they were.
        if (step_ == Step::Second) OnSecond(macro_->points[1]);
        return Next::Return();
    }

    // The wall onto which the first side went. The cut-out finds its host only once it has a span.
    static TZKWalls* WallWithStamp(Point at, Stamp stamp) {
        if (stamp == EmptyStamp) return nullptr;
        for (TZKWalls* wall : WallsNear(CurrentDrawing(), {at, at}, WallPickDistance(CurrentDrawing()))) {
            // Several walls can lie near the point; the stamp picks the one that the cut-out
            // found. A wall without a layer is passed over, as the caller asks whether the layer
            // is unlocked.
            if (wall->WallStamp() == stamp && wall->Layer()) return wall;
        }
        return nullptr;
    }

    bool TargetUnlocked() {
        const OpeningVars& vars = CurrentVars().openings;
        // With onWallLayer set, the openings' wall layer must be unlocked, otherwise the current
        // layer. This comes on top of the check of the cut wall's own layer.
        if (LayerUnlocked(vars.onWallLayer ? vars.wallLayer : CurrentVars().layers.current)) return true;
        wrterri(msg::LayerLocked);
        return false;
    }

    void OnFirst(Point point) {
        if (!TargetUnlocked()) return;
        if (!macro_ && !layers_.ReadyForPoint(CurrentDrawing())) return;
        cutOut_->Points().Clear();
        cutOut_->AddPoint(point);
        // Read back from the cut-out, so that the later comparisons use the point as it holds it,
        // not as it was picked.
        first_ = cutOut_->Points().GetPoint(0);
        const TZKWalls* wall = WallWithStamp(first_, cutOut_->WallStamp());
        if (!wall || !LayerUnlocked(wall->Layer())) {
            cutOut_->Points().Clear();
            return wrterri(msg::NoWallToCut);
        }
        cutOut_->SetHeight(wall->Height());
        step_ = Step::Second;
    }

    void OnSecond(Point point) {
        if (!TargetUnlocked()) return;
        cutOut_->AddPoint(point);
        // Runs on every way out from here. After a refusal the step is still Second, so another
        // second side can be picked against the same first one.
        const Finally firstSideOnly([this] { ResetPoints(); });
        // If the cut-out did not take the second point, the first stands in for it, and the next
        // line refuses the pair as the same point.
        const Point second = cutOut_->Points().Count() < 2 ? first_ : cutOut_->Points().GetPoint(1);
        if (samepnt2(second, first_, SamePoint)) return wrterri(msg::CutOutSamePoint);

        TZKWalls* wall = cutOut_->FindHostWall();
        std::optional<int> first = wall ? wall->NearestEdge(first_) : std::nullopt;
        std::optional<int> last = wall ? wall->NearestEdge(second) : std::nullopt;
        if (!first || !last) return wrterri(msg::CutOutOffTheWall);
        if (!LayerUnlocked(wall->Layer())) return wrterri(msg::LayerLocked);
        const auto whole = ent_get(wall->EntityAddr());
        if (!whole) return wrterri(msg::CutOutWallUnreadable);
        // A side on the point where two segments meet belongs to either.
        const TZDRKPointList& points = wall->Points();
        // With points (0,0), (10,0) and (10,5), a first side at (10,0) may be found on segment 0
        // while the second, at (10,3), is on segment 1. The first side lies on point 1, so it
        // moves to segment 1 and the gap is cut there. Sides at (4,0) and (10,3) stay on different
        // segments and are refused. Once one line has made the two equal, the lines after it no
        // longer apply.
        if (*first + 1 == *last && samepnt2(first_, points.GetPoint(*last), SamePoint)) first = last;
        if (*last + 1 == *first && samepnt2(second, points.GetPoint(*first), SamePoint)) last = first;
        if (*first + 1 == *last && samepnt2(second, points.GetPoint(*last), SamePoint)) last = first;
        if (*last + 1 == *first && samepnt2(first_, points.GetPoint(*first), SamePoint)) first = last;
        if (*first != *last) return wrterri(msg::CutOutOtherSegment);

        // Must come before CutGap, which deletes the wall that the corners are measured on.
        if (macro_) macro_->corners = CornersOfGap(*wall, *first, second);
        CutGap(*whole, *wall, *first, first_, second);
        step_ = Step::First;
    }

    // Only the first side stays, for the preview of the next gap.
    void ResetPoints() {
        TZDRKPointList& points = cutOut_->Points();
        while (points.Count() > 1) points.Delete(points.Count() - 1);
        if (points.Count() == 1) points.SetPoint(0, first_);
    }

    // Borrows the cut-out's points for the exact span of the gap; ResetPoints brings them back to
    // the first side as OnSecond returns.
    std::array<Point, 4> CornersOfGap(TZKWalls& wall, int segment, Point second) {
        TZDRKPointList& points = cutOut_->Points();
        points.Clear();
        points.Add(first_);
        points.Add(second);
        const WallLines lines = OpeningCutLines(*cutOut_, wall, segment);
        // Along the first face and back along the second, so that the corners follow one another
        // round the gap when both lines run the same way.
        return {lines[FirstFace].from, lines[FirstFace].to, lines[SecondFace].to, lines[SecondFace].from};
    }

    std::unique_ptr<TZKCutOut> cutOut_;
    TEntityRec ent_;
    CutOutArgs* macro_ = nullptr;
    Step step_ = Step::First;
    Point first_;
    WallLayerChoice layers_;
};

}  // namespace

void RegisterCutOuts() {
    // The class record names the state id under which the command is registered below, so the two
    // must change together.
    RegisterEntClass({EntityKind::CutOut, MakeObject<TZKCutOut>, msg::ClassCutOut, StateId::CutOutObject});
    RegisterState<CutOutState, CutOutArgs>(StateId::CutOutObject);
}

}  // namespace zk
