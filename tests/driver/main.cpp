// zdrive [SCRIPT]: runs the program from a script, or from standard input.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "base/files/system_calls.h"
#include "base/scoped.h"
#include "driver/driver.h"
#include "driver/script.h"

namespace {

// The profile of a run is thrown away at its end, so filling it need not wait for the disk.
class UnsyncedFiles final : public zk::SystemCalls {
    int Sync(int) override { return 0; }
};

}  // namespace

int main(int argc, char** argv) try {
    std::ifstream file;
    if (argc > 1) file.open(argv[1]);
    if (argc > 2 || !file) throw std::runtime_error("Usage: zdrive [SCRIPT], where SCRIPT is a file that can be read.");

    std::optional<zk::test::Driver> app;
    {
        UnsyncedFiles files;
        const zk::Override calls(zk::SystemCalls::active, &files);
        app.emplace(zk::test::DriverOptions{.newDrawing = false});
    }
    const zk::Result<> ran = zk::test::RunScript(*app, argc > 1 ? file : std::cin, std::cout);
    if (!ran) throw std::runtime_error(ran.error().text);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "zdrive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
