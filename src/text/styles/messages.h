// The messages and labels of the text style library.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg StyleLibraryName{1697, "text_styles.lib", Msg::Data};
inline constexpr Msg ChooseLibraryAction{1681, "Choose what to do with the text style library."};
inline constexpr Msg ChooseStyleToUse{1682, "Choose or type the name of the text style to use:"};
inline constexpr Msg EnterStyleToKeep{
    1683, "Type a name of up to 8 characters for the current lettering, or choose one to replace:"};
inline constexpr Msg ChooseStyleToDelete{1684, "Choose or type the name of the text style to delete:"};
inline constexpr Msg ChooseStyleToShow{1685, "Choose or type the name of the text style to look at:"};
inline constexpr Msg StyleLibraryFull{
    1686, "The text style library holds 60 styles, the most it can. Delete one first; nothing was kept."};
inline constexpr Msg NoStyleLibrary{1687, "There is no text style library yet."};
inline constexpr Msg CreateStyleLibrary{1688, "Make a new, empty text style library?"};
inline constexpr Msg StyleLibraryMade{1689, "The text style library was made. It holds no style yet."};
inline constexpr Msg WithLineSpacing{1690, "Line spacing: "};  // then the spacing, and WithFont on the same line
// Between them the name of the style, as in: A text style named LABEL is there already.
inline constexpr Msg StyleNameTakenStart{1692, "A text style named "};
inline constexpr Msg StyleNameTakenEnd{1693, " is there already."};
inline constexpr Msg ReplaceLibraryStyle{1694, "Replace it with the current lettering?"};
inline constexpr Msg LibraryStyleKept{
    5897, "The current lettering was kept in the library as the text style: "};  // then its name
inline constexpr Msg SizeOnPaper{1695, "   Size on paper"};
inline constexpr Msg SizeInDrawing{1696, "   Size in the drawing"};
// After ThereIsNo and the name that was typed: There is no "LABEL" text style. Nothing was changed.
inline constexpr Msg NoStyleNamedEnd{1438, "\" text style. Nothing was changed."};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

inline constexpr Label StyleLibrary{500, "Styles", "Text Styles", "Keep and use named lettering"};
inline constexpr Label UseLibraryStyle{666, "Use", "Use Style", "Make a kept style the lettering of new texts"};
inline constexpr Label KeepLibraryStyle{667, "Keep", "Keep Style", "Keep the current lettering under a name"};
inline constexpr Label DeleteLibraryStyle{668, "Delete", "Delete Style", "Delete a kept style"};
inline constexpr Label ShowLibraryStyle{669, "Show", "Show Style", "Look at a kept style without using it"};

}  // namespace zk::lbl
