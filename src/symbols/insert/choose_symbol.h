// Choosing the symbol to place or to work on.
#pragma once

#include <optional>

#include "engine/keys.h"
#include "kernel/records/symbol.h"

namespace zk {

// The record of StateId::ChooseSymbol: a symbol that the user clicked in the drawing, or whose file was read for it.
struct ChooseSymbolArgs {
    std::optional<TSymbolRec> symbol;  // the answer
    Key key = Key::None;               // the function key that was pressed instead
};

}  // namespace zk
