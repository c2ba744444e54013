#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NoCorner{451, "These two do not meet, even when lengthened."};
inline constexpr Msg SameEntityTwice{776, "That is the entity chosen first. Click another one."};
inline constexpr Msg LinkedWallLine{2245, "That line is a linked wall line, which this tool leaves alone."};
inline constexpr Msg CornerOnLockedLayer{2501, "That entity is on a locked layer. Click another one."};

inline constexpr Msg FilletRadiusIs{448, "Fillet radius: "};  // then the radius and a full stop
inline constexpr Msg ClickFirstToFillet{449, "Click the first line, arc, circle or wall to round off."};
inline constexpr Msg ClickSecondToFillet{450, "Click the second one, on the part to keep."};
inline constexpr Msg EnterFilletRadius{446, "Enter the radius of the fillets:"};
inline constexpr Msg TrimCornersOn{197, "Fillets and chamfers now shorten or lengthen what they join."};
inline constexpr Msg TrimCornersOff{198, "Fillets and chamfers now leave what they join as it is."};
inline constexpr Msg FilletWallWithOther{5124, "A wall is rounded off only with another wall. Click a wall."};
inline constexpr Msg WallStylesDiffer{5173, "The two walls have different styles. Nothing was changed."};
inline constexpr Msg FilletTooWide{
    5176, "The fillet radius is too large for the space between the two circles. Nothing was changed."};

inline constexpr Msg ChamferDistancesAre{952, "Chamfer distances: "};  // then the first distance
inline constexpr Msg ChamferAnd{953, " and "};                         // then the second distance and a full stop
inline constexpr Msg ClickFirstToChamfer{931, "Click the first line or wall to chamfer, on the part to keep."};
inline constexpr Msg ClickSecondToChamfer{932, "Click the second line or wall, on the part to keep."};
inline constexpr Msg EnterFirstChamfer{933, "Enter the chamfer distance on the first line:"};
inline constexpr Msg EnterSecondChamfer{934, "Enter the chamfer distance on the second line:"};
inline constexpr Msg ChamferLineWithWall{5123, "A line and a wall cannot be chamfered together. Click two of a kind."};

inline constexpr Msg ClickFirstToTrim{935, "Click the first line, arc, circle or wall, on the part to keep."};
inline constexpr Msg ClickSecondToTrim{936, "Click the second line, arc or circle, on the part to keep."};
inline constexpr Msg ClickSecondWallToTrim{4729, "Click the second wall, on the part to keep."};
inline constexpr Msg NothingToTrim{4725, "There is no line, arc, circle or wall there. Click closer to one."};
inline constexpr Msg NoCurveToTrim{4726, "There is no line, arc or circle there. Click closer to one."};
inline constexpr Msg NoWallToTrim{4727, "There is no wall there. Click closer to one."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Fillet{45, "Fillet", "Fillet", "Round off the corner between two entities with an arc"};
inline constexpr Label FilletRadius{40, "Radius", "Fillet Radius", "Enter the radius of the fillets"};
inline constexpr Label TrimCorners{82, "Trim", "Trim Both", "Shorten or lengthen what a fillet or chamfer joins"};
inline constexpr Label Chamfer{396, "Chamfer", "Chamfer", "Cut off the corner between two lines or walls"};
inline constexpr Label ChamferDistances{402, "Distance", "Distances", "Enter the two chamfer distances"};
inline constexpr Label TwoLineTrim{398, "2-Trim", "Two-Line Trim", "Trim or lengthen two entities to where they meet"};

}  // namespace zk::lbl
