/*
 * Runs the writing of a symbol to a file and the reading of one back as two states of the command
 * machine. Each finishes its work in Enter and leaves the answer in the record its caller passed,
 * so the caller looks there once the state has returned. Writing words its own messages here,
 * while reading leaves them to the reader.
 */
#include "symbols/files/symbol_file_states.h"

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/machine/state.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/records/drawing.h"
#include "symbols/files/messages.h"

namespace zk {
namespace {

// Neither asks anything: each does its work as it is entered, and returns.
template <class Args>
class SymbolFileState : public State {
public:
    explicit SymbolFileState(Args& args) : args_(args) {}

protected:
    Next Resume() final { return Next::Return(); }
    // The caller's own record, held by reference: it has to outlive the state, since the answers
    // are written into it.
    Args& args_;
};

class WriteSymbolState final : public SymbolFileState<WriteSymbolArgs> {
public:
    using SymbolFileState::SymbolFileState;

private:
    Next Enter() override {
        // Only the last extension is dropped before the symbol extension is put on: "door.v2.zsy"
        // is passed on as "door.v2".
        const FilePath file = SymbolFileName(FilePath(args_.name).replace_extension());
        if (args_.name.stem().empty()) {
            // A file of no name would be hidden, and lie wherever the program happens to run.
            args_.outcome = WriteOutcome::CannotCreate;
            // The caller gets the same outcome as for a file that cannot be created, so this
            // message alone tells the user that the name was missing.
            wrterri(msg::SymbolFileUnnamed);
            return Next::Return();
        }
        args_.outcome = WriteSymbolFile(args_.symbol, file);
        SayHowSymbolFileWent(args_.outcome, args_.symbol, file);
        return Next::Return();
    }
};

class ReadSymbolState final : public SymbolFileState<ReadSymbolArgs> {
public:
    using SymbolFileState::SymbolFileState;

private:
    Next Enter() override {
        auto read =
            ReadSymbolFile(CurrentDrawing(), args_.name, args_.newName, args_.redefine ? Redefine::Yes : Redefine::No);
        if (!read) {
            // On failure `symbol` keeps what it held before, so a caller has to test `result`
            // first.
            args_.result = static_cast<int>(read.error());  // the reader has said why
            return Next::Return();
        }
        args_.symbol = *read;
        args_.result = 0;
        return Next::Return();
    }
};

}  // namespace

void SayHowSymbolFileWent(WriteOutcome outcome, const TSymbolRec& symbol, const FilePath& file) {
    switch (outcome) {
    case WriteOutcome::Written: WrtReport(GetMsg(msg::SymbolFileWritten) + FromUtf8(file.native())); break;
    case WriteOutcome::NotInDrawing: wrterr(GetMsg(msg::SymbolNotInDrawing) + symbol.name.str()); break;
    case WriteOutcome::CannotCreate:
    case WriteOutcome::CopyFailed:
    case WriteOutcome::Workspace: wrterr(GetMsg(msg::CannotCreateFile) + FromUtf8(file.native())); break;
    }
}

void RegisterSymbolFileStates() {
    RegisterState<WriteSymbolState, WriteSymbolArgs>(StateId::WriteSymbol);
    RegisterState<ReadSymbolState, ReadSymbolArgs>(StateId::ReadSymbol);
}

}  // namespace zk
