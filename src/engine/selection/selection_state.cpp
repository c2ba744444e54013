/*
 * Runs one selection as a series of steps: a first point, then at once a picked entity or group,
 * or else a second corner or the further points of a fence. Prompt asks for whatever the current
 * step needs, and the handlers change the step and the points or end the state. Finish ends it
 * with a search that describes what was selected; EndWith ends it with a key for the caller to act
 * on. The step and the points are kept in the caller's arguments, so a selection that a key broke
 * off goes on from the same place, while the mode and the crossing switch belong to the drawing.
 */
#include "engine/selection/selection_state.h"

#include <fmt/format.h>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/picking/pick.h"
#include "engine/command_flags.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/machine.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/mask_state.h"
#include "engine/selection/messages.h"
#include "geometry/plan/distance.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t MinFencePoints = 3;
constexpr std::size_t MaxFencePoints = 100;

// The fence so far, closed by way of the cursor. It is dashed while it selects by crossing.
class FenceDrag final : public Drag {
public:
    explicit FenceDrag(std::vector<Point> points) : Drag(DragMode::Fence), points_(std::move(points)) {}

    void Draw(Point cursor) const override {
        // The cursor joins a copy, so that moving it never adds to the points of the fence.
        std::vector<Point> outline = points_;
        outline.push_back(cursor);
        DrawOutline(outline, Dashed{CurrentDrawing().Vars().selection.crossing});
    }

private:
    std::vector<Point> points_;
};

std::string_view OrdinalSuffix(std::size_t number) {
    constexpr std::string_view Suffixes[] = {"th", "st", "nd", "rd"};
    // The range takes out the numbers whose last digit misleads: 12 gives "th", while 22 is past
    // it and gives "nd" by its last digit, 2.
    const bool regular = (number >= 10 && number <= 20) || number % 10 >= std::size(Suffixes);
    return Suffixes[regular ? 0 : number % 10];
}

std::string FencePrompt(std::size_t number, const std::string& purpose) {
    // The message text chooses the form: one that starts with an asterisk asks for an ordinal, as
    // in "3rd", otherwise the plain number is put between its two messages.
    const std::string lead =
        GetMsg(msg::UseOrdinals).starts_with('*')
            ? fmt::format("{}{}{}{}", GetMsg(msg::BeforeOrdinal), number, OrdinalSuffix(number),
                          GetMsg(msg::AfterOrdinal))
            : fmt::format("{}{}{}", GetMsg(msg::BeforePointNumber), number, GetMsg(msg::AfterPointNumber));
    return lead + purpose + GetMsg(msg::FencePromptEnd);
}

std::string FirstPrompt(SelectionMode mode, const std::string& purpose) {
    if (mode == SelectionMode::Fence) return FencePrompt(1, purpose);
    const Msg what = mode == SelectionMode::Entity  ? msg::TheEntityTo
                     : mode == SelectionMode::Group ? msg::TheGroupTo
                                                    : msg::FirstCornerTo;
    return GetMsg(msg::Select) + GetMsg(what) + purpose + GetMsg(msg::FullStop);
}

// The state that asked for the drawing's last selection, and the mode in which that selection ended.
struct LastSelection {
    std::uint64_t caller = 0;
    // Beginning at the default means that a drawing whose settings hold another mode keeps it at
    // the first selection, since the two then differ.
    SelectionMode modeLeft = SelectionVars{}.mode;  // as the selection last asked in it
};

}  // namespace

EntitySelectionState::EntitySelectionState(SelectArgs& args)
    : drawing_(CurrentDrawing()),
      args_(args),
      step_(args.progress.step),
      points_(args.progress.points),
      settings_(CurrentDrawing().Vars().selection),
      picking_(Flags().pickInputActive, true),
      setsKeyOff_(Flags().setsKeyOff, true),
      passKeys_(Flags().inputFlag, args.passKeys) {
    // This check comes first because AskSecondCorner and FinishArea take the front of the points,
    // which must not be empty. Falling back to the first point also lets the lines below prepare a
    // fresh selection.
    if (step_ == Step::SecondCorner && points_.empty()) StartOver();
    // Crossing is put off for a fresh selection only; one resumed at a later step keeps what the
    // user had switched on.
    if (step_ == Step::FirstPoint) settings_.crossing = false;
    if (step_ == Step::FirstPoint) StartInTheCallersMode();
    if (step_ == Step::FirstPoint || !args.progress.labels) args.progress.labels = SaveLblState();
}

// A command that asks again keeps the mode that its last selection ended in; another starts in the default mode,
// unless a setting has chosen one since.
void EntitySelectionState::StartInTheCallersMode() {
    LastSelection& last = drawing_.Get<LastSelection>();
    const std::uint64_t caller = CurrentMachine().TopSerial();
    // For example, if command 7 left the mode at Group, command 8 finds Group unchanged and gets
    // the default, but a mode set to Fence in between differs from the one left and stays.
    if (caller != last.caller && settings_.mode == last.modeLeft) settings_.mode = SelectionVars{}.mode;
    last.caller = caller;
}

Next EntitySelectionState::Prompt() {
    drawing_.Get<LastSelection>().modeLeft = settings_.mode;  // each key that changes it is followed by a prompt
    switch (step_) {
    case Step::SecondCorner: return AskSecondCorner();
    case Step::Fence: return AskFencePoint();
    // The step is reset before the mask is opened, so that the next prompt asks for a first point
    // and does not open the mask again.
    case Step::Mask: StartOver(); return args_.options.mask ? EditMask(*args_.options.mask) : Next::Again();
    case Step::FirstPoint: return AskFirstPoint();
    }
    return AskFirstPoint();
}

// The caller hears of the keys that were not carried out for it.
Menu EntitySelectionState::Keys() {
    Menu menu;
    for (const Key key : args_.ownKeys) {
        // Own keys that FnKeyConv accepts are left out here, because the later steps give function
        // keys meanings of their own. AskFirstPoint hands them to the caller instead.
        if (!FnKeyConv(key)) menu.On(key, [this, key] { return EndWith(key); });
    }
    return menu.Otherwise([this](Key key) -> std::optional<Next> {
        // At the first point any key not dealt with elsewhere ends the selection. Later on, with
        // points already given, only a key that FnKeyConv rejects does so, and only if the caller
        // did not ask for keys to be passed.
        if (step_ == Step::FirstPoint || (!args_.passKeys && !FnKeyConv(key))) return EndWith(key);
        return std::nullopt;
    });
}

Next EntitySelectionState::AskFirstPoint() {
    Menu menu = Keys();
    // Each function key is entered with the caller's label for it and ends the selection with that
    // key. F1 to F4 and F6 are then entered for the selection's own use.
    for (int number = 1; number <= FunctionKeyCount; ++number) {
        const Key key = FunctionKey(number);
        menu.Act(key, args_.progress.labels->Key(number), [this, key] { return EndWith(key); });
    }
    menu.Choice(Key::F1, lbl::Entity, settings_.mode, SelectionMode::Entity)
        .Choice(Key::F2, lbl::Group, settings_.mode, SelectionMode::Group)
        .Choice(Key::F3, lbl::SelectArea, settings_.mode, SelectionMode::Area)
        .Choice(Key::F4, lbl::Fence, settings_.mode, SelectionMode::Fence)
        .Toggle(Key::F6, lbl::LayerSearch, settings_.allLayers, msg::LayerSearchOn, msg::LayerSearchOff)
        .On(Key::SelectionSets, [this] { return Finish(SearchedLayers()); })
        .Exit([this] { return EndWith(Key::ShiftF10); });
    return AskPoint(menu, FirstPrompt(settings_.mode, args_.purpose), [this](Point p) { return OnFirstPoint(p); });
}

// An empty result leaves the state running for another prompt. In the area and fence modes the
// point begins the outline; otherwise it is a pick, and PickAt itself reports a miss. A missed
// entity can begin an area or a fence at the same point, whereas a missed group just asks again.
std::optional<Next> EntitySelectionState::OnFirstPoint(Point point) {
    const SelectionMode mode = settings_.mode;
    if (mode == SelectionMode::Area || mode == SelectionMode::Fence) {
        Begin(mode == SelectionMode::Area ? Step::SecondCorner : Step::Fence, point);
    } else if (const auto ent = PickAt(point)) {
        TModeRec search = ModeInitWithFilter(LayerSearch::Current, args_.options.mask);
        (mode == SelectionMode::Entity ? ModeSetSingleEntity : ModeSetGroup)(search, *ent);
        args_.selection.point = point;
        return Finish(search);
    } else if (mode == SelectionMode::Entity && Prefs().autoFence) {
        Begin(fencePreferred_ ? Step::Fence : Step::SecondCorner, point);
    }
    return std::nullopt;
}

std::optional<TEntityRec> EntitySelectionState::PickAt(Point point) const {
    TModeRec search = SearchedLayers();
    // Locked layers are left out of the pick unless the caller's options admit them.
    if (!args_.options.pickLocked) mode_lyrlocked(search, LockFilter::Unlocked);
    search.kinds = args_.options.pickKinds;
    return ent_near_pnt(point, search, ReportMiss::Yes);
}

Next EntitySelectionState::AskSecondCorner() {
    Menu menu = Keys();
    menu.Toggle(Key::F1, lbl::Crossing, settings_.crossing, msg::SelectingByCrossing, msg::SelectingByWindow)
        .Exit([this] { StartOver(); });
    if (GridIsTurned()) menu.Toggle(Key::F2, lbl::AlignBox, settings_.alignToAngle);
    if (Prefs().autoFence) {
        // The first corner stays in the list and becomes the first point of the fence. The
        // preference is kept as well, so that the next pick on nothing in this state begins a
        // fence at once.
        const auto toFence = [this] { fencePreferred_ = true, step_ = Step::Fence; };
        menu.Act(Key::F4, lbl::Fence, toFence, SwitchLook(fencePreferred_));
    }

    Rubber().anchor = points_.front();
    SetDrag<SelectionBoxDrag>(SelectionBoxDrag::Sides{GridIsTurned() && settings_.alignToAngle});
    const std::string prompt = GetMsg(msg::SelectSecondCornerTo) + args_.purpose + GetMsg(msg::FullStop);
    return AskPoint(menu, prompt, [this](Point p) { return FinishArea(p); });
}

Next EntitySelectionState::FinishArea(Point corner) {
    const Point first = points_.front();
    const bool turned = GridIsTurned() && settings_.alignToAngle;
    TModeRec search = SearchedLayers();
    // A box turned with the grid is not parallel to the axes, so it is searched as a fence with
    // the box for its outline. The crossing test below needs the same angle.
    if (turned) {
        mode_fence(search, BoxBetween(first, corner, GridAngle()));
    } else {
        mode_box_pt(search, first, corner);
    }
    search.crossing = BoxSelectsByCrossing(first, corner, turned ? GridAngle() : 0);
    args_.selection.point = corner;
    return Finish(search);
}

Next EntitySelectionState::AskFencePoint() {
    Menu menu = Keys();
    menu.Toggle(Key::F1, lbl::Crossing, settings_.crossing)
        .Act(Key::ShiftF7, lbl::BackUp, [this] { TakeBackFencePoint(); })
        .Exit([this] { StartOver(); });
    // From three points on there is an outline to close, so the keys that close it or drop it
    // appear.
    if (points_.size() >= MinFencePoints) {
        menu.Act(Key::ShiftF8, lbl::Cancel, [this] { StartOver(); }).Act(Key::ShiftF10, lbl::CloseOutline, [this] {
            return FinishFence();
        });
    }
    // An area needs just one corner, so the change to it is offered only while at most one point
    // would be carried over. With none, it has to go back to the first point.
    if (Prefs().autoFence && points_.size() <= 1) {
        const auto toArea = [this] {
            fencePreferred_ = false;
            step_ = points_.empty() ? Step::FirstPoint : Step::SecondCorner;
        };
        menu.Act(Key::F4, lbl::Fence, toArea, SwitchLook(fencePreferred_));
    }

    if (points_.size() == 1) SetRubberLine(points_.front());
    if (points_.size() > 1) SetDrag<FenceDrag>(points_);
    return AskPoint(menu, FencePrompt(points_.size() + 1, args_.purpose), [this](Point p) { return OnFencePoint(p); });
}

std::optional<Next> EntitySelectionState::OnFencePoint(Point point) {
    // Set before the closing test, so that a click that closes the fence is also reported as the
    // selection's point.
    args_.selection.point = point;
    // The aperture is a distance in pixels, so how near a click must come to the first point to
    // close the fence depends on the zoom of the current view.
    const double aperture = CurrentView(CurrentDrawing()).pixdis_to_drw(settings_.aperture);
    if (points_.size() + 1 >= MinFencePoints && samepnt2(point, points_.front(), aperture)) return FinishFence();

    points_.push_back(point);
    // The hundredth point is still taken; the fence is then reported full and finished with it.
    if (points_.size() < MaxFencePoints) return std::nullopt;
    wrterri(msg::FenceFull);
    return FinishFence();
}

// Taking back the only point leaves an empty fence that asks for point 1 again; going back once
// more leaves the fence for the first step.
void EntitySelectionState::TakeBackFencePoint() {
    if (points_.empty()) return StartOver();
    points_.pop_back();
}

Next EntitySelectionState::FinishFence() {
    TModeRec search = SearchedLayers();
    mode_fence(search, points_);
    search.crossing = settings_.crossing;
    return Finish(search);
}

void EntitySelectionState::Begin(Step step, Point first) {
    step_ = step;
    points_ = {first};
}

void EntitySelectionState::StartOver() {
    step_ = Step::FirstPoint;
    points_.clear();
}

TModeRec EntitySelectionState::SearchedLayers() const {
    return ModeInitWithFilter(LayerSearch::AsChosen, args_.options.mask);
}

// An empty key tells the caller that something was selected. Starting over clears the progress in
// the caller's arguments, so that its next request begins afresh.
Next EntitySelectionState::Finish(const TModeRec& search) {
    args_.key.reset();
    args_.selection = {search, args_.selection.point};
    StartOver();
    return Next::Return();
}

// The step and the points are left alone, so the caller can act on the key and then resume this
// selection.
Next EntitySelectionState::EndWith(Key key) {
    args_.key = key;
    return Next::Return();
}

}  // namespace zk
