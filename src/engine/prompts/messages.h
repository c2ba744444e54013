/*
 * Holds the texts for entering points and for the commands close to it, as numbered constants that
 * code passes on by name. The entries marked Msg::Data are values for the code, here key maps and
 * file extensions, and not sentences to be read.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg PointMarksOn{200, "Every point that you enter leaves a small cross."};
inline constexpr Msg PointMarksOff{201, "Entered points leave no mark."};
inline constexpr Msg PointsIn3dOn{728, "Points are now entered in 3D."};
inline constexpr Msg PointsIn3dOff{729, "Points are now entered in the view."};

// A key's place in either text decides its command; a middle dot keeps a place free. See docs/keys.md.
inline constexpr Msg CommandKeys{
    1140,
    "\267npozuMs<{>\267t+\267\267=f/xXh`*\\_^wWjJkKmcregalv;:T\267\267\267\267\267\267\267\267\267\267"
    "b\267?[]'y\267&\267\267dFi!\267RSE",
    Msg::Data};
inline constexpr Msg SecondCommandKeys{
    1141,
    "\267NPOZU\267\267\267\267\267\267\267\267\267\267\267\267\267\267\267H~\267\267\267\267\267\267\267"
    "\267\267\267\267C\267\267GA\267V\267\267\267\267\267\267\267\267\267\267\267\267\267B\267\267\267"
    "\267\267Y\267\267\267\267D\267I",
    Msg::Data};

// The two kinds of macro file.
inline constexpr Msg MacroExtension{1153, ".zmc", Msg::Data};
inline constexpr Msg CompiledMacroExtension{4616, ".zmx", Msg::Data};

inline constexpr Msg RelativeDistance{970, "Distance from the last point:"};
inline constexpr Msg RelativeAngle{971, "Angle from the last point:"};
inline constexpr Msg AbsoluteDistance{972, "Distance from the origin:"};
inline constexpr Msg AbsoluteAngle{973, "Angle:"};
// These four also stand in the Cartesian rows of the table in model/point3d.cpp, next to RelativeZ
// and AbsoluteZ, so that a new wording shows in 3D input too.
inline constexpr Msg RelativeX{974, "X distance from the last point:"};
inline constexpr Msg RelativeY{975, "Y distance from the last point:"};
inline constexpr Msg AbsoluteX{976, "X distance from the origin:"};
inline constexpr Msg AbsoluteY{977, "Y distance from the origin:"};
// GetPointState writes this when the parallel view key comes while the asker demands a plan view.
inline constexpr Msg CommandNeedsPlan{1593, "This command works in plan. Finish it before you change the projection."};
inline constexpr Msg ViewToLink{-882, "Choose the view to link to, or type a name for the present one:"};

// The two picks of whatever works on a pair of lines.
inline constexpr Msg ClickFirstLine{514, "Click the first line."};
inline constexpr Msg ClickSecondLine{515, "Click the second line."};

inline constexpr Msg ZBase{154, "Elevation of the base of new entities:"};
inline constexpr Msg ZHeight{155, "Elevation of the top of new entities:"};
}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label PreviousPage{53, "ScrlBack", "Scroll Back", "Show the previous page of the list"};
inline constexpr Label NextPage{52, "ScrlFwrd", "Scroll Forward", "Show the next page of the list"};

}  // namespace zk::lbl

namespace zk::lbl {

inline constexpr Label PointMarks{71, "Marks", "Point Marks", "Leave a small cross at every point that is entered"};

}  // namespace zk::lbl
