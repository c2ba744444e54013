// Feeds mutated files to the readers of outside files, under the sanitizers, and keeps whatever brings one down.
//
//   fuzz_readers READER|all [--seconds N] [--seed N] [--out FOLDER] [--timeout N] [FILE...]
//
// With files, each is read once, as found by an earlier run; without, the reader's seeds are mutated for so many
// seconds. An input that crashes a reader, or keeps it longer than the timeout, is written to the out folder.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stop_token>
#include <thread>

#include "base/files/profile.h"
#include "base/files/system_calls.h"
#include "base/scoped.h"
#include "fuzz/mutator.h"
#include "fuzz/readers.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>

// The system's library of compound files leaves a directory entry behind on a rare damaged workbook (one in a million
// mutated ones): a few bytes of that library's, which this program would otherwise fail on at its end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgsf-1.so\nleak:libglib-2.0.so\n"; }
#endif

namespace zk::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

// What a crash or a hang leaves behind: the input that was being read.
struct Witness {
    std::mutex lock;
    std::string input;
    std::string crashFile;  // made beforehand: the crash handler may not allocate
    std::atomic<Clock::rep> startedAt{0};
    std::atomic<bool> busy{false};
};
Witness witness;

void WriteWitness(const char* path) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < witness.input.size();) {
        const ssize_t wrote = write(fd, witness.input.data() + done, witness.input.size() - done);
        if (wrote <= 0) break;
        done += static_cast<std::size_t>(wrote);
    }
    close(fd);
    const char note[] = "fuzz_readers: the input is kept in ";
    std::ignore = write(STDERR_FILENO, note, sizeof note - 1);
    std::ignore = write(STDERR_FILENO, path, strlen(path));
    std::ignore = write(STDERR_FILENO, "\n", 1);
}

void OnDeath() {
    if (witness.busy) WriteWitness(witness.crashFile.c_str());
}

void OnSignal(int signal) {
    OnDeath();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void CatchDeaths() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(OnDeath);
#endif
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) ::signal(signal, OnSignal);
}

// A reader that runs past the timeout on one input is taken for one that never ends. The watch is stopped and waited
// for as what it returns goes, before the leak check at the program's end.
std::jthread WatchForHangs(std::chrono::seconds timeout, std::string hangFile) {
    return std::jthread([timeout, hangFile](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any woken;
        std::unique_lock lock(mutex);
        const auto stopped = [&stop] { return stop.stop_requested(); };
        while (!woken.wait_for(lock, stop, std::chrono::milliseconds(200), stopped)) {
            const Clock::time_point started{Clock::duration(witness.startedAt.load())};
            if (witness.busy && Clock::now() - started > timeout) {
                fmt::print(stderr, "fuzz_readers: one input took more than {} s\n", timeout.count());
                WriteWitness(hangFile.c_str());
                _exit(3);
            }
        }
    });
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> SeedsOf(const Reader& reader) {
    std::vector<std::string> seeds = reader.madeSeeds ? reader.madeSeeds() : std::vector<std::string>{};
    for (const std::string& folder : reader.seedFolders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
            for (const std::string& ext : reader.extensions) {
                if (entry.path().extension() == ext) seeds.push_back(ReadWhole(entry.path()));
            }
        }
    }
    return seeds;
}

// What came of the inputs: accepted, refused, or refused by an exception, by its message.
struct Tally {
    long runs = 0;
    long accepted = 0;
    std::map<std::string, long> exceptions;
    std::filesystem::path keepIn;  // where the first input of each exception is kept; nowhere when empty

    void Print(std::string_view reader, double seconds) const {
        fmt::print("{}: {} inputs in {:.0f} s, {} read, {} refused\n", reader, runs, seconds, accepted,
                   runs - accepted);
        for (const auto& [what, count] : exceptions) fmt::print("  {} times: {}\n", count, what);
    }
};

void ReadOnce(const Reader& reader, std::string input, Tally& tally) {
    {
        const std::lock_guard hold(witness.lock);
        witness.input = std::move(input);
    }
    witness.startedAt = Clock::now().time_since_epoch().count();
    witness.busy = true;
    ++tally.runs;
    try {
        if (reader.read(witness.input)) ++tally.accepted;
    } catch (const std::exception& error) {
        // A reader refuses a damaged file by its answer: an exception that escapes is a finding, and is kept.
        if (tally.exceptions[error.what()]++ == 0 && !tally.keepIn.empty()) {
            const auto file = tally.keepIn / fmt::format("exception-{}-{}", reader.name, tally.exceptions.size());
            std::ofstream(file, std::ios::binary) << witness.input;
        }
    }
    witness.busy = false;
}

struct Options {
    std::string reader;
    double seconds = 10;
    unsigned seed = 1;
    std::chrono::seconds timeout{20};
    std::filesystem::path out = std::filesystem::current_path();
    std::vector<std::filesystem::path> replay;
};

// A read input joins those that are mutated further, so that the walk goes deeper than the seeds.
constexpr std::size_t MostKeptInputs = 4000;

int Fuzz(const Reader& reader, const Options& options) {
    witness.crashFile = (options.out / fmt::format("crash-{}-{}", reader.name, getpid())).native();
    Tally tally;
    const auto start = Clock::now();
    if (!options.replay.empty()) {
        for (const auto& file : options.replay) ReadOnce(reader, ReadWhole(file), tally);
        tally.Print(reader.name, std::chrono::duration<double>(Clock::now() - start).count());
        return EXIT_SUCCESS;
    }
    tally.keepIn = options.out;
    std::vector<std::string> corpus = SeedsOf(reader);
    if (corpus.empty()) {
        fmt::print(stderr, "fuzz_readers: no seed for {}\n", reader.name);
        return EXIT_FAILURE;
    }
    for (const std::string& seed : std::vector(corpus)) ReadOnce(reader, seed, tally);

    Mutator mutator(options.seed);
    const auto until = start + std::chrono::duration<double>(options.seconds);
    while (Clock::now() < until) {
        const std::string& base = corpus[mutator.Below(corpus.size())];
        const std::string& other = corpus[mutator.Below(corpus.size())];
        const long acceptedBefore = tally.accepted;
        ReadOnce(reader, mutator.Mutate(base, other), tally);
        if (tally.accepted > acceptedBefore && mutator.Below(8) == 0) {
            if (corpus.size() < MostKeptInputs) {
                corpus.push_back(witness.input);
            } else {
                corpus[mutator.Below(corpus.size())] = witness.input;
            }
        }
    }
    tally.Print(reader.name, std::chrono::duration<double>(Clock::now() - start).count());
    return EXIT_SUCCESS;
}

// No run of this program outlives a power cut, so none needs to wait for the disk.
class UnsyncedFiles final : public SystemCalls {
    int Sync(int) override { return 0; }
};

int Usage() {
    fmt::print(stderr, "fuzz_readers READER|all [--seconds N] [--seed N] [--out FOLDER] [--timeout N] [FILE...]\n");
    fmt::print(stderr, "readers:");
    for (const Reader& reader : Readers()) fmt::print(stderr, " {}", reader.name);
    fmt::print(stderr, "\n");
    return 2;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options options{.reader = argv[1]};
    for (int at = 2; at < argc; ++at) {
        const std::string_view word = argv[at];
        const bool valued = word.starts_with("--");
        if (valued && at + 1 == argc) return std::nullopt;
        if (word == "--seconds") {
            options.seconds = std::atof(argv[++at]);
        } else if (word == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++at], nullptr, 10));
        } else if (word == "--timeout") {
            options.timeout = std::chrono::seconds(std::atoi(argv[++at]));
        } else if (word == "--out") {
            options.out = argv[++at];
        } else if (valued) {
            return std::nullopt;
        } else {
            options.replay.emplace_back(word);
        }
    }
    return options;
}

int Run(int argc, char** argv) {
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) return Usage();

    std::string profile = std::filesystem::temp_directory_path() / "fuzz_readers-XXXXXX";
    if (!mkdtemp(profile.data())) return EXIT_FAILURE;
    const Finally removal([&] { std::filesystem::remove_all(profile); });
    setenv("ZANDRIK_HOME", profile.c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("QT_LOGGING_RULES", "qt.gui.imageio*=false", true);  // damaged pictures are what it is fed
    UnsyncedFiles files;
    const Override calls(SystemCalls::active, &files);
    if (const Result<> filled = FillProfile(); !filled) {
        fmt::print(stderr, "fuzz_readers: {}\n", filled.error().text);
        return EXIT_FAILURE;
    }
    const FilePath work = FilePath(profile) / "work";
    std::filesystem::create_directories(work.native());
    PrepareReaders(work);

    CatchDeaths();
    const std::jthread watch =
        WatchForHangs(options->timeout, (options->out / fmt::format("hang-{}-{}", options->reader, getpid())).native());
    int result = EXIT_SUCCESS;
    bool found = false;
    for (const Reader& reader : Readers()) {
        if (options->reader == "all" ? !reader.inAll : options->reader != reader.name) continue;
        found = true;
        if (Fuzz(reader, *options) != EXIT_SUCCESS) result = EXIT_FAILURE;
    }
    return found ? result : Usage();
}

}  // namespace
}  // namespace zk::fuzz

int main(int argc, char** argv) { return zk::fuzz::Run(argc, argv); }
