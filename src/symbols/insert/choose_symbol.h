// Choosing the symbol to place or to work on.
#pragma once

#include <optional>

#include "base/files/file_path.h"
#include "engine/command.h"
#include "engine/prompts/prompt_text.h"
#include "kernel/records/symbol.h"

namespace zk {

// The record of StateId::ChooseSymbol: a symbol that the user clicked in the drawing, or whose file was read for it.
struct ChooseSymbolArgs {
    std::optional<TSymbolRec> symbol;  // the answer
    Key key = Key::None;               // the function key that was pressed instead
};

// The drawing's symbol of that name, or the one that its file brings in. A file that cannot be read is reported.
std::optional<TSymbolRec> SymbolNamed(const FilePath& name);

// Where the drawing places its own symbol of a symbol file's name and that differs from the file, the warning that
// says so; empty otherwise.
std::string OwnSymbolWarning(const TSymbolRec& placed, const FilePath& chosen);

// What a click chooses: the symbol of the browser, of the template cell under the point, or of the nearest reference
// in the drawing. Nothing, and the reason on the error line, when there is none.
std::optional<TSymbolRec> SymbolAtPoint(Point at);

// Asks until a click chooses a symbol. Keys go to the menu.
Next AskSymbol(const Menu& menu, const PromptText& prompt, Action<const TSymbolRec&> then);

}  // namespace zk
