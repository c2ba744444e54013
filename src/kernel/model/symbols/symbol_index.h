// Finds a drawing's symbols by name, and knows which addresses are symbols, without walking the chain.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "kernel/records/drawing.h"
#include "kernel/records/symbol.h"

namespace zk {

// A drawing's slot. It reads the chain once, and is told of every change after that.
class SymbolIndex {
public:
    explicit SymbolIndex(Drawing& drawing);

    bool Contains(lgl_addr symbol) const { return keys_.contains(symbol); }
    // Of several with one name, the first in the chain.
    lgl_addr Find(std::string_view name) const;

    void Put(const TSymbolRec& symbol);
    void Remove(lgl_addr symbol);

private:
    Drawing& drawing_;
    std::unordered_map<lgl_addr, std::string> keys_;
    std::unordered_multimap<std::string, lgl_addr> symbols_;
};

}  // namespace zk
