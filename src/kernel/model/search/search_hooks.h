// What a search asks of the floors above it: whether an entity lies in an area, which only the floor that measures
// entities can say, and the text of a text object. kernel/model/floor_hooks.cpp sets every hook before the first
// drawing is made. Until then no entity lies in an area, as one that shows nothing lies in none, and none is a text
// object, which is right for a program that links the lower floors alone.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "geometry/box.h"
#include "kernel/records/entity.h"

namespace zk {

// What the text filter looks at in a text object. The texts are the object's own, and live as long as it does.
struct ObjectText {
    std::string_view content;
    std::string_view fontName;
    double size = 0;
};

struct SearchHooks {
    // In the coordinates of the view. With `crossing`, an entity that crosses the border counts too.
    using WindowTest = bool (*)(const TEntityRec& ent, const Box& window, bool crossing);
    using FenceTest = bool (*)(const TEntityRec& ent, std::span<const Point> fence, const Box& bounds, bool crossing);
    WindowTest inWindow = [](const TEntityRec&, const Box&, bool) { return false; };
    FenceTest inFence = [](const TEntityRec&, std::span<const Point>, const Box&, bool) { return false; };

    // Nothing for an entity that is no text object.
    std::optional<ObjectText> (*objectText)(const TEntityRec& ent) = [](const TEntityRec&) {
        return std::optional<ObjectText>();
    };
};

inline SearchHooks& SearchFloorHooks() {
    static SearchHooks hooks;
    return hooks;
}

}  // namespace zk
