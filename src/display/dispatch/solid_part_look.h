// How a line or marker that an object generates for the screen is listed as a part of its own, with what draw_ent
// decides alike for every such part decided once for the object's walk.
#pragma once

#include <optional>

#include "display/list/recorder.h"
#include "display/output/picture_sink.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/objects/object_walk.h"

namespace zk {

// The looks of the parts of one object's walk. A part that the walk hands on with the head of the one before it
// (TWalkContext::headAsLast) has it as that one had: the walk hands both on under the same matrix, every part of it has
// the same layer, and a part drawn leaves the pipe as it found it.
class SolidPartLooks {
public:
    SolidPartLooks() = default;
    // For a walk beside the drawing's thread, which reads no layer and tells of no private layer (WalkPlanApart): the
    // layer of the first part is taken for the private layer, whose scales are not known here. Every part that lies
    // there is given empty ones, which the caller sets once it has read the private layer and found it that layer.
    struct OnLayerOfFirst {};
    explicit SolidPartLooks(OnLayerOfFirst) : apart_(true) {}

    // Hands the part to the one of `to`'s members that lists it, and returns what that returns; false, with none
    // called, where the part is left to draw_ent, which takes the general way:
    // - Stroke(scales, stroke) for a line drawn as the stroke, or as none where that is null;
    // - Mark(scales, mark) for a marker drawn as the mark, or as none;
    // - Piped(scales, pen, to) for a part that goes to the pipe: a marker on a layer that the walk does not hold,
    //   or a line whose pen may draw more than one stroke, which ends at `to`, at the height of its start where the
    //   view shows none. The pen lasts until the next part is looked at.
    // Inline, as each part of an object comes this way.
    template <class To>
    [[gnu::always_inline]] bool List(const TEntityRec& part, const TWalkContext& walk, To& to) const {
        DrawPipe& pipe = walk.pipe;
        const HeadLook& look = LookOf(part, walk);
        if (!look.plain || pipe.Stopped()) return false;
        if (part.kind == EntityKind::Marker) {
            if (!look.scales) return to.Piped(look.scales, look.pen, Point{});
            // The one mark that the pipe would record, or none, without the pipe's way out.
            std::optional<PlacedMark> mark;
            if (pipe.pointsOn) {
                if (const auto at = pipe_markpoint(pipe, part.marker.position, walk.matrix, look.pen))
                    mark = PlacedMark{*at, part.marker.style, look.pen.colour};
            }
            return to.Mark(*look.scales, mark ? &*mark : nullptr);
        }
        // As LineWithHeight draws a line without a height of its own.
        const Point& from = part.line.from;
        Point end = part.line.to;
        if (look.showsHeights) {
            if (std::abs(end.z - from.z) > Fuzz) return false;
            end = AtZ(end, from.z);
        }
        // Most are drawn as one stroke or none, which goes to the list without the pipe's way out.
        if (look.scales) {
            using enum StyledStroke::Outcome;
            const StyledStroke styled = look.strokes
                                            ? look.strokes->StrokeOf(from, end)
                                            : pipe_styledstroke(pipe, from, end, walk.matrix, look.pen, DrawMode::Draw);
            if (styled.outcome != More)
                return to.Stroke(*look.scales, styled.outcome == One ? &styled.stroke : nullptr);
        }
        return to.Piped(look.scales, look.pen, end);
    }

    // Of the first part that a walk apart looked at.
    struct Layer {
        lgl_addr addr;
        Handle<Drawing> drawing;
    };
    const std::optional<Layer>& FirstLayer() const { return firstLayer_; }

private:
    // What Of works out from a part's head and the walk alone.
    struct HeadLook {
        // A constructor of its own, so that the look made for each new head only sets its members: made as one without
        // would be cleared whole first, some 250 bytes, for about a quarter of the parts.
        HeadLook() {}

        bool plain = false;  // a line or a marker with nothing on it
        std::optional<ScaleRange> scales;
        bool showsHeights = false;
        PenStyle pen;
        std::optional<StyledStrokes> strokes;  // of a line
    };

    const HeadLook& LookOf(const TEntityRec& part, const TWalkContext& walk) const;
    // Those of the layer that the part lies on, where the walk holds that layer: most parts lie on the object's.
    // They are read once, since the walk of one object holds one such layer.
    std::optional<ScaleRange> ScalesOf(const TEntityRec& part, const TWalkContext& walk) const;

    bool apart_ = false;
    mutable std::optional<Layer> firstLayer_;  // of a walk apart
    mutable std::optional<ScaleRange> layerScales_;
    mutable std::optional<HeadLook> look_;  // of the last part that Of looked at
};

}  // namespace zk
