#include "symbols/clipboard/paste_formats.h"

#include <algorithm>

namespace zk {

namespace {

struct MimeFormat {
    const char* prefix;
    PasteFormat format;
};

constexpr MimeFormat MimeFormats[] = {
    {"text/plain", PasteFormat::Text},
    {"image/svg+xml", PasteFormat::Drawing},
    {"image/", PasteFormat::Picture},
};

}  // namespace

std::vector<PasteFormat> PasteableFormats(const std::vector<std::string>& mimeTypes) {
    if (std::ranges::find(mimeTypes, OwnClipMimeType) != mimeTypes.end()) return {PasteFormat::Own};
    std::vector<PasteFormat> formats;
    for (const std::string& type : mimeTypes) {
        const auto row =
            std::ranges::find_if(MimeFormats, [&](const MimeFormat& f) { return type.starts_with(f.prefix); });
        if (row == std::end(MimeFormats)) continue;
        if (std::ranges::find(formats, row->format) == formats.end()) formats.push_back(row->format);
    }
    return formats;
}

}  // namespace zk
