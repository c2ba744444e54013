/*
 * Holds the texts of the quick commands, each a Msg that pairs a number with its wording. The
 * numbers follow no order, but no two entries here share one. A setting with two states has a text
 * for each, and the command picks between them by the new value.
 */
#pragma once

#include "arch/lines/messages.h"
#include "base/message.h"
#include "dims/settings/messages.h"
#include "edit2d/identify/messages.h"

namespace zk::msg {
inline constexpr Msg OrthoOn{142, "Ortho is on: lines keep to the snap angles."};
inline constexpr Msg OrthoOff{143, "Ortho is off: lines run at any angle."};
inline constexpr Msg ExtensionOn{3930, "Snaps also find points beyond the ends of lines."};
inline constexpr Msg ExtensionOff{3931, "Snaps keep within the ends of lines."};
inline constexpr Msg SelectViewCentre{21, "Click the point to bring to the centre of the window."};
inline constexpr Msg SelectPointToMeasureFrom{768, "Click the point to measure from."};
inline constexpr Msg SelectDirection{3136, "Click a point in the direction to measure in."};

inline constexpr Msg SelectsEntities{1082, "Selecting by entity."};
inline constexpr Msg SelectsGroups{1083, "Selecting by group."};
inline constexpr Msg SelectsAreas{1084, "Selecting by area."};
inline constexpr Msg SelectsFences{1580, "Selecting by fence."};

inline constexpr Msg WallWidth{150, "Width of the wall:"};
inline constexpr Msg WallsByOutside{523, "Walls are drawn by their outside face."};

inline constexpr Msg LineSpacing{147, "Length of one repetition of the line type:"};
inline constexpr Msg SymbolHeight{867, "Elevation at which symbols are placed:"};
// The flag behind this pair is true for anticlockwise, so ArcsAnticlockwise is its "on" text and
// ArcsClockwise its "off" text.
inline constexpr Msg ArcsClockwise{567, "Arcs run clockwise."};
inline constexpr Msg ArcsAnticlockwise{690, "Arcs run anticlockwise."};

inline constexpr Msg NoLayerIsOn{9650, "No layer is on."};
inline constexpr Msg SnapSpacingX{148, "X spacing of the snap grid:"};
inline constexpr Msg SnapSpacingY{149, "Y spacing of the snap grid:"};

// These two sentences are written out before a reload begins. The two short names that follow go
// into the reload itself as its stop label, so a change to one kind of reload touches a text of
// each sort.
inline constexpr Msg XRefsReset{9651, "Reloading the references, with the layers that are on in their files."};
inline constexpr Msg XRefsRefreshed{9652, "Reloading the references, with their layers as they are."};
inline constexpr Msg ResetXRefsStep{4079, "Reload References"};
inline constexpr Msg RefreshXRefsStep{4080, "Refresh References"};
}  // namespace zk::msg

namespace zk::lbl {}  // namespace zk::lbl
