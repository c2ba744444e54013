// Reading, walking, locking and making layers.
#pragma once

#include <optional>
#include <string_view>

#include "base/message.h"
#include "base/result.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/store/chain_range.h"

namespace zk {

inline constexpr int MaxLayers = 1000;

inline void lyr_put(const TLayerRec& layer) { DbPutLayer(layer); }

TLayerRec CurrentLayerRec(Drawing& drawing = CurrentDrawing());

lgl_addr LyrLastAddr(Drawing& drawing = CurrentDrawing());
int numlayer(Drawing& drawing = CurrentDrawing());

// Steps to the following layer, and closes the open group of the one that it leaves.
std::optional<TLayerRec> DbNextLayer(const TLayerRec& layer);

// By its full name, in any case; nil when there is none.
lgl_addr DbFindLayer(Drawing& drawing, std::string_view name);
bool LayerInStore(Drawing& drawing, lgl_addr address);
// How many layers come before it.
int LayerPosition(const TLayerRec& layer);

// Whether the layer may be changed (DbLayerUnlocked).
inline bool LayerUnlocked(lgl_addr layer) { return DbLayerUnlocked(CurrentDrawing(), layer); }
bool CurrentLayerUnlocked(Drawing& drawing = CurrentDrawing());

// A lock that is lifted only for a moment is no step to undo.
enum class LockChange { Temporary, Undoable };

// True when the lock changed.
bool DbLockLayer(Drawing& drawing, lgl_addr layer, LockChange change = LockChange::Temporary);
bool DbUnlockLayer(Drawing& drawing, lgl_addr layer, LockChange change = LockChange::Temporary);

bool DbLayerIsOn(Drawing& drawing, lgl_addr layer);
inline bool LayerIsOn(lgl_addr layer) { return DbLayerIsOn(CurrentDrawing(), layer); }

enum class LayerCondition {
    Current = 0,
    On = 1,
    CurrentAndLocked = 10,
    OnAndLocked = 11,
    Locked = 12,
    CurrentAndUnlocked = 20,
    OnAndUnlocked = 21,
    Unlocked = 22,
};

// Any other number passes. A layer that fails has the complaint written on the error line.
bool LayerTest(Drawing& drawing, lgl_addr layer, LayerCondition condition, std::optional<Msg> complaint = {});

// A layer that is in no chain yet.
inline std::optional<TLayerRec> NewLayer() { return DbNewLayer(CurrentDrawing()); }

// Appends the layer to a chain, and brings the record up to date.
void DbLinkLayerLast(TLayerRec& layer, ChainEnds& chain);

enum class LayerError { TooMany = 1, NoRoom = 3 };

// A new layer at the end of the drawing's chain, not named yet.
Result<TLayerRec, LayerError> CreateLayer(Drawing& drawing = CurrentDrawing());

// The switch, colour, grid, lock, extents and group counter.
void CopyLayerSettings(const TLayerRec& source, TLayerRec& target);

struct LayerCopyOptions {
    bool keepName = false;  // a copy into another drawing always keeps it
    bool attributes = false;
};

// An empty layer like the source, in no chain yet.
std::optional<TLayerRec> DbCopyLayerRec(Drawing& target, const TLayerRec& source, LayerCopyOptions options = {});

// A spare byte of the stored layer, which the record does not carry and writing the record clears.
void SetLayerByte25(const TLayerRec& layer, std::uint8_t value);

}  // namespace zk
