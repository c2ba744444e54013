// Runs a command to each of its steps and leaves it there, on a locked layer, and to its end followed by one undo.
#include "tools2d/support/safety_table.h"

#include <fmt/format.h>

#include "engine/machine/machine.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"

namespace zk::test {

// Plays a script of clicks and keys against a fresh drawing and compares the drawing's contents,
// as text, before and after. Each check draws the script's entities, starts its command from a
// shared root prompt, gives some or all of the answers and aborts to the root. The root is started
// once for a fixture and then reused, so one test can run many scripts in a row. Clearing and
// locking must therefore leave nothing behind for the next script.
void Line(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    EXPECT_TRUE(ent_add(line));
}

// The root's prompt reads state_ through this each time it asks, so state_ has to be set before
// the abort makes it ask again. With a copy of the state, F1 would go on starting the first
// script's command.
void SafetyTable::Begin(StateId state) {
    state_ = state;
    if (!rootRunning_) {
        Run([this] { return AskPoint(Menu().Start(Key::F1, lbl::EditPolyline, state_), {}, {}); });
        rootRunning_ = true;
    }
    // The root asks again, so that its key starts this command.
    drawing->Get<Machine>().AbortToRoot();
    Press(Key::F1);
}

// Gives the first count inputs, and count must not exceed their number. An input holds either a
// point or a key, so just one of the two tests matches.
void SafetyTable::Give(const std::vector<Input>& inputs, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (const auto* point = std::get_if<Point>(&inputs[i])) Pick(*point);
        if (const auto* key = std::get_if<Key>(&inputs[i])) Press(*key);
    }
}

void SafetyTable::Clear() {
    // The abort comes first, so that no command is still waiting while its entities are deleted.
    if (rootRunning_) drawing->Get<Machine>().AbortToRoot();
    for (TEntityRec& ent : AllEntities()) ent_del(ent);
}

void SafetyTable::Draw(const Script& script) {
    Clear();
    script.draw();
    // What was drawn is a group of its own, as it would be once the machine waits again.
    StopGroupAllLayers(*drawing);
}

// Entities are written in the order AllEntities gives them, so a changed order counts as a change
// too. Numbers are printed with enough digits to tell any two doubles apart, so the comparison has
// no tolerance. A kind without a branch below adds just its kind, group end and colour.
std::string SafetyTable::Contents() const {
    std::string text;
    for (const TEntityRec& ent : AllEntities()) {
        text += fmt::format("{}{} c{} ", static_cast<int>(ent.kind), DbIsGroupEnd(*drawing, ent.addr) ? "|" : "",
                            ent.colour);
        if (ent.kind == EntityKind::Line) {
            text += fmt::format("{} {} {} {};", ent.line.from.x, ent.line.from.y, ent.line.to.x, ent.line.to.y);
        } else if (IsArcKind(ent.kind)) {
            text += fmt::format("{} {} {} {};", ent.arc.centre.x, ent.arc.radius, ent.arc.startAngle, ent.arc.endAngle);
        } else if (ent.kind == EntityKind::Polyline) {
            for (const Point p : PointsOf(ent)) text += fmt::format("{} {},", p.x, p.y);
            text += fmt::format("{} voids;", void_count(ent));
        } else if (ent.kind == EntityKind::Wall) {
            for (const Point p : ObjectOf(ent)->Points().ToVector()) text += fmt::format("{} {},", p.x, p.y);
            text += ";";
        } else if (ent.kind == EntityKind::Marker) {
            text += fmt::format("{} {};", ent.marker.position.x, ent.marker.position.y);
        }
    }
    return text;
}

void SafetyTable::ExpectLeavingAtAnyStepChangesNothing(const Script& script) {
    // A script needs at least one input, or this unsigned subtraction wraps round.
    const std::size_t lastAnswer = script.inputs.size() - 1;
    if (script.leavingFinishes) {
        SCOPED_TRACE(fmt::format("{}, left before its last answer", script.name));
        Draw(script);
        Begin(script.state);
        Give(script.inputs, script.inputs.size());
        // The full run sets the standard: the same script left one answer short must end with the
        // same contents.
        const std::string finished = Contents();
        Draw(script);
        Begin(script.state);
        Give(script.inputs, lastAnswer);
        drawing->Get<Machine>().AbortToRoot();
        EXPECT_EQ(Contents(), finished);
        EXPECT_TRUE(IsSound(*drawing));
    }
    // With three inputs, the loop leaves after 0, 1 and 2 answers, or after 0 and 1 when the block
    // above has dealt with 2.
    const std::size_t untouched = script.leavingFinishes ? lastAnswer : script.inputs.size();
    for (std::size_t given = 0; given < untouched; ++given) {
        SCOPED_TRACE(fmt::format("{}, left after {} answers", script.name, given));
        Draw(script);
        const std::string before = Contents();
        Begin(script.state);
        Give(script.inputs, given);
        drawing->Get<Machine>().AbortToRoot();
        EXPECT_EQ(Contents(), before);
        EXPECT_TRUE(IsSound(*drawing));
    }
}

void SafetyTable::ExpectOneUndoTakesBackAllItDid(const Script& script) {
    SCOPED_TRACE(script.name);
    Draw(script);
    const std::string before = Contents();
    // The stop point parts the drawn entities from the command's work, so that one undo comes back
    // to before.
    GetUndoBuf().ForceStopPoint();
    Begin(script.state);
    Give(script.inputs, script.inputs.size());
    // A script that changes nothing would pass the undo check without proving anything.
    EXPECT_NE(Contents(), before);
    drawing->Get<Machine>().AbortToRoot();
    GetUndoBuf().Undo();
    EXPECT_EQ(Contents(), before);
    EXPECT_TRUE(IsSound(*drawing));
}

void SafetyTable::ExpectALockedLayerIsLeftAsItIs(const Script& script) {
    SCOPED_TRACE(script.name);
    Draw(script);
    // Locked only after Draw, because the script's own entities have to be drawn first.
    DbLockLayer(*drawing, Vars().layers.current, LockChange::Temporary);
    const std::string before = Contents();
    Begin(script.state);
    Give(script.inputs, script.inputs.size());
    drawing->Get<Machine>().AbortToRoot();
    EXPECT_EQ(Contents(), before);
    EXPECT_TRUE(IsSound(*drawing));
    // The next script draws in the same drawing, so the lock must not outlast this one. The checks
    // above don't return on failure, so this line is still reached.
    DbUnlockLayer(*drawing, Vars().layers.current);
}

}  // namespace zk::test
