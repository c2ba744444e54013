// The command that places lines of text from outside the drawing as texts, a text to a cell, in aligned columns.
#pragma once

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "text/columns/columnar_text.h"

namespace zk {

// PlotStamp takes the keyword of the stamp chosen last, in capitals or not as new text is written.
enum class ColumnTextSource : std::uint8_t { File, Clipboard, Lines, PlotStamp };

// The record of StateId::PlaceTextBlock.
struct TextInArgs {
    ColumnTextSource source = ColumnTextSource::Clipboard;
    FilePath file;                   // of ColumnTextSource::File
    std::vector<std::string> lines;  // of ColumnTextSource::Lines
    Label title;
};

// Starts the placement, as other commands and macros do.
inline Next callTextIn(TextInArgs args, Action<TextInArgs&> then = {}) {
    return Ask(StateId::PlaceTextBlock, std::move(args), std::move(then));
}

// A text for each cell of the lines, the first row starting at the point, on the current layer and in the current
// lettering, as one group. A locked layer or a break stops it; what was placed stays.
void PlaceColumnText(std::vector<std::string> lines, Point at, ColumnAlign align, int wrapLength);

// The clipboard's text, a line each.
std::vector<std::string> GetClipboardTextLines();

void RegisterColumnText();

}  // namespace zk
