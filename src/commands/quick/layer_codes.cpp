/*
 * Carries out the quick codes for layers, colours, grids, snap spacing and elevations. A change to
 * a layer is made on a copy of the current layer's record, and counts only once lyr_put stores it.
 * Values that need typing are asked for one after the other, and a setter gets them together at
 * the end. LayerCodes ties the command codes to these functions.
 */
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "commands/quick/messages.h"
#include "commands/quick/quick_tables.h"
#include "commands/settings/aids/messages.h"
#include "display/grid.h"
#include "engine/hooks.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/messages.h"
#include "engine/selection/last_entities.h"
#include "engine/status/coordinates.h"
#include "engine/status/status_line.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// To the nearest layer that is on, round the end of the chain.
void StepLayer(int step) {
    Drawing& drawing = CurrentDrawing();
    std::vector<TLayerRec> layers;
    for (const TLayerRec& layer : Layers(drawing)) layers.push_back(layer);
    const int count = static_cast<int>(layers.size());
    const int start = LayerPosition(CurrentLayerRec());
    for (int distance = 1; distance <= count; ++distance) {
        // Adding count keeps the sum from going negative when stepping back: from position 0 of 4,
        // one step back is (0 + 4 - 1) % 4 = 3. The last distance comes round to the starting
        // layer itself.
        const TLayerRec& layer = layers[(start + count + distance * step) % count];
        if (!layer.on) continue;
        // The grid's settings belong to the layer, so the old grid is erased while its layer is
        // still current.
        DrawGrid(drawing, DrawMode::Erase);
        SetCurrentLayer(layer.addr, {.report = true, .refreshManager = true});
        return DrawGrid(drawing, DrawMode::Draw);
    }
    wrterri(msg::NoLayerIsOn);
}

// The colour that new entities get follows, as the colour box shows it for both.
void SetLayerColour(int colour) {
    TLayerRec layer = CurrentLayerRec();
    layer.colour = colour;
    CurrentDrawing().Vars().style.colour = colour;
    // Stored before SetCurrentLayer, which is given only the layer's address and not the changed
    // record.
    lyr_put(layer);
    SetCurrentLayer(layer.addr, {.refreshManager = true});
    wrtlyr();
}

void StepLayerColour(int step) {
    constexpr int DefaultLast = 15;
    // Only the low eight bits of the setting count: 300 becomes 44, and 256 becomes 0, which
    // stands for the default of 15.
    const int stored = static_cast<std::uint8_t>(Read_Ini_Integer("PaletteFile", "MaxColorsinKey", DefaultLast));
    const int last = stored == 0 ? DefaultLast : stored;
    const int old = CurrentLayerRec().colour;
    int colour = old + step;
    // Only a step from exactly the last colour wraps early. With a last of 15, 15 goes to 1, but
    // 20 goes on to 21 until the palette ends. Downward, 1 goes to the last colour, so 0 is never
    // set.
    if (step > 0 && (old == last || colour >= PaletteSize)) colour = 1;
    if (colour <= 0) colour = last;
    SetLayerColour(colour);
    WrtReport(ColourSentence(colour));
}

void PickCurrentColor() {
    if (!EngineHooks().pickColour) return NotAvailable("The colour dialog");
    // No colour from the dialog leaves the layer as it was.
    if (const auto colour = EngineHooks().pickColour(CurrentLayerRec().colour)) SetLayerColour(*colour);
}

void ToggleGridSnap() {
    TLayerRec layer = CurrentLayerRec();
    ToggleWithMsg(layer.grid.snapOn, msg::GridSnapOn, msg::GridSnapOff);
    lyr_put(layer);
}

void ToggleGrid(bool LayerGrid::*shown) {
    // Erased with the old settings and drawn with the new, so the record must be stored between
    // the two. The member pointer says which of the layer's two grids is switched.
    DrawGrid(CurrentDrawing(), DrawMode::Erase);
    TLayerRec layer = CurrentLayerRec();
    layer.grid.*shown = !(layer.grid.*shown);
    lyr_put(layer);
    DrawGrid(CurrentDrawing(), DrawMode::Draw);
}

void SetSnapSpacing(double x, double y) {
    TLayerRec layer = CurrentLayerRec();
    layer.grid.snapSpacing = {x, y};
    // One spacing near zero is enough to switch snapping off, as with 10 by 0. Larger spacings do
    // not switch it on again.
    if (std::min(x, y) < Fuzz) layer.grid.snapOn = false;
    lyr_put(layer);
}

Next AskSnapSpacing() {
    const Point old = CurrentLayerRec().grid.snapSpacing;
    // The second question is asked from the answer to the first, and x is carried along. Nothing
    // is stored until both are answered, so giving up halfway keeps the old spacing.
    return AskDistance(msg::SnapSpacingX, old.x, [old](double x) {
        return AskDistance(msg::SnapSpacingY, old.y, [x](double y) { SetSnapSpacing(x, y); });
    });
}

void SetElevations(double base, double height) {
    Drawing& drawing = CurrentDrawing();
    drawing.Vars().z.base = base;
    drawing.Vars().z.height = height;
    // Takes no values of its own, so both variables are set before it.
    StoreCurrentLayerZ();
    ShowZBaseHeight(drawing);
}

Next AskElevations() {
    const ElevationVars old = CurrentDrawing().Vars().z;
    return AskDistance(msg::ZBase, old.base, [old](double base) {
        return AskDistance(msg::ZHeight, old.height, [base](double height) { SetElevations(base, height); });
    });
}

}  // namespace

CodeTable::Rows LayerCodes() {
    // No row here names a state that it needs, so Check finds these codes available at any time.
    return {
        {cmd::NextLayer, [] { StepLayer(+1); }},
        {cmd::PreviousLayer, [] { StepLayer(-1); }},
        {cmd::ShowLayer, wrtlyr},
        {cmd::ZBaseAndHeight, AskElevations},
        {cmd::SnapSpacing, AskSnapSpacing},
        {cmd::EraseLastEntity, EraseLastEntity},
        {cmd::EraseLastGroup, EraseLastGroup},
        {cmd::RestoreErased, RestoreErased},
        {cmd::ToggleGridSnap, ToggleGridSnap},
        {cmd::NextLayerColour, [] { StepLayerColour(+1); }},
        {cmd::PreviousLayerColour, [] { StepLayerColour(-1); }},
        {cmd::ToggleFirstGrid, [] { ToggleGrid(&LayerGrid::firstShown); }},
        {cmd::ToggleSecondGrid, [] { ToggleGrid(&LayerGrid::secondShown); }},
        {cmd::PickColour, PickCurrentColor},
    };
}

}  // namespace zk
