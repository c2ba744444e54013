// The messages and labels of the clean-up tools.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ChooseCleanupTool{929, "Choose a tool to trim, join or weld lines and walls."};

inline constexpr Msg WeldFirst{771, "Click the first line or wall to weld."};
inline constexpr Msg WeldSecond{772, "Click the line or wall to weld it to."};
inline constexpr Msg WeldNeedsLinkedLines{2246, "Only linked wall lines can be welded while wall lines are linked."};
inline constexpr Msg WeldOtherWall{2247, "Those lines belong to different walls, so they were not welded."};
inline constexpr Msg WeldOtherSide{2248, "Those lines lie on different sides of the wall, so they were not welded."};

// One-line trim
inline constexpr Msg TrimLineFirst{937, "Click the first point of the line to trim to."};
inline constexpr Msg TrimLineSecond{938, "Click the second point of the line to trim to."};
// Not a sentence of its own: the one-line trim hands it to AskSelection as the verb of a longer
// prompt, so it stays in lower case and without a full stop.
inline constexpr Msg SelectToTrim{939, "trim"};
// The point does not have to lie on an entity; only the side of the trim line on which it falls
// matters.
inline constexpr Msg TrimSide{940, "Click a point on the side to cut away."};
inline constexpr Msg TrimLinePick{941, "Click the line or wall to trim to."};
// Belongs to picking the trim line by entity. A wall is accepted too, and then lends its edge
// nearest to the click.
inline constexpr Msg TrimLineNotALine{942, "Only a line or a wall can be the line to trim to. Click one of those."};

// T, L and X joins
inline constexpr Msg TJoinFirstCorner{982, "Click a corner of a fence around the end of the wall that meets another."};
inline constexpr Msg TJoinPick{1355, "Click the face of the wall that it meets."};
inline constexpr Msg LJoinFirstCorner{984, "Click a corner of a fence around the corner where two walls meet."};
inline constexpr Msg XJoinFirstCorner{1640, "Click a corner of a fence over the place where two walls cross."};
inline constexpr Msg NothingEndsInFence{989, "No line ends inside the fence. Put the fence over the end of a wall."};
inline constexpr Msg LinesMatchNoWall{2480,
                                      "The lines in the fence are not the lines of whole walls. Nothing was changed."};
inline constexpr Msg NoFaceToJoinTo{1242, "There is no wall line there to join to. Nothing was changed."};
inline constexpr Msg StemMissesWall{992, "The lines of the wall do not meet the other wall. Nothing was changed."};
inline constexpr Msg JoinedLineLocked{5990, "One of the lines to join is on a locked layer. Nothing was changed."};
inline constexpr Msg CornerLinesMiss{993, "The lines of the two walls do not meet at the corner. Nothing was changed."};
// Two walls with two faces each cross in two times two places, so four is the one number that
// fits; this message and the next cover the misses on either side of it.
inline constexpr Msg TooFewCrossings{1644,
                                     "The walls' faces cross fewer than four times in the fence. Nothing was changed."};
inline constexpr Msg TooManyCrossings{1645,
                                      "The walls' faces cross more than four times in the fence. Nothing was changed."};

// Joins of linked wall lines
inline constexpr Msg LinkedTFirst{2157, "Click a line of the wall that ends against another, on the part to keep."};
// This click also decides where the second wall's lines are cut or lengthened when they are arcs.
inline constexpr Msg LinkedTSecond{2158, "Click a line of the wall that it meets."};
// Covers several refusals of LinkedTJoin: a first click between the faces of the other wall, a
// stem line that finds no crossing, and crossings that do not both cut the same face.
inline constexpr Msg LinkedTFailed{2163,
                                   "The first wall does not end against the side of the other. Nothing was changed."};
// The choice has an effect: the wall clicked first is divided, and its far part gets a group
// number of its own.
inline constexpr Msg LinkedXFirst{2161, "Click a line of one of the two walls that cross."};
// The wall clicked here keeps its group number on both sides of the crossing.
inline constexpr Msg LinkedXSecond{2162, "Click a line of the other wall."};
// Also shown when the walls would meet only if lengthened, since all four crossings must lie on
// the lines themselves.
inline constexpr Msg LinkedXFailed{2165, "Those two walls do not cross each other. Nothing was changed."};

// Free trim
inline constexpr Msg SelectForTrimSet{1894,
                                      "add to the trim set, or to take out of it"};  // after "Select the entity to "
inline constexpr Msg FreeTrimPick{1895, "Click the piece to cut away."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Cleanup{392, "Cleanup", "Cleanup", "Trim, weld, fillet and chamfer lines and walls"};
// Also the menu title of both linked joins, the X included, so a change of wording shows there
// too.
inline constexpr Label TIntersection{419, "T Join", "T Intersection", "Join a wall into another as a T"};
inline constexpr Label LIntersection{420, "L Join", "L Intersection", "Join two walls at a corner"};
inline constexpr Label XIntersection{664, "X Join", "X Intersection", "Join two walls that cross"};
inline constexpr Label LinkedWallTool{858, "Linked", "Linked Walls", "Repair walls drawn as linked lines"};
inline constexpr Label FreeTrim{705, "FreeTrim", "Free Trim", "Cut away the pieces between crossings"};
inline constexpr Label Weld{324, "Weld", "Weld", "Join two lines or two walls into one"};

inline constexpr Label TrimAnyEntity{1416, "Any", "Trim Any Entity", "Cut away pieces of any line, arc or wall"};
inline constexpr Label TrimSetOnly{1417, "Set Only", "Trim Set Only",
                                   "Cut away pieces only of what is in the trim set"};

inline constexpr Label OneLineTrim{397, "1-Trim", "One-Line Trim", "Trim entities against one line"};
// Mirrors the side point across the trim line. It acts on the passes that follow, not on what has
// already been cut.
inline constexpr Label FlipTrimSide{1438, "Flip", "Other Side", "Cut away the other side of the line"};

}  // namespace zk::lbl
