// The current line style: line type, weight, colour, spacing and pen line type, and the questions that choose them.
#pragma once

#include <optional>
#include <string_view>

#include "base/message.h"
#include "engine/keys.h"

namespace zk {

class Drawing;

// Brings the current style's spacing in line with its line type, and shows the style on the error line.
void ShowLineStyleStatus();

// To the next or the previous line type, past the empty slots of the drawing's own.
void StepLineType(bool forward);

// A name that a line type can have: none of "*", "?", "<", ">" nor a control character.
bool IsValidLineTypeName(std::string_view text);

// The manager dialog; the preview of the main window is off while it is shown.
void OpenLineTypeManager();

// The record of StateId::PickPenStyle.
struct PenStyleArgs {
    int penStyle = 1;               // offered, and then the answer
    std::optional<double> spacing;  // likewise; without one, no spacing is offered
    std::optional<Msg> prompt;      // without one, the question is of the pen line type of new entities
};

void RegisterLineStyles();

}  // namespace zk
