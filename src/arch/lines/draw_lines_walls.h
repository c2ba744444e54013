// The state behind AskKey: under the caller's menu, clicks draw a run of lines or walls until a function key is
// pressed.
#pragma once

#include <memory>

#include "arch/linewalls/line_wall_chain.h"
#include "arch/walls/wall_run.h"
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

    Next AskSide();
    std::optional<Next> OnKey(Key key);
    std::optional<Next> OnSideKey(Key key);
    void OnPoint(Point point);
    void OnWallPoint(Point point);
    void OnSide(Point side);
    void ContinueRun(Point to);
    void FollowUndo();
    void DropUndoneSegments();
    void NoteSegment(Point from, Point to);
    void EndRun();
    void ShowPrompt() const;
    bool ModeHasChanged() const;
    bool DrawsWallObjects() const { return mode_ == DrawingMode::Walls && objectWalls_; }
    void ShowWallDrag();
    void ShowNumbersAgain();
    void CloseSegment(Msg label);
    void OnLineWallPoint(Point point);
    Next AskLineWallSide();
    void RemindOfRunEnds();
    void AddLineWallSegment(Point to);

    // The join and cap toggles that are changed during a run of walls may count for that run only.
    void SaveToggles();
    void RestoreToggles();

    GetEscArgs& args_;
    const SavedPrompt caller_;
    const DrawingMode mode_;
    const bool objectWalls_;
    std::optional<Override<bool>> numbersHidden_;  // while a wall follows the cursor, which shows none
    std::optional<Point> from_;                    // where the next segment of the run begins
    std::optional<Point> to_;                      // of a first wall segment, while its side is asked for
    TWallPointDataObject fromToggles_, toToggles_;
    std::optional<TObjectDefaultsRec> savedToggles_;
    std::unique_ptr<WallRun> walls_;            // once the run's first wall is drawn
    std::unique_ptr<LineWallChain> lineWalls_;  // once the run's first line wall is drawn

    // A line or wall of the run, with the journal's position once its step was closed: undo and redo while the run
    // goes on move the run's end back and forth with the segments that are in force.
    struct RunSegment {
        Point from, to;
        std::uint64_t closedAt;
    };
    std::vector<RunSegment> segments_;
};

}  // namespace zk
