// A macro library for the tests: it keeps a log of every call, which the tests read through SampleLog.
#include <cstdio>
#include <cstring>
#include <string>

#include "macro/library/library_api.h"

namespace {

const ZkHostTable* host = nullptr;
std::string callLog;

void Note(const std::string& text) { callLog += text + " "; }

}  // namespace

extern "C" {

__attribute__((visibility("default"))) const char* SampleLog() { return callLog.c_str(); }

__attribute__((visibility("default"))) void InitZMX(const ZkHostTable* table) {
    host = table;
    Note("init");
}

// 8100 starts 8101 and counts in its frame how often it was called; 8101 returns at once.
__attribute__((visibility("default"))) int Main(int state, unsigned char action, void* frame, void*) {
    Note(std::to_string(state) + ":" + std::to_string(action));
    if (action == 3) {
        const auto setLocalSize = reinterpret_cast<zk_SetLocalSize_fn>(host->find("SetLocalSize"));
        setLocalSize(state == 8100 ? 64 : 0);
        return 0;
    }
    if (state != 8100 || action == 1) return 0;
    auto* count = static_cast<unsigned char*>(frame);
    bool zeros = true;
    for (int i = 1; i < 64; ++i) zeros = zeros && count[i] == 0;
    ++count[0];
    Note("frame " + std::to_string(count[0]) + (zeros ? " zeros" : " dirty"));
    return action == 0 ? 8101 : 0;
}
}
