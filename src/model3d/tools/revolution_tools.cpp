// Surfaces of revolution, turned from a drawn or a clicked profile about an axis; and markers dropped onto the planes
// of 3D polygons.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/angle_text.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/view_plane.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/plane.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view.h"
#include "model3d/common/add_solid.h"
#include "model3d/tools/messages.h"
#include "model3d/tools/states.h"
#include "model3d/tools/tool_settings.h"

namespace zk {
namespace {

void ReportTurning() {
    const TDrawingVars& vars = ModelSettings();
    const auto text = [&](double a) { return FormatAngle(a, AngleKind::Relative, vars.units); };
    WrtReport(GetMsg(msg::TurningFrom) + text(vars.surfaces.revolveStart) + GetMsg(msg::TurningTo) +
              text(vars.surfaces.revolveEnd) + GetMsg(msg::FullStop));
}

// Puts start and end through fixangs and chkangs as one pair and writes both back. The keys that
// change either angle call it at once, because Build reads the settings without normalising them
// again.
void NormaliseTurning() {
    SurfaceVars& surfaces = ModelSettings().surfaces;
    const Sweep sweep = chkangs(fixangs({surfaces.revolveStart, surfaces.revolveEnd}));
    surfaces.revolveStart = sweep.start;
    surfaces.revolveEnd = sweep.end;
}

// The profile's vertices and the placement of the surface, for an axis from a to b.
struct Turning {
    Matrix matrix;
    // The vertices in the surface's own frame: the axis start is the origin, the axis runs along
    // Y, and Z is 0.
    VertexList profile;
    bool downwards = false;  // the axis runs straight down the view, and was turned round
};

// Moves the profile into a frame where the axis is the Y axis, and gives the matrix that brings
// the surface back to the drawn place. With an axis from (2,0) to (5,0) the direction is 0 and
// toAxis is a quarter turn: a vertex at (3,1) is shifted to (1,1) and then turned to (-1,1), which
// is 1 along the axis and 1 to its side.
Turning TurnAbout(const VertexList& profile, Point a, Point b, double z) {
    Turning turning;
    double direction = angle(a, b);
    // Both 3π/2 and -π/2 are tested, so the range in which angle returns its result does not
    // matter. The direction becomes straight up and toAxis 0: for an axis from (0,10) to (0,0) the
    // profile is only shifted, (3,4) becoming (3,-6), and the flag makes Build mark the entity as
    // reversed.
    if (std::abs(direction - 3 * HalfPi) < 1e-12 || std::abs(direction + HalfPi) < 1e-12) {
        direction = HalfPi;
        turning.downwards = true;
    }
    const double toAxis = HalfPi - direction;
    // The first turn lays the surface's own Z axis into the plane along Y; the second swings it by
    // -toAxis into the drawn direction, undoing the turn that the profile gets below. The shift to
    // the axis start must come last, or the turns would swing the surface away from it.
    const Matrix placing = catrotate(setrotate(-HalfPi, Axis::X), -toAxis, Axis::Z);
    turning.matrix = PlacementFromViewPlane(cattran(placing, AtZ(a, z)));
    const Matrix inward = catrotate(settran({-a.x, -a.y, 0}), toAxis, Axis::Z);
    // The loop works on copies. The bulges carry over unchanged, because a shift and a turn do not
    // mirror an arc.
    for (PolylineVertex vertex : profile) {
        vertex.point = AtZ(xform_pnt(vertex.point, inward), 0);
        turning.profile.push_back(vertex);
    }
    return turning;
}

// Takes a profile, drawn or clicked, and then the two ends of the axis. Prompt builds its menu
// from step_, and the handlers change the step, the members and the shared settings. A finished
// surface leads back to the profile question; a refusal by the checks or by AddSolid leads to the
// first axis point, with the profile kept.
class RevolutionState final : public Command {
public:
    RevolutionState() {
        NormaliseTurning();
        ReportTurning();
    }

private:
    enum class Step { Profile, PickProfile, AxisFrom, AxisTo };

    Next Prompt() override {
        TDrawingVars& vars = ModelSettings();
        SurfaceVars& surfaces = vars.surfaces;
        Menu menu(lbl::Revolution);
        const std::tuple<Key, Label, RevProfile, Msg> types[] = {
            {Key::F9, lbl::ProfileOpen, RevProfile::Open, msg::ProfileOpen},
            {Key::F10, lbl::ProfileClosed, RevProfile::Closed, msg::ProfileClosed},
            {Key::ShiftF1, lbl::ProfileCapped, RevProfile::Capped, msg::ProfileCapped}};
        for (const auto& [key, label, type, report] : types) {
            menu.Act(
                key, label,
                [this, &surfaces, type, report] {
                    surfaces.profile = type;
                    WrtReport(report);
                    ShowProfile();
                },
                SwitchLook(surfaces.profile == type));
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        // Both profile steps share these keys. Shift+F3 picks a profile here but goes to
        // AddArcHeightKeys in the axis steps, so keys of one phase must stay on their side of this
        // branch.
        if (step_ == Step::Profile || step_ == Step::PickProfile) {
            profileShown_.Clear();
            menu.Act(Key::ShiftF3, lbl::PickProfile, [this] { step_ = Step::PickProfile; });
            AddFacetKeys(menu, Key::ShiftF5, Key::ShiftF6);
            menu.Exit();
            menu.Act(Key::ShiftF8, lbl::LeaveRevolution, [] { return Next::Return(); });
            if (step_ == Step::PickProfile) {
                menu.Exit([this] { step_ = Step::Profile; });
                return AskPoint(menu, msg::ClickProfile, [this](Point p) { PickPolyline(p); });
            }
            polyline_ = TPlinArgs{.prompt = GetMsg(msg::ProfileWord), .options = {.handsBack = {Key::ShiftF8}}};
            polyline_.closed = surfaces.profile == RevProfile::Closed;
            return AskPolyline(menu, polyline_, [this](const VertexList& vertices) {
                profile_ = vertices;
                // A drawn profile has no entity of its own, so picked_ must be empty, or Build
                // would delete a polyline.
                picked_.reset();
                BeginAxis();
            });
        }

        LeaveDistortedProjection();
        ShowProfile();
        const auto setAngle = [](double& angle, Msg prompt) {
            return AskAngle(prompt, angle, [&angle](double typed) {
                angle = typed;
                NormaliseTurning();
                ReportTurning();
            });
        };
        menu.Act(Key::F1, lbl::StartAngle,
                 [&surfaces, setAngle] { return setAngle(surfaces.revolveStart, msg::EnterTurnStart); });
        menu.Act(Key::F2, lbl::EndAngle,
                 [&surfaces, setAngle] { return setAngle(surfaces.revolveEnd, msg::EnterTurnEnd); });
        const std::tuple<Key, Label, Sweep, Msg> presets[] = {
            {Key::F4, lbl::WholeTurn, {0, TwoPi}, msg::WholeTurn},
            {Key::F5, lbl::UpperHalf, {0, Pi}, msg::HalfTurn},
            {Key::F6, lbl::LowerHalf, {Pi, TwoPi}, msg::OtherHalfTurn},
            {Key::F7, lbl::SideHalf, {-HalfPi, HalfPi}, msg::SideHalfTurn}};
        for (const auto& [key, label, sweep, report] : presets) {
            menu.Act(key, label, [&surfaces, sweep, report] {
                surfaces.revolveStart = sweep.start;
                surfaces.revolveEnd = sweep.end;
                NormaliseTurning();
                WrtReport(report);
            });
        }
        AddArcHeightKeys(menu, Key::ShiftF3, Key::ShiftF4);
        if (step_ == Step::AxisFrom) {
            menu.Exit([this] { Discard(); });
            ClearRubberBand();
            return AskPoint(menu, msg::AxisFrom, [this](Point p) {
                axisFrom_ = p;
                step_ = Step::AxisTo;
            });
        }
        menu.Exit([this] { step_ = Step::AxisFrom; });
        SetRubberLine(axisFrom_);
        return AskPoint(menu, msg::AxisTo, [this](Point p) { Build(p); });
    }

    // A click that finds no polyline changes nothing, so the same question stands. The vertices
    // are copied for the preview and the turning; the address is kept apart so that Build can
    // delete the original once the surface is stored.
    void PickPolyline(Point p) {
        TModeRec search = mode_init1();
        search.kinds = KindSet{EntityKind::Polyline};
        const auto found = ent_near_pnt(p, search);
        if (!found) return;
        picked_ = found->addr;
        profile_.clear();
        for (const TPolyvertRec& vertex : Vertices(*found)) profile_.push_back({vertex.point, vertex.bulge});
        BeginAxis();
    }

    void BeginAxis() {
        step_ = Step::AxisFrom;
        ReportTurning();
    }

    void Discard() {
        profileShown_.Clear();
        profile_.clear();
        picked_.reset();
        step_ = Step::Profile;
    }

    void ShowProfile() {
        if (profile_.empty()) return profileShown_.Clear();
        std::vector<TEntityRec> parts = SegmentEntities(profile_);
        // Two vertices have one segment between them, and a closing line would only join the same
        // two ends again, so it takes three.
        if (ModelSettings().surfaces.profile == RevProfile::Closed && profile_.size() > 2) {
            TEntityRec closing = InitEntity(EntityKind::Line);
            closing.line = {profile_.back().point, profile_.front().point};
            parts.push_back(closing);
        }
        profileShown_.Show(std::move(parts));
    }

    // The surface is added before the clicked polyline goes, so that a refusal leaves the profile as it was.
    void Build(Point axisTo) {
        const TDrawingVars& vars = ModelSettings();
        // An axis no longer than one pixel of the current view is taken as a slip, and its first
        // point is asked for again. With a pixel size of 0.5, ends that lie 0.4 apart are turned
        // down.
        if (std::sqrt(dist2sq(axisFrom_, axisTo)) <= CurrentView(CurrentDrawing()).pixelSize) {
            step_ = Step::AxisFrom;
            return ReportTurning();
        }
        const Sweep sweep{vars.surfaces.revolveStart, vars.surfaces.revolveEnd};
        // Both division counts must be at least 4, and a sweep with equal ends turns through
        // nothing. The test comes before StoreVertices, so that a refusal here leaves no vertices
        // behind in the drawing.
        if (sweep.start == sweep.end || vars.model.divisions <= 3 || vars.model.secondDivisions <= 3) {
            step_ = Step::AxisFrom;
            return wrterri(msg::RevolutionRefused);
        }
        const double z = vars.model.arcHeight == ArcHeight::Top ? vars.z.height : vars.z.base;
        const Turning turning = TurnAbout(profile_, axisFrom_, axisTo, z);
        const auto chain = StoreVertices(turning.profile);
        if (!chain) return;
        TEntityRec ent = InitEntity(EntityKind::RevSurface);
        ent.matrix = turning.matrix;
        ent.reversed = turning.downwards;
        ent.revSurface = {sweep.start,          sweep.end, vars.model.divisions, vars.model.secondDivisions, *chain,
                          vars.surfaces.profile};
        if (!AddSolid(ent)) {
            // The chain is already stored at this point, and the refused surface will not own it,
            // so it has to be cleared here.
            ChainEnds unused = *chain;
            DbPolyvertClear(CurrentDrawing(), unused);
            step_ = Step::AxisFrom;
            return;
        }
        if (picked_) {
            if (auto polyline = ent_get(*picked_)) ent_del(*polyline);
        }
        Discard();
    }

    Step step_ = Step::Profile;
    TPlinArgs polyline_;
    VertexList profile_;
    std::optional<lgl_addr> picked_;
    Point axisFrom_;
    TemporaryFigure profileShown_;
};

// Three corners are the fewest that fix a plane, which poly_plane needs.
bool IsDropTarget(const TEntityRec& ent) { return ent.kind == EntityKind::Polygon && ent.polygon.count > 2; }

// Keeps one selection for many clicks: while selection_ is empty it asks for polygons, and
// afterwards a click drops a marker, until the exit empties the selection again.
class DropPointState final : public Command {
    Next Prompt() override {
        if (!selection_) {
            highlight_.Clear();
            Menu menu(lbl::DropPoints);
            menu.Exit();
            return AskSelection(menu, msg::SelectPolygonsToDropOn, [this](const Selection& selection) {
                std::optional<TEntityRec> last;
                int count = 0;
                ForEachSelected(selection, [&](TEntityRec& ent) {
                    if (!IsDropTarget(ent)) return;
                    highlight_.Add(ent.addr);
                    last = ent;
                    ++count;
                });
                if (!last) return wrterri(msg::NoPolygonSelected);
                selection_ = selection;
                current_ = *last;
                count_ = count;
            });
        }
        Menu menu(lbl::DropPoints);
        menu.Exit([this] { selection_.reset(); });
        return AskPoint(menu, msg::ClickDropPoint, [this](Point p) { Drop(p); });
    }

    void Drop(Point p) {
        // With one polygon the click counts even outside its outline, since current_ already holds
        // it. With several, the first that contains the point becomes current_. If none does,
        // current_ stays as it was: the last one selected, or the last one hit by an earlier
        // click.
        if (count_ > 1) {
            bool found = false;
            ForEachSelected(*selection_, [&](TEntityRec& ent) {
                if (found || !IsDropTarget(ent)) return;
                std::vector<Point> corners(ent.polygon.Vertices().begin(), ent.polygon.Vertices().end());
                poly_fix(corners);
                if (pnt_in_poly(p, corners) == Containment::Outside) return;
                current_ = ent;
                found = true;
            });
        }
        TEntityRec marker = InitEntity(EntityKind::Marker);
        marker.marker.position = poly_plane(p, current_.polygon.Vertices());
        (void)AddSolid(marker, {.article = false});
    }

    std::optional<Selection> selection_;
    TEntityRec current_;
    int count_ = 0;
    Highlight highlight_;
};

}  // namespace

void RegisterRevolutionTools() {
    RegisterState<RevolutionState>(StateId::RevolvedSurface);
    RegisterState<DropPointState>(StateId::DropPoint);
}

}  // namespace zk
