// What a search asks of the floors above it: whether an entity lies in an area, which only the floor that measures
// entities can say, and the text of a text object. kernel/model/floor_hooks.cpp sets every hook before the first
// drawing is made. Until then no entity lies in an area, as one that shows nothing lies in none, and none is a text
// object, which is right for a program that links the lower floors alone.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "geometry/box.h"
#include "kernel/model/search/line_in_place.h"
#include "kernel/records/entity.h"

namespace zk {

// One window, against which a walk judges many entities as inWindow would, set up once for all of them. It holds the
// view as it stood when it was made, so it lives no longer than a walk that changes nothing.
class WindowJudge {
public:
    virtual ~WindowJudge() = default;

    virtual bool Contains(const TEntityRec& ent) const = 0;
    // What Contains would answer for a line with these fields, for a circle with this centre and radius, or for any
    // other entity by what its object or the judge keeps of it, without the whole record; nothing where that does not
    // tell.
    virtual std::optional<bool> ContainsLine(const LineInPlace& line) const = 0;
    virtual std::optional<bool> ContainsCircle(Point centre, double radius) const = 0;
    virtual std::optional<bool> ContainsObject(lgl_addr entity, EntityKind kind) const = 0;
};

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
    // For a walk that judges many entities against one window; null where inWindow is to judge each.
    std::unique_ptr<WindowJudge> (*judgeWindow)(Drawing& drawing, const Box& window, bool crossing) =
        [](Drawing&, const Box&, bool) { return std::unique_ptr<WindowJudge>(); };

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
