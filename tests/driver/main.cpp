// zdrive [--profile FOLDER] [SCRIPT]: runs the program from a script, or from standard input. It runs in a fresh
// profile of its own, or in FOLDER as a user's profile: filled at the first start in it, and kept.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/process_end.h"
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
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    zk::test::DriverOptions options{.newDrawing = false};
    if (arguments.size() >= 2 && arguments.front() == "--profile") {
        options.profile = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    std::ifstream file;
    if (!arguments.empty()) file.open(std::string(arguments.front()));
    if (arguments.size() > 1 || !file) {
        throw std::runtime_error("Usage: zdrive [--profile FOLDER] [SCRIPT], where SCRIPT is a file that can be read.");
    }

    std::optional<zk::test::Driver> app;
    if (options.profile.empty()) {
        UnsyncedFiles files;
        const zk::Override calls(zk::SystemCalls::active, &files);
        app.emplace(options);
    } else {
        app.emplace(options);
    }
    const zk::Result<> ran = zk::test::RunScript(*app, arguments.empty() ? std::cin : file, std::cout);
    if (!ran) throw std::runtime_error(ran.error().text);
    app->Finish();
    // A fresh profile is removed as the driver goes; a given one is kept, so nothing is left to do.
    if (!options.profile.empty()) zk::EndProcessQuickly(EXIT_SUCCESS);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "zdrive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
