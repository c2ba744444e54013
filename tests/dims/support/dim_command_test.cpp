#include "dims/support/dim_command_test.h"

#include "arch/register.h"
#include "dims/menu/messages.h"
#include "dims/register.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/status/input_field.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "text/register.h"

namespace zk::test {

DimCommandTest::DimCommandTest() {
    RegisterText();
    RegisterArch();
    RegisterDims();
    EXPECT_TRUE(CheckDefaultFont());
    Vars().input.ortho = false;
    Vars().dims.lines.fixedDistance = false;
    Vars().dims.text.size = 20;  // small enough for the texts of most dimensions to fit
    Run([] { return AskKey(Menu().Start(Key::F8, lbl::Dimension, StateId::Dimension)); });
}

void DimCommandTest::AddLine(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    ASSERT_TRUE(ent_add(line));
}

void DimCommandTest::AddCircle(Point centre, double radius) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {centre, radius};
    ASSERT_TRUE(ent_add(circle));
}

void DimCommandTest::AddArc(Point centre, double radius, double start, double end) {
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {centre, radius, start, end};
    ASSERT_TRUE(ent_add(arc));
}

void DimCommandTest::StartLinear() {
    Press(Key::F8);
    Press(Key::F1);
}

std::vector<TEntityRec> DimCommandTest::OfKind(EntityKind kind) const {
    std::vector<TEntityRec> found;
    for (const TEntityRec& ent : AllEntities()) {
        if (ent.kind == kind) found.push_back(ent);
    }
    return found;
}

}  // namespace zk::test

namespace zk::test {

void DimCommandTest::AcceptOffered() { Enter(ShownInputField().text); }

}  // namespace zk::test
