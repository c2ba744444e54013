/*
 * Finds a clip of the history by its file stem, ignoring case, loads it as a clipboard symbol and
 * draws it in plan view. Each failure on the way gives a null image and no message, so callers
 * test for that.
 */
#include "symbols/clipboard/ui/clip_preview.h"

#include <QImage>
#include <algorithm>

#include "base/text/code_page.h"
#include "kernel/model/symbols/symbol_files.h"
#include "symbols/clipboard/clip_files.h"
#include "widgets/symbol_preview.h"

namespace zk {

QImage ShowClipPreview(std::string_view clipName, int side) {
    const std::vector<FilePath> clips = TheClipHistory().Existing();
    const auto clip =
        std::ranges::find_if(clips, [&](const FilePath& file) { return EqualNoCase(file.stem().string(), clipName); });
    if (clip == clips.end()) return {};
    Result<SymbolFile> loaded = LoadSymbolFile(*clip, SymbolFileKind::Clipboard);
    if (!loaded) return {};
    return DrawSymbolPreview(*loaded->drawing, loaded->symbol, side, PreviewView::Plan);
}

}  // namespace zk
