// The texts that the modelling tools share.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The arc input. Each prompt is followed by what the arc is for, and a full stop: "Click the centre of the dome."
inline constexpr Msg ArcCentreOf{-110, "Click the centre of the "};
inline constexpr Msg ArcStartOf{-111, "Click where the arc starts, round the centre, on the "};
inline constexpr Msg ArcEndOf{-112, "Click where the arc ends on the "};
// The three prompts from here serve ArcMethod::TouchingLines. The first click is where the arc
// touches the first line, so with the corner it settles how far from the corner the arc begins;
// the third click need only lie somewhere on the second line, to give its direction.
inline constexpr Msg TangentArcFirstOf{-114, "Click the point where the arc leaves the first line, on the "};
inline constexpr Msg TangentArcCornerOf{-115, "Click the corner where the two lines meet, for the "};
inline constexpr Msg TangentArcThirdOf{-116, "Click a point on the second line, for the "};
inline constexpr Msg DiameterFirstOf{-117, "Click one end of the diameter of the "};
inline constexpr Msg DiameterSecondOf{-118, "Click the other end of the diameter of the "};
inline constexpr Msg ArcRimOf{-119, "Click a point on the circle of the "};
inline constexpr Msg ThreePointStartOf{-120, "Click where the arc starts on the "};
inline constexpr Msg ThreePointEndOf{-121, "Click where the arc ends on the "};
// ArcMethod::ThreePoints takes the start, the end and then the point between, so this text belongs
// to the third click, not the second.
inline constexpr Msg ThreePointThroughOf{-122, "Click a point that the arc passes through, on the "};
inline constexpr Msg CircleFirstOf{-124, "Click the first of three points on the circle of the "};
inline constexpr Msg CircleSecondOf{-125, "Click the second of three points on the circle of the "};
inline constexpr Msg CircleThirdOf{-126, "Click the third of three points on the circle of the "};
// The line is given by two clicks, this one and the next; the second of them is also the start of
// the arc.
inline constexpr Msg ContinuedFromOf{-127, "Click a point on the line that the arc continues, for the "};
inline constexpr Msg ContinuedStartOf{-128, "Click where that line ends and the arc starts, on the "};
inline constexpr Msg ContinuedEndOf{-129, "Click where the arc ends on the "};
// A whole sentence, so unlike the prompts above it takes no ending. It suits
// ArcFailure::Collinear: for (0,0), (1,1) and (2,2) the perpendicular bisectors are parallel and
// give no centre.
inline constexpr Msg NoCircleThrough{-123,
                                     "No circle passes through those points: they lie on a line. Click another point."};
// The counterpart for ArcFailure::LinesApart, also complete as it stands.
inline constexpr Msg LinesDoNotMeet{-546, "Those lines do not meet, so no arc touches both. Click another point."};
inline constexpr Msg ArcCounterClockwiseOn{-567, "Arcs run anticlockwise from their start."};
inline constexpr Msg ArcCounterClockwiseOff{-690, "Arcs run clockwise from their start."};

// The facets and the stiffness, which the tools ask of what they build and the 3D change of what it changes.
inline constexpr Msg EnterAroundDivisions{-264, "Enter the number of facets round the axis (4 to 36): "};
// The range is plain text: 36 equals MaxDivisions3d, while the 3D change takes its lower bound
// from the drawing's minDivisions. Changing either bound leaves these words as they are.
inline constexpr Msg EnterAcrossDivisions{
    -265, "Enter the number of facets across, from pole to pole or round the tube (4 to 36): "};
// No range is named here, and the 3D change stores the typed number without clamping it.
inline constexpr Msg EnterCurveFactor{-412, "Enter the stiffness of the 3D curves: "};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label ArcTangentToLines{-196, "2 Lines", "Tangent to Lines", "Draw an arc that touches two lines"};
inline constexpr Label AroundDivisions{-142, "Facets", "Facets Round", "Set the number of facets round the axis"};
inline constexpr Label AcrossDivisions{-143, "Facets 2", "Facets Across", "Set the number of facets across"};
inline constexpr Label CurveFactor{-220, "Stiff", "Stiffness", "Set the stiffness of 3D curves"};
inline constexpr Label RuledSurface{-404, "Ruled", "Ruled Surface", "Cover the space between two rails with triangles"};

}  // namespace zk::lbl
