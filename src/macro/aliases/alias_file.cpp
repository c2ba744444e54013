/*
 * Keeps the aliases in an INI file, one section for each, holding its comment and keys. Nothing is
 * cached: reading loads the file anew, and a change loads it, edits that copy and saves it whole.
 * Reading takes a file that fails to load as empty, while a change passes the error on and writes
 * nothing.
 */
#include "macro/aliases/alias_file.h"

#include <algorithm>

#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "macro/messages.h"

namespace zk {
namespace {

constexpr std::string_view CommentKey = "comment";
constexpr std::string_view SequenceKey = "alias";

FilePath AliasFile() { return MakePathAbsolute(PathEntry::Support, "ZDRKWIN.ZKA"); }

TZKIniFile LoadOrEmpty() { return TZKIniFile::Load(AliasFile()).value_or({}); }

Alias AliasIn(const TZKIniFile& file, std::string_view name) {
    return {std::string(name), file.ReadString(name, CommentKey), file.ReadString(name, SequenceKey)};
}

// Does without LoadOrEmpty, because saving after a failed load would replace the user's aliases
// with the new one alone.
Result<> ChangeFile(const auto& change) {
    auto file = TZKIniFile::Load(AliasFile());
    if (!file) return file.error();
    change(*file);
    GetPathDir(PathEntry::Support, CreateFolder::Yes);
    return file->Save(AliasFile());
}

}  // namespace

std::vector<Alias> ReadAliases() {
    const TZKIniFile file = LoadOrEmpty();
    std::vector<Alias> aliases;
    for (const std::string& name : file.Sections()) aliases.push_back(AliasIn(file, name));
    std::ranges::sort(aliases, {}, [](const Alias& alias) { return StrApplyCase(alias.name, CaseRule::Upper); });
    return aliases;
}

std::optional<Alias> FindAlias(std::string_view name) {
    const TZKIniFile file = LoadOrEmpty();
    return file.HasSection(name) ? std::optional(AliasIn(file, name)) : std::nullopt;
}

std::string LookupAlias(std::string_view name) { return LoadOrEmpty().ReadString(name, SequenceKey); }

Result<> StoreAlias(const Alias& alias) {
    // Brackets enclose the section names of an INI file, so a name such as "a]b" could not be read
    // back.
    if (Trim(alias.name).empty() || alias.name.find_first_of("[]") != alias.name.npos) {
        return Error{GetMsg(msg::AliasNeedsName)};
    }
    // LookupAlias answers an empty string for a missing alias, so one stored without keys would
    // look missing to its callers.
    if (alias.keys.empty()) return Error{GetMsg(msg::AliasNeedsKeys)};
    return ChangeFile([&](TZKIniFile& file) {
        file.EraseSection(alias.name);
        file.WriteString(alias.name, CommentKey, alias.comment);
        file.WriteString(alias.name, SequenceKey, alias.keys);
    });
}

Result<> DeleteAlias(std::string_view name) {
    return ChangeFile([name](TZKIniFile& file) { file.EraseSection(name); });
}

}  // namespace zk
