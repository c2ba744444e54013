/*
 * Runs a menu that gathers known measures of an arc until they settle it, then adds the arc to the
 * drawing. Two tables tie a key to a field of the record, so that one Offer and two Choose
 * overloads serve them all. An accepted answer goes into known_ and through ArcSolverPropagate,
 * whose result replaces known_, and the next menu shows the derived measures as on. Asking for a
 * point and showing one are states of their own, reached through the ids registered at the end.
 */
#include "tools2d/solver/solver_state.h"

#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "engine/command_flags.h"
#include "engine/cursor/cross_hairs.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"
#include "tools2d/new_figure.h"
#include "tools2d/solver/arc_solver.h"
#include "tools2d/solver/messages.h"

namespace zk {
namespace {

using Rec = ArcSolverRec;

// One point measure and its key. The pointer to member says which field of the record the row
// reads and writes.
struct PointKey {
    Key key;
    Label label;
    std::optional<Point> Rec::*measure;
    Msg prompt;
};

// The rows go onto the menu in this order. Menu actions keep references to them, so the table has
// to outlive any menu.
constexpr PointKey PointKeys[] = {
    {Key::F1, lbl::SolverCentre, &Rec::centre, msg::SolverCentre},
    {Key::F2, lbl::SolverStart, &Rec::start, msg::SolverStart},
    {Key::F3, lbl::SolverEnd, &Rec::end, msg::SolverEnd},
    {Key::F4, lbl::SolverTangentPoint, &Rec::tangentPoint, msg::SolverTangentPoint},
};

// Chooses both how a value is asked for and how it is written. NonZeroDistance differs from
// Distance only in Accept, which drops a 0.
enum class Kind { Turn, Heading, Distance, NonZeroDistance };
using enum Kind;

struct ValueKey {
    Key key;
    Label label;
    std::optional<double> Rec::*measure;
    Kind kind;
    Msg prompt;
    Msg report;
    // A field that must not hold the same value as this one. Only the two directions of travel use
    // it, each naming the other; null means no such rule.
    std::optional<double> Rec::*differsFrom = nullptr;
};

constexpr ValueKey ValueKeys[] = {
    {Key::F5, lbl::SolverSweep, &Rec::sweep, Turn, msg::SolverSweep, msg::SolvedSweep},
    {Key::F6, lbl::SolverRadius, &Rec::radius, NonZeroDistance, msg::SolverRadius, msg::SolvedRadius},
    {Key::F7, lbl::SolverTangentLength, &Rec::tangentLength, Distance, msg::SolverTangentLength,
     msg::SolvedTangentLength},
    {Key::F8, lbl::SolverChord, &Rec::chord, NonZeroDistance, msg::SolverChord, msg::SolvedChord},
    {Key::F9, lbl::SolverLength, &Rec::length, NonZeroDistance, msg::SolverLength, msg::SolvedLength},
    {Key::F10, lbl::SolverStartDirection, &Rec::startDirection, Heading, msg::SolverStartDirection,
     msg::SolvedStartDirection, &Rec::endDirection},
    {Key::ShiftF1, lbl::SolverEndDirection, &Rec::endDirection, Heading, msg::SolverEndDirection,
     msg::SolvedEndDirection, &Rec::startDirection},
    {Key::ShiftF2, lbl::SolverStartAngle, &Rec::startAngle, Heading, msg::SolverStartAngle, msg::SolvedStartAngle},
    {Key::ShiftF3, lbl::SolverEndAngle, &Rec::endAngle, Heading, msg::SolverEndAngle, msg::SolvedEndAngle},
};

// Both kinds of distance fall through to the last line, where the sign is dropped, so -5 counts as
// 5.
Next AskValue(const ValueKey& row, Action<double> then) {
    if (row.kind == Turn) return AskTurn(row.prompt, 0, std::move(then));
    if (row.kind == Heading) return AskAngle(row.prompt, 0, std::move(then));
    return AskDistance(row.prompt, 0, std::move(then), Sign::Dropped);
}

// Follows the units of the current drawing at the time of the report. A turn is written as a
// relative angle, a heading as an absolute one.
std::string TextOf(Kind kind, double value) {
    const UnitVars& units = CurrentDrawing().Vars().units;
    if (kind == Turn) return FormatAngle(value, AngleKind::Relative, units);
    if (kind == Heading) return FormatAngle(value, AngleKind::Absolute, units);
    return cvdisst(value, units.distance);
}

// The record of StateId::ArcSolverPoint.
struct PickPointArgs {
    Label title;
    Msg prompt;
    // Stays empty when a key ends the state before a point is clicked.
    std::optional<Point> point = {};
};

// One point, or none if a key comes first.
class PickPointState final : public State {
public:
    explicit PickPointState(PickPointArgs& args) : args_(args) {}

private:
    Next Enter() override {
        return AskPoint(
            Menu(args_.title).Exit(), args_.prompt, [this](Point p) { args_.point = p; }, InPlan);
    }
    // The click has already been stored in the caller's record by now, so there is nothing left
    // but to go back.
    Next Resume() override { return Next::Return(); }

    PickPointArgs& args_;
    const Override<bool> quickCommands_{Flags().inputFlag, true};
};

// Draws at its own fixed point and ignores where the cursor is.
class PointMark final : public Drag {
public:
    explicit PointMark(Point at) : Drag(DragMode::None), at_(at) {}
    void Draw(Point /*cursor*/) const override { DrawScreenCursor(CurrentDrawing(), at_); }

private:
    Point at_;
};

// Marks a point with a second cursor until a key is pressed.
class ShowPointState final : public State {
public:
    // The mark is set up here and taken away in the destructor, so it lasts just as long as the
    // state, however that ends.
    explicit ShowPointState(Point point) { SetDrag<PointMark>(point); }
    ~ShowPointState() override { ClearRubberBand(); }

private:
    Next Enter() override {
        wrterri(msg::PressAnyKey);
        // Which key it was makes no difference, so no action is given.
        return AskChar({});
    }
    Next Resume() override { return Next::Return(); }
};

// Keeps the record across prompts. The menu is built anew each time, so its switches and the
// Create key follow what is known at that moment.
class ArcSolverState final : public Command {
    Next Prompt() override {
        Menu menu(lbl::ArcSolver);
        for (const PointKey& row : PointKeys) Offer(menu, row);
        for (const ValueKey& row : ValueKeys) Offer(menu, row);
        // The action holds a copy of the arc, so what it adds is the arc for which the key was
        // offered.
        if (const auto arc = known_.Solution())
            menu.Act(Key::ShiftF5, lbl::SolverCreate, [this, arc] { Create(*arc); });
        return AskKey(menu.Exit(), msg::ChooseArcMeasure);
    }

    // The key of a measure asks for it or, once it is known, shows it.
    template <class Row>
    void Offer(Menu& menu, const Row& row) {
        // The row's type picks the Choose overload: points go to a state of their own, numbers are
        // asked for or reported here.
        const auto choose = [this, &row] { return Choose(row); };
        menu.Act(row.key, row.label, choose, SwitchLook((known_.*row.measure).has_value()));
    }

    Next Choose(const PointKey& row) {
        if (const auto point = known_.*row.measure) return Ask(StateId::ArcSolverShowPoint, *point);
        return Ask(StateId::ArcSolverPoint, PickPointArgs{row.label, row.prompt},
                   [this, &row](const PickPointArgs& answer) {
                       // With no point picked this stores an empty value over an empty one, and
                       // propagation runs on the record as it was.
                       known_.*row.measure = answer.point;
                       Propagate();
                   });
    }

    std::optional<Next> Choose(const ValueKey& row) {
        const auto value = known_.*row.measure;
        if (!value) return AskValue(row, [this, &row](double answer) { Accept(row, answer); });
        WrtReport(GetMsg(row.report) + TextOf(row.kind, *value));
        // Reporting a known value changes nothing, so the command carries on with its menu.
        return std::nullopt;
    }

    void Accept(const ValueKey& row, double value) {
        if (row.kind == NonZeroDistance && value == 0) return;
        // The comparison is exact. A direction not yet known equals no number, so the first of the
        // two is taken. With an end direction of 1.5 known, a start direction of 1.5 is dropped.
        if (row.differsFrom && known_.*row.differsFrom == value) return;
        known_.*row.measure = value;
        Propagate();
    }

    // Must follow every change to a measure, or the menu would show stale derived values. The
    // result replaces the whole record; without one, the record starts empty again.
    void Propagate() {
        const auto derived = ArcSolverPropagate(known_);
        if (!derived) wrterri(msg::ArcMeasuresClash);
        known_ = derived.value_or(Rec{});
    }

    void Create(const Arc& arc) {
        if (arc.circle.radius <= 0) return;
        AddFigure(InitArcEntity(arc));
        // The next arc starts from nothing. An arc refused for its radius leaves the record as it
        // is.
        known_ = {};
    }

    Rec known_;
};

}  // namespace

// Ties the ids to the states. The two point states are registered with the type of record that Ask
// hands them.
void RegisterArcSolver() {
    RegisterState<ArcSolverState>(StateId::ArcSolver);
    RegisterState<PickPointState, PickPointArgs>(StateId::ArcSolverPoint);
    RegisterState<ShowPointState, Point>(StateId::ArcSolverShowPoint);
}

}  // namespace zk
