// Connects the journal to the records that this floor makes of each change, and to what a walk of them needs of the
// model.
#pragma once

namespace zk {

// Sets the journal's record makers and its replay's hooks; ConnectFloors calls it before the first drawing is made.
void ConnectJournalRecords();

}  // namespace zk
