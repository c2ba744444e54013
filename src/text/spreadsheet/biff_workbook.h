// The workbook stream of a binary workbook of the older kind, as its compound file holds it: the sheets' cells with
// the texts that their number formats show, their fonts and alignments, the merged cells and the columns' widths.
#pragma once

#include <string_view>

#include "base/result.h"
#include "text/spreadsheet/workbook.h"

namespace zk {

// Every length, offset and index that the stream gives is checked before it is used; a stream that ends early, lies
// about its parts, is protected by a password or comes from before 1997 gives the reason, to follow a file's name.
Result<Workbook> ReadBiffWorkbook(std::string_view stream);

}  // namespace zk
