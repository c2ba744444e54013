// The settings of symbols, templates, articles and external references.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/point.h"

namespace zk {

// `z.base`, one of the two preset heights, `z.height`, or a height of its own.
enum class PlacementHeight { Base, First, Second, Top, Fixed };

// The layer that the entities of an exploded symbol go to.
enum class ExplodedLayer { Current, OfReference, ByName };

struct SymbolVars {
    std::string current;
    Point scale{1, 1, 1};
    double spacingFactor = 1;  // for the spacing of line types
    double angle = 0;
    bool autoRotate = false;     // a second point gives the angle
    bool mirrorWithKeys = true;  // Ctrl and Shift mirror what is dragged
    bool baseAtCentre = false;
    PlacementHeight height = PlacementHeight::Base;
    double fixedHeight = 0;
    bool heightOffInPlan = false;  // symbols placed in a plan view keep their own heights
    bool usePointZ = false;        // in parallel views
    bool onPolygon = false;        // the height is that of the polygon under the point
    bool tiltWithPolygon = false;
    bool scaleByPlotScale = false;
    bool followPlotScale = false;
    bool inheritTextFlag = false;
    bool placedByMacro = false;

    bool explode = false;  // copies of the entities are placed, not a reference
    ExplodedLayer explodedLayer = ExplodedLayer::Current;
    bool showLayers = true;  // layers that receive entities are switched on
    bool materialFromLayer = false;
    bool keepSources = false;  // the entities that a new symbol is made from stay
    bool attributesAllCaps = false;

    bool operator==(const SymbolVars&) const = default;
};

enum class ExplodeMode { Lines = 1, Polygons, Triangles, TextOutlines, Points, Symbols };

struct ExplodeVars {
    ExplodeMode mode = ExplodeMode::Polygons;
    ExplodedLayer layer = ExplodedLayer::Current;
    bool keepGroups = true;
    bool keepAttributeTags = false;  // and do not replace them by their values

    bool operator==(const ExplodeVars&) const = default;
};

struct TemplateVars {
    std::string name;  // as it was typed
    std::string path;  // the template in use
    std::string symbolFolder;
    bool useSubFolder = false;   // new symbols go into that folder
    std::string lastSymbolName;  // the one that a template was last given, whose number the next one counts on

    bool operator==(const TemplateVars&) const = default;
};

enum class BrowseType : std::uint8_t { Folder = 1, Drawing, Template };

struct BrowserVars {
    BrowseType type = BrowseType::Folder;
    std::string folder;
    std::string templateFile;
    std::string symbol;  // the one that is chosen
    bool autoDivisions = true;
    bool isometric = false;
    bool rememberInDrawing = false;

    bool operator==(const BrowserVars&) const = default;
};

// The catalogue article that new entities are given.
struct ArticleVars {
    bool active = false;
    std::string key;
    std::string group;
    std::string description;
    std::string number;

    bool operator==(const ArticleVars&) const = default;
};

struct XRefVars {
    bool dragRotation = false;
    double angle = 0;
    double scale = 1;
    bool byCentre = false;
    PlacementHeight height = PlacementHeight::Base;
    double pickedHeight = 0;
    bool clipToView = false;
    bool nestingOff = false;
    bool openManager = false;  // after each placement
    bool repeat = false;
    bool askName = false;
    bool inheritHighlight = false;  // nested references take the overrides of the outermost
    bool layersPerView = true;      // saved views remember the layers of references

    bool operator==(const XRefVars&) const = default;
};

}  // namespace zk
