/*
 * Finds the styles of one entity kind that no entity uses, by collecting style names from the
 * chains of layers and symbols and comparing the kind's style list with them, ignoring case. The
 * default style is treated apart: it never makes HasUnusedStyles true, and a purge that removes it
 * puts it back.
 */
#include "kernel/model/usage/unused_styles.h"

#include <algorithm>
#include <set>

#include "base/text/code_page.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/symbols.h"
#include "platform/boxes.h"

namespace zk {
namespace {

using StyleNames = std::set<std::string, LessNoCase>;

StyleNames UsedStyles(Drawing& drawing, EntityKind kind) {
    StyleNames used;
    const auto collect = [&](ChainEnds entities) {
        for (const TEntityRec& ent : EntityChain(drawing, entities.first)) {
            // The kind is tested first, so that only entities of the kind asked for are turned
            // into objects.
            if (ent.kind == kind) used.insert(ObjectOf(ent)->GetStyleName());
        }
    };
    for (const TLayerRec& layer : Layers(drawing)) collect(layer.entities);
    for (const TSymbolRec& symbol : Symbols(drawing)) collect(symbol.entities);
    return used;
}

}  // namespace

bool IsStyleUsed(Drawing& drawing, EntityKind kind, std::string_view name) {
    return UsedStyles(drawing, kind).contains(name);
}

bool HasUnusedStyles(Drawing& drawing, EntityKind kind) {
    StyleNames kept = UsedStyles(drawing, kind);
    kept.insert(GetDefaultStyleName(kind));
    return std::ranges::any_of(Styles(drawing).List(kind).Items(),
                               [&](const auto& item) { return !kept.contains(item.name); });
}

int PurgeUnusedStyles(Drawing& drawing, EntityKind kind, PurgeReport report) {
    const StyleNames used = UsedStyles(drawing, kind);
    std::string defaultName = GetDefaultStyleName(kind);
    TStyleStringList& list = Styles(drawing).List(kind);

    // A list with the default and two other styles, all unused, loses 3; the default is then added
    // again and the count falls to 2. A default in use is not removed, so Find succeeds and the
    // count stands.
    const bool hadDefault = list.Find(defaultName) != nullptr;
    int count = list.RemoveIf([&](const auto& item) { return !used.contains(item.name); });
    if (hadDefault && !list.Find(defaultName)) {
        list.GetOrAddStyle(defaultName);
        --count;
    }

    if (report == PurgeReport::InBox) {
        ShowMsgDlg(std::to_string(count) + GetMsg(StyleKindOf(kind).purged), BoxKind::Information);
    }
    return count;
}

}  // namespace zk
