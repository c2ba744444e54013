// What the program's entries tell the library's states while a library runs: that the run is to end, and which
// record of the library the state that its Main starts next is to take.
#pragma once

#include <optional>

#include "macro/api/zandrik_api.h"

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
// The same for whichever state Main answers next: the library filled the record itself, in that state's layout.
void SetPendingRecordForAnyState(void* record);

// Starts the state that Main answered, with the record that an entry left for it: the record becomes the state's
// question, and its answer is written back into the record when the state returns. Nothing when no record waits for
// that state; a record left for another state is dropped.
std::optional<Next> StartWithPendingRecord(StateId state);

// An abort drops the started state without its answer. What it turns in the library's record (the switches of the
// curve tools and of the outline, the page of the layer menu) is written there all the same, before the library's
// state is told to leave.
void HandBackAfterAbort();
void DropHandBack();

// The program's settings whose addresses a library may hold: copies of them, filled before the library is called and
// read back when it returns, so that the addresses stay good for as long as the program runs.
ZkEntityStyleRec* LibraryStyle();
ZkBool* LibraryRubberBox();
ZkBool* LibraryRubberLine();

// Lives while the program calls into the library. Only the outermost call fills the copies and reads them back, and
// only what the library changed goes back.
class LibraryCall {
public:
    LibraryCall();
    ~LibraryCall();
    LibraryCall(const LibraryCall&) = delete;
    LibraryCall& operator=(const LibraryCall&) = delete;

private:
    bool outermost_;
};

// Lives while an entry of the program runs inside such a call: the library's changes to the copies reach the drawing
// before the entry, and the entry's changes reach the copies after it, so that the last write wins either way.
class LibraryEntry {
public:
    LibraryEntry();
    ~LibraryEntry();
    LibraryEntry(const LibraryEntry&) = delete;
    LibraryEntry& operator=(const LibraryEntry&) = delete;
};

}  // namespace zk
