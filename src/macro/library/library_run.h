// What the program's entries tell the library's states while a library runs: that the run is to end, and which
// record of the library the state that its Main starts next is to take.
#pragma once

#include <optional>

#include "engine/machine/state.h"
#include "engine/machine/state_number.h"

namespace zk {

// An entry failed: every state of the library ends as soon as its Main has returned.
void RequestLibraryStop();
bool LibraryStopRequested();
// A new run starts clean.
void ResetLibraryRun();

// A state entry hands the library's record to the state that it names. The record must stay in place until the
// library's Main is called again.
void SetPendingRecord(StateId state, void* record);

// Starts the state that Main answered, with the record that an entry left for it: the record becomes the state's
// question, and its answer is written back into the record when the state returns. Nothing when no record waits for
// that state; a record left for another state is dropped.
std::optional<Next> StartWithPendingRecord(StateId state);

}  // namespace zk
