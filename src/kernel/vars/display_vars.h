// What is shown of the drawing, and how finely.
#pragma once

namespace zk {

// When the current layer is drawn.
enum class CurrentLayerOrder { First, Last, InPlace };

struct DisplayVars {
    bool text = true;
    bool dimensions = true;
    bool dimensionPoints = false;  // marks at the points that define a dimension
    bool hatches = true;
    bool hatchOvershoot = false;  // hatch lines overshoot like any other
    bool weights = true;
    bool lineTypes = true;
    bool fills = true;
    bool images = true;
    bool attributes = true;
    bool insertionPoints = true;  // of symbols
    bool centreMarks = false;     // of arcs, circles and ellipses
    bool lights = false;
    bool curvePoints = true;  // of 3D curves and of the profiles of revolved surfaces
    bool meshNets = true;
    bool meshPoints = true;
    bool slabPoints = false;

    bool overshoot = false;
    bool useGlobalOvershoot = false;  // every entity overshoots by `globalOvershoot`, whatever its style
    double globalOvershoot = 0;
    bool overshootOnPaper = false;  // overshoots are lengths on the plot

    int smallTextPixels = 3;           // smaller text is drawn as its box
    int smallTextColour = 0;           // of that box; 0 is the text's own
    int smallSymbolPixels = 3;         // smaller symbols are drawn as their box
    double divisionFactor = 1;         // multiplies the number of chords in a curve
    bool useCurrentDivisions = false;  // curved entities are drawn with `model.divisions`, not their own
    CurrentLayerOrder currentLayerOrder = CurrentLayerOrder::Last;
    bool layerViewLimits = true;  // layers keep to their 2D, 3D and scale limits
    bool regenerateAfterReorder = true;
    bool displayList = true;
    bool singlePrecisionList = false;

    bool operator==(const DisplayVars&) const = default;
};

}  // namespace zk
