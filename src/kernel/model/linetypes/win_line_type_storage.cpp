#include "kernel/model/linetypes/win_line_type_storage.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/compression.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/store/blob.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

constexpr std::size_t MostLengths = 64;
constexpr std::size_t LongestText = 1 << 18;  // a full table of the longest entries is shorter

std::string FormatEntry(const TWinLineDesc& desc) {
    std::string name = desc.name.substr(0, MaxLineTypeName);
    std::ranges::replace_if(
        name, [](char c) { return c == ',' || c == '\r' || c == '\n'; }, '_');
    const std::span lengths(desc.pattern.data(), std::min(desc.pattern.size(), MostLengths));

    std::string line = fmt::format("{},{},{},{}", desc.slot, desc.penStyle, name, lengths.size());
    for (const int length : lengths) line += fmt::format(",{}", length);
    return line + "\r\n";
}

TWinLineDesc ParseEntry(std::string_view line) {
    const auto takeInteger = [&] { return PasStrToIntDef(TakeField(line, ','), 0); };
    TWinLineDesc desc;
    desc.slot = takeInteger();
    desc.penStyle = takeInteger();
    desc.name = TakeField(line, ',').substr(0, MaxLineTypeName);
    for (int left = takeInteger(); left > 0 && !line.empty() && desc.pattern.size() < MostLengths; --left) {
        desc.pattern.push_back(std::max(takeInteger(), 0));
    }
    return desc;
}

}  // namespace

bool StoreWinLineTypes(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    FreeChainChecked(store, store.heads.penStyles);
    if (store.fileKind == FileKind::Drawing11) return true;

    std::string text;
    for (const TWinLineDesc* desc : WinLineTypes(drawing).Custom()) text += FormatEntry(*desc);
    return text.empty() || WriteBlobChain(store, store.heads.penStyles, Deflate(text));
}

void LoadWinLineTypes(Drawing& drawing) {
    WinLineTypeTable& table = WinLineTypes(drawing);
    table.FreeAll();
    TDrawingStore& store = drawing.Store();
    if (!store.IsAllocated(store.heads.penStyles)) return;

    const std::string text = Inflate(ReadBlobText(store, store.heads.penStyles), LongestText).value_or("");
    for (const std::string_view line : SplitLines(text)) {
        const TWinLineDesc desc = ParseEntry(Trim(line));
        table.PutIfEmpty(desc.slot, desc);
    }
}

}  // namespace zk
