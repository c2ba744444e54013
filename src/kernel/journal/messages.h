/*
 * Pairs message numbers with the texts that undo and redo show; some are fragments that are joined
 * into one sentence, so their letter case and blanks must fit each other.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg NameOpens{2898, "("};
inline constexpr Msg NameCloses{2899, ")"};
// The blank at the end is needed, since the second half begins without one.
inline constexpr Msg ClearsUndoHistory{2972, "This clears the undo history: "};  // then NothingSoFarUndoable
// After ClearsUndoHistory.
inline constexpr Msg NothingSoFarUndoable{2973, "nothing that you have done so far can be undone afterwards."};
inline constexpr Msg ClearUndoAnyway{2974, "Do you want to go on?"};
inline constexpr Msg UndoWord{2978, "Undo"};
inline constexpr Msg RedoWord{2979, "Redo"};
inline constexpr Msg UndoBarred{2980, "Cannot undo further in this command"};
inline constexpr Msg NothingToWalk{2981, "There is nothing left for"};
inline constexpr Msg WalkDone{2982, "complete"};  // after "Undo" or "Redo", then the step's name
// The promise about entities rests on Replay::BringBackWaiting, which applies waiting records
// again once fewer blocks are in use than when the last of them found no room.
inline constexpr Msg WalkFoundNoRoom{23050,
                                     "The drawing is full, so some of what that step changed could not be "
                                     "brought back. An entity comes back as soon as an undo or a redo makes room "
                                     "for it, anything else when the step is walked again with room in the "
                                     "drawing."};

}  // namespace zk::msg
