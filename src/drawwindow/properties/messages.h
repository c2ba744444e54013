// The texts of the properties dialog.
#pragma once

#include "base/message.h"
#include "fileio/memo/messages.h"  // the colour row

namespace zk::msg {

// ObjectProperties::Title joins this straight onto the type name, so the leading space is part of
// the text: without it "Line" would become "LineProperties".
inline constexpr Msg PropertiesTitle{4798, " Properties"};  // after the name of the kind
inline constexpr Msg PropertiesApply{3730, "Apply"};
inline constexpr Msg MoreButton{4797, "..."};
inline constexpr Msg SymbolEntityList{4803, "Entity of the symbol:"};
inline constexpr Msg ApplyBeforeSwitching{4804, "Apply the changes to this entity before you go to the next?"};
inline constexpr Msg ShowPreviewBox{-1653, "Show a 3D preview"};
inline constexpr Msg PreviewMaterials{5161, "With materials"};
inline constexpr Msg PreviewGround{-1655, "With the ground plane"};
inline constexpr Msg PreviewWindow{2194, "Preview"};
inline constexpr Msg PreviewGroup{5162, "3D preview"};

// General rows
inline constexpr Msg LayerRow{2499, "Layer"};
inline constexpr Msg SpacingRow{3284, "Line type spacing"};
inline constexpr Msg PenStyleRow{4807, "Pen line type"};
inline constexpr Msg OvershootRow{4808, "Overshoot"};
inline constexpr Msg PenFactorRow{3283, "Pen line type scale"};
inline constexpr Msg MaterialRow{3519, "Material"};
// Replaces the first entry of the material list while objects are shown by material and the
// entity's colour number is also the number of a material.
inline constexpr Msg MaterialByColour{5159, "< By colour >"};
// Takes the same place when objects are not shown by material and the entity's layer has a
// material.
inline constexpr Msg MaterialByLayer{5160, "< By layer >"};
inline constexpr Msg LinkedViewRow{5313, "Linked view"};

// Hatch and fill
inline constexpr Msg HatchPatternRow{2804, "Hatch pattern"};
inline constexpr Msg HatchScaleRow{-1807, "Hatch scale"};
inline constexpr Msg HatchAngleRow{-1808, "Hatch angle"};
inline constexpr Msg HatchBoundaryRow{-1803, "Hatch boundary shown"};
inline constexpr Msg HatchFollowsOriginRow{-1804, "Hatch moves with it"};
inline constexpr Msg HatchFollowsAngleRow{-1805, "Hatch turns with it"};
inline constexpr Msg HatchFollowsScaleRow{-1806, "Hatch scales with it"};
inline constexpr Msg HasFillRow{-1584, "Filled"};
inline constexpr Msg FillRow{-1585, "Fill"};
inline constexpr Msg FillAttributeRow{-1809, "Fill keeps its outline"};

// Elevations and sizes
inline constexpr Msg BaseRow{-1752, "Base elevation"};
// An elevation, not a distance from the base: base 100 and top 350 make something 250 thick.
inline constexpr Msg HeightRow{-1753, "Top elevation"};
// Replaces the two elevations for a polyline whose matrix is not the identity; it is top minus
// base.
inline constexpr Msg ThicknessRow{-1843, "Thickness"};
inline constexpr Msg WallHeightRow{-1577, "Wall height"};
inline constexpr Msg RadiusRow{-1598, "Radius"};
// For kinds divided in one direction; those divided in two use the next pair instead.
inline constexpr Msg DivisionsRow{-1649, "Divisions"};
inline constexpr Msg FirstDivisionsRow{-1650, "Divisions around"};
inline constexpr Msg SecondDivisionsRow{-1651, "Divisions across"};
// AddAnglePair gives each row of a pair the number of the other, so renumbering one also changes
// what its partner is given.
inline constexpr Msg StartAngleRow{-1600, "Start angle"};
inline constexpr Msg EndAngleRow{-1601, "End angle"};
inline constexpr Msg ClosedRow{-1602, "Closed"};
inline constexpr Msg RotationRow{-1599, "Rotation"};
// Cones and truncated cones share it; the value behind it is the z of the apex or of the top
// centre.
inline constexpr Msg ConeHeightRow{-1586, "Height"};
inline constexpr Msg CylinderHeightRow{-1587, "Height"};
inline constexpr Msg BottomRadiusRow{-1588, "Bottom radius"};
inline constexpr Msg TopRadiusRow{-1589, "Top radius"};
inline constexpr Msg TorusRadiusRow{-1596, "Radius of the ring"};
inline constexpr Msg TubeRadiusRow{-1597, "Radius of the tube"};
// Torus and dome share this pair; their second pair of angles has texts of its own.
inline constexpr Msg AroundStartRow{-1590, "Start angle around"};
inline constexpr Msg AroundEndRow{-1591, "End angle around"};
inline constexpr Msg UpStartRow{-1592, "Start angle up"};
inline constexpr Msg UpEndRow{-1593, "End angle up"};
inline constexpr Msg TubeStartRow{-1594, "Start angle of the tube"};
inline constexpr Msg TubeEndRow{-1595, "End angle of the tube"};
inline constexpr Msg StiffnessRow{-1795, "Stiffness"};

// Placement
inline constexpr Msg ScaleXRow{-1810, "Scale X"};
inline constexpr Msg ScaleYRow{-1811, "Scale Y"};
inline constexpr Msg ScaleZRow{-1812, "Scale Z"};
inline constexpr Msg RotationXRow{-1813, "Rotation about X"};
inline constexpr Msg RotationYRow{-1814, "Rotation about Y"};
inline constexpr Msg RotationZRow{-1815, "Rotation about Z"};

// Texts, dimensions and references
inline constexpr Msg FontRow{5006, "Font"};
inline constexpr Msg TextRow{-1751, "Text"};
inline constexpr Msg TextEditTitle{-1565, "Text"};
inline constexpr Msg UnderlineRow{4739, "Underlined"};
inline constexpr Msg OverlineRow{4740, "Overlined"};
inline constexpr Msg ScaledRow{5261, "Size on paper"};
inline constexpr Msg DimTextColourRow{4722, "Text colour"};
inline constexpr Msg DimTickColourRow{4723, "Terminator colour"};
inline constexpr Msg DimUnitsRow{4724, "Units"};
// Offered for unit codes 100 and 104, the architectural units and fractional inches.
inline constexpr Msg DimStackedRow{-1775, "Stacked fractions"};
inline constexpr Msg DimUnitMarksRow{-1776, "Unit marks"};
inline constexpr Msg DimOwnDecimalsRow{-1777, "Decimal places of its own"};
// Appears once the row above is ticked and the rows are built again.
inline constexpr Msg DimDecimalsRow{-1778, "Decimal places"};
// The dimension stores the opposite, a flag that leaves the line out.
inline constexpr Msg DimFirstExtensionRow{-1799, "First extension line"};
inline constexpr Msg DimSecondExtensionRow{-1800, "Second extension line"};
inline constexpr Msg XrefRow{5533, "Nested references"};
// Goes with a true value: the rows pass the Off text first and this one second.
inline constexpr Msg SwitchOn{5535, "On"};
inline constexpr Msg SwitchOff{5534, "Off"};
inline constexpr Msg SurfaceRow{2186, "Surface in 3D"};

// Arrows
inline constexpr Msg ArrowSizeRow{5428, "Text size of the arrowheads"};
inline constexpr Msg ArrowFactorRow{5429, "Arrowhead size, times the text size"};
inline constexpr Msg ArrowRatioRow{5430, "Arrowhead length to width"};
inline constexpr Msg ArrowWeightRow{5431, "Arrowhead weight"};
inline constexpr Msg ArrowColourRow{5432, "Arrowhead colour"};
inline constexpr Msg ArrowStyleRow{5462, "Arrowheads"};
// Offered for the closed and the circle style.
inline constexpr Msg ArrowFilledRow{5463, "Filled arrowheads"};

}  // namespace zk::msg
