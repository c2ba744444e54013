// An output target that takes more than strokes: it learns which entity they belong to, and it can fill areas.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/function_ref.h"
#include "display/output/device_mapping.h"
#include "display/output/listing.h"
#include "geometry/regions/gpc_polygon.h"
#include "kernel/model/pipe/pipe.h"

namespace zk {

// A solid fill, a pattern or a raster image.
struct FilledArea {
    Tgpc_polygon region;         // in the coordinates of the view
    std::optional<Brush> brush;  // for an image, what stands in for it during a pan
    std::optional<Rgb> outline;
    std::function<void(Canvas&, const DeviceMapping&)> paintImage;  // the canvas comes clipped to the region

    // The colour numbers behind the above, which a plot looks up in its pen table.
    int fillColour = 1;
    int lineColour = 1;  // of the pattern or the outline
};

// As it stands, this one ignores everything.
class PictureOutput : public OutputTarget {
public:
    void AddStroke(const Stroke&) override {}

    // The dispatcher brackets every entity with these; those within it nest.
    virtual void BeginEntity(const DrawPipe&, const TEntityRec&, DrawMode, Listing) {}
    virtual void EndEntity() {}
    // Closes the open entity of a drawing that failed, showing none of it.
    virtual void DropEntity() { EndEntity(); }

    // Whether the open entity is kept, to be shown again at other places and scales. Its drawers must then leave out
    // nothing for being out of view or small.
    virtual bool KeepsEntity() const { return false; }
    // Of a kept entity: its patterns are solid outside this area of the view, so that no view which shows more can be
    // shown from what is kept.
    virtual void KeepsPatternsOnlyWithin(const Box& /*area*/) {}
    // Whether what is kept has room for patterns beyond the window, which only serve pans and zooms out.
    virtual bool HasRoomBeyondWindow() const { return true; }

    // False when the target wants the mark as strokes.
    virtual bool AddMark(Point, MarkStyle, int /*colour*/) { return false; }
    virtual void AddArea(FilledArea, DrawMode) {}

    // The box that stands for the open text while it is small: its corners in order, from the start of the baseline.
    virtual void AddTextBox(const DrawPipe&, const std::array<Point, 4>& /*corners*/, const Matrix&) {}
    // Whether that box will do for now, in this colour. The text is then asked for again when it can be read.
    virtual bool SettlesForTextBox(int /*colour*/) { return false; }

    // The words of the open text, whose letters follow as strokes, over the same box as above.
    virtual void AddTextRun(const DrawPipe&, std::string_view /*text*/, const std::array<Point, 4>& /*corners*/,
                            const Matrix&) {}

    // The open entity's strokes so far were its hatch.
    virtual void CloseHatch() {}

    // Of a target with a display list: whether it knows the entity to be out of view, and erasing it from memory. The
    // erase answers with the key under which the list keeps what it drew (see ZKDispList::Hide); nothing when the
    // entity was not listed, and must be erased by drawing it.
    virtual bool IsOutOfView(lgl_addr) const { return false; }
    virtual std::optional<std::uint64_t> EraseListed(lgl_addr) { return std::nullopt; }

    // Of a plot: whether the colour's pen has a thickness and a density.
    virtual bool Prints(int /*colour*/) const { return true; }
    // Of a plot: a line with nothing on it, of this weight, whose pen draws it as this one solid stroke or, where the
    // pipe leaves it out, none, taken as the line's own entity would take it. False where the target has no such way,
    // and the line is to be drawn as an entity.
    virtual bool AddPlainLine(const DrawPipe&, int /*weight*/, const std::optional<Stroke>&) { return false; }
};

// The pipe's target, or one that ignores everything when that takes only strokes.
PictureOutput& PictureOf(const DrawPipe& pipe);
// The pipe's target, or null when it takes only strokes.
PictureOutput* FindPicture(const DrawPipe& pipe);

// Brackets what `draw` puts out as one entity. A failure drops the entity instead of ending it, so that no half of
// it is shown and the failure reaches the caller whole, rather than a second one while the first is on its way.
void OutputEntity(PictureOutput& picture, const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing,
                  FunctionRef<void()> draw);

// Leads a drawing's lines and new pipes to another target for a scope.
class [[nodiscard]] Redirection {
public:
    Redirection(Drawing& drawing, OutputTarget& target);

private:
    Override<OutputTarget*> target_;
};

}  // namespace zk
