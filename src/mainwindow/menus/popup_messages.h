// The texts of the entity menu.
#pragma once

#include "base/message.h"

namespace zk::msg {

// These constants are inline constexpr, so several sources can include the header and still share
// one object for each name.
inline constexpr Msg IdentifySubmenu{4579, "Identify"};

// The lines of the Identify menu: each before the value that the line shows.
inline constexpr Msg OnLayer{4397, "Layer: "};
// The space after the colon belongs to the text. It parts the label from the value, so a
// translation or a new label has to keep it.
inline constexpr Msg InColour{4398, "Colour: "};
inline constexpr Msg TextFont{4399, "Font: "};
inline constexpr Msg TextSize{4400, "Size: "};
inline constexpr Msg TextAngle{4401, "Angle: "};
// Reads the same as IdentifiedWeight but stays a constant of its own, just as Adopt keeps
// TextWeight apart from Weight. Merging the two would tie the wording for texts to that for other
// entities.
inline constexpr Msg TextWeight{4402, "Weight: "};
inline constexpr Msg TextSlant{4403, "Slant: "};
inline constexpr Msg TextAspect{4404, "Aspect: "};
inline constexpr Msg IdentifiedLineType{4405, "Line type: "};
inline constexpr Msg IdentifiedSpacing{4406, "Spacing: "};
inline constexpr Msg IdentifiedWeight{4407, "Weight: "};
inline constexpr Msg IdentifiedOvershoot{4408, "Overshoot: "};
inline constexpr Msg IdentifiedBase{4409, "Base height: "};
inline constexpr Msg IdentifiedTop{4410, "Top height: "};
// Adopt has BaseZ and HeightZ for the heights, but no value of its own for the lowest or the
// highest point.
inline constexpr Msg IdentifiedLowest{4412, "Lowest point: "};
inline constexpr Msg IdentifiedHighest{4413, "Highest point: "};

// The three link labels go with the view, url and file of EntityLinks. They carry no colon, unlike
// the labels of the Identify menu.
inline constexpr Msg LinkedView{3695, "Linked View"};
inline constexpr Msg LinkedAddress{3696, "Web Address"};
inline constexpr Msg LinkedFile{3697, "Linked File"};
inline constexpr Msg FixedTextIs{5520, "Keeps its angle: "};              // then SwitchedOn or SwitchedOff
inline constexpr Msg ClippedIs{5519, "Clipped: "};                        // then ClipApplies or ClipExempt
inline constexpr Msg ScaleDependentIs{5521, "Follows the plot scale: "};  // then SwitchedOn or SwitchedOff
// Two labels share this pair, so a change of wording here shows in both lines.
inline constexpr Msg SwitchedOn{5058, "yes"};                             // after FixedTextIs or ScaleDependentIs
inline constexpr Msg SwitchedOff{5059, "no"};                             // after FixedTextIs or ScaleDependentIs
// The answer is to the label and not to the constant's name: an entity exempt from clipping reads
// "Clipped: no", one that clipping applies to "Clipped: yes".
inline constexpr Msg ClipExempt{4910, "no"};                              // after ClippedIs
inline constexpr Msg ClipApplies{4909, "yes"};                            // after ClippedIs
inline constexpr Msg NoEntityMenuForPlots{9990, "The menu of plot frames"};
inline constexpr Msg PlotPenTable{4923, "Pen Table"};
inline constexpr Msg DrawingPenTable{4922, "The drawing's own"};
inline constexpr Msg RenameDetailItem{15206, "Rename Detail..."};
inline constexpr Msg RenameDetailTitle{15204, "Rename Detail"};

// The hatch submenu
inline constexpr Msg HatchSubmenu{4581, "Hatch"};
// The two kinds of hatch are whole texts, with no label to go before them.
inline constexpr Msg PlainHatch{4424, "Plain hatch"};
inline constexpr Msg AssociativeHatch{4423, "Associative hatch"};
inline constexpr Msg HatchPatternIs{4425, "Pattern: "};
inline constexpr Msg HatchScaleIs{4426, "Scale: "};
inline constexpr Msg HatchAngleIs{4427, "Angle: "};
// Has no colon, unlike the labels around it, so it reads as a complete line without a value.
inline constexpr Msg HatchOriginIs{4428, "Origin"};
inline constexpr Msg HatchIslandsAre{4429, "Islands: "};
inline constexpr Msg HatchBoundaryIs{4430, "Boundary: "};
// The three island texts complete HatchIslandsAre, which gives for example "Islands: outermost
// only". They start in lower case because they end a line that the label has begun.
inline constexpr Msg IslandsNormal{4431, "every other one hatched"};
inline constexpr Msg IslandsOutermost{4432, "outermost only"};
inline constexpr Msg IslandsIgnored{4433, "ignored"};
// Completes HatchBoundaryIs, as in "Boundary: shown".
inline constexpr Msg BoundaryShown{4434, "shown"};
inline constexpr Msg BoundaryHidden{4435, "hidden"};
inline constexpr Msg AdoptWholeHatch{4411, "Make all of it current"};

// Items for what the program cannot do here
inline constexpr Msg ViewIn3d{-1710, "View in 3D"};
inline constexpr Msg EditLampItem{21905, "Edit the Lamp in the Shading Settings..."};
inline constexpr Msg MaterialOfEntity{4815, "Material of the Entity..."};
inline constexpr Msg MaterialOfColour{4813, "Material of its Colour..."};
inline constexpr Msg MaterialOfLayer{4814, "Material of its Layer..."};
inline constexpr Msg ConvertToPolylineItem{-1842, "Convert to Polyline"};
inline constexpr Msg ExplodeTextItem{4757, "Explode into Plain Text"};
inline constexpr Msg EditSymbolInWindowItem{5685, "Edit in Own Window"};

}  // namespace zk::msg
