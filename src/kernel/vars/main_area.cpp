// The main area of the drawing variables. The store keeps its chain heads between them, at 1326-1341, 1636-1643,
// 1662-1677, 1680-1695, 1771-1794 and 1825-1832.
#include "kernel/vars/vars_layout.h"

namespace zk {
namespace {

// Open at 0 and closed at 1: a pan step of 0 fails, 0.5 and 1 pass, 1.5 fails. NaN fails as well,
// because both comparisons are false for it.
constexpr auto Fraction = [](double value) { return value > 0 && value <= 1; };
// One limit for the three counts of decimal places, those of distances, areas and the dimensions'
// own units, so a change here reaches them all together.
constexpr auto IsDecimalCount = Between(0, 12);

bool IsHatchStyle(HatchStyle style) {
    using enum HatchStyle;
    // The plain and the associative styles are two runs, each with its own test. A number that
    // falls between Ignore and AssociativeNormal is refused, where one range from Normal to
    // AssociativeIgnore would let it through. A style added outside both runs needs a test of its
    // own here.
    return Between(Normal, Ignore)(style) || Between(AssociativeNormal, AssociativeIgnore)(style);
}

// The check for `dims.target`, whose values have a hole that a single range cannot express.
bool IsGeneratedTarget(GeneratedTarget target) {
    // Nowhere is -2, apart from the run that goes from Display, 0, to Model3d, 4. It therefore
    // gets its own comparison, and -1, which names no target, does not slip in with it.
    return target == GeneratedTarget::Nowhere || UpTo(GeneratedTarget::Model3d)(target);
}

// Offsets here count from the start of the block, which MainAreaLayout puts at 7558. So `outline`
// lands at 7558, `filled` at 7559, `outlineColour` at 7560 and `fillColour` at 7564. The block has
// to end before 7569, where DrawingFields keeps `display.lights`.
Layout TrueTypeFields(TTFProperties& properties) {
    return {
        Field(0, properties.outline),
        Field(1, properties.filled),
        Field(2, properties.outlineColour),
        Field(6, properties.fillColour),
    };
}

// One record of an array, with offsets counted from the start of that record. MainAreaLayout
// repeats it every 36 bytes from 636, so the second view starts at 672 and its name at 692. Ten
// records fill the space up to the palette address at 996; an eleventh would run into it.
Layout QuickViewFields(QuickView& view) {
    // The name has the 12 bytes from 20 to 31, so QuickViewNameLength cannot grow beyond that
    // without reaching into `layerPosition`. That position may also be -1, one below the first
    // position, which is why its limit is not 0.
    return {
        Field(0, view.originX),
        Field(8, view.originY),
        Field(16, view.scaleIndex, IsListPosition),
        Text(20, view.name, QuickViewNameLength),
        Field(32, view.layerPosition, AtLeast(-1)),
    };
}

// Entries follow the topics of TDrawingVars, not the order in storage, so a member can move to
// another struct as long as it keeps its offset. An entry names no width; that follows from the
// member's type. The ints at 219, 223 and 227 lie 4 bytes apart, and `input.origin` fills 24 bytes
// from 544 up to the aperture at 568. Giving a member a wider type would make it reach into its
// neighbour.
Layout InputFields(TDrawingVars& v) {
    // Bit takes a byte and a bit within it, so the snap switches share bytes 632 and 633. Bit 4 of
    // byte 632 is skipped, and closing that gap would shift the meaning of stored bits. The eight
    // named sets use up byte 1274, with sets 0 and 2 active giving 5, so `append` sits in the next
    // byte. `insertionOnly` stands among the grid entries because its byte, 2102, follows the two
    // spare switches. Zero passes for `angleDivisions` and `aperture` because both give it a
    // meaning of its own.
    return {
        Field(572, v.units.distance.unitSystem, UpTo(UnitSystem::GroupedMillimetres)),
        Field(1020, v.units.distance.hideUnitMarks),
        Field(15, v.units.distance.stackedFractions),
        Field(1353, v.units.distance.fixedDecimals),
        Field(1354, v.units.distance.decimalPlaces, IsDecimalCount),
        Field(1016, v.units.angle.style, UpTo(AngleStyle::Grads)),
        Field(1443, v.units.angle.baseAngle),
        Field(1451, v.units.angle.clockwise),
        Field(1733, v.units.accuracy, Positive),
        Field(1211, v.units.showSign),
        Field(204, v.units.exchangeScale, Positive),

        Field(6, v.areas.acres),
        Field(1939, v.areas.fixedDecimals),
        Field(1644, v.areas.decimalPlaces, IsDecimalCount),
        Field(7, v.areas.pickOutline),
        Field(92, v.areas.perimeterSum, Between(SumSign::Subtract, SumSign::Add)),
        Field(122, v.areas.areaSum, Between(SumSign::Subtract, SumSign::Add)),

        Field(352, v.z.base),
        Field(360, v.z.height),
        Field(1655, v.z.byLayer),

        Field(192, v.input.style, UpTo(InputStyle::DirectionDistance)),
        Field(540, v.input.ortho),
        Field(109, v.input.orthoAfterFirstPoint),
        Field(182, v.input.angleDivisions, Between(0, 36)),
        Field(1342, v.input.followGridAngle),
        Field(542, v.input.fixedOrigin),
        Field(544, v.input.origin),
        Field(312, v.input.markPoints),
        Field(1550, v.input.markReferencePoints),
        Field(608, v.input.coordinateMode),

        Field(617, v.cursor.fullScreen),
        Field(162, v.cursor.size, AtLeast(1)),
        Field(150, v.cursor.axisLetters),
        Field(1902, v.cursor.northArrow),
        Field(151, v.cursor.hideOnSymbolDrag),
        Field(152, v.cursor.hideTextPreview),

        Bit(632, 0, v.snap.nearest),
        Bit(632, 1, v.snap.endPoint),
        Bit(632, 2, v.snap.midPoint),
        Bit(632, 3, v.snap.centre),
        Bit(632, 5, v.snap.quadrant),
        Bit(632, 6, v.snap.intersection),
        Bit(632, 7, v.snap.bisector),
        Bit(633, 0, v.snap.perpendicular),
        Bit(633, 1, v.snap.tangent),
        Bit(633, 2, v.snap.quick),
        Bit(633, 3, v.snap.divisionPoints),
        Bit(633, 4, v.snap.extension),
        Field(212, v.snap.divisions),
        Field(1846, v.snap.offsetPoints),
        Field(1847, v.snap.offset),
        Field(191, v.snap.allLayers),
        Field(216, v.snap.insideView),
        Field(217, v.snap.construction),
        Field(218, v.snap.constructionDrawn),
        Field(1741, v.snap.hatch),

        Field(219, v.grid.dotColour),
        Field(223, v.grid.crossColour),
        Field(227, v.grid.crossSize),
        Field(314, v.grid.minSpacing),
        Field(231, v.grid.originOnAllLayers),
        Field(2100, v.grid.spareSwitches[0]),
        Field(2101, v.grid.spareSwitches[1]),
        Field(2102, v.snap.insertionOnly),

        Field(238, v.selection.mode, UpTo(SelectionMode::Fence)),
        Field(108, v.selection.allLayers),
        Field(568, v.selection.aperture, AtLeast(0)),
        Field(232, v.selection.crossing),
        Field(1844, v.selection.alignToAngle),

        Field(1274, v.sets.active),
        Bit(1275, 7, v.sets.append),

        Bit(233, 0, v.textSearch.byContents),
        Bit(233, 1, v.textSearch.matchCase),
        Bit(233, 2, v.textSearch.byFont),
        Bit(233, 3, v.textSearch.bySize),
        Field(250, v.textSearch.size),
    };
}

// Fields are packed without padding, here as in the other lists: `layoutMode` takes byte 2033 and
// the int `currentSheet` starts right behind it at 2034. An ordinary struct laid over these bytes
// would not match, since the compiler would align its members. `scales.count` carries a check
// because PresetList::Used takes that many entries from an array of 18, and a larger count would
// lead past its end.
Layout DrawingFields(TDrawingVars& v) {
    // The ends of a view chain are two separate entries: those of `multiViews` are neighbours at
    // 166 and 174, but those of `saved` lie far apart at 24 and 114. `project.created` has just
    // the five bytes from 1532 to 1536, because 1537 belongs to `dims.automatic.startAtOnce` in
    // AnnotationFields. A longer date would overwrite that switch.
    return {
        Field(VersionOffset, v.version),
        Field(624, v.lists.scales.count, IsListPosition),
        Field(996, v.palette),

        Field(234, v.display.text),
        Field(1056, v.display.dimensions),
        Field(235, v.display.dimensionPoints),
        Field(350, v.display.hatches),
        Field(1728, v.display.hatchOvershoot),
        Field(236, v.display.weights),
        Field(237, v.display.lineTypes),
        Field(270, v.display.fills),
        Field(271, v.display.images),
        Field(272, v.display.attributes),
        Field(273, v.display.insertionPoints),
        Field(274, v.display.centreMarks),
        Field(7569, v.display.lights),
        Field(190, v.display.overshoot),
        Field(1679, v.display.useGlobalOvershoot),
        Field(280, v.display.globalOvershoot),
        Field(275, v.display.overshootOnPaper),
        Field(296, v.display.smallTextPixels, Between(0, 10)),
        Field(300, v.display.smallTextColour),
        Field(304, v.display.smallSymbolPixels, AtLeast(0)),
        Field(368, v.display.divisionFactor, Positive),
        Field(308, v.display.currentLayerOrder, UpTo(CurrentLayerOrder::InPlace)),
        Field(1921, v.display.layerViewLimits),
        Field(276, v.display.regenerateAfterReorder),
        Field(277, v.display.displayList),
        Field(278, v.display.singlePrecisionList),

        Field(318, v.view.panStep, Fraction),

        Field(24, v.views.saved.first),
        Field(114, v.views.saved.last),
        Field(166, v.views.multiViews.first),
        Field(174, v.views.multiViews.last),
        Field(4, v.views.restoreLayers),
        Field(5, v.views.linkDetails),

        Field(1904, v.viewer.lastView),
        Field(2104, v.viewer.materialsByColour),

        Field(1118, v.layers.current),
        Field(1436, v.layers.redrawOnSwitch),
        Field(1437, v.layers.menuMaskOn),
        Field(1438, v.layers.menuPosition, AtLeast(0)),

        Field(1082, v.plot.scaleIndex, IsListPosition),
        Field(1442, v.plot.colour),
        Field(1452, v.plot.penWidth),
        Field(1456, v.plot.sheetKind, AtMost(23)),
        Field(1464, v.plot.customWidth),
        Field(1472, v.plot.customLength),
        Field(1480, v.plot.centreX),
        Field(1488, v.plot.centreY),
        Field(1460, v.plot.rotated),
        Field(1496, v.plot.rotation),
        Field(1992, v.plot.rotationCentre),
        Field(2016, v.plot.zoomPercent, AtLeast(1)),
        Field(2020, v.plot.columns),
        Field(2024, v.plot.rows),
        Field(2028, v.plot.extentsOnly),
        Field(2029, v.plot.frameFromExtents),
        Field(2030, v.plot.hideEmptyFrameEdges),
        Field(2031, v.plot.showOtherDetails),
        Field(2032, v.plot.dragEntities),
        Field(2033, v.plot.layoutMode),
        Field(2034, v.plot.currentSheet, AtLeast(0)),
        Field(2038, v.plot.detailCount, AtLeast(0)),

        Field(1504, v.project.department),
        Field(1508, v.project.phase),
        Field(1512, v.project.billing),
        Field(1516, v.project.service),
        Field(1520, v.project.totalMinutes),
        Field(1524, v.project.periodMinutes),
        Field(1528, v.project.plotSeconds),
        Field(1532, v.project.created),
        Field(1538, v.project.lastUsed),
        Field(618, v.project.autosaveMinutes, AtLeast(0)),
    };
}

// The font kinds of texts, dimensions and reports are the neighbouring bytes 1289, 1290 and 1291,
// so FontKind has to stay one byte wide. Other enumerations here take four, such as the hatch
// style from 330 to 333. The width therefore has to be looked up for each type before a field is
// placed behind it.
Layout AnnotationFields(TDrawingVars& v) {
    // `ownUnits.unitSystem` runs to 110 because it holds 100 plus a UnitSystem: 103 selects system
    // 3, while 0 leaves the drawing's units in force. `centreMark` has no check, as both 0 and
    // negative sizes mean something. `text.aspect` and `hatch.scale` refuse 0 but let negative
    // values pass.
    return {
        Field(1289, v.text.fontKind, UpTo(FontKind::TrueType)),
        Field(508, v.text.size),
        Field(500, v.text.angle),
        Field(516, v.text.weight),
        Field(520, v.text.slant),
        Field(528, v.text.aspect, NonZero),
        Field(376, v.text.lineFactor),
        Field(110, v.text.justify, UpTo(TextJustify::Right)),
        Field(1367, v.text.sizeOnPaper),
        Field(1927, v.text.scaleDependent),
        Field(313, v.text.allCaps),
        Field(326, v.text.dynamicEntry),
        Field(1291, v.text.reportFontKind, UpTo(FontKind::TrueType)),

        Field(330, v.hatch.style, IsHatchStyle),
        Field(334, v.hatch.scale, NonZero),
        Field(342, v.hatch.angle),
        Field(126, v.hatch.origin),
        Field(1729, v.hatch.options),
        Field(327, v.hatch.showOutline),

        Field(258, v.arrows.style, UpTo(ArrowStyle::Symbol)),
        Field(404, v.arrows.size),
        Field(1146, v.arrows.weight),
        Field(1150, v.arrows.colour),
        Field(1938, v.arrows.asPolyline),
        Field(1930, v.arrows.headAtStart),
        Field(1937, v.arrows.polylineOption),

        Field(1290, v.dims.text.fontKind, UpTo(FontKind::TrueType)),
        Field(242, v.dims.text.size),
        Field(1207, v.dims.text.weight),
        Field(1223, v.dims.text.slant),
        Field(1231, v.dims.text.aspect),
        Field(1393, v.dims.text.colour),
        Field(1199, v.dims.text.gap),
        Field(10, v.dims.text.horizontalInside),
        Field(11, v.dims.text.horizontalOutside),
        Field(12, v.dims.text.aboveLine),
        Field(13, v.dims.text.placeAutomatically),
        Field(8, v.dims.lines.suppressFirst),
        Field(9, v.dims.lines.suppressSecond),
        Field(40, v.dims.lines.firstOffset),
        Field(48, v.dims.lines.secondOffset),
        Field(56, v.dims.lines.extension),
        Field(196, v.dims.lines.overshoot),
        Field(64, v.dims.lines.increment),
        Field(1043, v.dims.lines.fixedDistance),
        Field(1198, v.dims.lines.din),
        Field(32, v.dims.lines.centreMark),
        Field(104, v.dims.terminators.kind, UpTo(Terminator::Dot)),
        Field(16, v.dims.terminators.size),
        Field(262, v.dims.terminators.arrowRatio),
        Field(623, v.dims.terminators.filled),
        Field(1170, v.dims.terminators.tickWeight),
        Field(1397, v.dims.terminators.colour),
        Field(14, v.dims.tolerance.show),
        Field(1401, v.dims.tolerance.showLimits),
        Field(72, v.dims.tolerance.plus),
        Field(80, v.dims.tolerance.minus),
        Field(384, v.dims.tolerance.anglePlus),
        Field(392, v.dims.tolerance.angleMinus),
        Field(1795, v.dims.ownUnits.unitSystem, Between(0, 110)),
        Field(1799, v.dims.ownUnits.hideUnitMarks),
        Field(1800, v.dims.ownUnits.stackedFractions),
        Field(1801, v.dims.ownUnits.accuracy, Positive),
        Field(1809, v.dims.ownUnits.fixedDecimals),
        Field(1810, v.dims.ownUnits.decimalPlaces, IsDecimalCount),
        Field(1038, v.dims.automatic.run, UpTo(DimensionRun::Chain)),
        Field(1054, v.dims.automatic.markersOnly),
        Field(1042, v.dims.automatic.ignoreMarkers),
        Field(1923, v.dims.automatic.openingEdges),
        Field(1022, v.dims.automatic.minDistance),
        Field(1030, v.dims.automatic.missDistance),
        Field(1052, v.dims.automatic.allLayers),
        Field(1537, v.dims.automatic.startAtOnce),
        Field(1057, v.dims.automatic.running),
        Field(88, v.dims.direction, UpTo(DimensionDirection::Rotated)),
        Field(96, v.dims.angle),
        Field(1053, v.dims.associative),
        Field(1055, v.dims.keepCurrentStyle),
        Field(1463, v.dims.recordFlag),
        Field(1174, v.dims.target, IsGeneratedTarget),
    };
}

// A gap between two entries of this list is not free space. Bytes 416 to 419, between the weight
// and the line type of `side`, hold two switches of openings and then `symbols.explode` and
// `symbols.baseAtCentre`, which SymbolFields lists.
Layout WallFields(TDrawingVars& v) {
    // `centreLine` and `innerLines` are interleaved: colours at 424 and 428, weights at 432 and
    // 436, line types at 440 and 444. Neither is one contiguous block, so they cannot share a
    // function placed with At, as the quick views do, and each member has its own entry.
    // `walls.objects` at 1814 and `hideVertexNumbers` at 1888 are among the members that
    // InitOldDrawingDefaults overwrites for versions below 120000.
    return {
        Field(1561, v.walls.side.on),
        Field(1562, v.walls.side.outside),
        Field(400, v.walls.side.colour),
        Field(412, v.walls.side.weight),
        Field(420, v.walls.side.lineType),
        Field(424, v.walls.centreLine.colour),
        Field(428, v.walls.innerLines.colour),
        Field(432, v.walls.centreLine.weight),
        Field(436, v.walls.innerLines.weight),
        Field(440, v.walls.centreLine.lineType),
        Field(444, v.walls.innerLines.lineType),
        Field(628, v.walls.mode, UpTo(DrawingMode::Walls)),
        Field(1814, v.walls.objects),
        Field(1557, v.walls.kind, Between(WallKind::TwoLine, WallKind::FourLine)),
        Field(612, v.walls.justify, UpTo(WallJustify::Inside)),
        Field(186, v.walls.ends, UpTo(WallEnds::Cap)),
        Field(288, v.walls.width),
        Field(448, v.walls.outerLeaf),
        Field(487, v.walls.innerLeaf),
        Field(576, v.walls.cavity),
        Field(1888, v.walls.hideVertexNumbers),
        Field(328, v.walls.plainVertexMarks),

        Field(329, v.openings.byEdges),
        Field(351, v.openings.centreMarker),
        Field(416, v.openings.cutWall),
        Field(417, v.openings.inWall),
        Field(456, v.openings.onWallLayer),
        Field(584, v.openings.wallLayer),
        Field(457, v.openings.allLayers),
        Field(458, v.openings.markPoints),
        Field(459, v.openings.jambs),
        Field(460, v.openings.jambsInside),
        Field(592, v.openings.jambWidth),

        Field(495, v.doors.type, UpTo(DoorSwingType::Overhead)),
        Field(600, v.doors.swingAngle),
        Field(1004, v.doors.leafThickness),
        Field(1044, v.doors.height),
        Field(536, v.doors.swingMark, UpTo(SwingMark::Arc)),
        Field(461, v.doors.swingInCurrentColour),
        Field(1012, v.doors.swingColour),
        Field(499, v.doors.hingeFlippedByEdges),
        Field(541, v.doors.hingeFlippedByCentre),

        Field(543, v.windows.frameFullDepth),
        Field(1058, v.windows.frameDepth),
        Field(1066, v.windows.nearSill),
        Field(1074, v.windows.farSill),
        Field(1086, v.windows.glassSpacing),
        Field(1094, v.windows.sillHeight),
        Field(1102, v.windows.headHeight),
    };
}

// Neighbouring bytes often belong to different topics: 1114 is a cleanup switch, 1115 a geometry
// one, 1116 an edit one and 1117 geometry again, with the current layer's address following at
// 1118. Before a new offset is chosen, all the lists have to be searched for it, not just the one
// for its topic.
Layout ToolFields(TDrawingVars& v) {
    // The points are 24 bytes long and leave no slack: `lastMove` runs from 1239 to 1262 and
    // `rotateAngle` begins at 1263. `enlargeFactors` likewise fills 1402 to 1425, right before
    // `explode.mode`. `geometry.divisions` starts at 1, as nothing can be divided into 0 parts.
    return {
        Field(1110, v.polygons.sides),
        Field(1212, v.polygons.rectangle),
        Field(1190, v.polygons.dynamic),
        Field(279, v.polygons.centreMarker),
        Field(1186, v.polygons.byVertex),
        Field(1188, v.polygons.byDiameter),
        Field(1187, v.polygons.inscribed),

        Field(1351, v.curves.dynamic),
        Field(616, v.curves.previewSplines),
        Field(1127, v.curves.freehand, UpTo(FreehandOutput::Polyline)),
        Field(622, v.curves.polylineInput, Between(0, 7)),
        Field(1021, v.curves.polylineCovered),
        Field(1131, v.curves.polylineEditKey),

        Field(1135, v.cleanup.filletRadius),
        Field(1154, v.cleanup.firstChamfer),
        Field(1162, v.cleanup.secondChamfer),
        Field(153, v.cleanup.trimCorners),
        Field(1114, v.cleanup.trimByEntity),
        Field(1549, v.cleanup.menuActive),

        Field(1178, v.geometry.divisions, AtLeast(1)),
        Field(1115, v.geometry.goldenSection),
        Field(1213, v.geometry.offset),
        Field(1126, v.geometry.offsetThroughPoint),
        Field(1117, v.geometry.offsetTyped),

        Field(1239, v.edit.lastMove),
        Field(1143, v.edit.copyKeepsGroups),
        Field(1116, v.edit.multi),
        Field(1182, v.edit.dragLimit),
        Field(1144, v.edit.keepTextReadable),
        Field(1145, v.edit.takeLayerColour),
        Field(1263, v.edit.rotateAngle),
        Field(1292, v.edit.rotateCentre),
        Field(1368, v.edit.enlargeCentre),
        Field(1402, v.edit.enlargeFactors),
        Field(1278, v.edit.enlargeSpacingFactor),
        Field(1189, v.edit.enlargeByLength),
        Field(1191, v.edit.showArrayProgress),
        Field(1192, v.edit.stretchRegion, UpTo(StretchRegion::Fence)),

        Field(1926, v.clipboard.baseAtCentre),
        Field(1196, v.clipboard.autoRotate),
        Field(1197, v.clipboard.layersByName),
        Field(1221, v.clipboard.keepGroups),
        Field(1222, v.clipboard.atOrigin),
    };
}

// `symbols.explodedLayer` at 1362 and `explode.layer` at 1430 share a type and a limit but are
// separate settings, so changing one leaves the other alone. The same holds for `symbols.height`
// and `xrefs.height`.
Layout SymbolFields(TDrawingVars& v) {
    // `materialFromLayer` at 1325 is the last byte before chain heads that the store keeps from
    // 1326 to 1341, so it cannot become wider. The `xrefs` entries from 1956 to 1991 have no gap
    // either, and the plot's rotation centre follows at 1992. That leaves `inheritHighlight` on
    // its own at 1837.
    return {
        Field(462, v.symbols.scale),
        Field(1316, v.symbols.spacingFactor),
        Field(1343, v.symbols.angle),
        Field(486, v.symbols.autoRotate),
        Field(1843, v.symbols.mirrorWithKeys),
        Field(419, v.symbols.baseAtCentre),
        Field(1358, v.symbols.height, UpTo(PlacementHeight::Fixed)),
        Field(154, v.symbols.fixedHeight),
        Field(1951, v.symbols.heightOffInPlan),
        Field(1271, v.symbols.usePointZ),
        Field(1272, v.symbols.onPolygon),
        Field(1273, v.symbols.tiltWithPolygon),
        Field(1661, v.symbols.scaleByPlotScale),
        Field(1286, v.symbols.followPlotScale),
        Field(1287, v.symbols.inheritTextFlag),
        Field(1288, v.symbols.placedByMacro),
        Field(418, v.symbols.explode),
        Field(1362, v.symbols.explodedLayer, UpTo(ExplodedLayer::ByName)),
        Field(1324, v.symbols.showLayers),
        Field(1325, v.symbols.materialFromLayer),
        Field(1352, v.symbols.keepSources),
        Field(1366, v.symbols.attributesAllCaps),

        Field(1426, v.explode.mode, Between(ExplodeMode::Lines, ExplodeMode::Symbols)),
        Field(1430, v.explode.layer, UpTo(ExplodedLayer::ByName)),
        Field(1392, v.explode.keepGroups),
        Field(1434, v.explode.keepAttributeTags),

        Field(1435, v.templates.useSubFolder),

        Field(1952, v.browser.type, Between(BrowseType::Folder, BrowseType::Template)),
        Field(1953, v.browser.autoDivisions),
        Field(1954, v.browser.isometric),
        Field(1955, v.browser.rememberInDrawing),

        Field(1956, v.xrefs.dragRotation),
        Field(1957, v.xrefs.angle),
        Field(1965, v.xrefs.scale),
        Field(1973, v.xrefs.byCentre),
        Field(1974, v.xrefs.height, UpTo(PlacementHeight::Fixed)),
        Field(1978, v.xrefs.pickedHeight),
        Field(1986, v.xrefs.clipToView),
        Field(1987, v.xrefs.nestingOff),
        Field(1988, v.xrefs.openManager),
        Field(1989, v.xrefs.repeat),
        Field(1990, v.xrefs.askName),
        Field(1837, v.xrefs.inheritHighlight),
        Field(1991, v.xrefs.layersPerView),
    };
}

// Turns the rows of TextLayout into entries like those of the other lists. A new text setting
// therefore gets its offset and capacity there, not in the list for its topic. Names of quick
// views are the exception, since they repeat with their record.
Layout TextFields(TDrawingVars& v) {
    Layout layout;
    // Each row points to a string inside `v`, and that pointer is followed without a test, so a
    // row must not leave it null.
    for (const StoredText& row : TextLayout(v)) layout.push_back(Text(row.offset, *row.text, row.capacity));
    return layout;
}

}  // namespace

// The one list of the main area, joined from lists by topic and from blocks with relative offsets.
// The entries refer to members of `v`, so `v` has to outlive the result. No two entries may claim
// the same bytes, except for Bit entries with different bits, and none may touch the ranges of the
// store named at the top.
Layout MainAreaLayout(TDrawingVars& v) {
    // At shifts a whole block, so moving one means changing a single number. Each with a stride of
    // 36 puts quick view n at 636 + 36 * n, 708 for n = 2. The text flags at 1651 have four bytes,
    // as `z.byLayer` follows at 1655. `builtInSpacings` begins at 2200, clear of the last single
    // switch at 2104.
    return Join({
        InputFields(v),
        DrawingFields(v),
        AnnotationFields(v),
        WallFields(v),
        ToolFields(v),
        SymbolFields(v),
        TextFields(v),
        At(636, Each(v.views.quick, 36, QuickViewFields)),
        At(2200, Each(v.lineTypes.builtInSpacings)),
        At(1651, TextFlagFields(v.text.flags)),
        At(7558, TrueTypeFields(v.text.trueType)),
    });
}

}  // namespace zk
