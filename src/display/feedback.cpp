/*
 * Starts feedback on a repaired picture and redirects the drawing's output to it; canvas_, output_
 * and redirection_ build on one another in that order.
 */
#include "display/feedback.h"

#include "display/regenerate.h"
#include "display/screen.h"

namespace zk {
namespace {

Canvas& FreshFrame(Drawing& drawing) {
    RepairPicture(drawing);
    return ScreenOf(drawing).StartFeedback();
}

}  // namespace

Feedback::Feedback(Drawing& drawing)
    : canvas_(FreshFrame(drawing)),
      output_(canvas_, ScreenOf(drawing).Mapping(), {.background = ScreenBackground()}),
      redirection_(drawing, output_),
      pause_(drawing) {}

}  // namespace zk
