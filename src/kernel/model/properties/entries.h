// The entries of the drop-down rows of the properties dialog: what each shows, and what choosing it stands for.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/records/layer.h"
#include "kernel/records/saved_view.h"

namespace zk {

class TPropertyObject {
public:
    virtual ~TPropertyObject() = default;
    virtual std::string GetText() const = 0;
};

class TLayerObj final : public TPropertyObject {
public:
    explicit TLayerObj(const TLayerRec& layer) : layer_(layer) {}
    std::string GetText() const override;
    lgl_addr Address() const { return layer_.addr; }

private:
    TLayerRec layer_;
};

// A saved view; without one, the entry that stands for none.
class TGTVObj final : public TPropertyObject {
public:
    TGTVObj() = default;
    explicit TGTVObj(const SavedViewRec& view) : view_(view), isView_(true) {}
    std::string GetText() const override;
    lgl_addr Address() const { return isView_ ? view_.addr : lgl_addr{}; }

private:
    SavedViewRec view_{};
    bool isView_ = false;
};

// An arrow style, 0 to 5.
class TArrowObj final : public TPropertyObject {
public:
    explicit TArrowObj(std::int32_t style) : style_(style) {}
    std::string GetText() const override;
    std::int32_t Style() const { return style_; }

private:
    std::int32_t style_;
};

inline constexpr std::int32_t ArrowStyleCount = 6, SymbolArrowStyle = 5;

struct TGroupItemsInt {
    std::string text;
    std::int32_t value = 0;
};

}  // namespace zk
