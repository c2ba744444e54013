// 3D lines, polygons and slabs: flat ones by their corners, rectangles, and upright pieces on a line; the 3D arc; and
// the two menus that gather the polygon and slab tools.
#include <cmath>
#include <vector>

#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/heading.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/model/point3d.h"
#include "engine/prompts/model/polygon_input.h"
#include "engine/prompts/view_plane.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/rectangle.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "model3d/common/add_solid.h"
#include "model3d/common/arc_input.h"
#include "model3d/tools/messages.h"
#include "model3d/tools/polygon_menu.h"
#include "model3d/tools/states.h"
#include "model3d/tools/tool_settings.h"
#include "model3d/vertices/polygon_vertices.h"
#include "symbols/messages.h"

namespace zk {
namespace {

// Turns picked points into 3D lines, polygons, slabs and arcs and hands the finished entity to
// AddSolid. The polygon and slab menu writes its family into the shared settings, and the flat,
// rectangular and upright commands read it back here, so one command builds both kinds. A command
// keeps its picked points as members; Prompt builds the menu and question from them, and the
// callback of the question stores a point or completes the piece. Points picked in a view get
// their heights and offsets in the view's plane first and are carried into the drawing last.
bool BuildsSlabs() { return ModelSettings().slabs.family == PolyMode::Slabs; }

// Every corner and the slab's far corner, from the plane of a parallel view into the drawing.
void TakeFromViewPlane(TEntityRec& ent) {
    for (Point& corner : ent.polygon.Vertices()) corner = FromViewPlane(corner);
    // The far corner must move together with the corners, or the slab's thickness would still
    // point along the view instead of along the drawing. Polygons have no far corner to move.
    if (ent.polygon.slab) ent.polygon.reference = FromViewPlane(ent.polygon.reference);
}

// Flat polygons and slabs at the heights of their settings; polygons face as set.
TEntityRec MakeFlat(std::span<const Point> corners, bool horizontal) {
    const bool slab = BuildsSlabs();
    TEntityRec ent = MakePolygonEntity(corners, slab);
    ent.polygon.horizontal = horizontal;
    if (slab) {
        const SlabMode mode = ModelSettings().slabs.mode;
        const SlabSpan span = SlabSpanOf(mode);
        for (Point& corner : ent.polygon.Vertices()) corner.z = span.base;
        // Copied from corner 0, so the loop that sets the heights has to run first. With a base of
        // 100 and a thickness of 200, the corners get z 100 and the far corner stands over the
        // first at z 300.
        ent.polygon.reference = ent.polygon.vertices[0] + Point{0, 0, span.thickness};
    } else {
        const double z = HeightOf(ModelSettings().slabs.polygonHeight);
        for (Point& corner : ent.polygon.Vertices()) corner.z = z;
        // Done while the corners still lie flat in the view plane, before they are turned into the
        // drawing.
        OrientNewPolygon(ent);
    }
    // Has to stay last: the z values above are heights over the view plane, and in a turned view
    // they no longer match the drawing's z afterwards.
    TakeFromViewPlane(ent);
    return ent;
}

// The height keys of the flat tools.
void AddHeightKeys(Menu& menu) {
    // The key actions run after this function has returned, so they refer to the settings
    // themselves and take copies of the values from the local tables.
    TDrawingVars& vars = ModelSettings();
    if (BuildsSlabs()) {
        SlabVars& slabs = vars.slabs;
        const std::pair<SlabMode, std::pair<Key, Label>> modes[] = {{SlabMode::FromBase, {Key::F1, lbl::SlabOnBase}},
                                                                    {SlabMode::FromTop, {Key::F2, lbl::SlabOnTop}},
                                                                    {SlabMode::BaseToTop, {Key::F3, lbl::BaseToTop}}};
        for (const auto& [value, keyLabel] : modes) {
            menu.Act(
                keyLabel.first, keyLabel.second,
                [&slabs, value] {
                    slabs.mode = value;
                    ReportSlabMode();
                },
                SwitchLook(slabs.mode == value));
        }
        menu.Act(Key::F4, lbl::Thickness,
                 [&slabs] { return AskLength(msg::EnterThickness, slabs.thickness, ReportSlabMode); });
        // Slabs stop here because F1 to F4 are used up by their three modes and the thickness;
        // polygons give the same keys to their four heights.
        return;
    }
    const std::pair<HeightChoice, std::pair<Key, Label>> heights[] = {{HeightChoice::Base, {Key::F1, lbl::AtBase}},
                                                                      {HeightChoice::First, {Key::F2, lbl::AtFirst}},
                                                                      {HeightChoice::Second, {Key::F3, lbl::AtSecond}},
                                                                      {HeightChoice::Top, {Key::F4, lbl::AtTop}}};
    SlabVars& slabs = vars.slabs;
    for (const auto& [value, keyLabel] : heights) {
        menu.Act(
            keyLabel.first, keyLabel.second,
            [&slabs, value] {
                slabs.polygonHeight = value;
                ReportPolygonHeight();
            },
            SwitchLook(slabs.polygonHeight == value));
    }
    ModelVars& model = vars.model;
    menu.Act(Key::ShiftF4, lbl::FirstHeight,
             [&model] { return AskLength(msg::EnterFirstHeight, model.firstHeight, ReportPolygonHeight); });
    menu.Act(Key::ShiftF5, lbl::SecondHeight,
             [&model] { return AskLength(msg::EnterSecondHeight, model.secondHeight, ReportPolygonHeight); });
    if (FacingIsShown()) {
        menu.Act(
            Key::ShiftF6, lbl::NormalUp,
            [&slabs] { ToggleWithMsg(slabs.flipNormal, msg::NormalFlipped, msg::NormalUp); },
            SwitchLook(!slabs.flipNormal));
    }
}

// A flat polygon or slab, a corner at a time.
class HorizontalPolygonState final : public Command {
    // The menu, the outline and the rubber line are all rebuilt from corners_, so an action just
    // has to change that list for the next Prompt to agree with it.
    Next Prompt() override {
        LeaveDistortedProjection();
        outline_.Show(OutlineEdges(corners_));
        Menu menu(BuildsSlabs() ? lbl::SlabMenu : lbl::Polygon3dMenu);
        AddHeightKeys(menu);
        if (!corners_.empty()) menu.Act(Key::ShiftF7, lbl::BackUp, [this] { corners_.pop_back(); });
        // From three corners on there is an outline to close, so Cancel and Close take the place
        // of Exit. With one or two corners Exit drops them and stays in the command; with none it
        // leaves.
        if (corners_.size() >= 3) {
            menu.Act(Key::ShiftF8, lbl::Cancel, [this] { corners_.clear(); });
            menu.Act(Key::ShiftF10, lbl::CloseOutline, [this] { Finish(); });
        } else {
            menu.Exit([this]() -> std::optional<Next> {
                if (corners_.empty()) return Next::Return();
                corners_.clear();
                return std::nullopt;
            });
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        // Cleared first because no new line is set when corners_ is empty, for instance after
        // Cancel, and the old one would stay on the cursor.
        ClearRubberBand();
        if (!corners_.empty()) SetRubberLine(corners_.back());
        const std::string word = GetMsg(BuildsSlabs() ? msg::SlabWord : msg::PolygonWord);
        return AskPoint(menu, CornerPrompt(corners_.size() + 1, word), [this](Point p) {
            const CornerVerdict verdict = AddCorner(corners_, p, ModelSettings().model.pointFuzz);
            ReportCorner(verdict);
            // A click that closes on the first corner, or a list that is full, completes the
            // figure without the menu key.
            if (verdict == CornerVerdict::ClosedOnFirst || verdict == CornerVerdict::Full) Build();
        });
    }

    // The closing edge was never picked as a corner, so it is tested here. If it crosses, the
    // corners are kept and the user can back up and go on.
    void Finish() {
        if (ClosingEdgeCrosses(corners_)) return ReportCorner(CornerVerdict::Crosses);
        Build();
    }

    // The temporary outline goes before the real entity is added. The corners are dropped whatever
    // AddSolid returns, so the next Prompt starts a new figure.
    void Build() {
        outline_.Clear();
        TEntityRec ent = MakeFlat(corners_, true);
        (void)AddSolid(ent);
        corners_.clear();
    }

    std::vector<Point> corners_;
    TemporaryFigure outline_;
};

// A flat rectangle from two opposite corners. first_ doubles as the step: empty means the first
// corner is asked for, filled means the second. After each rectangle the command goes back to the
// first.
class RectangleState final : public Command {
public:
    RectangleState() { BuildsSlabs() ? ReportSlabMode() : ReportPolygonHeight(); }

private:
    Next Prompt() override {
        const bool slab = BuildsSlabs();
        Menu menu(slab ? lbl::RectangularSlab : lbl::RectangularPolygon);
        AddHeightKeys(menu);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        if (!first_) {
            menu.Exit();
            return AskPoint(menu, slab ? msg::RectSlabFirst : msg::RectPolygonFirst, [this](Point p) { first_ = p; });
        }
        // With a corner pending, Exit gives up that corner and ends the group on the current
        // layer, but stays in the command.
        menu.Exit([this] {
            StopGroupOnLayer(ModelSettings().layers.current);
            first_.reset();
        });
        SetRubberBox(*first_);
        return AskPoint(menu, slab ? msg::RectSlabSecond : msg::RectPolygonSecond, [this](Point p) {
            // The sides follow the grid angle, not the axes of the view. The corners are worked
            // out before first_ is reset, since they read it.
            const auto corners = rect_from_corners(*first_, p, Heading(GridAngle()));
            first_.reset();
            TEntityRec ent = MakeFlat(corners, false);
            (void)AddSolid(ent);
        });
    }

    std::optional<Point> first_;
};

// Upright pieces on a base line, which may go on from its end.
class VerticalPieceState final : public Command {
public:
    // Ending the group here and in the destructor keeps the pieces apart from what was drawn
    // before and what comes after, however the command is left.
    VerticalPieceState() { StopGroup(); }
    ~VerticalPieceState() override { StopGroup(); }

private:
    static void StopGroup() { StopGroupOnLayer(ModelSettings().layers.current); }

    Next Prompt() override {
        const bool slab = BuildsSlabs();
        TDrawingVars& vars = ModelSettings();
        Menu menu(slab ? lbl::VerticalSlab : lbl::VerticalPolygon);
        SlabVars& slabs = vars.slabs;
        ModelVars& model = vars.model;
        const auto span = [](Key key, Label label, VerticalSpan value) { return std::tuple{key, label, value}; };
        for (const auto& [key, label, value] : {span(Key::F1, lbl::BaseToTop, VerticalSpan::BaseToTop),
                                                span(Key::F2, lbl::FirstToSecond, VerticalSpan::FirstToSecond)}) {
            menu.Act(
                key, label,
                [&slabs, value] {
                    slabs.verticalSpan = value;
                    ReportVerticalSpan();
                },
                SwitchLook(slabs.verticalSpan == value));
        }
        menu.Act(Key::F3, lbl::FirstHeight,
                 [&model] { return AskLength(msg::EnterFirstHeight, model.firstHeight, ReportVerticalSpan); });
        menu.Act(Key::F4, lbl::SecondHeight,
                 [&model] { return AskLength(msg::EnterSecondHeight, model.secondHeight, ReportVerticalSpan); });
        if (slab) {
            const SlabAlignment sides[] = {SlabAlignment::Left, SlabAlignment::Centre, SlabAlignment::Right};
            const Label labels[] = {lbl::AlignLeft, lbl::AlignCentre, lbl::AlignRight};
            // Keys F6 to F8, with the labels and the alignments paired by position, so both tables
            // must keep the same order.
            for (int n = 0; n < 3; ++n) {
                menu.Choice(FunctionKey(6 + n), labels[n], slabs.alignment, sides[n]);
            }
            menu.Act(Key::F9, lbl::Thickness, [&slabs] { return AskLength(msg::EnterThickness, slabs.thickness); });
            menu.Toggle(Key::ShiftF1, lbl::SlabPoints, vars.display.slabPoints, msg::SlabPointsOn, msg::SlabPointsOff);
        } else {
            menu.Toggle(Key::F6, lbl::ChainPieces, model.chainPieces, msg::ChainOn, msg::ChainOff);
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        if (!first_) {
            menu.Exit();
            return AskPoint(menu, slab ? msg::VerticalSlabFirst : msg::VerticalPolygonFirst, [this](Point p) {
                // A newly picked start begins a new run, so the previous group ends. A chained
                // piece skips this question, which is how its group stays open.
                StopGroup();
                first_ = p;
            });
        }
        menu.Exit([this] { first_.reset(); });
        if (slab && vars.input.dynamicDrag) {
            SetDrag<BarDrag>(*first_, SlabMargins());
        } else {
            SetRubberLine(*first_);
        }
        return AskPoint(menu, slab ? msg::VerticalSlabSecond : msg::VerticalPolygonSecond, [this](Point p) {
            const Point from = *first_;
            // Slabs are never chained, even if the setting was left on by polygons, whose menu is
            // the one that offers the key.
            const bool chained = !BuildsSlabs() && ModelSettings().model.chainPieces;
            first_.reset();
            // Compares x and y alone, as a piece that differs just in z has no base line to stand
            // on. first_ is already empty here, so the next question is for a new start.
            if (from.x == p.x && from.y == p.y) return;
            TEntityRec ent = MakeUpright(from, p);
            (void)AddSolid(ent, {.closeGroup = !chained});
            // Marks a stop in the undo buffer after each piece, so that a chain can be undone one
            // piece at a time.
            GetUndoBuf().ForceStopPoint();
            if (chained) first_ = p;
        });
    }

    // How far an upright slab reaches to each side of its base line.
    static BarMargins SlabMargins() {
        // Must agree with the offsets in MakeUpright, since the drag previews what that builds. A
        // thickness of 200 reaches 200 to the left, 200 to the right, or 100 to both sides when
        // centred.
        const SlabVars& slabs = ModelSettings().slabs;
        switch (slabs.alignment) {
        case SlabAlignment::Left: return {.left = slabs.thickness};
        case SlabAlignment::Right: return {.right = slabs.thickness};
        case SlabAlignment::Centre: break;
        }
        return {.left = slabs.thickness / 2, .right = slabs.thickness / 2};
    }

    static TEntityRec MakeUpright(Point a, Point b) {
        const TDrawingVars& vars = ModelSettings();
        // Either the base and top of the current heights, or the first and second model heights.
        // Both alignments and both families share the pair.
        const bool low = vars.slabs.verticalSpan == VerticalSpan::BaseToTop;
        const double z1 = low ? vars.z.base : vars.model.firstHeight;
        const double z2 = low ? vars.z.height : vars.model.secondHeight;
        const bool slab = BuildsSlabs();
        Point r, v;
        if (slab) {
            const double t = vars.slabs.thickness;
            const double direction = angle(a, b);
            // Unit vector to the right of the line. From (0,0) to (1000,0) it is (0,-1); with
            // thickness 200, Left keeps the corners on y 0 and puts the far corner at y 200, Right
            // puts the corners at y -200 and the far corner at y 0, and Centre gives -100 and 100.
            const Point u{std::cos(direction - HalfPi), std::sin(direction - HalfPi), 0};
            switch (vars.slabs.alignment) {
            case SlabAlignment::Left: v = u * t; break;
            case SlabAlignment::Right: r = u * t; break;
            case SlabAlignment::Centre: r = v = u * (t / 2); break;
            }
        }
        const Point a1 = a + r;
        const Point b1 = b + r;
        // Along the bottom from a to b, then back along the top, so that the outline runs round
        // the face without crossing itself.
        const Point corners[] = {AtZ(a1, z1), AtZ(b1, z1), AtZ(b1, z2), AtZ(a1, z2)};
        TEntityRec ent = MakePolygonEntity(corners, slab);
        ent.polygon.horizontal = false;
        // Measured from a and not from a1: r has moved the corners to one face, and v leads from
        // the line to the opposite one.
        if (slab) ent.polygon.reference = AtZ(a - v, z1);
        TakeFromViewPlane(ent);
        return ent;
    }

    std::optional<Point> first_;
};

// The argument end matters for BaseToTop alone; the other choices give both ends the same height.
// Typed has no height of its own, and Add does not ask for one.
double LineHeight(Line3dHeights heights, bool end) {
    const TDrawingVars& vars = ModelSettings();
    switch (heights) {
    case Line3dHeights::Base: return vars.z.base;
    case Line3dHeights::First: return vars.model.firstHeight;
    case Line3dHeights::Second: return vars.model.secondHeight;
    case Line3dHeights::Top: return vars.z.height;
    case Line3dHeights::BaseToTop: return end ? vars.z.height : vars.z.base;
    case Line3dHeights::Typed: break;
    }
    return 0;
}

// Lines in space, either between points given in 3D or between picks that get their heights from
// the setting. from_ holds the pending start, and chaining refills it after each line.
class Line3dState final : public Command {
public:
    Line3dState() { ReportLineHeights(); }

private:
    Next Prompt() override {
        ModelVars& model = ModelSettings().model;
        Menu menu(lbl::Line3d);
        const Label labels[] = {lbl::AtBase, lbl::AtFirst, lbl::AtSecond, lbl::AtTop, lbl::BaseToTop, lbl::Typed3d};
        for (int n = 0; n < 6; ++n) {
            // The number is turned straight into the enumerator, so the labels must stand in the
            // order of Line3dHeights.
            const auto value = Line3dHeights{n};
            menu.Act(
                FunctionKey(n + 1), labels[n],
                [&model, value] {
                    model.lineHeights = value;
                    ReportLineHeights();
                },
                SwitchLook(model.lineHeights == value));
        }
        menu.Toggle(Key::F8, lbl::ChainPieces, model.chainPieces, msg::ChainOn, msg::ChainOff);
        menu.Act(Key::ShiftF6, lbl::FirstHeight,
                 [&model] { return AskLength(msg::EnterFirstHeight, model.firstHeight, ReportLineHeights); });
        menu.Act(Key::ShiftF7, lbl::SecondHeight,
                 [&model] { return AskLength(msg::EnterSecondHeight, model.secondHeight, ReportLineHeights); });
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        const bool typed = model.lineHeights == Line3dHeights::Typed;
        if (!from_) {
            // Add leaves the group open after each line, and it is ended here, once no start is
            // pending. Chained lines therefore share one group.
            StopGroupOnLayer(ModelSettings().layers.current);
            menu.Exit();
            const auto first = [this](Point p) { from_ = p; };
            return typed ? AskPoint3d(menu, msg::Line3dFrom, first) : AskPoint(menu, msg::Line3dFrom, first);
        }
        menu.Exit([this] { from_.reset(); });
        // A typed start lies in space, while the cursor moves in the view plane, so it is
        // projected through the view and flattened first. A picked start is already in that plane.
        SetRubberLine(typed && PicksInViewPlane() ? AtZ(xform_pnt(*from_, CurrentMatrices(CurrentDrawing()).full), 0)
                                                  : *from_);
        const auto second = [this, typed](Point p) { Add(*from_, p, typed); };
        return typed ? AskPoint3d(menu, msg::Line3dTo, second) : AskPoint(menu, msg::Line3dTo, second);
    }

    void Add(Point from, Point to, bool typed) {
        const Line3dHeights heights = ModelSettings().model.lineHeights;
        TEntityRec ent = InitEntity(EntityKind::Line3d);
        ent.line = {from, to};
        if (!typed) {
            ent.line.from = FromViewPlane(AtZ(from, LineHeight(heights, false)));
            ent.line.to = FromViewPlane(AtZ(to, LineHeight(heights, true)));
        }
        from_.reset();
        // A line that was not added leaves no undo stop and no chain; from_ is empty by now, so a
        // new start is asked for.
        if (!AddSolid(ent, {.closeGroup = false})) return;
        GetUndoBuf().ForceStopPoint();
        // Keeps the point as it was picked and not ent.line.to, which is already carried into the
        // drawing and would be carried over twice. With BaseToTop each chained line thus starts at
        // the base again.
        if (ModelSettings().model.chainPieces) from_ = to;
    }

    std::optional<Point> from_;
};

// A flat arc at the base or top height. The settings are read when the arc is complete, so a
// height or facet count changed during the construction still counts.
class Arc3dState final : public Command {
    Next Prompt() override {
        LeaveDistortedProjection();
        ModelVars& model = ModelSettings().model;
        Menu menu(lbl::Arc3d);
        menu.Toggle(Key::F9, lbl::CloseArc, model.closeArcs);
        AddArcHeightKeys(menu, Key::ShiftF1, Key::ShiftF2);
        menu.Start(Key::ShiftF4, lbl::UprightArc, StateId::VerticalArc);
        menu.Act(Key::ShiftF7, lbl::Facets, [&model] { return AskDivisions(msg::EnterFacets, model.divisions); });
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        menu.Exit();
        return AskArc(menu, msg::Arc3dWord, construction_, [](DefinedArc arc) {
            const TDrawingVars& vars = ModelSettings();
            TEntityRec ent = InitEntity(EntityKind::Arc3d);
            const double z = vars.model.arcHeight == ArcHeight::Top ? vars.z.height : vars.z.base;
            // The arc itself is stored as radius and angles; its place comes from this matrix, a
            // shift to the centre at height z followed by the placement of the view.
            ent.matrix = PlacementFromViewPlane(settran(AtZ(arc.centre, z)));
            ent.arc3d.divisions = vars.model.divisions;
            ent.arc3d.radius = arc.radius;
            ent.arc3d.startAngle = arc.sweep.start;
            ent.arc3d.endAngle = arc.sweep.end;
            ent.arc3d.closed = vars.model.closeArcs;
            // Checked before AddSolid, so a refused arc leaves nothing in the drawing. Four
            // divisions is the least accepted. Equal angles count as an empty sweep, so a full
            // circle needs ends that differ in value, such as 0 and two pi.
            if (arc.radius <= 0 || arc.sweep.start == arc.sweep.end || ent.arc3d.divisions <= 3) {
                return wrterri(msg::ArcRefused);
            }
            (void)AddSolid(ent);
        });
    }

    ArcConstruction construction_;
};

// The steps beyond the menu's keys, in order from step 11.
constexpr StateId ToolOfStep[] = {StateId::TinSurface,  StateId::PolyCut,   StateId::DropPoint,
                                  StateId::SurfaceArea, StateId::TinPoints, StateId::Contours};
// Step 11 starts ToolOfStep[0] and step 16 the last entry; a step outside that range shows the
// menu. New tools belong at the end of the table, or the existing steps shift.
constexpr int FirstToolStep = 11;

// The polygon and the slab menu differ in their family and in what they offer.
class PolygonMenuState final : public Command {
public:
    explicit PolygonMenuState(PolyMode family, int step = 1) : family_(family), step_(step) {}

private:
    Next Prompt() override {
        // Written at each Prompt, before a tool can start, because the tools choose between
        // polygon and slab by this setting.
        ModelSettings().slabs.family = family_;
        // The step is used up by the first Prompt. Step 12 gives 1 and starts PolyCut; when the
        // menu comes back, step_ is 1, which gives -10 and shows the keys instead of starting the
        // tool again.
        const int tool = std::exchange(step_, 1) - FirstToolStep;
        if (family_ == PolyMode::Polygons && tool >= 0 && tool < std::ssize(ToolOfStep)) {
            return Next::Start(ToolOfStep[tool]);
        }
        const bool slab = family_ == PolyMode::Slabs;
        Menu menu(slab ? lbl::SlabMenu : lbl::Polygon3dMenu);
        menu.Start(Key::F1, slab ? lbl::HorizontalSlab : lbl::FlatPolygon, StateId::PolyHorizontal)
            .Start(Key::F2, lbl::Upright, StateId::PolyVertical)
            .Start(Key::F3, lbl::Rectangle, StateId::PolyRectangular)
            .Start(Key::F4, lbl::Inclined, StateId::PolyInclined)
            .Start(Key::F5, lbl::Voids, StateId::Voids)
            .Act(Key::F6, lbl::Vertices,
                 [this, slab] {
                     editArgs_ = {.slabs = slab};  // what its conversion into polylines takes
                     return Next::Start(StateId::PolygonEdit, editArgs_);
                 })
            .Needs(StateId::PolygonEdit);
        if (!slab)
            menu.Start(Key::F8, lbl::DropMesh, StateId::DropMesh)
                .Start(Key::F9, lbl::RuledSurface, StateId::RuledSurface);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer).Exit();
        return AskKey(menu, slab ? msg::ChooseSlabTool : msg::ChoosePolygonTool);
    }

    PolyMode family_;
    int step_;
    // A member and not a local of the key's action, so that it still exists after the action has
    // returned.
    PolygonEditArgs editArgs_;
};

}  // namespace

void RegisterSlabTools() {
    RegisterState<HorizontalPolygonState>(StateId::PolyHorizontal);
    RegisterState<RectangleState>(StateId::PolyRectangular);
    RegisterState<VerticalPieceState>(StateId::PolyVertical);
    RegisterState<Line3dState>(StateId::Line3d);
    RegisterState<Arc3dState>(StateId::Arc3d);
    RegisterState(StateId::Polygons3d, [](const std::any& args) {
        // The arguments arrive as a pointer, and the step is copied out at once, so the command
        // does not depend on how long they live. Without arguments step 1 shows the menu.
        const int step = args.has_value() ? std::any_cast<PolygonMenuArgs*>(args)->step : 1;
        return std::make_unique<PolygonMenuState>(PolyMode::Polygons, step);
    });
    RegisterState(StateId::Slab, [](const std::any&) { return std::make_unique<PolygonMenuState>(PolyMode::Slabs); });
    RegisterState(StateId::Polygon3d,
                  [](const std::any&) { return std::make_unique<PolygonMenuState>(PolyMode::Polygons); });
}

}  // namespace zk
