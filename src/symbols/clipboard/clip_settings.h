// How the selection is pictured on the clipboard: [Clipboard] of the program's settings.
#pragma once

namespace zk {

struct ClipboardSettings {
    bool copyInColour = true;    // otherwise black on white
    bool copyBitmap = true;      // a raster picture beside the metafile and the SVG picture
    bool multiStroke = true;     // a wide line is thin strokes side by side; otherwise one stroke of a wide pen
    double penWidthFactor = 10;  // pen width in hundredths of a millimetre for each unit of weight
};

// Writes the three switches as on when the file has none of them yet.
ClipboardSettings ReadClipboardSettings();

}  // namespace zk
