// The drawing memo's report: editing times and sizes, and on request the project's fields, the layers, the symbols
// and the program's folders, as lines of fixed-pitch text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/drawing.h"

namespace zk {

struct MemoSections {
    bool project = false;
    bool layers = true;
    bool symbols = false;
    bool paths = false;
};

// What the report says that the drawing does not know.
struct MemoFacts {
    std::string caption;                   // of the drawing's window
    std::int64_t fileBytes = 0;            // of the drawing's file
    std::optional<double> freeDrawingsMb;  // in the drawings folder, for this user
    std::optional<double> freeSwapMb;      // in the swap folder
};

// A line of blanks into which texts are put at columns from 1. A text that would start inside the one before it
// starts one blank after it instead.
class MemoLine {
public:
    MemoLine& At(int column, std::string_view text);
    std::string Text() const;  // without its trailing blanks
    // Blank again, keeping the room that the line has grown to.
    MemoLine& Clear();

private:
    std::string line_;  // up to the last character of its texts that is not a blank
};

std::vector<std::string> DrawingMemoLines(Drawing& drawing, const MemoSections& sections, const MemoFacts& facts);

// The lines of the project section, by their number from 1 (1 to 3); the window rebuilds them in place.
std::string MemoProjectLine(Drawing& drawing, int number);

// Minutes as "h:mm:00".
std::string MemoTime(std::int64_t minutes);

// The editing times of a drawing, in whole minutes, less the time spent in other drawings.
struct EditingTimes {
    std::int64_t total = 0;
    std::int64_t period = 0;
    std::int64_t session = 0;
};
EditingTimes DrawingEditingTimes(Drawing& drawing);

// Both, or only the period's, start again from now.
enum class ResetTimes : bool { Period, Both };
void ResetEditingTimes(Drawing& drawing, ResetTimes which);

// The caption, file size and free space of an open drawing.
MemoFacts MemoFactsOf(Drawing& drawing);

// A project number is whole, from 0 to 32000.
std::optional<int> ProjectNumber(std::string_view typed);

// The report goes to "<drawings folder>/<drawing name>-info.txt", after a question if that file exists; then the user
// may start a new period. False when the file could not be written, which the error line says.
bool ExportDrawingMemo(Drawing& drawing, const std::vector<std::string>& lines);

// After a question. The count of deleted symbols, or none when the user declined; the error line says how many.
std::optional<int> PurgeMemoSymbols(Drawing& drawing);

}  // namespace zk
