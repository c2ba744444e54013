// The commands that put doors and windows into walls: two points along a wall, or three for one that stands free.
#include "arch/openings/opening_command.h"

#include "arch/commands/style_replace.h"
#include "arch/openings/door.h"
#include "arch/openings/messages.h"
#include "arch/openings/wall_layer.h"
#include "arch/openings/window.h"
#include "arch/styles/named_styles.h"
#include "arch/ui/style_editors.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// The distance below which two points count as one. OnSecond also holds a fixed width to it, so a
// width of zero is refused like two clicks on one spot.
constexpr double SamePoint = 1e-12;
// Clicks closer than this to the fixed width were meant to give it.
constexpr double AsClicked = 0.5;

// What tells the door command from the window command.
struct OpeningKind {
    EntityKind kind;
    Label title;
    Label byEdges, marker, cutsWall, bySill, style, replace;
    Msg byEdgesOn, byEdgesOff, bySillOn, bySillOff;
    Msg styleIs, noWidth, frameFailed, pastWallEnd, widerThanCurvedPiece, madeFixedWidth;
    // Doubles as the test for a door: the sill setting, the prompts and the choice of style editor
    // go by it.
    bool hasHinge;
};

// Filled in by position, so the order must follow the fields of OpeningKind. Neighbouring labels
// and messages share a type, and two that changed places would still compile.
constexpr OpeningKind Doors{EntityKind::Door,
                            lbl::DoorTitle,
                            lbl::DoorByEdges,
                            lbl::DoorMarker,
                            lbl::DoorCutsWall,
                            lbl::DoorBySill,
                            lbl::DoorStyle,
                            lbl::ReplaceDoorStyles,
                            msg::DoorByEdgesOn,
                            msg::DoorByEdgesOff,
                            msg::DoorBySillOn,
                            msg::DoorBySillOff,
                            msg::DoorStyleIs,
                            msg::DoorHasNoWidth,
                            msg::DoorFrameFailed,
                            msg::DoorPastWallEnd,
                            msg::DoorWiderThanCurvedPiece,
                            msg::DoorMadeFixedWidth,
                            true};
constexpr OpeningKind Windows{EntityKind::Window,
                              lbl::WindowTitle,
                              lbl::WindowByEdges,
                              lbl::WindowMarker,
                              lbl::WindowCutsWall,
                              lbl::WindowBySill,
                              lbl::WindowStyle,
                              lbl::ReplaceWindowStyles,
                              msg::WindowByEdgesOn,
                              msg::WindowByEdgesOff,
                              msg::WindowBySillOn,
                              msg::WindowBySillOff,
                              msg::WindowStyleIs,
                              msg::WindowHasNoWidth,
                              msg::WindowFrameFailed,
                              msg::WindowPastWallEnd,
                              msg::WindowWiderThanCurvedPiece,
                              msg::WindowMadeFixedWidth,
                              false};

std::unique_ptr<TZKArchOpening> NewOpening(EntityKind kind) {
    const ObjectOrigin origin{CurrentDrawing(), kind};
    if (kind == EntityKind::Door) return std::make_unique<TZKDoor>(origin);
    return std::make_unique<TZKWindow>(origin);
}

// Prompt asks for the point that step_ calls for, and the On handlers check the click, store it
// and move step_ on. One opening_ serves for every placement: it is filled, added to the drawing,
// emptied and filled again.
class OpeningCommand final : public Command {
public:
    // ent_ is made around *opening_, so opening_ must stay declared before it: members are
    // initialised in the order of their declaration.
    explicit OpeningCommand(const OpeningKind& kind)
        : kind_(kind), opening_(NewOpening(kind.kind)), ent_(DbInitEntity(CurrentDrawing(), kind.kind, *opening_)) {}

private:
    enum class Step { First, Second, Third };

    // The settings are applied anew on each call, so that one changed by a key between two clicks
    // also reaches an opening that is half placed.
    Next Prompt() override {
        ApplyOptions();
        // A question about layers goes before the point. step_ is left alone, so the same step is
        // still to be asked for afterwards.
        if (auto question = layers_.PendingQuestion()) return *std::move(question);
        // The exchange clears the flag, so the style is reported once at the start and once after
        // each visit to the style editor.
        if (std::exchange(showStyle_, false)) WrtReport(GetMsg(kind_.styleIs) + opening_->GetStyleName());
        ClearRubberBand();

        switch (step_) {
        case Step::First:
            // Leaving by the exit key and a frame that failed both come back to the first step
            // with points still in the list; they are dropped here.
            opening_->Points().Clear();
            return AskPoint(Keys(), FirstPrompt(), [this](Point p) { OnFirst(p); });
        case Step::Second:
            // The second click completes an associable opening, so the object itself follows the
            // cursor. Any other still lacks its depth, and a line from the first point has to do.
            if (opening_->IsAssociable()) {
                SetDrag<ObjectDrag>(ent_);
            } else {
                SetRubberLine(first_);
            }
            return AskPoint(Keys(), SecondPrompt(), [this](Point p) { OnSecond(p); });
        case Step::Third:
            SetDrag<ObjectDrag>(ent_);
            return AskPoint(Keys(), kind_.hasHinge ? msg::DoorOpensTowardsFree : msg::WindowDepth,
                            [this](Point p) { OnThird(p); });
        }
        return Next::Return();
    }

    // Placing by edges and placing by centre each remember a hinge side of their own. The result
    // is a reference, since the menu writes the setting through it.
    bool& HingeInUse() {
        DoorVars& doors = CurrentVars().doors;
        return CurrentVars().openings.byEdges ? doors.hingeFlippedByEdges : doors.hingeFlippedByCentre;
    }
    bool& BySill() { return kind_.hasHinge ? CurrentVars().objects.doorBySill : CurrentVars().objects.windowBySill; }

    // The command's settings and the current style, on the opening to be placed.
    void ApplyOptions() {
        const OpeningVars& vars = CurrentVars().openings;
        OpeningSwitches& switches = opening_->Record();
        switches.centred = !vars.byEdges;
        switches.placed = 1;
        switches.inWall = vars.cutWall;
        switches.showMarker = vars.centreMarker;
        switches.bySill = BySill();
        // The name is read back after it is set. Should the opening hold another than was asked
        // for, the current style takes that one, so that the two agree.
        opening_->SetStyleName(CurrentStyleName(CurrentVars(), kind_.kind));
        if (opening_->GetStyleName() != CurrentStyleName(CurrentVars(), kind_.kind)) {
            CurrentStyleName(CurrentVars(), kind_.kind) = opening_->GetStyleName();
        }
        // Read only once the style name is set, since the amounts come from the opening's style.
        // They are clamped because the switches are bytes: 300 becomes 255, where a bare cast
        // would give 44.
        const auto [open2d, open3d] = opening_->StyleOpen();
        switches.open2d = static_cast<std::uint8_t>(std::clamp(open2d, 0, 255));
        switches.open3d = static_cast<std::uint8_t>(std::clamp(open3d, 0, 255));
        if (kind_.hasHinge) switches.hingeFlipped = HingeInUse();
    }

    // Built afresh for each prompt, so the hinge keys show the side now in use and the layer keys
    // appear only while openings cut the wall.
    Menu Keys() {
        OpeningVars& vars = CurrentVars().openings;
        Menu menu(kind_.title);
        menu.Toggle(Key::F1, kind_.byEdges, vars.byEdges, kind_.byEdgesOn, kind_.byEdgesOff);
        menu.Toggle(Key::F2, kind_.marker, vars.centreMarker, msg::MarkerOn, msg::MarkerOff);
        menu.Toggle(Key::F3, kind_.cutsWall, vars.cutWall, msg::CutWallOn, msg::CutWallOff);
        menu.Toggle(Key::F4, kind_.bySill, BySill(), kind_.bySillOn, kind_.bySillOff);
        if (vars.cutWall) layers_.AddKeys(menu, Key::F5, Key::F6);
        if (kind_.hasHinge) {
            // Makes the action for one hinge side. HingeInUse is called when the key is pressed,
            // so the side goes to the setting of whichever way of placing is then in force.
            const auto hinge = [this](bool flipped) {
                return [this, flipped] {
                    HingeInUse() = flipped;
                    WrtReport(msg::HingeSideChanged);
                };
            };
            menu.Act(Key::F8, lbl::HingeAtSecond, hinge(true), SwitchLook(HingeInUse()));
            menu.Act(Key::F9, lbl::HingeAtFirst, hinge(false), SwitchLook(!HingeInUse()));
        }
        menu.Act(Key::ShiftF3, kind_.style, [this] { EditStyle(); });
        menu.Act(Key::ShiftF4, kind_.replace, [this] {
            const ReplaceKind replacing = kind_.kind == EntityKind::Door ? ReplaceKind::Doors : ReplaceKind::Windows;
            return Ask(StateId::SearchReplace, StyleReplaceArgs{replacing}, {});
        });
        // At the first step this ends the command. Later it only goes back to the first step, so
        // one press abandons the opening in hand and a second one leaves.
        menu.Exit([this]() -> std::optional<Next> {
            if (step_ == Step::First) return Next::Return();
            step_ = Step::First;
            return std::nullopt;
        });
        return menu;
    }

    void EditStyle() {
        Drawing& drawing = CurrentDrawing();
        kind_.hasHinge ? RunDoorStyleEditor(drawing) : RunWindowStyleEditor(drawing);
        // Set whether or not the editor changed anything; the next Prompt then reports the style.
        showStyle_ = true;
    }

    PromptText FirstPrompt() {
        const bool byEdges = CurrentVars().openings.byEdges;
        if (!kind_.hasHinge) return byEdges ? msg::WindowFirstJamb : msg::WindowCentre;
        if (!byEdges) return msg::DoorCentre;
        // With the hinge flipped it stands at the second point, so the first click is asked for as
        // the strike side. The full stop is added here because SecondPrompt uses the same messages
        // and may let the sentence run on.
        return GetMsg(HingeInUse() ? msg::DoorStrikeSide : msg::DoorHingeSide) + ".";
    }

    PromptText SecondPrompt() {
        if (!kind_.hasHinge) return msg::WindowOtherJamb;
        const std::string jamb = GetMsg(HingeInUse() ? msg::DoorHingeSide : msg::DoorStrikeSide);
        // For an associable door the second click is the last, so its prompt also speaks of the
        // side that the door opens towards.
        return jamb + (opening_->IsAssociable() ? GetMsg(msg::DoorOpensTowards) : ".");
    }

    // The layer that a new opening goes to must be open to changes.
    bool TargetUnlocked() {
        const OpeningVars& vars = CurrentVars().openings;
        const lgl_addr layer = vars.onWallLayer ? vars.wallLayer : CurrentVars().layers.current;
        if (LayerUnlocked(layer)) return true;
        wrterri(msg::LayerLocked);
        return false;
    }

    // Each early return leaves step_ as it is, so a refused click is simply asked for again.
    void OnFirst(Point point) {
        if (!TargetUnlocked()) return;
        if (opening_->IsAssociable() && !layers_.ReadyForPoint(CurrentDrawing())) return;
        opening_->Points().Clear();
        opening_->AddPoint(point);
        // Read back from the list instead of taken from the click, so that the rubber line and the
        // test for equal points use the point as the opening holds it.
        first_ = opening_->Points().GetPoint(0);
        // An empty stamp after the point was added means that no wall was found for it. The point
        // is taken out again, and the step stays the first.
        if (opening_->IsAssociable() && opening_->WallStamp() == EmptyStamp) {
            opening_->Points().Clear();
            return wrterri(msg::NoWallThere);
        }
        step_ = Step::Second;
    }

    void OnSecond(Point point) {
        if (!TargetUnlocked()) return;
        const auto width = opening_->HasFixedWidth() ? std::optional(opening_->GetFixedWidth()) : std::nullopt;
        // Tested before the point is added. The width is compared in the negative so that one that
        // is not a number is refused too.
        if (samepnt2(point, first_, SamePoint) || (width && !(*width > SamePoint))) {
            opening_->Points().Clear();
            step_ = Step::First;
            return wrterri(kind_.noWidth);
        }
        // Added before the wall is looked at, because the tests below measure the opening with
        // both its points. Where no host wall is found there is nothing to measure against, and
        // the opening goes on to be added.
        opening_->AddPoint(point);
        if (opening_->IsAssociable()) {
            const TZKWalls* wall = opening_->FindHostWall();
            if (wall && !opening_->LiesWithin(*wall)) {
                // The reason is chosen while the points are still in the list; the next line
                // clears them.
                const Msg refusal =
                    opening_->WiderThanCurvedPiece(*wall) ? kind_.widerThanCurvedPiece : kind_.pastWallEnd;
                opening_->Points().Clear();
                step_ = Step::First;
                return wrterri(refusal);
            }
            // Must come before AddToDrawing, which empties the points that the message is worked
            // out from.
            SayWhenTheWidthIsFixed(point);
            AddToDrawing();
            step_ = Step::First;
            return;
        }
        SayWhenTheWidthIsFixed(point);
        step_ = Step::Third;
    }

    // A fixed width overrides the second click, and the user is told so: the opening is not as wide as clicked.
    void SayWhenTheWidthIsFixed(Point clicked) {
        if (!opening_->HasFixedWidth() || opening_->Points().Count() < 2) return;
        const Point first = opening_->Points().GetPoint(0);
        const Point second = opening_->Points().GetPoint(1);
        const double placed = distance2(first, second);
        // The click is first brought onto the line of the two points, so how far it lay to the
        // side does not count. With points 100 apart, a click 100.3 along is within the tolerance
        // and passes in silence, while one 80 along is 20 off and brings the message.
        const double asClicked = distance2(first, project(first, second, clicked));
        if (std::abs(placed - asClicked) <= AsClicked) return;
        // The width told is that of the span and not the distance of the points, the first of
        // which is the centre when placing by centre.
        const Segment span = opening_->Span();
        wrterr(GetMsg(kind_.madeFixedWidth) + cvdisst(distance2(span.from, span.to), CurrentVars().units.distance) +
               GetMsg(msg::FixedWidthNotClicked));
    }

    // The last point gives the frame its other side. A frame that cannot be built is reported and
    // nothing is added; either way the command starts over with a first point.
    void OnThird(Point point) {
        if (!TargetUnlocked()) return;
        opening_->AddPoint(point);
        const TZDRKPointList& points = opening_->Points();
        const Segment span = opening_->Span();
        if (opening_->BuildFrame(span.from, span.to, points.GetPoint(points.Count() - 1), CurrentVars().z.base,
                                 false)) {
            AddToDrawing();
        } else {
            wrterri(kind_.frameFailed);
        }
        step_ = Step::First;
    }

    void AddToDrawing() {
        // A copy goes into the drawing, so that ent_ itself stays as it was made, ready for the
        // next opening.
        TEntityRec ent = ent_;
        const OpeningVars& vars = CurrentVars().openings;
        const lgl_addr layer = vars.onWallLayer && vars.cutWall ? vars.wallLayer : CurrentVars().layers.current;
        // Lives to the end of the method, and so covers the adding, the deleting and the drawing
        // alike.
        const TimeStampUpdate keepingStamps(UpdateKind::Fixed);
        if (!AddEntityToLayer(ent, CurrentVars().style, layer)) return;
        // The points are looked at again on the object as added, since they may no longer be those
        // that were clicked. If they have fallen together the entity is deleted, for it would have
        // no width.
        const TZKEntityObj* added = ObjectOf(ent);
        if (added && added->Points().Count() >= 2 &&
            samepnt2(added->Points().GetPoint(0), added->Points().GetPoint(1), SamePoint)) {
            ent_del(ent);
            return wrterri(kind_.noWidth);
        }
        ent_draw_dl(ent, DrawMode::Draw);
        opening_->Points().Clear();
    }

    // A reference, so the kind must outlive the command; Doors and Windows are constants of the
    // namespace and do.
    const OpeningKind& kind_;
    std::unique_ptr<TZKArchOpening> opening_;
    TEntityRec ent_;
    WallLayerChoice layers_;
    Step step_ = Step::First;
    Point first_;
    bool showStyle_ = true;
};

}  // namespace

void RegisterOpeningCommands() {
    RegisterState(StateId::DoorObject, [](const std::any&) { return std::make_unique<OpeningCommand>(Doors); });
    RegisterState(StateId::WindowObject, [](const std::any&) { return std::make_unique<OpeningCommand>(Windows); });
}

}  // namespace zk
