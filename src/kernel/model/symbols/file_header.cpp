#include "kernel/model/symbols/file_header.h"

#include <fmt/format.h>

#include "base/files/safe_writer.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/store/store.h"

namespace zk {

HeaderText MakeHeaderText(Msg title, FileVersion version) {
    HeaderText text{};
    fmt::format_to_n(text.data(), text.size() - 1, "{}{}.\x1A", GetMsg(title), VersionText(version));
    return text;
}

std::optional<FileVersion> VersionAfter(Msg title, const HeaderText& text) {
    const std::string_view whole(text.data(), text.size());
    const std::string wanted = GetMsg(title);
    if (whole.find(wanted) == whole.npos) return std::nullopt;
    int number = 0;
    for (const char c : whole.substr(wanted.size(), VersionText().size())) {
        if (IsDigitChar(c)) number = number * 10 + (c - '0');
    }
    return number == 0 ? std::nullopt : std::optional(FileVersion{number});
}

std::optional<lgl_addr> StoreFileTables(Drawing& file) {
    lgl_addr styles;
    return Styles(file).SaveToDrawing(styles) && StoreLineTypes(file) ? std::optional(styles) : std::nullopt;
}

WriteOutcome SaveWithHeader(TDrawingStore& store, std::span<const std::byte> header, const FilePath& name) {
    std::ranges::copy(header, &store.HeaderPage(ForWriting)[FileHeaderOffset]);
    SafeWriter writer(name);
    writer.Write(store.Image());
    if (writer.Commit()) return WriteOutcome::Written;
    wrterr(GetMsg(msg::CannotCreateFile) + name.native());
    return WriteOutcome::CannotCreate;
}

}  // namespace zk
