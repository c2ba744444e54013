// What a paste can take from the desktop's clipboard, by the types of data that it holds.
#pragma once

#include <string>
#include <vector>

namespace zk {

enum class PasteFormat { Own, Text, Picture, Drawing };

// In the clipboard's order. The program's own content stands alone: the other kinds only describe it.
std::vector<PasteFormat> PasteableFormats(const std::vector<std::string>& mimeTypes);

inline constexpr const char* OwnClipMimeType = "application/x-zandrik-clip";

}  // namespace zk
