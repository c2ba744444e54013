// A host for macros that run without the program: it keeps the stops, and nothing breaks them off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "macro/machine/macro_host.h"

namespace zk::test {

struct QuietHost final : MacroHost {
    std::vector<std::string> errors;

    void ReportError(std::string_view text) override { errors.emplace_back(text); }
    void ShowBox(std::string_view) override {}
    void TypeKey(int) override {}
    int BreakRequested() override { return 0; }
};

}  // namespace zk::test
