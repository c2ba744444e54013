/*
 * Sorts the clipboard's type names into kinds of paste and picks one of them. PasteableFormats
 * looks the names up in MimeFormats and FirstToPaste chooses among kinds by PastePriority, while a
 * choice left by PreferNextPaste waits in one static value until TakePreferredPaste collects it.
 */
#include "symbols/clipboard/paste_formats.h"

#include <algorithm>
#include <utility>

#include "base/text/messages.h"
#include "symbols/clipboard/messages.h"

namespace zk {

namespace {

struct MimeFormat {
    const char* prefix;
    PasteFormat format;
};

// The first prefix that fits wins, so the metafile and SVG rows must stay above the general image/
// row, which would otherwise claim them as raster pictures.
constexpr MimeFormat MimeFormats[] = {
    {"text/plain", PasteFormat::Text},
    {"image/emf", PasteFormat::Metafile},
    {"image/x-emf", PasteFormat::Metafile},
    {"application/x-qt-windows-mime;value=\"Enhanced Metafile\"", PasteFormat::Metafile},
    {"image/svg+xml", PasteFormat::Drawing},
    {"image/", PasteFormat::Picture},
    {"application/x-qt-image", PasteFormat::Picture},  // what Qt offers of a picture that a program of ours set
};

constexpr PasteFormat PastePriority[] = {PasteFormat::Own, PasteFormat::Metafile, PasteFormat::Drawing,
                                         PasteFormat::Picture, PasteFormat::Text};

}  // namespace

std::optional<PasteFormat> FirstToPaste(const std::vector<PasteFormat>& formats) {
    for (const PasteFormat format : PastePriority) {
        if (std::ranges::find(formats, format) != formats.end()) return format;
    }
    return std::nullopt;
}

namespace {

std::optional<PasteFormat>& PreferredPaste() {
    static std::optional<PasteFormat> preferred;
    return preferred;
}

}  // namespace

void PreferNextPaste(PasteFormat format) { PreferredPaste() = format; }

// Taking empties the value, so a choice serves once and a second call gives nothing.
std::optional<PasteFormat> TakePreferredPaste() { return std::exchange(PreferredPaste(), std::nullopt); }

std::string OwnClipType() { return GetMsg(msg::OwnClipTypeName) + "3"; }

std::string FlipPasteType() { return GetMsg(msg::FlipPasteTypeName); }

bool FlipsPaste(const std::vector<std::string>& mimeTypes) {
    return std::ranges::find(mimeTypes, FlipPasteType()) != mimeTypes.end();
}

std::vector<PasteFormat> PasteableFormats(const std::vector<std::string>& mimeTypes) {
    if (std::ranges::find(mimeTypes, OwnClipType()) != mimeTypes.end()) return {PasteFormat::Own};
    std::vector<PasteFormat> formats;
    for (const std::string& type : mimeTypes) {
        const auto row =
            std::ranges::find_if(MimeFormats, [&](const MimeFormat& f) { return type.starts_with(f.prefix); });
        if (row == std::end(MimeFormats)) continue;
        // Each kind is listed once, at its first place: text/plain, image/png, image/jpeg gives
        // Text, Picture.
        if (std::ranges::find(formats, row->format) == formats.end()) formats.push_back(row->format);
    }
    return formats;
}

}  // namespace zk
