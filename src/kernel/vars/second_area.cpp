// The second area of the drawing variables: mostly the settings of the 3D commands.
#include "kernel/vars/vars_layout.h"

namespace zk {
namespace {

// The count that the model settings start with is also the highest allowed. Both ends belong to
// the range, as in the other uses of Between: Between(ArcHeight::Base, ArcHeight::Top) has just
// those two values to admit.
constexpr auto IsDivisionCount = Between(1, DefaultDivisions);

// Fields are grouped by the structure they fill, not by position: the first lies at 1020 and the
// next at 44. The position in each entry is therefore what counts, and moving a line changes
// nothing in the area. No width is written here, so the room of a member shows only from its
// neighbours across all the lists: `walls.innerLines.spacing` at 356 has 8 bytes, because
// ModelFields goes on at 364. The rounding increments must be positive, as nothing can be rounded
// to multiples of zero.
Layout DraftingFields(TDrawingVars& v) {
    return {
        Field(1020, v.areas.unitSystem, UpTo(UnitSystem::GroupedMillimetres)),

        Field(44, v.input.style3d, UpTo(InputStyle3d::AbsoluteSpherical)),
        Field(984, v.input.dynamicDrag),

        Field(48, v.snap.controlPoints),

        Field(49, v.selection.controlPoints),

        Field(50, v.display.curvePoints),
        Field(51, v.display.meshNets),
        Field(52, v.display.meshPoints),
        Field(53, v.display.slabPoints),
        Field(54, v.display.useCurrentDivisions),

        Field(983, v.hatch.boundaryVisible),

        Field(327, v.dims.rounding.on),
        Field(328, v.dims.rounding.method, UpTo(RoundingMethod::Down)),
        Field(332, v.dims.rounding.imperialIncrement, Positive),
        Field(340, v.dims.rounding.metricIncrement, Positive),

        Field(348, v.walls.centreLine.spacing),
        Field(356, v.walls.innerLines.spacing),
        Field(978, v.walls.linkLines),

        Field(637, v.article.active),
    };
}

// Positions are packed without padding: the point at 61 takes three doubles and ends at 85, where
// the next begins. Byte 222 is shared by three flags, one bit each, so it must not be given to a
// whole field. The cone angle stays clear of 0, where the cone has no width, and of pi, where it
// flattens into a plane. The oblique ratio may be negative but not zero. The viewer's material
// file and background bitmap have no field here; LoadO2cViewerSettings fills them from the ini
// file.
Layout ViewFields(TDrawingVars& v) {
    return {
        Field(55, v.view.projection, UpTo(ProjectionKind::Back)),
        Field(59, v.view.clipOn),
        Field(60, v.view.clipIgnoresZ),
        Field(61, v.view.clipMin),
        Field(85, v.view.clipMax),
        Field(109, v.view.centre),

        Field(36, v.views.perspectiveSetup),

        Field(133, v.perspective.eye),
        Field(157, v.perspective.target),
        Field(181, v.perspective.eyeHeight),
        Field(189, v.perspective.targetHeight),
        Field(197, v.perspective.coneAngle, Between(Fuzz, std::numbers::pi - Fuzz)),
        Field(205, v.perspective.distance),
        Field(213, v.perspective.scale),
        Field(221, v.perspective.byConeAngle),
        Bit(222, 0, v.perspective.keysPan),
        Bit(222, 1, v.perspective.keepTarget),
        Bit(222, 2, v.perspective.orbitTarget),

        Field(223, v.walk.step),
        Field(231, v.walk.turnAngle),
        Field(239, v.walk.shift),
        Field(247, v.walk.tiltAngle),
        Field(255, v.walk.dragScale),

        Field(263, v.oblique.type, UpTo(ObliqueType::Elevation)),
        Field(267, v.oblique.angle),
        Field(275, v.oblique.ratio, NonZero),

        Field(283, v.viewMarker.x),
        Field(291, v.viewMarker.y),
        Field(299, v.viewMarker.radius),

        Field(307, v.hide.clipToWindow),
        Field(308, v.hide.tiled),
        Field(309, v.hide.tilesX, Between(1, 100)),
        Field(313, v.hide.tilesY, Between(1, 100)),
        Field(317, v.hide.tolerance, AtLeast(0.0)),
        Field(325, v.hide.capArcs),
        Field(326, v.hide.capEllipses),

        Field(1074, v.viewer.objectsByMaterial),
        Field(1075, v.viewer.useXRefLights),
        Field(1076, v.viewer.smoothDistance),
        Field(1084, v.viewer.smoothAngle),
        Field(1092, v.viewer.groundPlane),
        Field(1093, v.viewer.groundPlaneAtBase),
        Field(1094, v.viewer.groundPlaneHeight),
        Field(1102, v.viewer.groundPlaneEnlargement, Positive),
        Field(1110, v.viewer.backgroundColour),
        Field(1114, v.viewer.lights),
        Field(1118, v.viewer.rememberLastView),
    };
}

// The check has to match where an enumeration starts. Those that begin at 0 use UpTo, while
// ArcHeight, PolyMode, SlabMode and SlabAlignment begin at 1 and need Between, which keeps 0 out.
// SlabMode::FromBase is thus 1 but BlockHeightMode::FromBase is 0, and the two cannot be
// exchanged. An enumerator added after the last one needs its limit raised here. Heights, radii,
// angles and the slab thickness carry no check, so code that uses them cannot count on a sign or
// an order of start and end.
Layout ModelFields(TDrawingVars& v) {
    return {
        Field(364, v.model.firstHeight),
        Field(372, v.model.secondHeight),
        Field(380, v.model.heightStep),
        Field(388, v.model.pointHeight, UpTo(HeightChoice::Top)),
        Field(392, v.model.lineHeights, UpTo(Line3dHeights::Typed)),
        Field(396, v.model.arcHeight, Between(ArcHeight::Base, ArcHeight::Top)),
        Field(400, v.model.markerHeight, UpTo(MarkerHeight::Typed)),
        Field(404, v.model.chainPieces),
        Field(405, v.model.pointFuzz, Positive),
        Field(413, v.model.divisions, IsDivisionCount),
        Field(417, v.model.secondDivisions, IsDivisionCount),
        Field(421, v.model.minDivisions, IsDivisionCount),
        Field(425, v.model.arcMethod, Between(0, 6)),
        Field(429, v.model.arcCounterClockwise),
        Field(430, v.model.closeArcs),

        Field(431, v.slabs.family, Between(PolyMode::Polygons, PolyMode::Slabs)),
        Field(435, v.slabs.polygonHeight, UpTo(HeightChoice::Top)),
        Field(439, v.slabs.flipNormal),
        Field(440, v.slabs.mode, Between(SlabMode::FromBase, SlabMode::BaseToTop)),
        Field(444, v.slabs.thickness),
        Field(452, v.slabs.alongNormal),
        Field(453, v.slabs.verticalSpan, UpTo(VerticalSpan::FirstToSecond)),
        Field(457, v.slabs.alignment, Between(SlabAlignment::Left, SlabAlignment::Right)),
        Field(461, v.slabs.inclineMethod, Between(0, 6)),
        Field(465, v.slabs.blockHeight, UpTo(BlockHeightMode::BaseToTop)),
        Field(469, v.slabs.blockByThreePoints),

        Field(470, v.solids.cylinderRadius),
        Field(478, v.solids.cylinderStart),
        Field(486, v.solids.cylinderEnd),
        Field(494, v.solids.vertical),
        Field(495, v.solids.domeStart),
        Field(503, v.solids.domeEnd),
        Field(511, v.solids.tubeRadius),
        Field(519, v.solids.tubeStart),
        Field(527, v.solids.tubeEnd),

        Field(535, v.surfaces.meshDivisions, IsDivisionCount),
        Field(539, v.surfaces.secondMeshDivisions, IsDivisionCount),
        Field(543, v.surfaces.curveType, UpTo(ContourEnds::Tangent)),
        Field(547, v.surfaces.curveDivisions, IsDivisionCount),
        Field(551, v.surfaces.curveFactor),
        Field(559, v.surfaces.flattenCurves),
        Field(560, v.surfaces.profile, UpTo(RevProfile::Capped)),
        Field(564, v.surfaces.revolveStart),
        Field(572, v.surfaces.revolveEnd),

        Field(580, v.edit3d.moveCopies),
        Field(581, v.edit3d.mirrorCopies),
        Field(582, v.edit3d.rotateCopies),
        Field(583, v.edit3d.enlargeCopies),
        Field(584, v.edit3d.stretchCopies),
        Field(585, v.edit3d.enlargeFactors),
        Field(609, v.edit3d.rotateAngles),
        Field(633, v.edit3d.rotateAxis, Between(0, 2)),
    };
}

}  // namespace

// The two arrays with an element for each projection slot come first, placed from 0 and from 32.
// The addresses must end by 32 and the flags by 36, where ViewFields puts
// `views.perspectiveSetup`, so another slot would not fit without moving what follows. A new field
// needs a position that is free in all five parts, not just in its own list.
Layout SecondAreaLayout(TDrawingVars& v) {
    return Join({
        At(0, Each(v.views.ofProjection)),
        At(32, Each(v.views.notSetUp)),
        DraftingFields(v),
        ViewFields(v),
        ModelFields(v),
    });
}

}  // namespace zk
