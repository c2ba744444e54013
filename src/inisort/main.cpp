// Kelvarin [FILE]: sorts an INI file in place. Without exactly one name it asks for the file.
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "base/files/profile.h"
#include "base/text/code_page.h"
#include "inisort/sort_ini.h"
#include "inisort/ui/choose_file.h"

namespace {

std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {  // the environment names one that is not installed
        return std::locale::classic();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<zk::FilePath> name = argc == 2 ? argv[1] : zk::ChooseIniFile(argv[0]);
    if (!name) return EXIT_SUCCESS;

    const zk::Result<> sorted = zk::SortIniFile(*name, zk::ExecutableFile(), UserLocale());
    if (sorted) return EXIT_SUCCESS;
    fmt::print(stderr, "Kelvarin: {}\n", zk::ToUtf8(sorted.error().text));  // a terminal speaks UTF-8
    return EXIT_FAILURE;
}
