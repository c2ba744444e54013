// The wall, door and window styles that a drawing holds.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/styles/style_object.h"
#include "kernel/records/address.h"

namespace zk {

// The styles of one kind, in the order in which they were added. Names are compared without regard to case.
class TStyleStringList {
public:
    struct Item {
        std::string name;
        std::unique_ptr<TStyleStringListObject> style;
    };

    TStyleStringList(Drawing& drawing, EntityKind kind) : drawing_(drawing), kind_(kind) {}

    const std::vector<Item>& Items() const { return items_; }
    TStyleStringListObject* Find(std::string_view name) const;

    // These two do not look for a style of the same name.
    TStyleStringListObject& Add(std::string name, std::unique_ptr<TStyleStringListObject> style);
    TStyleStringListObject& AddFromBlock(Drawing& source, std::span<const std::byte> block);

    // A missing style is made like the kind's default. An empty name is replaced by that of the unnamed style.
    TStyleStringListObject& GetOrAddStyle(std::string& name);

    // Copies the styles of a list of the same kind, over those of the same name.
    void MergeStyleList(const TStyleStringList& source);

    // Returns how many went.
    int RemoveIf(const auto& test) {
        ++revision_;
        return static_cast<int>(std::erase_if(items_, test));
    }
    void Clear() {
        ++revision_;
        items_.clear();
    }

    // Grows whenever a style is added or removed, so that whoever keeps a style found by its name knows when to look
    // again. A style edited in place keeps its address.
    int Revision() const { return revision_; }

private:
    Drawing& drawing_;
    EntityKind kind_;
    std::vector<Item> items_;
    int revision_ = 0;
};

class TStyleListObject {
public:
    explicit TStyleListObject(Drawing& drawing);

    // Throws for a kind without styles.
    TStyleStringList& List(EntityKind kind);

    void ForEachStyle(const auto& visit) const {
        for (const TStyleStringList& list : lists_) {
            for (const TStyleStringList::Item& item : list.Items()) visit(*item.style);
        }
    }

    // The style for new objects of the kind, which is made if the drawing lacks it.
    TStyleStringListObject& GetCurrentStyle(EntityKind kind);
    void EnsureCurrentStyles();

    // Replaces the lists by the styles stored at an index in the drawing.
    void LoadFromDrawing(lgl_addr index);
    // The index may move, or become nil. False when the store is full; the user has been told.
    [[nodiscard]] bool SaveToDrawing(lgl_addr& index) const;

private:
    Drawing& drawing_;
    std::array<TStyleStringList, 3> lists_;
    std::vector<Bytes> withoutClass_;  // stored again as they came
};

inline TStyleListObject& Styles(Drawing& drawing) { return drawing.Get<TStyleListObject>(); }

}  // namespace zk
