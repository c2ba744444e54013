// The TrueType settings of a drawing, which its file keeps as attributes: the families of texts, dimensions and
// reports, and how their glyphs are painted.
#pragma once

namespace zk {

class Drawing;

// A family that is named there is switched on.
void ReadDrawingTTFNames(Drawing& drawing);

// Not journalled. False when the store is full.
bool WriteDrawingTTFNames(Drawing& drawing);

}  // namespace zk
