// The state behind AskKey: under the caller's menu, clicks draw a run of lines until a function key is pressed.
#pragma once

#include "engine/menu/saved_prompt.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "kernel/vars/wall_vars.h"

namespace zk {

class DrawLinesWallsState final : public Command {
public:
    explicit DrawLinesWallsState(GetEscArgs& args);

private:
    Next Prompt() override;
    void Leave() override { EndRun(); }

    std::optional<Next> OnKey(Key key);
    void OnPoint(Point point);
    void ContinueRun(Point to);
    void EndRun();
    void ShowPrompt() const;
    bool ModeHasChanged() const;

    GetEscArgs& args_;
    const SavedPrompt caller_;
    const DrawingMode mode_;
    const bool objectWalls_;
    std::optional<Point> from_;  // where the next segment of the run begins
};

}  // namespace zk
