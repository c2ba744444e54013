// make-metric-drawing FILE.qaf: writes the drawing that a new metric drawing can start from, in round millimetres: a
// 100 mm snap, walls 2400 mm high, the sizes of walls, doors, windows and texts that an architect draws at 1:50, and
// presets that step in millimetres.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/scratch_profile.h"
#include "arch/styles/door_style.h"
#include "arch/styles/wall_style.h"
#include "arch/styles/window_style.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr double Millimetre = UnitsPerInch / 25.4;
// The scales of metric drawings only: a list shared with feet and inches would name a metric view after the nearest
// of those, such as 1/4" for 1:50.
constexpr int Scales[] = {1, 5, 10, 20, 50, 100, 200, 500, 1000};
constexpr int OneToFifty = 5;  // its place in that list
constexpr double Distances[] = {10, 20, 50, 100, 150, 200, 250, 300, 450, 500, 600, 900, 1000, 1200, 1500, 2400, 3000};

constexpr double Mm(double millimetres) { return millimetres * Millimetre; }

template <class Style>
Style& CurrentStyle(Drawing& drawing, EntityKind kind) {
    std::string name = CurrentStyleName(drawing.Vars(), kind);
    return dynamic_cast<Style&>(Styles(drawing).List(kind).GetOrAddStyle(name));
}

void MakeMetric(Drawing& drawing) {
    TDrawingVars& vars = drawing.Vars();
    vars.units.distance = {.unitSystem = UnitSystem::Millimetres, .fixedDecimals = true, .decimalPlaces = 0};
    vars.z = {.base = 0, .height = Mm(2400)};
    vars.text.size = Mm(125);  // 2.5 mm at 1:50
    vars.walls.width = Mm(100);
    vars.lists.scales = {};
    vars.lists.scales.count = std::size(Scales);
    for (std::size_t i = 0; i < std::size(Scales); ++i) {
        const int index = static_cast<int>(i) + 1;
        SetScaleEntry(vars.lists.scales, index, 1.0 / Scales[i]);
        const std::string name = "1:" + std::to_string(Scales[i]);
        vars.lists.scales.entries[i].name = name + std::string(ScaleNameLength - name.size(), ' ');
    }
    vars.plot.scaleIndex = OneToFifty;
    // The view at 1:50 too, about 15 m across a window of the usual size, with the origin near its middle.
    vars.view.scaleIndex = OneToFifty;
    vars.view.zoom = *ListedZoom(vars.lists.scales, OneToFifty);
    vars.view.originX = -Mm(5000);
    vars.view.originY = -Mm(2500);
    vars.lists.distances.count = std::size(Distances);
    for (std::size_t i = 0; i < std::size(Distances); ++i) vars.lists.distances.entries[i] = Mm(Distances[i]);

    for (TLayerRec layer : Layers(drawing)) {
        layer.grid.snapSpacing = {Mm(100), Mm(100)};
        layer.grid.firstSpacing = {Mm(1000), Mm(1000)};
        layer.grid.secondSpacing = {Mm(5000), Mm(5000)};
        lyr_put(layer);
    }

    // A partition 100 mm thick; doors 900 mm and windows 1200 mm wide, where their styles fix the width.
    TWallStyleObj& wall = CurrentStyle<TWallStyleObj>(drawing, EntityKind::Wall);
    for (int line = 1; line < wall.NLines(); ++line) wall.LineAt(line).offset = Mm(100) / (wall.NLines() - 1);
    CurrentStyle<TDoorStyleObj>(drawing, EntityKind::Door).record.fixedWidth = Mm(900);
    CurrentStyle<TWindowStyleObj>(drawing, EntityKind::Window).record.fixedWidth = Mm(1200);
}

int Make(const FilePath& file) {
    const ScratchProfile profile("make-metric-drawing");
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    Drawing& drawing = *OpenOrCreateDrawing(file, OpenIntent::New);
    MakeMetric(drawing);
    if (!SaveDrawing(drawing)) throw std::runtime_error("The drawing could not be saved.");
    ReleaseDrawing(drawing, CloseMode::Discard);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zk

int main(int argc, char** argv) try {
    // A drawing's name always ends in .qaf; one without it would be taken for another file.
    if (argc != 2 || std::filesystem::path(argv[1]).extension() != ".qaf")
        throw std::runtime_error("Usage: make-metric-drawing FILE.qaf");
    return zk::Make(std::filesystem::absolute(argv[1]));
} catch (const std::exception& failure) {
    std::fprintf(stderr, "make-metric-drawing: %s\n", failure.what());
    return EXIT_FAILURE;
}
