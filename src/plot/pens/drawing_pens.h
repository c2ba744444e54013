// Which pen table a drawing plots with.
#pragma once

#include "plot/pens/pen_table.h"

namespace zk {

class Drawing;

// A drawing that names none is given the one of the program INI, or the default.
FilePath GetDrawingPenTable(Drawing& drawing);
void SetDrawingPenTable(Drawing& drawing, const FilePath& name);

struct NamedPenTable {
    FilePath file;
    PenTable table;
};

// Looks for the file as named, in the pen-table folder and beside the drawing, and falls back on the default table,
// which is made anew if it has gone. An empty name stands for the drawing's table. An old file is converted.
Result<NamedPenTable> InitPenTable(Drawing& drawing, const FilePath& name = {});

// Gives the drawing the table's assignment of pens to colours, and its choice between colour and black.
void LoadPenAssignments(Drawing& drawing, const PenTable& table);

// "Default.DPF"
std::string DefaultPenTableName();

}  // namespace zk
