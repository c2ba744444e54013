// Lists of records that editing commands work on before anything is written back.
#pragma once

#include <optional>
#include <vector>

#include "base/scoped.h"
#include "kernel/records/entity.h"
#include "kernel/records/vertex.h"

namespace zk {

// A record shares its object with the drawing. A list that holds the objects lets a dialog change them freely: reading
// their entities meanwhile does not undo the changes, and those not written back are dropped with the list.
class TZDRKEntityList : Pinned {
public:
    enum class HoldObjects : bool { No, Yes };

    explicit TZDRKEntityList(HoldObjects hold = HoldObjects::No) : hold_(hold) {}
    ~TZDRKEntityList();

    void AddEntity(const TEntityRec& ent);
    void Clear();

    int Count() const { return static_cast<int>(entities_.size()); }
    TEntityRec& GetItem(int index) { return entities_.at(index); }
    auto begin() { return entities_.begin(); }
    auto end() { return entities_.end(); }

    // Nothing when none was chosen, or the list is too short.
    std::optional<int> CurrentIndex() const { return current_ < Count() ? current_ : std::nullopt; }
    void SetCurrentIndex(std::optional<int> index) { current_ = index; }

private:
    std::vector<TEntityRec> entities_;
    std::optional<int> current_;
    HoldObjects hold_;
};

using TZDRKPvertList = std::vector<TPolyvertRec>;

// Whether the ends of the segments are to follow the vertices, round to the first.
enum class CloseOutline : bool { No, Yes };

// An index beyond the list appends. Only the last vertex is left marked as the last.
void InsertPvert(TZDRKPvertList& list, std::size_t index, TPolyvertRec vertex, CloseOutline close);
inline void AddPvert(TZDRKPvertList& list, const TPolyvertRec& vertex, CloseOutline close) {
    InsertPvert(list, list.size(), vertex, close);
}

}  // namespace zk
