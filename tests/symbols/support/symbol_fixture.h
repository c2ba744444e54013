// Symbols with attribute texts, and references to them, made straight in the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk::test {

struct FieldDefinition {
    std::string tag;
    std::string defaultValue;
    std::uint32_t flags = 0;
    std::string link;  // as stored in "*ZKDBLINK"; none when empty
    std::string prompt = {};
};

// With one line, and an attribute text for each field, numbered from 1 in their order. Written back.
TSymbolRec MakeSymbol(Drawing& drawing, std::string_view name, const std::vector<FieldDefinition>& fields = {});
// On the current layer, at the point.
TEntityRec PlaceReference(const TSymbolRec& symbol, Point at = {}, std::string_view values = {});

// The reference's own entries, as "number=value".
std::vector<std::string> ValueEntries(const TEntityRec& reference);

}  // namespace zk::test
