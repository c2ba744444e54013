/*
 * Compares an extension with short lists, some entries fixed and some fetched through GetMsg at
 * each call, so an edited message file changes what is recognised.
 */
#include "base/settings/extensions.h"

#include <algorithm>
#include <initializer_list>

#include "base/settings/messages.h"
#include "base/text/code_page.h"

namespace zk {
namespace {

// Takes off one dot at most; both sides of a comparison pass through here.
std::string_view WithoutDot(std::string_view extension) { return extension.substr(extension.starts_with('.') ? 1 : 0); }

bool IsOneOf(std::string_view extension, std::initializer_list<std::string_view> known) {
    return std::ranges::any_of(known,
                               [&](auto other) { return EqualNoCase(WithoutDot(extension), WithoutDot(other)); });
}

}  // namespace

bool IsSymbolFileExt(std::string_view extension) {
    // The strings from GetMsg live until this statement ends, so the list's views outlast the
    // search.
    return IsOneOf(extension, {GetMsg(msg::SymbolExtension), GetMsg(msg::OlderSymbolExtension),
                               GetMsg(msg::OldestSymbolExtension)});
}

bool IsDwgFileExt(std::string_view extension) { return IsOneOf(extension, {".QAF", GetMsg(msg::DrawingExtension)}); }
bool IsO2cFileExt(std::string_view extension) { return IsOneOf(extension, {".o2c", ".aco"}); }
bool IsIniFileExt(std::string_view extension) { return IsOneOf(extension, {".ini"}); }

}  // namespace zk
