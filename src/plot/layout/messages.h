// The messages of sheets and details.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg DetailMadeBefore{2490, "The detail \""};
inline constexpr Msg DetailMadeAfter{2491, "\" is on the sheet."};
inline constexpr Msg DetailUpdatedBefore{587, "The detail \""};
inline constexpr Msg DetailUpdatedAfter{588, "\" now shows the layers and the clip box of the view."};
inline constexpr Msg SameSheet{4239, "The details are on that sheet already. Choose another sheet."};
inline constexpr Msg DetailsMovedCount{4229, " details. "};    // after their count
inline constexpr Msg DetailsMovedFrom{4230, "Moved from "};    // after DetailsMovedCount, then the sheets' names
inline constexpr Msg DetailsCopiedFrom{4231, "Copied from "};  // after DetailsMovedCount, then the sheets' names
inline constexpr Msg DetailsTo{4232, " to "};                  // between the sheets' names
inline constexpr Msg DetailUnreadable{15205, "The detail cannot be read from the drawing. Nothing was changed."};

}  // namespace zk::msg

namespace zk::msg {

inline constexpr Msg ComposingBefore{4865, "Composing the sheet \""};
inline constexpr Msg ComposingAfter{4866, "\" into a layer."};
inline constexpr Msg SheetsComposed{4867, "Sheets composed into layers: "};  // before their count
// Then the file's name, SymbolOnSheet and the sheet's name.
inline constexpr Msg ReferenceSymbolName{4943, "Reference "};
inline constexpr Msg DetailSymbolName{4944, "Detail "};  // then the detail's name, SymbolOnSheet and the sheet's name
inline constexpr Msg SymbolOnSheet{4945, "on "};         // before the sheet's name
inline constexpr Msg SheetLayerNotMade{4869,
                                       "The sheet has no layer of its own, as the drawing can take no more layers. "
                                       "Nothing was composed."};

}  // namespace zk::msg

namespace zk::msg {

inline constexpr Msg DetailAtScale{4855, " at "};                   // between a detail's name and its scale
inline constexpr Msg DetailFollows{5515, ", following the view "};  // after the detail, then the view's name in quotes

}  // namespace zk::msg
