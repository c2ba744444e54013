// The layer manager pays for each layer once: reading 1,000 layers into its rows, switching, colouring and moving them
// and applying that, against 100.
#include <fmt/format.h>

#include "display/register.h"
#include "kernel/journal/journal.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "layers/layer_manager.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// Times one pass of the layer manager over a drawing of 100 layers and over one of 1,000, and
// compares the cost per layer with a limit of 1.5. Both drawings are built once and serve every
// round, so OpenEditApply undoes its changes after the clock has stopped.
constexpr int FewLayers = 100, ManyLayers = 1000;

std::unique_ptr<Drawing> DrawingWithLayers(int count) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    // Counting from 1 adds count - 1 layers, 99 for the small drawing.
    for (int i = 1; i < count; ++i) {
        TLayerRec layer = *CreateLayer(*drawing);
        StoreLayerName(layer, fmt::format("Storey {:04}", i));
    }
    // Parts the building of the layers from the edit that follows, so that the undo in
    // OpenEditApply takes back only the edit.
    GetUndoBuf().PlaceStopPoint();
    return drawing;
}

// Milliseconds per layer.
double OpenEditApply(Drawing& drawing) {
    const ScopedDrawing current(drawing);
    const double milliseconds = CpuMilliseconds([&] {
        LayerManagerModel model(drawing);
        model.SelectAll();
        model.ApplyToRows(RowScope::Selected, RowAction::Switch, 0);
        model.ApplyToRows(RowScope::Selected, RowAction::Colour, 3);
        model.UnselectAll();
        model.Select(model.Count() - 1);
        model.MoveRows(0);
        model.ClickSaveOrder(true);
        model.Apply(false, "Layers");
    });
    GetUndoBuf().Undo();
    // Divided by the drawing's own number of layers, read after the undo.
    return milliseconds / numlayer(drawing);
}

void LayerManagerPerLayer(benchmark::State& state) {
    RegisterDisplay();
    const std::unique_ptr<Drawing> few = DrawingWithLayers(FewLayers), many = DrawingWithLayers(ManyLayers);
    TimeInPairs(
        state, 1.5, [&](int count) { return OpenEditApply(count == FewLayers ? *few : *many); }, FewLayers, ManyLayers);
}

BENCHMARK(LayerManagerPerLayer)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
