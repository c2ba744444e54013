// The one entry through which an entity becomes output.
#pragma once

#include "display/dispatch/drawer.h"
#include "display/output/listing.h"
#include "kernel/model/search/search.h"

namespace zk {

// Decides whether the entity is drawn at all, hands it to the drawer of its kind, and adds its visible attributes. The
// pipe's break code tells afterwards whether the user has asked to stop.
void draw_ent(const DrawContext& context, const TEntityRec& ent, Listing listing = Listing::Unlisted);

// Counts one more entity drawn while the pipe counts them, and looks at the input after so many.
void CountForBreak(DrawPipe& pipe, int everyEntities);

class ScreenOutput;

// Many entities drawn one after another at the top level, with the pipe's highlight style set for each. A line with a
// thin solid pen goes straight into the screen's display list, where draw_ent would come to the same through every
// step of the general way; what decides that for the whole run is looked at once.
class TopLevelRun {
public:
    TopLevelRun(DrawPipe& pipe, DrawMode mode, Listing listing);

    // Whether any line of the run can take the short way.
    bool TakesShortWay() const { return screen_ != nullptr; }
    // False when the entity is left to draw_ent.
    bool DrawThinLine(const TEntityRec& ent);
    // A line of the screen's drawing as DrawThinLines takes it; nothing for any other record, or where no line of the
    // run can take the short way.
    std::optional<LineInPlace> InPlace(const TEntityRec& ent) const;
    // The same for the lines of a run of the pipe's drawing, read in place, in order: how many it drew before the
    // first that it leaves to draw_ent of its whole record, or before the pipe stopped.
    std::size_t DrawThinLines(std::span<const LineInPlace> lines);

private:
    // How many lines from the first have a thin solid pen that nothing alters.
    std::size_t PlainLines(std::span<const LineInPlace> lines) const;

    DrawPipe& pipe_;
    int breakEvery_;                  // entities between two looks at the input
    ScreenOutput* screen_ = nullptr;  // null when no line of the run can take the short way
};

// A drawing's slot. While it is on, outlines show even where a fill or hatch would stand alone.
struct ForceOutline {
    bool on = false;
};

void DrawEntityAttribs(const DrawContext& context, Drawing& drawing, lgl_addr firstAttribute);

// What `endExtendOn` must be while the lines of a hatch are drawn.
bool HatchOvershoots(const DrawPipe& pipe, const TEntityRec& ent);

}  // namespace zk
