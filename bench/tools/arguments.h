// The command line of a developer's tool: --help prints its usage, and an option that the tool does not know is
// refused, so that neither is taken for the name of a file to write.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace zk::bench {

struct ToolLine {
    std::vector<std::string_view> arguments;
    std::optional<int> endWith;  // set when the tool is to end at once with this exit code
};

// After --help the usage goes to standard output and the tool ends well; after an option, or too few or too many
// arguments, it goes to standard error and the tool fails.
inline ToolLine ReadToolLine(int argc, char** argv, const char* usage, std::size_t least, std::size_t most) {
    ToolLine line{.arguments = {argv + 1, argv + argc}, .endWith = {}};
    const auto isOption = [](std::string_view argument) { return argument.size() > 1 && argument.starts_with('-'); };
    if (std::ranges::any_of(line.arguments, [](std::string_view argument) { return argument == "--help"; })) {
        std::printf("%s\n", usage);
        line.endWith = EXIT_SUCCESS;
    } else if (std::ranges::any_of(line.arguments, isOption) || line.arguments.size() < least ||
               line.arguments.size() > most) {
        std::fprintf(stderr, "%s\n", usage);
        line.endWith = EXIT_FAILURE;
    }
    return line;
}

}  // namespace zk::bench
