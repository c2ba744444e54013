/*
 * Waits for a point, or for a key that the asker has to handle, and turns picks and keys into an
 * answer, a side question or a further wait. Wait sets waiting_ and Resume clears it: if it was
 * set, new input has come; if not, a side question has ended without an answer. BeginSideQuestion
 * keeps what the side question disturbs, for AfterSideQuestion or Finish to bring back. Every
 * answer passes through Finish, with args_.key empty for a point and set for a key.
 */
#include "engine/prompts/point_state.h"
#include "display/picking/pick.h"
#include "engine/snaps/object_snap.h"

#include "engine/command_flags.h"
#include "engine/cursor/feedback.h"
#include "engine/hooks.h"
#include "engine/machine/machine.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/key_map.h"
#include "engine/prompts/messages.h"
#include "engine/prompts/typed_point.h"
#include "engine/selection/clipboard_selection.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

std::optional<Point> SnapPointAtCursor() {
    SnapCursor(CurrentDrawing());
    // The template pane shows pictures of symbols, which have no points in the drawing.
    if (!Cursor().insideWindow || Cursor().inSecondPane) return std::nullopt;
    // Searches around the raw mouse position and not the led cursor, as PickNearestEntity does.
    const auto found = ObjectSnapAt(CurrentDrawing(), Cursor().raw, {.report = true});
    return found ? std::optional(found->point) : std::nullopt;
}

// Under the mouse itself: angle snap may have led the cursor far away from it.
std::optional<TEntityRec> PickNearestEntity() { return ent_near_pnt(Cursor().raw, mode_init1()); }

void Open(PopupMenu menu) {
    if (EngineHooks().openPopupMenu) return EngineHooks().openPopupMenu(menu);
    NotAvailable("The pop-up menu");
}

void OpenLampMenu(std::size_t lamp) {
    if (EngineHooks().openLampMenu) return EngineHooks().openLampMenu(lamp);
    NotAvailable("The pop-up menu");
}

void Mark(Point point) {
    if (CurrentVars().input.markPoints) DrawPickMarker(CurrentDrawing(), point);
}

}  // namespace

// Keeps the rubber band that the asker set up, because side questions clear it and Wait has to put
// it back. The other members change engine settings for the time of the question; a question for a
// symbol turns browser inserts off, so that a click in the second pane answers it.
GetPointState::GetPointState(TGetPointArgs& args)
    : args_(args),
      rubberBand_(Rubber()),
      input3d_(Cursor().input3d, args.options.in3d),
      browserInserts_(Flags().browserInserts, !args.options.forSymbol),
      pointPrompt_(Flags().pointPrompt, true) {}

Next GetPointState::Enter() {
    ApplyView();
    return Wait();
}

Next GetPointState::Resume() {
    if (!std::exchange(waiting_, false)) return AfterSideQuestion();
    const TInputRequestRec& input = CurrentMachine().Input();
    return input.IsPick() ? OnPick(input) : OnKey(input);
}

Next GetPointState::OnPick(const TInputRequestRec& input) {
    // A click in the second pane may start a command of its own. If the hook starts none, the
    // click is handled below like any other.
    const auto& paneClicked = EngineHooks().paneClicked;
    if (Cursor().inSecondPane && Flags().browserInserts && paneClicked) {
        if (auto started = paneClicked(CurrentDrawing(), input.point, input.kind)) {
            BeginSideQuestion();
            return *started;
        }
    }
    switch (input.kind) {
    case InputKind::Pick: return Answer(input.point, PointSource::Pointer);
    case InputKind::SnapPick: return Snap();
    case InputKind::SnapAndStay: return SnapAndStay();
    case InputKind::LockedSnapPick: return SnapWithLock();
    case InputKind::EntityPick: return FollowLink();
    case InputKind::ContextPick: return OpenPopupMenu();
    default: return Wait();
    }
}

Next GetPointState::OnKey(const TInputRequestRec& input) {
    const Key typed = input.key;
    // Set before any branch, so that a key answer also tells where the cursor stood.
    args_.point = input.point;
    if (typed == Key::Enter) return Answer(input.point, PointSource::Pointer);
    // Has to come before the next tests: otherwise Space would open the typed point of the plan,
    // and the 3D question would never see it.
    if (args_.options.in3d && (typed == Key::Space || typed == Key::Insert)) return Answer(typed);
    if (typed == Key::Space) return TypePoint(std::nullopt);
    if (StartsCoordinates(typed)) return TypePoint(typed);
    if (typed == Key::SelectionSets && !Flags().setsKeyOff)
        return BeginSideQuestion(), SelectForClipboard({.selectAll = true});

    // From here on the command counts and not the character. The caller's own keys are compared
    // with the command, and that is what they get back.
    const Key key = CommandOf(typed);
    if (key == Key::Snap) return Snap();
    const bool callers = FnKeyConv(key) || std::ranges::count(args_.ownKeys, key) > 0 || !GetInputFlag();
    return callers ? Answer(key) : PassOn(key);
}

Next GetPointState::Snap() {
    const auto found = SnapPointAtCursor();
    return found ? Answer(*found, PointSource::Snap) : Wait();
}

// Makes the snapped point the last point without answering, so that the next point can be given
// relative to it.
Next GetPointState::SnapAndStay() {
    if (const auto found = SnapPointAtCursor()) {
        SetLastPoint(CurrentDrawing(), *found);
        Mark(*found);
    }
    return Wait();
}

Next GetPointState::SnapWithLock() {
    // Taken off the cursor before the snap, so that a lock serves one pick.
    const PointLock lock = std::exchange(Cursor().lock, PointLock::None);
    const auto found = SnapPointAtCursor();
    if (!found) return Wait();
    BeginSideQuestion();
    return *AskLockedPoint(lock, rubberBand_.anchor, *found, [this](Point p) { return Answer(p, PointSource::Snap); });
}

// A rubber band cannot go on in another view, so the command is taken back a step.
Next GetPointState::FollowLink() {
    const auto ent = PickNearestEntity();
    if (!ent || ShowViewLinkedTo(*ent)) return rubberBand_.IsActive() ? Answer(Key::ShiftF10) : Wait();
    // The entity has no linked view yet, so the linker asks for one. It lives in a member because
    // its question goes on after this call.
    BeginSideQuestion();
    return linker_.emplace(ent->addr).Prompt();
}

Next GetPointState::OpenPopupMenu() {
    if (CurrentVars().plot.layoutMode) {
        Open(PopupMenu::Plot);
    } else {
        auto ent = PickNearestEntity();
        // A lamp is tried before the entity, since both can lie under the same click.
        if (const auto lamp = LampPickedAt(CurrentDrawing(), Cursor().raw, ent)) {
            OpenLampMenu(*lamp);
        } else if (ent) {
            // The entity menu finds its entity in the Picked set, so what an earlier click left
            // there has to go first.
            ssClear(SelectionSet::Picked);
            ssAdd(SelectionSet::Picked, *ent);
            Open(PopupMenu::Entity);
        }
    }
    return Wait();
}

Next GetPointState::TypePoint(std::optional<Key> firstKey) {
    // The key that opened the question is also the first character of the coordinates, so it goes
    // back to the front of the buffer for the field to read.
    if (firstKey) KeyBufferPushFront(*firstKey);
    BeginSideQuestion();
    return AskTypedPoint([this](Point p) { return Answer(p, PointSource::Typed); });
}

Next GetPointState::PassOn(Key key) {
    if (key == Key::ParallelView && args_.options.view == ProjectionKind::Plan) {
        wrterri(msg::CommandNeedsPlan);
        return Answer(key);
    }
    if (key != Key::ToggleOrtho || CurrentVars().input.style != InputStyle::DirectionDistance) ClearRubberBand();
    return RunQuickCommand(key, [this, key] {
        // The quick command may have changed the projection or moved the anchor. Both are set
        // right before the question goes on or the key is handed back.
        ApplyView();
        Rubber().anchor = rubberBand_.anchor;
        return args_.returnAfterGlobalKey ? Answer(key) : Wait();
    });
}

void GetPointState::BeginSideQuestion() {
    interrupted_.emplace();
    ClearRubberBandKeepDrag();
}

Next GetPointState::AfterSideQuestion() {
    // The first digit of a question that could not be put would come straight back, and put it again.
    if (KeyBufferHasKeys() && KeyBufferPeek() == CurrentMachine().Input().key) KeyBufferPop();

    // The exchange empties the member before Restore runs, so that a later Finish does not restore
    // the menu a second time.
    if (interrupted_) std::exchange(interrupted_, std::nullopt)->Restore();
    const bool linked = linker_.has_value();
    // Read above and then cleared, or the next side question would be taken for a finished link.
    linker_.reset();
    return linked && rubberBand_.IsActive() ? Answer(Key::ShiftF10) : Wait();
}

void GetPointState::ApplyView() const {
    const auto wanted = args_.options.view;
    if (wanted && wanted != CurrentVars().view.projection) ChangeViewMode(CurrentDrawing(), *wanted);
}

Next GetPointState::Wait() {
    // The band is set anew at every wait, since snaps, commands and side questions may have
    // cleared it.
    Rubber() = rubberBand_;
    waiting_ = true;
    return Next::Wait();
}

Next GetPointState::Answer(Point point, PointSource source) {
    CursorState& cursor = Cursor();
    args_.key.reset();
    args_.snapped = cursor.lastPointSnapped = source == PointSource::Snap;
    // Only a snap in a 3D question keeps its own z. With the base at 10, a corner snapped at z 3
    // is answered at 3 in 3D and at 10 otherwise; clicked and typed points get 10 in both.
    args_.point = args_.snapped && args_.options.in3d ? point : AtZ(point, CurrentVars().z.base);
    cursor.source = source;
    cursor.raw = args_.snapped ? args_.point : AtZ(cursor.raw, args_.point.z);
    // A point in the second pane is not one of the drawing, so the last point and the anchor stay
    // as they were.
    if (!cursor.inSecondPane) {
        SetLastPoint(CurrentDrawing(), args_.point);
        Rubber().anchor = args_.point;
        cursor.pointGiven = true;
    }
    Mark(args_.point);
    return Finish();
}

Next GetPointState::Answer(Key key) {
    args_.key = key;
    args_.point.z = CurrentVars().z.base;
    return Finish();
}

Next GetPointState::Finish() {
    // Set when the answer came out of a side question, whose menu is still up at this point.
    if (interrupted_) interrupted_->RestoreMenu();
    ClearRubberBand();
    return Next::Return();
}

}  // namespace zk
