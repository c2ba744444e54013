/*
 * Paints a command's unfinished parts straight to the screen, with journal and display list held
 * off, and keeps them so that Clear can erase the same parts later.
 */
#include "engine/drags/temporary_figure.h"

#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "kernel/journal/journal.h"

namespace zk {
namespace {

void Paint(const std::vector<TEntityRec>& parts, DrawMode mode) {
    const Unrecorded pause(CurrentDrawing());
    const Override unlisted(DisplayListOf(CurrentDrawing()).suspended, true);
    for (const TEntityRec& part : parts) ent_draw_2d(part, mode);
}

}  // namespace

void TemporaryFigure::Show(std::vector<TEntityRec> parts) {
    Clear();
    parts_ = std::move(parts);
    Paint(parts_, DrawMode::Draw);
}

void TemporaryFigure::Add(TEntityRec part) {
    Paint({part}, DrawMode::Draw);
    parts_.push_back(std::move(part));
}

void TemporaryFigure::Clear() {
    if (parts_.empty()) return;
    // The exchange empties parts_ before the erasing starts; the repair then restores what the
    // erased parts had crossed.
    Paint(std::exchange(parts_, {}), DrawMode::Erase);
    RepairPicture(CurrentDrawing());
}

}  // namespace zk
