// The option that has doors, windows and cut-outs look for walls on one chosen layer, and its keys.
#pragma once

#include <string>

#include "engine/command.h"
#include "engine/layers/ask_layer.h"

namespace zk {

// True while the option is off. Otherwise whether the wall layer is on; its name is given when it can be read.
bool WallLayerIsOn(Drawing& drawing, std::string* name = nullptr);

// After the question whether to turn the wall layer on: yes turns it on and draws it, no switches the option off.
void AnswerWallLayerOn(Drawing& drawing, bool answer);

// What a command that looks for walls needs of the option: keys that switch it, and the questions that follow.
class WallLayerChoice {
public:
    // The option's keys for a command that cuts walls.
    void AddKeys(Menu& menu, Key onLayer, Key allLayers);
    // A question that the keys or a point have left to ask; none when there is nothing to ask.
    std::optional<Next> PendingQuestion();
    // Before a first point: false when the wall layer is off, and the question whether to turn it on is pending.
    bool ReadyForPoint(Drawing& drawing);

private:
    enum class Question { None, PickLayer, TurnOn };
    void SwitchOn(Drawing& drawing);

    Question question_ = Question::None;
    LayerMenuPlace place_;
};

}  // namespace zk
