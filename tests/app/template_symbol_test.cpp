/*
 * Runs the command that makes a symbol of picked lines, saves it as a symbol file and lists it in
 * a template, and compares drawing, folder and template afterwards. The fixture writes a template
 * and draws two lines; its tests then start the command through Begin, with answers to file
 * dialogs queued beforehand. They take it through success, cancelling, refusal and failing file
 * calls. The last test stands outside the fixture: it repeats the filing in processes that are
 * killed, and judges only by what is left on disk.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/current_vars.h"
#include "support/failing_files.h"
#include "support/own_process.h"
#include "support/temp_dir.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_symbols.h"

namespace zk::test {
namespace {

using namespace testing;

// A kitchen template of three entries with two fields of its own, and two lines to make symbols of.
class TemplateSymbols : public Test {
protected:
    // The last name is WALL09, so the command proposes WALL10, the name that the tests look for.
    // The lines run from x = 0 to 4 at y = 0 and y = 2, so picks at (2, 0) and (2, 2) hit their
    // middles.
    TemplateSymbols() {
        TemplateFile file = NewTemplate(3, 2);
        file.fields = {"#COUNT", "SFinish"};
        file.entries = {"chair", "table", "sofa"};
        EXPECT_TRUE(WriteTemplateFile(template_, file));
        Vars().templates.path = template_.string();
        Vars().templates.lastSymbolName = "WALL09";
        Vars().input.ortho = false;
        app.Line({0, 0}, {4, 0}).Line({0, 2}, {4, 2}).Settle();
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    // An answer for the file dialog must be queued before this call. Without one the dialog counts
    // as cancelled.
    void Begin() {
        SendCommand(tool::TemplateSymbol);
        app.Settle();
    }

    // Reads the file anew at each call, so it shows what was written to disk. The template must be
    // readable.
    std::vector<std::string> Entries() const { return (*ReadTemplateFile(template_)).entries; }

    Driver app;
    // Has to stand after app, whose PathOf it calls: members are initialised in the order of their
    // declaration.
    const FilePath template_ = app.PathOf("kitchen.ztm");
    const FilePath symbols_ = GetPathDir(PathEntry::Symbols, CreateFolder::Yes);
};

TEST_F(TemplateSymbols, NumberTheNextSymbolOnAndFileItWithTheTemplatesFieldsInANewSubFolder) {
    Vars().templates.useSubFolder = true;
    Vars().templates.symbolFolder = "kitchen";
    app.ChooseFile({});  // the name that the dialog proposes
    Begin();
    EXPECT_THAT(app.MessageLine(), HasSubstr("kitchen/ does not exist. Shall it be made?"));
    app.Press("Yes");
    EXPECT_TRUE(FolderExists(symbols_ / "kitchen"));

    app.Key("Shift+F9").Pick({2, 0}).Pick({2, 2});  // two selections, then Begin
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 2);
    app.Key("Shift+F8");
    // Given before the pick of the base point, because the dialog opens during that pick.
    app.InDialog([](OpenDialog&) {});  // the fields, confirmed as they stand
    app.Pick({0, 0});

    const std::optional<TSymbolRec> symbol = FindSymbolByName(CurrentDrawing(), "WALL10");
    ASSERT_TRUE(symbol) << app.ErrorLine();
    EXPECT_EQ(symbol->entCount, 2);
    EXPECT_THAT(app.Entities(), IsEmpty());  // the lines went into the symbol
    // The expected names come from the template as read back, and ElementsAreArray compares their
    // order too. The field written "#COUNT" must turn up as COUNT, of the kind Integer.
    std::vector<std::string> fields;
    for (const TemplateField& field : TemplateFields((*ReadTemplateFile(template_)))) fields.push_back(field.name);
    std::vector<std::string> attributes;
    for (const TAttribRec& attribute : Attributes(*symbol)) attributes.push_back(attribute.name.str());
    EXPECT_THAT(attributes, ElementsAreArray(fields));
    EXPECT_EQ(AtrFindInChain(*symbol, "COUNT")->kind, AttribKind::Integer);

    EXPECT_TRUE(FileExists(symbols_ / "kitchen" / "WALL10.zsy"));
    // The entry is the path below the symbols folder, so it carries the sub folder, and it goes
    // behind the three that were there.
    EXPECT_THAT(Entries(), ElementsAre("chair", "table", "sofa", "kitchen/WALL10.zsy"));
    EXPECT_EQ(Vars().templates.lastSymbolName, "WALL10");
    EXPECT_THAT(app.MessageLine(), HasSubstr("or choose a command"));  // the next name was cancelled
    EXPECT_THAT(app.TakeFileDialogs(), ElementsAre(_, "Save the New Symbol As", "Save the New Symbol As"));
}

TEST_F(TemplateSymbols, LeaveNothingWhenLeftAtAnyStep) {
    struct Case {
        // More than a label for the trace: the loop compares it with "name" to leave the file
        // dialog unanswered in that case.
        const char* step;
        std::function<void(Driver&)> leave;
    };
    const Case cases[] = {
        {"name", [](Driver&) {}},  // the file dialog cancelled
        {"selection",
         [](Driver& app) {
             app.Key("Shift+F9").Pick({2, 0}).Key("Ctrl+C");
         }},
        {"selection by its exit key",
         [](Driver& app) {
             app.Key("Shift+F9").Pick({2, 0}).Key("Shift+F10");
         }},
        {"base point",
         [](Driver& app) {
             app.Pick({2, 0}).Key("Ctrl+C");
         }},
        {"base point by its exit key",
         [](Driver& app) {
             app.Pick({2, 0}).Key("Shift+F10");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // With this off, one pick ends the selection and the base point comes next. The two
        // selection cases press Shift+F9 first, which keeps the selection open after a pick. Set
        // in each pass, so that no case depends on the one before.
        Vars().edit.multi = false;
        if (std::string_view(c.step) != "name") app.ChooseFile({});
        Begin();
        c.leave(app);
        app.Settle();

        // The cases share one drawing and one template, so anything that a case leaves behind
        // would also show in those after it.
        EXPECT_FALSE(FindSymbolByName(CurrentDrawing(), "WALL10"));
        EXPECT_FALSE(FileExists(symbols_ / "WALL10.zsy"));
        EXPECT_THAT(Entries(), ElementsAre("chair", "table", "sofa"));
        EXPECT_EQ(Vars().templates.lastSymbolName, "WALL09");
        EXPECT_THAT(app.Entities(), SizeIs(2));
        // Lengths are not negative, so the sum is 0 only if both sets are empty.
        EXPECT_EQ(ssLength(SelectionSet::Scratch) + ssLength(SelectionSet::Highlight), 0);
    }
}

TEST_F(TemplateSymbols, RefuseANameWhoseFileIsThere) {
    ASSERT_TRUE(WriteFile(symbols_ / "WALL10.zsy", "taken"));
    app.ChooseFile({});
    Begin();
    EXPECT_THAT(app.ErrorLine(), HasSubstr("WALL10.zsy already exists"));
    EXPECT_FALSE(FindSymbolByName(CurrentDrawing(), "WALL10"));
    EXPECT_EQ(*ReadFile(symbols_ / "WALL10.zsy"), "taken");
}

// Without a template to file them into, no symbol is begun, whose making would take its entities out of the drawing.
TEST_F(TemplateSymbols, RefuseToBeginWithoutATemplate) {
    // An empty path and the path of a file that does not exist must be refused alike.
    for (const FilePath& none : {FilePath(), app.PathOf("gone.ztm")}) {
        Vars().templates.path = none.string();
        const std::string root = app.MenuTitle();
        Begin();
        EXPECT_EQ(app.ErrorLine(),
                  "No template is open for the new symbols to go into. Open a template first. Nothing "
                  "was changed.");
        EXPECT_EQ(app.MenuTitle(), root) << "no name is asked for";
        EXPECT_THAT(app.Entities(), SizeIs(2));
    }
}

// File calls that fail from any one on while a symbol is filed leave no entry without its file, and say so.
TEST_F(TemplateSymbols, AddNoEntryForASymbolFileThatCannotBeWritten) {
    Vars().edit.multi = false;
    // Keeps the lines in the drawing, so that the pick at (2, 0) still finds one after a round
    // that made a symbol.
    Vars().symbols.keepSources = true;
    // File call n is the first to fail. The loop ends with the first round that makes fewer than n
    // calls: if filing took 5 calls, rounds 1 to 5 would be struck and round 6 would end it.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        app.ChooseFile({});
        Begin();
        app.Pick({2, 0});
        bool struck = false;
        {
            // The inner block confines the failures to the pick that files the symbol. The
            // template is read after it, when file calls work again, and Struck has to be asked
            // while the object still exists.
            const FailingFiles failing(n, FailingFiles::Fails::FromThenOn);
            app.Pick({0, 0});
            struck = failing.Struck();
        }
        if (!struck) break;
        const std::vector<std::string> entries = Entries();
        // Starts at 3 because the fixture's first three entries are plain names without files.
        for (std::size_t entry = 3; entry < entries.size(); ++entry) {
            EXPECT_TRUE(FileExists(symbols_ / entries[entry])) << entries[entry];
        }
        // Three entries mean that no round has filed anything so far, so this one must have
        // reported an error.
        if (entries.size() == 3) {
            EXPECT_THAT(app.ErrorLine(), Not(IsEmpty()));
        }
        app.Key("Ctrl+C").Settle();
    }
}

// An unreadable template gives a placeholder entry. No symbol file has that name, so the checks
// below fail with a message instead of reading a missing result.
std::vector<std::string> Entries(const FilePath& templateFile) {
    const Result<TemplateFile> file = ReadTemplateFile(templateFile);
    return file ? file->entries : std::vector<std::string>{"(unreadable)"};
}

// Killed before any file call of filing a new symbol, the template names only symbol files that are whole.
TEST(TemplateSymbolPowerCut, LeavesNoEntryWithoutItsSymbolFile) {
    const TempDir round;
    setenv("ZANDRIK_ROUND", round.Path().c_str(), true);
    const FilePath profile = round / "profile";
    const FilePath templateFile = profile / "kitchen.ztm";
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        // Each round starts without a profile, so that nothing filed by an earlier one is counted.
        // The last round's files stay for the check after the loop.
        std::filesystem::remove_all(profile);
        const int status = InProcessOfItsOwn([&] {
            Driver app({.profile = profile});
            TemplateFile file = NewTemplate(3, 2);
            file.fields = {"SFinish"};
            EXPECT_TRUE(WriteTemplateFile(templateFile, file));
            TDrawingVars& vars = CurrentDrawing().Vars();
            vars.templates.path = templateFile.string();
            vars.templates.lastSymbolName = "WALL09";
            vars.edit.multi = false;
            app.Line({0, 0}, {4, 0}).ChooseFile({});
            SendCommand(tool::TemplateSymbol);
            app.Settle();
            // The count begins after the line is selected, so the calls that precede it are not
            // among those struck.
            app.Pick({2, 0}).KillBeforeFileCall(n);
            app.InDialog([](OpenDialog&) {}).Pick({0, 0});
            return Entries(templateFile).size() == 1 ? 0 : 1;
        });
        // Exit status 0 means that the symbol was filed before call n was reached, which ends the
        // loop. Any end other than that or SIGKILL stops the test.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        for (const std::string& entry : Entries(templateFile)) {
            const auto symbol = LoadSymbolFile(profile / "Symbols" / entry);
            EXPECT_TRUE(symbol) << (symbol ? entry : symbol.error().text);
        }
    }
    // Rounds 1 to 3 at least must have been killed, so a loop that ended at once cannot pass.
    EXPECT_GT(n, 3);
    EXPECT_THAT(Entries(templateFile), ElementsAre("WALL10.zsy"));
}

}  // namespace
}  // namespace zk::test
