// Every drawing tool, left at each of its steps, run on a locked layer, and undone: nothing is left half done, and the
// store stays sound.
#include <fmt/format.h>

#include <functional>
#include <variant>

#include "arch/register.h"
#include "engine/machine/machine.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "text/register.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

using Input = std::variant<Point, Key>;

struct Tool {
    const char* name;
    StateId state;
    std::function<void()> draw;
    std::vector<Input> inputs;
};

void Line(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    EXPECT_TRUE(ent_add(line));
}

void Corner() {
    Line({100, 100}, {200, 100});
    Line({200, 110}, {200, 200});
}

void Rectangle() {
    TEntityRec polyline = AddPolyline({{100, 100}, {200, 100}, {200, 160}, {100, 160}});
    polyline.polyline.closed = true;
    EXPECT_TRUE(ent_update(polyline));
    AddVoid(polyline, {{120, 120}, {140, 120}, {140, 140}, {120, 140}});
}

void RectangleAndSquare() {
    Rectangle();
    TEntityRec square = AddPolyline({{300, 300}, {340, 300}, {340, 340}, {300, 340}});
    square.polyline.closed = true;
    EXPECT_TRUE(ent_update(square));
}

class ToolSafety : public CommandTest {
protected:
    ToolSafety() {
        RegisterArch();
        RegisterText();
        RegisterTools2d();
        Vars().input.ortho = false;
        Vars().cleanup.filletRadius = 10;
        Vars().cleanup.firstChamfer = Vars().cleanup.secondChamfer = 10;
        Run([this] { return AskKey(Menu().Start(Key::F1, lbl::EditPolyline, state_)); });
    }

    // The root asks again, so that its key starts this tool.
    void Begin(StateId state) {
        state_ = state;
        drawing->Get<Machine>().AbortToRoot();
        Press(Key::F1);
    }

    StateId state_ = StateId::Fillet;

    void Give(const std::vector<Input>& inputs, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (const auto* point = std::get_if<Point>(&inputs[i])) Pick(*point);
            if (const auto* key = std::get_if<Key>(&inputs[i])) Press(*key);
        }
    }

    // What the drawing holds, as text that two states can be compared by.
    std::string Contents() const {
        std::string text;
        for (const TEntityRec& ent : AllEntities()) {
            text += fmt::format("{} ", static_cast<int>(ent.kind));
            if (ent.kind == EntityKind::Line) {
                text += fmt::format("{} {} {} {};", ent.line.from.x, ent.line.from.y, ent.line.to.x, ent.line.to.y);
            } else if (IsArcKind(ent.kind)) {
                text +=
                    fmt::format("{} {} {} {};", ent.arc.centre.x, ent.arc.radius, ent.arc.startAngle, ent.arc.endAngle);
            } else if (ent.kind == EntityKind::Polyline) {
                for (const Point p : PointsOf(ent)) text += fmt::format("{} {},", p.x, p.y);
                text += fmt::format("{} voids;", void_count(ent));
            }
        }
        return text;
    }

    void Clear() {
        drawing->Get<Machine>().AbortToRoot();
        for (TEntityRec& ent : AllEntities()) ent_del(ent);
    }
};

const Tool Tools[] = {
    {"fillet", StateId::Fillet, Corner, {Point{150, 100}, Point{200, 150}}},
    {"chamfer", StateId::Chamfer, Corner, {Point{150, 100}, Point{200, 150}}},
    {"two-line trim", StateId::TwoLineTrim, Corner, {Point{150, 100}, Point{200, 150}}},
    {"move a vertex", StateId::EditPolyline, Rectangle, {Key::F3, Point{200, 160}, Point{220, 180}}},
    {"move a side", StateId::EditPolyline, Rectangle, {Key::F6, Point{150, 100}, Point{150, 80}}},
    {"join", StateId::EditPolyline, Corner, {Key::ShiftF3, Point{150, 100}}},
    {"corner fillet", StateId::EditPolyline, Rectangle, {Key::ShiftF6, Point{150, 100}, Point{200, 130}}},
    {"explode", StateId::EditPolyline, Rectangle, {Key::ShiftF2, Point{150, 100}}},
    {"polygon", StateId::Polygons, [] {}, {Point{300, 300}, Point{350, 300}}},
    {"tangent arc", StateId::ArcTangent, Corner, {Point{190, 100}, Point{250, 150}}},
    {"freehand", StateId::Freehand, [] {}, {Point{300, 300}, Point{320, 310}}},
    {"voids", StateId::PolylineVoids, RectangleAndSquare, {Point{150, 100}, Key::F3, Point{290, 290}, Point{350, 350}}},
    {"snap point", StateId::SnapPoints, [] {}, {Point{300, 300}}},
};

TEST_F(ToolSafety, LeavingAtAnyStepChangesNothing) {
    for (const Tool& tool : Tools) {
        for (std::size_t given = 0; given < tool.inputs.size(); ++given) {
            SCOPED_TRACE(fmt::format("{}, left after {} answers", tool.name, given));
            Clear();
            tool.draw();
            const std::string before = Contents();
            Begin(tool.state);
            Give(tool.inputs, given);
            drawing->Get<Machine>().AbortToRoot();
            EXPECT_EQ(Contents(), before);
            EXPECT_TRUE(IsSound(*drawing));
        }
    }
}

TEST_F(ToolSafety, OneUndoTakesBackAllThatOneToolDid) {
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        Clear();
        tool.draw();
        const std::string before = Contents();
        GetUndoBuf().ForceStopPoint();
        Begin(tool.state);
        Give(tool.inputs, tool.inputs.size());
        EXPECT_NE(Contents(), before);
        drawing->Get<Machine>().AbortToRoot();
        GetUndoBuf().Undo();
        EXPECT_EQ(Contents(), before);
        EXPECT_TRUE(IsSound(*drawing));
    }
}

TEST_F(ToolSafety, ALockedLayerIsLeftAsItIs) {
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        Clear();
        tool.draw();
        DbLockLayer(*drawing, Vars().layers.current, LockChange::Temporary);
        const std::string before = Contents();
        Begin(tool.state);
        Give(tool.inputs, tool.inputs.size());
        drawing->Get<Machine>().AbortToRoot();
        EXPECT_EQ(Contents(), before);
        EXPECT_TRUE(IsSound(*drawing));
        DbUnlockLayer(*drawing, Vars().layers.current);
    }
}

}  // namespace
}  // namespace zk::test
