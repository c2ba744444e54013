// The user's aliases: key sequences under a name, in a file of the support folder. Names are found in any case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zk {

struct Alias {
    std::string name;
    std::string comment;
    std::string keys;

    bool operator==(const Alias&) const = default;
};

// Sorted by name.
std::vector<Alias> ReadAliases();

std::optional<Alias> FindAlias(std::string_view name);

// Its keys; empty when there is no such alias.
std::string LookupAlias(std::string_view name);

// Both write the file at once. The first replaces an alias of the same name.
Result<> StoreAlias(const Alias& alias);
Result<> DeleteAlias(std::string_view name);

}  // namespace zk
