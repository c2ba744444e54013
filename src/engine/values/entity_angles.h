// Angles that are taken from entities.
#pragma once

#include <optional>

#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// The entities of the current layer that have an angle.
TModeRec AngleSourceSearch();

// Of an arc or a circle, the tangent's direction where it was picked. Lines, walls and plain texts never point left.
std::optional<double> AngleFromEntity(const TEntityRec& ent, Point picked);

struct PickedLine {
    LinePart line;
    Point picked;
};

// In 0..pi, between the halves on which the lines were picked. Nothing when they are parallel.
std::optional<double> AngleBetweenLines(const PickedLine& first, const PickedLine& second);

}  // namespace zk
