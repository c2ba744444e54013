#include "display/redraw_affected.h"

#include <exception>

#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "kernel/model/search/search.h"
#include "kernel/records/stamps.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// False when the user has interrupted it. Settings are no steps to undo, so neither is their picture.
bool DrawAffected(FunctionRef<bool(const TEntityRec&)> affects, DrawMode mode) {
    const TimeStampUpdate update;
    DrawPipe pipe = pipe_drawnotrack(CurrentDrawing());
    for (const TEntityRec& ent : Entities(CurrentDrawing(), Scan::LayersOn)) {
        if (BreakRequested() != Break::None) return false;
        if (affects(ent)) DrawEntRec(pipe, ent, mode);
    }
    return true;
}

}  // namespace

void ChangeAndRedraw(FunctionRef<bool(const TEntityRec&)> affects, FunctionRef<void()> change) {
    const bool erased = DrawAffected(affects, DrawMode::Erase);
    change();
    ForgetErasedPictures(CurrentDrawing());
    const bool drawn = DrawAffected(affects, DrawMode::Draw);
    // The next regeneration must not replay a mixture of old and new.
    if (!erased || !drawn) CurrentDrawing().Get<ZKDispList>().Clear();
}

void ForgetErasedPictures(Drawing& drawing) {
    if (ZKDispList* list = drawing.Find<ZKDispList>()) list->ForgetHidings();
}

SwitchShownWhile::SwitchShownWhile(bool& setting, bool value, std::function<bool(const TEntityRec&)> affects)
    : drawing_(CurrentDrawing()), setting_(setting), saved_(setting), affects_(std::move(affects)) {
    Set(value);
}

SwitchShownWhile::~SwitchShownWhile() {
    try {
        Set(saved_);
    } catch (const std::exception&) {
        // The switch is back; the picture is drawn afresh at the next regeneration.
        drawing_.Get<ZKDispList>().Clear();
    }
}

void SwitchShownWhile::Set(bool value) {
    if (setting_ == value) return;
    // A drawing that is not shown, as one that is closing, is drawn as its switch says when it is next regenerated.
    if (FindCurrentDrawing() != &drawing_) {
        setting_ = value;
        return;
    }
    ChangeAndRedraw(affects_, [&] { setting_ = value; });
}

}  // namespace zk
