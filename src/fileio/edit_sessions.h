// Editing a symbol as a drawing of its own: its entities open in a window of their own, and saving that window makes
// them the symbol again, in the drawing that it came from or in a symbol file. Each edit is remembered until its
// window or its source drawing closes.
#pragma once

#include <string>

#include "base/files/file_path.h"
#include "kernel/records/symbol.h"

namespace zk {

// A drawing file with the symbol's entities on layers of their names, and the symbols that it uses.
bool WriteSymbolToFile(const TSymbolRec& symbol, const FilePath& file);

// Opens the symbol of the current drawing in a window of its own, or brings the window that shows it already to the
// front. Nothing opens when its entities cannot be written.
void EditSymbolInWindow(const TSymbolRec& symbol);

// The name of the drawing that the window's symbol came from, its file part in capitals; empty when there is none.
std::string GetSymbolEditSource(const FilePath& window);

enum class WriteBack {
    IntoSource,  // the definition went back into the drawing that it came from
    ToFile,
    NotWritten,  // the symbol could not be made or written, or its source drawing has been closed
};

// From the current drawing, which is the edit window's. With `toFile`, the symbol goes to the symbol file that the
// window is named by; otherwise into its source drawing.
WriteBack WriteSymbolBack(const FilePath& window, bool toFile);

// Forgets every edit of that window, or from that drawing.
void ForgetSymbolEdit(const FilePath& file);

// Fills the hooks that saving an edit window uses, and forgets the edits of a drawing that closes.
void RegisterEditSessions();

}  // namespace zk
