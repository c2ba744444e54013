// The record of the materials that colours give in a drawing.
#include <vector>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/model/colors/entity_materials.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Holds both tables whole, so undo and redo each write a complete table and neither depends on
// what the drawing holds at that moment.
class TZKUndoRecMaterialsByColour final : public TZKUndoRecBase {
public:
    TZKUndoRecMaterialsByColour(std::span<const std::uint16_t> before, std::span<const std::uint16_t> after) {
        // The copy stops at the shorter of span and table: a longer span loses its tail, and
        // entries that a shorter one does not reach keep their initial value.
        std::ranges::copy(before.first(std::min(before.size(), before_.size())), before_.begin());
        std::ranges::copy(after.first(std::min(after.size(), after_.size())), after_.begin());
    }

    void Apply(Replay& replay, Direction direction) override {
        const MaterialsByColour& wanted = direction == Direction::Redo ? after_ : before_;
        static_cast<void>(SetEntityMaterials(replay.store, replay.drawing.Vars().viewer.materialsByColour, wanted));
    }

    std::string Describe() const override { return "Assign Materials to Colours"; }

private:
    MaterialsByColour before_{};
    MaterialsByColour after_{};
};

}  // namespace

void TZKUndoBuf::MakeMaterialsByColour(std::span<const std::uint16_t> before, std::span<const std::uint16_t> after) {
    // The spans are copied into the record here, so the caller's tables may change afterwards.
    if (IsRecording()) AddRecord(std::make_unique<TZKUndoRecMaterialsByColour>(before, after));
}

}  // namespace zk
