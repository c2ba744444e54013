#include "arch/ui/style_editors.h"
#include "engine/input/feed.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {
namespace {

constexpr Key InclinedPolygonCode{7073}, InclinedSlabCode{7085};

MenuItem::Condition Draws(DrawingMode mode) {
    return Setting([mode](const TDrawingVars& vars) { return vars.walls.mode == mode; });
}

MenuItem::Condition WallsAre(WallKind kind) {
    return Setting([kind](const TDrawingVars& vars) { return vars.walls.kind == kind; });
}

bool ArcsRunClockwise(const TDrawingVars& vars) { return !vars.model.arcCounterClockwise; }
bool ArcsAreClosed(const TDrawingVars& vars) { return vars.model.closeArcs; }

MenuItem InclinedItem(std::string_view name, MenuText text, Key code, int method) {
    const auto start = [code, method](Drawing& drawing) {
        drawing.Vars().slabs.inclineMethod = method;
        SendMenuKey(code);
    };
    return DrawingItem(name, text, start).Needs(StateId::PolyInclined);
}

MenuItem WallMenu() {
    std::vector<MenuItem> items{
        KeyItem("m2LnWall", mnu::TwoLineWalls, 7001).Needs(StateId::Architect).CheckedWhen(WallsAre(WallKind::TwoLine)),
        KeyItem("m3LnWall", mnu::ThreeLineWalls, 7002)
            .Needs(StateId::Architect)
            .CheckedWhen(WallsAre(WallKind::ThreeLine)),
        KeyItem("m4LnWall", mnu::FourLineWalls, 7003)
            .Needs(StateId::Architect)
            .CheckedWhen(WallsAre(WallKind::FourLine)),
        Separator(),
        DrawingItem("mWallstyle", mnu::WallStyles, [](Drawing& drawing) { RunWallStyleEditor(drawing); }),
    };
    return Submenu("mWall", mnu::Walls, std::move(items)).CheckedWhen(Draws(DrawingMode::Walls));
}

MenuItem CurvesMenu() {
    std::vector<MenuItem> items{
        KeyItem("m2ptArc2d", mnu::Arc2Point, 7010).Needs(StateId::Arc2Point),
        KeyItem("m3ptarc2d", mnu::Arc3Point, 7011).Needs(StateId::Arc3Point),
        KeyItem("mCntrAng2d", mnu::ArcCentreAngle, 7012).Needs(StateId::ArcCentreAngle),
        KeyItem("mCntrArc2d", mnu::ArcCentreLength, 7024).Needs(StateId::ArcCentreArc),
        KeyItem("mCntrChrd2d", mnu::ArcCentreChord, 7013).Needs(StateId::ArcCentreChord),
        KeyItem("mEndPtRad2d", mnu::ArcEndsRadius, 7014).Needs(StateId::ArcEndsRadius),
        KeyItem("mEndPtAng2d", mnu::ArcEndsAngle, 7015).Needs(StateId::ArcEndsAngle),
        KeyItem("mStartDir2d", mnu::ArcEndsDirection, 7016).Needs(StateId::ArcEndsDirection),
        KeyItem("mtanarc2d", mnu::ArcTangent, 7017).Needs(StateId::ArcTangent),
        KeyItem("mRadCirc2d", mnu::CircleRadius, 7018).Needs(StateId::CircleRadius),
        KeyItem("mDiaCirc2d", mnu::CircleDiameter, 7019).Needs(StateId::CircleDiameter),
        KeyItem("m3ptCirc2d", mnu::Circle3Point, 7020).Needs(StateId::Circle3Point),
        KeyItem("mBezier", mnu::Bezier, 7021).Needs(StateId::Bezier),
        KeyItem("mBszpline", mnu::BSpline, 7022).Needs(StateId::BSpline),
        KeyItem("mCurvData", mnu::CurveData, 7023).Needs(StateId::ArcSolver),
    };
    return Submenu("m2dCurves", mnu::Curves, std::move(items));
}

MenuItem DimensionMenu() {
    std::vector<MenuItem> items{
        KeyItem("mLinearDim", mnu::LinearDimension, 7030).Needs(StateId::DimLinear),
        KeyItem("mAngularDim", mnu::AngularDimension, 7031).Needs(StateId::DimAngular),
        KeyItem("mDiameterDim", mnu::DiameterDimension, 7032).Needs(StateId::DimDiameter),
        KeyItem("mRadiusDim", mnu::RadiusDimension, 7033).Needs(StateId::DimRadius),
    };
    return Submenu("mDimension", mnu::Dimensions, std::move(items));
}

MenuItem TextMenu() {
    std::vector<MenuItem> items{
        KeyItem("mLineText", mnu::LineText, 7040).Needs(StateId::Text),
        KeyItem("mParaText", mnu::ParagraphText, 7042).Needs(StateId::PlainText),
        KeyItem("mMultiText", mnu::RichText, 7043).Needs(StateId::RichText),
        CommandItem("mBlkAttDef", mnu::SymbolAttribute, ToolCode{168}).Needs(StateId::Text),
    };
    return Submenu("mText", mnu::Text, std::move(items));
}

MenuItem Curves3dMenu() {
    std::vector<MenuItem> items{
        KeyItem("m2ptarc3d", mnu::Arc2Point3d, 7050).Needs(StateId::Arc3d),
        KeyItem("m3ptArc3d", mnu::Arc3Point3d, 7051).Needs(StateId::Arc3d),
        KeyItem("mTanarc3d", mnu::ArcTangent3d, 7052).Needs(StateId::Arc3d),
        KeyItem("mDogLegarc", mnu::DogLegArc, 7053).Needs(StateId::Arc3d),
        Separator(),
        KeyItem("mRadCirc3d", mnu::CircleRadius3d, 7054).Needs(StateId::Arc3d),
        KeyItem("mDiaCirc3d", mnu::CircleDiameter3d, 7055).Needs(StateId::Arc3d),
        KeyItem("m3ptcirc3d", mnu::Circle3Point3d, 7056).Needs(StateId::Arc3d),
        Separator(),
        // Only the 3D arcs read these two.
        KeyItem("mClockwise", mnu::Clockwise, 7057).CheckedWhen(Setting(ArcsRunClockwise)).Needs(StateId::Arc3d),
        KeyItem("mCloseArc", mnu::ClosedArcs, 7058).CheckedWhen(Setting(ArcsAreClosed)).Needs(StateId::Arc3d),
        Separator(),
        KeyItem("mContour", mnu::Contour, 7059).Needs(StateId::Contour3d),
    };
    return Submenu("m3dcurves", mnu::Curves3d, std::move(items));
}

MenuItem InclinedPolygonMenu() {
    std::vector<MenuItem> items{
        InclinedItem("msurface4EdgeParallelgm", mnu::PolygonParallelogram, InclinedPolygonCode, 0),
        InclinedItem("msurface4edgetrapez", mnu::PolygonTrapezoid, InclinedPolygonCode, 1),
        InclinedItem("msurface4EdgeGenIncline", mnu::PolygonGeneral, InclinedPolygonCode, 2),
        InclinedItem("msurface3edgebotincline", mnu::PolygonBottomEdge, InclinedPolygonCode, 3),
        InclinedItem("msurface3edgetopincline", mnu::PolygonTopEdge, InclinedPolygonCode, 4),
        InclinedItem("msurface4edgedVertIncline", mnu::PolygonVertical, InclinedPolygonCode, 5),
        InclinedItem("msurface3edgepoly", mnu::PolygonTriangle, InclinedPolygonCode, 6),
    };
    return Submenu("mInclinedPoly", mnu::InclinedPolygon, std::move(items));
}

MenuItem SurfacesMenu() {
    std::vector<MenuItem> items{
        KeyItem("mHorzPoly", mnu::HorizontalPolygon, 7070).Needs(StateId::PolyHorizontal),
        KeyItem("mVertPoly", mnu::VerticalPolygon, 7071).Needs(StateId::PolyVertical),
        KeyItem("mRectPoly", mnu::RectangularPolygon, 7072).Needs(StateId::PolyRectangular),
        InclinedPolygonMenu(),
        Separator(),
        KeyItem("mDropMesh", mnu::DropMesh, 7077).Needs(StateId::DropMesh),
        KeyItem("mMeshSurface", mnu::MeshSurface, 7094).Needs(StateId::MeshSurface),
        Separator(),
        KeyItem("msurfaceVoid", mnu::PolygonVoids, 7075).Needs(StateId::Voids),
    };
    return Submenu("m3dsurface", mnu::Surfaces, std::move(items));
}

MenuItem InclinedSlabMenu() {
    std::vector<MenuItem> items{
        InclinedItem("mSolid4EdgedParallelogram", mnu::SlabParallelogram, InclinedSlabCode, 0),
        InclinedItem("msolid4EdgedTrapezoid", mnu::SlabTrapezoid, InclinedSlabCode, 1),
        InclinedItem("msolid4EdgedGeneralIncline", mnu::SlabGeneral, InclinedSlabCode, 2),
        InclinedItem("msolid3EdgedBottomIncline", mnu::SlabBottomEdge, InclinedSlabCode, 3),
        InclinedItem("msolid3EdgedTopIncline", mnu::SlabTopEdge, InclinedSlabCode, 4),
        InclinedItem("msolid4EdgedVerticalIncline", mnu::SlabVertical, InclinedSlabCode, 5),
        InclinedItem("msolid3EdgedPolygon", mnu::SlabTriangle, InclinedSlabCode, 6),
    };
    return Submenu("mSolidInclineSlab", mnu::InclinedSlab, std::move(items));
}

MenuItem SolidsMenu() {
    std::vector<MenuItem> items{
        KeyItem("mSolidrectblock", mnu::RectangularBlock, 7080).Needs(StateId::Blocks),
        KeyItem("mSolidParallelgmBlock", mnu::ParallelogramBlock, 7081).Needs(StateId::Blocks),
        Separator(),
        KeyItem("mSolidHorzSlab", mnu::HorizontalSlab, 7082).Needs(StateId::PolyHorizontal),
        KeyItem("mSolidVertSlab", mnu::VerticalSlab, 7083).Needs(StateId::PolyVertical),
        KeyItem("mSolidRectSlab", mnu::RectangularSlab, 7084).Needs(StateId::PolyRectangular),
        InclinedSlabMenu(),
        Separator(),
        KeyItem("mVertCyl", mnu::VerticalCylinder, 7086).Needs(StateId::CylinderVertical),
        KeyItem("mHorzCyl", mnu::HorizontalCylinder, 7087).Needs(StateId::CylinderHorizontal),
        Separator(),
        KeyItem("mCone", mnu::Cone, 7088).Needs(StateId::Cone),
        KeyItem("mTruncCone", mnu::TruncatedCone, 7089).Needs(StateId::TruncatedCone),
        Separator(),
        KeyItem("mSphere", mnu::Sphere, 7090).Needs(StateId::Dome),
        KeyItem("mTorus", mnu::Torus, 7091).Needs(StateId::Torus),
        KeyItem("mrevsurf", mnu::RevolvedSurface, 7092).Needs(StateId::RevolvedSurface),
        Separator(),
        KeyItem("mSolidVoid", mnu::SlabVoids, 7093).Needs(StateId::Voids),
    };
    return Submenu("m3dSolid", mnu::Solids, std::move(items));
}

}  // namespace

MenuItem InsertMenu() {
    std::vector<MenuItem> items{
        KeyItem("mInsertSymbol", mnu::InsertSymbol, 572).Needs(StateId::InsertSymbol),
        KeyItem("mInsertSKP", mnu::InsertSketchUp, 6522).Needs(StateId::ImportModel),
        Separator(),
        KeyItem("mInsertText", mnu::InsertText, 593).Needs(StateId::ColumnText),
        UnavailableItem("mInsPic", mnu::InsertImage),
        UnavailableItem("mInsertStamp", mnu::PlotStamp),
    };
    return Submenu("mInsert", mnu::Insert, std::move(items));
}

MenuItem CreateMenu() {
    std::vector<MenuItem> items{
        KeyItem("mLine", mnu::Lines, 7007).CheckedWhen(Draws(DrawingMode::Lines)),
        WallMenu(),
        KeyItem("mZKWindow", mnu::Windows, 7005).Needs(StateId::Windows),
        KeyItem("mDoor", mnu::Doors, 7006).Needs(StateId::DoorSwing),
        KeyItem("mCutWall", mnu::CutWall, 7008).Needs(StateId::CutWall),
        Separator(),
        CurvesMenu(),
        KeyItem("mPolyline", mnu::Polyline, 7025).Needs(StateId::GetPolyline),
        CommandItem("mEditPolyline", mnu::EditPolyline, ToolCode{200}).Needs(StateId::EditPolyline),
        KeyItem("mEllipse", mnu::Ellipse, 7026).Needs(StateId::Ellipse),
        Separator(),
        DimensionMenu(),
        TextMenu(),
        KeyItem("mLeader", mnu::Leader, 7041).Needs(StateId::Arrows),
        KeyItem("mHatch", mnu::Hatch, 533).Needs(StateId::Hatch),
        Separator(),
        Curves3dMenu(),
        SurfacesMenu(),
        SolidsMenu(),
    };
    return Submenu("mCreate", mnu::Create, std::move(items));
}

}  // namespace zk
