// What the T, L and X joins share: the small fence that is dragged over the place where walls meet, the search for
// what lies there, and the state that asks for the fence.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/function_ref.h"
#include "base/message.h"
#include "base/scoped.h"
#include "engine/command.h"
#include "engine/command_flags.h"
#include "engine/machine/state.h"
#include "engine/machine/state_id.h"
#include "geometry/box.h"
#include "geometry/space/vectors.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

class JoinFence {
public:
    // Along the grid when it is turned and the fence is aligned to it.
    JoinFence(Point first, Point second);

    const std::array<Point, 4>& Corners() const { return corners_; }
    bool Inside(Point p) const;
    // Both ends outside, and the segment over one of the fence's sides.
    bool SegmentCrossesBox(Point from, Point to) const;

    // Hands each entity of the search that may reach into the fence to `visit`, in the order of the drawing, until
    // it answers false. Nothing is gathered: a join looks at a few entities, each of them a large record.
    void ForEachCandidate(const TModeRec& search, FunctionRef<bool(const TEntityRec&)> visit) const;

private:
    std::array<Point, 4> corners_;
    Box bounds_;
};

// The lines and walls that a join scans, and that it passes over once it has seen them.
TModeRec JoinSearch();

bool IsLinkedWallLine(const TEntityRec& ent);

// Where the endless lines of two segments cross, unless they run parallel to within a pixel.
std::optional<Point> WallLinesCross(const LinePart& a, const LinePart& b);

// The end of a line that lies in the fence goes to a point; only x and y change. The line is written back.
void SetSlotEnd(TEntityRec& line, bool startInFence, Point to);

// Of the lines with their starts at i and j, for i before j: they change places when the start of j lies to the left
// of i, so that the lines of one wall come in order across it.
template <class Slot, class LineOf>
void OrderSlots(std::span<Slot> slots, LineOf line) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            if (crossz(line(slots[i]).from, line(slots[i]).to, line(slots[j]).from) > 0) std::swap(slots[i], slots[j]);
}

// By the key, equals keeping their order, as std::stable_sort would sort them without the room that it takes from the
// heap: a join sorts a few slots, each of them a whole entity record.
template <class Slot, class Key>
void StableSortSlots(std::span<Slot> slots, Key key) {
    for (std::size_t i = 1; i < slots.size(); ++i) {
        for (std::size_t j = i; j > 0 && std::invoke(key, slots[j]) < std::invoke(key, slots[j - 1]); --j)
            std::swap(slots[j], slots[j - 1]);
    }
}

struct FenceJoin {
    Label title;
    Msg firstCorner;
    std::optional<Msg> pickPrompt;  // a third step, which clicks the wall to join to
    std::function<void(const JoinFence&, std::optional<Point> pick)> run;
};

// The shell of the T, L and X joins: the two corners of the fence, the click on the wall met where the join asks for
// one, and the join at the last of them; then the next fence.
class BoxJoinState : public Command {
protected:
    explicit BoxJoinState(FenceJoin join) : join_(std::move(join)) {}

private:
    enum class Step { FirstCorner, SecondCorner, Pick };

    Next Prompt() final;
    // The keys' captions: F2 aligns the fence to the grid's angle while that is turned, F6 searches all layers.
    Menu BoxStateLabels(bool withAlign) const;
    // Shift+F10 goes back to the step given, or leaves without one.
    Menu& BoxStateKeys(Menu& menu, std::optional<Step> back);

    FenceJoin join_;
    Step step_ = Step::FirstCorner;
    Point first_, second_;
    const Override<bool> picking_{Flags().pickInputActive, true};
};

// In the linked wall-line mode, a state of its own.
using LinkedJoin = std::function<std::unique_ptr<State>()>;

}  // namespace zk
