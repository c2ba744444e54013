// Drawing and erasing single entities in the current drawing's view. Erase an entity before it changes, and draw it
// afterwards; both are journalled, so that undo can take the picture back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/function_ref.h"
#include "display/dispatch/draw_ent.h"
#include "display/output/listing.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// A listed entity also reaches the multi-view windows.
void ent_draw_dl(const TEntityRec& ent, DrawMode mode, Listing listing = Listing::Listed);

// Erases what the record describes, and not what the display list remembers.
void ent_draw_dl_marked(const TEntityRec& ent, DrawMode mode, Listing listing = Listing::Listed);

// What the display list kept of an entity that was just erased from the screen, under a key that shows it again as
// it was drawn: 0 when it kept nothing. Showing it again is for an entity that stands as it did when it was erased,
// as undo knows; false when the list no longer keeps it, and it must be drawn.
std::uint64_t KeptWhenErased(const TEntityRec& ent);
bool ShowKept(Drawing& drawing, lgl_addr entity, std::uint64_t key);
// The list lets go of what it kept under the key, which nothing will ask for again.
void ForgetKept(Drawing& drawing, std::uint64_t key);
// Erases an entity that the display list holds, as a listed erase would, from its address alone; nothing where its
// record must be read, as for a view that mirrors the screen, or where the list does not hold it.
std::optional<std::uint64_t> EraseListedAt(Drawing& drawing, lgl_addr entity);

// Through a pipe of the caller's.
void DrawEntRec(DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing = Listing::Listed);

class AddedEntities;

// Runs work that adds many entities to the current drawing and draws each once it is whole through the run that it
// is given, with the picture that ent_draw_dl would give each: they share one pipe, the screen paints them in batches
// as a regenerate does, and a line with a thin solid pen goes the short way. Nothing of the drawing is journalled, so
// the step that adds them redraws the picture when it is walked (RecordLayoutRedraw).
void DrawWhileAdding(Drawing& drawing, FunctionRef<void(AddedEntities&)> work);

class AddedEntities {
public:
    // A line that can take the short way waits for the lines that come after it, to go with them as one run.
    void Draw(const TEntityRec& ent);
    // Draws the lines that wait, as must be done before the work draws anything by another way.
    void DrawWaiting();

private:
    friend void DrawWhileAdding(Drawing& drawing, FunctionRef<void(AddedEntities&)> work);
    explicit AddedEntities(Drawing& drawing);
    void DrawOnItsOwn(const TEntityRec& ent);

    static constexpr std::size_t LongestRun = 256;

    Drawing& drawing_;
    DrawPipe pipe_;
    TopLevelRun run_;
    std::vector<LineInPlace> waiting_;
};

// As in plan, whatever the view: the entity's coordinates are taken for the view's. It is not listed.
void ent_draw_2d(const TEntityRec& ent, DrawMode mode);

// Shows nothing: it only makes the drawers work out what they derive from an entity.
void DrawEntNoArrows(const TEntityRec& ent);

// Builds and draws the walls, doors and windows of the layers that are on anew.
void RefreshArchObjects(Drawing& drawing);

}  // namespace zk
