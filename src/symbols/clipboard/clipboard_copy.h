// Cutting and copying the selection: the entities go into the newest clip file, and the desktop's clipboard gets a
// mark that points to it, the texts of the selection and its picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "engine/prompts/ask_paste.h"
#include "kernel/model/search/mode.h"
#include "symbols/clipboard/metafile_clip.h"

namespace zk {

// The point by which a copy is held, among the attributes of the clip file's symbol.
inline constexpr std::string_view ClipBasePointAttrib = "*ZKCLIPBASE";

struct ClipFileCopy {
    FilePath file;
    int entities = 0;
    std::vector<std::string> texts;  // of the texts among them, in their order
};

// Nothing, with the reason on the error line, when the selection is empty or the file could not be written.
std::optional<ClipFileCopy> CopyToClipFile(const TModeRec& selection, Point basePoint);

// The record of StateId::ClipboardCopy.
struct ClipboardCopyArgs {
    bool cut = false;
};

// What the desktop's clipboard is given; the ui fills it in. The counter tells one copy from the next.
struct DesktopClip {
    FilePath file;
    int counter = 0;
    std::vector<std::string> texts;
    std::optional<ClipPicture> picture;  // offered as a metafile, an SVG picture and, when it says so, a PNG picture
};
void PutOnDesktopClipboard(const DesktopClip& clip);
// The clip file that the desktop's clipboard points to, when it holds the program's own content.
std::optional<FilePath> OwnClipOnDesktop();

}  // namespace zk
