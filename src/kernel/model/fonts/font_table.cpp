/*
 * Keeps one table of the fonts that were asked for, in which a font's position is the slot that
 * callers hold on to. FontIndexByName looks a name up and loads a new one into the next slot; the
 * measuring and drawing calls then go by slot alone. Slot 0 stands in for vector fonts that cannot
 * be read, so CheckDefaultFont has to fill it before other fonts are asked for. Entries are not
 * removed singly: ClearFontTable drops them all, and the count of restarts shows that slots and
 * measurements kept elsewhere are out of date.
 */
#include "kernel/model/fonts/font_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/fonts/messages.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

constexpr std::size_t LongestName = 80;
constexpr std::string_view ShippedDefaultFont = "RomanS";
constexpr std::string_view SettingsSection = "General";
constexpr std::string_view DefaultFontKey = "FontName";

struct TLoadedFontRec {
    std::string name;
    FontKind kind = FontKind::Shx;
    FontHeights heights;
    std::unique_ptr<VectorFont> font;

    bool IsLoaded() const { return kind == FontKind::TrueType || font; }
};

// Every text that is read asks for its font by name, so the names are indexed.
class FontTable {
public:
    // An unknown slot reads as an empty entry, so callers need no range test. The reference holds
    // only until the next AddFontSlot, which may move the entries; the fonts themselves stay in
    // place behind their pointers.
    const TLoadedFontRec& operator[](int slot) const {
        static const TLoadedFontRec none;
        return slot >= 0 && slot < std::ssize(entries_) ? entries_[slot] : none;
    }

    std::optional<int> Find(std::string_view name, FontKind kind) {
        // Texts mostly follow others of their font, whose slot is then known without a search.
        int& last = kind == FontKind::TrueType ? lastTrueType_ : lastVector_;
        if (last >= 0 && EqualNoCase(entries_[last].name, name)) return last;
        const auto found = Slots(kind).find(name);
        if (found == Slots(kind).end()) return std::nullopt;
        last = found->second;
        return last;
    }

    int AddFontSlot(TLoadedFontRec entry) {
        const int slot = static_cast<int>(entries_.size());
        // The name has to be indexed before the entry is moved away. If the name is already there,
        // emplace leaves it with its earlier slot.
        Slots(entry.kind).emplace(entry.name, slot);
        entries_.push_back(std::move(entry));
        return slot;
    }

private:
    using SlotsByName = std::map<std::string, int, LessNoCase>;

    SlotsByName& Slots(FontKind kind) { return kind == FontKind::TrueType ? trueTypeSlots_ : vectorSlots_; }

    std::vector<TLoadedFontRec> entries_;
    SlotsByName vectorSlots_;
    SlotsByName trueTypeSlots_;
    int lastVector_ = -1;  // the slot that was found last of each kind
    int lastTrueType_ = -1;
};

FontTable& Table() {
    static ProfileCache<FontTable> table;
    return table.Get();
}

FontHeights AtLeastOne(const FontHeights& heights) {
    return {std::max(heights.cellHeight, 1), std::max(heights.spaceWidth, 1)};
}

const VectorFont* FontOrDefault(const FontTable& table, const TLoadedFontRec& entry) {
    const VectorFont* own = entry.font.get();
    return own ? own : table[DefaultFontSlot].font.get();
}

std::vector<TrueTypeFamily> trueTypeFamilies;
std::string defaultTrueTypeFamily;
int restarts = 0;  // what FontTableRestarts counts

FilePath FontFolder() { return GetPathDir(PathEntry::Fonts, CreateFolder::Yes); }

// Names come out of drawings, so any folders in them are dropped.
FilePath FindShxFile(std::string_view name) {
    const FilePath fileName = WithSlashes(name).filename().replace_extension(".shx");
    const FilePath installed = FontFolder() / fileName;
    const Drawing* drawing = FindCurrentDrawing();
    // An installed font wins over one beside the drawing. The second path is returned without a
    // test; if no file is there, the read fails and the slot gets no font.
    if (FileExists(installed) || !drawing || drawing->Path().empty()) return installed;
    return drawing->Path().parent_path() / fileName;
}

TLoadedFontRec LoadShxFontSlot(std::string_view name, const FilePath& file) {
    // A font that cannot be read keeps the default's heights, so that it is measured as it is
    // drawn. While the default slot itself is being loaded the table is empty, and these heights
    // are 0.
    TLoadedFontRec entry{.name = std::string(name.substr(0, LongestName)), .heights = Table()[DefaultFontSlot].heights};
    if (auto data = ReadShxFont(file)) {
        entry.font = std::make_unique<VectorFont>(*std::move(data));
        entry.heights = {entry.font->Data().above, entry.font->TextWidth(" ")};
    }
    return entry;
}

const TrueTypeFamily* FindTrueTypeFamily(std::string_view name) {
    const auto found = std::ranges::find_if(trueTypeFamilies, [&](const auto& f) { return EqualNoCase(f.name, name); });
    return found == trueTypeFamilies.end() ? nullptr : &*found;
}

TLoadedFontRec LoadTrueTypeFontSlot(std::string_view name) {
    constexpr double CellShareOfHeight = 0.75;
    TLoadedFontRec entry{.name = std::string(name), .kind = FontKind::TrueType};
    const TrueTypeFamily* family = FindTrueTypeFamily(name);
    if (!family) family = FindTrueTypeFamily(defaultTrueTypeFamily);
    if (family) {
        // A logical height of 40 gives a cell of 30. With the default rounding mode a half goes to
        // the even number, so 30 gives 22.5 and then 22.
        entry.heights = {static_cast<int>(std::lrint(CellShareOfHeight * family->logicalHeight)), family->logicalWidth};
    }
    return entry;
}

bool LoadDefaultFontSlot(std::string_view name, const FilePath& file) {
    // Emptying the table first makes the next slot to be given out number 0, the default one. A
    // failed try leaves an entry without a font there.
    ClearFontTable();
    Table().AddFontSlot(LoadShxFontSlot(name, file));
    return Table()[DefaultFontSlot].IsLoaded();
}

std::string FontNameInSettings() {
    const std::string name(Trim(Read_Ini_String(SettingsSection, DefaultFontKey)).substr(0, LongestName));
    return name.empty() ? std::string(ShippedDefaultFont) : name;
}

}  // namespace

int FontIndexByName(std::string_view name, FontKind kind) {
    // Cut to the length of the stored names, or a longer name would never match its own entry and
    // would take a new slot at every call. A font that could not be read is found here too, so the
    // disk is not searched again.
    name = name.substr(0, LongestName);
    if (const auto slot = Table().Find(name, kind)) return *slot;
    return Table().AddFontSlot(kind == FontKind::TrueType ? LoadTrueTypeFontSlot(name)
                                                          : LoadShxFontSlot(name, FindShxFile(name)));
}

FoundFont FontIndexByNameLoaded(std::string_view name, FontKind kind) {
    const int slot = FontIndexByName(name, kind);
    return {slot, Table()[slot].IsLoaded()};
}

FontHeights GetFontHeights(int slot) { return AtLeastOne(Table()[slot].heights); }

FontKind FontKindOf(int slot) { return Table()[slot].kind; }

std::string GetFontName(int slot) { return Table()[slot].name; }

const VectorFont* GetVectorFontData(int slot) { return FontOrDefault(Table(), Table()[slot]); }

const Glyph& VectorGlyph(int slot, char code) {
    static const Glyph blank;
    const VectorFont* font = GetVectorFontData(slot);
    return font ? font->GlyphOf(code) : blank;
}

int VectorTextWidth(int slot, std::string_view text) {
    const std::optional<VectorTextExtent> extent = MeasureVectorText(slot, text);
    return extent ? extent->width : 0;
}

std::optional<VectorTextExtent> MeasureVectorText(int slot, std::string_view text) {
    FontTable& table = Table();
    const TLoadedFontRec& entry = table[slot];
    if (entry.kind == FontKind::TrueType) return std::nullopt;
    const VectorFont* font = FontOrDefault(table, entry);
    return VectorTextExtent{.width = font ? font->TextWidth(text) : 0,
                            .cellHeight = AtLeastOne(entry.heights).cellHeight};
}

bool CheckDefaultFont() {
    if (const std::string name = FontNameInSettings(); LoadDefaultFontSlot(name, FindShxFile(name))) return true;
    // Each try starts the table afresh, so only the font that could be read remains, in slot 0. If
    // none can, the settings stay as they were.
    for (const FileInfo& file : ListFolder(FontFolder(), "*" + GetMsg(msg::VectorFontExtension))) {
        if (!LoadDefaultFontSlot(file.name.stem().string(), file.name)) continue;
        Write_Ini_String(SettingsSection, DefaultFontKey, DefaultVectorFontName());
        return true;
    }
    return false;
}

std::string DefaultVectorFontName() {
    const TLoadedFontRec& entry = Table()[DefaultFontSlot];
    return entry.font ? entry.name : FontNameInSettings();
}

void ClearFontTable() {
    // Frees the table's fonts, so the pointers and glyph references that were handed out from it
    // must not be used afterwards.
    Table() = {};
    ++restarts;
}

void SetTrueTypeFamilies(std::vector<TrueTypeFamily> families, std::string defaultName) {
    // TrueType slots that were filled earlier keep their heights, which were worked out when they
    // were loaded.
    trueTypeFamilies = std::move(families);
    defaultTrueTypeFamily = std::move(defaultName);
    ++restarts;
}

int FontTableRestarts() { return restarts; }

const std::string& DefaultTrueTypeFontName() { return defaultTrueTypeFamily; }

std::string TrueTypeFamilyOfFile(std::string_view file) {
    // Only the letters and digits count: file names drop the spaces of a family, or write them as hyphens.
    const auto bare = [](std::string_view name) {
        std::string letters;
        for (const char c : name) {
            if (std::isalnum(static_cast<unsigned char>(c))) letters += LowCaseChar(c);
        }
        return letters;
    };
    const std::string stem = WithSlashes(Trim(file)).stem().native();
    const std::size_t style = stem.rfind('-');
    // The whole stem comes first, so that "Liberation-Serif" finds its family before it is cut to
    // "Liberation". The second try drops what follows the last hyphen, such as a style. Without a
    // hyphen both tries are the same.
    for (const std::string_view name : {std::string_view(stem), std::string_view(stem).substr(0, style)}) {
        const auto found =
            std::ranges::find_if(trueTypeFamilies, [&](const auto& f) { return bare(f.name) == bare(name); });
        // A name without letters or digits is reduced to nothing and would equal any other such
        // name, so it is not accepted as a match.
        if (found != trueTypeFamilies.end() && !bare(name).empty()) return found->name;
    }
    return stem;
}

}  // namespace zk
