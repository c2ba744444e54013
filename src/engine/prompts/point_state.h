// The state behind AskPoint.
#pragma once

#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/input.h"
#include "engine/menu/saved_prompt.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/view_link.h"

namespace zk {

// Holds one point question while it is open. The argument record is referenced, not copied, so it
// must outlive the state. Members are destroyed in reverse order, so a linker still present goes
// before the overrides do.
class GetPointState final : public State {
public:
    explicit GetPointState(TGetPointArgs& args);

    Next Enter() override;
    Next Resume() override;

private:
    Next OnPick(const TInputRequestRec& input);
    Next OnKey(const TInputRequestRec& input);
    Next Snap();
    Next SnapAndStay();
    Next SnapWithLock();
    Next FollowLink();
    Next OpenPopupMenu();
    Next TypePoint(std::optional<Key> firstKey);
    Next PassOn(Key key);

    void BeginSideQuestion();
    Next AfterSideQuestion();
    void ApplyView() const;
    Next Wait();
    Next Answer(Point point, PointSource source);
    Next Answer(Key key);
    Next Finish();

    TGetPointArgs& args_;
    const RubberBand rubberBand_;  // as the caller set it up
    const MacroComment comment_;
    const Override<bool> input3d_, browserInserts_, pointPrompt_;
    std::optional<SavedPrompt> interrupted_;  // by a question on the side
    // ViewLinker is Pinned, so it is built in place. Its menu actions capture its address, so it
    // must stay until its question ends; destroying it takes the highlight off.
    std::optional<ViewLinker> linker_;
    bool waiting_ = false;
};

}  // namespace zk
