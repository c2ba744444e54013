// What a paste can take from the desktop's clipboard, by the types of data that it holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zk {

// Picture is a raster picture (PNG and the like), Drawing an SVG picture, Metafile an enhanced metafile.
enum class PasteFormat { Own, Text, Picture, Drawing, Metafile };

// In the clipboard's order. The program's own content stands alone: the other kinds only describe it.
std::vector<PasteFormat> PasteableFormats(const std::vector<std::string>& mimeTypes);

// What a plain paste takes: the program's own content, a metafile, an SVG picture, a raster picture, a text.
std::optional<PasteFormat> FirstToPaste(const std::vector<PasteFormat>& formats);

// Paste Special's choice, which the next paste takes once in place of FirstToPaste.
void PreferNextPaste(PasteFormat format);
std::optional<PasteFormat> TakePreferredPaste();

// The type of the program's own content on the desktop's clipboard, and the type whose presence turns a pasted
// picture upside down, by their messages.
std::string OwnClipType();
std::string FlipPasteType();

// Whether a picture is pasted the other way up than the user chose.
bool FlipsPaste(const std::vector<std::string>& mimeTypes);

}  // namespace zk
