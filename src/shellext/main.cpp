// QAFExtension FILE: prints the information tip of a drawing file.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "shellext/info_tip.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: QAFExtension FILE\n");
        return EXIT_FAILURE;
    }
    std::string tip = zk::GetInfoTip(argv[1]);
    if (tip.empty()) return EXIT_FAILURE;

    std::ranges::replace(tip, '\r', '\n');
    // The text comes from the file, and must not be able to steer the terminal.
    std::ranges::replace_if(
        tip, [](unsigned char c) { return c != '\n' && (c < ' ' || c > '~'); }, '?');
    fmt::print("{}\n", tip);
    return EXIT_SUCCESS;
}
