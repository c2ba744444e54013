// Regular polygons from a centre and a second point: lines, or wall objects on the side that is clicked. In its
// rectangle mode the command hands over to the rectangle tool.
#include "arch/lines/line_entity.h"
#include "arch/lines/messages.h"
#include "arch/lines/rectangle.h"
#include "arch/walls/wall_run.h"
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/curves/messages.h"
#include "tools2d/figures/messages.h"
#include "tools2d/figures/polygon_shape.h"
#include "tools2d/figures/register.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// A reference into the drawing's variables, so the menu switches change the stored settings and
// not a copy.
PolygonVars& Shape() { return CurrentVars().polygons; }

// Drops the sign of the stored count and writes the result back, so -5 becomes 5 for later readers
// too. The count may still be below 3, which OnSecond checks.
int SideCount() {
    PolygonVars& shape = Shape();
    shape.sides = std::abs(shape.sides);
    return shape.sides;
}

void ShowSideCount() { WrtReport(GetMsgText(msg::SideCountIs) + std::to_string(SideCount())); }

// Works out the outline anew at each draw from the current settings. OnSecond uses the same
// function, so what follows the cursor is what the click will give.
class PolygonDrag final : public FigureDrag {
public:
    static constexpr DragMode Polygon{10};

    explicit PolygonDrag(Point centre) : FigureDrag(Polygon, {}), centre_(centre) {}

    void Draw(Point cursor) const override {
        const std::vector<Point> vertices = PolygonVertices(centre_, cursor, SideCount(), Shape());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The remainder joins the last corner to the first: with 4 corners, i = 3 leads back
            // to 0. With no corners the loop does not run, so there is no division by zero.
            DrawLine(AtZ(vertices[i], 0), AtZ(vertices[(i + 1) % vertices.size()], 0));
        }
    }

private:
    Point centre_;
};

// The edges carry the wall-line mark, as the drawing tools' lines do.
TEntityStyleRec EdgeStyle() {
    TEntityStyleRec style = CurrentVars().style;
    style.tag = TwoLineWallTag;
    return style;
}

// Makes the edges without adding them to the drawing, so the same list serves the preview and the
// final lines. No vertices give no edges.
std::vector<TEntityRec> EdgeLines(const std::vector<Point>& vertices) {
    const ElevationVars& z = CurrentVars().z;
    std::vector<TEntityRec> edges;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        TEntityRec line = InitEntity(EntityKind::Line);
        // The z of the first end holds the base and that of the second holds the height.
        line.line = {AtZ(vertices[i], z.base), AtZ(vertices[(i + 1) % vertices.size()], z.height)};
        SetEntityStyle(EdgeStyle(), line);
        edges.push_back(line);
    }
    return edges;
}

// Leaves the group alone: both callers stop the group before and after, so the marker falls in
// with the edges or walls. If it cannot be added, the caller carries on.
void AddCentreMarker(Point centre) {
    const TDrawingVars& vars = CurrentVars();
    if (!vars.polygons.centreMarker) return;
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = AtZ(centre, vars.z.base);
    if (AddEntityToLayer(marker, vars.style, vars.layers.current)) FinishNewFigure(marker);
}

class PolygonState final : public Command {
public:
    PolygonState() {
        if (!Shape().rectangle) ShowSideCount();
    }

private:
    // Centre leads to Second. Side follows only when wall objects are drawn; otherwise Second goes
    // straight back to Centre.
    enum class Step { Centre, Second, Side };

    Next Prompt() override {
        ClearRubberBand();
        // Looked at on every prompt, so switching with F10 takes effect at the next one, whichever
        // step was reached.
        if (Shape().rectangle) return HandOver();
        switch (step_) {
        case Step::Centre:
            preview_.Clear();
            return AskPoint(Keys().Exit(), msg::ClickPolygonCentre, [this](Point p) {
                centre_ = p;
                step_ = Step::Second;
            });
        case Step::Second:
            SetRubberLine(centre_);
            if (Shape().dynamic) SetDrag<PolygonDrag>(centre_);
            return AskPoint(Keys().Back(step_, Step::Centre), msg::ClickPolygonSize, [this](Point p) { OnSecond(p); });
        case Step::Side: {
            const bool onFirstLine = WallRun(CurrentDrawing()).StyleJustification() == WallJustification::LastLine;
            Menu menu(lbl::Polygons);
            // Leaving here drops the polygon. Up to this step it exists only as a preview, so
            // nothing has to be removed from the drawing.
            menu.Exit([this] {
                preview_.Clear();
                step_ = Step::Centre;
            });
            return AskPoint(menu, onFirstLine ? msg::ClickSideOfFirstLine : msg::ClickSideOfWall, [this](Point p) {
                preview_.Clear();
                step_ = Step::Centre;
                // A click on the outline itself counts as inside. The two points and the settings
                // are the ones the preview was made from, as this menu has no shape switches.
                AddWalls(PointInPolygon(centre_, second_, SideCount(), Shape(), p));
            });
        }
        }
        return Next::Return();
    }

    // The rectangle tool runs until it is left; it goes on with polygons if its F10 switched them back on.
    Next HandOver() {
        Next next = Next::Start(StateId::Rectangle);
        // Runs when the rectangle tool ends. If its mode is still on, this command has to end too,
        // or the next Prompt would start the rectangle tool again.
        next.then = [] { return Shape().rectangle ? std::optional(Next::Return()) : std::nullopt; };
        return next;
    }

    static void FlipRectangleMode() { ToggleWithMsg(Shape().rectangle, msg::RectangleModeOn, msg::RectangleModeOff); }

    // Built afresh for each prompt of the Centre and Second steps, so the look of F10 matches the
    // current mode. The toggles work on the drawing's own settings.
    Menu Keys() {
        PolygonVars& shape = Shape();
        Menu menu(lbl::Polygons);
        menu.Act(Key::F1, lbl::SideCount, [] { return AskSides(msg::EnterSideCount); });
        menu.Toggle(Key::F3, lbl::Dynamic, shape.dynamic, msg::PolygonDragOn, msg::PolygonDragOff);
        menu.Toggle(Key::F4, lbl::CentreMark, shape.centreMarker, msg::CentreMarkOn, msg::CentreMarkOff);
        menu.Toggle(Key::F5, lbl::ToCorner, shape.byVertex, msg::ToCornerOn, msg::ToCornerOff);
        menu.Toggle(Key::F6, lbl::Diameter, shape.byDiameter, msg::DiameterOn, msg::DiameterOff);
        menu.Toggle(Key::F7, lbl::Circumradius, shape.inscribed, msg::CircumradiusOn, msg::CircumradiusOff);
        menu.Act(
            Key::F10, lbl::Rectangle, [] { FlipRectangleMode(); }, SwitchLook(shape.rectangle));
        return menu;
    }

    // Asks until the number is large enough: 2 brings the question back with the error as its
    // prompt, while 3 is stored and reported.
    static Next AskSides(Msg prompt) {
        return AskInteger(prompt, SideCount(), 3, [](int sides) -> std::optional<Next> {
            if (sides > 2) {
                Shape().sides = sides;
                ShowSideCount();
                return std::nullopt;
            }
            return AskSides(msg::TooFewSides);
        });
    }

    void OnSecond(Point p) {
        ClearRubberBand();
        // Returns with the step unchanged, so the second point is asked for again once the count
        // has been corrected with F1.
        if (SideCount() < 3) return wrterri(msg::TooFewSides);
        second_ = p;
        const WallVars& walls = CurrentVars().walls;
        const std::vector<Point> vertices = PolygonVertices(centre_, second_, SideCount(), Shape());
        // Wall objects need to know on which side of the outline they go, so only a preview is
        // shown and the two points are kept for AddWalls. Everything else is added at once.
        if (walls.mode == DrawingMode::Walls && walls.objects) {
            preview_.Show(EdgeLines(vertices));
            step_ = Step::Side;
            return;
        }
        step_ = Step::Centre;
        const lgl_addr layer = CurrentVars().layers.current;
        StopGroupOnLayer(layer);
        AddCentreMarker(PolygonCentre(centre_, second_, Shape()));
        // Each edge is taken as a copy of its own, because the record that was added is handed on
        // to FinishNewFigure.
        for (TEntityRec edge : EdgeLines(vertices)) {
            // The first edge that cannot be added ends the loop. The edges before it stay, and the
            // group is still stopped below.
            if (!AddEntityToLayer(edge, EdgeStyle(), layer)) break;
            FinishNewFigure(edge);
        }
        StopGroupOnLayer(layer);
    }

    // Works out the corners again from the two stored points, since OnSecond keeps no list of
    // them.
    void AddWalls(bool inside) {
        const lgl_addr layer = CurrentVars().layers.current;
        StopGroupOnLayer(layer);
        AddCentreMarker(PolygonCentre(centre_, second_, Shape()));
        AddOutlineWalls(PolygonVertices(centre_, second_, SideCount(), Shape()), inside);
        StopGroupOnLayer(layer);
    }

    Step step_ = Step::Centre;
    // Kept as members because the side click comes one prompt later than the second point.
    Point centre_, second_;
    TemporaryFigure preview_;
};

}  // namespace

void RegisterPolygons() { RegisterState<PolygonState>(StateId::Polygons); }

}  // namespace zk
