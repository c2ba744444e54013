// What a change to the drawing's list of scales asks of the view above the lists. kernel/model/floor_hooks.cpp sets it
// before the first drawing is made; doing nothing, as it does until then, is right for a drawing that no view shows.
#pragma once

namespace zk {

class Drawing;

struct ListHooks {
    // The view that was at a listed scale takes the nearest that is listed now, about the same centre.
    void (*scalesReplaced)(Drawing& drawing) = [](Drawing&) {};
};

inline ListHooks& ListFloorHooks() {
    static ListHooks hooks;
    return hooks;
}

}  // namespace zk
