/*
 * Drives the xref placement command with keys, typed text and picks, then checks the entity it
 * leaves in the drawing. The fixture starts the command and answers its file dialog, so each test
 * begins at the prompt for the insertion point. From there a test may switch options before it
 * places the xref with a pick, or with F1, which takes the origin. Prompts, the dialog count and
 * the journal show whether the command is still running.
 */
#include "engine/machine/state_id.h"
#include "layers/xrefs/placement_command.h"

#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/input_field.h"
#include "geometry/matrix.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "layers/register.h"
#include "layers/support/xref_fixture.h"
#include "layers/xrefs/messages.h"
#include "support/geometry_matchers.h"
#include "symbols/messages.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

// The command on F1 of an idle prompt, with a file dialog that chooses plan.qaf, whose line runs from (0, 0) to
// (100, 50).
class PlaceXRef : public XRefCommandTest {
protected:
    // The chooser reads plan and dialogs when a dialog opens, not when it is constructed, so no
    // dialog may open before all members exist. The first one comes from Press(F1) at the end,
    // which is why dialogs is already 1 when a test body starts.
    PlaceXRef()
        : plan(WritePlan("plan")), chooser([this](const FileRequest&) {
              ++dialogs;
              return FileChoice{{plan}};
          }) {
        RegisterLayers();
        Vars().input.ortho = false;
        drawing->Journal().PlaceStopPoint();
        Run([] {
            return AskPoint(Menu().On(F1, [] { return Ask(StateId::XRefPlacement, XRefPlacementArgs{}); }), {}, {});
        });
        Press(F1);
    }

    std::vector<TEntityRec> XRefs() const {
        std::vector<TEntityRec> xrefs;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::XRef) xrefs.push_back(ent);
        }
        return xrefs;
    }
    // Reads the drawing anew, so the record shows the xref as it is at the moment of the call.
    TEntityRec Only() const {
        EXPECT_THAT(XRefs(), SizeIs(1));
        return XRefs().front();
    }

    FilePath plan;
    ScopedFileChooser chooser;
    int dialogs = 0;
};

TEST_F(PlaceXRef, F1PlacesAtTheOriginWithItsAttributesAndClipBox) {
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickXRefPlace));
    Press(F1);
    const TEntityRec xref = Only();
    EXPECT_EQ(xref.matrix, Matrix{});
    EXPECT_DOUBLE_EQ(xref.spacing, 384);
    EXPECT_TRUE(IsEntityDrawingLoaded(xref));
    EXPECT_THAT(GetXRefFileName(xref), Optional(plan));
    EXPECT_THAT(AtrFindInChain(xref, XRefLocatedAttrib), Optional(Field(&TAttribRec::text, plan.native())));
    EXPECT_THAT(AtrFindInChain(xref, XRefSpacingAttrib), Optional(Field(&TAttribRec::real, 384.0)));
    // No name was asked for in this placement, so none is stored.
    EXPECT_FALSE(AtrFindInChain(xref, XRefDisplayNameAttrib));
    const auto box = StoredXClipBox(xref);
    ASSERT_TRUE(box);
    EXPECT_THAT(box->min, IsPoint({0, 0, 0}));
    EXPECT_THAT(box->max, IsPoint({100, 50, 0}));
    EXPECT_FALSE(IsXClipOn(xref));
    EXPECT_FALSE(drawing->Journal().InTransaction());
    Press(F1);
    EXPECT_EQ(dialogs, 2) << "the command ended, unless it repeats, and F1 starts it again";
}

TEST_F(PlaceXRef, ByCentreAtScaleTwoKeepsTheCentreOfTheBoxAtTheCursor) {
    Press(F5);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::XRefByCentreOn));
    Press(F4);
    // A refused scale does not end the command: F4 asks again and the placement goes on.
    Enter("0");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ScaleTooSmall));
    Press(F4);
    Enter("2");
    Pick({500, 400});
    const TEntityRec xref = Only();
    // The box centre (50, 25) doubled is (100, 50), so the plan's origin goes to (500 - 100, 400 -
    // 50) = (400, 350). The far corner (100, 50) doubles to (200, 100) and lands at (600, 450).
    EXPECT_THAT(xform_pnt({50, 25, 0}, xref.matrix), IsPoint({500, 400, 0}));
    EXPECT_THAT(xform_pnt({0, 0, 0}, xref.matrix), IsPoint({400, 350, 0}));
    EXPECT_DOUBLE_EQ(xref.spacing, 2 * 384);
    EXPECT_THAT(StoredXClipBox(xref)->max, IsPoint({600, 450, 0})) << "the clip box follows the reference";
}

TEST_F(PlaceXRef, ByCentreWithF1StillTakesTheOrigin) {
    Press(F5);
    Press(F1);
    // An identity matrix shows that F1 puts the plan's own origin at the origin. Placing the
    // centre there would have moved the plan by (-50, -25).
    EXPECT_EQ(Only().matrix, Matrix{});
}

TEST_F(PlaceXRef, DragRotationTurnsTowardsASecondPointAndSwitchingItOffAsksTheAngle) {
    Press(F3);
    EXPECT_FALSE(ShownInputField().visible) << "switching it on asks nothing";
    Pick({200, 200});
    Pick({200, 300});
    // The second pick lies straight above the first, which makes a quarter turn: (100, 0) becomes
    // (0, 100) and, moved by (200, 200), lands at (200, 300).
    EXPECT_THAT(xform_pnt({100, 0, 0}, Only().matrix), IsPoint({200, 300, 0}));

    Press(F1);
    // The switch outlasts the command. It is still on from the first placement, so this press
    // turns it off.
    Press(F3);
    EXPECT_TRUE(ShownInputField().visible) << "switching it off asks for the angle";
}

TEST_F(PlaceXRef, EscapeLeavesNothingPendingAndUndoRemovesAPlacedOne) {
    Press(ShiftF10);
    EXPECT_THAT(XRefs(), IsEmpty());
    EXPECT_FALSE(drawing->Journal().InTransaction());
    EXPECT_EQ(XRefSpaces(drawing).StoreOf(1), nullptr) << "the drawing is given up";

    Press(F1);
    Press(F1);
    ASSERT_THAT(XRefs(), SizeIs(1));
    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    EXPECT_THAT(XRefs(), IsEmpty());
}

TEST_F(PlaceXRef, RepeatPlacesTheSameDrawingUntilExit) {
    Press(ShiftF2);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::XRefRepeatOn));
    Pick({100, 100});
    Pick({300, 100});
    EXPECT_EQ(GetMsgLineText(), GetMsg(msg::ClickXRefPlace)) << "a third is on its way";
    // Leaving at the third prompt drops only the placement in progress; the two finished ones
    // stay.
    Press(ShiftF10);
    EXPECT_THAT(XRefs(), SizeIs(2));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(XRefs()[0].xref.space, XRefs()[1].xref.space) << "both show one loaded drawing";
}

TEST_F(PlaceXRef, AsksForANameThatIsKeptOnlyWhenItSaysSomething) {
    Press(ShiftF4);
    Press(F1);
    Enter("Survey");
    EXPECT_THAT(AtrFindInChain(Only(), XRefDisplayNameAttrib), Optional(Field(&TAttribRec::text, "Survey")));

    // The request for a name is still on from the first placement, so ShiftF4 is not pressed
    // again. The name typed this time is just the file's own name, so it is not stored.
    Press(F1);
    Press(F1);
    Enter("plan.qaf");
    EXPECT_FALSE(AtrFindInChain(XRefs().back(), XRefDisplayNameAttrib));
}

}  // namespace
}  // namespace zk::test
