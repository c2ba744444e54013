// A macro library for the monkey: its first state starts the state that ZANDRIK_MONKEY_LIBRARY_STATE names, one of its
// own, which waits for one answer and returns, or one of the program's.
#include <cstdlib>

#include "macro/library/library_api.h"

namespace {

const ZkHostTable* host = nullptr;

constexpr int FirstState = 8100;

int StateToStart() {
    const char* named = std::getenv("ZANDRIK_MONKEY_LIBRARY_STATE");
    return named ? std::atoi(named) : FirstState + 1;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void InitZMX(const ZkHostTable* table) { host = table; }

__attribute__((visibility("default"))) int Main(int state, unsigned char action, void*, void*) {
    using enum zk::LibraryAction;
    using enum zk::LibraryResult;
    switch (static_cast<zk::LibraryAction>(action)) {
    case FrameSize: reinterpret_cast<zk_SetLocalSize_fn>(host->find("SetLocalSize"))(0); return 0;
    case Enter: return state == FirstState ? StateToStart() : static_cast<int>(Wait);
    case Input:
    case Leave: return static_cast<int>(Return);
    }
    return static_cast<int>(Return);  // an action that the program does not send
}
}
