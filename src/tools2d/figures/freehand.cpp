// Freehand sketches: after the first click every position of the cursor is a vertex, until the second click makes
// the path lines, 3D lines or one polyline. The path is kept in memory until then, so nothing is left behind when the
// sketch is abandoned.
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/polyline/messages.h"
#include "engine/polyline/vertex_list.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/figures/messages.h"
#include "tools2d/figures/register.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// Adds a vertex for every position that the cursor reports, and shows the path as it grows.
class SketchDrag final : public Drag {
public:
    static constexpr DragMode Sketch{52};

    SketchDrag(std::vector<Point>& path, TemporaryFigure& shown) : Drag(Sketch), path_(path), shown_(shown) {}

    // Empty because the path is shown through the TemporaryFigure that Follow fills, not redrawn
    // from the cursor.
    void Draw(Point /*cursor*/) const override {}

    // Reads the last vertex before pushing the new one, so that the shown segment joins the two.
    // The path must already hold a point, since back() on an empty vector is undefined; the start
    // click puts one there before Prompt sets this drag.
    void Follow(Point cursor) override {
        const Point last = path_.back();
        path_.push_back(cursor);
        TEntityRec segment = InitEntity(EntityKind::Line);
        segment.line = {last, cursor};
        SetEntityStyle(CurrentVars().style, segment);
        shown_.Add(segment);
    }

private:
    // Both references point at members of the command, which must therefore outlive the drag.
    std::vector<Point>& path_;
    TemporaryFigure& shown_;
};

class FreehandState final : public Command {
    Next Prompt() override {
        // The path doubles as the state of the command: while it is empty the start is still to be
        // asked, otherwise a sketch is under way.
        if (path_.empty()) return AskStart();
        SetDrag<SketchDrag>(path_, shown_);
        Menu menu(lbl::Freehand);
        menu.Exit([this] { Finish(); });
        // The end click adds no vertex: its point is ignored, and the path ends at the last
        // position that Follow took. Exit finishes the sketch in the same way.
        return AskPoint(menu, msg::ClickSketchEnd, [this](Point) { Finish(); });
    }

    Next AskStart() {
        ClearRubberBand();
        FreehandOutput& output = CurrentVars().curves.freehand;
        Menu menu(lbl::Freehand);
        menu.Choice(Key::F1, lbl::SketchAsLines, output, FreehandOutput::Lines);
        menu.Choice(Key::F2, lbl::SketchAs3dLines, output, FreehandOutput::Lines3d);
        menu.Choice(Key::F3, lbl::SketchAsPolyline, output, FreehandOutput::Polyline);
        menu.Toggle(Key::F5, lbl::Closed, closed_);
        return AskPoint(menu.Exit(), msg::ClickSketchStart, [this](Point p) { path_ = {p}; });
    }

    void Finish() {
        ClearRubberBand();
        shown_.Clear();
        // Leaving path_ empty sends the next Prompt back to the start click, so that one sketch
        // can follow another.
        const std::vector<Point> path = std::exchange(path_, {});
        const TDrawingVars& vars = CurrentVars();
        const lgl_addr layer = vars.layers.current;
        // Stopping the group here and again at the end keeps the sketch apart from what is added
        // to the layer before and after it.
        StopGroupOnLayer(layer);
        if (vars.curves.freehand == FreehandOutput::Polyline) {
            VertexList vertices;
            for (const Point p : path) vertices.push_back({p});
            AddPolyline(vertices, closed_, false);
        } else {
            AddLines(path, vars.curves.freehand == FreehandOutput::Lines3d);
        }
        StopGroupOnLayer(layer);
    }

    void AddLines(const std::vector<Point>& path, bool in3d) const {
        const TDrawingVars& vars = CurrentVars();
        WrtReport(msg::SketchToLines);
        const auto add = [&](Point from, Point to, bool closing) {
            TEntityRec line = InitEntity(in3d ? EntityKind::Line3d : EntityKind::Line);
            if (!in3d) {
                // A plan line carries the base in the z of its first end and the height in the z
                // of its second.
                line.line = {AtZ(from, vars.z.base), AtZ(to, vars.z.height)};
            } else if (closing) {
                line.line = {AtZ(from, vars.z.base), AtZ(to, vars.z.base)};
            } else {
                // The segment is level, as its second end takes the z of the first.
                line.line = {from, AtZ(to, from.z)};
            }
            // A line that cannot be added counts as 0, and the next ones are still tried.
            if (!AddEntityToLayer(line, vars.style, vars.layers.current)) return 0;
            FinishNewFigure(line);
            return 1;
        };
        int count = 0;
        // The closing line goes in first. Four vertices give 1 + 3 = 4 lines when closed and 3
        // when open.
        if (closed_ && !path.empty()) count += add(path.back(), path.front(), true);
        // Comparing i + 1 with the size keeps an empty path out of the loop; size() - 1 is
        // unsigned and would wrap round.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) count += add(path[i], path[i + 1], false);
        WrtReport(std::to_string(count) + GetMsgText(in3d ? msg::Sketch3dLinesAdded : msg::SketchLinesAdded));
    }

    std::vector<Point> path_;
    // Finish leaves this as it is, so it holds for the next sketch too. The choice of output lives
    // in the drawing's variables instead.
    bool closed_ = false;
    TemporaryFigure shown_;
};

}  // namespace

void RegisterFreehand() { RegisterState<FreehandState>(StateId::Freehand); }

}  // namespace zk
