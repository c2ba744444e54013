// The messages and labels of text set in columns.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ColumnTextExtension{627, ".txt", Msg::Data};
inline constexpr Msg EnterColumnTextSize{365, "Enter the size of the text: "};
inline constexpr Msg EnterColumnTextAngle{366, "Enter the angle of the text lines: "};
inline constexpr Msg EnterColumnTextWeight{367, "Enter the line weight of the letters: "};
inline constexpr Msg EnterWrapLength{3027, "Enter how many characters a line may hold before it wraps (5 to 255): "};
inline constexpr Msg CellsLeftAligned{780, "The cells start at the left of their columns."};
inline constexpr Msg CellsRightAligned{782, "The cells end at the right of their columns."};
inline constexpr Msg CellsCentred{781, "The cells are centred in their columns."};
inline constexpr Msg CellsAlignedByKind{3026, "Numbers end at the right of their columns, words start at the left."};
inline constexpr Msg NoTextFileMask{1572, "No kind of text file is set, so no file can be listed."};
// Followed by the folder, "*" and the extension, then msg::EndAfterName.
inline constexpr Msg TextFilesIn{1556, "Text files: "};
inline constexpr Msg ChooseTextFile{667, "Choose the text file to place in columns."};
inline constexpr Msg ChooseTextFileTitle{437, "Place Text File"};
// These two are followed by the stamp's value now.
inline constexpr Msg StampInCapitals{3846, "The stamp is placed in capitals, and shows now: "};
inline constexpr Msg StampAsTyped{3847, "The stamp is placed as it is written, and shows now: "};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

inline constexpr Label ColumnsAligned{535, "Columns", "Align Columns", "Line numbers up at the right of their columns"};
inline constexpr Label WrapLength{1000, "Wrap", "Wrap Length", "Set how long a line may be before it wraps"};
inline constexpr Label TextFromFile{279, "TextFile", "Text from File", "Place the lines of a text file as texts"};

}  // namespace zk::lbl
