/*
 * Holds the texts of the arc solver: what it asks, what it reports, and the names of its menu
 * keys. The tables in solver_state.cpp tie a prompt, a label and, for a number, a report to one
 * field of the solver's record. A measure has its label here and its prompt in the message
 * namespace under the same name, so a new measure needs both as well as a table row.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

// A key is on when its field in the record has a value, whether the user gave it or it was derived
// from others.
inline constexpr Msg ChooseArcMeasure{
    1115, "Choose a measure of the arc that you know. Those that are on are settled; choose one to see it."};
// Shown when propagation gives no result. The whole record is emptied then, the earlier answers
// included, not just the last one.
inline constexpr Msg ArcMeasuresClash{1508, "No arc has those measures. They have been cleared."};
inline constexpr Msg PressAnyKey{281, "Press any key to continue."};

inline constexpr Msg SolverCentre{1116, "Click the centre of the arc."};
// The direction matters: the same two points given the other way round describe the rest of the
// circle.
inline constexpr Msg SolverStart{1117, "Click the start of the arc, from which it runs clockwise."};
inline constexpr Msg SolverEnd{1118, "Click the end of the arc."};
inline constexpr Msg SolverTangentPoint{1119, "Click where the tangents at the two ends of the arc meet."};
inline constexpr Msg SolverSweep{1120, "Enter the angle that the arc spans:"};
// An answer of 0 is passed over without a message, and the same holds for the chord and the arc
// length.
inline constexpr Msg SolverRadius{1121, "Enter the radius:"};
// Unlike the radius, this distance may be 0.
inline constexpr Msg SolverTangentLength{1122, "Enter the distance from an end to where the tangents meet:"};
inline constexpr Msg SolverChord{1123, "Enter the straight distance between the ends:"};
inline constexpr Msg SolverLength{1124, "Enter the length along the arc:"};
// An answer equal to the known direction at the other end is not taken.
inline constexpr Msg SolverStartDirection{1130, "Enter the direction of travel at the start:"};
inline constexpr Msg SolverEndDirection{1131, "Enter the direction of travel at the end:"};
inline constexpr Msg SolverStartAngle{1136, "Enter the direction from the centre to the start:"};
inline constexpr Msg SolverEndAngle{1137, "Enter the direction from the centre to the end:"};

// Each is followed by its value.
inline constexpr Msg SolvedSweep{1125, "The arc spans "};
// The closing space belongs to the text, because the formatted value is joined straight on.
inline constexpr Msg SolvedRadius{1126, "The radius is "};
inline constexpr Msg SolvedChord{1127, "The chord is "};
inline constexpr Msg SolvedLength{1128, "The length along the arc is "};
inline constexpr Msg SolvedTangentLength{1129, "The tangent length is "};
inline constexpr Msg SolvedStartDirection{1132, "The direction at the start is "};
inline constexpr Msg SolvedEndDirection{1133, "The direction at the end is "};
inline constexpr Msg SolvedStartAngle{1138, "The start angle is "};
inline constexpr Msg SolvedEndAngle{1139, "The end angle is "};

}  // namespace zk::msg

namespace zk::lbl {

// A label has a number, a short name, a longer name and a line of help. The short names here keep
// to eight characters or fewer.
inline constexpr Label SolverCentre{478, "Centre", "Centre", "Give or see the centre of the arc"};
inline constexpr Label SolverStart{479, "StartPt", "Start Point",
                                   "Give or see the end from which the arc runs clockwise"};
inline constexpr Label SolverEnd{480, "EndPt", "End Point", "Give or see the end to which the arc runs"};
inline constexpr Label SolverTangentPoint{481, "TanPt", "Tangent Point",
                                          "Give or see where the tangents at the two ends meet"};
inline constexpr Label SolverSweep{482, "Sweep", "Sweep", "Give or see the angle that the arc spans"};
inline constexpr Label SolverRadius{483, "Radius", "Radius", "Give or see the radius of the arc"};
inline constexpr Label SolverTangentLength{484, "TanLen", "Tangent Length",
                                           "Give or see the distance from an end to where the tangents meet"};
inline constexpr Label SolverChord{485, "Chord", "Chord", "Give or see the straight distance between the ends"};
inline constexpr Label SolverLength{486, "ArcLen", "Arc Length", "Give or see the length along the arc"};
inline constexpr Label SolverStartDirection{487, "StartDir", "Start Direction",
                                            "Give or see the direction of travel at the start"};
inline constexpr Label SolverEndDirection{488, "EndDir", "End Direction",
                                          "Give or see the direction of travel at the end"};
// Offered only while the known measures yield a complete arc.
inline constexpr Label SolverCreate{489, "Create", "Create", "Add the arc to the drawing"};
inline constexpr Label SolverStartAngle{490, "StartAng", "Start Angle",
                                        "Give or see the direction from the centre to the start"};
inline constexpr Label SolverEndAngle{491, "EndAng", "End Angle",
                                      "Give or see the direction from the centre to the end"};

}  // namespace zk::lbl
