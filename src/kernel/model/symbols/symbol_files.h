// Symbol files: one symbol with the symbols, layers, line types, patterns, materials and styles that it uses.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/records/drawing.h"

namespace zk {

// The two differ in the title of their header.
enum class SymbolFileKind : bool { Symbol, Clipboard };

// The name with the extension of new symbol files.
FilePath SymbolFileName(FilePath name);
std::string SymbolFileExtNoDot();

// Tries each extension of symbol files: on the name itself, then in the install, symbol and symbol base folders.
std::optional<FilePath> FindSymbolFile(const FilePath& name);

// Whether the drawing has the symbol, or a file does.
bool SymbolAvailable(Drawing& drawing, const FilePath& name);

WriteOutcome WriteSymbolFile(const TSymbolRec& symbol, const FilePath& name,
                             SymbolFileKind kind = SymbolFileKind::Symbol);

// Makes an ordinary symbol file of the clipbook file that the symbol is named after.
Result<> SaveClipbookCopy(const TSymbolRec& symbol, const FilePath& name);

// A file that has been read into memory, and found whole. The symbol is named after it, and is in no table.
struct SymbolFile {
    std::unique_ptr<Drawing> drawing;
    TSymbolRec symbol;
};

// A name that is no file's is looked for with FindSymbolFile. Nothing is shown.
Result<SymbolFile> LoadSymbolFile(const FilePath& name, SymbolFileKind kind = SymbolFileKind::Symbol);

// The numbers are the results that macros see. The user has been told.
enum class SymbolReadError { Unreadable = -1, CopyFailed = -150 };

// Brings the file's symbol into a drawing, under another name if one is given. A symbol of that name that is there
// already is simply returned, unless it is to be redefined.
Result<TSymbolRec, SymbolReadError> ReadSymbolFile(Drawing& drawing, const FilePath& name,
                                                   std::string_view symbolName = {}, Redefine redefine = Redefine::No);

// The name in the drawing of the symbol that ReadStyleSymbolName gave; nothing when it is neither there nor in a file.
// A caller that keeps a list of files to load reads it later.
enum class ReadNow : bool { No, Yes };
std::optional<std::string> ReadStyleSymbol(Drawing& drawing, const FilePath& name, ReadNow read = ReadNow::Yes);

}  // namespace zk
