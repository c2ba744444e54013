// The states that ask for a value. Commands reach them through the questions in engine/prompts.
#pragma once

namespace zk {

void RegisterStringStates();
void RegisterTypingStates();
void RegisterNumberStates();
void RegisterAngleState();
void RegisterColourState();
void RegisterAnswerStates();
void RegisterScaleStates();

inline void RegisterValueStates() {
    RegisterStringStates();
    RegisterTypingStates();
    RegisterNumberStates();
    RegisterAngleState();
    RegisterColourState();
    RegisterAnswerStates();
    RegisterScaleStates();
}

}  // namespace zk
