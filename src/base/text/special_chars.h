// The degree, diameter and plus-minus signs. Their codes come from the message files, and may differ between vector
// and TrueType fonts.
#pragma once

#include <string>

#include "base/message.h"

namespace zk {

// The character whose code a message gives; code 0 when the message is no number.
char GetMsgChar(Msg code);

enum class MapTowards : bool { VectorFont, TrueType };

// Replaces the sign of the other kind of font.
std::string MapTextChar(std::string text, MapTowards towards, Msg trueTypeCode, Msg vectorCode);
// Replaces the character of a third code.
std::string MapStringChar(std::string text, MapTowards towards, Msg trueTypeCode, Msg vectorCode, Msg replacedCode);

std::string MapTextCharA(std::string text, MapTowards towards);  // degree
std::string MapTextCharB(std::string text, MapTowards towards);  // diameter
std::string MapTextCharC(std::string text, MapTowards towards);  // plus-minus

}  // namespace zk
