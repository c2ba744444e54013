#include "kernel/model/symbols/instance_values.h"

#include "base/text/strings.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {

AttTexts ReadAttTexts(const TEntityRec& attributeText, const TEntityRec& reference) {
    std::optional<AttTexts> texts = AttTextStrings(attributeText);
    if (!texts || reference.kind != EntityKind::SymbolRef) return {};
    if (Trim(texts->prompt).empty()) texts->prompt = texts->tag;
    const int number = attributeText.text.field.valueNumber;
    texts->value =
        GetInstanceAttValue(*reference.drawing, number, reference.symbolRef.valueBlock).value_or(texts->value);
    return *std::move(texts);
}

std::optional<InstanceValues> ReadInstanceValues(const TEntityRec& reference) {
    const std::optional<TSymbolRec> symbol = SymbolOf(reference);
    if (!symbol) return std::nullopt;
    InstanceValues instance{symbol->name.str(), {}};
    for (const TEntityRec& ent : SymbolEntities(*symbol)) {
        if (ent.kind != EntityKind::AttribText) continue;
        const AttTexts texts = ReadAttTexts(ent, reference);
        instance.lines.insert(instance.lines.end(), {texts.tag, texts.value});
    }
    return instance;
}

std::vector<InstanceValues> CollectSymbolAttribTree(TModeRec mode, WithLayer withLayer) {
    mode.kinds = KindSet{EntityKind::SymbolRef};
    std::vector<InstanceValues> instances;
    for (const TEntityRec& reference : Entities(mode)) {
        std::optional<InstanceValues> instance = ReadInstanceValues(reference);
        if (!instance) continue;
        if (withLayer == WithLayer::Yes && !instance->lines.empty()) {
            instance->lines.push_back(GetLayerNameAt(*reference.drawing, reference.layer));
        }
        instances.push_back(*std::move(instance));
    }
    return instances;
}

}  // namespace zk
