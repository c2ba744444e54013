/*
 * Keeps the endless lines of commands in a slot of their drawing and paints them from there. Each
 * ShownConstructionLine adds one line to the slot and takes it out again when hidden or destroyed,
 * and either change asks the screen for a repaint.
 */
#include "engine/cursor/construction_lines.h"

#include <algorithm>

#include "display/output/picture_sink.h"
#include "display/screen.h"
#include "engine/cursor/drag.h"
#include "geometry/plan/clip.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/views/view.h"

namespace zk {
namespace {

constexpr int Grey = 8;
constexpr int DashedLineType = 3;
constexpr double DashPeriod = 16;  // pixels

void RequestRepaint(Drawing& drawing) {
    if (Screen* screen = drawing.Find<Screen>()) screen->repaintNeeded();
}

}  // namespace

void ShownConstructionLine::Show(Point a, Point b) {
    // The old line must go first: once line_ is overwritten, nothing could find it in the slot.
    Hide();
    // Remembered because another drawing may be current by the time the line is hidden.
    drawing_ = &CurrentDrawing();
    line_ = {a, b};
    drawing_->Get<ConstructionLines>().lines.push_back(line_);
    RequestRepaint(*drawing_);
}

void ShownConstructionLine::Hide() {
    if (!drawing_) return;
    // A drawing that is closing may have dropped its slots already.
    if (ConstructionLines* shown = drawing_->Find<ConstructionLines>()) {
        // Lines are found by value. If two owners show equal lines, each takes out one, and the
        // other stays visible.
        const auto mine = std::ranges::find(shown->lines, line_);
        if (mine != shown->lines.end()) shown->lines.erase(mine);
    }
    RequestRepaint(*drawing_);
    drawing_ = nullptr;
}

void DrawConstructionLines(Drawing& drawing) {
    const ConstructionLines* shown = drawing.Find<ConstructionLines>();
    if (!shown || shown->lines.empty()) return;
    const View view = CurrentView(drawing);
    DrawPipe pipe = pipe_initdrag(drawing, static_cast<int>(DragMode::SelectionBox));
    pipe.lineTypesOn = true;
    // The spacing is in view units, so 16 pixels at 0.5 units per pixel make a period of 8.
    const PenStyle pen{.colour = Grey, .lineType = DashedLineType, .weight = 1, .spacing = DashPeriod * view.pixelSize};
    for (const Segment& line : shown->lines) {
        // A line that misses the window yields nothing and is skipped.
        if (const auto across = clip_infline(line.from, line.to, view.window)) {
            pipe_drawstyled(pipe, across->from, across->to, Matrix{}, pen, DrawMode::Drag, drawing);
        }
    }
}

}  // namespace zk
