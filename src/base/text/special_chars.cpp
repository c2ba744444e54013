/*
 * Swaps the signs that vector and TrueType fonts may code differently. The A, B and C functions
 * supply a pair of codes to MapTextChar, which picks the other font's code to look for, and
 * MapStringChar puts the wanted character in its place.
 */
#include "base/text/special_chars.h"

#include <algorithm>
#include <utility>

#include "base/text/messages.h"
#include "base/text/numbers.h"

namespace zk {

// The text goes through ParseInt, so "176" and "#B0" name the same character.
char GetMsgChar(Msg code) { return static_cast<char>(ParseInt(GetMsg(code)).value_or(0)); }

std::string MapTextChar(std::string text, MapTowards towards, Msg trueTypeCode, Msg vectorCode) {
    const Msg replaced = towards == MapTowards::TrueType ? vectorCode : trueTypeCode;
    return MapStringChar(std::move(text), towards, trueTypeCode, vectorCode, replaced);
}

std::string MapStringChar(std::string text, MapTowards towards, Msg trueTypeCode, Msg vectorCode, Msg replacedCode) {
    const Msg wanted = towards == MapTowards::TrueType ? trueTypeCode : vectorCode;
    // Where both codes are equal, as the built-in ones of a sign are, the text stays as it is.
    std::ranges::replace(text, GetMsgChar(replacedCode), GetMsgChar(wanted));
    return text;
}

std::string MapTextCharA(std::string text, MapTowards towards) {
    return MapTextChar(std::move(text), towards, msg::TrueTypeDegreeCode, msg::DegreeCode);
}

std::string MapTextCharB(std::string text, MapTowards towards) {
    return MapTextChar(std::move(text), towards, msg::TrueTypeDiameterCode, msg::DiameterCode);
}

std::string MapTextCharC(std::string text, MapTowards towards) {
    return MapTextChar(std::move(text), towards, msg::TrueTypePlusMinusCode, msg::PlusMinusCode);
}

}  // namespace zk
