// The texts of the modelling tools.
#pragma once

#include "base/message.h"
#include "model3d/common/messages.h"

namespace zk::msg {

// What the polygon questions are for, at the end of "Click the 3rd point of the ".
inline constexpr Msg PolygonWord{-89, "polygon"};
// Begins in lower case and without an article, because it finishes a sentence: "Click the 3rd
// point of the slab".
inline constexpr Msg SlabWord{-180, "slab"};

// Settings as they are reported. Each is followed by a distance.
inline constexpr Msg AtBaseHeight{-744, "At the base height "};
inline constexpr Msg AtTopHeight{-745, "At the top height "};
// Starts with the comma so that it closes up to the number before it: 3 and 0.2 give "At the top
// height 3, thick 0.2".
inline constexpr Msg ThicknessAfter{-746, ", thick "};  // joined to one of the two before
inline constexpr Msg FromBaseHeight{-742, "From the base height "};
// The leading space parts it from the number before: 0 and 3 give "From the base height 0 up to
// the top height 3".
inline constexpr Msg ToTopHeight{-743, " up to the top height "};  // joined to the one before, or the next two
inline constexpr Msg AtFirstHeight{-592, "At the first preset height "};
inline constexpr Msg AtSecondHeight{-594, "At the second preset height "};
inline constexpr Msg FromFirstHeight{-747, "From the first preset height "};
inline constexpr Msg ToSecondHeight{-748, " up to the second preset height "};  // joined to the one before
// Both ends share one height, so a single number completes this report and the three like it.
inline constexpr Msg LineAtBase{-64, "Both ends of 3D lines at the base height "};
inline constexpr Msg LineAtFirst{-696, "Both ends of 3D lines at the first preset height "};
inline constexpr Msg LineAtSecond{-697, "Both ends of 3D lines at the second preset height "};
inline constexpr Msg LineAtTop{-65, "Both ends of 3D lines at the top height "};
// Needs two numbers, and reads "3D lines rise from the base height 0 up to the top height 3".
inline constexpr Msg LineBaseToTop{-201, "3D lines rise from the base height "};  // then ToTopHeight
// Ends in a full stop, unlike the other line reports, because no height follows it.
inline constexpr Msg LineTyped{-202, "3D lines run between points clicked or typed in space."};

// The inclined tool also asks this for a sloping strip when polygons are built; the thickness is
// then the height of the strip.
inline constexpr Msg EnterThickness{-177, "Enter the thickness of the slab:"};
// The number counts for a whole turn and not for the piece drawn: 36 facets span 10 degrees each,
// and 4 span 90.
inline constexpr Msg EnterFacets{-11, "Enter the number of facets of a full turn (4 to 36):"};
inline constexpr Msg SlabPointsOn{-600, "Slabs show their corners."};
inline constexpr Msg SlabPointsOff{-601, "Slabs do not show their corners."};
// Goes with flipNormal switched on, and NormalUp with it switched off.
inline constexpr Msg NormalFlipped{-1825, "New polygons face down: their corners run clockwise seen from above."};
inline constexpr Msg NormalUp{-1826, "New polygons face up: their corners run anticlockwise seen from above."};
inline constexpr Msg ChainOn{-385, "Each piece goes on from the end of the last."};
inline constexpr Msg ChainOff{-386, "Each piece starts afresh."};

inline constexpr Msg Line3dFrom{-339, "Click where the 3D line starts."};
inline constexpr Msg Line3dTo{-340, "Click where the 3D line ends."};
// Polygons and slabs have their own texts here because the word stands inside the sentence, and
// cannot be joined to its end as PolygonWord and SlabWord are.
inline constexpr Msg RectPolygonFirst{-302, "Click a corner of the rectangular polygon."};
inline constexpr Msg RectPolygonSecond{-303, "Click the opposite corner of the polygon."};
inline constexpr Msg RectSlabFirst{-596, "Click a corner of the rectangular slab."};
inline constexpr Msg RectSlabSecond{-597, "Click the opposite corner of the slab."};
inline constexpr Msg VerticalPolygonFirst{-298, "Click where the upright polygon starts, on its base line."};
inline constexpr Msg VerticalPolygonSecond{-299, "Click where its base line ends."};
inline constexpr Msg VerticalSlabFirst{-319, "Click where the upright slab starts, on its base line."};
// The same words as VerticalPolygonSecond under another number, so a change of wording has to be
// made in both.
inline constexpr Msg VerticalSlabSecond{-599, "Click where its base line ends."};
inline constexpr Msg Arc3dWord{-91, "3D arc"};
// One text serves for all the reasons, so it names each of them. Two equal angles, for example,
// leave nothing to sweep.
inline constexpr Msg ArcRefused{
    -9330, "An arc needs a radius, two different angles and at least four facets. Nothing was added."};
inline constexpr Msg ChoosePolygonTool{-586, "Choose how to build the 3D polygon."};
inline constexpr Msg ChooseSlabTool{-593, "Choose how to build the slab."};

}  // namespace zk::msg

namespace zk::lbl {

// Labels and messages are numbered apart: -81 is both the message TopAboveOn and the label
// ProfileCapped, so a number means nothing without its type. The first text of each label in this
// header has at most eight characters, and longer words are cut or shortened to fit, as in
// "Rectangl".
inline constexpr Label Polygon3dMenu{-40, "Polygon", "3D Polygon", "Build polygons in space"};
inline constexpr Label SlabMenu{-99, "Slab", "Slab", "Build slabs: polygons with a thickness"};
inline constexpr Label RectangularPolygon{-151, "RectPoly", "Rectangular", "Build a rectangular polygon"};
inline constexpr Label RectangularSlab{-260, "RectSlab", "Rectangular Slab", "Build a rectangular slab"};
inline constexpr Label VerticalPolygon{-150, "Upright", "Upright Polygon", "Build an upright polygon on a line"};
inline constexpr Label VerticalSlab{-261, "UprSlab", "Upright Slab", "Build an upright slab on a line"};
inline constexpr Label Line3d{-39, "3D Line", "3D Line", "Draw lines in space"};
inline constexpr Label Arc3d{-53, "3D Arc", "3D Arc", "Draw arcs and circles in space"};

inline constexpr Label AtBase{-9320, "Base", "Base Height", "Build at the base height"};
inline constexpr Label AtFirst{-9321, "Preset 1", "First Preset", "Build at the first preset height"};
inline constexpr Label AtSecond{-9322, "Preset 2", "Second Preset", "Build at the second preset height"};
inline constexpr Label AtTop{-9323, "Top", "Top Height", "Build at the top height"};
// The block tool shows this as well. There the base lies at the base height and the top at the top
// height, and the typed block height plays no part.
inline constexpr Label BaseToTop{-170, "Base-Top", "Base to Top", "Build from the base height up to the top height"};
inline constexpr Label Typed3d{-9324, "3D", "Points in Space", "Take the points as clicked or typed in space"};
inline constexpr Label FirstToSecond{-199, "Pre1-2", "Preset 1 to 2",
                                     "Build from the first preset height to the second"};
inline constexpr Label SlabOnBase{-216, "OnBase", "On Base Height", "Put the bottom at the base height"};
// The top height carries the bottom of the piece, not its upper face: a block 0.5 high on a top
// height of 3 reaches 3.5.
inline constexpr Label SlabOnTop{-217, "OnTop", "On Top Height", "Put the bottom at the top height"};
inline constexpr Label Thickness{-489, "Thick", "Thickness", "Type the thickness"};
inline constexpr Label AlignLeft{-486, "Left", "Left of Line", "Put the slab to the left of its base line"};
inline constexpr Label AlignCentre{-487, "Centre", "On the Line", "Centre the slab on its base line"};
inline constexpr Label AlignRight{-488, "Right", "Right of Line", "Put the slab to the right of its base line"};
inline constexpr Label SlabPoints{-262, "Corners", "Show Corners", "Mark the corners of slabs"};
// Lit while flipNormal is off, so its look is the reverse of the setting. A message in zk::msg has
// the same name, so the namespace has to be written out wherever both are in reach.
inline constexpr Label NormalUp{-532, "FaceUp", "Face Up", "Let new polygons face up, or down when off"};
inline constexpr Label ChainPieces{-194, "Chain", "Chain", "Start each piece where the last one ended"};
inline constexpr Label CloseArc{-472, "Close", "Close Arcs", "Join the ends of arcs with a chord"};
inline constexpr Label UprightArc{-492, "UprArc", "Upright Arc", "Draw an arc that stands upright on two points"};
inline constexpr Label Facets{-9, "Facets", "Facets", "Type the number of facets of a full turn"};
// The short text "Flat" also belongs to HorizontalSlab and Flatten, so short texts cannot serve to
// tell labels apart.
inline constexpr Label FlatPolygon{-476, "Flat", "Horizontal", "Build a polygon by its corners in plan"};
inline constexpr Label HorizontalSlab{-477, "Flat", "Horizontal Slab", "Build a slab by its corners in plan"};
inline constexpr Label Upright{-269, "Upright", "Upright", "Build upright pieces on a line"};
inline constexpr Label Inclined{-70, "Inclined", "Inclined", "Build a sloping polygon or slab"};
inline constexpr Label Voids{-57, "Voids", "Voids", "Cut holes in polygons and slabs"};
inline constexpr Label Vertices{-9325, "Vertices", "Vertices", "Edit the corners of polygons and slabs"};
inline constexpr Label DropMesh{-328, "DropMesh", "Drop Mesh", "Drop a mesh onto 3D polygons"};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg BlockFirstCorner{-54, "Click a corner of the block's base."};
// Asked only when the base is a rectangle. The sides follow the grid angle, so this one click
// settles both remaining directions.
inline constexpr Msg BlockOppositeCorner{-400, "Click the opposite corner of the base."};
// Asked only when the base is given by three corners; the third is then asked for with
// BlockNextCorner.
inline constexpr Msg BlockSecondCorner{-55, "Click the next corner of the base."};
// Serves two steps, the third corner of the base and the top, which is why it names both.
inline constexpr Msg BlockNextCorner{-56, "Click the next corner, or the top above the first corner."};
inline constexpr Msg BlockByRectangle{-387, "Blocks stand on a rectangle given by two opposite corners."};
inline constexpr Msg BlockByThreePoints{-388, "Blocks stand on a parallelogram given by three corners."};
// Saves the last click: a block is then finished with its base, after two clicks on a rectangle or
// three on a parallelogram.
inline constexpr Msg TopAboveOn{-81, "The top stands straight above the base."};
inline constexpr Msg TopAboveOff{-82, "The top is clicked, and may lean."};
// An answer of zero is not taken and the old height stays. A negative one is taken, and puts the
// top below the base. The number is kept as the thickness that slabs use too.
inline constexpr Msg EnterBlockHeight{-456, "Enter the height of the block:"};
// Shown when one of the other three corners falls on the first. The tool then begins again with a
// new first corner.
inline constexpr Msg BlockRefused{-347, "Two corners of the block coincide, so nothing was added."};

inline constexpr Msg InclinedFirst{-59, "Click the first corner at the base height."};
inline constexpr Msg InclinedSecond{-60, "Click the second corner."};
// The other height is the top height for the parallelogram, the trapezoid, the four corners and
// the triangle up, and the base height for the triangle down.
inline constexpr Msg InclinedThird{-61, "Click the corner at the other height."};
// The click need not be the corner itself. It only gives the direction of that side, and the
// corner is set where the side reaches the top edge.
inline constexpr Msg InclinedFourth{-62, "Click a point on the line from the second corner to the fourth."};
// The heights come from the points themselves, so the base and top heights have no effect on the
// triangle.
inline constexpr Msg Inclined3dFirst{-605, "Click or type the first corner in space."};
inline constexpr Msg Inclined3dSecond{-606, "Click or type the second corner in space."};
inline constexpr Msg Inclined3dThird{-607, "Click or type the third corner in space."};
inline constexpr Msg SlabStraightUp{-411, "Inclined slabs are as thick straight up."};
inline constexpr Msg SlabAlongNormal{-421, "Inclined slabs are as thick square to their face."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Blocks{-68, "Block", "Block", "Build blocks"};
// Exactly one of this and ByThreePoints is lit, since both follow the same setting.
inline constexpr Label ByRectangle{-9326, "Rectangl", "Rectangle", "Stand blocks on a rectangle of two corners"};
inline constexpr Label ByThreePoints{-471, "3 Points", "Parallelogram", "Stand blocks on a base of three corners"};
inline constexpr Label TopAbove{-84, "Vertical", "Vertical", "Put the top straight above the base"};
inline constexpr Label BlockHeight{-493, "Height", "Block Height", "Type the height of blocks"};

// Heads the menu of the inclined tool itself. Inclined has the same short and long names but a
// number and a description of its own.
inline constexpr Label InclinedMenu{-9327, "Inclined", "Inclined", "Build sloping polygons and slabs"};
// The keys F1 to F7 go to this label and the six after it by the order of the tool's own table, so
// moving the lines here changes nothing.
inline constexpr Label Parallelogram{-71, "Parallel", "Parallelogram", "Slope a parallelogram from two base corners"};
inline constexpr Label Trapezoid{-72, "Trapez", "Trapezoid", "Slope a symmetric trapezoid from two base corners"};
inline constexpr Label FourCorners{-78, "4 Points", "Four Corners", "Slope a quadrilateral with a parallel top edge"};
inline constexpr Label TriangleUp{-73, "TriUp", "Triangle Up", "Slope a triangle up to its third corner"};
// The reverse of TriangleUp: the first two corners lie at the top height and the third at the base
// height.
inline constexpr Label TriangleDown{-74, "TriDown", "Triangle Down", "Slope a triangle down to its third corner"};
// The one method with only two clicks. It stands upright: with base 0, top 3 and a thickness of
// 0.2, its corners lie at 0, 3, 2.8 and -0.2.
inline constexpr Label Strip{-76, "Strip", "Sloping Strip", "Slope a strip as high as the thickness"};
inline constexpr Label ThreePoints3d{-77, "3D Pts", "Points in Space", "Build a triangle of three points in space"};
// Offered for slabs only, together with ThickSquare; one setting lights the one or the other.
inline constexpr Label ThickUp{-490, "Up", "Straight Up", "Make inclined slabs thick straight up"};
inline constexpr Label ThickSquare{-491, "Square", "Square to Face", "Make inclined slabs thick square to their face"};

}  // namespace zk::lbl

namespace zk::msg {

// What the arc input asks for, at the end of "Click the centre of the ".
inline constexpr Msg CylinderWord{-92, "cylinder"};
inline constexpr Msg ConeWord{-211, "cone"};
inline constexpr Msg DomeWord{-212, "dome"};
inline constexpr Msg TorusWord{-95, "torus"};
// Names the base because the top has questions of its own, TopCentrePoint and TopRimPoint.
inline constexpr Msg TruncatedConeWord{-213, "base of the truncated cone"};

inline constexpr Msg CylinderRefused{
    -547, "A cylinder needs a radius, a height, two different angles and four facets. Nothing was added."};
inline constexpr Msg ConeRefused{-563, "A cone needs a radius, a height and two different angles. Nothing was added."};
// Each way means round the axis and from pole to pole, so there are two pairs of angles, and
// neither may be equal.
inline constexpr Msg DomeRefused{-564, "A dome needs a radius and two different angles each way. Nothing was added."};
// The hole is as wide as the radius less the tube: radius 5 and tube 2 leave 3 on the inside and
// reach 7 on the outside, while a tube of 5 would close the hole.
inline constexpr Msg TorusRefused{
    -565, "A torus needs a tube thinner than its radius, and two different angles each way. Nothing was added."};

inline constexpr Msg EnterCylinderHeight{-331, "Enter the height of the cylinder:"};
inline constexpr Msg LyingCylinderFrom{-277, "Click where the axis of the lying cylinder starts."};
inline constexpr Msg LyingCylinderTo{-278, "Click where its axis ends."};
inline constexpr Msg EnterCylinderStart{-279, "Enter the angle at which the cylinder's face starts:"};
// "It" is the face named in EnterCylinderStart, so this question makes sense only straight after
// that one.
inline constexpr Msg EnterCylinderEnd{-280, "Enter the angle at which it ends:"};
inline constexpr Msg EnterCylinderRadius{-281, "Enter the radius of lying cylinders:"};
inline constexpr Msg WholeCylinder{-282, "Lying cylinders are whole."};
inline constexpr Msg UpperHalfCylinder{-283, "Lying cylinders are their upper half."};
inline constexpr Msg LowerHalfCylinder{-284, "Lying cylinders are their lower half."};
inline constexpr Msg SideHalfCylinder{-285, "Lying cylinders are the half on one side."};
inline constexpr Msg ConeApex{-222, "Click the apex of the cone."};
inline constexpr Msg EnterStartLatitude{-217, "Enter the latitude at which the dome starts (-90 is the lower pole):"};
inline constexpr Msg EnterEndLatitude{-218, "Enter the latitude at which it ends (90 is the upper pole):"};
// In latitudes this is -90 to 90. The upper half is 0 to 90 and the lower half -90 to 0.
inline constexpr Msg WholeSphere{-102, "Domes are whole spheres."};
inline constexpr Msg UpperHemisphere{-103, "Domes are the upper half of a sphere."};
inline constexpr Msg LowerHemisphere{-104, "Domes are the lower half of a sphere."};
inline constexpr Msg EnterTubeRadius{-210, "Enter the radius of the tube:"};
// Zero lies on the side farthest from the axis of the torus, and 180 degrees on the side nearest
// to it.
inline constexpr Msg EnterTubeStart{-208, "Enter the angle round the tube at which it starts, from its outer equator:"};
inline constexpr Msg EnterTubeEnd{-209, "Enter the angle at which the tube ends:"};
inline constexpr Msg ChooseTube{-289, "Choose the part of the tube to sweep."};
inline constexpr Msg WholeTube{-381, "Tori have a whole tube."};
inline constexpr Msg UpperTube{-377, "Tori have the upper half of their tube."};
inline constexpr Msg LowerTube{-378, "Tori have the lower half of their tube."};
// Centred on 180 degrees round the tube, from 90 to 270; the outer half is the 90 degrees on
// either side of zero.
inline constexpr Msg InnerTube{-379, "Tori have the inner half of their tube."};
inline constexpr Msg OuterTube{-380, "Tori have the outer half of their tube."};
inline constexpr Msg TopCentrePoint{-113, "Click the centre of the top."};
inline constexpr Msg TopRimPoint{-327, "Click a point on the rim of the top."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Cylinder{-41, "Cylinder", "Cylinder", "Build upright cylinders"};
inline constexpr Label LyingCylinder{-177, "Lying", "Lying Cylinder", "Build cylinders that lie along an axis"};
inline constexpr Label Cone{-42, "Cone", "Cone", "Build cones"};
inline constexpr Label TruncatedCone{-43, "TrncCone", "Truncated Cone", "Build cones cut off below the apex"};
inline constexpr Label Dome{-44, "Dome", "Dome", "Build domes and spheres"};
inline constexpr Label Torus{-45, "Torus", "Torus", "Build tori"};
inline constexpr Label CloseCylinder{-473, "Capped", "Capped", "Close the ends of cylinders"};
// A cone has only its base to close, since the other end is the apex; cylinders and truncated
// cones have two ends. That is why the three labels differ in their descriptions.
inline constexpr Label CloseCone{-474, "Capped", "Capped", "Close the base of cones"};
inline constexpr Label CloseTruncatedCone{-475, "Capped", "Capped", "Close the ends of truncated cones"};
inline constexpr Label CylinderHeight{-494, "Height", "Height", "Type the height of cylinders"};
// Names no solid, so that it can serve for any that is swept between two angles.
inline constexpr Label StartAngle{-121, "Start", "Start Angle", "Type the angle at which it starts"};
inline constexpr Label EndAngle{-122, "End", "End Angle", "Type the angle at which it ends"};
inline constexpr Label Radius{-123, "Radius", "Radius", "Type the radius"};
inline constexpr Label WholeTurn{-148, "Whole", "Whole", "Sweep the whole turn"};
inline constexpr Label UpperHalf{-145, "Upper", "Upper Half", "Sweep the upper half"};
inline constexpr Label LowerHalf{-146, "Lower", "Lower Half", "Sweep the lower half"};
// That is from 90 to 270 degrees.
inline constexpr Label SideHalf{-147, "Side", "Side Half", "Sweep the half from a quarter to three quarters"};
inline constexpr Label TubePresets{-69, "Tube", "Tube Parts", "Choose the part of the tube to sweep"};
inline constexpr Label InnerHalf{-192, "Inner", "Inner Half", "Sweep the inner half of the tube"};
inline constexpr Label OuterHalf{-193, "Outer", "Outer Half", "Sweep the outer half of the tube"};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg MeshPointAt{-181, "Click control point ["};  // then its row, a comma, its column and "]."
// Closes the bracket that MeshPointAt opens: row 2 and column 3 give "Click control point [2,3]."
inline constexpr Msg MeshPointEnd{-9331, "]."};
inline constexpr Msg MeshComma{-9332, ","};
inline constexpr Msg MeshFirstCorner{-24, "Click a corner of the mesh's rectangle."};
inline constexpr Msg MeshSecondCorner{-25, "Click the opposite corner."};
inline constexpr Msg EnterMeshDivisions{-186, "Enter the number of lines drawn across the mesh one way (4 to 36):"};
// Counts apart from the number before, so a mesh can be drawn finer one way than the other.
inline constexpr Msg EnterMeshDivisions2{-187,
                                         "Enter the number of lines drawn across the mesh the other way (4 to 36):"};
inline constexpr Msg MeshPointsOn{-182, "Meshes show their control points."};
inline constexpr Msg MeshPointsOff{-183, "Meshes do not show their control points."};
inline constexpr Msg MeshNetOn{-184, "Meshes show their control net."};
inline constexpr Msg MeshNetOff{-185, "Meshes do not show their control net."};
// With a step of 0.5, a height of 3 goes up to 3.5 or down to 2.5.
inline constexpr Msg EnterHeightStep{-419, "Enter the step by which the height goes up or down:"};
inline constexpr Msg HeightNow{-426, "The height is now "};  // before the height

inline constexpr Msg CurveWord{-408, "3D curve"};
// The click lies ahead of the start: from (0,0), a click at (2,0) sends the curve off to the
// right.
inline constexpr Msg CurveStartDirection{-551, "Click the point towards which the curve leaves its start."};
// Here the click lies behind the end, the other way about from the start: with the end at (10,0),
// a click at (8,0) brings the curve in moving to the right.
inline constexpr Msg CurveEndDirection{-552, "Click the point from which the curve comes into its end."};
inline constexpr Msg CurvePointRepeats{-583, "That is the point before. Click another one."};
// The points already given are kept as a finished curve, so this tells of an end and not of a
// refusal.
inline constexpr Msg CurveFull{-582, "That is as many points as a curve can have, so it was finished."};
inline constexpr Msg CurveOpen{-423, "Curves are open."};
inline constexpr Msg CurveClosed{-422, "Curves are closed."};
inline constexpr Msg CurveWithDirections{-550, "Curves are open, and leave and enter in directions that you click."};
// Counts for each span and not for the curve: five points make four spans when open and five when
// closed, so 10 pieces a span give 40 or 50.
inline constexpr Msg EnterCurveDivisions{-409, "Enter the number of pieces of each span (4 to 36):"};
inline constexpr Msg CurveIn3dOn{-424, "Curve points are clicked or typed in space."};
inline constexpr Msg CurveIn3dOff{-425, "Curve points are clicked in the view, at the current height."};
inline constexpr Msg FlattenOn{-9333, "Finished curves are laid flat at the current height."};
inline constexpr Msg FlattenOff{-9334, "Finished curves keep the heights of their points."};

inline constexpr Msg MarkerPoint{-576, "Click where the marker goes."};
// Ends in a space because the height follows. MarkersTyped has a full stop instead, since each
// point brings its own height.
inline constexpr Msg MarkersAtBase{-304, "Markers at the base height "};
inline constexpr Msg MarkersAtTop{-305, "Markers at the top height "};
inline constexpr Msg MarkersTyped{-9335, "Markers go where points are clicked or typed in space."};

}  // namespace zk::msg

namespace zk::lbl {

// A bicubic patch is shaped by sixteen control points, in four rows of four.
inline constexpr Label Mesh{-46, "Mesh", "Mesh", "Build bicubic mesh surfaces"};
inline constexpr Label MeshByRectangle{-129, "Rectangl", "Rectangle", "Spread the mesh over a rectangle"};
inline constexpr Label MeshByFourPoints{-130, "4 Points", "Four Uprights", "Raise the mesh on four points"};
inline constexpr Label MeshDivisions{-103, "Lines 1", "Lines One Way", "Type the number of lines one way"};
inline constexpr Label MeshDivisions2{-104, "Lines 2", "Lines Other Way", "Type the number of lines the other way"};
inline constexpr Label MeshPoints{-105, "Points", "Control Points", "Show the control points of meshes"};
inline constexpr Label MeshNet{-106, "Net", "Control Net", "Show the control net of meshes"};
inline constexpr Label HeightStep{-205, "Step", "Height Step", "Type the step by which the height changes"};
inline constexpr Label RaiseHeight{-204, "Up", "Height Up", "Raise the current height by the step"};
inline constexpr Label LowerHeight{-206, "Down", "Height Down", "Lower the current height by the step"};

inline constexpr Label Curve3d{-200, "3D Curve", "3D Curve", "Draw smooth curves through points in space"};
inline constexpr Label OpenCurve{-238, "Open", "Open", "Make curves open"};
inline constexpr Label ClosedCurve{-202, "Closed", "Closed", "Make curves closed"};
// A third choice beside open and closed: the curve is open, but two further clicks settle how it
// leaves and enters.
inline constexpr Label DirectedCurve{-9336, "Directed", "End Directions",
                                     "Make curves open, leaving and entering as clicked"};
inline constexpr Label Flatten{-203, "Flat", "Lay Flat", "Lay finished curves flat at the current height"};

inline constexpr Label Marker3d{-254, "Marker", "3D Marker", "Put markers in space"};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg ProfileWord{-717, "profile to turn"};
inline constexpr Msg ClickProfile{-718, "Click the polyline to turn about an axis."};
inline constexpr Msg AxisFrom{-632, "Click where the axis of turning starts."};
// The order of the two clicks matters: taking the axis from the other end reverses the sense of
// the turning.
inline constexpr Msg AxisTo{-633, "Click where the axis ends; the profile turns from it anticlockwise."};
inline constexpr Msg TurningFrom{-238, "The profile turns from "};  // then an angle, TurningTo, an angle, a full stop
// Has a space on both sides because it stands between two numbers: 0 and 180 give "The profile
// turns from 0 to 180."
inline constexpr Msg TurningTo{-406, " to "};
inline constexpr Msg ProfileOpen{-725, "The profile is open."};
inline constexpr Msg ProfileClosed{-726, "The profile is closed: its last point is joined to its first."};
// A cap belongs to an open profile only, which is why the text says so; a closed one has no ends.
inline constexpr Msg ProfileCapped{-727, "The profile is open, and the surface is capped at its ends."};
// Says that the profile was kept so that the user knows it need not be given again.
inline constexpr Msg RevolutionRefused{
    -9337, "A turned surface needs two different angles and four facets each way. The profile was kept."};
inline constexpr Msg EnterTurnStart{-723, "Enter the angle at which the turning starts:"};
inline constexpr Msg EnterTurnEnd{-724, "Enter the angle at which it ends:"};
inline constexpr Msg WholeTurn{-719, "The profile turns all the way round."};
inline constexpr Msg HalfTurn{-720, "The profile turns half way round."};
// Together with HalfTurn it makes up the whole turn, without overlapping it.
inline constexpr Msg OtherHalfTurn{-721, "The profile turns the other half of the way round."};
// That is the 90 degrees on either side of zero.
inline constexpr Msg SideHalfTurn{-722, "The profile turns the half from a quarter back to a quarter on."};

inline constexpr Msg SelectPolygonsToDropOn{-984, "drop points onto"};  // joined to "Select the entity to "
inline constexpr Msg ClickDropPoint{-985, "Click where the marker is to drop onto the polygon below."};
// Three corners are the fewest that fix a plane, and without one there is nothing for a marker to
// land on.
inline constexpr Msg NoPolygonSelected{-9338,
                                       "Nothing that was selected is a 3D polygon with three corners. Select again."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Revolution{-47, "Turned", "Turned Surface", "Turn a profile about an axis"};
// The first of three choices for the profile, with ProfileClosed and ProfileCapped. Messages of
// the same three names exist in zk::msg.
inline constexpr Label ProfileOpen{-495, "Open", "Open Profile", "Leave the profile open"};
inline constexpr Label ProfileClosed{-274, "Closed", "Closed Profile",
                                     "Join the last point of the profile to its first"};
inline constexpr Label ProfileCapped{-81, "Capped", "Capped Profile", "Cap the turned surface at its ends"};
inline constexpr Label PickProfile{-466, "Click", "Click Polyline", "Turn a polyline that is in the drawing"};
// The one label in this header with a number above zero, so code must not take labels to be
// negative.
inline constexpr Label LeaveRevolution{14540, "Leave", "Leave the Tool", "Leave the surface of revolution"};
// Drops single markers, whereas DropMesh lays a whole mesh onto the polygons.
inline constexpr Label DropPoints{-383, "DropPnt", "Drop Points", "Drop markers onto 3D polygons"};

}  // namespace zk::lbl
