#include "plot/record/plot_by_pens.h"

#include <unordered_map>

#include "base/settings/program_ini.h"
#include "base/units/formats.h"
#include "display/dispatch/draw_ent.h"
#include "display/drawers/reference_drawers.h"
#include "display/drawers/simple_drawers.h"
#include "display/output/picture_sink.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/records/drawing.h"
#include "kernel/records/style.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/record/pen_sorter.h"

namespace zk {
namespace {

// What is measured in pixels on the screen takes these on paper, so that no plot depends on the zoom or the monitor.
constexpr double PixelsPerInch = 96;
constexpr double CurveFineness = 2;

// Its window is only as much as the printable area holds.
DeviceMapping MappingOf(const PlotByPensArgs& args, const RecordedPlot& plot) {
    const double dotsPerUnit = static_cast<double>(plot.dpi) / UnitsPerInch;
    const DeviceRect area = plot.printable;
    const Point corner = args.paper.min * dotsPerUnit + Point{double(area.left), double(area.bottom)};
    const Point size = args.paper.Size() * (dotsPerUnit * args.checkPlotFactor);

    DeviceMapping mapping{args.window, area, size.x / args.window.Size().x, size.y / args.window.Size().y};
    mapping.offsetX = corner.x - args.window.min.x * mapping.scaleX;
    mapping.offsetY = corner.y - args.window.min.y * mapping.scaleY;
    const Point far = mapping.DeviceToWorld({double(area.right), double(area.top)});
    mapping.window.max = {std::min(args.window.max.x, far.x), std::min(args.window.max.y, far.y)};
    return mapping;
}

Joining JoiningFromIni() {
    if (Read_Ini_Bool("Printer", "Optimized Draw", true)) return Joining::AsGiven;
    return Read_Ini_Bool("General", "PlotMoveOptimize", true) ? Joining::FromNearerEnd : Joining::Never;
}

// Pen line types follow the drawing's line spacing, and the length that an inch of paper stands for.
double LineTypeFactor(const TDrawingVars& vars, double unitsPerPaperInch) {
    constexpr double PlotterStepsPerInch = 1016;
    return vars.style.spacing * UnitsPerInch / 100 * unitsPerPaperInch / PlotterStepsPerInch;
}

// A weight looks as it does on a screen that shows the sheet at its true size.
DrawPipe PlotPipe(Drawing& drawing, const DeviceMapping& mapping, double unitsPerPaperInch) {
    DrawPipe pipe = pipe_initplot(drawing, PlotWindow::Extents);
    pipe.deviceScale = mapping.scaleX;
    pipe.view.pixelSize = mapping.PixelSize();
    pipe.view.scale = PixelsPerInch / unitsPerPaperInch;
    pipe.strokeOffset = unitsPerPaperInch / PixelsPerInch / 2;
    pipe.divisionFactor *= CurveFineness;
    pipe.refBoxPixels = 0;
    return pipe;
}

// Where the layers that the view shows stand in the plot's list.
std::unordered_map<lgl_addr, int> ListLayers(Drawing& drawing, RecordedPlot& plot) {
    std::unordered_map<lgl_addr, int> places;
    plot.layers.clear();
    for (const TLayerRec& layer : Layers(drawing)) {
        if (LayerShownInViews(drawing, layer)) places[layer.addr] = std::ssize(plot.layers);
        plot.layers.push_back(GetFullLayerName(layer));
    }
    return places;
}

// Entities plotted one after another at the top level, each on a layer that the view shows. A line with a solid pen
// and nothing on it goes straight to the sorter as its one stroke, where draw_ent would come to the same through every
// step of the general way; what decides that for the whole walk is looked at once.
class TopLevelPlot {
public:
    TopLevelPlot(DrawPipe& pipe, PenSorter& sorter, const std::unordered_map<lgl_addr, int>& layers)
        : pipe_(pipe), sorter_(sorter), layers_(layers) {
        const DrawContext context{pipe, DrawMode::Draw, pipe.view.matrices.entity, StyledSink()};
        const bool asDrawEnt = !pipe.inReference && pipe.nestDepth == 0 && !pipe.undoTrack && !pipe.highlightStyle &&
                               !pipe.countBreaks && pipe.output == &sorter && !ShowsHeights(context);
        if (asDrawEnt) strokes_ = PlotLineStrokes::Of(pipe, context.matrix);
    }

    // Whether any line can take the short way.
    bool TakesShortWay() const { return strokes_.has_value(); }

    void Plot(const TEntityRec& ent) {
        const auto layer = layers_.find(ent.layer);
        if (layer == layers_.end()) return;
        sorter_.AnnounceLayer(layer->second);
        draw_ent({pipe_, DrawMode::Draw, pipe_.view.matrices.entity, StyledSink()}, ent);
        PollForBreak();
    }

    // False when the line is left to Plot of its whole record.
    bool PlotLine(const LineInPlace& line, lgl_addr onLayer) {
        const bool plain = line.tag != HatchLineTag && !line.hasAttributes && strokes_->IsSolid(line.lineType) &&
                           !(pipe_.lineTypesOn && line.penStyle != SolidWinLineType);
        if (!plain) return false;
        const auto layer = layers_.find(onLayer);
        if (layer == layers_.end()) return true;
        sorter_.AnnounceLayer(layer->second);
        // As draw_ent and DrawStyled leave out what does not print, and begin an entity at the top level.
        if (!line.noPrint && sorter_.Prints(line.colour)) {
            pipe_.membersDrawn = 0;
            pipe_.expansionCut = false;
            sorter_.AddPlainLine(pipe_, line.weight, strokes_->StrokeOf(line.line, line.colour, line.weight));
        }
        PollForBreak();
        return true;
    }

private:
    // At the first entity and at every so many after it: asking whether a poll is due reads the clock, which costs more
    // than plotting a line, and a poll that is due waits for a few entities at most.
    static constexpr int EntitiesPerPoll = 32;

    void PollForBreak() {
        if (--untilPoll_ > 0) return;
        untilPoll_ = EntitiesPerPoll;
        if (!pipe_.Stopped()) pipe_.breakCode = BreakRequested();
    }

    DrawPipe& pipe_;
    PenSorter& sorter_;
    const std::unordered_map<lgl_addr, int>& layers_;
    std::optional<PlotLineStrokes> strokes_;  // none when no line can take the short way
    int untilPoll_ = 1;
};

void PlotEntities(const TModeRec& search, TopLevelPlot& plot, const DrawPipe& pipe) {
    if (!plot.TakesShortWay()) {
        for (const TEntityRec& ent : EntitiesToLookAt(search)) {
            plot.Plot(ent);
            if (pipe.Stopped()) return;
        }
        return;
    }
    LineRunWalk walk(search);
    TEntityRec whole;  // of a line in a run that takes the general way, read over the last
    for (;;) {
        for (std::span<const LineInPlace> lines; !(lines = walk.Lines()).empty();) {
            const std::span<const lgl_addr> layers = walk.Layers();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const LineInPlace& line = lines[i];
                if (!plot.PlotLine(line, layers[i]) && DbGetEntityOver(*search.drawing, line.addr, whole))
                    plot.Plot(whole);
                if (pipe.Stopped()) return;
            }
        }
        const TEntityRec* ent = walk.Entity();
        if (!ent) return;
        plot.Plot(*ent);
        if (pipe.Stopped()) return;
    }
}

}  // namespace

bool PlotByPens(const PlotByPensArgs& args, const PenTable& table, RecordedPlot& plot) {
    Drawing& drawing = *args.search.drawing;
    const DeviceMapping mapping = MappingOf(args, plot);
    const double unitsPerPaperInch = args.window.Size().x / args.paper.Size().x * UnitsPerInch;
    const Inks inks(table, plot.dpi, args.checkPlotFactor);
    PenSorter sorter(inks, {mapping, plot.dpi, table.fillOrder, JoiningFromIni(),
                            LineTypeFactor(drawing.Vars(), unitsPerPaperInch) * args.checkPlotFactor});

    const ScopedDrawing current(drawing);
    const Unrecorded pause(drawing);
    const Redirection redirection(drawing, sorter);
    const Override inOneWalk(ImagesWithVectors(), true);
    const Override scale(drawing.Vars().view.scaleIndex, args.scaleIndex);
    const PlotTransform turn{setrot_about(args.centre, Axis::Z, args.angle),
                             setrot_about(args.centre, Axis::Z, -args.angle)};
    const Override plotting(drawing.Get<PlotState>(), {true, turn, mapping.window});

    DrawPipe pipe = PlotPipe(drawing, mapping, unitsPerPaperInch);
    const std::unordered_map<lgl_addr, int> layers = ListLayers(drawing, plot);
    TopLevelPlot entities(pipe, sorter, layers);
    PlotEntities(args.search, entities, pipe);
    ForgetLayerLimits(drawing);
    plot.commands = sorter.TakeCommands(std::move(plot.commands));
    return !pipe.Stopped();
}

}  // namespace zk
