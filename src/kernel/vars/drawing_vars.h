// Every setting that belongs to a drawing, by topic. A setting has one home, so look here before adding one.
// Lengths are in drawing units (32 to the inch) and angles in radians unless a field says otherwise. The values beside
// the fields are those of a new drawing, and vars_layout.h says where each is stored.
#pragma once

#include <array>
#include <string>

#include "kernel/records/address.h"
#include "kernel/records/style.h"
#include "kernel/vars/dimension_vars.h"
#include "kernel/vars/display_vars.h"
#include "kernel/vars/input_vars.h"
#include "kernel/vars/list_vars.h"
#include "kernel/vars/model_vars.h"
#include "kernel/vars/object_defaults.h"
#include "kernel/vars/project_vars.h"
#include "kernel/vars/symbol_vars.h"
#include "kernel/vars/text_vars.h"
#include "kernel/vars/tool_vars.h"
#include "kernel/vars/unit_vars.h"
#include "kernel/vars/view_vars.h"
#include "kernel/vars/wall_vars.h"

namespace zk {

// Versions of the variables read as major, minor and patch: 130501 is 13.05.01.
inline constexpr int CurrentVarsVersion = 130501;
inline constexpr int FirstObjectsVarsVersion = 120000;  // brought object entities, their styles and materials

struct TDrawingVars {
    int version = CurrentVarsVersion;
    TEntityStyleRec style;  // of new entities
    lgl_addr palette;       // the blob of the drawing's own colours

    UnitVars units{{.distance = {.fixedDecimals = true}}};
    AreaVars areas;
    ListVars lists;

    LayerVars layers;
    ElevationVars z;
    InputVars input;
    CursorVars cursor;
    SnapVars snap;
    GridVars grid;
    SelectionVars selection;
    SetVars sets;
    TextSearchVars textSearch;

    DisplayVars display;
    CurrentViewVars view;
    SavedViewVars views;
    PerspectiveVars perspective;
    WalkVars walk;
    ObliqueVars oblique;
    ViewMarkerVars viewMarker;
    HideVars hide;
    ViewerVars viewer;

    TextVars text;
    LineTypeVars lineTypes;
    HatchVars hatch;
    ArrowVars arrows;
    DimensionVars dims;

    WallVars walls;
    OpeningVars openings;
    DoorVars doors;
    WindowVars windows;
    TObjectDefaultsRec objects;

    PolygonVars polygons;
    CurveVars curves;
    CleanupVars cleanup;
    GeometryVars geometry;
    EditVars edit;
    ClipboardVars clipboard;

    ModelVars model;
    SlabVars slabs;
    SolidVars solids;
    SurfaceVars surfaces;
    Edit3dVars edit3d;

    SymbolVars symbols;
    ExplodeVars explode;
    TemplateVars templates;
    BrowserVars browser;
    ArticleVars article;
    XRefVars xrefs;

    PlotVars plot;
    ProjectVars project;
    SessionVars session;

    std::array<std::string, 2> spareTexts;  // stored texts that are no setting of ours, kept for whoever wrote them

    bool operator==(const TDrawingVars&) const = default;
};

}  // namespace zk
