/*
 * Keeps a view's layers in a doubly linked list of store blocks, and carries such lists to and
 * from the drawing's own layer switches as a LayerChoice. Blocks are copied out, changed and
 * written back. Adding takes a free slot before it appends a block, and dropping frees a block
 * that it empties. Both can move the ends of the list, which live in the view's record.
 */
#include "kernel/model/views/view_layers.h"

#include <algorithm>
#include <bit>
#include <unordered_set>
#include <utility>

#include "kernel/model/layers/layers.h"
#include "kernel/model/views/operation.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/store/chains.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The bytes of a store block are read straight into this, so its size and the order of its fields
// are the stored format. Free slots may lie between used ones.
struct LayerBlock {
    lgl_addr next;
    lgl_addr prev;
    std::array<lgl_addr, 6> slots;  // nil is free
};

bool IsUsed(lgl_addr slot) { return static_cast<bool>(slot); }

LayerBlock ReadBlock(TDrawingStore& store, lgl_addr at) {
    if (!store.IsAllocated(at)) {
        // Set only on failure, so that otherwise the code of the caller's operation stands.
        Begin(ViewOperation::ReadLayerBlock);
        RaiseDbError(DbError::ViewLayerBlockUnreadable);
    }
    return std::bit_cast<LayerBlock>(*store.GetBlockPtr(at));
}

void WriteBlock(TDrawingStore& store, lgl_addr at, const LayerBlock& block) {
    store.GetBlockPtr(at, ForWriting)->Put(0, block);
}

void SetLink(TDrawingStore& store, lgl_addr at, lgl_addr LayerBlock::*link, lgl_addr target) {
    LayerBlock block = ReadBlock(store, at);
    block.*link = target;
    WriteBlock(store, at, block);
}

bool AppendBlock(TDrawingStore& store, ChainEnds& list, lgl_addr layer) {
    Begin(ViewOperation::NewLayerBlock);
    const std::optional<lgl_addr> at = AllocBlockChain(store, 1);
    if (!at) return false;
    WriteBlock(store, *at, {.prev = list.last, .slots = {layer}});
    if (list.empty()) {
        list.first = *at;
    } else {
        SetLink(store, list.last, &LayerBlock::next, *at);
    }
    list.last = *at;
    return true;
}

void RemoveBlock(TDrawingStore& store, ChainEnds& list, lgl_addr at, const LayerBlock& block) {
    // Both checks come before any link is changed. The slots in the caller's copy are already
    // empty, and only its links are used here.
    if (!block.prev && list.first != at) RaiseDbError(DbError::ViewLayerBlockNotFirst);
    if (!block.next && list.last != at) RaiseDbError(DbError::ViewLayerBlockNotLast);
    if (block.prev) {
        SetLink(store, block.prev, &LayerBlock::next, block.next);
    } else {
        list.first = block.next;
    }
    if (block.next) {
        SetLink(store, block.next, &LayerBlock::prev, block.prev);
    } else {
        list.last = block.prev;
    }
    store.FreeBlock(at);
}

// Takes the first free slot in or behind the block at `from`.
bool AddFrom(lgl_addr from, SavedViewRec& view, lgl_addr layer) {
    TDrawingStore& store = view.drawing->Store();
    JournalSavedView(view);
    Begin(ViewOperation::AddLayer);
    for (const lgl_addr at : ChainBlocks(store, from)) {
        LayerBlock block = ReadBlock(store, at);
        const auto slot = std::ranges::find_if_not(block.slots, IsUsed);
        if (slot == block.slots.end()) continue;
        *slot = layer;
        WriteBlock(store, at, block);
        return true;
    }
    return AppendBlock(store, view.layers, layer);
}

bool Replace(SavedViewRec& view, const LayerChoice& choice) {
    ViewClearLayers(view);
    view.curLayer = choice.current;
    // Filling starts at the last block, as those before it are full: 8 layers take six slots and
    // then two in a second block. The end is read anew for each layer because appending moves it.
    return std::ranges::all_of(choice.on, [&](lgl_addr layer) { return AddFrom(view.layers.last, view, layer); });
}

}  // namespace

std::vector<lgl_addr> ViewLayers(const SavedViewRec& view) {
    TDrawingStore& store = view.drawing->Store();
    std::vector<lgl_addr> layers;
    for (const lgl_addr at : ChainBlocks(store, view.layers.first)) {
        std::ranges::copy_if(ReadBlock(store, at).slots, std::back_inserter(layers), IsUsed);
    }
    return layers;
}

Listed ViewHasLayer(const SavedViewRec& view, lgl_addr layer) {
    if (std::ranges::count(ViewLayers(view), layer) == 0) return Listed::No;
    return layer == view.curLayer ? Listed::AsCurrent : Listed::Yes;
}

bool ViewAddLayer(SavedViewRec& view, lgl_addr layer) { return AddFrom(view.layers.first, view, layer); }

bool ViewStoreLayers(SavedViewRec& view) { return Replace(view, CurrentLayerChoice(*view.drawing)); }

bool CopyViewLayers(const SavedViewRec& source, SavedViewRec& target) {
    // Both values are taken before the target's list is freed, so a view can be copied onto
    // itself.
    return Replace(target, {ViewLayers(source), source.curLayer});
}

bool ViewDropLayer(SavedViewRec& view, lgl_addr layer) {
    TDrawingStore& store = view.drawing->Store();
    JournalSavedView(view);
    Begin(ViewOperation::DropLayer);
    for (const lgl_addr at : ChainBlocks(store, view.layers.first)) {
        LayerBlock block = ReadBlock(store, at);
        // The layer must not be nil, which would match a free slot.
        const auto slot = std::ranges::find(block.slots, layer);
        if (slot == block.slots.end()) continue;
        *slot = {};
        if (std::ranges::any_of(block.slots, IsUsed)) {
            WriteBlock(store, at, block);
        } else {
            // An emptied block goes at once, so a list with blocks holds at least one layer.
            // views_droplayer relies on this to spot a view without layers.
            RemoveBlock(store, view.layers, at, block);
        }
        return true;
    }
    return false;
}

void ViewClearLayers(SavedViewRec& view) {
    Begin(ViewOperation::ClearLayers);
    JournalSavedView(view);
    FreeBlockChain(view.drawing->Store(), std::exchange(view.layers, {}).first);
}

void ViewDropCurrentLayer(SavedViewRec& view) {
    const std::vector<lgl_addr> layers = ViewLayers(view);
    const auto current = std::ranges::find(layers, view.curLayer);
    if (current == layers.end() || layers.size() < 2) return;
    ViewDropLayer(view, view.curLayer);
    // This follows the order before the drop: of A, B and C, dropping A makes B current, and
    // dropping C wraps round to A.
    view.curLayer = current + 1 == layers.end() ? layers.front() : current[1];
    view_update(view);
}

LayerChoice CurrentLayerChoice(Drawing& drawing) {
    LayerChoice choice{.current = drawing.Vars().layers.current};
    for (const TLayerRec& layer : Layers(drawing)) {
        if (layer.on) choice.on.push_back(layer.addr);
    }
    return choice;
}

void ApplyLayerChoice(Drawing& drawing, const LayerChoice& choice, LayerSwitchOptions options) {
    if (!choice.on.empty()) {
        const std::unordered_set<lgl_addr> on(choice.on.begin(), choice.on.end());
        for (TLayerRec layer : Layers(drawing)) {
            // Past this test the layer is known to differ from the choice, so flipping it is
            // enough. The others are not written.
            if (layer.on == on.contains(layer.addr)) continue;
            layer.on = !layer.on;
            DbPutLayer(layer);
        }
    }
    // A view keeps the layer's address, and the layer may have been deleted since.
    if (choice.current && LayerInStore(drawing, choice.current)) SetCurrentLayer(drawing, choice.current, options);
}

}  // namespace zk
