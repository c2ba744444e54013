/*
 * Works out what successive parts of one object's walk have in common, such as pen, scales and
 * strokes, and keeps it in mutable members, so that List pays for it only when a new head comes.
 */
#include "display/dispatch/solid_part_look.h"

#include "display/drawers/simple_drawers.h"
#include "kernel/model/selection/sets.h"

namespace zk {

using enum EntityKind;

const SolidPartLooks::HeadLook& SolidPartLooks::LookOf(const TEntityRec& part, const TWalkContext& walk) const {
    // The first part has no look to reuse, whatever the walk says.
    if (walk.headAsLast && look_) return *look_;
    const DrawPipe& pipe = walk.pipe;
    // This overwrites the last look in place, so a reference returned earlier now shows the new
    // one.
    HeadLook& look = look_.emplace();
    look.plain = IsOneOf(part.kind, Line, Marker) && part.tag != HatchLineTag && part.attributes.empty();
    look.scales = ScalesOf(part, walk);
    look.showsHeights = ShowsHeights(pipe, walk.matrix);
    look.pen = pipe_penstyle(pipe, part);
    if (part.kind == Line) look.strokes = StyledStrokes::Of(walk.pipe, walk.matrix, look.pen, DrawMode::Draw);
    return look;
}

std::optional<ScaleRange> SolidPartLooks::ScalesOf(const TEntityRec& part, const TWalkContext& walk) const {
    if (apart_) {
        if (!firstLayer_) firstLayer_ = Layer{part.layer, part.drawing};
        if (part.layer != firstLayer_->addr || part.drawing != firstLayer_->drawing) return std::nullopt;
        return ScaleRange{};
    }
    const TLayerRec* layer = walk.generatedLayer;
    // Without scales, List sends the part to Piped instead of listing it directly.
    if (!layer || part.layer != layer->addr || part.drawing != layer->drawing) return std::nullopt;
    if (!layerScales_) layerScales_ = GetLayerScaleRange(*layer);
    return layerScales_;
}

}  // namespace zk
