/*
 * Builds the drawing pipe for each purpose: screen, picking, measuring, dragging, plotting,
 * clipboard and plain outlines. Apart from pipe_copyplain, which strips down an existing pipe, the
 * builders start from pipe_init, which copies the drawing's view, output target and settings. They
 * then overwrite fields in layers, so the order of the steps decides which value stays. A pipe is
 * a value of its own, and settings changed later do not reach it.
 */
#include "kernel/model/pipe/pipe.h"

#include "base/settings/preferences.h"
#include "kernel/journal/journal.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int MeasuringDivisions = 16;
constexpr double ClipboardDivisionFactor = 5;
constexpr double ClipboardStrokeOffset = 16;
constexpr double HighlightSpacingPixels = 16;

void TakeDisplaySettings(DrawPipe& pipe, const DisplayVars& display) {
    pipe.attribsOn = display.attributes;
    pipe.dimensionsOn = display.dimensions;
    pipe.fillsOn = display.hatches;
    // Texts that are switched off are asked for as frames, not left out.
    pipe.textsAsFrames = !display.text;
    pipe.refBoxPixels = display.smallSymbolPixels;
    pipe.textGreekPixels = display.smallTextPixels;
    pipe.textBoxColour = display.smallTextColour;

    pipe.showDefPoints = display.curvePoints;
    pipe.showControlNet = display.meshNets;
    pipe.showControlPoints = display.meshPoints;
    pipe.showSlabPoints = display.slabPoints;
    pipe.showDimensionPoints = display.dimensionPoints && display.dimensions;
    pipe.symOrigins = display.insertionPoints;
    pipe.centreMarksOn = display.centreMarks;

    pipe.lineTypesOn = display.lineTypes;
    pipe.lineWeightsOn = display.weights;
    pipe.endExtendOn = display.overshoot;
    pipe.fixedExtendOn = display.useGlobalOvershoot;
    pipe.fixedExtend = display.globalOvershoot;
    pipe.extendInPoints = display.overshootOnPaper;

    pipe.divisionFactor = display.divisionFactor;
    pipe.fixedDivisions = display.useCurrentDivisions;
}

// Every edge as one thin line, and no attribute texts.
void DropStyles(DrawPipe& pipe) {
    // Invisible edges are no longer hidden after this, so a caller that wants them hidden must say
    // so afterwards.
    pipe.attribsOn = pipe.lineWeightsOn = pipe.endExtendOn = pipe.lineTypesOn = pipe.hideInvisibleEdges = false;
}

// The geometry as it is, whatever the display settings would make of it.
DrawPipe GeometryPipe(Drawing& drawing) {
    DrawPipe pipe = pipe_init(drawing);
    DropStyles(pipe);
    pipe.textsAsFrames = true;
    pipe.showMeshSurface = pipe.arcPiecesPlain = pipe.showDimensionPoints = pipe.centreMarksOn = false;
    // With a factor of 1, ArcChordCount returns the pipe's arcDivisions as they are.
    pipe.divisionFactor = 1;
    return pipe;
}

void DropProjection(DrawPipe& pipe) {
    // With neither a perspective nor a clip cube, pipe_clipline takes its shortest route, and at
    // depth 0 points come through unchanged.
    pipe.view.projection = ProjectionKind::Plan;
    pipe.view.clip.on = false;
}

void KeepOutlinesOnly(DrawPipe& pipe) {
    DropStyles(pipe);
    pipe.showDefPoints = pipe.showControlNet = pipe.showControlPoints = pipe.centreMarksOn = false;
    pipe.fillsOn = pipe.arcPiecesPlain = pipe.polyArcsAsArcs = pipe.undoTrack = false;
}

}  // namespace

DrawPipe pipe_init(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    DrawPipe pipe;
    // The target may be null, and pipe_emit then drops the strokes.
    pipe.output = drawing.Get<DefaultOutput>().target;
    pipe.view = CurrentView(drawing);
    pipe.view.clip = pipe.view.clip.Opened();
    pipe.strokeOffset = pipe.view.pixelSize;
    TakeDisplaySettings(pipe, vars.display);
    pipe.textScale = vars.text.lineFactor;
    pipe.arcDivisions = vars.model.divisions;
    pipe.surfDivisions = vars.model.secondDivisions;
    pipe.curveDivisions = vars.model.minDivisions;
    pipe.capArcs3D = vars.hide.capArcs;
    pipe.capEllipses3D = vars.hide.capEllipses;
    return pipe;
}

DrawPipe pipe_draw(Drawing& drawing) {
    DrawPipe pipe = pipe_drawnotrack(drawing);
    // Tracking follows the journal's state at the moment the pipe is made, not at the moment of
    // drawing.
    pipe.undoTrack = drawing.Journal().IsRecording();
    return pipe;
}

DrawPipe pipe_drawnotrack(Drawing& drawing) {
    DrawPipe pipe = pipe_init(drawing);
    pipe.visibleOutput = true;
    pipe.showHatchFill = drawing.Vars().display.fills;
    // The offset starts as one pixel, so a pixel size of 0.5 leaves 0.25 here unless the
    // preference keeps the whole pixel.
    if (!Prefs().oldLineWeights) pipe.strokeOffset /= 2;
    return pipe;
}

DrawPipe pipe_inithit(Drawing& drawing) {
    const bool byControlPoints = drawing.Vars().selection.controlPoints;
    DrawPipe pipe = GeometryPipe(drawing);
    pipe.showDefPoints = pipe.showControlNet = false;
    pipe.symOrigins = pipe.showControlPoints = true;
    // When picking goes by control points, surfaces are off, so cylinders, cones, tori and domes
    // come out of RoundOutlineOf without rings. Their end points, switched on below, take the
    // place of the rings.
    pipe.symContents = pipe.show3DSurfaces = !byControlPoints;
    pipe.showEndPoints = byControlPoints;
    return pipe;
}

DrawPipe pipe_initview(Drawing& drawing) {
    DrawPipe pipe = GeometryPipe(drawing);
    // Arcs and circles thus measure the same whatever the drawing's divisions are: 16 chords, as
    // GeometryPipe set the factor to 1.
    pipe.arcDivisions = pipe.surfDivisions = MeasuringDivisions;
    pipe.showDefPoints = pipe.showControlNet = pipe.showSlabPoints = false;
    pipe.symOrigins = pipe.showControlPoints = true;
    // Without plan shortcuts a torus or dome gives the rings of its whole profile, including those
    // hidden from above. Round solids go by their own divisions.
    pipe.fixedDivisions = pipe.planShortcuts = false;
    return pipe;
}

DrawPipe pipe_initdrag(Drawing& drawing, int dragMode) {
    DrawPipe pipe = pipe_init(drawing);
    DropProjection(pipe);
    DropStyles(pipe);
    pipe.dragMode = dragMode;
    pipe.textGreekPixels = pipe.refBoxPixels = 0;
    // Fixed divisions make round bodies use the pipe's counts, whatever the display setting says.
    pipe.visibleOutput = pipe.showControlNet = pipe.fixedDivisions = true;
    pipe.showControlPoints = pipe.showSlabPoints = pipe.showMeshSurface = false;
    return pipe;
}

DrawPipe pipe_initdragstyled(Drawing& drawing, int dragMode) {
    const DisplayVars& display = drawing.Vars().display;
    // pipe_initdrag clears the styles, so they have to be restored after it. Weights, overshoot
    // and line types follow the display settings again, while hiding invisible edges is switched
    // on regardless.
    DrawPipe pipe = pipe_initdrag(drawing, dragMode);
    pipe.lineWeightsOn = display.weights;
    pipe.endExtendOn = display.overshoot;
    pipe.lineTypesOn = display.lineTypes;
    pipe.hideInvisibleEdges = true;
    return pipe;
}

DrawPipe pipe_initoutput(Drawing& drawing) {
    const bool byControlPoints = drawing.Vars().selection.controlPoints;
    DrawPipe pipe = GeometryPipe(drawing);
    // The display setting still counts here: picking by control points can switch these on but not
    // off.
    pipe.showDefPoints |= byControlPoints;
    pipe.symOrigins |= byControlPoints;
    pipe.symContents = pipe.show3DSurfaces = !byControlPoints;
    pipe.showControlNet = true;
    pipe.showControlPoints = pipe.showSlabPoints = false;
    return pipe;
}

DrawPipe pipe_initplot(Drawing& drawing, PlotWindow window) {
    DrawPipe pipe = pipe_init(drawing);
    // For another choice of window, the one of the current view stays.
    if (window == PlotWindow::Extents) pipe.view.window = drawing.Get<PlotState>().extents;
    pipe.visibleOutput = pipe.plotOutput = true;
    // These aids for editing are switched off after pipe_init, which had taken some of them from
    // the display settings.
    pipe.symOrigins = pipe.showControlNet = pipe.showControlPoints = pipe.showDefPoints = false;
    pipe.pointsOn = pipe.showDimensionPoints = pipe.centreMarksOn = false;
    return pipe;
}

DrawPipe pipe_initclipboard(Drawing& drawing, OutputTarget& writer) {
    DrawPipe pipe = pipe_initplot(drawing);
    // The pipe keeps a bare pointer, so the writer must outlive it and its copies.
    pipe.output = &writer;
    pipe.plotOutput = false;
    pipe.clipboardOutput = true;
    // This replaces the display's factor: 36 divisions give arcs of 180 chords to the full circle.
    // Ellipses keep their constant count.
    pipe.divisionFactor = ClipboardDivisionFactor;
    pipe.strokeOffset = ClipboardStrokeOffset;
    return pipe;
}

DrawPipe pipe_initplain(Drawing& drawing) {
    DrawPipe pipe = pipe_init(drawing);
    DropProjection(pipe);
    KeepOutlinesOnly(pipe);
    return pipe;
}

// The source is taken by value, so the caller's pipe keeps its settings. Unlike pipe_initplain,
// the copy keeps the source's projection and clip cube.
DrawPipe pipe_copyplain(DrawPipe source) {
    KeepOutlinesOnly(source);
    source.pollBreak = true;
    // Clearing the code keeps a break recorded in the source from carrying over into the copy.
    source.breakCode = Break::None;
    return source;
}

// The reference leads to one colour shared by the whole program, so assigning to it changes the
// pens that pipe_penstyle makes for highlighted pipes from then on.
int& HighlightColour() {
    static int colour = 8;
    return colour;
}

PenStyle pipe_penstyle(const DrawPipe& pipe, const TEntityRec& ent) {
    PenStyle pen{.tag = ent.tag, .penStyle = ent.penStyle, .penFactor = ent.penFactor, .material = ent.material};
    // A highlighted pen leaves the entity's line type, weight and overshoot at their defaults. Its
    // spacing is a fixed number of pixels turned into drawing units: a pixel size of 0.25 gives 16
    // * 0.25 = 4.
    if (pipe.highlightStyle) {
        pen.colour = HighlightColour();
        pen.spacing = HighlightSpacingPixels * pipe.view.pixelSize;
        return pen;
    }
    pen.colour = ent.colour;
    pen.lineType = ent.lineType;
    pen.weight = ent.weight;
    pen.spacing = ent.spacing;
    // The global overshoot replaces the entity's own even when it is zero.
    pen.overshoot = pipe.fixedExtendOn ? pipe.fixedExtend : ent.overshoot;
    return pen;
}

}  // namespace zk
