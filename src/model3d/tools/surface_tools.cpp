// Mesh surfaces, 3D curves and 3D markers, from clicked points at the current height or from points in space.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "display/draw_entity.h"
#include "edit2d/geometry/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/point3d.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/prompts/view_plane.h"
#include "engine/selection/messages.h"
#include "geometry/box.h"
#include "geometry/plan/distance.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "model3d/common/add_solid.h"
#include "model3d/tools/messages.h"
#include "model3d/tools/states.h"
#include "model3d/tools/tool_settings.h"
#include "symbols/messages.h"

namespace zk {
namespace {

// Collects points for mesh surfaces, curves and markers and adds the finished entity to the
// drawing through AddSolid. In the mesh and curve commands step_ says what the next click means:
// Prompt chooses the question and the cursor figure by it, Take stores the point, and Build fills
// the entity once the points are complete. Points picked in a view stay in its plane while they
// are collected, so marks and rubber lines can use them directly, and are carried into the drawing
// when the entity is made. Points given in space skip that last step.
constexpr int MeshSide = 4;
constexpr int MeshPoints = MeshSide * MeshSide;
// Limit for two successive curve points to count as the same one; it absorbs rounding and is not a
// picking tolerance.
constexpr double Coincident = 1e-12;

// Makes the entity without adding it, so it serves both for temporary marks and for the markers
// that are stored.
TEntityRec Mark(Point at) {
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = at;
    return marker;
}

// Read anew at each use, so a height key pressed between two clicks applies from the next click
// on.
double CurrentHeight() { return HeightOf(ModelSettings().model.pointHeight); }

// The height keys of the mesh and the curve: which height, its presets, and a step up or down.
void AddHeightKeys(Menu& menu, Msg reportTail) {
    ModelVars& model = ModelSettings().model;
    // Captured by value in the actions below, as they run after this function and its locals are
    // gone.
    const auto report = [reportTail] {
        const std::string height = SignedDisText(CurrentHeight(), ModelSettings().units.distance);
        WrtReport(GetMsg(msg::HeightNow) + height + GetMsgText(reportTail));
    };
    const auto step = [report](double by) {
        ModelVars& model = ModelSettings().model;
        // The step changes the chosen height itself and is not kept as a separate offset. At
        // height 300 with a step of 50, F9 makes it 350. It is stored for the layer before the
        // report reads it back.
        SetHeightOf(model.pointHeight, CurrentHeight() + by);
        StoreCurrentLayerZ();
        report();
    };
    menu.Act(Key::F8, lbl::HeightStep, [&model] { return AskLength(msg::EnterHeightStep, model.heightStep); });
    menu.Act(Key::F9, lbl::RaiseHeight, [step, &model] { step(model.heightStep); });
    menu.Act(Key::F10, lbl::LowerHeight, [step, &model] { step(-model.heightStep); });
    const Label labels[] = {lbl::AtBase, lbl::AtFirst, lbl::AtSecond, lbl::AtTop};
    for (int n = 0; n < 4; ++n) {
        // The number becomes the enumerator directly, so the labels must follow the order of
        // HeightChoice.
        const auto choice = HeightChoice{n};
        menu.Act(
            FunctionKey(11 + n), labels[n],
            [&model, choice, report] {
                model.pointHeight = choice;
                report();
            },
            SwitchLook(model.pointHeight == choice));
    }
    menu.Act(Key::ShiftF5, lbl::FirstHeight, [&model] { return AskLength(msg::EnterFirstHeight, model.firstHeight); });
    menu.Act(Key::ShiftF6, lbl::SecondHeight,
             [&model] { return AskLength(msg::EnterSecondHeight, model.secondHeight); });
}

// A mesh of 4 by 4 points, given in one of three ways: all 16 clicked row by row, spread over a
// rectangle, or four base points repeated at four heights. The three ways end in Build.
class MeshState final : public Command {
    enum class Step { Points, FirstCorner, SecondCorner, Uprights };

    Next Prompt() override {
        LeaveDistortedProjection();
        TDrawingVars& vars = ModelSettings();
        ShowSoFar();
        Menu menu(lbl::Mesh);
        if (step_ == Step::Points) {
            menu.Act(Key::F1, lbl::MeshByRectangle, [this] { Restart(Step::FirstCorner); });
            menu.Act(Key::F2, lbl::MeshByFourPoints, [this] { Restart(Step::Uprights); });
        }
        SurfaceVars& surfaces = vars.surfaces;
        menu.Act(Key::F3, lbl::MeshDivisions,
                 [&surfaces] { return AskDivisions(msg::EnterMeshDivisions, surfaces.meshDivisions); });
        menu.Act(Key::F4, lbl::MeshDivisions2,
                 [&surfaces] { return AskDivisions(msg::EnterMeshDivisions2, surfaces.secondMeshDivisions); });
        menu.Toggle(Key::F5, lbl::MeshPoints, vars.display.meshPoints, msg::MeshPointsOn, msg::MeshPointsOff);
        menu.Toggle(Key::F6, lbl::MeshNet, vars.display.meshNets, msg::MeshNetOn, msg::MeshNetOff);
        AddHeightKeys(menu, msg::FencePromptEnd);
        // Not offered for the rectangle, where SecondCorner relies on points_ holding the first
        // corner.
        if (!points_.empty() && step_ != Step::FirstCorner && step_ != Step::SecondCorner) {
            menu.Act(Key::ShiftF8, lbl::BackUp, [this] { points_.pop_back(); });
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        switch (step_) {
        case Step::Points: menu.Exit(); break;
        // Exit goes back one stage at a time: from the second corner to the first, from there to
        // single points, and from those out of the command.
        case Step::SecondCorner: menu.Exit([this] { Restart(Step::FirstCorner); }); break;
        case Step::FirstCorner:
        case Step::Uprights: menu.Exit([this] { Restart(Step::Points); }); break;
        }

        ClearRubberBand();
        const auto take = [this](Point p) { Take(p); };
        switch (step_) {
        case Step::Points: {
            const int n = static_cast<int>(points_.size());
            const int row = n / MeshSide;
            const int column = n % MeshSide;
            // Points are counted along the rows. With 6 points stored, the next is row 1, column 2
            // counted from zero; its neighbours are points 5 and 2, and the prompt shows 2 and 3.
            // The very first point has neither neighbour.
            const std::optional<Point> before = column > 0 ? std::optional(points_[n - 1]) : std::nullopt;
            const std::optional<Point> above = row > 0 ? std::optional(points_[n - MeshSide]) : std::nullopt;
            if (before && above && vars.input.dynamicDrag) {
                SetDrag<TwoLinesDrag>(*before, *above);
            } else if (before || above) {
                // With a single rubber line, the neighbour in the row is preferred; the one above
                // serves at the start of a row.
                SetRubberLine(before ? *before : *above);
            }
            const std::string prompt = GetMsg(msg::MeshPointAt) + std::to_string(row + 1) + GetMsg(msg::MeshComma) +
                                       std::to_string(column + 1) + GetMsg(msg::MeshPointEnd);
            return AskPoint(menu, prompt, take);
        }
        case Step::FirstCorner: return AskPoint(menu, msg::MeshFirstCorner, take);
        case Step::SecondCorner: SetRubberBox(points_.front()); return AskPoint(menu, msg::MeshSecondCorner, take);
        case Step::Uprights: break;
        }
        if (!points_.empty()) SetRubberLine(points_.back());
        return AskPoint(menu, GetMsg(msg::MeshPointAt) + std::to_string(points_.size() + 1) + GetMsg(msg::MeshPointEnd),
                        take);
    }

    void Restart(Step step) {
        points_.clear();
        step_ = step;
    }

    void Take(Point p) {
        const TDrawingVars& vars = ModelSettings();
        switch (step_) {
        case Step::Points:
            // The height is fixed at the click, so the points of one mesh may lie at different
            // heights. The other two ways take their heights when the last point is given.
            points_.push_back(AtZ(p, CurrentHeight()));
            if (points_.size() == MeshPoints) Build(points_);
            return;
        case Step::FirstCorner:
            points_ = {p};
            step_ = Step::SecondCorner;
            return;
        case Step::SecondCorner: {
            const auto box = box_normalize(points_.front(), p);
            // Set back before the box is tested, so that a rejected rectangle and a finished one
            // both lead to a new first corner. A box without width or depth would put several mesh
            // points on one spot.
            step_ = Step::FirstCorner;
            points_.clear();
            if (!box || box->min.x == box->max.x || box->min.y == box->max.y) return;
            std::vector<Point> grid;
            for (int i = 0; i < MeshSide; ++i) {
                for (int j = 0; j < MeshSide; ++j) {
                    const Point size = box->max - box->min;
                    // Four points span three gaps, hence the division by 3. For a box from (0,0)
                    // to (300,600), i 1 and j 2 give (100,400); i 3 and j 3 land on the far
                    // corner.
                    grid.push_back({box->min.x + i * size.x / 3, box->min.y + j * size.y / 3, CurrentHeight()});
                }
            }
            return Build(grid);
        }
        case Step::Uprights: break;
        }
        points_.push_back(p);
        if (points_.size() < MeshSide) return;
        const double heights[] = {vars.z.base, vars.model.firstHeight, vars.model.secondHeight, vars.z.height};
        std::vector<Point> grid;
        // Four bases times four heights give the 16 points, with one upright to a row. step_ is
        // left alone, so the command goes on with four new bases.
        for (const Point base : points_) {
            for (const double z : heights) grid.push_back(AtZ(base, z));
        }
        points_.clear();
        Build(grid);
    }

    // The grid is taken by value on purpose: the clicked points arrive as points_ itself, which is
    // cleared here before the grid is read. It must hold 16 points.
    void Build(std::vector<Point> grid) {
        soFar_.Clear();
        if (step_ == Step::Points) points_.clear();
        const TDrawingVars& vars = ModelSettings();
        TEntityRec ent = InitEntity(EntityKind::MeshSurface);
        for (int n = 0; n < MeshPoints; ++n) ent.mesh.points[n] = FromViewPlane(grid[n]);
        ent.mesh.uDivisions = vars.surfaces.meshDivisions;
        ent.mesh.vDivisions = vars.surfaces.secondMeshDivisions;
        (void)AddSolid(ent);
    }

    // The points so far with the lines to their neighbours before them in the row and above them.
    void ShowSoFar() {
        if (step_ != Step::Points) return soFar_.Clear();
        std::vector<TEntityRec> parts;
        for (std::size_t n = 0; n < points_.size(); ++n) {
            parts.push_back(Mark(points_[n]));
            // Point 4 opens the second row and is joined to point 0 alone; point 5 is joined to 4
            // and to 1. Without the test on the remainder, the end of one row would be tied to the
            // start of the next.
            if (n % MeshSide > 0) parts.push_back(TemporaryEdge(points_[n - 1], points_[n]));
            if (n >= MeshSide) parts.push_back(TemporaryEdge(points_[n - MeshSide], points_[n]));
        }
        soFar_.Show(std::move(parts));
    }

    Step step_ = Step::Points;
    std::vector<Point> points_;
    TemporaryFigure soFar_;
};

// A curve through clicked points, either open, closed, or with a direction given at both ends. A
// directed curve goes through StartDirection, Points and EndDirection; the other types stay in
// Points.
class CurveState final : public Command {
public:
    CurveState() { Restart(); }

private:
    enum class Step { StartDirection, Points, EndDirection };

    bool Directed() const { return ModelSettings().surfaces.curveType == ContourEnds::Tangent; }

    void Restart() {
        points_.clear();
        startDirection_.reset();
        // Depends on the curve type, so a change of type has to be written to the settings before
        // this is called.
        step_ = Directed() ? Step::StartDirection : Step::Points;
    }

    Next Prompt() override {
        TDrawingVars& vars = ModelSettings();
        SurfaceVars& surfaces = vars.surfaces;
        ShowMarks();
        Menu menu(lbl::Curve3d);
        const std::tuple<Key, Label, ContourEnds, Msg> types[] = {
            {Key::F1, lbl::OpenCurve, ContourEnds::Natural, msg::CurveOpen},
            {Key::F2, lbl::ClosedCurve, ContourEnds::Closed, msg::CurveClosed},
            {Key::F3, lbl::DirectedCurve, ContourEnds::Tangent, msg::CurveWithDirections}};
        for (const auto& [key, label, type, report] : types) {
            menu.Act(
                key, label,
                [this, &surfaces, type, report] {
                    // Taken before the setting changes, as Directed reads that same setting.
                    // Turning to a directed curve starts over, because its first direction comes
                    // before the points; changes between the other types keep the points.
                    const bool wasDirected = Directed();
                    surfaces.curveType = type;
                    WrtReport(report);
                    if (type == ContourEnds::Tangent && !wasDirected) return Restart();
                    if (type != ContourEnds::Tangent) step_ = Step::Points;
                },
                SwitchLook(surfaces.curveType == type));
        }
        menu.Act(Key::F4, lbl::DivisionCount,
                 [&surfaces] { return AskDivisions(msg::EnterCurveDivisions, surfaces.curveDivisions); });
        menu.Act(Key::F5, lbl::CurveFactor, [&surfaces] {
            return AskReal(msg::EnterCurveFactor, surfaces.curveFactor,
                           [&surfaces](double f) { surfaces.curveFactor = f; });
        });
        menu.Act(
            Key::F6, lbl::Typed3d,
            [this] {
                ToggleWithMsg(in3d_, msg::CurveIn3dOn, msg::CurveIn3dOff);
                // Points in space and points in the view plane are in different coordinates, so
                // the two kinds must not meet in one curve.
                Restart();
            },
            SwitchLook(in3d_));
        if (!in3d_) {
            menu.Toggle(Key::F7, lbl::Flatten, surfaces.flattenCurves, msg::FlattenOn, msg::FlattenOff);
            AddHeightKeys(menu, {});
        }
        if (!points_.empty()) {
            menu.Act(Key::ShiftF7, lbl::BackUp, [this] { points_.pop_back(); });
        } else if (Directed() && step_ == Step::Points) {
            // No point is left to remove, so backing up returns to the question for the start
            // direction.
            menu.Act(Key::ShiftF7, lbl::BackUp, [this] { Restart(); });
        }
        if (points_.size() >= 4) menu.Act(Key::ShiftF8, lbl::Cancel, [this] { Restart(); });
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        // Four points are needed before the curve can be finished by key, and from then on Cancel
        // and Close replace Exit. With fewer, Exit drops what was given and starts over, or leaves
        // the command if there are no points.
        if (points_.size() >= 4) {
            menu.Act(Key::ShiftF10, lbl::CloseOutline, [this] { Finish(); });
        } else {
            menu.Exit([this]() -> std::optional<Next> {
                if (points_.empty() && step_ != Step::EndDirection) return Next::Return();
                Restart();
                return std::nullopt;
            });
        }

        ClearRubberBand();
        const auto ask = [this, &menu](const PromptText& prompt, Action<Point> then) {
            return in3d_ ? AskPoint3d(menu, prompt, then) : AskPoint(menu, prompt, then);
        };
        switch (step_) {
        case Step::StartDirection:
            return ask(msg::CurveStartDirection, [this](Point p) {
                startDirection_ = p;
                step_ = Step::Points;
            });
        case Step::EndDirection: return ask(msg::CurveEndDirection, [this](Point p) { Build(p); });
        case Step::Points: break;
        }
        if (!points_.empty() && !in3d_) SetRubberLine(points_.back());
        return ask(CornerPrompt(points_.size() + 1, GetMsg(msg::CurveWord)), [this](Point p) { Take(p); });
    }

    void Take(Point p) {
        // Set before the comparison, so the test sees the heights that will be stored: the same
        // spot clicked again at another height is a new point. A repeated point is refused and the
        // list stays as it was.
        if (!in3d_) p.z = CurrentHeight();
        if (!points_.empty() && distance3(points_.back(), p) <= Coincident) return wrterri(msg::CurvePointRepeats);
        points_.push_back(p);
        // Finishing as soon as the limit is reached keeps the list within MaxContourPoints when
        // Build copies it into the entity.
        if (points_.size() < MaxContourPoints) return;
        WrtReport(msg::CurveFull);
        Finish();
    }

    void Finish() {
        // A directed curve is not built yet; the next Prompt asks for the end direction, and that
        // click calls Build.
        if (Directed()) {
            step_ = Step::EndDirection;
            return;
        }
        Build(std::nullopt);
    }

    void Build(std::optional<Point> endDirection) {
        marks_.Clear();
        const TDrawingVars& vars = ModelSettings();
        TEntityRec ent = InitEntity(EntityKind::Contour);
        ContourPart& curve = ent.contour;
        curve.count = static_cast<std::int32_t>(points_.size());
        std::copy(points_.begin(), points_.end(), curve.points.begin());
        curve.startTangent = startDirection_.value_or(Point{});
        curve.endTangent = endDirection.value_or(Point{});
        curve.ends = vars.surfaces.curveType;
        curve.divisions = vars.surfaces.curveDivisions;
        curve.stiffness = vars.surfaces.curveFactor;
        if (!in3d_) {
            const double z = CurrentHeight();
            const bool directed = curve.ends == ContourEnds::Tangent;
            const auto place = [&](Point& p) {
                // Flattening puts all points at the height that holds now, overriding those taken
                // at the clicks. It must come before FromViewPlane, since the height is measured
                // from the view plane.
                if (vars.surfaces.flattenCurves) p.z = z;
                p = FromViewPlane(p);
            };
            for (Point& p : curve.Points()) place(p);
            // For the other types the directions are not used, and carrying a zero direction
            // through the view could make it something other than zero.
            if (directed) {
                place(curve.startTangent);
                place(curve.endTangent);
            }
        }
        (void)AddSolid(ent);
        Restart();
    }

    void ShowMarks() {
        std::vector<TEntityRec> marks;
        const Matrix& view = CurrentMatrices(CurrentDrawing()).full;
        // Marks are drawn in the view plane. Points in space are projected there when picking
        // works in that plane; points clicked in the view already fit.
        const auto mark = [&](Point p) { marks.push_back(Mark(in3d_ && PicksInViewPlane() ? xform_pnt(p, view) : p)); };
        for (const Point p : points_) mark(p);
        if (startDirection_) mark(*startDirection_);
        marks_.Show(std::move(marks));
    }

    Step step_ = Step::Points;
    std::vector<Point> points_;
    std::optional<Point> startDirection_;
    bool in3d_ = false;
    TemporaryFigure marks_;
};

// Adds one marker for each point given and stays active until Exit. The height choice also decides
// the question: Typed asks for a point in space, the others for a pick in the view.
class MarkerState final : public Command {
    Next Prompt() override {
        ModelVars& model = ModelSettings().model;
        Menu menu(lbl::Marker3d);
        const std::tuple<Key, Label, MarkerHeight> heights[] = {{Key::F1, lbl::AtBase, MarkerHeight::Base},
                                                                {Key::F2, lbl::AtTop, MarkerHeight::Top},
                                                                {Key::F3, lbl::Typed3d, MarkerHeight::Typed}};
        for (const auto& [key, label, height] : heights) {
            menu.Act(
                key, label,
                [&model, height] {
                    model.markerHeight = height;
                    Report(height);
                },
                SwitchLook(model.markerHeight == height));
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        menu.Exit();
        const auto place = [](Point p) {
            const TDrawingVars& vars = ModelSettings();
            // Picks are set to their height and then carried into the drawing; a typed point is
            // already there and is stored as given.
            switch (vars.model.markerHeight) {
            case MarkerHeight::Base: p = FromViewPlane(AtZ(p, vars.z.base)); break;
            case MarkerHeight::Top: p = FromViewPlane(AtZ(p, vars.z.height)); break;
            case MarkerHeight::Typed: break;
            }
            TEntityRec marker = Mark(p);
            (void)AddSolid(marker, {.article = false});
        };
        if (model.markerHeight == MarkerHeight::Typed) return AskPoint3d(menu, msg::MarkerPoint, place);
        return AskPoint(menu, msg::MarkerPoint, place);
    }

    static void Report(MarkerHeight height) {
        const TDrawingVars& vars = ModelSettings();
        const auto dis = [&](double z) { return SignedDisText(z, vars.units.distance) + GetMsg(msg::FullStop); };
        switch (height) {
        case MarkerHeight::Base: return WrtReport(GetMsg(msg::MarkersAtBase) + dis(vars.z.base));
        case MarkerHeight::Top: return WrtReport(GetMsg(msg::MarkersAtTop) + dis(vars.z.height));
        // Typed markers share no common height, so their report names none.
        case MarkerHeight::Typed: break;
        }
        WrtReport(msg::MarkersTyped);
    }
};

}  // namespace

void RegisterSurfaceTools() {
    RegisterState<MeshState>(StateId::MeshSurface);
    RegisterState<CurveState>(StateId::Contour3d);
    RegisterState<MarkerState>(StateId::Marker);
}

}  // namespace zk
