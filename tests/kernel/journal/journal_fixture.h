// A drawing whose journal is recording.
#pragma once

#include "kernel/journal/journal.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {

class JournalTest : public DrawingTest {
protected:
    // The stop point separates what the base fixture has set up from what the test does next.
    JournalTest() { Stop(); }

    TZKUndoBuf& Journal() const { return drawing->Journal(); }
    void Stop() const { Journal().PlaceStopPoint(); }
    std::vector<int> Lines() const { return LinesOn(Vars().layers.current); }

    // Starts at the given index, so a test can leave out earlier entries; at or past the count the
    // list is empty.
    std::vector<std::string> History(int from = 0) const {
        std::vector<std::string> lines;
        for (int index = from; index < Journal().Count(); ++index) lines.push_back(Journal().Describe(index));
        return lines;
    }
};

}  // namespace zk::test
