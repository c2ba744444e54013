#include "fileio/import/dwg_translator.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <stdlib.h>

#include <fstream>
#include <thread>

#include "base/files/file_system.h"
#include "base/message.h"
#include "fileio/import/messages.h"
#include "fileio/support/dwg_samples.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace testing;
using namespace std::chrono_literals;

std::string Bytes(const FilePath& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test has a temporary folder of its own, which must be empty again when the conversion is done.
class DwgTranslator : public Test {
protected:
    DwgTranslator() {
        kept_ = std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
        setenv("TMPDIR", temporary.Path().c_str(), 1);
    }
    ~DwgTranslator() override {
        EXPECT_THAT(Contents(temporary.Path()), IsEmpty()) << "left in the temporary folder";
        if (kept_)
            setenv("TMPDIR", kept_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    static std::vector<std::string> Contents(const FilePath& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    // A node of our own that says it is of that version, and then runs the script given, with "$@" its arguments,
    // once it has been handed a file, as the reader says nothing before.
    DwgReader FakeNode(std::string_view version, std::string_view script) const {
        const FilePath node = folder.Write("node", fmt::format("#!/bin/sh\n[ \"$1\" = --version ] && echo {} && "
                                                               "exit 0\nhead -c 1 > /dev/null\n{}\n",
                                                               version, script));
        std::filesystem::permissions(node, std::filesystem::perms::owner_all);
        DwgReader reader = InstalledDwgReader();
        reader.node = node;
        reader.keepGoing = nullptr;
        return reader;
    }

    // A node of our own that serves as the running reader does, noting each start in the file "starts" and each file
    // turned in "turned": it writes the name of each DWG into its DXF, and breaks down on a file named crash and sleeps
    // on one named slow.
    DwgReader ServingNode() const {
        const FilePath node =
            folder.Write("serving-node", fmt::format(R"(#!/bin/bash
[ "$1" = --version ] && echo v20.0.0 && exit 0
echo >> {}
while IFS= read -r -d '' dwg && IFS= read -r -d '' dxf; do
    echo >> {}
    case "$dwg" in
    *crash*) echo 'Error: it broke' >&2; kill -SEGV $$;;
    *slow*) sleep 30;;
    esac
    printf '%s' "$dwg" > "$dxf"
    echo 0
done
)",
                                                     (folder / "starts").native(), (folder / "turned").native()));
        std::filesystem::permissions(node, std::filesystem::perms::owner_all);
        DwgReader reader = InstalledDwgReader();
        reader.node = node;
        reader.keepGoing = nullptr;
        return reader;
    }

    long Starts() const { return Lines("starts"); }
    long Turned() const { return Lines("turned"); }

    long Lines(std::string_view name) const {
        std::ifstream lines(folder / name);
        return std::count(std::istreambuf_iterator<char>(lines), {}, '\n');
    }

    FilePath Sample(std::string_view name) const { return DwgSampleFolder() / fmt::format("{}.dwg", name); }

    test::TempDir folder;
    test::TempDir temporary;

private:
    std::optional<std::string> kept_;
};

TEST_F(DwgTranslator, TurnsEachReleaseIntoTheDxfThatTheReaderMakes) {
    for (const char* name : DwgSamples) {
        SCOPED_TRACE(name);
        auto translated = TranslateDwg(Sample(name));
        ASSERT_TRUE(translated) << translated.error().text;
        EXPECT_EQ(translated->warning, "");
        EXPECT_EQ(*translated->dxf, Bytes(DwgSampleFolder() / fmt::format("{}.dxf", name)));
    }
}

// Each sample has its layers on: a layer's colour index is negative when the layer is off.
TEST_F(DwgTranslator, KeepsOnTheLayersThatAreOnInTheFile) {
    for (const char* name : DwgSamples) {
        SCOPED_TRACE(name);
        auto translated = TranslateDwg(Sample(name));
        ASSERT_TRUE(translated) << translated.error().text;
        const std::string& dxf = *translated->dxf;
        const std::size_t table = dxf.find("TABLE\r\n  2\r\nLAYER\r\n");
        ASSERT_NE(table, std::string::npos);
        const std::string layers = dxf.substr(table, dxf.find("ENDTAB", table) - table);
        EXPECT_THAT(layers, testing::HasSubstr("\r\n 62\r\n     7\r\n"));
        EXPECT_THAT(layers, testing::Not(testing::HasSubstr("\r\n 62\r\n    -")));
    }
}

// node, started through a link of ours that notes each start.
TEST_F(DwgTranslator, KeepsTheReaderRunningFromOneFileToTheNext) {
    const FilePath node = folder.Write("counting-node", fmt::format("#!/bin/sh\n[ \"$1\" = --version ] || echo >> {}\n"
                                                                    "exec node \"$@\"\n",
                                                                    (folder / "starts").native()));
    std::filesystem::permissions(node, std::filesystem::perms::owner_all);
    DwgReader reader = InstalledDwgReader();
    reader.node = node;
    for (const char* name : {"r2004-hatch", "r2007-arc", "r2004-hatch"}) {
        SCOPED_TRACE(name);
        auto translated = TranslateDwg(Sample(name), reader);
        ASSERT_TRUE(translated) << translated.error().text;
        EXPECT_EQ(*translated->dxf, Bytes(DwgSampleFolder() / fmt::format("{}.dxf", name)));
    }
    EXPECT_EQ(Starts(), 1);
}

TEST_F(DwgTranslator, ReportsACrashOrATimeOutForThatFileAndStartsAfreshForTheNext) {
    DwgReader reader = ServingNode();
    reader.timeout = 1s;
    const FilePath first = folder.Write("first.dwg", "AC1015"), crash = folder.Write("crash.dwg", "AC1015");
    const FilePath slow = folder.Write("slow.dwg", "AC1015"), next = folder.Write("next.dwg", "AC1015");
    const FilePath last = folder.Write("last.dwg", "AC1015");
    const struct {
        FilePath file;
        std::string said;  // empty when translated
        long starts;
    } cases[] = {
        {first, "", 1},
        {first, "", 1},
        {crash, GetMsg(msg::DwgReaderFailed) + GetMsg(msg::DwgReaderSaid) + "Error: it broke", 1},
        {next, "", 2},
        {slow, GetMsg(msg::DwgTimedOutOpens) + "1" + GetMsg(msg::DwgTimedOutCloses), 2},
        {last, "", 3},
    };
    for (const auto& [file, said, starts] : cases) {
        SCOPED_TRACE(file.filename().native());
        auto translated = TranslateDwg(file, reader);
        if (said.empty()) {
            ASSERT_TRUE(translated) << translated.error().text;
            EXPECT_EQ(*translated->dxf, file.native());
        } else {
            EXPECT_EQ(translated.error().text, said);
        }
        EXPECT_EQ(Starts(), starts);
    }
}

// A file that has changed since is turned again, as is each file for a reader that is told not to reuse its work.
TEST_F(DwgTranslator, GivesAFileOpenedAgainTheDxfThatItGaveWithoutTurningItAgain) {
    DwgReader reader = ServingNode();
    const FilePath file = folder.Write("plan.dwg", "AC1015");
    const auto translate = [&](const DwgReader& by) {
        auto translated = TranslateDwg(file, by);
        EXPECT_TRUE(translated) << translated.error().text;
        return translated ? *translated->dxf : "";
    };
    EXPECT_EQ(translate(reader), file.native());
    // What is kept is read from memory: it needs no temporary file.
    setenv("TMPDIR", (folder / "gone").c_str(), 1);
    EXPECT_EQ(translate(reader), file.native());
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    EXPECT_EQ(Turned(), 1);

    folder.Write("plan.dwg", "AC1018");
    EXPECT_EQ(translate(reader), file.native());
    EXPECT_EQ(Turned(), 2);

    reader.reuseTranslations = false;
    EXPECT_EQ(translate(reader), file.native());
    EXPECT_EQ(Turned(), 3);
}

// Its DXF is written into memory, not onto the disk, and read from there.
TEST_F(DwgTranslator, NeedsNoTemporaryFolderForTheDxf) {
    const DwgReader reader = ServingNode();
    const FilePath file = folder.Write("first.dwg", "AC1015");
    setenv("TMPDIR", (folder / "gone").c_str(), 1);
    auto translated = TranslateDwg(file, reader);
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    ASSERT_TRUE(translated) << translated.error().text;
    EXPECT_EQ(*translated->dxf, file.native());
}

// A machine that is busy may be slow to start the reader aside.
TEST_F(DwgTranslator, StartsTheReaderAsideForTheFirstFile) {
    const DwgReader reader = ServingNode();
    StartDwgReaderAside(reader);
    for (int waited = 0; waited < 250 && Starts() == 0; ++waited) std::this_thread::sleep_for(20ms);
    ASSERT_EQ(Starts(), 1);
    const FilePath file = folder.Write("first.dwg", "AC1015");
    auto translated = TranslateDwg(file, reader);
    ASSERT_TRUE(translated) << translated.error().text;
    EXPECT_EQ(Starts(), 1);
}

TEST_F(DwgTranslator, SaysWhatIsWrongWithTheFile) {
    const std::string whole = Bytes(Sample("r2000-entities-3d"));
    const FilePath cut = folder.Write("cut.dwg", whole.substr(0, whole.size() / 3));
    const FilePath text = folder.Write("text.dwg", "This is a letter, not a drawing.\n");
    const FilePath huge = folder.Write("huge.dwg", "AC1015");
    std::filesystem::resize_file(huge, MaxDwgFileBytes + 1);
    const struct {
        FilePath file;
        std::string said;
    } cases[] = {
        {cut, std::string(GetMsg(msg::DwgUnreadable))},
        {text, std::string(GetMsg(msg::NotADwgFile))},
        {folder / "missing.dwg", std::string(GetMsg(msg::NotADwgFile))},
        {huge, std::string(GetMsg(msg::DwgTooLarge))},
    };
    for (const auto& [file, said] : cases) {
        SCOPED_TRACE(file.filename().native());
        auto translated = TranslateDwg(file);
        ASSERT_FALSE(translated);
        EXPECT_THAT(translated.error().text, StartsWith(said));
    }
}

TEST_F(DwgTranslator, NamesWhatIsMissingToReadDwgFiles) {
    const FilePath sample = Sample("r2004-hatch");
    DwgReader reader = InstalledDwgReader();
    reader.node = folder / "no-node-here";
    EXPECT_EQ(TranslateDwg(sample, reader).error().text,
              GetMsg(msg::DwgNeedsNodeOpens) + "20" + GetMsg(msg::DwgNoNodeCloses));
    EXPECT_THAT(TranslateDwg(sample, reader).error().text, StartsWith("DWG files are read with Node.js 20 or later"));

    EXPECT_EQ(TranslateDwg(sample, FakeNode("v18.20.4", "exit 1")).error().text,
              GetMsg(msg::DwgNeedsNodeOpens) + "20" + GetMsg(msg::DwgOldNodeHas) + "v18.20.4" +
                  GetMsg(msg::DwgOldNodeCloses));

    reader = InstalledDwgReader();
    reader.package = folder / "node_modules/@mlightcad/libredwg-web";
    EXPECT_EQ(TranslateDwg(sample, reader).error().text,
              GetMsg(msg::DwgNoReaderOpens) + reader.package.native() + GetMsg(msg::DwgNoReaderCloses));
}

TEST_F(DwgTranslator, ReadsPastWhatTheReaderCouldNotReadAndFailsWhenItGaveUp) {
    const FilePath sample = Sample("r2000-entities-3d");
    auto partly = TranslateDwg(sample, FakeNode("v22.1.0", "echo 4"));
    ASSERT_TRUE(partly) << partly.error().text;
    EXPECT_EQ(partly->warning, GetMsg(msg::DwgPartlyRead) + "4");

    EXPECT_EQ(TranslateDwg(sample, FakeNode("v22.1.0", "echo 2048; exit 2")).error().text,
              GetMsg(msg::DwgUnreadable) + "2048");
    EXPECT_EQ(TranslateDwg(sample, FakeNode("v22.1.0", "echo 'Error: out of memory' >&2; exit 1")).error().text,
              GetMsg(msg::DwgReaderFailed) + GetMsg(msg::DwgReaderSaid) + "Error: out of memory");
}

// Node reports an exception that nothing caught with its stack, and its own version last.
TEST_F(DwgTranslator, SaysTheErrorOfAnExceptionThatEndedTheReader) {
    const struct {
        std::string report;
        std::string said;
    } cases[] = {
        {"node:fs:573\n  return binding.open(\n                 ^\n\nError: ENOENT: no such file, open 'x.wasm'\n"
         "    at Object.openSync (node:fs:573:18)\n    at file:///s.mjs:25:47 {\n  errno: -2\n}\n\nNode.js v20.20.2\n",
         "Error: ENOENT: no such file, open 'x.wasm'"},
        {"node:internal/modules/run_main:123\n    triggerUncaughtException(\n    ^\n\n"
         "[CompileError: WebAssembly.compile(): expected 4 bytes]\n\nNode.js v20.20.2\n",
         "[CompileError: WebAssembly.compile(): expected 4 bytes]"},
    };
    const FilePath sample = Sample("r2000-entities-3d");
    for (const auto& [report, said] : cases) {
        const FilePath written = folder.Write("report", report);
        EXPECT_EQ(TranslateDwg(sample, FakeNode("v22.1.0", "cat '" + written.native() + "' >&2; exit 1")).error().text,
                  GetMsg(msg::DwgReaderFailed) + GetMsg(msg::DwgReaderSaid) + said);
    }
}

TEST_F(DwgTranslator, AsksNodeForItsVersionOnceAndAgainWhenNodeIsReplaced) {
    const FilePath sample = Sample("r2000-entities-3d");
    const FilePath asked = folder / "asked";
    DwgReader reader = FakeNode("v22.1.0", "echo 0");
    // A node that leaves a line in the file asked whenever it is asked its version, put where the reader's node is as
    // an upgrade puts it: a new file moved over the old one.
    const auto install = [&](std::string_view version) {
        const FilePath made = folder.Write("node.new", fmt::format("#!/bin/sh\n[ \"$1\" = --version ] && echo >> {} && "
                                                                   "echo {} && exit 0\necho 0\n",
                                                                   asked.native(), version));
        std::filesystem::permissions(made, std::filesystem::perms::owner_all);
        std::filesystem::rename(made, reader.node);
    };
    const auto timesAsked = [&] {
        std::ifstream lines(asked);
        return std::count(std::istreambuf_iterator<char>(lines), {}, '\n');
    };

    install("v22.1.0");
    EXPECT_TRUE(TranslateDwg(sample, reader));
    EXPECT_TRUE(TranslateDwg(sample, reader));
    EXPECT_EQ(timesAsked(), 1);

    install("v18.20.4");
    EXPECT_EQ(TranslateDwg(sample, reader).error().text, GetMsg(msg::DwgNeedsNodeOpens) + "20" +
                                                             GetMsg(msg::DwgOldNodeHas) + "v18.20.4" +
                                                             GetMsg(msg::DwgOldNodeCloses));
    EXPECT_EQ(timesAsked(), 2);
}

TEST_F(DwgTranslator, EndsTheReaderWhenItsTimeIsUpOrOnABreak) {
    const FilePath sample = Sample("r2000-entities-3d");
    const FilePath pidFile = folder / "pid";
    const std::string sleeper = fmt::format("sleep 30 & echo $! > {}; wait", pidFile.native());
    DwgReader slow = FakeNode("v20.0.0", sleeper);
    slow.timeout = 1s;
    EXPECT_EQ(TranslateDwg(sample, slow).error().text,
              GetMsg(msg::DwgTimedOutOpens) + "1" + GetMsg(msg::DwgTimedOutCloses));

    // The break comes once the reader has started what it starts, which a busy machine may be slow to do.
    const auto started = [&] {
        pid_t pid = 0;
        return static_cast<bool>(std::ifstream(pidFile) >> pid);
    };
    DwgReader stopped = FakeNode("v20.0.0", sleeper);
    stopped.keepGoing = [&] { return !started(); };
    std::filesystem::remove(pidFile);
    EXPECT_EQ(TranslateDwg(sample, stopped).error().text, GetMsg(msg::DwgStopped));
    pid_t pid = 0;
    std::ifstream(pidFile) >> pid;
    ASSERT_GT(pid, 0);
    // A killed process runs on until it is next scheduled, and lingers as a zombie until it is reaped.
    const auto running = [pid] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string number, name, state;
        return stat >> number >> name >> state && state != "Z";
    };
    for (int waited = 0; waited < 100 && running(); ++waited) std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(running()) << "the reader is still running";
}

}  // namespace
}  // namespace zk
