#include "macro/run/handed_outlines.h"

#include <algorithm>
#include <map>
#include <set>

#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/usage/every_entity.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

// A block that was freed may since hold another record, so every vertex is read again as it stood.
bool IsAsHandedOut(Drawing& drawing, const std::vector<TPolyvertRec>& vertices) {
    const lgl_addr first = vertices.front().addr;
    return std::ranges::all_of(vertices, [&](const TPolyvertRec& handed) {
        if (!drawing.Store().IsAllocated(handed.addr)) return false;
        const std::optional<TPolyvertRec> now = DbPolyvertGet(drawing, handed.addr, first);
        return now && *now == handed;
    });
}

// The first vertex of every chain that an entity or a void owns.
std::set<lgl_addr> OwnedChains(Drawing& drawing) {
    std::set<lgl_addr> owned;
    const auto own = [&](const TEntityRec& ent) {
        if (const ChainEnds* chain = VertexChainOf(ent); chain && chain->first) owned.insert(chain->first);
    };
    ForEveryEntity(drawing, [&](const TEntityRec& ent) {
        own(ent);
        for (const TEntityRec& hole : Voids(ent)) own(hole);
    });
    return owned;
}

}  // namespace

void HandedOutlines::Keep(Drawing& drawing, lgl_addr first) {
    Outline outline{drawing, {}};
    for (const TPolyvertRec& vertex : Vertices(drawing, first)) outline.vertices.push_back(vertex);
    if (!outline.vertices.empty()) outlines_.push_back(std::move(outline));
}

void HandedOutlines::FreeUnclaimed() {
    std::map<Drawing*, std::set<lgl_addr>> owned;  // read once for each drawing, and only when a chain may go
    for (const Outline& outline : std::exchange(outlines_, {})) {
        Drawing* drawing = outline.drawing.get();
        // A store that cannot be read keeps the chain: a block too many is better than one freed from an owner.
        const QuietDbErrors quiet;
        try {
            if (!drawing || !IsAsHandedOut(*drawing, outline.vertices)) continue;
            if (!owned.contains(drawing)) owned[drawing] = OwnedChains(*drawing);
            if (owned[drawing].contains(outline.vertices.front().addr)) continue;
            ChainEnds chain{outline.vertices.front().addr, outline.vertices.back().addr};
            DbPolyvertClear(*drawing, chain);
        } catch (const EZandrikInvalidOperation&) {
            continue;
        }
    }
}

}  // namespace zk
