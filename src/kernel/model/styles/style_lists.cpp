/*
 * Keeps a drawing's styles in one list per kind and carries them to and from its store. Loading
 * sorts the stored blocks into the lists by their first byte, and saving gathers them again in the
 * order of StyleKinds. Styles asked for by name go through GetOrAddStyle, which serves both the
 * current styles and merging.
 */
#include "kernel/model/styles/style_lists.h"

#include <algorithm>

#include "base/text/code_page.h"
#include "kernel/model/styles/style_index.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/store/blob.h"
#include "kernel/store/object_header.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"

namespace zk {

// Searches from the front, so of two styles with the same name the one added earlier is found.
TStyleStringListObject* TStyleStringList::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(items_, [&](const Item& item) { return EqualNoCase(item.name, name); });
    return found == items_.end() ? nullptr : found->style.get();
}

TStyleStringListObject& TStyleStringList::Add(std::string name, std::unique_ptr<TStyleStringListObject> style) {
    ++revision_;
    // The list owns its styles by pointer, so this reference stays valid when the vector grows and
    // moves its items.
    return *items_.emplace_back(std::move(name), std::move(style)).style;
}

TStyleStringListObject& TStyleStringList::AddFromBlock(Drawing& source, std::span<const std::byte> block) {
    // The default file is not read here, because LoadFromBlock sets the defaults again before it
    // takes the block's values.
    auto style = NewStyle(drawing_, kind_, StyleStart::BuiltIn);
    std::string name = style->LoadFromBlock(source, block);
    return Add(std::move(name), std::move(style));
}

TStyleStringListObject& TStyleStringList::GetOrAddStyle(std::string& name) {
    // The name is written back to the caller. GetCurrentStyle passes the drawing's own variable,
    // so an empty one is filled in there.
    if (name.empty()) name = GetMsg(msg::UnnamedStyle);
    if (TStyleStringListObject* style = Find(name)) return *style;
    return Add(name, NewStyle(drawing_, kind_));
}

void TStyleStringList::MergeStyleList(const TStyleStringList& source) {
    // A list of another kind is passed over silently; without this test, Assign would throw on its
    // styles.
    if (source.kind_ != kind_ || &source == this) return;
    for (const Item& item : source.items_) {
        // A copy, because GetOrAddStyle may change the name and the source is const.
        std::string name = item.name;
        GetOrAddStyle(name).Assign(*item.style);
    }
}

TStyleListObject::TStyleListObject(Drawing& drawing)
    : drawing_(drawing),
      lists_{{{drawing, StyleKinds[0].kind}, {drawing, StyleKinds[1].kind}, {drawing, StyleKinds[2].kind}}} {}

TStyleStringList& TStyleListObject::List(EntityKind kind) { return lists_[StyleKindIndex(kind)]; }

TStyleStringListObject& TStyleListObject::GetCurrentStyle(EntityKind kind) {
    return List(kind).GetOrAddStyle(CurrentStyleName(drawing_.Vars(), kind));
}

void TStyleListObject::EnsureCurrentStyles() {
    for (const StyleKind& styles : StyleKinds) {
        // A kind whose class is not registered is left out, as NewStyle would throw for it.
        if (HasStyleClass(styles.kind)) GetCurrentStyle(styles.kind);
    }
}

void TStyleListObject::LoadFromDrawing(lgl_addr index) {
    for (TStyleStringList& list : lists_) list.Clear();
    withoutClass_.clear();

    for (const lgl_addr blob : StyleBlobs(drawing_.Store(), index)) {
        Bytes block = ReadBlob(drawing_.Store(), blob);
        // The kind is read from the first byte, which an empty block lacks.
        if (block.empty()) continue;
        const auto kind = static_cast<EntityKind>(FullObjectKind(std::to_integer<int>(block.front())));
        if (HasStyleClass(kind)) {
            // The upgrade follows the load, when the values it adjusts are in place.
            List(kind).AddFromBlock(drawing_, block).Upgrade(drawing_.Vars().version);
        } else {
            // Without a class the block cannot be read, so its bytes are kept whole for the next
            // save.
            withoutClass_.push_back(std::move(block));
        }
    }
}

bool TStyleListObject::SaveToDrawing(lgl_addr& index) const {
    std::vector<Bytes> blocks;
    for (const TStyleStringList& list : lists_) {
        for (const auto& [name, style] : list.Items()) blocks.push_back(style->SaveToBlock(name));
    }
    // These blocks go last, so a drawing that mixed them with readable styles has them in another
    // order after saving.
    blocks.insert(blocks.end(), withoutClass_.begin(), withoutClass_.end());

    if (WriteStyleBlobs(drawing_.Store(), index, blocks)) return true;
    ShowMsgText("Unable to store smart list data");
    return false;
}

}  // namespace zk
