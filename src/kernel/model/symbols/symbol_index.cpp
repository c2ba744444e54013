/*
 * Keeps two maps in step, one from a symbol's address to its key and one from the key back to the
 * address. The key is the name in upper case without its symbol extension, so symbols of one name
 * share a key.
 */
#include "kernel/model/symbols/symbol_index.h"

#include <algorithm>

#include "base/text/code_page.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {
namespace {

std::string KeyOf(std::string_view name) { return UpperCase(StripSymbolFileExt(name)); }

}  // namespace

SymbolIndex::SymbolIndex(Drawing& drawing) : drawing_(drawing) {
    for (const TSymbolRec& symbol : Symbols(drawing)) Put(symbol);
}

lgl_addr SymbolIndex::Find(std::string_view name) const {
    const auto [first, last] = symbols_.equal_range(KeyOf(name));
    if (first == last) return {};
    if (std::next(first) == last) return first->second;
    // The map keeps no chain order among equal keys, so only a walk along the chain can tell which
    // symbol comes first.
    const auto oldest =
        Symbols(drawing_).Find([&](const TSymbolRec& each) { return SymbolNamesMatch(each.name, name); });
    return oldest ? oldest->addr : lgl_addr{};
}

void SymbolIndex::Put(const TSymbolRec& symbol) {
    // The symbol may have been renamed, and its entry under the old key must not remain.
    Remove(symbol.addr);
    symbols_.emplace(keys_[symbol.addr] = KeyOf(symbol.name), symbol.addr);
}

void SymbolIndex::Remove(lgl_addr symbol) {
    const auto key = keys_.extract(symbol);
    if (!key) return;
    // The key comes from keys_, not from the record, so the entry is found even after the record
    // has a new name.
    const auto [first, last] = symbols_.equal_range(key.mapped());
    symbols_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == symbol; }));
}

}  // namespace zk
