/*
 * Gives the xrefs of a drawing a new file one by one, and checks which questions that raises and
 * what the replacements keep. One RedefineRun is shared by all calls of a pass, so that an answer
 * meant for all reaches the later xrefs. Tests queue their button answers first, then call
 * Redefine, then look at the boxes that were shown.
 */
#include "layers/xrefs/redefinition.h"

#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "layers/support/xref_fixture.h"
#include "platform/boxes.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Button;

// Three xrefs to plan.qaf, the first clipped to its lower half; other.qaf has the same line.
class RedefineXRefs : public XRefCommandTest {
protected:
    RedefineXRefs() {
        for (int i = 0; i < 3; ++i) xrefs.push_back(AddXRef(WritePlan("plan")));
        Tgpc_polygon half;
        half.AddContour(std::array<Point, 4>{Point{0, 0}, {100, 0}, {100, 25}, {0, 25}});
        EXPECT_TRUE(SetXClipBox(xrefs[0], {{0, 0, 0}, {100, 25, 0}}) && SetXClipPolygon(xrefs[0], half));
        WritePlan("other");
    }

    // Reads each xref afresh by its address and flags the final one, so three xrefs pass last as
    // false, false, true. One that fails is reported and left out, so the result can be shorter
    // than xrefs.
    std::vector<TEntityRec> Redefine(const FilePath& file, bool repath = false) {
        RedefineRun run(static_cast<int>(xrefs.size()));
        std::vector<TEntityRec> redefined;
        for (std::size_t i = 0; i < xrefs.size(); ++i) {
            const auto done = RedefineXRef(*ent_get(xrefs[i].addr), file, GetXRefDisplayName(xrefs[i]), run,
                                           {.repath = repath, .last = i + 1 == xrefs.size()});
            EXPECT_TRUE(done);
            if (done) redefined.push_back(*done);
        }
        return redefined;
    }

    std::vector<TEntityRec> xrefs;
};

TEST_F(RedefineXRefs, AsksEachUntilAnAnswerHoldsForTheRest) {
    // No settles the first xref alone. Yes to All settles the second and also the third, so three
    // xrefs raise two boxes.
    boxes.WillAnswer(No);
    boxes.WillAnswer(YesToAll);
    const std::vector<TEntityRec> redefined = Redefine(FileOf("other"));
    ASSERT_THAT(boxes.Boxes(), SizeIs(2));
    EXPECT_EQ(boxes.Boxes()[0].buttons, Buttons({Yes, No, NoToAll, YesToAll}));
    EXPECT_EQ(boxes.Boxes()[1].buttons, Buttons({Yes, No, NoToAll, YesToAll}));
    ASSERT_THAT(redefined, SizeIs(3));
    const std::vector<TEntityRec> all = XRefsOf(drawing);
    ASSERT_THAT(all, SizeIs(3)) << "each takes the place of its old one";
    for (const TEntityRec& xref : all) EXPECT_THAT(GetXRefFileName(xref), Optional(FileOf("other")));
    EXPECT_FALSE(StoredXClipBox(redefined[0])) << "the first was not kept";
}

TEST_F(RedefineXRefs, ThreeLeftGiveFourButtonsAndTheLastTwo) {
    boxes.WillAnswer(Yes);
    boxes.WillAnswer(Yes);
    boxes.WillAnswer(No);
    (void)Redefine(FileOf("other"));
    ASSERT_THAT(boxes.Boxes(), SizeIs(3));
    // The number still to do falls 3, 2, 1. For the last one an answer for all would mean the same
    // as a plain one, so only Yes and No are offered.
    EXPECT_EQ(boxes.Boxes()[2].buttons, Buttons({Yes, No}));
}

TEST_F(RedefineXRefs, RepathAsksNothingAndKeepsTheClipping) {
    const std::vector<TEntityRec> redefined = Redefine(FileOf("plan"), true);
    EXPECT_THAT(boxes.Boxes(), IsEmpty());
    ASSERT_THAT(redefined, SizeIs(3));
    // The single contour is the lower half that the fixture set on the first xref; it has to come
    // through without a question.
    EXPECT_THAT(StoredXClipPolygon(redefined[0]).Contours(), SizeIs(1));
    EXPECT_TRUE(AtrFindInChain(redefined[0], XRefLayerAttrib));
}

TEST_F(RedefineXRefs, KeepTheOldOneWhenTheFileIsMissing) {
    RedefineRun run(1);
    // An empty result means that nothing was replaced, so the old entity must still be found at
    // its address.
    EXPECT_FALSE(RedefineXRef(xrefs[0], FileOf("missing"), "missing.qaf", run, {.repath = true}));
    EXPECT_TRUE(ent_get(xrefs[0].addr));
}

}  // namespace
}  // namespace zk::test
