/*
 * Runs the command that puts a door into a wall of lines, from the picks through to stored
 * entities. Prompt asks for what step_ names: two points, a swing side for hinged and folding
 * doors, then a last pick. Cut opens the wall before that last pick, AddJambs moves the four
 * stored corners to suit the frame, and Draw hands the corners to PlanDoor and stores its pieces.
 * When a wall is cut, one transaction spans the cut, the jambs and the door. Settings live in the
 * current variables, so the keys change them directly.
 */
#include "arch/linewalls/line_doors.h"

#include <numbers>

#include "arch/linewalls/cut_opening.h"
#include "arch/linewalls/door_swing_lines.h"
#include "arch/linewalls/messages.h"
#include "arch/linewalls/opening_keys.h"
#include "arch/linewalls/wall_faces.h"
#include "arch/linewalls/window_lines.h"
#include "arch/openings/messages.h"
#include "arch/openings/wall_layer.h"
#include "arch/walls/messages.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/choices.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Door entities carry this tag while they are added, so that no cut takes them for wall lines.
constexpr std::uint8_t DoorTag = 4;
// The outline of a raised overhead door is dashed.
constexpr int RaisedLineType = 3;
constexpr double RaisedSpacing = 192;

// How far a pocket jamb leaves room for the door leaf to pass.
constexpr double PocketClearance = 16;

constexpr ChoiceRow<DoorSwingType> DoorTypes[] = {
    {Key::F1, lbl::SingleSwing, DoorSwingType::Single, msg::DoorTypeSingle},
    {Key::F2, lbl::DoubleSwing, DoorSwingType::Double, msg::DoorTypeDouble},
    {Key::F3, lbl::BiFold, DoorSwingType::Bifold, msg::DoorTypeBifold},
    {Key::F4, lbl::Sliding, DoorSwingType::Sliding, msg::DoorTypeSliding},
    {Key::F5, lbl::Pocket, DoorSwingType::Pocket, msg::DoorTypePocket},
    {Key::F6, lbl::Overhead, DoorSwingType::Overhead, msg::DoorTypeOverhead},
};

constexpr ChoiceRow<SwingMark> SwingMarks[] = {
    {Key::F1, lbl::NoSwingMark, SwingMark::None, msg::SwingMarkNone},
    {Key::F2, lbl::LineSwingMark, SwingMark::Line, msg::SwingMarkLine},
    {Key::F3, lbl::ArcSwingMark, SwingMark::Arc, msg::SwingMarkArc},
};

void WriteDoorHeight() { WrtReport(GetMsg(msg::DoorHeightIs) + DistanceText(CurrentVars().doors.height)); }

constexpr LineOpeningWords Words{lbl::DoorByJambs,   msg::DoorByEdgesOn,     msg::DoorByEdgesOff,    msg::DoorInWallOn,
                                 msg::DoorInWallOff, msg::DoorJambsInsideOn, msg::DoorJambsInsideOff};

class LineDoorsCommand final : public Command {
public:
    LineDoorsCommand() { WriteDoorHeight(); }

private:
    // Side is passed over for sliding, pocket and overhead doors, and LastPick follows only after
    // Cut has set the far corners. Both menus lead back to First, so opening one in mid-door gives
    // up the points picked so far.
    enum class Step { First, Second, Side, LastPick, TypeMenu, MarkMenu };

    Next Prompt() override {
        if (auto question = layers_.PendingQuestion()) return *std::move(question);
        ClearRubberBand();
        const DoorSwingType type = CurrentVars().doors.type;
        switch (step_) {
        case Step::First:
            // Cut and the height key set z.height to the top of the door; each return to the first
            // point puts back the height found when the command began.
            CurrentVars().z.height = height_;
            return AskPoint(Keys(), FirstPrompt(), [this](Point p) {
                point1_ = p;
                // The meaning of the first pick is fixed here, because the second prompt offers
                // the same placing keys and the setting may change before the second pick.
                byEdges_ = CurrentVars().openings.byEdges;
                (void)layers_.ReadyForPoint(CurrentDrawing());
                step_ = Step::Second;
            });
        case Step::Second: {
            SetRubberLine(point1_);
            const bool plainJamb = type == DoorSwingType::Double || type == DoorSwingType::Bifold ||
                                   type == DoorSwingType::Sliding || type == DoorSwingType::Overhead;
            return AskPoint(Keys(), plainJamb ? msg::DoorSecondJamb : msg::DoorSecondLatch,
                            [this, type](Point p) -> std::optional<Next> {
                                point2_ = p;
                                point1_ = FirstJamb(point1_, point2_, byEdges_);
                                if (type == DoorSwingType::Single || type == DoorSwingType::Double ||
                                    type == DoorSwingType::Bifold) {
                                    step_ = Step::Side;
                                    return std::nullopt;
                                }
                                // These doors ask for no swing side. PlanDoor does not use one for
                                // them, but Cut still passes a side to the wall cutting, so point
                                // 2 serves.
                                side_ = point2_;
                                return Cut();
                            });
        }
        case Step::Side:
            return AskPoint(Keys(), msg::DoorSwingSide, [this](Point p) {
                side_ = p;
                StopGroupOnLayer(CurrentVars().layers.current);
                return Cut();
            });
        case Step::LastPick:
            // Leaving at this prompt still commits: the cut and jambs stay and only the door
            // itself is left undrawn. Just the overhead layout and the centre marker use the
            // position of the pick, but every type waits for it.
            return AskPoint(Menu(lbl::DoorSwings).Exit([this] {
                EndDoor();
                step_ = Step::First;
            }),
                            msg::DoorFace, [this](Point p) {
                                // Draw must come before EndDoor, so that the door's entities fall
                                // inside the transaction that holds the cut.
                                Draw(p);
                                EndDoor();
                                step_ = Step::First;
                            });
        case Step::TypeMenu: return AskKey(TypeMenu(), msg::ChooseDoorType);
        case Step::MarkMenu: return AskKey(MarkMenu(), msg::ChooseSwingMark);
        }
        return Next::Return();
    }

    // An abort before the last pick takes the cut back with it.
    void Leave() override { door_.reset(); }

    // The cut, the jambs and the door are one step, although the door waits for a last pick.
    void EndDoor() {
        // Without a wall to cut there is no transaction and this does nothing. Emptying door_
        // after the commit keeps Leave from acting on a finished door.
        if (door_) door_->Commit();
        door_.reset();
    }

    PromptText FirstPrompt() const {
        if (!CurrentVars().openings.byEdges) return msg::DoorFirstByCentre;
        switch (CurrentVars().doors.type) {
        case DoorSwingType::Single: return msg::DoorFirstHinge;
        case DoorSwingType::Pocket: return msg::DoorFirstPocket;
        case DoorSwingType::Double:
        case DoorSwingType::Bifold:
        case DoorSwingType::Sliding:
        case DoorSwingType::Overhead: return msg::DoorFirstJamb;
        }
        return msg::DoorFirstJamb;
    }

    Menu Keys() {
        // The reference leads to the current variables themselves, not to a local copy, so the
        // menu's actions can still write through it after this method has returned.
        DoorVars& doors = CurrentVars().doors;
        Menu menu(lbl::DoorSwings);
        AddPlacingKeys(menu, Words, layers_);
        menu.Act(Key::ShiftF3, lbl::DoorType, [this] { step_ = Step::TypeMenu; });
        menu.Act(Key::ShiftF4, lbl::SwingAngle, [&doors]() -> std::optional<Next> {
            return AskAngle(msg::EnterSwingAngle, doors.swingAngle,
                            [&doors](double typed) { doors.swingAngle = typed; });
        });
        menu.Act(Key::ShiftF5, lbl::LeafThickness, [&doors]() -> std::optional<Next> {
            return AskDistance(
                msg::EnterLeafThickness, doors.leafThickness, [&doors](double typed) { doors.leafThickness = typed; },
                Sign::Dropped);
        });
        menu.Act(Key::ShiftF6, lbl::DoorHeight, [this, &doors]() -> std::optional<Next> {
            return AskDistance(msg::EnterDoorHeight, doors.height, [this, &doors](double typed) {
                doors.height = typed;
                WriteDoorHeight();
                CurrentVars().z.height = CurrentVars().z.base + doors.height;
            });
        });
        menu.Act(Key::ShiftF7, lbl::SwingMarkMenu, [this] { step_ = Step::MarkMenu; });
        AddFenceTrimKey(menu, Key::ShiftF8);
        AddPointMarksKey(menu, Key::ShiftF9);
        menu.Exit([this]() -> std::optional<Next> {
            if (step_ == Step::First) return Next::Return();
            step_ = Step::First;
            return std::nullopt;
        });
        return menu;
    }

    Menu TypeMenu() {
        Menu menu(lbl::DoorType);
        // Choosing a type returns to the first point, because the prompts and the need for a swing
        // side depend on it.
        AddChoices(menu, DoorTypes, CurrentVars().doors.type, [this] { step_ = Step::First; });
        return menu.Back(step_, Step::First);
    }

    Menu MarkMenu() {
        DoorVars& doors = CurrentVars().doors;
        Menu menu(lbl::SwingMarkMenu);
        // No step change goes with a choice, so this menu stays up and is rebuilt, and the colour
        // keys below appear or vanish with the mark. The colour itself can be set only while the
        // swing does not follow the current colour.
        AddChoices(menu, SwingMarks, doors.swingMark);
        if (doors.swingMark != SwingMark::None) {
            menu.Act(
                Key::F5, lbl::SwingInCurrentColour,
                [&doors] {
                    doors.swingInCurrentColour = !doors.swingInCurrentColour;
                    if (doors.swingInCurrentColour) return WrtReport(msg::SwingInCurrentColourOn);
                    WrtReport(GetMsg(msg::SwingInCurrentColourOff) + ColourSentence(doors.swingColour));
                },
                SwitchLook(doors.swingInCurrentColour));
            if (!doors.swingInCurrentColour) {
                menu.Act(Key::F6, lbl::SwingColour, [&doors]() -> std::optional<Next> {
                    return AskColour(msg::EnterSwingColour, doors.swingColour,
                                     [&doors](int colour) { doors.swingColour = colour; });
                });
            }
        }
        return menu.Back(step_, Step::First);
    }

    std::optional<Next> Cut() {
        const OpeningVars& openings = CurrentVars().openings;
        const DoorVars& doors = CurrentVars().doors;
        if (!openings.inWall) {
            // The picks are the near face; the far face lies a wall's width to their left.
            const Point along = PlanUnit(point2_ - point1_), left{-along.y, along.x, 0};
            // With picks at (0, 0) and (30, 0) and walls 6 wide, the far corners are (0, 6) and
            // (30, 6). This path starts no transaction and adds no jambs, so Draw later works
            // straight from these points.
            far1_ = point1_ + left * CurrentVars().walls.width;
            far2_ = point2_ + left * CurrentVars().walls.width;
            step_ = Step::LastPick;
            return std::nullopt;
        }
        // The height is set before the cut because AddJambs and Draw take the top of their lines
        // from it: a base of 10 and a door height of 80 give 90.
        CurrentVars().z.height = CurrentVars().z.base + doors.height;
        door_.emplace(CurrentDrawing());
        const bool widen = openings.jambs && openings.jambWidth != 0;
        CutWallArgs cut{.point1 = point1_,
                        .point2 = point2_,
                        .side = side_,
                        .ask = true,
                        .widen = widen,
                        .widening = widen ? openings.jambWidth : 0.0,
                        .pocket = doors.type == DoorSwingType::Pocket};
        return Ask(StateId::CutOpening, cut, [this](CutWallArgs& done) {
            if (!done.done || !done.attempted) {
                EndDoor();
                step_ = Step::First;
                return wrterri(msg::NoWallThere);
            }
            point1_ = done.point1;
            point2_ = done.point2;
            far1_ = done.far1;
            far2_ = done.far2;
            AddJambs();
            step_ = Step::LastPick;
        });
    }

    // Jambs and a frame as the windows have them; a pocket door's jamb leaves room for the leaf.
    void AddJambs() {
        const OpeningVars& openings = CurrentVars().openings;
        const double j = openings.jambWidth;
        const TEntityStyleRec& style = CurrentVars().style;
        if (openings.jambs && j != 0) {
            const Point across = PlanUnit(far1_ - point1_);
            const double thickness = distance2(point1_, far1_);
            const double depth = CurrentVars().windows.frameFullDepth ? thickness : CurrentVars().windows.frameDepth;
            const Point m1 = pnt_mean(point1_, far1_), m2 = pnt_mean(point2_, far2_);
            // The frame is centred in the wall's thickness: in a wall 6 thick, a frame 4 deep has
            // its corners 1 and 5 from the near face. The stored corners are moved there, so the
            // door drawn later sits in the frame.
            point1_ = m1 - across * (depth / 2);
            far1_ = m1 + across * (depth / 2);
            point2_ = m2 - across * (depth / 2);
            far2_ = m2 + across * (depth / 2);

            const Point towards2 = PlanUnit(point2_ - point1_);
            const double sense = openings.jambsInside ? 1 : -1;
            std::array<Point*, 4> points{&point1_, &far1_, &point2_, &far2_};
            // The order of the corners matters: the first two belong to jamb 1, the others to jamb
            // 2, which goes the opposite way. For an opening from 0 to 30 and jambs 2 wide, inside
            // jambs run from 0 to 2 and from 30 to 28, and the corners move with them; outside
            // jambs run to -2 and 32, and the corners stay.
            for (int n = 0; n < 4; ++n) {
                Point& p = *points[n];
                const Point moved = p + towards2 * (n < 2 ? sense * j : -sense * j);
                AddDoorLine(style, p, moved);
                if (openings.jambsInside) p = moved;
            }
            AddDoorLine(style, point2_, far2_);
            if (CurrentVars().doors.type != DoorSwingType::Pocket) {
                AddDoorLine(style, point1_, far1_);
            } else {
                // What remains beside the slot is split evenly: a depth of 120 and a leaf of 40
                // leave (120 - 40 - 16) / 2 = 32 on each side of a gap of 56. The last two lines
                // run back through the jamb along that gap.
                const double piece =
                    (distance2(point1_, far1_) - CurrentVars().doors.leafThickness - PocketClearance) / 2;
                const Point a = point1_ + across * piece, b = far1_ - across * piece;
                AddDoorLine(style, point1_, a);
                AddDoorLine(style, far1_, b);
                AddDoorLine(style, a, a - towards2 * j);
                AddDoorLine(style, b, b - towards2 * j);
            }
        }
        // In an uncut wall the sides of the opening are drawn here, after the jambs, so that they
        // run between the corners as the jambs have left them.
        if (!openings.cutWall) {
            AddDoorLine(style, point1_, point2_);
            AddDoorLine(style, far1_, far2_);
        }
    }

    void Draw(Point lastPick) {
        const TDrawingVars& vars = CurrentVars();
        if (vars.openings.centreMarker) {
            // The marker goes to the middle of the face nearer the pick, judged by the two corners
            // of the first jamb; a tie goes to the far face.
            const bool far = dist2sq(lastPick, far1_) <= dist2sq(lastPick, point1_);
            TEntityRec ent = InitEntity(EntityKind::Marker);
            ent.marker.position = AtZ(far ? pnt_mean(far1_, far2_) : pnt_mean(point1_, point2_), vars.z.base);
            ent.marker.style = MarkStyle::LargeDiamond;
            if (AddEntityToLayer(ent, vars.style, vars.layers.current)) ent_draw_dl(ent, DrawMode::Draw);
        }
        const DoorSettings door{.type = vars.doors.type,
                                .swingAngle = vars.doors.swingAngle,
                                .leafThickness = vars.doors.leafThickness,
                                .height = vars.doors.height,
                                .swingMark = vars.doors.swingMark,
                                .wallCut = vars.openings.cutWall};
        TEntityStyleRec leaf = vars.style;
        leaf.tag = DoorTag;
        // Each style starts from the one before, so the raised outline has the swing's colour as
        // well as the door tag.
        TEntityStyleRec swing = leaf;
        if (!vars.doors.swingInCurrentColour) swing.colour = vars.doors.swingColour;
        TEntityStyleRec raised = swing;
        raised.lineType = RaisedLineType;
        raised.spacing = RaisedSpacing;

        for (const DoorPiece& piece : PlanDoor(door, point1_, point2_, far1_, far2_, side_, lastPick)) {
            if (const Arc* arc = std::get_if<Arc>(&piece.shape)) {
                TEntityRec ent = InitEntity(EntityKind::Arc);
                const Point c = arc->circle.centre;
                ent.arc = {AtZ(c, vars.z.base), arc->circle.radius, arc->sweep.start,
                           arc->sweep.end,      vars.z.base,        vars.z.base};
                if (AddEntityToLayer(ent, swing, vars.layers.current)) ent_draw_dl(ent, DrawMode::Draw);
                continue;
            }
            const Segment& line = std::get<Segment>(piece.shape);
            const bool added =
                piece.part == DoorPart::Leaf
                    ? AddDoorLine(leaf, line.from, line.to)
                    : AddFlatDoorLine(piece.part == DoorPart::Raised ? raised : swing, line.from, line.to);
            // A refused line stops a single door at once, while other types go on with their
            // remaining pieces. A refused arc never stops the loop, because of the continue above.
            if (!added && door.type == DoorSwingType::Single) break;
        }
        StopGroupOnLayer(vars.layers.current);
    }

    static bool AddDoorLine(const TEntityStyleRec& style, Point from, Point to) {
        const TDrawingVars& vars = CurrentVars();
        // The start carries the base and the end the top, as a leaf spans that height; the flat
        // variant gives both ends the base.
        return AddLine(style, AtZ(from, vars.z.base), AtZ(to, vars.z.height));
    }

    static bool AddFlatDoorLine(const TEntityStyleRec& style, Point from, Point to) {
        const TDrawingVars& vars = CurrentVars();
        return AddLine(style, AtZ(from, vars.z.base), AtZ(to, vars.z.base));
    }

    static bool AddLine(const TEntityStyleRec& style, Point from, Point to) {
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {from, to};
        if (!AddEntityToLayer(ent, style, CurrentVars().layers.current)) return false;
        ent_draw_dl(ent, DrawMode::Draw);
        return true;
    }

    // height_ has to be declared before heightKept_, since members are initialised in order of
    // declaration. Overriding the height with its own value changes nothing now; it serves to put
    // the height back when the command ends.
    const double height_ = CurrentVars().z.height;
    const Override<double> heightKept_{CurrentVars().z.height, height_};
    const Override<bool> markPoints_{CurrentVars().input.markPoints, CurrentVars().openings.markPoints};
    WallLayerChoice layers_;
    std::optional<Transaction> door_;
    Step step_ = Step::First;
    bool byEdges_ = true;
    // Points 1 and 2 lie on one face, with far1 and far2 opposite them. Cut and AddJambs overwrite
    // them, so after a cut they need not be the picks any more.
    Point point1_, point2_, side_, far1_, far2_;
};

}  // namespace

void RegisterLineDoors() { RegisterState<LineDoorsCommand>(StateId::DoorSwing); }

}  // namespace zk
