/*
 * Holds the wording of the polyline tools as constants: prompts, refusals and pieces of reports in
 * `msg`, button captions and help in `lbl`. Nothing is put together here; the code that reports
 * joins the pieces around its counts and measures, so the spaces at their edges are part of the
 * text. The joining and corner code takes its refusals from this set. A refusal which says that
 * nothing was changed binds the code that gives it: it has to come before the first write.
 */
#pragma once

#include "base/message.h"
#include "engine/polyline/messages.h"        // the editor's title
#include "kernel/model/measures/messages.h"  // the perimeter

namespace zk::msg {

inline constexpr Msg ChooseEditOption{482, "Choose what to do to a polyline, then click it."};
inline constexpr Msg ClickSideForVertex{3580, "Click the side of a polyline where a vertex is to go."};
inline constexpr Msg ClickVertexToDelete{3581, "Click the vertex of a polyline to delete."};
inline constexpr Msg ClickVertexToMove{3582, "Click the vertex of a polyline to move."};
inline constexpr Msg ClickSideToBend{3583,
                                     "Click the side of a polyline to bend into an arc, or an arc to straighten."};
inline constexpr Msg ClickArcToBend{3584, "Click the arc side of a polyline to bend anew."};
// Names just the kinds that PickJoinSeed accepts; a polyline under the click is answered with
// JoinSeedIsPolyline.
inline constexpr Msg ClickLineToJoin{3586, "Click a line or arc to join with those that continue it."};
inline constexpr Msg ClickSideToMove{3587, "Click the side of a polyline to move."};
inline constexpr Msg ClickSideToOpen{3588, "Click the side of a polyline to take out."};
inline constexpr Msg ClickPolylineToClose{3589, "Click the polyline to close."};
// In plan the base and the top of a polyline fall on each other, so a click there could not tell
// which height is meant.
inline constexpr Msg ClickPolylineHeight{5524, "Click the polyline at the height to change, in a 3D view."};
// Asks for a closed polyline in advance; SurfaceNeedsClosed is the answer when an open one is
// clicked.
inline constexpr Msg ClickPolylineSurface{3912, "Click the closed polyline whose surface is to be switched."};

inline constexpr Msg NoPolylineThere{3593, "There is no polyline there. Click closer to one."};
inline constexpr Msg PolylineNotFlat{5306, "That polyline is not seen face on. Show it in plan, or use the heights."};
// The layer has to be tested before the edit begins, or the second sentence would be untrue.
inline constexpr Msg PolylineLocked{4585, "That polyline is on a locked layer. Nothing was changed."};
inline constexpr Msg EditStepEnded{3595,
                                   "The edit was left half done and nothing was changed. Click the polyline again."};
inline constexpr Msg NoSideThere{3621, "There is no side of a polyline there. Click closer to one."};
inline constexpr Msg NoVertexThere{3613, "There is no vertex of a polyline there. Click closer to one."};
inline constexpr Msg SideIsArc{3615, "That side is an arc, which cannot be moved parallel. Click a straight side."};
// The counterpart of SideIsArc: that one turns away an arc where a straight side is needed, this
// one the reverse.
inline constexpr Msg SideIsStraight{3616, "That side is straight. Click an arc side."};
// A side moved parallel to itself ends where its line crosses those of its neighbours, and a
// neighbour in line with it gives no such crossing.
inline constexpr Msg CannotMoveThere{3606, "That cannot be done there: a side is too short or in line with the next."};
// Three points in one line, such as (0,0), (5,0) and (10,0), lie on no circle.
inline constexpr Msg NoArcThrough{3607, "No arc runs through those three points. Click another point."};
inline constexpr Msg ClickNewVertexPlace{3611, "Click where the vertex is to go."};
inline constexpr Msg ClickArcPoint{3612, "Click a point that the arc runs through."};
inline constexpr Msg ClickSidePlace{3614, "Click where the side is to go."};
inline constexpr Msg PolylineOpened{3618, "The polyline was opened there."};
inline constexpr Msg ClickSideToOpenAt{3619, "Click the side where the polyline is to open."};
inline constexpr Msg CannotOpenThere{3620, "The polyline cannot be opened there. Nothing was changed."};
// Voids need a closed outline around them, the same rule that PolylineNotClosed states from the
// other side.
inline constexpr Msg CannotOpenWithVoids{3622, "A polyline with voids cannot be opened. Nothing was changed."};
inline constexpr Msg PolylineClosed{3623, "The polyline was closed."};
inline constexpr Msg PolylineWasClosed{3624, "That polyline is closed already."};
inline constexpr Msg ClickPolylineToCloseAt{3625, "Click the polyline to close."};
// Reports a deletion, not a refusal: with one vertex left there is no side to draw.
inline constexpr Msg PolylineRemoved{3579, "A polyline needs two vertices, so it was deleted."};
inline constexpr Msg SurfaceOn{3913, "The polyline is a surface now."};
inline constexpr Msg SurfaceOff{3914, "The polyline is no surface now."};
inline constexpr Msg SurfaceNeedsClosed{3929, "Only a closed polyline can be a surface. Nothing was changed."};

// In lower case and without a full stop, because it finishes a sentence that begins elsewhere.
inline constexpr Msg SelectToExplode{3777, "break into lines and arcs"};  // ends "Select the entity to ..."
// The three pieces follow the order of ExplodeCounts. An outline of four straight sides with a
// void of three lines and two arcs reads "2 outlines became 7 lines and 2 arcs."
inline constexpr Msg ContoursExploded{3778, " outlines became "};         // after a count, then the lines
inline constexpr Msg LinesAnd{3779, " lines and "};                       // then the arcs
inline constexpr Msg ArcsMade{3780, " arcs."};                            // after LinesAnd and the count of arcs

// This text and the next two serve a polyline with voids, OutlineArea and OutlineVolume the
// outline alone. For a 10 by 10 outline with a 2 by 2 void the area less voids is 96 and the
// outline's is 100; at a height of 3 the volumes are 288 and 300.
inline constexpr Msg PerimeterWithVoids{3569, "Perimeter with voids: "};  // then the length
// The leading spaces set the area apart from the length printed before it on the same line.
inline constexpr Msg NetAreaWithVoids{3570, "   Area less voids: "};      // after the perimeter, then the area
inline constexpr Msg VolumeLessVoids{3571, "   Volume less voids: "};     // after the area, then the volume
inline constexpr Msg OutlineArea{3572, "   Area: "};                      // after the perimeter, then the area
inline constexpr Msg OutlineVolume{3573, "   Volume: "};                  // after the area, then the volume

// PickJoinSeed gives this when the nearest entity is a polyline, even if a line lies a little
// farther away.
inline constexpr Msg JoinSeedIsPolyline{3576, "That is a polyline already. Click a line or arc."};
inline constexpr Msg NoLineToJoin{3578, "There is no line or arc there. Click closer to one."};

inline constexpr Msg ClickSideToFillet{3626, "Click a side of the polyline next to the corner to round off."};
inline constexpr Msg ClickSideToChamfer{3627, "Click a side of the polyline next to the corner to chamfer."};
inline constexpr Msg ClickOtherSide{3628, "Click the other side of the corner."};
inline constexpr Msg FirstSideOnVoid{3608, "That side belongs to a void. Click a side of the outline."};
// CutPolylineCorner returns this for a chamfer whose sides share no corner, so the text has to fit
// sides that are not on a void as well.
inline constexpr Msg SecondSideOnVoid{3609, "Those sides do not meet at a corner of the outline. Nothing was changed."};
inline constexpr Msg OtherPolyline{3610, "That side belongs to another polyline. Click the other side of this one."};
// The fillet's answer to the same failure that gives SecondSideOnVoid for a chamfer.
inline constexpr Msg NoSharedCorner{5174, "Those two sides do not meet. Nothing was changed."};
// Decided from the kinds of the two sides alone, before any chamfer point is worked out.
inline constexpr Msg ChamferNeedsStraightSides{5175, "Only two straight sides can be chamfered. Nothing was changed."};
// Given when a cut would fall past the far end of its side, for example a distance of 6 on a side
// of 5.
inline constexpr Msg ChamferTooLong{
    9957, "A chamfer distance is longer than its side. Enter shorter ones. Nothing was changed."};
// Covers a tangent point beyond the end of its side as well as a radius over the limit for a line
// and an arc.
inline constexpr Msg FilletTooLarge{3590, "The fillet radius is too large. Nothing was changed."};
// The limit is the pixel size of the view, so zooming in can make the same radius acceptable.
inline constexpr Msg FilletTooSmall{3591, "The fillet radius is too small to see. Zoom in, or enter a larger one."};

inline constexpr Msg ClickPolylineForVoids{3770, "Click the closed polyline whose voids are to change."};
inline constexpr Msg AddingVoids{3771, "Polylines that are selected become voids of the one clicked."};
inline constexpr Msg DeletingVoids{3772, "A void that is clicked is deleted."};
inline constexpr Msg SeparatingVoids{3773, "A void that is clicked becomes a polyline of its own."};
inline constexpr Msg SelectNewVoids{3774, "make into voids"};  // ends "Select the entity to ..."
inline constexpr Msg ClickVoidToDelete{3775, "Click the void to delete."};
inline constexpr Msg ClickVoidToSeparate{3776, "Click the void that is to become a polyline."};
inline constexpr Msg VoidsAdded{3781, " voids were added."};  // after a count
// One void needs a text of its own, since VoidsAdded is plural. Both start with a space because
// the count stands directly before them.
inline constexpr Msg VoidAdded{21000, " void was added."};    // after the count 1
// After the count of voids added.
inline constexpr Msg VoidsOfTheirOwn{3575, " Polylines that have voids of their own stay as they are."};
inline constexpr Msg NoVoidThere{100, "There is no polyline or void there. Click closer to one."};
inline constexpr Msg PolylineNotClosed{3928, "That polyline is open. Only a closed polyline can have voids."};

}  // namespace zk::msg

namespace zk::lbl {

// Each label has a short caption, a fuller one and a line of help. Short captions can repeat, as
// "Delete" does for vertices and voids, so the fuller one is what tells two tools apart.
inline constexpr Label InsertVertex{1059, "Insert", "Insert Vertex", "Add a vertex on a side"};
inline constexpr Label DeleteVertex{1060, "Delete", "Delete Vertex", "Take out a vertex"};
inline constexpr Label MoveVertex{1061, "Move", "Move Vertex", "Move a vertex to another point"};
// Unlike a plain move, keeping the directions of both sides means that neighbouring vertices have
// to shift along with this one.
inline constexpr Label SlideVertex{1062, "Slide", "Slide Vertex", "Move a vertex, keeping the directions of its sides"};
inline constexpr Label MoveSide{1063, "Side", "Move Side", "Move a side parallel to itself"};
// A square opened this way keeps its four vertices and has three sides left.
inline constexpr Label OpenAtSide{1064, "Open", "Open at Side", "Take out a side, opening the polyline there"};
inline constexpr Label PolylineHeights{1465, "Heights", "Heights", "Change the base or top height in a 3D view"};
inline constexpr Label BendSide{1065, "Arc/Line", "Arc or Line", "Bend a side into an arc, or straighten an arc"};
inline constexpr Label RebendArc{1066, "Re-Bend", "Bend Arc Anew", "Give an arc side another point to run through"};
// Closing adds a side but no vertex: three vertices have two sides when open and three when
// closed.
inline constexpr Label ClosePolyline{1067, "Close", "Close", "Join the last vertex back to the first"};
inline constexpr Label ExplodePolylines{1068, "Explode", "Explode", "Break polylines into lines and arcs"};
inline constexpr Label JoinLines{1069, "Join", "Join Lines", "Join lines and arcs end to end into a polyline"};
// The choice that JoinOptions carries as `keepSources`, where it is off by default.
inline constexpr Label KeepJoined{1070, "Keep", "Keep Sources", "Leave the joined lines and arcs in the drawing"};
inline constexpr Label SurfaceFlag{1104, "Surface", "Surface", "Switch whether a closed polyline is a surface"};
inline constexpr Label LiveReadout{1071, "Readout", "Live Readout", "Show the length and area while dragging"};

inline constexpr Label AddVoids{1413, "Add", "Add Voids", "Make selected polylines voids of this one"};
inline constexpr Label DeleteVoids{1414, "Delete", "Delete Voids", "Delete the voids that are clicked"};
inline constexpr Label SeparateVoids{1415, "Separate", "Separate Voids", "Make the voids that are clicked polylines"};

}  // namespace zk::lbl
