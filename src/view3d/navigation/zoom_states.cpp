/*
 * Zooms the current drawing to an area, either at once to a box handed over as arguments or to one
 * that the user clicks corner by corner. RegisterZoomStates ties both states to their ids, under
 * which they are started.
 */
#include "view3d/navigation/zoom_states.h"

#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/prompts/ask_point.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"

namespace zk {
namespace {

class ZoomBoxState final : public Command {
public:
    explicit ZoomBoxState(const ZoomBoxArgs& args) : box_(Box::Around({args.a, args.b})) {}

private:
    Next Prompt() override {
        ZoomToBox(CurrentDrawing(), box_);
        return Next::Return();
    }

    Box box_;
};

class WindowInState final : public ViewCommand {
    Next Prompt() override {
        // This handler only stores the point, so the next Prompt finds corner_ set and goes on to
        // the second corner.
        if (!corner_) return AskPoint(Options().Exit(), msg::ZoomFirstCorner, [this](Point p) { corner_ = p; });
        SetRubberBox(*corner_);
        // Leaving here empties corner_, which leads back to the first corner instead of ending the
        // command.
        return AskPoint(Options().Exit([this] { corner_.reset(); }), msg::ZoomSecondCorner, [this](Point p) {
            ZoomToBox(CurrentDrawing(), Box::Around({*corner_, p}));
            return Next::Return();
        });
    }

    static Menu Options() {
        // Remeasure is captured by value, since the handler runs after Options has returned.
        const auto toExtents = [](Remeasure remeasure) {
            return [remeasure] {
                ZoomToExtents(CurrentDrawing(), remeasure);
                return Next::Return();
            };
        };
        return Menu(lbl::ZoomWindow)
            .Act(Key::F1, lbl::ZoomExtents, toExtents(Remeasure::No))
            .Act(Key::F2, lbl::ZoomRemeasured, toExtents(Remeasure::Yes));
    }

    std::optional<Point> corner_;
};

}  // namespace

void RegisterZoomStates() {
    RegisterState<ZoomBoxState, ZoomBoxArgs>(StateId::ZoomBox);
    RegisterState<WindowInState>(StateId::WindowIn);
}

}  // namespace zk
