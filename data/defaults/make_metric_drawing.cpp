// make-metric-drawing FILE.qaf: writes the drawing that a new metric drawing can start from, in round millimetres: a
// 100 mm snap, walls 2400 mm high, the sizes of walls, doors, windows and texts that an architect draws at 1:50, and
// presets that step in millimetres. Areas and volumes are measured in square and cubic metres.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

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

// Every length of the drawing variables that is not 0, in round millimetres. The sizes that show on paper are those of
// 1:50: text 2.5 mm high, dimension lines 10 mm apart.
void SetLengths(TDrawingVars& vars) {
    const std::pair<double*, double> lengths[] = {
        {&vars.z.height, 2400},
        {&vars.text.size, 125},
        {&vars.snap.offset, 300},
        {&vars.style.spacing, 300},
        {&vars.dims.text.size, 125},
        {&vars.dims.text.gap, 50},
        {&vars.dims.lines.firstOffset, 50},
        {&vars.dims.lines.secondOffset, 50},
        {&vars.dims.lines.extension, 100},
        {&vars.dims.lines.increment, 500},
        {&vars.dims.lines.centreMark, 100},
        {&vars.walls.width, 100},
        {&vars.walls.outerLeaf, 100},
        {&vars.walls.innerLeaf, 100},
        {&vars.walls.cavity, 50},
        {&vars.walls.centreLine.spacing, 300},
        {&vars.walls.innerLines.spacing, 300},
        {&vars.openings.jambWidth, 50},
        {&vars.doors.leafThickness, 40},
        {&vars.doors.height, 2100},
        {&vars.windows.frameDepth, 90},
        {&vars.windows.nearSill, 25},
        {&vars.windows.farSill, 50},
        {&vars.windows.glassSpacing, 12},
        {&vars.windows.sillHeight, 900},
        {&vars.windows.headHeight, 2100},
        {&vars.cleanup.filletRadius, 300},
        {&vars.cleanup.firstChamfer, 300},
        {&vars.cleanup.secondChamfer, 300},
        {&vars.geometry.offset, 300},
        {&vars.perspective.eye.y, -6000},
        {&vars.perspective.eye.z, 1600},
        {&vars.perspective.target.z, 1600},
        {&vars.perspective.eyeHeight, 1600},
        {&vars.perspective.targetHeight, 1600},
        {&vars.perspective.distance, 300},
        {&vars.walk.step, 1200},
        {&vars.walk.shift, 300},
        {&vars.walk.dragScale, 25},
        {&vars.model.firstHeight, 1000},
        {&vars.model.secondHeight, 2000},
        {&vars.model.heightStep, 3000},
        {&vars.slabs.thickness, 200},
        {&vars.solids.cylinderRadius, 300},
        {&vars.solids.tubeRadius, 300},
    };
    for (const auto& [length, millimetres] : lengths) *length = Mm(millimetres);
    for (double& spacing : vars.lineTypes.builtInSpacings) spacing = Mm(300);
    // The custom sheet is A1, in the inches that the plot keeps it in.
    vars.plot.customWidth = 594 / 25.4;
    vars.plot.customLength = 841 / 25.4;
}

// A length of a door or window style that the list below leaves to its imperial default: the nearest 5 mm, or whole
// millimetre below 20 mm.
double RoundMetric(double length) {
    const double millimetres = length / Millimetre;
    const double step = std::abs(millimetres) < 20 ? 1 : 5;
    return Mm(std::round(millimetres / step) * step);
}

// Doors 2100 mm high; windows 1200 mm high under a head at 2100 mm, and so a sill at 900 mm.
void MakeMetric(OpeningStyleRec& opening, StyleFields fields, double height, double sillHeight) {
    for (const StyleField& field : fields) {
        if (double* const* length = std::get_if<double*>(&field.value)) **length = RoundMetric(**length);
    }
    opening.height = Mm(height);
    opening.headHeight = Mm(2100);
    opening.sillHeight = Mm(sillHeight);
}

void MakeMetric(Drawing& drawing) {
    TDrawingVars& vars = drawing.Vars();
    vars.units.distance = {.unitSystem = UnitSystem::Millimetres, .fixedDecimals = true, .decimalPlaces = 0};
    vars.areas.unitSystem = UnitSystem::Metres;
    vars.z.base = 0;
    SetLengths(vars);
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
    TDoorStyleObj& door = CurrentStyle<TDoorStyleObj>(drawing, EntityKind::Door);
    MakeMetric(door.record, door.Fields(), 2100, 0);
    door.record.fixedWidth = Mm(900);
    TWindowStyleObj& window = CurrentStyle<TWindowStyleObj>(drawing, EntityKind::Window);
    MakeMetric(window.record, window.Fields(), 1200, 900);
    window.record.fixedWidth = Mm(1200);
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
