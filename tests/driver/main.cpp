// zdrive [--profile FOLDER] [SCRIPT]: runs the program from a script, or from standard input. It runs in a fresh
// profile of its own, or in FOLDER as a user's profile: filled at the first start in it, and kept.
#include <algorithm>
#include <cstdio>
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
#include "platform/leak_check.h"

namespace {

// The profile of a run is thrown away at its end, so filling it need not wait for the disk.
class UnsyncedFiles final : public zk::SystemCalls {
    int Sync(int) override { return 0; }
};

constexpr std::string_view Usage =
    "Usage: zdrive [--profile FOLDER] [SCRIPT], where SCRIPT is a file that can be read.";

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        std::cout << Usage << '\n';
        return EXIT_SUCCESS;
    }
    zk::test::DriverOptions options{.newDrawing = false};
    if (arguments.size() >= 2 && arguments.front() == "--profile") {
        options.profile = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    const bool anOption = !arguments.empty() && arguments.front().size() > 1 && arguments.front().starts_with('-');
    std::ifstream file;
    if (!arguments.empty() && !anOption) file.open(std::string(arguments.front()));
    if (arguments.size() > 1 || anOption || !file) throw std::runtime_error(std::string(Usage));

    std::optional<zk::test::Driver> app;
    if (options.profile.empty()) {
        UnsyncedFiles files;
        const zk::Override calls(zk::SystemCalls::active, &files);
        app.emplace(options);
    } else {
        app.emplace(options);
    }
    // The start and the end, which a reader of the lines' times, as zbench is, does not take for lines of the script.
    if (zk::test::TimesWanted())
        std::fprintf(stderr, "started after %.1f ms of processor time\n", zk::test::ProcessorMilliseconds());
    const zk::Result<> ran = zk::test::RunScript(*app, arguments.empty() ? std::cin : file, std::cout);
    if (!ran) throw std::runtime_error(ran.error().text);
    app->Finish();
    if (zk::test::TimesWanted())
        std::fprintf(stderr, "finished after %.1f ms of processor time\n", zk::test::ProcessorMilliseconds());
    // A fresh profile is removed as the driver goes; a given one is kept, so nothing is left to do.
    if (!options.profile.empty()) zk::EndProcessQuickly(EXIT_SUCCESS);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "zdrive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
