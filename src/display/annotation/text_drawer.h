// Draws texts and attribute texts, in vector and TrueType fonts.
#pragma once

#include "display/dispatch/drawer.h"

namespace zk {

// For both kinds. The entity's own matrix comes before the context's.
void DrawTextEntity(const DrawContext& context, const TEntityRec& ent);

// For previews: one character in the font and lettering of a text, where the pen stands. A line feed moves the pen
// down. Answers where it stands afterwards.
Point DrawPreviewChar(const DrawContext& context, const TEntityRec& lettering, char code, Point pen);

// What follows the cursor while a text is being placed: the cell of one character, justified as the text will be, and
// a cross at the cursor.
void DrawTextCursorMark(const DrawContext& context, const TEntityRec& lettering, Point cursor);

}  // namespace zk
