// The readers of the files that a project keeps beside its drawings: layer sets, batch plot lists and project plot
// files, and compiled macros.
#include <fstream>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "fileio/crunch/layer_sets.h"
#include "fuzz/readers.h"
#include "kernel/model/search/search.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/test_drawing.h"
#include "macro/run/macro_session.h"
#include "plot/batch/session_files.h"
#include "support/box_recorder.h"

namespace zk::fuzz {
namespace {

FilePath Work() { return GetExeDir() / "work"; }

FilePath Put(const FilePath& file, std::string_view bytes) {
    std::ofstream(file.native(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    return file;
}

// The set file of a set whose layer files lie in its folder as the program wrote them, so that the mutated set
// file points at real layer files, and at some that are not there.
FilePath SetFile() { return Work() / "Fuzzed.zls"; }

bool ReadLayerSet(std::string_view bytes) {
    const test::BoxRecorder boxes;
    Put(SetFile(), bytes);
    test::TestDrawing drawing;
    std::ignore = LayerSetKind(SetFile());
    const Result<int> loaded = LoadLayerSet(*drawing, SetFile());
    if (!loaded) return false;
    for ([[maybe_unused]] const TEntityRec& ent : Entities(*drawing)) {
    }
    return true;
}

// One of everything, all layers with views and sheets, and only those that are on without either. The last set
// written is the one whose layer files stay in the folder for the mutated set files.
std::vector<std::string> LayerSets() {
    std::vector<std::string> seeds;
    test::TestDrawing drawing;
    test::AddOneOfEverything(*drawing);
    for (const LayerSetOptions options :
         {LayerSetOptions{.allLayers = false, .includeViews = false, .includeSheets = false}, LayerSetOptions{}}) {
        if (SaveLayerSet(*drawing, SetFile(), options)) seeds.push_back(ReadFile(SetFile()).value_or(""));
    }
    std::erase(seeds, std::string());
    return seeds;
}

// Read as the batch plot dialog reads it, with command lines refused and kept, and turned into the run's steps.
bool ReadBatchSession(std::string_view bytes) {
    const FilePath file = Put(Work() / "Fuzzed.BPS", bytes);
    bool read = false;
    for (const bool commandLines : {false, true}) {
        const Result<std::vector<TBPFileOverrides>> entries =
            ReadSessionFile(file, {.commandLines = commandLines, .debugging = commandLines, .defaultOptions = "/PDF"});
        if (!entries) continue;
        read = true;
        for (const BatchStep& step : BuildFilesSession(*entries)) {
            std::ignore = BatchCommandName(step.command);
            std::ignore = BatchNumber(step.argument);
        }
    }
    return read;
}

std::vector<std::string> BatchSessions() {
    std::vector<std::string> seeds;
    const FilePath list = Work() / "Seed.BPS";
    if (WriteDrawingList(list, {"plans/Ground floor.qaf", "/home/me/Job 12/Sections.qaf", "Roof.qaf"}))
        seeds.push_back(ReadFile(list).value_or(""));
    const std::string header(ProjectFileHeader);
    seeds.push_back(header + "\nZKPLOT \"plans/Ground Floor.qaf\" /V:120 /PW:3 /PR:Office\nZKPLOT a.qaf\nZKPLOT\n");
    seeds.push_back(header +
                    "\nmkdir out\nZKPLOT a.qaf /SHEET:Roof /P:2 /VN:Front /LF:Walls /PEN:Office.DPF\necho one\n"
                    "ZKPLOT \"b c.qaf\" /PDF /OUT:out /DT /LW /HATCH /OV:2 /BIN:2 /V3D:Garden /KM:abc\n"
                    "copy out/*.pdf /archive\n");
    // Keyboard macros before the plots: a letter, a digit, one of two letters, one of none, and a character beyond
    // the plain letters.
    seeds.push_back(header + "\nZKPLOT a.qaf /K:W /V:12 /K:7 /Q\nZKPLOT b.qaf /K:xy /K: /GO /K:\xE9 /VN:Front\n");
    return seeds;
}

// Opened as the macro command opens a compiled macro: read into its memory, its header checked, and its machine
// set at the start address and stack base that the header gives.
bool ReadMacroImage(std::string_view bytes) {
    const test::BoxRecorder boxes;
    test::TestDrawing drawing;
    MacroSession session;
    const bool opened = static_cast<bool>(session.MacroOpenFile(Put(Work() / "Fuzzed.zmc", bytes)));
    if (opened) {
        MacroMemory& memory = session.Machine().Memory();
        std::ignore = memory.MacroGetStr(memory.GetAddr(StartAddressCell));
        std::ignore = memory.GetReal(memory.GetAddr(StackBaseCell));
        std::ignore = memory.GetEntAddr(memory.GetAddr(StackBaseCell) - 4);
    }
    session.MacroEnd();
    return opened;
}

// Both formats, code after the header, and a stack base beyond the end of the memory.
std::vector<std::string> MacroImages() {
    const auto image = [](std::int16_t format, std::uint32_t start, std::uint32_t stack, std::string code) {
        std::string bytes(12, '\0');
        std::memcpy(bytes.data(), &format, 2);
        std::memcpy(bytes.data() + StartAddressCell, &start, 4);
        std::memcpy(bytes.data() + StackBaseCell, &stack, 4);
        return bytes + code;
    };
    // Pushes an integer and a string, then ends.
    const std::string code = std::string("\x3C\x05\x00\x3F\x07", 5) + "\x05Plans" + std::string("\x00", 1);
    return {image(-2, 12, 0x10000, code), image(-1, 12, 0x7F0000, code), image(-2, 0x7FFFFC, 0xFFFFFFFF, "")};
}

}  // namespace

std::vector<Reader> ProjectReaders() {
    return {
        {"layerset", {}, {}, ReadLayerSet, LayerSets},
        {"batch", {}, {}, ReadBatchSession, BatchSessions},
        {"macro", {}, {}, ReadMacroImage, MacroImages},
    };
}

}  // namespace zk::fuzz
