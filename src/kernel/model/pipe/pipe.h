// The pipe: all that decides how entities are drawn or walked in one pass. Get one from a set-up below, and hand it
// to a drawer or a walk. Whatever they change in it they put back, except for the break code and its counter.
#pragma once

#include <bitset>
#include <memory>
#include <optional>

#include "kernel/model/pipe/output.h"
#include "kernel/model/views/view.h"
#include "kernel/records/address.h"
#include "kernel/vars/input_vars.h"
#include "platform/break_poll.h"

namespace zk {

struct TEntityRec;
class Tgpc_polygon;

// Symbols and references within each other are followed no deeper.
inline constexpr int MaxNesting = 50;
inline constexpr long MostMembersOfOneEntity = 1'000'000;

using ColourSet = std::bitset<256>;

struct DrawPipe {
    // Where the strokes go
    OutputTarget* output = nullptr;         // not owned; without one they are dropped
    std::optional<ColourSet> colourFilter;  // only these colours are drawn
    bool visibleOutput = false;             // somebody will see it: screen, drag, plot or clipboard
    bool plotOutput = false;
    bool clipboardOutput = false;
    bool refXform = false;   // the plot transformation applies although this is no plot
    double deviceScale = 1;  // of a plot: device units per drawing unit
    int dragMode = 0;        // of a drag; drawers then take no shortcuts that depend on the view

    // The view, and what the reference being drawn has made of its clip cube
    View view;
    std::shared_ptr<const Tgpc_polygon> clipPolygon;
    bool clipIsBox = true;     // the cube alone decides; otherwise the polygon does in plan
    bool xClipAllowed = true;  // a reference may install its own clip boundary

    // What is shown
    bool drawGeometry = true;
    bool symContents = true;  // otherwise only a symbol's mark and box
    bool show3DSurfaces = true;
    bool showMeshSurface = true;
    bool pointsOn = true;  // marker entities
    bool attribsOn = true;
    bool dimensionsOn = true;
    bool fillsOn = true;             // hatches, and the lines that plain hatching left
    bool showHatchFill = false;      // solid fills
    bool hideInvisibleEdges = true;  // of polygons and polylines
    bool textsAsFrames = false;
    int frameDiagonals = 0;  // up to two lines across such a frame
    bool refsAsBoxes = false;
    int refBoxPixels = 0;     // a smaller symbol or reference is drawn as its box
    int textGreekPixels = 0;  // likewise a smaller text
    int textBoxColour = 0;    // of that box; 0 is the text's own
    double textScale = 1;     // the factor on the distance between lines of text

    // Which points are marked
    bool showDefPoints = false;  // those that define a 3D curve or body
    bool showEndPoints = false;  // of 3D entities
    bool showControlNet = false;
    bool showControlPoints = false;
    bool showSlabPoints = false;
    bool showDimensionPoints = false;
    bool symOrigins = false;
    bool centreMarksOn = false;

    // How lines look
    bool highlightStyle = false;
    bool lineTypesOn = false;
    bool lineWeightsOn = false;
    bool weightAsStrokes = false;  // a weight is several thin strokes side by side, not one wide one
    double strokeOffset = 1;       // between those strokes
    bool widthFromWeight = true;   // on the clipboard, the weight sets the pen's width
    int clipboardPenWidth = 1;
    bool endExtendOn = false;    // lines overshoot their ends
    bool fixedExtendOn = false;  // by `fixedExtend`, whatever their pen says
    double fixedExtend = 0;
    bool extendInPoints = false;  // the overshoot is a length on paper

    // How curves become chords
    int arcDivisions = 36;   // of a full circle
    int surfDivisions = 36;  // across a curved surface
    int curveDivisions = 4;  // of one span
    double divisionFactor = 1;
    bool fixedDivisions = false;  // these counts replace an entity's own
    bool planShortcuts = true;    // in a plain plan, arcs and curves may be drawn in 2D
    bool arcPiecesPlain = true;   // the chords of an arc with a built-in line type need no styling
    bool polyArcsAsArcs = true;   // otherwise a walk takes a polyline's arcs as their chords

    // Where the drawer is
    int nestDepth = 0;
    int maxNestDepth = MaxNesting;
    int xformDepth = 0;  // above 0, points must go through the matrix that comes with them
    bool inSymbol = false;
    bool inReference = false;
    bool inObject = false;         // among the entities that an object generated
    bool inText = false;           // among the strokes of a text
    bool hiddenEdge = false;       // at an invisible edge of a polyline
    bool chainStart = true;        // at the start of an outline; a sink that collects outlines clears it
    bool polylineNoXform = false;  // a polyline's own matrix has been dealt with

    // What a symbol or reference hands down to its contents
    bool refHilite = false;  // the next three replace the contents' own, where they are not 0
    int refColour = 0;
    int refLineType = 0;
    double refSpacing = DefaultLineSpacing;
    double refSpacingScale = 1;
    bool refKeepReadable = false;  // these two are those of the outermost reference
    bool refFixedText = false;
    bool testSymbolLayers = true;  // the contents keep to their layers' 2D and 3D limits
    bool layerScaleTest = false;   // and to their scale limits
    bool layerShown = true;        // the outcome for the entity at hand
    bool hatchScaleOn = false;     // hatches take the next two
    Point hatchScale;
    Point hatchOrigin;

    // Point walks
    std::optional<SnapVars> snap;  // of a snap walk: the points to yield. Any other walk yields the vertices
    bool arcExtremes = false;      // an arc also yields the points that bound it, wherever its divisions fall

    // Conversion to 3D polygons
    bool convert3D = false;
    bool capArcs3D = false;  // arcs and circles with a height are closed and capped
    bool capEllipses3D = false;
    bool keepQuads = false;  // a face of four corners is not cut into triangles

    // Arrowheads that a polyline generates
    bool arrowsToExport = false;
    Drawing* arrowTarget = nullptr;  // they are added to this drawing as entities
    lgl_addr arrowTargetLayer;       // or to this layer

    bool undoTrack = false;   // what is drawn is journalled, so that undo can draw it back
    bool dlEraseOff = false;  // erasing must not go through the display list

    // Interruption
    Break breakCode = Break::None;
    bool pollBreak = false;    // drawers poll within long work
    bool countBreaks = false;  // there is a poll after every so many entities
    int breakCounter = 0;

    // What one entity of the drawing may expand to, counted in the members of its symbols: beyond that, the symbols
    // that are left are drawn as their boxes, and the entity is marked as cut short.
    long membersDrawn = 0;
    bool expansionCut = false;
    // The periods of line types that the entity of the drawing being drawn has laid out so far: beyond its share, what
    // is left of it is solid, however many segments it is drawn in. None outside an entity.
    std::optional<double> dashPeriodsDrawn;

    bool Stopped() const { return breakCode != Break::None; }

    // For the loops of drawers and walks: polls if this pipe may, and tells whether to go on.
    bool KeepGoing() {
        if (pollBreak && !Stopped()) breakCode = BreakRequested();
        return !Stopped();
    }

    bool PassesColour(int colour) const {
        return !colourFilter || (colour >= 0 && colour < int{ColourSet{}.size()} && (*colourFilter)[colour]);
    }
    bool UsesPlotTransform() const { return plotOutput || refXform; }
};

// The drawing's current view and display settings. All other set-ups start from this one.
DrawPipe pipe_init(Drawing& drawing);

// For the screen, with and without a trace in the journal.
DrawPipe pipe_draw(Drawing& drawing);
DrawPipe pipe_drawnotrack(Drawing& drawing);

// For finding what lies at a point or in an area: no styles, and control points where the user picks by them.
DrawPipe pipe_inithit(Drawing& drawing);

// For measuring: coarse curves, no styles, no shortcuts.
DrawPipe pipe_initview(Drawing& drawing);

// For what follows the cursor, in plan and unclipped. A styled drag shows weights, overshoots and line types.
DrawPipe pipe_initdrag(Drawing& drawing, int dragMode);
DrawPipe pipe_initdragstyled(Drawing& drawing, int dragMode);

// For collecting unstyled segments as the view shows them.
DrawPipe pipe_initoutput(Drawing& drawing);

// For paper: without any marks. Its window is the screen's, or the plot extents.
enum class PlotWindow { Screen, Extents };
DrawPipe pipe_initplot(Drawing& drawing, PlotWindow window = PlotWindow::Screen);
DrawPipe pipe_initclipboard(Drawing& drawing, OutputTarget& writer);

// For bare outlines, in plan and unclipped.
DrawPipe pipe_initplain(Drawing& drawing);

// For bare outlines as another pipe sees them. It can be interrupted.
DrawPipe pipe_copyplain(DrawPipe source);

// The palette number in which highlighted entities are drawn.
int& HighlightColour();

// The pen with which the pipe draws an entity.
PenStyle pipe_penstyle(const DrawPipe& pipe, const TEntityRec& ent);

}  // namespace zk
