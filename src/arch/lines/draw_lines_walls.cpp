/*
 * Runs the drawing of lines, wall objects and walls of lines as one state that prompts, takes an
 * answer and prompts again. `from_` is where the next segment starts, and `to_` is set only while
 * a wall's second point waits for the click on its side. OnPoint sends each point to the handler
 * for the current mode, and the handlers close an undo step for each segment added and note it in
 * `segments_`. FollowUndo compares those notes with the journal's position before the run goes on,
 * and EndRun clears the run's state.
 */
#include "arch/lines/draw_lines_walls.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "arch/lines/line_entity.h"
#include "arch/lines/messages.h"
#include "arch/objects/arch_object.h"
#include "base/settings/program_ini.h"
#include "engine/command_flags.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/state_id.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

bool InPlanView() { return CurrentVars().view.projection == ProjectionKind::Plan; }

bool TogglesLastOneRun() { return Read_Ini_Bool("General", "Temporary Wall Toggles", true); }

}  // namespace

// The mode and the kind of wall are kept as they stand now, so that ModeHasChanged can tell when
// either is switched during the command.
DrawLinesWallsState::DrawLinesWallsState(GetEscArgs& args)
    : args_(args), mode_(CurrentVars().walls.mode), objectWalls_(CurrentVars().walls.objects) {}

Next DrawLinesWallsState::Prompt() {
    if (ModeHasChanged()) {
        EndRun();
        return Next::Return();
    }
    // A pending second point comes before everything else: until `to_` is cleared, each prompt
    // asks for the side.
    if (to_) return DrawsWallObjects() ? AskSide() : AskLineWallSide();

    // Undo may have moved the end of the run or dropped its walls, so this comes before the
    // message and the drag are chosen from `from_` and `walls_`.
    FollowUndo();
    ShowPrompt();
    if (walls_) {
        ShowWallDrag();
    } else if (from_) {
        SetRubberLine(*from_);
    } else if (DrawsWallObjects()) {
        // Saved at each prompt before the first point, so a later restore goes back to the toggles
        // that stood just before the run.
        SaveToggles();
    }

    const TGetPointArgs question{.ownKeys = args_.ownKeys, .returnAfterGlobalKey = true};
    return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) -> std::optional<Next> {
        // The numbers are hidden only during the wait, so the override ends before the answer can
        // add a wall.
        ShowNumbersAgain();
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

// The wall that the next click would add follows the cursor from the end of the last one.
void DrawLinesWallsState::ShowWallDrag() {
    // The walls drawn so far are built first, so that they keep their numbers.
    RebuildChangedArches(CurrentDrawing());
    if (!numbersHidden_) numbersHidden_.emplace(CurrentVars().walls.hideVertexNumbers, true);
    Rubber().anchor = walls_->LastPoint();
    SetDrag<ObjectDrag>(walls_->Record());
}

bool DrawLinesWallsState::ModeHasChanged() const {
    return CurrentVars().walls.mode != mode_ || CurrentVars().walls.objects != objectWalls_;
}

// A key that is not the caller's is dropped and the prompt comes again. Shift+F10 during a run
// ends just the run and stays in the command; other accepted keys end it and go back in `args_`.
std::optional<Next> DrawLinesWallsState::OnKey(Key key) {
    const bool drawing = from_.has_value();
    const bool callers = FnKeyConv(key) || std::ranges::count(args_.ownKeys, key) > 0 || (!drawing && !GetInputFlag());
    if (!callers) return std::nullopt;

    if (drawing && key == Key::ShiftF10) FollowUndo();
    // `lineWalls_` is tested after FollowUndo, which drops the chain when all its segments are
    // undone. Finishing the chain gets an undo step of its own.
    if (drawing && key == Key::ShiftF10 && lineWalls_) {
        lineWalls_->FinishLineWallChain();
        CloseSegment(msg::LineWallStep);
    }
    if (drawing) EndRun();
    if (drawing && key == Key::ShiftF10) {
        RestoreToggles();
        return std::nullopt;
    }
    args_.key = key;
    return Next::Return();
}

// Undo can also happen during the wait for the point, so the run is brought up to date again
// before the point is used.
void DrawLinesWallsState::OnPoint(Point point) {
    FollowUndo();
    if (DrawsWallObjects()) return OnWallPoint(point);
    if (!InPlanView()) return wrterri(msg::LinesNeedPlan);
    if (mode_ == DrawingMode::Walls) return OnLineWallPoint(point);
    if (from_) return ContinueRun(point);
    from_ = point;
}

// The rubber line keeps the waits from closing undo steps, so each segment closes its own.
void DrawLinesWallsState::ContinueRun(Point to) {
    if (samepnt2(*from_, to, Fuzz)) return EndRun();
    // Has to come before the new step. With segments closed at 5, 6 and 7 and an undo back to 5,
    // the notes for 6 and 7 would otherwise count as in force again once new steps reach those
    // positions.
    DropUndoneSegments();
    if (AddLineEntity(*from_, to, LineHeight::Current, CurrentVars().style)) {
        GetUndoBuf().SetStopLabel(GetMsg(msg::LineStep));
        GetUndoBuf().ForceStopPoint();
        NoteSegment(*from_, to);
    } else {
        GetUndoBuf().ForceStopPoint();
    }
    from_ = to;
}

// Segments that were undone cannot come back once a new step is made.
void DrawLinesWallsState::DropUndoneSegments() {
    const std::optional<std::uint64_t> position = GetUndoBuf().Position();
    if (position) std::erase_if(segments_, [&](const RunSegment& segment) { return segment.closedAt > *position; });
}

// Called after the step is closed, so that `closedAt` is the position at which the segment is in
// force. Without a position nothing is noted.
void DrawLinesWallsState::NoteSegment(Point from, Point to) {
    if (const std::optional<std::uint64_t> position = GetUndoBuf().Position())
        segments_.push_back({from, to, *position});
}

// The run goes on from the end of its last segment that is in force, so that a line or wall undone in the middle of
// a run leaves no segment from where it ended.
void DrawLinesWallsState::FollowUndo() {
    const std::optional<std::uint64_t> position = GetUndoBuf().Position();
    if (!from_ || segments_.empty() || !position) return;
    // With (0,0) to (10,0) closed at 5 and (10,0) to (10,10) closed at 6, position 5 gives the end
    // (10,0), and position 4 finds none and gives the start (0,0). Undone notes are kept here, so
    // a redo to 6 moves the end forward again to (10,10).
    const auto inForce = std::ranges::find_if(segments_ | std::views::reverse,
                                              [&](const RunSegment& segment) { return segment.closedAt <= *position; });
    const Point end = inForce == segments_.rend() ? segments_.front().from : inForce->to;
    // The lines of a wall drawn as lines join the corner with the last segment in force, wherever it ends.
    if (lineWalls_) {
        // The distance to `rend` counts the segment found and all before it: the second of three
        // gives 2.
        const auto inForceCount = static_cast<std::size_t>(std::distance(inForce, segments_.rend()));
        if (inForceCount == 0) {
            lineWalls_.reset();
        } else {
            lineWalls_->KeepSegments(inForceCount);
        }
    }
    if (end == *from_) return;
    from_ = end;
    SetLastPoint(CurrentDrawing(), end);
    if (!walls_) return;
    // With every wall of the run undone, the next one is a first one again, and its side is asked for.
    if (inForce == segments_.rend()) {
        walls_.reset();
    } else {
        walls_->GoBackTo(end);
    }
}

void DrawLinesWallsState::OnWallPoint(Point point) {
    if (!from_) {
        if (!CurrentLayerUnlocked()) return wrterri(msg::LayerLocked);
        if (!InPlanView()) return wrterri(msg::LinesNeedPlan);
        StopGroupOnLayer(CurrentVars().layers.current);
        from_ = point;
        // The first wall is built only after the second point or the side click, so the toggles
        // are kept as they stood at each point.
        fromToggles_ = CurrentWallToggles(CurrentDrawing());
        return;
    }
    if (!InPlanView()) return wrterri(msg::LinesNeedPlan);
    // A click on the same point is ignored here, while for lines and walls of lines it ends the
    // run.
    if (samepnt2(*from_, point, Fuzz)) return;

    if (!walls_) {
        to_ = point;
        // `to_` must be set before OnSide, which takes the second point from it. If the side
        // matters, the next prompt asks for it.
        toToggles_ = CurrentWallToggles(CurrentDrawing());
        // Either side draws the same wall: it is taken as though the side were clicked on the left.
        if (WallRun(CurrentDrawing()).SideIsMoot()) OnSide(point + vec_perp(point - *from_));
        return;
    }
    DropUndoneSegments();
    if (walls_->Continue(point, CurrentWallToggles(CurrentDrawing()))) {
        CloseSegment(msg::WallStep);
        NoteSegment(*from_, walls_->LastPoint());
    }
    // The run continues from the wall's own last point rather than the click, so that the two
    // agree on where the next wall starts.
    from_ = walls_->LastPoint();
}

Next DrawLinesWallsState::AskSide() {
    caller_.RestoreMenu();
    // This run adds nothing; it is made just to read the justification of the style.
    WallRun probe(CurrentDrawing());
    wrtmsgi(probe.StyleJustification() == WallJustification::LastLine ? msg::ClickSideOfFirstLine
                                                                      : msg::ClickSideOfWall);
    ClearRubberBand();
    Rubber().anchor = *to_;
    // The arrow stands at a right angle to the wall: from (0,0) to (10,0) the angle is 0 and the
    // arrow points along pi / 2.
    SetDrag<SideArrowDrag>(angle(*from_, *to_) + Pi / 2);

    const TGetPointArgs question{.ownKeys = args_.ownKeys, .returnAfterGlobalKey = true};
    return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) -> std::optional<Next> {
        if (answer.key) return OnSideKey(*answer.key);
        OnSide(answer.point);
        return std::nullopt;
    });
}

std::optional<Next> DrawLinesWallsState::OnSideKey(Key key) {
    // `to_` is still set, so after an ignored key the side is asked for again.
    if (!FnKeyConv(key)) return std::nullopt;
    RestoreToggles();
    EndRun();
    if (key == Key::ShiftF10) return std::nullopt;
    args_.key = key;
    return Next::Return();
}

// Needs both `from_` and `to_`. Taking `to_` out ends the side question, and the run is made
// before the side is worked out because its justification decides the result.
void DrawLinesWallsState::OnSide(Point side) {
    const Point to = *std::exchange(to_, std::nullopt);
    walls_ = std::make_unique<WallRun>(CurrentDrawing());
    const WallSide wallSide = SideOfWall(*from_, to, side, walls_->StyleJustification());
    DropUndoneSegments();
    if (walls_->Begin(*from_, fromToggles_, to, toToggles_, wallSide)) {
        CloseSegment(msg::WallStep);
        NoteSegment(*from_, walls_->LastPoint());
    }
    from_ = walls_->LastPoint();
    SetLastPoint(CurrentDrawing(), *from_);  // the click on the side is no point of the wall
}

// The label is set before the stop point, which closes the step.
void DrawLinesWallsState::CloseSegment(Msg label) {
    GetUndoBuf().SetStopLabel(GetMsg(label));
    GetUndoBuf().ForceStopPoint();
}

void DrawLinesWallsState::OnLineWallPoint(Point point) {
    if (!from_) {
        if (!CurrentLayerUnlocked()) return wrterri(msg::LayerLocked);
        StopGroupOnLayer(CurrentVars().layers.current);
        from_ = point;
        return;
    }
    if (samepnt2(*from_, point, Fuzz)) return EndRun();
    if (!lineWalls_) RemindOfRunEnds();
    if (!lineWalls_ && LineWallNeedsSide(CurrentVars().walls)) {
        to_ = point;
        return;
    }
    // No side is needed in this case, so the `false` passed for left is only a filler.
    if (!lineWalls_) lineWalls_ = std::make_unique<LineWallChain>(LineWallLayout(CurrentVars().walls, false));
    AddLineWallSegment(point);
}

Next DrawLinesWallsState::AskLineWallSide() {
    caller_.RestoreMenu();
    wrtmsgi(msg::ClickSideOfWall);
    SetRubberLine(*from_);
    const TGetPointArgs question{.ownKeys = args_.ownKeys, .returnAfterGlobalKey = true};
    return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) -> std::optional<Next> {
        // Cleared before the answer is looked at, so every way out of here leaves the side
        // question.
        const Point to = *std::exchange(to_, std::nullopt);
        if (answer.key) {
            if (!FnKeyConv(*answer.key)) return std::nullopt;
            EndRun();
            if (*answer.key == Key::ShiftF10) return std::nullopt;
            args_.key = *answer.key;
            return Next::Return();
        }
        // For a wall from (0,0) to (10,0) and a click at (5,3), the cross product of (10,0) and
        // (-5,3) is 30, so the side is left. A click in line with the wall gives 0 and counts as
        // right.
        const bool left = vec_cross(to - *from_, answer.point - to).z > 0;
        lineWalls_ = std::make_unique<LineWallChain>(LineWallLayout(CurrentVars().walls, left));
        AddLineWallSegment(to);
        // `from_` is empty if the segment closed the chain and ended the run.
        if (from_) SetLastPoint(CurrentDrawing(), *from_);
        return std::nullopt;
    });
}

// The ends are treated only when the run is finished, so the first segment says what will happen to them.
void DrawLinesWallsState::RemindOfRunEnds() {
    switch (CurrentVars().walls.ends) {
    case WallEnds::Open: return;
    case WallEnds::Join: return WrtReport(msg::RunEndsJoined);
    case WallEnds::Cap: return WrtReport(msg::RunEndsCapped);
    }
}

void DrawLinesWallsState::AddLineWallSegment(Point to) {
    DropUndoneSegments();
    const LineWallChain::Result result = lineWalls_->BuildLineWallSegment(*from_, to);
    if (result != LineWallChain::Result::Refused) {
        CloseSegment(msg::LineWallStep);
        NoteSegment(*from_, to);
    }
    // A closing segment is given its undo step and note like any other before the run ends.
    if (result == LineWallChain::Result::Closed) return EndRun();
    from_ = to;
}

void DrawLinesWallsState::SaveToggles() {
    if (TogglesLastOneRun()) savedToggles_ = CurrentVars().objects;
}

// Only the join and cap toggles go back; other object defaults changed during the run stay.
// Nothing happens if none were saved.
void DrawLinesWallsState::RestoreToggles() {
    if (!savedToggles_) return;
    TObjectDefaultsRec& toggles = CurrentVars().objects;
    toggles.joinWalls = savedToggles_->joinWalls;
    toggles.capWalls = savedToggles_->capWalls;
}

void DrawLinesWallsState::ShowNumbersAgain() { numbersHidden_.reset(); }

// Can be called with no run going. The saved toggles are left alone, so RestoreToggles still works
// afterwards, and stopping the group keeps what is drawn next out of this run's group.
void DrawLinesWallsState::EndRun() {
    ShowNumbersAgain();
    from_.reset();
    to_.reset();
    segments_.clear();
    walls_.reset();
    lineWalls_.reset();
    StopGroupOnLayer(CurrentVars().layers.current);
}

}  // namespace zk
