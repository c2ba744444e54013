/*
 * Sorts the arguments into drawings to open or a text to print instead. ParseCommandLine reads
 * from left to right and stops at the first request for help or version, or at the first unknown
 * option.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include "base/version.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr std::string_view Usage = R"(Usage: ZDRKKV [OPTION]... [DRAWING]...
Opens each drawing, or creates it. If the program is running already, they open there.

  --help      print this text
  --version   print the version
  --          what follows are drawings, even if they start with "-"

Settings and support files are kept in $ZANDRIK_HOME, or else in ~/.local/share/zandrik.
)";

}  // namespace

Result<CommandLine> ParseCommandLine(std::span<const char* const> arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || !argument.starts_with('-')) {
            // Made absolute here because the list may be passed to a program that is already
            // running, whose working folder can differ. Empty arguments are dropped.
            if (!argument.empty()) line.files.push_back(std::filesystem::absolute(argument));
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            return CommandLine{.answer = std::string(Usage)};
        } else if (argument == "--version") {
            return CommandLine{.answer = fmt::format("{}\n{}\n", ProgramTitle, GetProductVersionText())};
        } else {
            // A lone "-" ends here too, since it starts with a dash but is not "--".
            return Error{fmt::format("There is no option \"{}\". Try --help.", argument)};
        }
    }
    return line;
}

std::string GetProductVersionText() { return fmt::format("Version: {}", ProgramVersion()); }

}  // namespace zk
