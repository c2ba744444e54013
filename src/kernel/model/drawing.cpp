/*
 * Keeps together what belongs to one drawing: its store, variables, undo journal, and slots in
 * which other code can keep content of any type. It also holds which drawing is current. Slot
 * contents are destroyed youngest first, so a later one can still use an earlier one while it
 * goes.
 */
#include "kernel/records/drawing.h"

#include "kernel/journal/journal.h"
#include "kernel/model/floor_hooks.h"
#include "kernel/records/events.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constinit Handle<Drawing> current;

}  // namespace

Drawing::Drawing() : Drawing(TDrawingStore::CreateDrawingStore(MemoryStoreFile())) {}

Drawing::Drawing(std::unique_ptr<TDrawingStore> store)
    : HandleTarget(this),
      store_(std::move(store)),
      vars_(std::make_unique<TDrawingVars>()),
      journal_(std::make_unique<TZKUndoBuf>(*this)) {
    ConnectFloors();
    store_->ReserveHeaderPage();
}

Drawing::~Drawing() {
    // A destructor may ask for another slot, so the lists can grow meanwhile.
    while (!slotsByAge_.empty()) {
        // The content is held here until the end of the pass, after its entry is gone from the
        // list, so a destructor that calls Keep() adds to a list that is already up to date.
        const auto youngest = std::move(slots_[slotsByAge_.back()]);
        slotsByAge_.pop_back();
    }
}

std::size_t Drawing::NextSlot() {
    static std::size_t count = 0;
    // The count is shared by all drawings, so a slot number stands for the same content in each.
    return count++;
}

void Drawing::Keep(std::size_t slot, std::shared_ptr<void> content) {
    // Slots that are skipped over stay null until something is kept in them.
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = std::move(content);
    slotsByAge_.push_back(slot);
}

Drawing& CurrentDrawing() { return *current; }

Drawing* FindCurrentDrawing() { return current.get(); }

void ActivateDrawing(Drawing* drawing) {
    // The switch comes before the event, so that listeners already find the new drawing as the
    // current one. They get null when no drawing is active.
    current = drawing ? Handle<Drawing>(*drawing) : Handle<Drawing>();
    Events().drawingActivated(drawing);
}

ScopedDrawing::ScopedDrawing(Drawing& drawing) : current_(current, drawing) {}

}  // namespace zk
