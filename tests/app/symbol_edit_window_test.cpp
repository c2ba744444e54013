// Editing a symbol in a window of its own, and saving it back into its drawing.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "fileio/documents.h"
#include "fileio/edit_sessions.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "symbols/create/create_symbol.h"
#include "symbols/hooks.h"

namespace zk::test {
namespace {

using namespace testing;

// A saved drawing whose line is also the symbol "chair".
class SymbolEditWindow : public Test {
protected:
    // The symbol is made after the save, from entities on all layers of the drawing. Each test
    // starts with a definition of one line.
    SymbolEditWindow() {
        app.New(app.PathOf("host.qaf")).Line({0, 0}, {10, 5}).Save();
        host = &CurrentDrawing();
        TModeRec all = mode_init(*host);
        mode_lyr(all, Scan::AllLayers);
        chair = *CreateSymbolFromEntities(all, {}, "chair");
    }

    // Reads the definition from host by its address, whichever drawing is current, because chair
    // is a copy that does not follow a write-back. It needs host to be open.
    int EntitiesOfChair() const {
        int count = 0;
        for ([[maybe_unused]] const TEntityRec& ent : SymbolEntities(*ReadSymbolRecord(*host, chair.addr))) ++count;
        return count;
    }

    Driver app;
    // Kept because opening the edit window makes another drawing current. The tests that close
    // this drawing do not use the pointer afterwards.
    Drawing* host = nullptr;
    TSymbolRec chair;
};

TEST_F(SymbolEditWindow, SavingPutsTheEditedSymbolBackIntoItsDrawing) {
    const FilePath swap = GetPathDir(PathEntry::Swap);
    ForceDirs(swap);
    // With chair0 and chair1 taken, the working file must become chair2, while the window still
    // goes by the symbol's own name.
    for (const char* taken : {"chair0", "chair1"}) ASSERT_TRUE(WriteFile(swap / taken, ""));

    EditSymbolInWindow(chair);
    app.Settle();
    Drawing& edited = CurrentDrawing();
    // Were host still current, the line and the save below would go to the wrong drawing.
    ASSERT_NE(&edited, host);
    EXPECT_EQ(edited.Path().filename(), "chair.zsy");
    EXPECT_TRUE(FileExists(swap / "chair2")) << "the first free working name";
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(GetSymbolEditSource(edited.Path()), "HOST.QAF");

    // Saving in the edit window changes the definition in host, from one line to two.
    app.Line({0, 5}, {10, 0}).Save();
    EXPECT_EQ(EntitiesOfChair(), 2);

    const std::size_t open = OpenDrawings().size();
    ActivateDrawing(host);
    EditSymbolInWindow(chair);
    app.Settle();
    EXPECT_EQ(&CurrentDrawing(), &edited) << "the open window comes to the front";
    EXPECT_EQ(OpenDrawings().size(), open);
}

// The drawing that the symbol is written back into takes it as a step of its own, which its next undo takes back
// alone, and not with whatever the user does there next.
TEST_F(SymbolEditWindow, AWriteBackIsAStepOfItsDrawingOfItsOwn) {
    EditSymbolInWindow(chair);
    app.Settle();
    app.Line({0, 5}, {10, 0}).Save();
    ASSERT_EQ(EntitiesOfChair(), 2);

    // Undo works on the current drawing, and the write-back is a step in host, not in the edit
    // window.
    ActivateDrawing(host);
    const std::size_t before = app.Entities().size();
    app.Line({20, 0}, {30, 0});
    ASSERT_EQ(app.Entities().size(), before + 1);
    app.Undo();
    EXPECT_EQ(app.Entities().size(), before) << "the line drawn after it";
    EXPECT_EQ(EntitiesOfChair(), 2) << "the write-back stays";
    app.Undo();
    EXPECT_EQ(EntitiesOfChair(), 1) << "the definition as it was";
    // Steps come back in the order they were made, so the first redo returns the write-back and
    // not the line.
    app.Redo();
    EXPECT_EQ(EntitiesOfChair(), 2);
}

TEST_F(SymbolEditWindow, TheBrowserShowsTheSymbolAsWrittenBack) {
    int refreshes = 0;
    // Stands in for the browser's refresh while the test runs. It is declared after refreshes, so
    // it goes first and the counter outlives the lambda that refers to it.
    const Override counting(SymbolHooks().refreshBrowser, [&refreshes] { ++refreshes; });
    EditSymbolInWindow(chair);
    app.Settle();
    Drawing& edited = CurrentDrawing();
    const FilePath window = edited.Path();

    app.Line({0, 5}, {10, 0}).Save();
    EXPECT_EQ(refreshes, 1) << "written into its drawing";
    EXPECT_EQ(WriteSymbolBack(app.PathOf("chair.zsy"), true), WriteBack::ToFile);
    EXPECT_EQ(refreshes, 2) << "written to its file";

    // Close acts on the current drawing, so host has to be brought to the front first, and the
    // edit window again after it.
    ActivateDrawing(host);
    app.Close();
    ActivateDrawing(&edited);
    EXPECT_EQ(WriteSymbolBack(window, false), WriteBack::NotWritten);
    EXPECT_EQ(refreshes, 2) << "nothing written, nothing to show";
}

TEST_F(SymbolEditWindow, IsNotWrittenOnceItsDrawingHasClosed) {
    EditSymbolInWindow(chair);
    app.Settle();
    Drawing& edited = CurrentDrawing();
    const FilePath window = edited.Path();
    ActivateDrawing(host);
    app.Close();
    EXPECT_EQ(GetSymbolEditSource(window), "") << "the edit is forgotten";

    ActivateDrawing(&edited);
    EXPECT_EQ(WriteSymbolBack(window, false), WriteBack::NotWritten);
    // A file needs no source drawing, so this still succeeds after the refusal above. It works
    // through a symbol made in the edited drawing, which must not stay there.
    EXPECT_EQ(WriteSymbolBack(app.PathOf("chair.zsy"), true), WriteBack::ToFile);
    EXPECT_TRUE(FileExists(app.PathOf("chair.zsy")));
    EXPECT_FALSE(FindSymbolByName(edited, "chair")) << "the symbol made for writing is gone again";
}

}  // namespace
}  // namespace zk::test
