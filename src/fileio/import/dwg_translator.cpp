#include "fileio/import/dwg_translator.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/message.h"
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "fileio/dxf/messages.h"
#include "fileio/dxf/reader.h"
#include "fileio/import/messages.h"
#include "platform/break_poll.h"
#include "platform/process_runner.h"

namespace zk {
namespace {

// The reader's codes from this one up mean that it gave up; below it, that it read past what it could not.
constexpr int FirstCriticalCode = 128;
// The script's exit code when the reader gave up.
constexpr int ReaderGaveUp = 2;
// Without a version in the package, the one that it asked for when it was chosen.
constexpr int KnownNodeVersion = 20;

Error Failure(std::string text) { return Error{std::move(text), {}}; }
Error Failure(Msg message) { return Failure(std::string(GetMsg(message))); }

// DWG files begin with the release, as "AC1015"; releases before R13 as "AC1009", the oldest as "AC2.10".
std::string ReleaseOf(const FilePath& file) {
    std::string head(6, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

bool LooksLikeDwg(std::string_view release) { return release.starts_with("AC1") || release.starts_with("AC2"); }

// R13 is "AC1012"; those before it sort below it, but for the "AC2.10" of the oldest.
bool BeforeR13(std::string_view release) { return release.starts_with("AC2.") || release < "AC1012"; }

// The major version that the package asks for in its engines, as ">=20".
std::optional<int> NeededNodeVersion(const FilePath& package) {
    std::ifstream file(package / "package.json");
    if (!file) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    static const std::regex engine(R"re("node"\s*:\s*">=\s*v?(\d+))re");
    std::smatch found;
    if (!std::regex_search(text, found, engine)) return KnownNodeVersion;
    return std::stoi(found[1]);
}

// "v20.20.2" gives 20.
std::optional<int> MajorVersion(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('v')) text.remove_prefix(1);
    int major = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), major);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return major;
}

// What the reader wrote last to its standard error says why it failed; but node ends the report of an exception that
// nothing caught with the script's line, the stack and its own version, and there the error's own line says why.
std::string WhatTheReaderSaid(std::string_view errors) {
    const std::vector<std::string_view> lines = SplitLines(Trim(errors));
    if (lines.empty()) return {};
    if (Trim(lines.back()).starts_with("Node.js v")) {
        static const std::regex error(R"(^\[?[A-Za-z]*Error\b)");
        for (const std::string_view line : lines) {
            if (std::regex_search(line.begin(), line.end(), error)) return std::string(Trim(line));
        }
    }
    return std::string(Trim(lines.back()));
}

// Where the reader writes the DXF: a file in memory, which node opens through this process's descriptor of it, or
// where there can be none, a file in the temporary folder under a name of its own. It goes when this goes.
class DxfOutput : Pinned {
public:
    static Result<std::unique_ptr<DxfOutput>> Make() {
        if (const int fd = memfd_create("zandrik-dwg.dxf", MFD_CLOEXEC); fd >= 0)
            return std::unique_ptr<DxfOutput>(new DxfOutput(fmt::format("/proc/{}/fd/{}", getpid(), fd), fd));
        std::error_code error;
        const FilePath folder = std::filesystem::temp_directory_path(error);
        if (error) return Failure(msg::DwgNoTemporaryFile);
        std::string name = (folder / "zandrik-dwg-XXXXXX.dxf").native();
        const int fd = mkstemps(name.data(), 4);
        if (fd < 0) return Failure(msg::DwgNoTemporaryFile);
        close(fd);
        return std::unique_ptr<DxfOutput>(new DxfOutput(name, -1));
    }

    ~DxfOutput() {
        if (memory_ >= 0) {
            close(memory_);
        } else {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }

    const FilePath& Path() const { return path_; }

private:
    DxfOutput(FilePath path, int memory) : path_(std::move(path)), memory_(memory) {}

    FilePath path_;
    int memory_;  // the descriptor of the file in memory, or -1 for one on the disk
};

// One node program as it lies on the disk: one that is replaced or upgraded gets another inode, size or time.
struct NodeBinary {
    FilePath path;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds since the epoch

    auto operator<=>(const NodeBinary&) const = default;
};

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

// Through any links, to the program that would run.
std::optional<NodeBinary> BinaryOf(const FilePath& node) {
    struct stat status {};
    if (::stat(node.c_str(), &status) != 0) return std::nullopt;
    return NodeBinary{node,
                      status.st_dev,
                      status.st_ino,
                      static_cast<std::uint64_t>(status.st_size),
                      Nanoseconds(status.st_mtim),
                      Nanoseconds(status.st_ctim)};
}

// What node said of its version, as "v20.20.2", or nothing when it would not say.
std::optional<std::string> AskVersion(const FilePath& node, const DwgReader& reader) {
    const ProcessOutcome asked = RunProcess({.program = node, .arguments = {"--version"}, .timeout = reader.timeout});
    if (asked.end != ProcessEnd::Exited || asked.exitCode != 0 || !MajorVersion(asked.output)) return std::nullopt;
    return std::string(Trim(asked.output));
}

// Starting node only to hear its version would cost every import a second program; a node that is not the one that
// was asked is asked again. What would not say is asked again each time.
std::optional<std::string> NodeVersion(const FilePath& node, const DwgReader& reader) {
    static std::mutex mutex;
    static std::map<NodeBinary, std::string> known;
    const std::optional<NodeBinary> binary = BinaryOf(node);
    if (binary) {
        const std::scoped_lock lock(mutex);
        if (const auto found = known.find(*binary); found != known.end()) return found->second;
    }
    std::optional<std::string> version = AskVersion(node, reader);
    if (binary && version) {
        const std::scoped_lock lock(mutex);
        known.insert_or_assign(*binary, *version);
    }
    return version;
}

// The reader's own words, when it said any.
std::string WithWhatItSaid(Msg message, std::string_view errors) {
    const std::string said = WhatTheReaderSaid(errors);
    return std::string(GetMsg(message)) + (said.empty() ? "" : GetMsg(msg::DwgReaderSaid) + said);
}

// How the reader is started: which node, on which script and module. A node replaced on the disk starts anew.
struct ReaderStart {
    NodeBinary node;
    FilePath script, module;

    auto operator<=>(const ReaderStart&) const = default;

    // V8 compiles the reader with its baseline compiler only: its optimising one would go on in the background, and
    // take the processor from the conversion. And it compiles the whole of it while the module is made, on all of its
    // threads: compiled as each function is first called, on the one thread that converts, the reader's largest
    // function alone (over 2 MB) would cost the first conversion more than the whole module costs in parallel.
    std::vector<std::string> Arguments() const {
        return {"--liftoff-only", "--no-wasm-lazy-compilation", script.native(), module.native()};
    }
};

// The reader, its script and a node that will do, or what is missing. It says nothing in words, so that a start aside
// may ask too: the messages are read on the main thread alone.
struct ReaderFound {
    enum class Lack { Nothing, Reader, Node, OldNode };
    Lack lack = Lack::Nothing;
    ReaderStart start;        // when nothing is missing
    int needed = 0;           // the major version of node that the reader asks for
    std::string nodeVersion;  // of a node that is too old
};

ReaderFound FindReader(const DwgReader& reader) {
    using enum ReaderFound::Lack;
    const FilePath module = reader.package / "wasm/libredwg-web.js";
    const std::optional<int> needed = NeededNodeVersion(reader.package);
    if (!needed || !FileExists(module) || !FileExists(reader.script)) return {.lack = Reader};
    const std::optional<FilePath> node = FindProgram(reader.node);
    const std::optional<std::string> said = node ? NodeVersion(*node, reader) : std::nullopt;
    if (!said) return {.lack = Node, .needed = *needed};
    if (*MajorVersion(*said) < *needed) return {.lack = OldNode, .needed = *needed, .nodeVersion = *said};
    const std::optional<NodeBinary> binary = BinaryOf(*node);
    return {.start = {.node = binary.value_or(NodeBinary{.path = *node}), .script = reader.script, .module = module}};
}

Result<ReaderStart> CheckReader(const DwgReader& reader) {
    const ReaderFound found = FindReader(reader);
    const std::string needed = std::to_string(found.needed);
    switch (found.lack) {
    case ReaderFound::Lack::Nothing: return found.start;
    case ReaderFound::Lack::Reader:
        return Failure(GetMsg(msg::DwgNoReaderOpens) + reader.package.native() + GetMsg(msg::DwgNoReaderCloses));
    case ReaderFound::Lack::Node:
        return Failure(GetMsg(msg::DwgNeedsNodeOpens) + needed + GetMsg(msg::DwgNoNodeCloses));
    case ReaderFound::Lack::OldNode:
        return Failure(GetMsg(msg::DwgNeedsNodeOpens) + needed + GetMsg(msg::DwgOldNodeHas) + found.nodeVersion +
                       GetMsg(msg::DwgOldNodeCloses));
    }
    return Failure(msg::DwgReaderFailed);  // not reached: the switch names every lack
}

// The reader stays running from one DWG file to the next, so that node starts, and compiles the reader, once a
// session; one that crashed, timed out or gave up on a file is started afresh for the next.
class RunningReader {
public:
    static RunningReader& Get() {
        // Never destroyed: its node ends when its input closes with this process.
        static RunningReader& running = *new RunningReader;
        return running;
    }

    void Start(const ReaderStart& start) {
        const std::scoped_lock lock(mutex_);
        Ensure(start);
    }

    ProcessOutcome Translate(const ReaderStart& start, const FilePath& dwg, const FilePath& dxf,
                             const DwgReader& reader) {
        const std::scoped_lock lock(mutex_);
        const bool reused = process_ && startedAs_ == start && process_->Running();
        ProcessOutcome run = Ask(start, dwg, dxf, reader);
        // A reader that had served other files may have ended well since, without taking this one; one that failed on
        // it is reported.
        const bool endedWell = run.end == ProcessEnd::Exited && run.exitCode == 0;
        if (reused && endedWell) run = Ask(start, dwg, dxf, reader);
        return run;
    }

    // What the reader said and wrote of the DWG file when it last turned it, while the file holds what it held then.
    std::optional<std::pair<int, std::shared_ptr<const std::string>>> Kept(const ReaderStart& start,
                                                                           const FilePath& dwg,
                                                                           std::string_view bytes) {
        const std::scoped_lock lock(mutex_);
        const auto kept = std::ranges::find_if(
            kept_, [&](const KeptTranslation& k) { return k.reader == start && k.dwg == dwg && k.dwgBytes == bytes; });
        if (kept == kept_.end()) return std::nullopt;
        return std::pair(kept->code, kept->dxfBytes);
    }

    void Keep(const ReaderStart& start, const FilePath& dwg, std::string bytes, int code,
              std::shared_ptr<const std::string> dxf) {
        if (bytes.size() + dxf->size() > MostKeptBytes) return;
        const std::scoped_lock lock(mutex_);
        std::erase_if(kept_, [&](const KeptTranslation& k) { return k.dwg == dwg; });
        if (kept_.size() >= MostKeptTranslations) kept_.pop_front();
        kept_.push_back({start, dwg, std::move(bytes), code, std::move(dxf)});
    }

private:
    // The translations kept are the latest of a few files, each of a size that a session may well hold.
    static constexpr std::size_t MostKeptTranslations = 4;
    static constexpr std::uintmax_t MostKeptBytes = 64u << 20;  // of a DWG file and its DXF

    // A file is known by what it holds, since one written twice within a tick of the clock keeps its times.
    struct KeptTranslation {
        ReaderStart reader;
        FilePath dwg;
        std::string dwgBytes;  // as they were before they were turned
        int code = 0;          // the reader's
        std::shared_ptr<const std::string> dxfBytes;
    };

    void Ensure(const ReaderStart& start) {
        if (process_ && startedAs_ == start && process_->Running()) return;
        process_ = ServingProcess::Start(start.node.path, start.Arguments());
        startedAs_ = start;
    }

    ProcessOutcome Ask(const ReaderStart& start, const FilePath& dwg, const FilePath& dxf, const DwgReader& reader) {
        Ensure(start);
        if (!process_) return {};
        std::string request = dwg.native();
        request += '\0';
        request += dxf.native();
        request += '\0';
        ProcessOutcome run = process_->Ask(request, reader.timeout, reader.keepGoing);
        // Having given up on a file, the script ends; it is not asked again.
        int code = 0;
        const std::string_view printed = Trim(run.output);
        std::from_chars(printed.data(), printed.data() + printed.size(), code);
        if (run.end != ProcessEnd::SaidDone || code >= FirstCriticalCode) process_.reset();
        return run;
    }

    std::mutex mutex_;
    std::unique_ptr<ServingProcess> process_;
    ReaderStart startedAs_;
    std::deque<KeptTranslation> kept_;  // the latest last
};

// The DXF that the reader wrote.
Result<std::shared_ptr<const std::string>> TakeDxf(const DxfOutput& dxf) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(dxf.Path(), error);
    if (!error && size > MaxDxfFileBytes) return Failure(GetMsg(msg::DwgNotConverted) + GetMsg(msg::DxfTooLarge));
    Result<std::string> made = ReadFile(dxf.Path());
    if (!made) return Failure(GetMsg(msg::DwgNotConverted) + made.error().text);
    return std::make_shared<const std::string>(*std::move(made));
}

std::string PartlyRead(int code) { return code == 0 ? "" : GetMsg(msg::DwgPartlyRead) + std::to_string(code); }

}  // namespace

DwgReader InstalledDwgReader() {
    const FilePath folder = ExecutableFile().parent_path().parent_path() / "share/zandrik-dwg";
    const int seconds = Read_Ini_Integer("DXF_DWG", "DwgTimeout", 120);
    return {.script = folder / "dwg_to_dxf.mjs",
            .package = folder / "node_modules/@mlightcad/libredwg-web",
            .timeout = std::chrono::seconds(std::max(seconds, 1)),
            .keepGoing = [] { return BreakRequested() == Break::None; }};
}

Result<DwgTranslation> TranslateDwg(const FilePath& dwg, const DwgReader& reader) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(dwg, error);
    if (error) return Error{GetMsg(msg::NotADwgFile), error};
    if (size > MaxDwgFileBytes) return Failure(msg::DwgTooLarge);
    const std::string release = ReleaseOf(dwg);
    if (!LooksLikeDwg(release)) return Failure(msg::NotADwgFile);
    const Result<ReaderStart> start = CheckReader(reader);
    if (!start) return start.error();

    DwgTranslation translation{.dxf = {}, .warning = {}, .anglesInRadians = BeforeR13(release)};
    // Read before the reader reads the file, so that a change made meanwhile is turned again next time.
    Result<std::string> bytes = ReadFile(dwg);
    if (auto kept = bytes && reader.reuseTranslations ? RunningReader::Get().Kept(*start, dwg, *bytes) : std::nullopt) {
        translation.dxf = std::move(kept->second);
        translation.warning = PartlyRead(kept->first);
        return translation;
    }
    auto dxf = DxfOutput::Make();
    if (!dxf) return dxf.error();
    const ProcessOutcome run = RunningReader::Get().Translate(*start, dwg, (*dxf)->Path(), reader);
    switch (run.end) {
    case ProcessEnd::Exited:
    case ProcessEnd::SaidDone: break;
    case ProcessEnd::NotStarted:
    case ProcessEnd::Crashed: return Failure(WithWhatItSaid(msg::DwgReaderFailed, run.errors));
    case ProcessEnd::TimedOut:
        return Failure(GetMsg(msg::DwgTimedOutOpens) + std::to_string(reader.timeout.count()) +
                       GetMsg(msg::DwgTimedOutCloses));
    case ProcessEnd::Stopped: return Failure(msg::DwgStopped);
    }
    int code = 0;
    const std::string_view printed = Trim(run.output);
    const bool hasCode = std::from_chars(printed.data(), printed.data() + printed.size(), code).ec == std::errc();
    const bool exited = run.end == ProcessEnd::Exited;
    if ((exited && run.exitCode == ReaderGaveUp) || (hasCode && code >= FirstCriticalCode))
        return Failure(GetMsg(msg::DwgUnreadable) + std::to_string(code));
    if (exited || !hasCode) return Failure(WithWhatItSaid(msg::DwgReaderFailed, run.errors));
    auto made = TakeDxf(**dxf);
    if (!made) return made.error();
    translation.dxf = *std::move(made);
    translation.warning = PartlyRead(code);
    if (bytes) RunningReader::Get().Keep(*start, dwg, *std::move(bytes), code, translation.dxf);
    return translation;
}

void StartDwgReaderAside(DwgReader reader) {
    std::thread([reader = std::move(reader)] {
        const ReaderFound found = FindReader(reader);
        if (found.lack == ReaderFound::Lack::Nothing) RunningReader::Get().Start(found.start);
    }).detach();
}

}  // namespace zk
