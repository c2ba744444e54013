/*
 * Sends single lines to the output target of the current drawing, and draws nothing when it has
 * none.
 */
#include "display/lines.h"

#include "display/output/canvas_output.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

OutputTarget* CurrentOutput() { return CurrentDrawing().Get<DefaultOutput>().target; }

}  // namespace

void DrawLineSeg(int colour, int width, DrawMode mode, Point from, Point to) {
    if (OutputTarget* output = CurrentOutput()) output->AddStroke({from, to, mode, width, colour});
}

bool DrawXorLine(int colour, DrawMode mode, Point from, Point to) {
    // Only a CanvasOutput takes these lines; with another target, or none, the answer is false.
    auto* output = dynamic_cast<CanvasOutput*>(CurrentOutput());
    return output && output->OutputSegment({from, to, mode, 1, colour});
}

}  // namespace zk
