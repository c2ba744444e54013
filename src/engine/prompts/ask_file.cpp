/*
 * Derives the dialog's filter and extension from a message text, and places a name typed by a
 * macro in its folder.
 */
#include "engine/prompts/ask_file.h"

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "engine/prompts/messages.h"

namespace zk {
namespace {

bool IsFullPath(std::string_view name) {
    // The length is tested first, as the name may be shorter. "C:plan" does not count as full,
    // since no slash follows the colon.
    const bool drive = name.size() >= 3 && name[1] == ':' && (name[2] == '\\' || name[2] == '/');
    return drive || name.starts_with('/') || name.starts_with("\\\\");
}

// A macro file keeps its second extension when the wanted one is the first.
bool KeepsOwnExtension(std::string_view own, std::string_view wanted) {
    return EqualNoCase(own, GetMsg(msg::CompiledMacroExtension)) &&
           LowerCase(GetMsg(msg::MacroExtension)).find(LowerCase(wanted)) != std::string::npos;
}

}  // namespace

std::string ExtFromFilter(std::string_view filter) {
    const std::size_t bar = filter.find('|');
    if (bar == std::string_view::npos) return {};
    const std::size_t dot = filter.find('.', bar);
    if (dot == std::string_view::npos) return {};
    const std::size_t end = filter.find_first_of(";|", dot + 1);
    // In "Plans|*.qaf;*.zk5|" the dot is at 7 and the end at 11, which leaves 3 characters. With
    // no end mark, the rest of the text is taken.
    return std::string(Trim(filter.substr(dot + 1, end == std::string_view::npos ? end : end - dot - 1)));
}

FileFilter PrepareFileFilter(std::string_view filter) {
    const std::string_view trimmed = Trim(filter);
    if (trimmed.starts_with('.')) {
        const std::string pattern = "*" + std::string(trimmed);
        // Takes at most three characters after the dot.
        return {pattern + "|" + pattern, LowerCase(trimmed.substr(1, 3))};
    }
    return {std::string(trimmed), LowerCase(ExtFromFilter(trimmed))};
}

FilePath NameFromKeys(std::string_view typed, const FilePath& folder, std::string_view extension, bool keepExtension) {
    FilePath name = WithSlashes(FilePath(std::string(Trim(typed))));
    if (keepExtension) {
        const std::string own = name.extension().string();
        // "plan.old" becomes "plan.scl" when "scl" is wanted.
        if (!KeepsOwnExtension(own, extension)) name.replace_extension("." + std::string(extension));
    } else {
        name.replace_extension();
    }
    if (IsFullPath(typed)) return name;
    // "a" goes into `folder`, but "sub\a" below the installation. Full paths have returned before
    // this.
    const bool hasFolder = Trim(typed).find_first_of("\\/") != std::string_view::npos;
    return (hasFolder ? GetPathDir(PathEntry::Install) : folder) / name;
}

}  // namespace zk
