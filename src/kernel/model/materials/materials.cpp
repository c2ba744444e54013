/*
 * Holds a drawing's materials as a vector that mirrors a linked list of block chains in the store.
 * The table is filled by walking that list; afterwards lookups use the vector alone, and each
 * change goes to both. The vector's order is the order of the links, so LinkTo can mend the stored
 * list from the neighbours in the vector. The functions at the end fetch the drawing's table, find
 * an entry by number or name, and hand out copies of records.
 */
#include "kernel/model/materials/materials.h"

#include <algorithm>
#include <limits>

#include "base/text/code_page.h"
#include "kernel/model/materials/messages.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

// The bytes of this struct are what the store holds, so its layout is the stored format: the
// address of the next material, null for the last, and then the record.
struct StoredMaterial {
    lgl_addr next;
    TMaterialRec record;
};

struct Entry {
    lgl_addr address;
    StoredMaterial stored;
};

// The drawing's chain of materials, read once and written through.
class MaterialTable {
public:
    explicit MaterialTable(Drawing& drawing) : store_(drawing.Store()) {
        ChainGuard guard(store_);
        // The step reads the link of the entry just loaded, so the body must append and fill one
        // entry each time round.
        for (lgl_addr at = store_.heads.materials.first; at; at = entries_.back().stored.next) {
            guard.Visit(at);
            ReadChainData(store_, at, WritableBytesOf(entries_.emplace_back(at).stored));
        }
    }

    const std::vector<Entry>& Entries() const { return entries_; }

    // The pointer leads into the vector and is good only until an entry is added or removed.
    Entry* Find(MaterialNumber number) {
        return FindIf([&](const Entry& entry) { return entry.stored.record.number == number; });
    }
    Entry* Find(std::string_view name) {
        return FindIf([&](const Entry& entry) { return EqualNoCase(entry.stored.record.name, name); });
    }

    MaterialNumber Append(TMaterialRec material) {
        // Numbers rise along the list, so the last one is the highest: after 1, 2 and 5 comes 6,
        // and the gap is not filled.
        const MaterialNumber last = entries_.empty() ? NoMaterial : entries_.back().stored.record.number;
        // Both ways to fail come before the table or the stored list is touched.
        if (last == std::numeric_limits<MaterialNumber>::max()) return NoMaterial;
        const auto address = AllocBlockChain(store_, BlockCountFor(sizeof(StoredMaterial)));
        if (!address) return NoMaterial;

        material.number = last + 1;
        // The new chain is written, with a null link as it is the last, before the entry in front
        // is made to point at it.
        Write(entries_.emplace_back(*address, StoredMaterial{{}, material}));
        LinkTo(entries_.size() - 1);
        return material.number;
    }

    void Replace(Entry& entry, TMaterialRec material) {
        // The old number is put back because others refer to the material by it. The link and the
        // address stay too, so no neighbour needs rewriting.
        material.number = entry.stored.record.number;
        entry.stored.record = material;
        Write(entry);
    }

    void Remove(const Entry& entry) {
        // Copied before the erase, after which the reference would denote the entry that moved up
        // into the gap.
        const lgl_addr address = entry.address;
        const auto index = &entry - entries_.data();
        entries_.erase(entries_.begin() + index);
        // The chain is unlinked before its blocks are freed, so the stored list never leads to
        // freed blocks.
        LinkTo(index);
        FreeBlockChain(store_, address);
    }

private:
    Entry* FindIf(const auto& test) {
        const auto found = std::ranges::find_if(entries_, test);
        return found == entries_.end() ? nullptr : &*found;
    }

    void Write(const Entry& entry) { WriteChainData(store_, entry.address, BytesOf(entry.stored)); }

    // Mends the stored chain after an entry has come or gone at this index.
    void LinkTo(std::size_t index) {
        // Removing B from A, B, C calls this with index 1, and A then points at C. Removing C
        // gives index 2, equal to the size, and B gets a null link. At index 0 only the heads
        // change.
        if (index > 0) {
            entries_[index - 1].stored.next = index < entries_.size() ? entries_[index].address : lgl_addr{};
            Write(entries_[index - 1]);
        }
        store_.heads.materials =
            entries_.empty() ? ChainEnds{} : ChainEnds{entries_.front().address, entries_.back().address};
    }

    TDrawingStore& store_;
    std::vector<Entry> entries_;
};

MaterialTable& TableOf(Drawing& drawing) { return drawing.Get<MaterialTable>(); }

std::optional<TMaterialRec> RecordOf(const Entry* entry) {
    if (!entry) return std::nullopt;
    return entry->stored.record;
}

}  // namespace

std::vector<TMaterialRec> Materials(Drawing& drawing) {
    std::vector<TMaterialRec> materials;
    for (const Entry& entry : TableOf(drawing).Entries()) materials.push_back(entry.stored.record);
    return materials;
}

std::optional<TMaterialRec> FindMaterialByIndex(Drawing& drawing, MaterialNumber number) {
    return number == NoMaterial ? std::nullopt : RecordOf(TableOf(drawing).Find(number));
}

std::optional<TMaterialRec> FindMaterialByName(Drawing& drawing, std::string_view name) {
    return RecordOf(TableOf(drawing).Find(name));
}

std::vector<std::string> GetLoadedMaterials(Drawing& drawing, MaterialListOptions options) {
    std::vector<std::string> names;
    for (const Entry& entry : TableOf(drawing).Entries()) names.push_back(entry.stored.record.name.str());
    if (options.sorted) std::ranges::sort(names, LessNoCase());
    // Put in after sorting, so that it stays first.
    if (options.withNone) names.insert(names.begin(), GetMsg(msg::NoMaterialEntry));
    return names;
}

// Names are compared without regard to case. When one matches, its present number is returned even
// if the given material carries another.
MaterialNumber AddMaterial(Drawing& drawing, TMaterialRec material, SameMaterial same) {
    MaterialTable& table = TableOf(drawing);
    Entry* namesake = table.Find(material.name);
    if (!namesake) return table.Append(material);
    if (same == SameMaterial::Replace) table.Replace(*namesake, material);
    return namesake->stored.record.number;
}

bool ReplaceMaterial(Drawing& drawing, MaterialNumber number, const TMaterialRec& material) {
    MaterialTable& table = TableOf(drawing);
    Entry* entry = table.Find(number);
    if (entry) table.Replace(*entry, material);
    return entry != nullptr;
}

bool RemoveMaterial(Drawing& drawing, MaterialNumber number) {
    MaterialTable& table = TableOf(drawing);
    const Entry* entry = table.Find(number);
    if (entry) table.Remove(*entry);
    return entry != nullptr;
}

MaterialNumber TranslateMaterialIndex(Drawing& source, Drawing& target, MaterialNumber number, SameMaterial same) {
    // Within one drawing the number is returned as it is, without a check that such a material
    // exists.
    if (&source == &target) return number;
    const std::optional<TMaterialRec> material = FindMaterialByIndex(source, number);
    return material ? AddMaterial(target, *material, same) : NoMaterial;
}

bool CopyMaterialsBetweenDrawings(Drawing& source, Drawing& target, SameMaterial same) {
    // Stops at the first material that finds no room; those added before it stay in the target.
    return std::ranges::all_of(Materials(source), [&](const TMaterialRec& material) {
        return AddMaterial(target, material, same) != NoMaterial;
    });
}

std::vector<lgl_addr> MaterialChains(Drawing& drawing) {
    std::vector<lgl_addr> chains;
    for (const Entry& entry : TableOf(drawing).Entries()) chains.push_back(entry.address);
    return chains;
}

}  // namespace zk
