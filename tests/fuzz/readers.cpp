/*
 * Wraps parsers of outside files as functions that take raw bytes and answer whether the bytes
 * were accepted, then carries an accepted file further: laid out, converted, drawn, or stored and
 * read back. Parsers that need a file on disk get one written first, under a fixed name that the
 * next input overwrites. PrepareReaders must run before any wrapper or seed maker, because it sets
 * the folder they write to and registers the features. Readers then builds one table that pairs
 * these wrappers with their seed folders, extensions and seed makers, and appends the tables of
 * the other groups.
 */
#include "fuzz/readers.h"

#include <bit>
#include <cstdlib>
#include <fstream>

#include "arch/register.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "display/output/dashes.h"
#include "display/support/gallery.h"
#include "fileio/dxf/reader.h"
#include "fileio/files/compression.h"
#include "fileio/hooks.h"
#include "fileio/import/converter.h"
#include "fileio/load/damage.h"
#include "fileio/load/fixups.h"
#include "fileio/load/loading.h"
#include "fileio/register.h"
#include "geometry/regions/hatching.h"
#include "kernel/model/fonts/shx_file.h"
#include "kernel/model/fonts/vector_font.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/styles/style_object.h"
#include "kernel/support/sample_drawing.h"
#include "kernel/support/test_drawing.h"
#include "macro/register.h"
#include "plot/register.h"
#include "support/box_recorder.h"
#include "symbols/register.h"
#include "text/register.h"

namespace zk::fuzz {
namespace {

// Empty until PrepareReaders sets it. Inputs and intermediate files share this folder under fixed
// names, so two runs at once need a folder each.
FilePath work;

FilePath WriteInput(const FilePath& file, std::string_view bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller opens the path. Truncating matters when a short input follows a longer one, whose
    // tail would otherwise remain.
    std::ofstream(file.native(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    return file;
}

// Opened as the program opens a drawing: read, brought up to date, walked, and stored again.
bool ReadDrawing(std::string_view bytes) {
    const test::BoxRecorder boxes;
    auto copy = LoadDrawingIntoStore(WriteInput(work / "fuzzed.qaf", bytes), work / "opened.qaf");
    if (!copy) return false;
    Drawing& drawing = *copy->drawing;
    // Declared after `copy`, so it is destroyed before the drawing that it refers to.
    const ScopedDrawing current(drawing);
    // The fixups and the walks below run only on a drawing that passes this check; a failure here
    // counts as a refusal of the bytes.
    if (!IsWhole(drawing)) return false;
    if (!ApplyLoadFixups(drawing)) return false;
    return SurviveDamage([&] {
        int count = 0;
        for ([[maybe_unused]] const TEntityRec& ent : Entities(drawing)) ++count;
        // As a regenerate walks it, the lines in runs read in place; the second time from what the first kept of them,
        // which must meet the same lines, read the same.
        TModeRec mode = mode_init(drawing);
        mode_lyr(mode, Scan::AllLayers);
        const auto walkInRuns = [&] {
            using Ends = std::array<std::byte, sizeof(LinePart)>;  // bytes, since a damaged end may be no number
            // One entry for each line or entity, in the order met. Comparing two of these vectors
            // therefore checks number, order, addresses and the bytes of the line ends together.
            std::vector<std::pair<lgl_addr, Ends>> met;
            LineRunWalk walk(mode);
            for (;;) {
                for (const LineInPlace& line : walk.Lines())
                    met.emplace_back(line.addr, std::bit_cast<Ends>(line.line));
                // The lines that come before an entity are taken first, then the entity itself.
                // Null ends the walk, and by then the last run of lines has been recorded. An
                // entity gets zeroed ends, so that only its address counts in the comparison.
                const TEntityRec* ent = walk.Entity();
                if (!ent) return met;
                met.emplace_back(ent->addr, Ends{});
            }
        };
        const auto first = walkInRuns();
        // A difference between the walks is an error of the program and not a refusal of the
        // input, so it must not come back as false. An abort also cannot be caught on the way out,
        // as an exception could.
        if (walkInRuns() != first) std::abort();
        std::ignore = UpdateDrawingFile(drawing);
    });
}

std::string ImageOf(test::TestDrawing& drawing) {
    const std::vector<std::byte> image = drawing.Save();
    return std::string(reinterpret_cast<const char*>(image.data()), image.size());
}

// The same drawing as the program saves it, compressed.
std::string Compressed(std::string_view image) {
    const auto plain = File::Open(WriteInput(work / "plain.qaf", image));
    if (!plain) return {};
    SafeWriter writer(work / "packed.qaf");
    // The packed file is read back only after the commit succeeds. Each failure gives an empty
    // string, which SampleDrawings drops.
    if (!CompressFile(*plain, FileKind::Drawing13, writer) || !writer.Commit()) return {};
    return ReadFile(work / "packed.qaf").value_or("");
}

// Drawings empty, with one of everything, and with every figure that the drawers know, each also compressed.
std::vector<std::string> SampleDrawings() {
    std::vector<std::string> images;
    {
        test::TestDrawing drawing;
        images.push_back(ImageOf(drawing));
    }
    {
        test::TestDrawing drawing;
        test::AddOneOfEverything(*drawing);
        images.push_back(ImageOf(drawing));
    }
    {
        test::TestDrawing drawing;
        for (const test::Exhibit& exhibit : test::Gallery()) exhibit.Add();
        images.push_back(ImageOf(drawing));
    }
    // The indexes name the three plain images pushed above, so images[1] has its packed form at
    // index 4. Compressed returns a string of its own before push_back can move the vector's
    // storage.
    for (const std::size_t plain : {0, 1, 2}) images.push_back(Compressed(images[plain]));
    // Only after the loop, since dropping an entry earlier would shift the indexes it uses.
    std::erase(images, std::string());
    return images;
}

// Read, then converted into a drawing, as an import does.
bool ReadDxfFile(std::string_view bytes) {
    const test::BoxRecorder boxes;
    auto read = ReadDxf(bytes);
    if (!read) return false;
    test::TestDrawing drawing;
    DxfConverter converter(*drawing, read->file, {});
    // Entities are converted only once the layers are in. Neither result changes the answer, which
    // tells whether the bytes parsed as DXF.
    if (converter.ConvertLayers()) converter.ConvertEntities();
    return true;
}

// Every character traced, and a text measured.
bool ReadFont(std::string_view bytes) {
    auto data = ParseShxFont(std::string(bytes));
    if (!data) return false;
    const VectorFont font(*std::move(data));
    // Counting in int lets the loop reach 255 and stop; the cast then gives every value of char,
    // the negative ones included where char is signed.
    for (int code = 0; code < 256; ++code) std::ignore = font.GlyphOf(static_cast<char>(code));
    std::ignore = font.TextWidth("Living room 12'-6\"");
    return true;
}

// Laid across a square, and loaded into a drawing.
bool ReadPattern(std::string_view bytes) {
    const test::BoxRecorder boxes;
    // The name and folder match those given to LoadHatchPattern below, so the same bytes are read
    // directly and then loaded by name.
    const FilePath file = WriteInput(work / ("Fuzzed" + HatchPatternFileExt()), bytes);
    const auto pattern = ReadHatchPatternFile(file);
    if (!pattern) return false;
    HatchBoundary square;
    const Point corners[] = {{0, 0}, {480, 0}, {480, 480}, {0, 480}};
    square.AddLoop(corners);
    long segments = 0;
    std::ignore = HatchWithinBoundary(square, pattern->lines,
                                      {.placement = {.scale = pattern->defaults.scale}, .mostSteps = 200'000},
                                      [&](Point, Point) { ++segments; });
    test::TestDrawing drawing;
    std::ignore = LoadHatchPattern(*drawing, "Fuzzed", {.folder = work});
    return true;
}

// A file of the library, cut into dashes and loaded into a drawing; and the same bytes as the older, single file.
bool ReadLineTypes(std::string_view bytes) {
    const test::BoxRecorder boxes;
    // Goes where the library looks for this name and not into the work folder, because the calls
    // below find the line type by name alone.
    WriteInput(LineTypeLibrary().FileOf("Fuzzed"), bytes);
    bool read = false;
    if (const auto desc = ReadLineTypeFile("Fuzzed")) {
        read = true;
        long pieces = 0;
        // The cap keeps tiny dashes from producing pieces without end. The focus is the middle of
        // the segment: half of 1200 and 300 is {600, 150}.
        CutIntoDashes(
            {{0, 0}, {1200, 300}}, *desc, desc->factor, {.most = 10'000, .focus = {600, 150}},
            [&](Segment) { ++pieces; }, [] { return true; });
        test::TestDrawing drawing;
        std::ignore = LoadLineType(*drawing, "Fuzzed", Reload::Yes);
    }
    // Tried even when the newer format refused the bytes, so acceptance by either format makes the
    // reader answer true.
    for (const line_desc& desc : ParseOldLineTypes(bytes)) {
        read = true;
        long pieces = 0;
        CutIntoDashes(
            {{0, 0}, {1200, 0}}, desc, desc.factor, {.most = 10'000, .focus = {600, 0}}, [&](Segment) { ++pieces; },
            [] { return true; });
    }
    return read;
}

// Read as a wall, a door and a window style, then stored in a drawing's form and read back from it.
bool ReadStyle(std::string_view bytes) {
    const test::BoxRecorder boxes;
    const FilePath file = WriteInput(work / "Fuzzed.ini", bytes);
    test::TestDrawing drawing;
    bool read = false;
    // The same file is offered to all three kinds, and one that takes it is enough. A refusal only
    // moves on to the next kind.
    for (const EntityKind kind : {EntityKind::Wall, EntityKind::Door, EntityKind::Window}) {
        auto style = NewStyle(*drawing, kind, StyleStart::BuiltIn);
        if (!style->LoadFromIniFile(file, nullptr)) continue;
        read = true;
        const Bytes block = style->SaveToBlock("Fuzzed");
        // Loaded into a new style, so nothing set from the file can cover for what the block
        // lacks.
        std::ignore = NewStyle(*drawing, kind, StyleStart::BuiltIn)->LoadFromBlock(*drawing, block);
        std::ignore = style->LineTypesUsed();
        std::ignore = style->HatchPatternsUsed();
    }
    return read;
}

// The older single file of line types, which no longer ships.
std::vector<std::string> OldLineTypeFiles() {
    return {">Fence\n2.5\n0 75\n0 -25\n*Dots\n0.5\n0 0\n0 -100\n>Zigzag\n1\n45 50\n-45 50\n0 -20\n"};
}

std::vector<std::string> Source(std::initializer_list<std::string_view> folders) {
    std::vector<std::string> paths;
    for (const std::string_view folder : folders)
        paths.push_back(std::string(ZK_SOURCE_DIR) + "/" + std::string(folder));
    return paths;
}

// Looks up the shipped data folder at the time of the call, so the profile must be in place before
// Readers is first called.
std::string Shipped(std::string_view folder) { return (ShippedDataFolder() / std::string(folder)).native(); }

}  // namespace

void PrepareReaders(const FilePath& workFolder) {
    work = workFolder;
    RegisterText();
    RegisterSymbols();
    RegisterFileIo();
    RegisterArch();
    RegisterPlot();
    RegisterMacro();
}

std::span<const Reader> Readers() {
    // Built on the first call and never changed afterwards, which keeps the returned span valid
    // for the rest of the program.
    static const std::vector<Reader> readers = [] {
        std::vector<Reader> all = {
            {"drawing", {}, {".qaf"}, ReadDrawing, SampleDrawings},
            {"dxf", Source({"tests/fileio/dxf/files"}), {".dxf"}, ReadDxfFile},
            {"font", {Shipped("Fonts")}, {".shx"}, ReadFont},
            {"pattern", {Shipped("Support Files/Hatch Patterns")}, {".zhp"}, ReadPattern},
            {"linetype", {Shipped("Support Files/Line Types")}, {".zlt"}, ReadLineTypes, OldLineTypeFiles},
            {"style",
             {Shipped("Support Files/Wall Types"), Shipped("Support Files/Door Types"),
              Shipped("Support Files/Window Types")},
             {".zkwall", ".zkdoor", ".zkwindow"},
             ReadStyle},
        };
        std::ranges::move(SupportReaders(), std::back_inserter(all));
        std::ranges::move(SpreadsheetReaders(), std::back_inserter(all));
        std::ranges::move(ExchangeReaders(), std::back_inserter(all));
        std::ranges::move(ProjectReaders(), std::back_inserter(all));
        return all;
    }();
    return readers;
}

}  // namespace zk::fuzz
