/*
 * Runs real shell programs to check how RunProcess and ServingProcess start them, collect their
 * output and report their end. Shell wraps a script for RunProcess, and ExpectEndedAndGone shares
 * the steps of the timeout and break tests. The programs write their process numbers to a file or
 * to their output, so that the tests can look them up afterwards. What happens outside the test's
 * control, such as a process going away, is polled for a limited time before it is checked.
 */
#include "platform/process_runner.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/own_process.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace std::chrono_literals;

ProcessOutcome Shell(std::string script, std::vector<std::string> more = {}, std::chrono::milliseconds timeout = 10s,
                     std::function<bool()> keepGoing = nullptr) {
    // With -c, the shell takes the first argument after the script as $0, so this "sh" makes the
    // first entry of more $1.
    std::vector<std::string> arguments{"-c", std::move(script), "sh"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunProcess({.program = "sh", .arguments = arguments, .timeout = timeout, .keepGoing = std::move(keepGoing)});
}

TEST(ProcessRunner, CapturesBothStreamsAndTheExitCode) {
    const ProcessOutcome outcome = Shell("echo out; echo err >&2; exit 3");
    EXPECT_EQ(outcome.end, ProcessEnd::Exited);
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_EQ(outcome.output, "out\n");
    EXPECT_EQ(outcome.errors, "err\n");
}

// The script's printf repeats its format for each argument, so the brackets show where one starts
// and ends, and the empty one appears as []. Were an argument read by a shell again, the touch
// would create the planted file.
TEST(ProcessRunner, PassesEachArgumentWholeAndUnread) {
    test::TempDir folder;
    const FilePath planted = folder / "planted";
    const ProcessOutcome outcome =
        Shell(R"(printf '[%s]' "$@")", {"a b", "$(touch " + planted.native() + ")", "c;d", ""});
    EXPECT_EQ(outcome.output, "[a b][$(touch " + planted.native() + ")][c;d][]");
    EXPECT_FALSE(std::filesystem::exists(planted));
}

TEST(ProcessRunner, KeepsReadingWhileTheProgramWritesMoreThanAPipeHolds) {
    // The shell keeps both pipes open until it exits. Reading one stream to its end before the
    // other would therefore hang: the program would block on the full pipe that nobody reads.
    const ProcessOutcome outcome = Shell("head -c 3000000 /dev/zero; head -c 3000000 /dev/zero >&2");
    EXPECT_EQ(outcome.end, ProcessEnd::Exited);
    EXPECT_EQ(outcome.output.size(), 3000000u);
    EXPECT_EQ(outcome.errors.size(), 3000000u);
}

TEST(ProcessRunner, SaysWhenTheProgramIsMissingOrCrashed) {
    // A bare name is searched for and a path is not, yet both report the same end. The shell then
    // kills itself by a signal, which counts as a crash and not as an exit.
    EXPECT_EQ(RunProcess({.program = "no-such-program-here"}).end, ProcessEnd::NotStarted);
    EXPECT_EQ(RunProcess({.program = "/no/such/folder/sh"}).end, ProcessEnd::NotStarted);
    EXPECT_EQ(Shell("kill -SEGV $$").end, ProcessEnd::Crashed);
}

// A killed process may linger as a zombie until whoever inherited it reaps it; that one runs no more.
bool Running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    // The file starts with the number, the name in brackets and the state. Once the process is
    // gone the file cannot be opened, the reads fail and the answer is false.
    return stat >> number >> name >> state && state != "Z";
}

// The program writes its number and sleeps; whatever ends it must leave no process behind.
void ExpectEndedAndGone(ProcessEnd expected, std::chrono::milliseconds timeout, std::function<bool()> keepGoing) {
    test::TempDir folder;
    const FilePath pidFile = folder / "pid";
    // On a busy machine the shell may take a while to start what it starts; the break waits for that.
    const auto started = [&] {
        // The shell creates the file before echo writes to it, so an empty file must still count
        // as not started.
        pid_t pid = 0;
        return static_cast<bool>(std::ifstream(pidFile) >> pid);
    };
    std::function<bool()> asked;
    if (keepGoing) asked = [&] { return !started() || keepGoing(); };
    // The sleep is a child of the shell, not of the test, so ending the shell alone would leave it
    // running.
    const ProcessOutcome outcome = Shell("sleep 30 & echo $! > \"$1\"; wait", {pidFile.native()}, timeout, asked);
    EXPECT_EQ(outcome.end, expected);
    pid_t sleeper = 0;
    std::ifstream(pidFile) >> sleeper;
    ASSERT_GT(sleeper, 0);
    // A signal takes effect when the process is next scheduled, which on a busy machine is not at once.
    for (int waited = 0; waited < 100 && Running(sleeper); ++waited) std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(Running(sleeper)) << "the program that it started is still running";
}

TEST(ProcessRunner, LeavesTheProgramToEndOnceItsOutputSaysThatItsWorkIsDone) {
    // Waited for to its end, it would run out of time first.
    const ProcessOutcome outcome =
        RunProcess({.program = "sh",
                    .arguments = {"-c", "echo err >&2; printf do; sleep 0.1; echo ne; sleep 3"},
                    .timeout = 2s,
                    .saysDone = [](std::string_view output) { return output.ends_with('\n'); }});
    // The first part, "do", ends no line, so the run goes on to "done\n" after 0.1 s. The
    // program's whole life of over 3 s would exceed the 2 s allowed.
    EXPECT_EQ(outcome.end, ProcessEnd::SaidDone);
    EXPECT_EQ(outcome.output, "done\n");
    EXPECT_EQ(outcome.errors, "err\n");
}

// Gone, zombie and all.
bool Reaped(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

TEST(ProcessRunner, ReapsTheProgramsThatItGaveUpOnByOneThreadThatEndsWithThem) {
    // Counted before the first run, as the later checks compare with it: one thread more while
    // programs are waited for, none more afterwards.
    const int before = test::ThreadsOfOurs();
    const auto saysItsNumber = [](std::string_view output) { return output.ends_with('\n'); };
    std::vector<pid_t> givenUp;
    for (int run = 0; run < 6; ++run) {
        const ProcessOutcome outcome = RunProcess({.program = "sh",
                                                   .arguments = {"-c", "echo $$; exec sleep 0.5"},
                                                   .timeout = 10s,
                                                   .saysDone = saysItsNumber});
        ASSERT_EQ(outcome.end, ProcessEnd::SaidDone);
        // The exec keeps the shell's process number, so the number printed is that of the sleep
        // that lives on for half a second.
        givenUp.push_back(std::stoi(outcome.output));
    }
    auto served = ServingProcess::Start("sh", {"-c", "echo $$; exec sleep 30"});
    ASSERT_TRUE(served);
    const ProcessOutcome answer = served->Ask("", 10s, nullptr);
    ASSERT_EQ(answer.end, ProcessEnd::SaidDone);
    givenUp.push_back(std::stoi(answer.output));
    // This program would sleep for 30 s, far beyond the 5 s of polling below, so it must be ended
    // when its owner lets go of it.
    served.reset();
    EXPECT_LE(test::ThreadsOfOurs(), before + 1) << "a thread waits for each program given up on";

    for (int waited = 0; waited < 250 && !std::ranges::all_of(givenUp, Reaped); ++waited)
        std::this_thread::sleep_for(20ms);
    for (const pid_t pid : givenUp) EXPECT_TRUE(Reaped(pid)) << pid << " is left a zombie";
    for (int waited = 0; waited < 250 && test::ThreadsOfOurs() > before; ++waited) std::this_thread::sleep_for(20ms);
    EXPECT_LE(test::ThreadsOfOurs(), before) << "the thread that waited for them is still running";
}

TEST(ProcessRunner, EndsTheProgramAndWhatItStartedWhenItsTimeIsUp) {
    ExpectEndedAndGone(ProcessEnd::TimedOut, 2s, nullptr);
}

TEST(ProcessRunner, EndsTheProgramAndWhatItStartedOnABreak) {
    int asked = 0;
    // The first nine answers let the program go on and the tenth stops it, well before the 20 s
    // are up.
    ExpectEndedAndGone(ProcessEnd::Stopped, 20s, [&] { return ++asked < 10; });
}

// A file of ours that is open when the program starts, as a drawing's lock is, under a number that the program
// would see.
constexpr int OurFile = 50;

TEST(ServingProcess, AnswersEachRequestInTurnAndHoldsNoneOfOurFiles) {
    const test::TempDir folder;
    const int fd = ::open((folder / "ours").c_str(), O_CREAT | O_WRONLY, 0600);
    // A descriptor made by dup2 stays open across exec, so the program would inherit this one
    // unless Start keeps it back.
    ASSERT_EQ(::dup2(fd, OurFile), OurFile);
    ::close(fd);
    const FilePath listing = folder / "listing";
    // The listing's path becomes $0. The program writes the listing and its error line before the
    // answer, so both are there once the answer arrives.
    auto served = ServingProcess::Start(
        "bash", {"-c", "while read -r line; do ls /proc/$$/fd > \"$0\"; echo said $line >&2; echo got $line; done",
                 listing.native()});
    ::close(OurFile);
    ASSERT_TRUE(served);
    for (const std::string request : {"a", "b"}) {
        const ProcessOutcome answer = served->Ask(request + "\n", 10s, nullptr);
        EXPECT_EQ(answer.end, ProcessEnd::SaidDone);
        // The line break that ends the answer is not part of the output, while the error text
        // keeps its own.
        EXPECT_EQ(answer.output, "got " + request);
        EXPECT_EQ(answer.errors, "said " + request + "\n");
    }
    EXPECT_TRUE(served->Running());
    std::ifstream listed(listing);
    const std::vector<std::string> open{std::istream_iterator<std::string>(listed), {}};
    EXPECT_THAT(open, testing::Not(testing::Contains(std::to_string(OurFile))));
}

TEST(ServingProcess, SaysHowItEndedWhenItStopsAnswering) {
    auto served = ServingProcess::Start("sh", {"-c", "read -r line; echo broke >&2; exit 3"});
    ASSERT_TRUE(served);
    // The program reads the request and exits without answering, so this request gets the exit
    // code and errors, and the next one finds nothing running.
    const ProcessOutcome ended = served->Ask("a\n", 10s, nullptr);
    EXPECT_EQ(ended.end, ProcessEnd::Exited);
    EXPECT_EQ(ended.exitCode, 3);
    EXPECT_EQ(ended.errors, "broke\n");
    EXPECT_FALSE(served->Running());
    EXPECT_EQ(served->Ask("b\n", 10s, nullptr).end, ProcessEnd::NotStarted);

    EXPECT_FALSE(ServingProcess::Start("no-such-program-here", {}));
}

}  // namespace
}  // namespace zk
