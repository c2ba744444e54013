// The cost of plot stamps, of composing a sheet and of showing it on paper, for each text or entity, which should not
// grow with the drawing; and what a batch adds to the plots that it makes.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/batch/batch_run.h"
#include "plot/layout/compose.h"
#include "plot/layout/sheet_view.h"
#include "plot/layout/sheets.h"
#include "plot/plotting.h"
#include "ratios.h"
#include "run_folder.h"
#include "short_lines.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int TextsPerRow = 100;
constexpr double TextPitch = 40;

std::unique_ptr<Drawing> Plan(const FilePath& name) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    drawing->SetPath(name);
    return drawing;
}

double MillisecondsPerStampedText(int count) {
    const std::unique_ptr<Drawing> drawing = Plan("/plans/House.qaf");
    const ScopedDrawing current(*drawing);
    CurrentViewVars& view = drawing->Vars().view;
    view.originX = view.originY = 0;
    view.scaleIndex = 0;
    view.zoom = 0.25;
    ScreenOf(*drawing).Resize(1920, 1080);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, TextsPerRow);
        TEntityRec text = InitEntity(EntityKind::Text);
        text.text.content.string = "@PLTDATE @@DWGNAME " + std::to_string(i);
        text.text.position = {column * TextPitch * 8, row * TextPitch};
        text.text.size = TextPitch / 2;
        text.text.fontName = "RomanS";
        ent_add(text);
    }
    return ColdCpuMilliseconds([&] { RedrawAll(*drawing); }) / count;
}

void StampedTextsPerText(benchmark::State& state) {
    (void)CheckDefaultFont();
    RegisterPlotStamps();
    TimeInPairs(state, Limit, MillisecondsPerStampedText);
}

double MillisecondsPerComposedEntity(int count) {
    const std::unique_ptr<Drawing> drawing = Plan("/plans/Site.qaf");
    const ScopedDrawing current(*drawing);
    FillWithShortLines(*drawing, count, 4);
    (void)CreateDetail(*drawing, "Site", 0, {});
    return ColdCpuMilliseconds([&] { (void)ComposeSheetLayer(*drawing, 0, 1.0 / 100); }) / count;
}

void ComposingPerEntity(benchmark::State& state) { TimeInPairs(state, Limit, MillisecondsPerComposedEntity); }

// Two details, each of which draws the whole drawing onto the sheet.
double MillisecondsPerEntityOnTheSheet(int count) {
    const std::unique_ptr<Drawing> drawing = Plan("/plans/Site.qaf");
    const ScopedDrawing current(*drawing);
    FillWithShortLines(*drawing, count, 4);
    (void)CreateDetail(*drawing, "Site", 0, {});
    (void)CreateDetail(*drawing, "Site again", 0, {});
    return CpuMilliseconds([&] { const SheetDisplay shown(*drawing); }) / count;
}

void SheetOnPaperPerEntity(benchmark::State& state) { TimeInPairs(state, Limit, MillisecondsPerEntityOnTheSheet); }

// Twenty plots of a batch against twenty plots of the same drawing to PDF, as the plotter menu makes them. Most of a
// small plot's time is the file that it writes beside the old one, synced and renamed, which a busy machine slows by a
// third in one round and not in the next: the two sides take turns in each round, and the median of the rounds' ratios
// counts. A first round of both, not counted, writes the files that every later one replaces. The medians of seven
// rounds of each side, the batch always first and its first round counted, put the same program's ratio anywhere from
// 0.92 to 1.11 beside a load of 19.
constexpr int BatchPlots = 20;
constexpr int BatchRounds = 31;
constexpr double BatchLimit = 1.3;

void BatchOfPlots(benchmark::State& state) {
    const FilePath folder = RunFolder() / "batch";
    ForceDirs(folder);
    const std::unique_ptr<Drawing> drawing = Plan(folder / "Site.qaf");
    const ScopedDrawing current(*drawing);
    FillWithShortLines(*drawing, SmallDrawing, 4);
    const Override documents(TheBatchDocuments(),
                             BatchDocuments{
                                 .open = [&](const FilePath&, bool) -> Result<BatchDocuments::Opened> {
                                     return BatchDocuments::Opened{drawing.get()};
                                 },
                                 .close = [](Drawing&) {},
                             });
    BatchCommandList commands{{BatchCommand::Open, "Site.qaf"}};
    for (int n = 0; n < BatchPlots; ++n) {
        commands.push_back({BatchCommand::CurrentView, {}});
        commands.push_back({BatchCommand::Plot, {}});
    }
    commands.push_back({BatchCommand::Close, {}});
    commands.push_back({BatchCommand::End, {}});
    const auto batch = [&] {
        return CpuMilliseconds([&] {
            BatchRun run(commands, {.outputFolder = folder});
            while (!run.Ended()) (void)run.Step();
        });
    };
    const auto menu = [&] {
        return CpuMilliseconds([&] {
            for (int n = 0; n < BatchPlots; ++n) (void)PlotToPdf(*drawing, folder / "Site-menu.pdf");
        });
    };

    batch();
    menu();
    TimeByTurns(state, BatchLimit, batch, menu);
}

BENCHMARK(StampedTextsPerText)->Apply(ManyPairsOfDrawings);
BENCHMARK(BatchOfPlots)->Iterations(BatchRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposingPerEntity)->Apply(ManyPairsOfDrawings);
BENCHMARK(SheetOnPaperPerEntity)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
