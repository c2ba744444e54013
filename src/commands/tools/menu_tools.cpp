/*
 * Ties the codes of the menus and toolbars' tools to the states that they start. A plain row names
 * its state directly. The other rows decide when the tool runs, from the settings of the current
 * drawing, from the presence of a printer or from arguments that they pass along. What such an
 * action will start cannot be read from the row itself, so the editing rows, the plotter and those
 * with arguments list in Needs the states that have to be there.
 */
#include "commands/tools/tool_tables.h"
#include "engine/command.h"
#include "engine/menu/edit_forms.h"
#include "engine/selection/clipboard_selection.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/plotting.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "text/command/states.h"

namespace zk {
namespace {

// The view chooses the form when the tool runs, so the one that the menus keep to is the one that must be there.
CodeTable::Row Edit2d(CommandCode code, EditForms forms) {
    // The forms are captured by copy, as the action runs long after this function has returned.
    // The preference is worked out inside the action, so that it is settled anew on each use and
    // not once when the table is built.
    return CodeTable::Row(code, [forms] { return Next::Start(forms.Preferring2d()); }).Needs({forms.flat});
}

// The counterpart of Edit2d for the 3D tools. Both take the same set of forms: edit::Move serves
// tool::Move, which needs its flat form, and tool::Move3d, which needs its solid one. Mirror3d and
// Change3d do not pass through here, as their rows start states of their own.
CodeTable::Row Edit3d(CommandCode code, EditForms forms) {
    return CodeTable::Row(code, [forms] { return Next::Start(forms.Preferring3d()); }).Needs({forms.solid});
}

// Picks between two ways to put a door, a window or an opening into a wall. With walls.objects on,
// tool::Door starts DoorObject; with it off, it starts DoorSwing. The parameters have the same
// type, so the compiler does not notice when they are swapped: lines come first, objects second.
Action<> Opening(StateId asLines, StateId asObject) {
    // The setting is read at each run, so a change of it counts from the next use of the tool
    // without a new table. Only the two state ids are captured.
    return [=] { return Next::Start(CurrentDrawing().Vars().walls.objects ? asObject : asLines); };
}

// Only where there is a printer to plot on.
Action<> Plotter() {
    // An empty result starts no state, so without a printer the tool ends after the check. The
    // explicit optional gives both branches of the choice one type. The state is named inside the
    // action only, which is why the row in the table repeats it in Needs.
    return [] { return CheckPrintersInstalled() ? std::optional(Next::Start(StateId::Plotter)) : std::nullopt; };
}

// Makes the action for a row with two codes that share one state. The number passed in is 0 for
// the first code and something else for the second: HorizontalPolygon sets the family to Polygons
// and HorizontalSlab sets it to Slabs, and both then start PolyHorizontal. In such a row the code
// for the polygon must therefore come first.
Action<int> PolygonThenSlab(StateId state) {
    return [state](int second) {
        // The family is the only thing that tells the two tools apart, so it has to be set before
        // the state starts. It stays in the drawing afterwards; that is why both values are
        // written, as a polygon drawn after a slab would otherwise still find Slabs here.
        CurrentDrawing().Vars().slabs.family = second ? PolyMode::Slabs : PolyMode::Polygons;
        // The same state is started for either code; the choice reaches it through the drawing's
        // settings and not as an argument.
        return Next::Start(state);
    };
}

}  // namespace

// Several codes may lead to one state: Polygons and Polygons2 to Polygons5 all start
// StateId::Polygons, and GotoView and GotoView3d both start GotoView3d. A change to such a state
// therefore reaches more than one tool, and a code cannot be told from the state that is running.
CodeTable::Rows MenuTools() {
    // SymbolAttribute and PasteSpecial use Ask because they hand arguments to states that other
    // rows start without any: Text with attributes set, and ClipboardPaste with asSymbol set.
    // ClipboardSelect names two states in Needs, the copy and the selection sets. A new row whose
    // action picks its state by itself should name that state in the same way.
    return {
        Edit2d(tool::Move, edit::Move),
        Edit2d(tool::Copy, edit::Copy),
        Edit2d(tool::Rotate, edit::Rotate),
        Edit2d(tool::Mirror, edit::Mirror),
        Edit2d(tool::Stretch, edit::Stretch),
        Edit2d(tool::Enlarge, edit::Enlarge),
        {tool::Identify, StateId::Identify},
        Edit2d(tool::Change, edit::Change),
        Edit2d(tool::Erase, edit::Erase),
        {tool::Cleanup, StateId::Cleanup},
        {tool::Architect, StateId::Architect},
        {tool::Polygons, StateId::Polygons},
        {tool::Curves, StateId::Curves},
        {tool::Text, StateId::Text},
        {tool::LineType, StateId::LineType},
        {tool::Hatch, StateId::Hatch},
        {tool::SpellCheck, StateId::SpellCheck},
        {tool::InsertImage, StateId::PlaceImage},
        {tool::Edit3d, StateId::Edit3d},
        {tool::WindowIn, StateId::WindowIn},
        {tool::ToScale, StateId::ToScale},
        {tool::Geometry, StateId::Geometry},
        {tool::GotoView, StateId::GotoView3d},
        {tool::Grids, StateId::Grids},
        {tool::Layers, StateId::Layers},
        {tool::Template, StateId::Template},
        {tool::Settings, StateId::Settings},
        {tool::Measures, StateId::Measures},
        CodeTable::Row(tool::Plotter, Plotter()).Needs({StateId::Plotter}),
        {tool::Dimension, StateId::Dimension},
        {tool::Display, StateId::Display},
        {tool::ObjectSnap, StateId::ObjectSnap},
        {tool::Freehand, StateId::Freehand},
        {tool::LinkLines, StateId::LinkLines},
        {tool::Arc2Point, StateId::Arc2Point},
        {tool::Arc3Point, StateId::Arc3Point},
        {tool::ArcCentreAngle, StateId::ArcCentreAngle},
        {tool::ArcCentreArc, StateId::ArcCentreArc},
        {tool::ArcCentreChord, StateId::ArcCentreChord},
        {tool::ArcTangent, StateId::ArcTangent},
        {tool::Ellipse, StateId::Ellipse},
        {tool::CircleRadius, StateId::CircleRadius},
        {tool::CircleDiameter, StateId::CircleDiameter},
        {tool::Circle3Point, StateId::Circle3Point},
        {tool::MoveDrag, StateId::MoveDrag},
        {tool::ArrayRectangular, StateId::ArrayRectangular},
        {tool::ArrayCircular, StateId::ArrayCircular},
        {tool::Fillet, StateId::Fillet},
        {tool::Chamfer, StateId::Chamfer},
        {tool::OneLineTrim, StateId::OneLineTrim},
        {tool::TwoLineTrim, StateId::TwoLineTrim},
        {tool::WeldLine, StateId::WeldLine},
        {tool::TIntersection, StateId::TIntersection},
        {tool::LIntersection, StateId::LIntersection},
        {tool::Door, Opening(StateId::DoorSwing, StateId::DoorObject)},
        {tool::Window, Opening(StateId::Windows, StateId::WindowObject)},
        {tool::Opening, Opening(StateId::CutWall, StateId::CutOutObject)},
        {tool::Divide, StateId::Divide},
        {tool::Intersect, StateId::Intersect},
        {tool::Tangents, StateId::Tangents},
        {tool::SelectionSets, StateId::SelectionSets},
        {tool::Viewer, StateId::Viewer},
        {tool::NewElevation, StateId::Elevation},
        {tool::ViewControls, StateId::ViewControls},
        {tool::Partial3d, StateId::Partial3d},
        {tool::PlaneSnap, StateId::PlaneSnap},
        {tool::SetPerspective, StateId::SetPerspective},
        {tool::WalkThrough, StateId::WalkThrough},
        {tool::SetOblique, StateId::SetOblique},
        {tool::GotoView3d, StateId::GotoView3d},
        {tool::SaveImage, StateId::SaveImage},
        {tool::ClipCube, StateId::ClipCube},
        {tool::HiddenLines, StateId::Hide},
        {tool::Line3d, StateId::Line3d},
        {tool::Settings3d, StateId::Settings3d},
        {tool::Blocks, StateId::Blocks},
        {tool::CylinderVertical, StateId::CylinderVertical},
        {tool::CylinderHorizontal, StateId::CylinderHorizontal},
        {tool::Cone, StateId::Cone},
        {tool::TruncatedCone, StateId::TruncatedCone},
        {tool::Dome, StateId::Dome},
        {tool::Torus, StateId::Torus},
        {tool::MeshSurface, StateId::MeshSurface},
        {tool::RevolvedSurface, StateId::RevolvedSurface},
        {tool::Marker, StateId::Marker},
        {tool::Polygons3d, StateId::Polygons3d},
        {tool::Slab, StateId::Slab},
        {tool::HorizontalPolygon, tool::HorizontalSlab, PolygonThenSlab(StateId::PolyHorizontal)},
        {tool::RectangularPolygon, tool::RectangularSlab, PolygonThenSlab(StateId::PolyRectangular)},
        {tool::VerticalPolygon, tool::VerticalSlab, PolygonThenSlab(StateId::PolyVertical)},
        {tool::InclinedPolygon, tool::InclinedSlab, PolygonThenSlab(StateId::PolyInclined)},
        {tool::Voids, StateId::Voids},
        {tool::Partial3dAgain, StateId::Partial3d},
        Edit3d(tool::Move3d, edit::Move),
        Edit3d(tool::Copy3d, edit::Copy),
        Edit3d(tool::Rotate3d, edit::Rotate),
        Edit3d(tool::Enlarge3d, edit::Enlarge),
        Edit3d(tool::Erase3d, edit::Erase),
        Edit3d(tool::Stretch3d, edit::Stretch),
        {tool::Change3d, StateId::Change3d},
        {tool::Explode3d, StateId::Explode3d},
        {tool::Main3d, StateId::Main3d},
        {tool::Entity3d, StateId::Entity3d},
        {tool::LinearDimension, StateId::DimLinear},
        {tool::LayerOnOff, StateId::LayerOnOff},
        {tool::RenameLayer, StateId::RenameLayer},
        {tool::DeleteLayer, StateId::DeleteLayer},
        {tool::RunMacro, StateId::RunMacro},
        {tool::OpenTemplate, StateId::OpenTemplate},
        {tool::ClipboardPaste, StateId::ClipboardPaste},
        {tool::ClipboardCopy, StateId::ClipboardCopy},
        CodeTable::Row(tool::ClipboardSelect, [] { return SelectForClipboard(); })
            .Needs({StateId::ClipboardCopy, StateId::SelectionSets}),
        {tool::PasteAgain, StateId::ClipboardPaste},
        {tool::EditSymbolFields, StateId::EditSymbolFields},
        {tool::TemplateSymbol, StateId::TemplateSymbol},
        {tool::SymbolRotation, StateId::SymbolRotation},
        {tool::ReplaceSymbols, StateId::ReplaceSymbols},
        {tool::SymbolScale, StateId::SymbolScale},
        {tool::TemplateOptions, StateId::TemplateOptions},
        {tool::ReportForm, StateId::ReportForm},
        CodeTable::Row(tool::SymbolAttribute, [] { return Ask(StateId::Text, TextArgs{.attributes = true}); })
            .Needs({StateId::Text}),
        {tool::Hyperlink, StateId::Hyperlink},
        {tool::EditAttributes, StateId::EditAttributes},
        {tool::PartialErase, StateId::PartialErase},
        {tool::Polygons2, StateId::Polygons},
        {tool::Arrows, StateId::Arrows},
        {tool::DropMesh, StateId::DropMesh},
        {tool::RuledSurface, StateId::RuledSurface},
        {tool::Mirror3d, StateId::Mirror3d},
        {tool::SearchReplace, StateId::SearchReplace},
        {tool::ExplodeObjects, StateId::ExplodeObjects},
        {tool::Polygons3, StateId::Polygons},
        {tool::Polygons4, StateId::Polygons},
        {tool::DoorObject, StateId::DoorObject},
        {tool::WindowObject, StateId::WindowObject},
        {tool::PlaceSymbol, StateId::PlaceSymbol},
        CodeTable::Row(tool::PasteSpecial,
                       [] { return Ask(StateId::ClipboardPaste, ClipboardPasteArgs{.asSymbol = true}); })
            .Needs({StateId::ClipboardPaste}),
        {tool::XRefHide, StateId::XRefHide},
        {tool::EditPolyline, StateId::EditPolyline},
        {tool::Polygons5, StateId::Polygons},
        {tool::TextureOrigins, StateId::TextureOrigins},
        {tool::RedefineSymbol, StateId::RedefineSymbol},
        {tool::ReloadSymbol, StateId::ReloadSymbol},
        {tool::InsertBrowserSymbol, StateId::PrepareTemplateSymbol},
        {tool::Boolean3d, StateId::Boolean3d},
    };
}

}  // namespace zk
