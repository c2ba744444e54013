// Blocks, and inclined polygons and slabs whose corners lie partly at the base and partly at the top height.
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "base/text/lines.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/heading.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/point3d.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/prompts/view_plane.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/plan/rectangle.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "model3d/common/add_solid.h"
#include "model3d/tools/messages.h"
#include "model3d/tools/states.h"
#include "model3d/tools/tool_settings.h"

namespace zk {
namespace {

// How near two corners may lie before they count as one. Take compares squared distances, and so
// squares this as well.
constexpr double Coincident = 1e-12;

// The modulo joins the last corner back to the first: four corners give the edges 0-1, 1-2, 2-3
// and 3-0. No corners give no edges, since the loop body does not run.
std::vector<TEntityRec> Closed(std::span<const Point> corners) {
    std::vector<TEntityRec> edges;
    for (std::size_t n = 0; n < corners.size(); ++n)
        edges.push_back(TemporaryEdge(corners[n], corners[(n + 1) % corners.size()]));
    return edges;
}

// The base so far, and with the cursor as the last corner the base or the whole block.
class DragBlock final : public FigureDrag {
public:
    static constexpr DragMode Mode{20};

    DragBlock(Point first, Point second, std::optional<Point> third)
        : FigureDrag(Mode, {}), first_(first), second_(second), third_(third) {}

    void Draw(Point cursor) const override {
        // While the third corner is open the cursor stands for it, as a neighbour of the first
        // corner and not the one opposite: (0,0), (4,0) and a cursor at (1,3) put the remaining
        // corner at (5,3).
        if (!third_) return DrawPolygon(std::array{first_, second_, second_ + cursor - first_, cursor}, true, {});
        const std::array base{first_, second_, second_ + *third_ - first_, *third_};
        // The cursor marks the top of the edge that rises from the first corner, so this one
        // vector carries the whole base to the top and also gives the four side edges.
        const Point up = cursor - first_;
        DrawPolygon(base, true, {});
        DrawPolygon(base, true, settran(up));
        for (const Point corner : base) DrawLine(corner, corner + up);
    }

private:
    Point first_, second_;
    std::optional<Point> third_;
};

// Takes the corners of a block one step at a time. First leads to Opposite when the base is a
// rectangle, or to Second and Third when it is given by three corners. Both ways meet in
// AfterBase, which asks for the top or goes straight to Build.
class BlockState final : public Command {
    enum class Step { First, Opposite, Second, Third, Top };

    Next Prompt() override {
        TDrawingVars& vars = ModelSettings();
        SlabVars& slabs = vars.slabs;
        ShowOutline();
        Menu menu(lbl::Blocks);
        menu.Act(
            Key::F1, lbl::ByRectangle,
            [this, &slabs] {
                slabs.blockByThreePoints = false;
                WrtReport(msg::BlockByRectangle);
                // The first corner holds good for either kind of base, so a change in the middle
                // of the base keeps it and asks again for the rest. At Top the base is complete
                // and stays.
                if (step_ == Step::Second || step_ == Step::Third) step_ = Step::Opposite;
            },
            SwitchLook(!slabs.blockByThreePoints));
        menu.Act(
            Key::F2, lbl::ByThreePoints,
            [this, &slabs] {
                slabs.blockByThreePoints = true;
                WrtReport(msg::BlockByThreePoints);
                if (step_ == Step::Opposite) step_ = Step::Second;
            },
            SwitchLook(slabs.blockByThreePoints));
        menu.Act(
            Key::F4, lbl::TopAbove,
            [this, &vars] {
                ToggleWithMsg(vars.solids.vertical, msg::TopAboveOn, msg::TopAboveOff);
                if (!vars.solids.vertical && step_ == Step::Top) step_ = Step::First;
            },
            SwitchLook(vars.solids.vertical));
        const std::tuple<Key, Label, BlockHeightMode> modes[] = {{Key::F6, lbl::SlabOnBase, BlockHeightMode::FromBase},
                                                                 {Key::F7, lbl::SlabOnTop, BlockHeightMode::FromTop},
                                                                 {Key::F8, lbl::BaseToTop, BlockHeightMode::BaseToTop}};
        for (const auto& [key, label, mode] : modes) {
            menu.Act(
                key, label,
                [&slabs, mode] {
                    slabs.blockHeight = mode;
                    ReportBlockHeight();
                },
                SwitchLook(slabs.blockHeight == mode));
        }
        menu.Act(Key::F9, lbl::BlockHeight, [&slabs] {
            return AskDistance(msg::EnterBlockHeight, slabs.thickness, [&slabs](double height) {
                if (std::abs(height) > Coincident) slabs.thickness = height;
                ReportBlockHeight();
            });
        });
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        if (step_ == Step::First) {
            menu.Exit();
        } else {
            menu.Exit([this] { step_ = Step::First; });
        }
        return AskCorner(menu);
    }

    Next AskCorner(const Menu& menu) {
        ClearRubberBand();
        const bool drag = ModelSettings().input.dynamicDrag;
        switch (step_) {
        case Step::First:
            return AskPoint(menu, msg::BlockFirstCorner, [this](Point p) {
                corners_[0] = p;
                step_ = ModelSettings().slabs.blockByThreePoints ? Step::Second : Step::Opposite;
            });
        case Step::Opposite:
            SetRubberBox(corners_[0]);
            return AskPoint(menu, msg::BlockOppositeCorner, [this](Point p) {
                const auto rectangle = rect_from_corners(corners_[0], p, Heading(GridAngle()));
                // Entries 1 and 3 are kept as the two neighbours of the first corner, the same
                // layout that three clicked corners give, so the later steps need not know which
                // way was used.
                corners_[1] = rectangle[1];
                corners_[2] = rectangle[3];
                AfterBase();
            });
        case Step::Second:
            SetRubberLine(corners_[0]);
            return AskPoint(menu, msg::BlockSecondCorner, [this](Point p) {
                corners_[1] = p;
                step_ = Step::Third;
            });
        case Step::Third:
            if (drag) {
                SetDrag<DragBlock>(corners_[0], corners_[1], std::nullopt);
            } else {
                SetRubberLine(corners_[1]);
            }
            return AskPoint(menu, msg::BlockNextCorner, [this](Point p) {
                corners_[2] = p;
                AfterBase();
            });
        case Step::Top: break;
        }
        if (drag) {
            SetDrag<DragBlock>(corners_[0], corners_[1], corners_[2]);
        } else {
            SetRubberLine(corners_[2]);
        }
        return AskPoint(menu, msg::BlockNextCorner, [this](Point p) {
            corners_[3] = p;
            Build();
        });
    }

    void AfterBase() {
        if (!ModelSettings().solids.vertical) {
            step_ = Step::Top;
            return;
        }
        // The top starts out as a copy of the first corner. Build then gives the two different
        // heights, so that one stands straight above the other in the view's coordinates.
        corners_[3] = corners_[0];
        Build();
    }

    // Borrows the report of the slab tools: the slab mode of the drawing is replaced for the call
    // and then put back, or else choosing a block height would change the setting for slabs too.
    static void ReportBlockHeight() {
        // Indexed by the value of BlockHeightMode, so the entries must follow the order of that
        // enumeration.
        const SlabMode shown[] = {SlabMode::FromBase, SlabMode::FromTop, SlabMode::BaseToTop};
        const TDrawingVars& vars = ModelSettings();
        const SlabMode saved = vars.slabs.mode;
        ModelSettings().slabs.mode = shown[static_cast<int>(vars.slabs.blockHeight)];
        ReportSlabMode();
        ModelSettings().slabs.mode = saved;
    }

    void ShowOutline() {
        switch (step_) {
        case Step::Third: return outline_.Show({TemporaryEdge(corners_[0], corners_[1])});
        case Step::Top:
            // The corner opposite the first is not stored but reckoned from the other three. It
            // comes third in the list so that the outline runs round the base without crossing
            // itself.
            return outline_.Show(
                Closed(std::array{corners_[0], corners_[1], corners_[1] + corners_[2] - corners_[0], corners_[2]}));
        case Step::First:
        case Step::Opposite:
        case Step::Second: break;
        }
        outline_.Clear();
    }

    void Build() {
        // Done before anything can be refused, so that a refused block also starts again at its
        // first corner.
        step_ = Step::First;
        outline_.Clear();
        const TDrawingVars& vars = ModelSettings();
        TEntityRec ent = InitEntity(EntityKind::Block);
        std::array<Point, 4>& p = ent.block.corners;
        p = corners_;
        const double thickness = vars.slabs.thickness;
        switch (vars.slabs.blockHeight) {
        case BlockHeightMode::FromBase:
        case BlockHeightMode::FromTop: {
            // The base lies at h and only the fourth corner is raised: on a top height of 3, with
            // a thickness of 0.5, the corners lie at 3, 3, 3 and 3.5.
            const double h = vars.slabs.blockHeight == BlockHeightMode::FromBase ? vars.z.base : vars.z.height;
            for (int n = 0; n < 3; ++n) p[n].z = h;
            p[3].z = h + thickness;
            break;
        }
        case BlockHeightMode::BaseToTop:
            for (int n = 0; n < 3; ++n) p[n].z = vars.z.base;
            p[3].z = vars.z.height;
            break;
        }
        // The heights above are set in the view's coordinates, so this conversion has to come
        // after them.
        for (Point& corner : p) corner = FromViewPlane(corner);
        // A corner that falls on the first one leaves the block without a length, a width or a
        // height, as when the base and top heights are equal and the top stands straight above.
        for (int n = 1; n < 4; ++n) {
            if (distance3(p[n], p[0]) <= Coincident) return wrterri(msg::BlockRefused);
        }
        (void)AddSolid(ent);
    }

    Step step_ = Step::First;
    // In this order: the first base corner, its two neighbours on the base, and the top of the
    // first corner.
    std::array<Point, 4> corners_{};
    TemporaryFigure outline_;
};

// The corners that each way of inclining gives, or none where its lines do not meet.
std::optional<std::vector<Point>> InclinedCorners(int method, std::span<const Point> v) {
    const TDrawingVars& vars = ModelSettings();
    const double base = vars.z.base;
    const double top = vars.z.height;
    switch (method) {
    case 0: return std::vector{AtZ(v[0], base), AtZ(v[1], base), AtZ(v[1] + v[2] - v[0], top), AtZ(v[2], top)};
    case 1: {
        const Point along = AtZ(v[1] - v[0], 0);
        // foot is how far the third click lies along the base edge, and taking it off twice
        // mirrors the click. With (0,0), (10,0) and (2,3), foot is (2,0) and the mirrored corner
        // (8,3). The division needs two distinct base corners, which Take sees to.
        const Point foot = along * (vec_dot(along, AtZ(v[2] - v[0], 0)) / vec_dot(along, along));
        return std::vector{AtZ(v[0], base), AtZ(v[1], base), AtZ(v[1] + (v[2] - v[0]) - foot * 2, top), AtZ(v[2], top)};
    }
    case 2: {
        // The top edge runs through the third click, parallel to the base edge, and ends on the
        // line from the second corner through the fourth click: (0,0), (4,0), (1,3) and (2,6) give
        // (3,3).
        const auto corner = intr_lines_tol(v[2], v[2] + (v[1] - v[0]), v[1], v[3], 1e-24);
        if (!corner) return std::nullopt;
        return std::vector{AtZ(v[0], base), AtZ(v[1], base), AtZ(*corner, top), AtZ(v[2], top)};
    }
    case 3: return std::vector{AtZ(v[0], base), AtZ(v[1], base), AtZ(v[2], top)};
    case 4: return std::vector{AtZ(v[0], top), AtZ(v[1], top), AtZ(v[2], base)};
    case 5: {
        const double t = vars.slabs.thickness;
        return std::vector{AtZ(v[0], base), AtZ(v[1], top), AtZ(v[1], top - t), AtZ(v[0], base - t)};
    }
    default: break;
    }
    return std::vector<Point>(v.begin(), v.end());
}

// One way of inclining. points is the number of clicks it takes, and prompts must hold a question
// for each of them; the places beyond that stay empty.
struct InclineRow {
    Label label;
    std::array<Msg, 4> prompts;
    std::size_t points;
};

// In the order of the methods' numbers.
const InclineRow Inclines[] = {
    {lbl::Parallelogram, {msg::InclinedFirst, msg::InclinedSecond, msg::InclinedThird, {}}, 3},
    {lbl::Trapezoid, {msg::InclinedFirst, msg::InclinedSecond, msg::InclinedThird, {}}, 3},
    {lbl::FourCorners, {msg::InclinedFirst, msg::InclinedSecond, msg::InclinedThird, msg::InclinedFourth}, 4},
    {lbl::TriangleUp, {msg::InclinedFirst, msg::InclinedSecond, msg::InclinedThird, {}}, 3},
    {lbl::TriangleDown, {msg::InclinedFirst, msg::InclinedSecond, msg::InclinedThird, {}}, 3},
    {lbl::Strip, {msg::InclinedFirst, msg::InclinedSecond, {}, {}}, 2},
    {lbl::ThreePoints3d, {msg::Inclined3dFirst, msg::Inclined3dSecond, msg::Inclined3dThird, {}}, 3},
};
// The index of the row for points in space, so it must change if that row moves.
constexpr int SpaceMethod = 6;

// The shape that a click at the cursor would give, in the coordinates of the view.
class DragIncline final : public FigureDrag {
public:
    static constexpr DragMode Mode{22};

    DragIncline(int method, std::vector<Point> points)
        : FigureDrag(Mode, {}), method_(method), points_(std::move(points)) {}

    void Draw(Point cursor) const override {
        std::vector<Point> points = points_;
        // The cursor stands in for the last click, so points_ must be exactly one short of what
        // the method needs. Prompt sets this drag only then.
        points.push_back(cursor);
        const auto corners = InclinedCorners(method_, points);
        if (!corners) return;
        std::vector<Point> flat;
        for (const Point corner : *corners) flat.push_back(AtZ(corner, 0));
        DrawPolygon(flat, true, {});
    }

private:
    int method_;
    std::vector<Point> points_;
};

// One tool for sloping polygons and slabs, told apart by the family setting. Prompt asks for the
// next point, Take gathers the clicks until the method has enough, and Build adds the entity.
// Choosing another method drops the clicks, since each method reads them in its own way.
class InclinedPolyState final : public Command {
    Next Prompt() override {
        LeaveDistortedProjection();
        TDrawingVars& vars = ModelSettings();
        const int method = Method();
        // The number indexes the table of methods below, so one outside it ends the tool.
        if (method < 0) return Next::Return();
        const bool slab = vars.slabs.family == PolyMode::Slabs;
        ShowOutline();

        Menu menu(lbl::InclinedMenu);
        for (int n = 0; n < static_cast<int>(std::size(Inclines)); ++n) {
            menu.Act(
                FunctionKey(n + 1), Inclines[n].label,
                [this, n, &vars] {
                    if (n == vars.slabs.inclineMethod) return;
                    vars.slabs.inclineMethod = n;
                    points_.clear();
                },
                SwitchLook(n == method));
        }
        if (slab) {
            menu.Act(
                Key::F9, lbl::ThickUp,
                [&vars] {
                    vars.slabs.alongNormal = false;
                    WrtReport(msg::SlabStraightUp);
                },
                SwitchLook(!vars.slabs.alongNormal));
            menu.Act(
                Key::F10, lbl::ThickSquare,
                [&vars] {
                    vars.slabs.alongNormal = true;
                    WrtReport(msg::SlabAlongNormal);
                },
                SwitchLook(vars.slabs.alongNormal));
        }
        // The strip takes its height from the thickness, so it needs this setting even when
        // polygons are built.
        if (slab || method == 5) {
            menu.Act(Key::ShiftF2, lbl::Thickness,
                     [&vars] { return AskLength(msg::EnterThickness, vars.slabs.thickness); });
        }
        if (!slab && FacingIsShown()) {
            menu.Act(
                Key::ShiftF6, lbl::NormalUp,
                [&vars] { ToggleWithMsg(vars.slabs.flipNormal, msg::NormalFlipped, msg::NormalUp); },
                SwitchLook(!vars.slabs.flipNormal));
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        if (points_.empty()) {
            menu.Exit();
        } else {
            menu.Exit([this] { points_.clear(); });
        }

        const InclineRow& row = Inclines[method];
        const Msg prompt = row.prompts[points_.size()];
        const auto take = [this](Point p) { return Take(p); };
        if (method == SpaceMethod) return AskPoint3d(menu, prompt, take);
        ClearRubberBand();
        // The whole shape can be shown only for the last click, when InclinedCorners has every
        // point that it indexes. Methods after 2 get a plain line from the first point instead.
        const bool last = points_.size() + 1 == row.points && method <= 2;
        if (last && vars.input.dynamicDrag) {
            SetDrag<DragIncline>(method, points_);
        } else if (!points_.empty()) {
            SetRubberLine(points_.front());
        }
        return AskPoint(menu, prompt, take);
    }

    // The method of the drawing, or -1 for one that is none of them.
    static int Method() {
        const int method = ModelSettings().slabs.inclineMethod;
        return method >= 0 && method < static_cast<int>(std::size(Inclines)) ? method : -1;
    }

    void Take(Point p) {
        const int method = Method();
        if (method != SpaceMethod) {
            const bool tooNear = [&] {
                if (method == 4)
                    return points_.size() == 2 && dist2sq(points_[0], points_[1]) <= Coincident * Coincident;
                return points_.size() == 1 && dist2sq(points_[0], p) <= Coincident * Coincident;
            }();
            if (tooNear) return;
        }
        points_.push_back(p);
        if (points_.size() < Inclines[method].points) return;
        const auto corners = InclinedCorners(method, points_);
        if (!corners) {
            // Only the method of four corners can fail here, when its lines do not meet. Dropping
            // just the last click lets that one be asked for again while the other three stay.
            points_.pop_back();
            return;
        }
        points_.clear();
        Build(method, *corners);
    }

    void ShowOutline() { outline_.Show(OutlineEdges(points_)); }

    void Build(int method, const std::vector<Point>& corners) {
        outline_.Clear();
        const TDrawingVars& vars = ModelSettings();
        const bool slab = vars.slabs.family == PolyMode::Slabs;
        TEntityRec ent = MakePolygonEntity(corners, slab);
        ent.polygon.horizontal = false;
        if (slab) {
            Point up{0, 0, vars.slabs.thickness};
            if (vars.slabs.alongNormal) {
                Point normal = crossprod(corners[0], corners[1], corners[2]);
                // Taking the corners in reverse turns the normal round, so that a positive
                // thickness goes upward whichever way the corners were clicked.
                if (normal.z < 0) normal = crossprod(corners[2], corners[1], corners[0]);
                // Corners in one line have no normal, and then the thickness stays straight up.
                if (const auto unit = unitvec(normal)) up = *unit * vars.slabs.thickness;
            }
            // Laid off from the first corner before the conversion below, while both are still in
            // the same coordinates; the two are then converted alike.
            ent.polygon.reference = corners[0] + up;
        } else {
            OrientNewPolygon(ent);
        }
        if (method != SpaceMethod) {
            for (Point& corner : ent.polygon.Vertices()) corner = FromViewPlane(corner);
            if (slab) ent.polygon.reference = FromViewPlane(ent.polygon.reference);
        }
        (void)AddSolid(ent);
    }

    std::vector<Point> points_;
    TemporaryFigure outline_;
};

}  // namespace

void RegisterBlockTools() {
    RegisterState<BlockState>(StateId::Blocks);
    RegisterState<InclinedPolyState>(StateId::PolyInclined);
}

}  // namespace zk
