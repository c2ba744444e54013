// The layout frame: the sheet at a detail's scale, which the user places over the drawing to choose what the detail
// shows. Page Up and Page Down change the scale.
#include "base/scoped.h"
#include "base/units/formats.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/sheets.h"
#include "plot/menu/messages.h"
#include "plot/menu/plot_frame.h"
#include "plot/menu/states.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

// The cursor holds the middle of the frame.
constexpr int MiddleAnchor = 2;

class LayoutFrameState final : public Command {
public:
    explicit LayoutFrameState(LayoutFrameArgs& args) : args_(args), drawing_(CurrentDrawing()) {
        detail_ = args.detail ? ReadSavedView(drawing_, args.detail) : std::nullopt;
        scale_ = detail_ ? detail_->scaleIndex : drawing_.Vars().plot.scaleIndex;
    }

private:
    Next Prompt() override {
        ShowFrameScale(drawing_, scale_);
        SetDrag<SheetOutlineDrag>(OutlineOf(drawing_, FrameSize()), Point{}, std::vector<Edge>{},
                                  SheetOutlineDrag::Follows::Yes);
        Menu keys(lbl::LayoutTitle);
        keys.On(Key::PageUp, [this] { ChangeScale(+1); }).On(Key::PageDown, [this] { ChangeScale(-1); }).Exit();
        return AskPoint(keys, msg::PlaceDetailFrame, [this](Point at) {
            Place(at);
            return Next::Return();
        });
    }

    // The sheet's printable area at the scale, in the drawing.
    Point FrameSize() const { return SheetWindowSize(drawing_, scale_); }

    void ChangeScale(int by) {
        const int next = scale_ + by;
        if (next >= 1 && next <= drawing_.Vars().lists.scales.count) scale_ = next;
    }

    void Place(Point at) {
        const Point origin = at - FrameSize() / 2;
        args_.origin = Point{origin.x, origin.y};
        args_.scaleIndex = scale_;
        if (!detail_) return;
        detail_->originX = origin.x;
        detail_->originY = origin.y;
        detail_->scaleIndex = scale_;
        PutAttrib(*detail_, PointAttrib("ZK-PLOT_INS", {MiddleAnchor, MiddleAnchor, 1}));
        view_update(*detail_);
    }

    LayoutFrameArgs& args_;
    Drawing& drawing_;
    std::optional<SavedViewRec> detail_;
    int scale_ = 1;
    Finally<void (*)()> clear_{[] { ClearRubberBand(); }};
};

}  // namespace

void RegisterLayoutFrame() { RegisterState<LayoutFrameState, LayoutFrameArgs>(StateId::LayoutFrame); }

}  // namespace zk
