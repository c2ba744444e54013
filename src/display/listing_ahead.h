// The parts of built objects that a regenerate is about to list, recorded on threads beside its walk, each into a
// recording of its own that the walk then lists in its order.
#pragma once

#include <memory>

#include "base/scoped.h"
#include "display/output/listing.h"
#include "kernel/model/pipe/pipe.h"

namespace zk {

class Drawing;
class ScreenOutput;
struct TEntityRec;

// While one lives, the objects that a walk of the drawing's layers with the pipe is about to list on its screen may be
// recorded ahead, in the order in which the last such walk met them. That is done where the walk lists whole entities
// into the list of a plan that nothing clips, and every object that it may meet, but for texts, has built its plan, so
// that no build on the walk's thread writes into what the threads read: the objects and what they keep of their parts
// beside their private layers. An object is left to the walk where any of its parts is other than a line or a marker
// that the screen lists as one stroke or mark of its own with a pen of no pattern, or is a symbol's reference, lies in
// the private drawing or takes its owner's weight.
class [[nodiscard]] ObjectsListedAhead : Pinned {
public:
    ObjectsListedAhead(Drawing& drawing, const DrawPipe& pipe, DrawMode mode, Listing listing);
    // Stops the threads, and waits for those that are recording.
    ~ObjectsListedAhead();

    // Lists an object that the walk meets at the top level, as draw_ent would list it with the pipe's highlight style
    // set for it, from what a thread recorded: its parts in order, each counted towards the next look at the input,
    // and none after a look that stops the pipe. False, having done nothing, where it is left to draw_ent: then the
    // walk has taken it from the threads.
    bool List(DrawPipe& pipe, const TEntityRec& ent);

    // While one lives, objects are recorded ahead wherever there are at least so many, on at most so many threads
    // beside the walk's, and on none where that is 0: tests compare the list so with one that the walk made alone. The
    // walk then waits for a thread to record each object, where it would list one that none has begun itself, so that
    // what the threads listed does not hang on how busy the machine is.
    class [[nodiscard]] From : Pinned {
    public:
        From(int fewestObjects, int mostThreads);

        // How many objects the walks have listed from what the threads recorded since it began.
        int Listed() const { return listed_; }

    private:
        Override<int> fewest_;
        Override<int> threads_;
        Override<bool> waits_;
        int listed_ = 0;
        Override<int*> counted_;
    };

private:
    struct Working;

    Drawing& drawing_;
    ScreenOutput* screen_ = nullptr;  // where the walk lists into the screen's display list
    std::unique_ptr<Working> working_;
};

}  // namespace zk
