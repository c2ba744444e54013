#include "arch/lines/draw_lines_walls.h"

#include "arch/lines/line_entity.h"
#include "arch/lines/messages.h"
#include "engine/command_flags.h"
#include "engine/cursor/rubber_band.h"
#include "geometry/plan/distance.h"
#include "kernel/entities/groups.h"
#include "kernel/undo/journal.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

const TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

bool InPlanView() { return Vars().view.projection == ProjectionKind::Plan; }

}  // namespace

DrawLinesWallsState::DrawLinesWallsState(GetEscArgs& args)
    : args_(args), mode_(Vars().walls.mode), objectWalls_(Vars().walls.objects) {}

Next DrawLinesWallsState::Prompt() {
    if (ModeHasChanged()) {
        EndRun();
        return Next::Return();
    }
    ShowPrompt();
    if (from_) SetRubberLine(*from_);

    const TGetPointArgs question{.ownKeys = args_.ownKeys, .returnAfterGlobalKey = true};
    return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) -> std::optional<Next> {
        if (answer.key) return OnKey(*answer.key);
        OnPoint(answer.point);
        return std::nullopt;
    });
}

void DrawLinesWallsState::ShowPrompt() const {
    caller_.RestoreMenu();
    if (!args_.standardPrompt) return caller_.RestoreMessage();
    wrtmsgi(from_ ? msg::NextPointOfLine : InPlanView() ? msg::FirstPointOfLine : msg::ChooseCommand);
}

bool DrawLinesWallsState::ModeHasChanged() const {
    return Vars().walls.mode != mode_ || Vars().walls.objects != objectWalls_;
}

std::optional<Next> DrawLinesWallsState::OnKey(Key key) {
    const bool drawing = from_.has_value();
    const bool callers = FnKeyConv(key) || std::ranges::count(args_.ownKeys, key) > 0 || (!drawing && !GetInputFlag());
    if (!callers) return std::nullopt;

    if (drawing) EndRun();
    if (drawing && key == Key::ShiftF10) return std::nullopt;
    args_.key = key;
    return Next::Return();
}

void DrawLinesWallsState::OnPoint(Point point) {
    if (!InPlanView()) return wrterri(msg::LinesNeedPlan);
    if (mode_ == DrawingMode::Walls) return NotAvailable("Drawing walls");
    if (from_) return ContinueRun(point);
    from_ = point;
}

// The rubber line keeps the waits from closing undo steps, so each segment closes its own.
void DrawLinesWallsState::ContinueRun(Point to) {
    if (samepnt2(*from_, to, Fuzz)) return EndRun();
    if (AddLineEntity(*from_, to, LineHeight::Current, Vars().style)) GetUndoBuf().SetStopLabel(GetMsg(msg::LineStep));
    GetUndoBuf().ForceStopPoint();
    from_ = to;
}

void DrawLinesWallsState::EndRun() {
    from_.reset();
    StopGroupOnLayer(Vars().layers.current);
}

}  // namespace zk
