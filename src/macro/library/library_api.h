// What a macro library sees of the program: the entries that it exports and the table that it is given. A library is
// a shared object with C entries:
//
//     void InitZMX(const ZkHostTable* host);                                  // optional, called once when loaded
//     int Main(int state, unsigned char action, void* frame, void* args);     // every state from 8100 to 8200
//
// Main is called with the action 0 when the state is entered, 1 when it is left by an abort, 2 when input has arrived
// or the state that it started has returned, and 3 to learn the size of its frame, which it reports through
// SetLocalSize. The frame is zero-filled and stays where it is while the state lives. Main answers 0 to return, 1 to
// wait for input, 506 to run again, -200 to return and wait, or the number of a state to start.
#pragma once

#include <cstdint>

extern "C" {

struct ZkHostTable {
    std::uint32_t size;  // of this table, so that a library can tell which entries it has
    void (*SetLocalSize)(std::int32_t bytes);
};

using ZkInitEntry = void (*)(const ZkHostTable* host);
using ZkMainEntry = int (*)(int state, unsigned char action, void* frame, void* args);
}

namespace zk {

// The results of Main that are not the number of a state.
enum class LibraryResult : int { Return = 0, Wait = 1, Again = 506, ReturnAndWait = -200 };
// The actions that Main is called with.
enum class LibraryAction : unsigned char { Enter = 0, Leave = 1, Input = 2, FrameSize = 3 };

}  // namespace zk
