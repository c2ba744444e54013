/*
 * Builds the Create and Insert menus as trees of MenuItem values. Each builder fills a vector of
 * items and hands it to Submenu with a name and a text; InsertMenu and CreateMenu are the entry
 * points and nest the builders of the unnamed namespace. Most items carry only a command code, and
 * their check marks come from conditions over the drawing's variables. The inclined shapes share a
 * code, so a click first stores which shape is meant and then sends the command. The stamp rows
 * come from a function kept in the item, not from a list made with the menu.
 */
#include "arch/ui/style_editors.h"
#include "engine/input/feed.h"
#include "fileio/skp/messages.h"
#include "kernel/model/texts/messages.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {
namespace {

// The mode is captured by value, so the condition stays usable after this call returns. The
// variables are passed in at each test, so nothing here holds on to a drawing.
MenuItem::Condition Draws(DrawingMode mode) {
    return Setting([mode](const TDrawingVars& vars) { return vars.walls.mode == mode; });
}

// Looks at the wall kind alone, not at the mode. With kind ThreeLine and mode Lines the three-line
// item is still checked, while the Walls submenu, which tests the mode, is not.
MenuItem::Condition WallsAre(WallKind kind) {
    return Setting([kind](const TDrawingVars& vars) { return vars.walls.kind == kind; });
}

// The variable holds the opposite sense, hence the negation: arcCounterClockwise false gives a
// check mark on Clockwise.
bool ArcsRunClockwise(const TDrawingVars& vars) { return !vars.model.arcCounterClockwise; }
bool ArcsAreClosed(const TDrawingVars& vars) { return vars.model.closeArcs; }

// Several shapes share one command code, so the code alone can't tell them apart. The click passes
// the shape through slabs.inclineMethod: the trapezoid polygon, for example, stores 1 and then
// sends InclinedPolygon.
MenuItem InclinedItem(std::string_view name, MenuText text, CommandCode code, int method) {
    const auto start = [code, method](Drawing& drawing) {
        // Must come before SendCommand. The code says nothing about the shape, so a command sent
        // first could start with the method left by an earlier choice.
        drawing.Vars().slabs.inclineMethod = method;
        SendCommand(code);
    };
    // The item is built from a function, which hides the code inside it, so the code is given once
    // more through Follows.
    return DrawingItem(name, text, start).Follows(code);
}

// Marks work on two levels: the submenu by the drawing mode, its items by the wall kind. The kind
// holds a single value, so at most one of the three items is checked.
MenuItem WallMenu() {
    // A braced list copies its elements into the vector, here and in the other builders, so
    // MenuItem has to stay copyable, together with whatever its functions capture.
    std::vector<MenuItem> items{
        CodeItem("m2LnWall", mnu::TwoLineWalls, cmd::TwoLineWalls).CheckedWhen(WallsAre(WallKind::TwoLine)),
        CodeItem("m3LnWall", mnu::ThreeLineWalls, cmd::ThreeLineWalls).CheckedWhen(WallsAre(WallKind::ThreeLine)),
        CodeItem("m4LnWall", mnu::FourLineWalls, cmd::FourLineWalls).CheckedWhen(WallsAre(WallKind::FourLine)),
        Separator(),
        DrawingItem("mWallstyle", mnu::WallStyles, [](Drawing& drawing) { RunWallStyleEditor(drawing); }),
    };
    // The list is given away here and must not be used after this line.
    return Submenu("mWall", mnu::Walls, std::move(items)).CheckedWhen(Draws(DrawingMode::Walls));
}

// The flat arcs and circles. Their codes differ from those in Curves3dMenu even where the captions
// are alike: m2ptArc2d sends Arc2Point, m2ptarc3d sends Arc2Point3d.
MenuItem CurvesMenu() {
    std::vector<MenuItem> items{
        CodeItem("m2ptArc2d", mnu::Arc2Point, cmd::Arc2Point),
        CodeItem("m3ptarc2d", mnu::Arc3Point, cmd::Arc3Point),
        CodeItem("mCntrAng2d", mnu::ArcCentreAngle, cmd::ArcCentreAngle),
        CodeItem("mCntrArc2d", mnu::ArcCentreLength, cmd::ArcCentreLength),
        CodeItem("mCntrChrd2d", mnu::ArcCentreChord, cmd::ArcCentreChord),
        CodeItem("mEndPtRad2d", mnu::ArcEndsRadius, cmd::ArcEndsRadius),
        CodeItem("mEndPtAng2d", mnu::ArcEndsAngle, cmd::ArcEndsAngle),
        CodeItem("mStartDir2d", mnu::ArcEndsDirection, cmd::ArcEndsDirection),
        CodeItem("mtanarc2d", mnu::ArcTangent, cmd::ArcTangent),
        CodeItem("mRadCirc2d", mnu::CircleRadius, cmd::CircleRadius),
        CodeItem("mDiaCirc2d", mnu::CircleDiameter, cmd::CircleDiameter),
        CodeItem("m3ptCirc2d", mnu::Circle3Point, cmd::Circle3Point),
        CodeItem("mBezier", mnu::Bezier, cmd::Bezier),
        CodeItem("mBszpline", mnu::BSpline, cmd::BSpline),
        CodeItem("mCurvData", mnu::CurveData, cmd::CurveData),
    };
    return Submenu("m2dCurves", mnu::Curves, std::move(items));
}

// The separator sets the style library apart from the four kinds of dimension.
MenuItem DimensionMenu() {
    std::vector<MenuItem> items{
        CodeItem("mLinearDim", mnu::LinearDimension, cmd::LinearDimension),
        CodeItem("mAngularDim", mnu::AngularDimension, cmd::AngularDimension),
        CodeItem("mDiameterDim", mnu::DiameterDimension, cmd::DiameterDimension),
        CodeItem("mRadiusDim", mnu::RadiusDimension, cmd::RadiusDimension),
        Separator(),
        CodeItem("mDimStyleLibrary", mnu::DimStyleLibrary, cmd::DimStyleLibrary),
    };
    return Submenu("mDimension", mnu::Dimensions, std::move(items));
}

// The last item takes its code from tool, the others from cmd; CodeItem accepts both.
MenuItem TextMenu() {
    std::vector<MenuItem> items{
        CodeItem("mLineText", mnu::LineText, cmd::LineText),
        CodeItem("mParaText", mnu::ParagraphText, cmd::ParagraphText),
        CodeItem("mMultiText", mnu::RichText, cmd::RichText),
        CodeItem("mBlkAttDef", mnu::SymbolAttribute, tool::SymbolAttribute),
    };
    return Submenu("mText", mnu::Text, std::move(items));
}

// Mixes commands with two switches. Clockwise and Closed Arcs read separate variables, so both,
// one or neither can be checked at the same time.
MenuItem Curves3dMenu() {
    std::vector<MenuItem> items{
        CodeItem("m2ptarc3d", mnu::Arc2Point3d, cmd::Arc2Point3d),
        CodeItem("m3ptArc3d", mnu::Arc3Point3d, cmd::Arc3Point3d),
        CodeItem("mTanarc3d", mnu::ArcTangent3d, cmd::ArcTangent3d),
        CodeItem("mDogLegarc", mnu::DogLegArc, cmd::DogLegArc),
        Separator(),
        CodeItem("mRadCirc3d", mnu::CircleRadius3d, cmd::CircleRadius3d),
        CodeItem("mDiaCirc3d", mnu::CircleDiameter3d, cmd::CircleDiameter3d),
        CodeItem("m3ptcirc3d", mnu::Circle3Point3d, cmd::Circle3Point3d),
        Separator(),
        // Only the 3D arcs read these two.
        CodeItem("mClockwise", mnu::Clockwise, cmd::Clockwise).CheckedWhen(Setting(ArcsRunClockwise)),
        CodeItem("mCloseArc", mnu::ClosedArcs, cmd::ClosedArcs).CheckedWhen(Setting(ArcsAreClosed)),
        Separator(),
        CodeItem("mContour", mnu::Contour, cmd::Contour),
    };
    return Submenu("m3dcurves", mnu::Curves3d, std::move(items));
}

// The last argument is the method, not the position in the menu. Rows may be moved as long as each
// keeps its number; the triangle is 6 wherever it stands.
MenuItem InclinedPolygonMenu() {
    std::vector<MenuItem> items{
        InclinedItem("msurface4EdgeParallelgm", mnu::PolygonParallelogram, cmd::InclinedPolygon, 0),
        InclinedItem("msurface4edgetrapez", mnu::PolygonTrapezoid, cmd::InclinedPolygon, 1),
        InclinedItem("msurface4EdgeGenIncline", mnu::PolygonGeneral, cmd::InclinedPolygon, 2),
        InclinedItem("msurface3edgebotincline", mnu::PolygonBottomEdge, cmd::InclinedPolygon, 3),
        InclinedItem("msurface3edgetopincline", mnu::PolygonTopEdge, cmd::InclinedPolygon, 4),
        InclinedItem("msurface4edgedVertIncline", mnu::PolygonVertical, cmd::InclinedPolygon, 5),
        InclinedItem("msurface3edgepoly", mnu::PolygonTriangle, cmd::InclinedPolygon, 6),
    };
    return Submenu("mInclinedPoly", mnu::InclinedPolygon, std::move(items));
}

// The inclined polygons sit one level deeper; the other rows each have a code of their own.
MenuItem SurfacesMenu() {
    std::vector<MenuItem> items{
        CodeItem("mHorzPoly", mnu::HorizontalPolygon, cmd::HorizontalPolygon),
        CodeItem("mVertPoly", mnu::VerticalPolygon, cmd::VerticalPolygon),
        CodeItem("mRectPoly", mnu::RectangularPolygon, cmd::RectangularPolygon),
        InclinedPolygonMenu(),
        Separator(),
        CodeItem("mDropMesh", mnu::DropMesh, cmd::DropMesh),
        CodeItem("mMeshSurface", mnu::MeshSurface, cmd::MeshSurface),
        Separator(),
        CodeItem("msurfaceVoid", mnu::PolygonVoids, cmd::PolygonVoids),
    };
    return Submenu("m3dsurface", mnu::Surfaces, std::move(items));
}

// Uses the same numbers for the same shapes as InclinedPolygonMenu, and the same variable.
// Choosing the vertical slab stores 5 over whatever a polygon left there, which does no harm to
// the menus, since each click writes its own number first. A changed number has to be changed in
// both lists.
MenuItem InclinedSlabMenu() {
    std::vector<MenuItem> items{
        InclinedItem("mSolid4EdgedParallelogram", mnu::SlabParallelogram, cmd::InclinedSlab, 0),
        InclinedItem("msolid4EdgedTrapezoid", mnu::SlabTrapezoid, cmd::InclinedSlab, 1),
        InclinedItem("msolid4EdgedGeneralIncline", mnu::SlabGeneral, cmd::InclinedSlab, 2),
        InclinedItem("msolid3EdgedBottomIncline", mnu::SlabBottomEdge, cmd::InclinedSlab, 3),
        InclinedItem("msolid3EdgedTopIncline", mnu::SlabTopEdge, cmd::InclinedSlab, 4),
        InclinedItem("msolid4EdgedVerticalIncline", mnu::SlabVertical, cmd::InclinedSlab, 5),
        InclinedItem("msolid3EdgedPolygon", mnu::SlabTriangle, cmd::InclinedSlab, 6),
    };
    return Submenu("mSolidInclineSlab", mnu::InclinedSlab, std::move(items));
}

// Laid out like SurfacesMenu, with the slabs that share a code in a submenu among the slabs that
// have their own.
MenuItem SolidsMenu() {
    std::vector<MenuItem> items{
        CodeItem("mSolidrectblock", mnu::RectangularBlock, cmd::RectangularBlock),
        CodeItem("mSolidParallelgmBlock", mnu::ParallelogramBlock, cmd::ParallelogramBlock),
        Separator(),
        CodeItem("mSolidHorzSlab", mnu::HorizontalSlab, cmd::HorizontalSlab),
        CodeItem("mSolidVertSlab", mnu::VerticalSlab, cmd::VerticalSlab),
        CodeItem("mSolidRectSlab", mnu::RectangularSlab, cmd::RectangularSlab),
        InclinedSlabMenu(),
        Separator(),
        CodeItem("mVertCyl", mnu::VerticalCylinder, cmd::VerticalCylinder),
        CodeItem("mHorzCyl", mnu::HorizontalCylinder, cmd::HorizontalCylinder),
        Separator(),
        CodeItem("mCone", mnu::Cone, cmd::Cone),
        CodeItem("mTruncCone", mnu::TruncatedCone, cmd::TruncatedCone),
        Separator(),
        CodeItem("mSphere", mnu::Sphere, cmd::Sphere),
        CodeItem("mTorus", mnu::Torus, cmd::Torus),
        CodeItem("mrevsurf", mnu::RevolvedSurface, cmd::RevolvedSurface),
        Separator(),
        CodeItem("mSolidVoid", mnu::SlabVoids, cmd::SlabVoids),
    };
    return Submenu("m3dSolid", mnu::Solids, std::move(items));
}

// The stamps with their values now; choosing one places its keyword.
std::vector<FileEntry> StampEntries() {
    std::vector<FileEntry> entries;
    // The current drawing is looked up on each call, so the captions follow a change of drawing
    // without the menu being built again.
    for (const StampMenuLine& line : GetPlotStamper().UpdateMenu(FindCurrentDrawing())) {
        // An empty caption gives an entry with nothing filled in, so the row keeps its place in
        // the list but has no name and no click.
        if (line.caption.empty()) {
            entries.emplace_back();
            continue;
        }
        std::string caption;
        // Qt takes a single & in a caption as the mark of a shortcut letter and swallows it.
        // Doubled, it is shown as itself: "R&D" becomes "R&&D" and reads R&D on screen.
        for (const char c : line.caption) caption += c == '&' ? std::string("&&") : std::string(1, c);
        // Copied out so that the click holds a plain number; line is gone once the loop moves on.
        const int token = line.token;
        // The name is built from the hint and the keyword, while the escaped text goes into the
        // caption alone.
        entries.push_back({.name = GetMsg(msg::StampHint) + line.keyword,
                           .click =
                               [token] {
                                   // The choice is recorded before the command is posted, because
                                   // PlotStampText is the same code for every stamp and doesn't
                                   // say which was chosen.
                                   GetPlotStamper().Choose(token);
                                   PostCommand(tool::PlotStampText);
                               },
                           .caption = std::move(caption)});
    }
    return entries;
}

}  // namespace

// StampEntries is handed over as a function and not called here, so the stamps are listed when the
// entries are asked for and not when the menu is built.
MenuItem InsertMenu() {
    std::vector<MenuItem> items{
        CodeItem("mInsertSymbol", mnu::InsertSymbol, cmd::InsertSymbol),
        UnavailableItem("mInsertSKP", mnu::InsertSketchUp, msg::SketchUpNotHere),
        CodeItem("mInsertXRef", mnu::InsertXRef, cmd::InsertXRef),
        Separator(),
        CodeItem("mInsertText", mnu::InsertText, cmd::ColumnText),
        CodeItem("mInsPic", mnu::InsertImage, tool::InsertImage),
        CodeItem("mInsertSpreadsheet", mnu::InsertSpreadsheet, cmd::PlaceSpreadsheet),
        MenuItem{.name = "mInsertStamp", .text = mnu::PlotStamp, .entries = StampEntries},
    };
    return Submenu("mInsert", mnu::Insert, std::move(items));
}

// The submenus are built at once by the calls in this list; only their conditions wait until they
// are tested. Lines and Walls both test the one drawing mode, so they are never checked together.
MenuItem CreateMenu() {
    std::vector<MenuItem> items{
        CodeItem("mLine", mnu::Lines, cmd::Lines).CheckedWhen(Draws(DrawingMode::Lines)),
        WallMenu(),
        CodeItem("mZKWindow", mnu::Windows, cmd::Windows),
        CodeItem("mDoor", mnu::Doors, cmd::Doors),
        CodeItem("mCutWall", mnu::CutWall, cmd::CutWall),
        Separator(),
        CurvesMenu(),
        CodeItem("mPolyline", mnu::Polyline, cmd::Polyline),
        CodeItem("mEditPolyline", mnu::EditPolyline, tool::EditPolyline),
        CodeItem("mEllipse", mnu::Ellipse, cmd::Ellipse),
        Separator(),
        DimensionMenu(),
        TextMenu(),
        CodeItem("mLeader", mnu::Leader, cmd::Leader),
        CodeItem("mHatch", mnu::Hatch, cmd::Hatch),
        Separator(),
        Curves3dMenu(),
        SurfacesMenu(),
        SolidsMenu(),
    };
    return Submenu("mCreate", mnu::Create, std::move(items));
}

}  // namespace zk
