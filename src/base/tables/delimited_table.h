// Small tables kept as text files, a record a line: ".csv" files split at the list separator, ".txt" files at TAB.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

using TableRow = std::vector<std::string>;
using DelimitedTable = std::vector<TableRow>;  // rows in file order; a row may have fewer fields than others

// The separator of a file by its extension: the list separator for ".csv" (in any case), TAB for ".txt", else ",".
char TableDelimiter(const FilePath& name, char listSeparator);

// Whether several TABs in a row separate once, as in lookup files, or each of them, as in a sheet saved as text,
// whose empty cells keep their columns so.
enum class TabRuns { SeparateOnce, SeparateEach };

// One line split into fields. A field that begins with a double quote runs to the closing one and keeps the
// delimiter; two double quotes inside stand for one. Any other field ends at the delimiter or at a control
// character, and keeps its blanks. Control characters between fields are skipped (but for a TAB delimiter that is
// to separate each time), so several TABs in a row separate once, while two commas give an empty field and a comma
// at the end a last, empty one.
TableRow SplitDelimitedLine(std::string_view line, char delimiter, TabRuns tabs = TabRuns::SeparateOnce);

// Whether the line ends within a field that a quote opened, as SplitDelimitedLine reads it, given whether it began
// within one: a cell of several lines, whose next line belongs to it.
bool EndsInQuotedField(std::string_view line, char delimiter, bool beganInQuotedField = false);

// Nothing when the file is missing or cannot be read. With a limit above 0, at most that many rows are read.
std::optional<DelimitedTable> LoadDelimitedTable(const FilePath& name, char listSeparator, int rowLimit = 0);

}  // namespace zk
