// The links of an entity, entered, changed and removed in their form as a user works it.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "edit2d/links/links.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Runs the three link editors on one line that the fixture adds, first by calling them directly
// and then through the Links command. Edit puts the line in the picked set, queues the user's
// answer and calls the editor, and Link then reads the stored attribute back from the drawing.
// Each kind of link has an attribute name of its own, and a missing attribute shows as nullopt.
// The picked set is shared state: the editors take their entity from it and leave it empty.
class Links : public Test {
protected:
    Links() : line_(Added(LineFigure({32, 32}, {320, 32}))) {}

    // As the link command leaves it: alone in the picked set.
    void PickLine() {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
        ssClear(SelectionSet::Picked);
        TEntityRec line = *ent_get(line_.addr);
        ASSERT_TRUE(ssAdd(SelectionSet::Picked, line));
    }

    // Fetches the entity afresh by its address, so a test sees what the drawing stores and not the
    // copy in line_. No link gives nullopt, which a test can tell from a link with an empty text.
    std::optional<std::string> Link(std::string_view name) const {
        const auto found = AtrFindInChain(*ent_get(line_.addr), name);
        if (!found) return std::nullopt;
        EXPECT_EQ(found->kind, AttribKind::LongText);
        return std::string(found->text);
    }

    // The answer is queued before the editor is called, because the editor does not return until
    // its form is answered. The last check holds for every answer, so a cancelled form must empty
    // the picked set too.
    void Edit(void (*editor)(Drawing&), std::function<void(OpenDialog&)> user) {
        PickLine();
        app.InDialog(std::move(user));
        editor(CurrentDrawing());
        EXPECT_THAT(SsMembers(CurrentDrawing(), SelectionSet::Picked), IsEmpty());
    }

    // Declared before line_, as members are initialised in that order and the line is added to the
    // driver's drawing.
    Driver app;
    TEntityRec line_;
};

TEST_F(Links, KeepLeadingBlanksForgetCancelsAndRemoveWhatIsCleared) {
    Edit(EditUrl, [](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Link to an Internet Address");
        dialog.Set("edInput", "  https://example.org/plan").Ok();
    });
    EXPECT_EQ(Link(UrlLinkName), "  https://example.org/plan");

    Edit(EditUrl, [](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("edInput"), "  https://example.org/plan");
        // The text is changed before the cancel, so a form that stored its input on the way out
        // would be caught.
        dialog.Set("edInput", "https://example.org/other").Cancel();
    });
    EXPECT_EQ(Link(UrlLinkName), "  https://example.org/plan");

    // Blanks count as an empty input and remove the link, although blanks in front of a text are
    // kept.
    Edit(EditUrl, [](OpenDialog& dialog) { dialog.Set("edInput", "   ").Ok(); });
    EXPECT_EQ(Link(UrlLinkName), std::nullopt);

    Edit(EditFileLink, [](OpenDialog& dialog) {
        EXPECT_TRUE(dialog.IsEnabled("FileBtn"));
        dialog.Set("edInput", "/jobs/harbour/notes.txt").Ok();
    });
    EXPECT_EQ(Link(FileLinkName), "/jobs/harbour/notes.txt");
    // Storing a file link must not bring back the address that was cleared just before.
    EXPECT_EQ(Link(UrlLinkName), std::nullopt);
}

TEST_F(Links, StoreAViewOnlyByAListedNameAndShowIt) {
    // The current view serves as a template: the copy gets a name and joins the saved views, which
    // makes Kitchen a listed name.
    SavedViewRec kitchen = view_getcurr();
    kitchen.name = std::string_view("Kitchen");
    ASSERT_TRUE(AddSavedView(kitchen, CurrentDrawing().Vars().views.saved, WithLayers::No));

    Edit(EditLinkedView, [](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Link to a Saved View");
        dialog.Set("cbxViews", "Kitchen").Ok();
    });
    EXPECT_EQ(Link(ViewLinkName), "Kitchen");

    PickLine();
    // Called directly, since no form is queued here. Like the editors, it works on the picked line
    // and has to empty the set.
    ShowLinkedView(CurrentDrawing());
    EXPECT_THAT(SsMembers(CurrentDrawing(), SelectionSet::Picked), IsEmpty());

    Edit(EditLinkedView, [](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("cbxViews"), "Kitchen");
        // No view called Hall was saved. An unlisted name removes the link that was there and does
        // not leave Kitchen in place.
        dialog.Set("cbxViews", "Hall").Ok();
    });
    EXPECT_EQ(Link(ViewLinkName), std::nullopt);
}

// The address is the kind until another is chosen. Finding shows those that have a link of the kind, and a pick
// then reads the link.
TEST_F(Links, CommandPicksTheEntityOpensTheChosenFormAndFindsTheLinks) {
    PostCommand(tool::Hyperlink);
    app.Settle();
    EXPECT_EQ(app.MenuTitle(), "Links");
    EXPECT_EQ(app.MessageLine(), "Select the entity to link.");
    // The answer has to be queued before the pick, because the pick is what opens the form.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Link to an Internet Address");
        dialog.Set("edInput", "mailto:site@example.org").Ok();
    });
    // The driver counts 32 drawing units to one of its own, so this is (160, 32), halfway along
    // the part of the line from 32 to 288 and well inside its end at 320.
    app.Pick({5, 1});
    EXPECT_EQ(Link(UrlLinkName), "mailto:site@example.org");
    EXPECT_THAT(SsMembers(CurrentDrawing(), SelectionSet::Picked), IsEmpty());

    app.Key("Shift+F5");
    EXPECT_EQ(app.ErrorLine(), "Entities with a link of this kind: 1");
    EXPECT_EQ(app.MessageLine(), "Click an entity to read its link.");
    app.Pick({5, 1});
    EXPECT_EQ(app.ErrorLine(), "mailto:site@example.org");

    // Shift+F10 goes back from the search, F9 chooses another kind, and the search is made again.
    // The line has an address but no link of that kind, hence 0 and the refusal of the pick below.
    app.Key("Shift+F10").Key("F9").Key("Shift+F5");
    EXPECT_EQ(app.ErrorLine(), "Entities with a link of this kind: 0");
    app.Pick({5, 1});
    EXPECT_EQ(app.ErrorLine(), "That entity has no link of this kind.");
    // The first key leaves the search as before, the second leaves the Links menu itself.
    app.Key("Shift+F10").Key("Shift+F10");
    EXPECT_NE(app.MenuTitle(), "Links");
}

TEST_F(Links, ShowNoFormWithoutALinkEntity) {
    ssClear(SelectionSet::Picked);
    // Set beforehand so that the check below proves that the editor clears the flag even when it
    // has nothing to edit.
    CurrentDrawing().Vars().session.linkHighlighted = true;
    EditUrl(CurrentDrawing());  // a form would wait here for an answer that nobody gives
    EXPECT_FALSE(CurrentDrawing().Vars().session.linkHighlighted);
    EXPECT_EQ(Link(UrlLinkName), std::nullopt);
}

}  // namespace
}  // namespace zk::test
