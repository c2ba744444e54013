/*
 * Checks the model that lists xrefs and images whose files can't be found, against a drawing with
 * two xrefs to the same missing file and one to a file that exists. A test builds the model, reads
 * its item lists and passes row numbers from those lists back to repath or delete. The entities
 * are then read again by address to see that the change reached the drawing.
 */
#include "layers/xrefs/orphans.h"

#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/support/figures.h"
#include "layers/support/xref_fixture.h"

namespace zk::test {
namespace {

using namespace testing;

// Two xrefs to a drawing that is not where they say, and one to a drawing that is.
class Orphans : public XRefCommandTest {
protected:
    Orphans() {
        WritePlan("site");
        for (int i = 0; i < 2; ++i) {
            TEntityRec xref = InitEntity(EntityKind::XRef);
            // ent_update follows the attribute because the attribute is chained to the local
            // record, which then has to be stored. Unlike AddXRef, this never calls LoadXRef, so
            // both xrefs stay unloaded.
            EXPECT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(profile / "gone/site.qaf")) &&
                        ent_update(xref));
            lost.push_back(xref);
        }
        AddXRef(FileOf("site"));
    }

    std::vector<TEntityRec> lost;
};

TEST_F(Orphans, ListsEachUnloadedXRefAndNumbersTwinsInDrawingOrder) {
    const OrphanModel model(drawing);
    const std::string name = (profile / "gone/site.qaf").native();
    EXPECT_THAT(model.XRefItems(), ElementsAre(name, name + "(1)"));
    EXPECT_THAT(model.ImageItems(), IsEmpty());
}

TEST_F(Orphans, ARepathLoadsTheChosenOneAndTakesItOffTheList) {
    OrphanModel model(drawing);
    model.RepathXRefs({1}, FileOf("site").parent_path());
    EXPECT_THAT(model.XRefItems(), SizeIs(1));
    EXPECT_FALSE(IsEntityDrawingLoaded(*ent_get(lost[0].addr)));
    EXPECT_TRUE(IsEntityDrawingLoaded(*ent_get(lost[1].addr)));
    EXPECT_THAT(GetXRefFileName(*ent_get(lost[1].addr)), Optional(FileOf("site"))) << "it keeps its new place";

    // Row numbers follow the list as it is now: with lost[1] off it, row 0 is lost[0].
    model.DeleteXRefs({0});
    EXPECT_THAT(model.XRefItems(), IsEmpty());
    EXPECT_FALSE(ent_get(lost[0].addr));
}

TEST_F(Orphans, ImagesArePointedAtAnotherFolderOnlyWhereTheFileIs) {
    TEntityRec circle = Added(ArcFigure({{50, 50}, 20}, {0, TwoPi}));
    EXPECT_TRUE(AddAtrToChain(circle, TextAttrib(ProportionalImageAttrib, "gone/wall.png")) && ent_update(circle));
    OrphanModel model(drawing);
    ASSERT_THAT(model.ImageItems(), ElementsAre("gone/wall.png"));

    // Only a folder is passed; the name to look for, wall.png, comes from the stored path
    // gone/wall.png. When the folder lacks that file, the image stays on the list.
    model.RepathImages({0}, profile / "nowhere");
    EXPECT_THAT(model.ImageItems(), SizeIs(1)) << "the folder does not hold it";
    ForceDirs(profile / "pictures");
    ASSERT_TRUE(WriteFile(profile / "pictures/wall.png", "png"));
    model.RepathImages({0}, profile / "pictures");
    EXPECT_THAT(model.ImageItems(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
