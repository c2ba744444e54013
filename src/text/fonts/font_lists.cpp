/*
 * Gathers the names of fonts by kind and keeps them for the rest of the program. LoadFontLists has
 * to run first: it fills the lists, then settles a default TrueType family from them and passes
 * both on to the font table. Lookups go through FontList, which reads the same stored lists.
 */
#include "text/fonts/font_lists.h"

#include <algorithm>

#include "base/files/library_folder.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/fonts/font_table.h"
#include "platform/font_outlines.h"

namespace zk {
namespace {

constexpr std::string_view SettingsSection = "General";
constexpr std::string_view DefaultFamilyKey = "FONTNAME_TTF";
constexpr std::string_view PreferredFamily = "Arial";

std::vector<std::string>& ListOf(FontKind kind) {
    static ProfileCache<std::map<FontKind, std::vector<std::string>>> lists;
    // A kind that has not been loaded gets an empty list here, so asking too early finds no fonts
    // and does not fail.
    return lists.Get()[kind];
}

std::vector<std::string> FontFiles(std::string extension) {
    return DistinctNames(LibraryFolder{GetPathOrDefault(PathEntry::Fonts), std::move(extension)}.Names(), false);
}

std::vector<std::string> Families() {
    std::vector<std::string> names = InstalledFontFamilies();
    std::ranges::transform(names, names.begin(), CapitalizeWords);
    return DistinctNames(std::move(names), true);
}

// Where nothing is installed there is nothing to choose from, and the setting is left alone.
std::string SettleDefaultFamily() {
    // Needs the TrueType list to be filled already.
    const std::span<const std::string> installed = FontList(FontKind::TrueType);
    if (installed.empty()) return std::string(PreferredFamily);

    const std::string stored = Read_Ini_String(SettingsSection, DefaultFamilyKey);
    std::string family = stored;
    // The stored family is tried first, then the preferred one, then the first in the list. A
    // stored "arial" is found in any case, settles as "ARIAL" and is written; at the next start it
    // matches and nothing is written.
    if (!IsInFontList(FontKind::TrueType, family)) family = PreferredFamily;
    if (!IsInFontList(FontKind::TrueType, family)) family = installed.front();
    // Only a change is written, since writing reads the whole file again.
    if (const std::string settled = UpperCase(family); settled != stored)
        Write_Ini_String(SettingsSection, DefaultFamilyKey, settled);
    return CapitalizeWords(family);
}

}  // namespace

void LoadFontLists() {
    ListOf(FontKind::Shx) = FontFiles(".shx");
    ListOf(FontKind::Chr) = FontFiles(".chr");
    ListOf(FontKind::TrueType) = Families();

    std::vector<TrueTypeFamily> families;
    for (const std::string& name : FontList(FontKind::TrueType)) families.push_back({name});
    SetTrueTypeFamilies(std::move(families), SettleDefaultFamily());
}

// The span looks into the stored list and must not be kept across LoadFontLists, which replaces
// it.
std::span<const std::string> FontList(FontKind kind) { return ListOf(kind); }

bool IsInFontList(FontKind kind, std::string_view name) {
    return std::ranges::any_of(FontList(kind), [&](const std::string& listed) { return EqualNoCase(listed, name); });
}

}  // namespace zk
