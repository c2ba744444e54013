// The states that write a symbol to its own file and read one from a file, for macros and the program's interface.
#pragma once

#include <string>

#include "base/files/file_path.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/records/symbol.h"

namespace zk {

// The record of StateId::WriteSymbol. The file gets the extension of symbol files.
struct WriteSymbolArgs {
    TSymbolRec symbol;
    FilePath name;

    WriteOutcome outcome = WriteOutcome::NotInDrawing;  // the answer
};

// The record of StateId::ReadSymbol. An empty new name keeps the name that the symbol has in the file; a symbol of
// that name in the drawing is read again from the file when `redefine` is set, and otherwise taken as it is.
struct ReadSymbolArgs {
    TSymbolRec symbol;  // the answer, when `result` is 0
    FilePath name;
    std::string newName;
    bool redefine = false;

    int result = 0;  // 0 when read; otherwise a SymbolReadError
};

// Says on the error line where the symbol was written, or why it was not.
void SayHowSymbolFileWent(WriteOutcome outcome, const TSymbolRec& symbol, const FilePath& file);

void RegisterSymbolFileStates();

}  // namespace zk
