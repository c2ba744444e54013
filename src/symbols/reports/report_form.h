// Report forms: a layout with named fields, a block of lines repeated for every reported symbol, and a value line per
// field that works out its content from the symbol's attributes, its count, constants and other fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zk {

using ReportAttributeValue = std::variant<std::int32_t, double, std::string>;

struct ReportAttribute {
    std::string name;  // matched without regard to case, on its first 12 characters
    ReportAttributeValue value;
};

struct ReportSymbol {
    std::string name;
    std::int32_t refCount = 0;  // in the layers that the report searches
    std::vector<ReportAttribute> attributes;
    bool inSearch = true;  // marked by the report's layer search
};

// Its block lines are repeated for every listed symbol, but filled only for those that are marked and used.
bool SymbolInSearch(const ReportSymbol& symbol);

// The lines of the report, without trailing blanks, from the form's lines and the symbols in the order listed.
std::vector<std::string> RunReport(const std::vector<std::string>& form, const std::vector<ReportSymbol>& symbols);

// Two decimals, rounded: 1.5 gives "1.50", 0.05 "0.05" and -0.5 "-0.50".
std::string FormatReportReal(double x);

}  // namespace zk
