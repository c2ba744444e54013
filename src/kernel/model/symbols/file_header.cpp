/*
 * Finishes a symbol or layer file that has been filled. StoreFileTables comes first, since the
 * address it returns belongs in the file's header or resources; SaveWithHeader then puts the
 * header into the first page and writes out the whole store.
 */
#include "kernel/model/symbols/file_header.h"

#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/store/store.h"

namespace zk {

std::optional<lgl_addr> StoreFileTables(Drawing& file) {
    // Starts nil, so the styles get a new index. If they cannot be stored, the line types are not
    // tried.
    lgl_addr styles;
    return Styles(file).SaveToDrawing(styles) && StoreLineTypes(file) ? std::optional(styles) : std::nullopt;
}

WriteOutcome SaveWithHeader(TDrawingStore& store, std::span<const std::byte> header, const FilePath& name) {
    // Only the header's own bytes are replaced, from FileHeaderOffset on; the caller must pass one
    // that fits the page.
    std::ranges::copy(header, &store.HeaderPage(ForWriting)[FileHeaderOffset]);
    SafeWriter writer(name);
    store.WriteImage([&writer](std::span<const std::byte> page) { writer.Write(page); });
    // Commit alone decides the outcome; no single page write is tested.
    if (writer.Commit()) return WriteOutcome::Written;
    wrterr(GetMsg(msg::CannotCreateFile) + FromUtf8(name.native()));
    return WriteOutcome::CannotCreate;
}

}  // namespace zk
