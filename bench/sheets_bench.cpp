// The cost of plot stamps and of composing a sheet, for each text or entity, which should not grow with the drawing.
#include <cstdlib>

#include "display/regenerate.h"
#include "display/screen.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/compose.h"
#include "plot/layout/sheets.h"
#include "ratios.h"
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
    return CpuMilliseconds([&] { RedrawAll(*drawing); }) / count;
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
    return CpuMilliseconds([&] { (void)ComposeSheetLayer(*drawing, 0, 1.0 / 100); }) / count;
}

void ComposingPerEntity(benchmark::State& state) { TimeInPairs(state, Limit, MillisecondsPerComposedEntity); }

BENCHMARK(StampedTextsPerText)->Apply(WholeDrawings);
BENCHMARK(ComposingPerEntity)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
