/*
 * Grows a box round the visible labels among a dimension's generated parts, measured along the
 * first label's own axes, and turns the middle of that box back into a point of the drawing.
 */
#include "fileio/export/dimension_labels.h"

#include <algorithm>

#include "geometry/space/vectors.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/texts/text_box.h"

namespace zk {

void LabelsMiddle::Add(const GeneratedPart& part) {
    if (part.role != DimensionRole::Text || part.ent.text.size == 0 || part.ent.text.content.string.empty()) return;
    const TextCorners corners = txt_corners(part.ent, {.applyMatrix = true});
    if (!frame_) {
        const Point along = unitvec(corners.baseEnd - corners.baseStart).value_or(UnitX);
        const Point rise = corners.topStart - corners.baseStart;
        // Takes the share along the baseline out of the rise, so slanted letters still give a
        // right angle: along (1, 0) and rise (1, 4) leave (0, 4), so up is (0, 1).
        const Point up = unitvec(rise - along * vec_dot(rise, along)).value_or(vec_perp(along));
        frame_ = Frame{.origin = corners.baseStart, .along = along, .up = up};
    }
    for (const Point corner : corners.Ring()) {
        const Point offset = corner - frame_->origin;
        const double u = vec_dot(offset, frame_->along);
        const double v = vec_dot(offset, frame_->up);
        low_ = {std::min(low_.x, u), std::min(low_.y, v), 0};
        high_ = {std::max(high_.x, u), std::max(high_.y, v), 0};
    }
}

std::optional<Point> LabelsMiddle::Middle() const {
    if (!frame_) return std::nullopt;
    // Offsets of 0 to 10 along and -3 to 2 up give the origin plus 5 along and minus 0.5 up.
    return frame_->origin + frame_->along * ((low_.x + high_.x) / 2) + frame_->up * ((low_.y + high_.y) / 2);
}

std::optional<Point> DimensionLabelsMiddle(Drawing& drawing, const TEntityRec& dimension) {
    LabelsMiddle labels;
    for (const GeneratedPart& part : GenerateDimensionParts(drawing, dimension)) labels.Add(part);
    return labels.Middle();
}

}  // namespace zk
