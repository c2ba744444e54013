// The texts of filing symbols into templates.
#pragma once

#include "base/message.h"
#include "symbols/attributes/messages.h"  // the item field, the first of the standard fields

namespace zk::msg {

// The standard fields of every template's symbols after the item: a type character, then the attribute's name.
inline constexpr Msg DescriptionField{1183, "SDescription", Msg::Data};
inline constexpr Msg MakerField{1184, "SMaker", Msg::Data};
inline constexpr Msg ArticleField{1185, "SArticle", Msg::Data};
inline constexpr Msg PriceField{1186, "$Price", Msg::Data};
inline constexpr Msg UnitField{1187, "SUnit", Msg::Data};

}  // namespace zk::msg
