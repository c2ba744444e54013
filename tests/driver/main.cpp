// zdrive [SCRIPT]: runs the program from a script, or from standard input.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver/driver.h"
#include "driver/script.h"

int main(int argc, char** argv) try {
    std::ifstream file;
    if (argc > 1) file.open(argv[1]);
    if (argc > 2 || !file) throw std::runtime_error("Usage: zdrive [SCRIPT], where SCRIPT is a file that can be read.");

    zk::test::Driver app({.newDrawing = false});
    const zk::Result<> ran = zk::test::RunScript(app, argc > 1 ? file : std::cin, std::cout);
    if (!ran) throw std::runtime_error(ran.error().text);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "zdrive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
