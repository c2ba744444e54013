#include "commands/edit_forms.h"
#include "commands/tools/tool_tables.h"
#include "engine/selection/clipboard_selection.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/plotting.h"

namespace zk {
namespace {

Action<> Edit2d(EditForms forms) {
    return [forms] { return Next::Start(forms.Preferring2d()); };
}

Action<> Edit3d(EditForms forms) {
    return [forms] { return Next::Start(forms.Preferring3d()); };
}

Action<> Opening(StateId asLines, StateId asObject) {
    return [=] { return Next::Start(CurrentDrawing().Vars().walls.objects ? asObject : asLines); };
}

// Only where there is a printer to plot on.
Action<> Plotter() {
    return [] { return CheckPrintersInstalled() ? std::optional(Next::Start(StateId::Plotter)) : std::nullopt; };
}

Action<int> PolygonThenSlab(StateId state) {
    return [state](int second) {
        CurrentDrawing().Vars().slabs.family = second ? PolyMode::Slabs : PolyMode::Polygons;
        return Next::Start(state);
    };
}

}  // namespace

CodeTable::Rows MenuTools() {
    return {
        {1, Edit2d(edit::Move)},
        {2, Edit2d(edit::Copy)},
        {3, Edit2d(edit::Rotate)},
        {4, Edit2d(edit::Mirror)},
        {5, Edit2d(edit::Stretch)},
        {6, Edit2d(edit::Enlarge)},
        {7, StateId::Identify},
        {8, Edit2d(edit::Change)},
        {9, Edit2d(edit::Erase)},
        {10, StateId::Cleanup},
        {11, StateId::Architect},
        {12, StateId::Polygons},
        {13, StateId::Curves},
        {14, StateId::Text},
        {15, StateId::LineType},
        {16, StateId::Hatch},
        {17, StateId::Edit3d},
        {18, StateId::WindowIn},
        {19, StateId::ToScale},
        {20, StateId::Geometry},
        {21, StateId::GotoView3d},
        {22, StateId::Grids},
        {23, StateId::Layers},
        {24, StateId::Template},
        {25, StateId::Settings},
        {26, StateId::Measures},
        {27, Plotter()},
        {28, StateId::Dimension},
        {29, StateId::Display},
        {30, StateId::ObjectSnap},
        {31, StateId::Freehand},
        {32, StateId::LinkLines},
        {35, StateId::Arc2Point},
        {36, StateId::Arc3Point},
        {37, StateId::ArcCentreAngle},
        {38, StateId::ArcCentreArc},
        {39, StateId::ArcCentreChord},
        {40, StateId::ArcTangent},
        {41, StateId::Ellipse},
        {42, StateId::CircleRadius},
        {43, StateId::CircleDiameter},
        {44, StateId::Circle3Point},
        {45, StateId::MoveDrag},
        {46, StateId::ArrayRectangular},
        {47, StateId::ArrayCircular},
        {48, StateId::Fillet},
        {49, StateId::Chamfer},
        {50, StateId::OneLineTrim},
        {51, StateId::TwoLineTrim},
        {52, StateId::WeldLine},
        {53, StateId::TIntersection},
        {54, StateId::LIntersection},
        {55, Opening(StateId::DoorSwing, StateId::DoorObject)},
        {56, Opening(StateId::Windows, StateId::WindowObject)},
        {57, Opening(StateId::CutWall, StateId::CutOutObject)},
        {58, StateId::Divide},
        {59, StateId::Intersect},
        {60, StateId::Tangents},
        {61, StateId::SelectionSets},
        {62, StateId::Viewer},
        {63, StateId::Elevation},
        {64, StateId::ViewControls},
        {65, StateId::Partial3d},
        {66, StateId::PlaneSnap},
        {67, StateId::SetPerspective},
        {68, StateId::WalkThrough},
        {69, StateId::SetOblique},
        {70, StateId::GotoView3d},
        {71, StateId::SaveImage},
        {72, StateId::ClipCube},
        {73, StateId::Hide},
        {74, StateId::Line3d},
        {75, StateId::Settings3d},
        {76, StateId::Blocks},
        {77, StateId::CylinderVertical},
        {78, StateId::CylinderHorizontal},
        {79, StateId::Cone},
        {80, StateId::TruncatedCone},
        {81, StateId::Dome},
        {82, StateId::Torus},
        {83, StateId::MeshSurface},
        {84, StateId::RevolvedSurface},
        {85, StateId::Marker},
        {86, StateId::Polygons3d},
        {87, StateId::Slab},
        {88, 89, PolygonThenSlab(StateId::PolyHorizontal)},
        {90, 91, PolygonThenSlab(StateId::PolyRectangular)},
        {92, 93, PolygonThenSlab(StateId::PolyVertical)},
        {94, 95, PolygonThenSlab(StateId::PolyInclined)},
        {96, StateId::Voids},
        {97, StateId::Partial3d},
        {98, Edit3d(edit::Move)},
        {99, Edit3d(edit::Copy)},
        {100, Edit3d(edit::Rotate)},
        {101, Edit3d(edit::Enlarge)},
        {102, Edit3d(edit::Erase)},
        {103, Edit3d(edit::Stretch)},
        {104, StateId::Change3d},
        {105, StateId::Explode3d},
        {106, StateId::Main3d},
        {107, StateId::Entity3d},
        {109, StateId::DimLinear},
        {110, StateId::LayerOnOff},
        {111, StateId::RenameLayer},
        {112, StateId::DeleteLayer},
        {116, StateId::RunMacro},
        {118, StateId::OpenTemplate},
        {122, StateId::ClipboardPaste},
        {124, StateId::ClipboardCopy},
        {125, Action<>([] { return SelectForClipboard(); })},
        {131, StateId::ClipboardPaste},
        {161, StateId::EditSymbolFields},
        {162, StateId::TemplateSymbol},
        {163, StateId::SymbolRotation},
        {164, StateId::ReplaceSymbols},
        {165, StateId::SymbolScale},
        {166, StateId::TemplateOptions},
        {167, StateId::ReportForm},
        {168, StateId::Text},
        {169, StateId::Hyperlink},
        {170, StateId::EditAttributes},
        {171, StateId::PartialErase},
        {172, StateId::Polygons},
        {173, StateId::Arrows},
        {174, StateId::DropMesh},
        {175, StateId::RuledSurface},
        {177, StateId::Mirror3d},
        {187, StateId::SearchReplace},
        {190, StateId::ExplodeObjects},
        {193, StateId::Polygons},
        {194, StateId::Polygons},
        {195, StateId::DoorObject},
        {196, StateId::WindowObject},
        {197, StateId::PlaceSymbol},
        {198, StateId::ClipboardPaste},
        {199, StateId::XRefHide},
        {200, StateId::EditPolyline},
        {1021, StateId::Polygons},
        {1052, StateId::TextureOrigins},
        {5000, StateId::RedefineSymbol},
        {5001, StateId::ReloadSymbol},
        {5003, StateId::Boolean3d},
    };
}

}  // namespace zk
