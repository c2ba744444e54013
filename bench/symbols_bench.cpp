// What the symbol tools cost for each entity, reference, file or record, which should not grow with their number:
// exploding, copying to the clipboard, replacing every reference, placing one symbol, listing and showing a folder of
// the browser, and reading a metafile.
#include <fmt/format.h>

#include <filesystem>

#include "base/settings/paths.h"
#include "display/register.h"
#include "display/screen.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/canvas/image_canvas.h"
#include "ratios.h"
#include "short_lines.h"
#include "symbols/attributes/symbol_compare.h"
#include "symbols/browser/browser_source.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/emf_writer.h"
#include "symbols/clipboard/metafile_clip.h"
#include "symbols/create/create_symbol.h"
#include "symbols/explode/symbol_explode.h"
#include "symbols/insert/insert_symbol.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int FewFiles = 100, ManyFiles = 1'000;
constexpr int FewRecords = 10'000, ManyRecords = 100'000;

TModeRec Everything(Drawing& drawing) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::AllLayers);
    return mode;
}

// The drawing's lines become a symbol of that name, which keeps them; nothing is left in the drawing.
TSymbolRec LinesAsSymbol(Drawing& drawing, int count, std::string_view name) {
    FillWithShortLines(drawing, count, 4);
    return *CreateSymbolFromEntities(Everything(drawing), {}, name, {.deleteSources = true});
}

TEntityRec PlaceReference(const TSymbolRec& symbol, Point at) {
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = symbol.name;
    reference.symbolRef.symbol = symbol.addr;
    reference.matrix = settran(at);
    (void)ent_add(reference);
    return reference;
}

// Each explosion starts from memory: the symbol of few entities, just made, would otherwise still lie in the caches,
// and that of many no longer.
void ExplodePerEntity(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        TEntityRec reference = PlaceReference(LinesAsSymbol(*drawing, count, "Block"), {100, 100, 0});
        return ColdCpuMilliseconds([&] { (void)ExplodeSymbolReference(reference, {}); }) / count;
    });
}

// The clip file and the picture that other programs take.
void CopyPerEntity(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, 4);
        for (TEntityRec ent : Entities(Everything(*drawing))) (void)ssAdd(SelectionSet::Highlight, ent);
        TModeRec selection = mode_init(*drawing);
        mode_ss(selection, SelectionSet::Highlight);
        std::size_t bytes = 0;
        const double ms = CpuMilliseconds([&] {
            if (const auto copy = CopyToClipFile(selection, {})) bytes += copy->texts.size();
            if (const auto picture = MetafileClip().RenderSelectionSet(selection, {}))
                bytes += picture->metafile.size();
        });
        benchmark::DoNotOptimize(bytes);
        return ms / count;
    });
}

// Each replacement starts from memory, and the median of many pairs counts, as for OnePlacement below.
void ReplaceAllPerReference(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        const TSymbolRec chair = LinesAsSymbol(*drawing, 2, "Chair");
        (void)LinesAsSymbol(*drawing, 3, "Stool");
        for (int n = 0; n < count; ++n) PlaceReference(chair, {4.0 * (n % 250), 4.0 * (n / 250), 0});
        int replaced = 0;
        const double ms = ColdCpuMilliseconds([&] { replaced = ReplaceSymbolReferences(*drawing, "Chair", "Stool"); });
        benchmark::DoNotOptimize(replaced);
        return ms / count;
    });
}

// One reference costs the same in a drawing of many entities as in one of few. Twenty placements took a few tenths of a
// millisecond, which a moment of another program's work moves by more than the margin: a side is a hundred of them,
// timed from memory, and the median of many pairs counts.
void OnePlacement(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    constexpr int Placements = 100;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        const TSymbolRec desk = LinesAsSymbol(*drawing, 8, "Desk");
        FillWithShortLines(*drawing, count, 4);
        return ColdCpuMilliseconds([&] {
                   for (int n = 0; n < Placements; ++n) {
                       (void)InsertSymbol(desk, {.insertionPoint = {10.0 * n, 500, 0}});
                   }
               }) /
               Placements;
    });
}

// A folder of small symbol files in the profile, made once for each size. Five kinds of file, of 4 to 8 lines, take
// turns; each kind is made once and copied for the rest, since making them is not what is measured.
FilePath SymbolFolder(int files) {
    constexpr int Kinds = 5;
    const FilePath folder = GetPathDir(PathEntry::Temp, CreateFolder::Yes) / ("bench-symbols-" + std::to_string(files));
    const auto file = [&](int n) { return folder / fmt::format("s{:04d}.zsy", n); };
    if (std::filesystem::exists(file(files - 1))) return folder;
    std::filesystem::create_directories(folder);
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    for (int n = 0; n < files; ++n) {
        if (n >= Kinds) {
            std::filesystem::copy_file(file(n % Kinds), file(n), std::filesystem::copy_options::overwrite_existing);
            continue;
        }
        const TSymbolRec symbol = LinesAsSymbol(*drawing, 4 + n, fmt::format("s{:04d}", n));
        (void)WriteSymbolFile(symbol, file(n));
        DeleteSymbol(symbol);
    }
    return folder;
}

void BrowserFolderPerFile(benchmark::State& state) {
    TimeInPairs(
        state, Limit,
        [](int files) {
            const FilePath folder = SymbolFolder(files);
            std::size_t listed = 0;
            const double ms = CpuMilliseconds([&] {
                for (int i = 0; i < 10; ++i)
                    listed += ListBrowserSource(BrowseType::Folder, folder, nullptr).items.size();
            });
            benchmark::DoNotOptimize(listed);
            return ms / files;
        },
        FewFiles, ManyFiles);
}

// A page shows the same 45 cells whichever folder it is a page of.
void BrowserPage(benchmark::State& state) {
    RegisterDisplay();
    TimeInPairs(
        state, Limit,
        [](int files) {
            const FilePath folder = SymbolFolder(files);
            const std::vector<std::string> items = ListBrowserSource(BrowseType::Folder, folder, nullptr).items;
            std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            ImageCanvas canvas(280, 600, {0, 0, 0});
            std::size_t captions = 0;
            const double ms = CpuMilliseconds([&] {
                captions += DrawBrowserPage(canvas, BrowseType::Folder, {3, 15}, false, *drawing, items, 30).size();
            });
            benchmark::DoNotOptimize(captions);
            return ms;
        },
        FewFiles, ManyFiles);
}

// A metafile of as many lines, in paths of ten.
std::vector<std::byte> Metafile(int records) {
    EmfWriter writer(32000, 32000);
    for (int n = 0; n < records; ++n) {
        const int x = 10 * (n % 3000), y = -10 * (n / 3000 % 3000);
        writer.Line({x, y}, {x + 10, y - (n % 10 == 0 ? 10 : 0)}, {0, 0, 0}, 1 + n / 10 % 2);
    }
    return writer.Finish();
}

// Each reading starts from memory, as that of a metafile on the clipboard does: the file of few records, just written,
// would otherwise still lie in the processor's caches, and that of many no longer, which made the reading of each
// record seem to cost an eighth more at the larger size, where it costs the same.
void EmfReadingPerRecord(benchmark::State& state) {
    TimeInPairs(
        state, Limit,
        [](int records) {
            const std::vector<std::byte> bytes = Metafile(records);
            std::size_t shapes = 0;
            const double ms = ColdCpuMilliseconds([&] {
                if (const auto picture = ReadEmf(bytes)) shapes += picture->shapes.size();
            });
            benchmark::DoNotOptimize(shapes);
            return ms / records;
        },
        FewRecords, ManyRecords);
}

// The same program's explode and copy moved from 0.97 to 1.32 over three pairs, as a busy moment took one of them;
// the median of many pairs is one that no such moment disturbed.
BENCHMARK(ExplodePerEntity)->Apply(ManyPairsOfDrawings);
BENCHMARK(CopyPerEntity)->Apply(ManyPairsOfDrawings);
BENCHMARK(ReplaceAllPerReference)->Apply(ManyPairsOfDrawings);
BENCHMARK(OnePlacement)->Apply(ManyPairsOfDrawings);
BENCHMARK(BrowserFolderPerFile)->Apply(ManyPairsOfDrawings);
BENCHMARK(BrowserPage)->Apply(ManyPairsOfDrawings);
BENCHMARK(EmfReadingPerRecord)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
