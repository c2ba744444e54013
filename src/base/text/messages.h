// The messages of the text routines.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg FirstLabelFile{530, "ZdrkWin.zlb", Msg::Data};
inline constexpr Msg SecondLabelFile{88, "ZdrkWin3.zlb", Msg::Data};

inline constexpr Msg NotAvailable{9000, "Not available in this version: "};  // then what is missing, or a key's caption

// Joined with the file's name.
inline constexpr Msg LabelFileSaved{9812, "Label file saved to "};
inline constexpr Msg LabelFileNotSaved{9813, "ERROR - Unable to save label file to "};

// These end a sentence that is put together from parts.
inline constexpr Msg FullStop{924, "."};
inline constexpr Msg EndAfterName{278, "."};
inline constexpr Msg QuestionMark{2614, "?"};

// Joined behind a number: "3 entities selected".
inline constexpr Msg CountEntity{132, " entity"};
inline constexpr Msg CountEntities{133, " entities"};
inline constexpr Msg CountSelected{134, " selected"};
inline constexpr Msg CountRestored{1468, " restored"};
inline constexpr Msg CountInAll{1608, " in all"};

// Character codes, for GetMsgChar. Each sign has one for vector fonts and one for TrueType fonts.
inline constexpr Msg DegreeCode{1318, "176", Msg::Data};
inline constexpr Msg DiameterCode{1317, "216", Msg::Data};
inline constexpr Msg PlusMinusCode{5136, "177", Msg::Data};
// Before a name in quotes, which a message of its own ends: "There is no "Bold" text style."
inline constexpr Msg ThereIsNo{282, "There is no \""};

inline constexpr Msg TrueTypeDegreeCode{3459, "176", Msg::Data};
inline constexpr Msg TrueTypeDiameterCode{5135, "216", Msg::Data};
inline constexpr Msg TrueTypePlusMinusCode{5137, "177", Msg::Data};

}  // namespace zk::msg
