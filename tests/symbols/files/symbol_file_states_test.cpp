/*
 * Runs the states that write and read symbol files and checks their answers, their messages and
 * the files on disk. Each state gets a record of arguments and hands it back filled in, with an
 * outcome for writing and a number for reading, where 0 means success. All named files lie in a
 * temporary folder.
 */
#include "symbols/files/symbol_file_states.h"

#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "support/temp_dir.h"
#include "symbols/files/messages.h"
#include "symbols/register.h"
#include "symbols/support/symbol_fixture.h"

namespace zk::test {
namespace {

class SymbolFileStates : public CommandTest {
protected:
    SymbolFileStates() { RegisterSymbols(); }

    // Starts the state with the record on F1, and keeps what it answered.
    template <class Args>
    Args Answer(StateId state, Args args) {
        // The record is shared because the callbacks are copied: each copy writes to the same
        // place. If the state never answers, the caller gets a record with default values.
        auto answer = std::make_shared<Args>();
        Run([=] {
            return AskPoint(Menu().On(Key::F1, [=] { return Ask(state, args, [=](Args& a) { *answer = a; }); }), {},
                            {});
        });
        Press(Key::F1);
        return *answer;
    }

    TempDir folder;
};

TEST_F(SymbolFileStates, WriteASymbolWithTheExtensionOfSymbolFilesAndReadItBack) {
    const TSymbolRec desk = MakeSymbol(drawing, "Desk");
    // The extension given is replaced and not added to: desk.txt is written as desk.zsy.
    const WriteSymbolArgs written = Answer(StateId::WriteSymbol, WriteSymbolArgs{desk, folder / "desk.txt"});
    EXPECT_EQ(written.outcome, WriteOutcome::Written);
    const FilePath file = folder / "desk.zsy";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SymbolFileWritten) + file.string());

    const ReadSymbolArgs read = Answer(StateId::ReadSymbol, ReadSymbolArgs{.name = file, .redefine = true});
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.symbol.name, (folder / "desk").string()) << "a symbol from a file is named after the file";
    EXPECT_EQ(read.symbol.entCount, desk.entCount);
}

TEST_F(SymbolFileStates, SayWhyNothingWasWrittenOrRead) {
    // This record has a name but was never added to the drawing, so there is nothing to write.
    TSymbolRec stranger;
    stranger.name = "Stranger";
    const WriteSymbolArgs written = Answer(StateId::WriteSymbol, WriteSymbolArgs{stranger, folder / "stranger"});
    EXPECT_EQ(written.outcome, WriteOutcome::NotInDrawing);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SymbolNotInDrawing) + "Stranger");
    EXPECT_FALSE(std::filesystem::exists(folder / "stranger.zsy"));

    const TSymbolRec desk = MakeSymbol(drawing, "Desk");
    // An empty path is refused before an extension is put on it; otherwise a file called just
    // ".zsy" would appear in the working folder.
    EXPECT_EQ(Answer(StateId::WriteSymbol, WriteSymbolArgs{desk, {}}).outcome, WriteOutcome::CannotCreate);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SymbolFileUnnamed));
    EXPECT_FALSE(std::filesystem::exists(".zsy"));

    const ReadSymbolArgs read = Answer(StateId::ReadSymbol, ReadSymbolArgs{.name = folder / "missing.zsy"});
    // A failure comes back as the error's number in the same field that holds 0 after a good read.
    EXPECT_EQ(read.result, static_cast<int>(SymbolReadError::Unreadable));
}

}  // namespace
}  // namespace zk::test
