// The change command: properties switched on, with values typed or taken from a sample, go to a selection.
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "edit2d/change/messages.h"
#include "edit2d/change/text_changes.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/void_transfer.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// The tests begin the command, switch properties on by key, give a value where one is asked, and
// then select. A key's meaning depends on the page: Shift F3 is the base elevation on the first
// page and capitals on the text page that Shift F8 opens.
class Change : public EditTest {
protected:
    Change() { RegisterArch(); }

    // In the order of AllEntities, which the tests expect to be the order of drawing.
    std::vector<int> Colours() const {
        std::vector<int> colours;
        for (const TEntityRec& ent : AllEntities()) colours.push_back(ent.colour);
        return colours;
    }
};

TEST_F(Change, SwitchedPropertiesGoToTheSelectionOnUnlockedLayers) {
    Line({100, 100});
    Line({100, 200});
    const lgl_addr locked = AddLayer();
    Line({100, 300}, locked);
    // Locked only after its line is drawn, so that the selection meets a line it may not change.
    DbLockLayer(*drawing, locked, LockChange::Temporary);
    Begin(StateId::Change);
    Press(Key::F10);  // colour
    Press(Key::F3);
    Press(Key::F9);  // weight
    Enter("4");
    SelectAll();
    // The first two lines take colour 3, while the third, on the locked layer, keeps its 1.
    EXPECT_THAT(Colours(), ElementsAre(3, 3, 1));
    EXPECT_EQ(AllEntities()[0].weight, 4);
    EXPECT_EQ(AllEntities()[2].weight, 1);
    // One undo takes back the change to both lines, colour and weight together.
    GetUndoBuf().Undo();
    EXPECT_THAT(Colours(), ElementsAre(1, 1, 1));
}

TEST_F(Change, ASwitchTurnedOnAndOffAgainChangesNothing) {
    Line({100, 100});
    Begin(StateId::Change);
    Press(Key::F10);
    Press(Key::F3);
    // The second press asks for no colour. With nothing switched on, the selection is answered by
    // a message and the line stays as it was.
    Press(Key::F10);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoPropertyChosen));
    EXPECT_THAT(Colours(), ElementsAre(1));
}

// A foot is 384 units, so the wall starts 8 feet high (3072) and its top is sent to 10 feet
// (3840). With the base typed as 1 foot, the height becomes 3840 - 384 = 3456. With the top alone,
// the height stays 3072 and the base rises to 3840 - 3072 = 768.
TEST_F(Change, AWallTakesItsHeightFromBothElevationsOrMovesItsTopToOne) {
    const struct {
        bool base;
        double expectedBase, expectedHeight;
    } cases[] = {{true, 384, 3840 - 384}, {false, 3840 - 3072, 3072}};  // typed in feet
    for (const auto& c : cases) {
        // Removes the wall of the case before, so that the first entity is the wall of this one.
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 400}, {600, 400}}, .height = 3072}));
        Begin(StateId::Change);
        if (c.base) {
            Press(Key::ShiftF3);
            Enter("1");
        }
        Press(Key::ShiftF4);
        Enter("10");
        SelectAll();
        const TEntityRec wall = AllEntities()[0];
        EXPECT_DOUBLE_EQ(ObjectOf(wall)->GetBaseZ(), c.expectedBase);
        EXPECT_DOUBLE_EQ(WallOf(wall)->Height(), c.expectedHeight);
        // Backs out before the next case begins the command anew; that case expects the base to be
        // switched off again.
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

TEST_F(Change, APolylineAndItsVoidsGoToTheNewBase) {
    TEntityRec outline = AddPolyline({{100, 100}, {500, 100}, {500, 500}, {100, 500}});
    outline.polyline.closed = true;
    // The flag was set on a local record and has to be written back to the drawing.
    ASSERT_TRUE(ent_update(outline));
    TEntityRec hole = AddPolyline({{200, 200}, {300, 200}, {300, 300}});
    ASSERT_TRUE(AddPolylineAsVoid(outline, hole));
    Begin(StateId::Change);
    Press(Key::ShiftF3);
    Enter("1");  // a foot
    SelectAll();
    const TEntityRec changed = AllEntities()[0];
    EXPECT_DOUBLE_EQ(changed.polyline.baseZ, 384);
    std::vector<double> zs;
    for (const TPolyvertRec& v : Vertices(changed)) zs.push_back(v.point.z);
    for (const TEntityRec& h : Voids(changed))
        for (const TPolyvertRec& v : Vertices(h)) zs.push_back(v.point.z);
    // Four corners of the outline and three of the void. The count matters because Each is also
    // satisfied by an empty list.
    EXPECT_EQ(zs.size(), 7U);
    EXPECT_THAT(zs, Each(384.0));
}

TEST_F(Change, ASampleGivesItsPropertiesToTheSelection) {
    Line({100, 100});
    Line({100, 200});
    Vars().style.colour = 6;
    Line({100, 400});
    Begin(StateId::Change);
    Press(Key::ShiftF6);
    Press(Key::F10);  // with a sample, no value is asked
    // The area ends at 300 and leaves out the sample at 400. The selection comes first, and
    // nothing changes until the sample is clicked.
    SelectArea({5, 5}, {300, 300});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickSample));
    Pick({110, 400});
    EXPECT_THAT(Colours(), ElementsAre(6, 6, 6));
}

// One above the other, in the area that SelectAll takes.
void PlacedText(std::string_view content) {
    // Kept from one test to the next, so a text's height depends on the tests that ran before, and
    // no test may count on it. The seven texts of this file, run once in one process, lie from 140
    // to 380; further ones have to stay within the area too.
    static double y = 100;
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.size = 10;
    text.text.position = {100, y += 40};
    text.text.content.string = content;
    EXPECT_TRUE(ent_add(text));
}

// Returns a copy, which may outlive the record it was read from.
std::string ContentOf(const TEntityRec& text) { return std::string(std::string_view(text.text.content.string)); }

TEST_F(Change, TextsTakeCapitalsAndJustificationFromTheTextPage) {
    PlacedText("hall");
    PlacedText("kitchen");
    Begin(StateId::Change);
    Press(Key::ShiftF8);
    Press(Key::ShiftF3);  // capitals
    Press(Key::ShiftF9);  // justification
    // Centres the text; Shift F10 then goes back, so that the selection gets both switched
    // properties at once.
    Press(Key::F2);
    Press(Key::ShiftF10);
    SelectAll();
    for (const TEntityRec& text : AllEntities()) EXPECT_EQ(text.text.flags.horizontal, HorizontalAlign::Centre);
    EXPECT_EQ(ContentOf(AllEntities()[0]), "HALL");
    EXPECT_EQ(ContentOf(AllEntities()[1]), "KITCHEN");
}

TEST_F(Change, CapitalsChangeNothingWhileTheProgramKeepsCapsLocked) {
    Prefs().capsLock = true;
    PlacedText("hall");
    Begin(StateId::Change);
    Press(Key::ShiftF8);
    Press(Key::ShiftF3);
    SelectAll();
    EXPECT_EQ(ContentOf(AllEntities()[0]), "hall");
    // Put back for the tests that follow. The check above is an EXPECT, so this line is reached
    // even when it fails.
    Prefs().capsLock = false;
}

TEST_F(Change, EachTextOfTheSelectionIsTypedAnewInTurn) {
    PlacedText("one");
    PlacedText("two");
    PlacedText("three");
    Begin(StateId::Change);
    Press(Key::ShiftF8);
    Press(Key::ShiftF2);
    // The selection starts a round of questions, one for each text in order: the first becomes
    // "hall", an empty answer keeps "two", and the blanks after "bath" are dropped.
    SelectAll();
    Enter("hall");
    Enter("");  // kept
    Enter("bath  ");
    std::vector<std::string> contents;
    for (const TEntityRec& text : AllEntities()) contents.push_back(ContentOf(text));
    EXPECT_THAT(contents, ElementsAre("hall", "two", "bath"));
    // After the last text the command is back at its own first menu.
    EXPECT_EQ(ShownLabels().titleTag, lbl::Change.number);
}

TEST_F(Change, AnAspectOfNothingIsRefused) {
    PlacedText("hall");
    Begin(StateId::Change);
    Press(Key::ShiftF8);
    Press(Key::ShiftF1);
    // A text of no width is not accepted, so the aspect keeps the 1 it started with.
    Enter("0");
    SelectAll();
    EXPECT_EQ(AllEntities()[0].text.aspect, 1);
}

// Only the style, the filling and the weight are switched on. The ratio of 3 is not, and has to
// come through unchanged, which shows that the other values of the arrowhead are kept.
TEST_F(Change, ArrowheadsTakeTheSwitchedValues) {
    TEntityRec arrow = AddPolyline({{100, 100}, {300, 100}});
    TAttribRec attribute = TextAttrib(ArrowAttribName, "");
    attribute.placed = true;
    SetArrowhead(attribute,
                 {.style = ArrowStyle::Open, .textSize = 96, .weight = 1, .colour = 1, .size = 1, .ratio = 3});
    ASSERT_TRUE(AddAtrToChain(arrow, attribute));
    ASSERT_TRUE(ent_update(arrow));
    AddPolyline({{100, 300}, {300, 300}});  // no arrow, and so left alone
    Begin(StateId::Change);
    Press(Key::ShiftF8);
    Press(Key::ShiftF7);  // the arrow page
    Press(Key::F10);      // style
    Press(Key::F2);       // closed
    Press(Key::F8);       // filled
    Press(Key::ShiftF10);
    Press(Key::ShiftF2);  // weight
    Enter("3");
    SelectAll();
    const Arrowhead head = ArrowheadOf(*FindArrowAttrib(AllEntities()[0]));
    EXPECT_EQ(head.style, ArrowStyle::Closed);
    EXPECT_EQ(head.filled, 1);
    EXPECT_EQ(head.weight, 3);
    EXPECT_EQ(head.ratio, 3);
}

// Each backslash is doubled by the C++ literal. A code such as \f or \H keeps its letters up to
// the semicolon and \P stays whole, while the text right after them is raised. Between escaped
// braces there is plain text, so its x becomes X.
TEST_F(Change, FormattingCodesStayAsTheyAreInCapitals) {
    EXPECT_EQ(UpperCaseRuns("{\\Farial|b1|i0;hall} \\H2x;big\\Pnext \\\\ \\{x\\}"),
              "{\\Farial|b1|i0;HALL} \\H2x;BIG\\PNEXT \\\\ \\{X\\}");
}

}  // namespace
}  // namespace zk::test
