/*
 * Turns the sections of an INI file into toolbar items with a command list, and turns command
 * texts into file names. ReadToolbarLayout is the centre: it reads each section once into
 * SectionKeys, lets FindCommand choose the command of a button or entry, and puts that command
 * into the layout's list, whose index becomes the item's tag. ToolbarFileChooser and
 * ConvertKeyFile both build an INI file in memory; the first passes it straight to that reader. No
 * state is kept between calls.
 */
#include "mainwindow/toolbars/toolbar_file.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "macro/run/run_macro.h"

namespace zk {
namespace {

using Kind = ToolbarItem::Kind;

// In their order of precedence. A button that switches files is of no use on the standard toolbar.
constexpr std::string_view CommandLetters = "ACKLBMTVP";
constexpr char SwitchFile = 'C';

// The older format's columns, counted from 1, and the letters it knows.
constexpr std::string_view KeyFileLetters = "ACKLMPTV";
// Shorter lines are skipped, so every column below lies wholly inside a line that is kept: the
// last one, the hint, ends at 105 + 78 - 1 = 182.
constexpr std::size_t KeyLineLength = 184;
struct Column {
    int start, width;
};
constexpr Column IconColumn{15, 8}, CommandColumn{24, 79}, HintColumn{105, 78};

// The keys of one section, read once for the many that a button is looked up by; the first of a key counts, as in
// TZKIniFile::Find. Valid as long as the file is unchanged.
class SectionKeys {
public:
    SectionKeys(const TZKIniFile& file, std::string_view section) : entries_(file.Entries(section)) {}

    std::optional<std::string_view> Find(std::string_view key) const {
        const auto entry =
            std::ranges::find_if(entries_, [key](const auto& each) { return EqualNoCase(each.key, key); });
        return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
    }
    std::string_view Value(std::string_view key) const { return Trim(Find(key).value_or("")); }

    // Names that differ only in case count once, as Find would reach only the first of them.
    std::size_t DistinctKeys() const {
        std::size_t distinct = 0;
        for (auto each = entries_.begin(); each != entries_.end(); ++each) {
            const auto same = [&](const TZKIniFile::Entry& earlier) { return EqualNoCase(earlier.key, each->key); };
            if (std::none_of(entries_.begin(), each, same)) ++distinct;
        }
        return distinct;
    }

private:
    std::vector<TZKIniFile::Entry> entries_;
};

// The key is the letter followed by the suffix: "03" tries "A03", then "C03", and so on, while an
// empty suffix tries the button's own "A", "C". A blank value is passed over, so a later letter
// can still win. E is not among the letters, so it can only mean that nothing was found.
ToolbarCommand FindCommand(const SectionKeys& keys, std::string_view suffix, Appending appending) {
    std::string key;
    for (const char letter : CommandLetters) {
        if (letter == SwitchFile && appending == Appending::Yes) continue;
        key.assign(1, letter).append(suffix);
        const std::string_view text = keys.Value(key);
        if (!text.empty()) return {letter, std::string(text)};
    }
    return {};
}

// Asked before a separator is added, which rules out one at the start and two in a row.
bool EndsWithButton(const std::vector<ToolbarItem>& items) {
    return !items.empty() && items.back().kind != Kind::Separator;
}

// One removal is enough, since separators are only ever added after a button.
void DropTrailingSeparator(std::vector<ToolbarItem>& items) {
    if (!items.empty() && items.back().kind == Kind::Separator) items.pop_back();
}

ToolbarItem Separator() { return {}; }

}  // namespace

std::string EntrySuffix(int entry) { return fmt::format("{:02}", entry); }

ToolbarCommand FindToolbarCommand(const TZKIniFile& file, std::string_view section, std::string_view suffix,
                                  Appending appending) {
    return FindCommand(SectionKeys(file, section), suffix, appending);
}

ToolbarLayout ReadToolbarLayout(const TZKIniFile& file, Appending appending) {
    ToolbarLayout layout;
    const auto addCommand = [&](ToolbarCommand command) {
        layout.commands.push_back(std::move(command));
        return static_cast<int>(layout.commands.size() - 1);
    };

    for (const std::string& section : file.Sections()) {
        const SectionKeys keys(file, section);
        ToolbarItem button{
            .kind = Kind::Button, .hint = std::string(keys.Value("Hint")), .icon = std::string(keys.Value("Icon"))};
        // Each entry but a separator has a key of its own, so a count beyond that is no count the file can mean. Most
        // buttons have no entries, and their keys need not be counted.
        const int declaredCount = PasStrToIntDef(keys.Find("DropDownCount").value_or(""), 0);
        // Buttons need a key each and separators stand between them, so D distinct keys allow at
        // most 2D + 1 places. With DropDownCount=1000, A00 and A01 there are 3 keys, and 7 entries
        // are looked at instead of 1000. A missing, unreadable or negative count gives none.
        const int entryCount =
            declaredCount > 0 ? std::min(declaredCount, 2 * static_cast<int>(keys.DistinctKeys()) + 1) : 0;
        for (int entry = 0; entry < entryCount; ++entry) {
            const std::string suffix = EntrySuffix(entry);
            ToolbarCommand command = FindCommand(keys, suffix, appending);
            // The command alone decides: an entry with a hint or icon but no command still becomes
            // a separator.
            if (command.letter != 'E') {
                button.entries.push_back({.kind = Kind::Button,
                                          .hint = std::string(keys.Value("Hint" + suffix)),
                                          .icon = std::string(keys.Value("Icon" + suffix)),
                                          .tag = addCommand(std::move(command))});
            } else if (EndsWithButton(button.entries)) {
                button.entries.push_back(Separator());
            }
        }
        DropTrailingSeparator(button.entries);
        if (!button.entries.empty()) button.kind = Kind::DropDown;

        ToolbarCommand command = FindCommand(keys, "", appending);
        // A drop-down stays a button even without a command of its own; its tag then leads to a
        // command with letter E.
        if (command.letter != 'E' || button.kind == Kind::DropDown) {
            // The entries' commands are already in the list, so a first button with two entries
            // gets tag 2 and its entries 0 and 1.
            button.tag = addCommand(std::move(command));
            layout.items.push_back(std::move(button));
        } else if (EndsWithButton(layout.items)) {
            layout.items.push_back(Separator());
        }
    }
    DropTrailingSeparator(layout.items);
    return layout;
}

ToolbarLayout ToolbarFileChooser(const std::vector<std::string>& files) {
    TZKIniFile chooser;
    constexpr std::string_view Section = "Tmp";
    // The reader takes the number of entries from this key, so without it the button would have no
    // drop-down. With no files the section has neither entries nor a command, and the layout comes
    // out empty.
    chooser.WriteInteger(Section, "DropDownCount", static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string suffix = EntrySuffix(static_cast<int>(i));
        chooser.WriteString(Section, "Hint" + suffix, files[i]);
        chooser.WriteString(Section, "Icon" + suffix, "");
        chooser.WriteString(Section, "C" + suffix, files[i]);
    }
    // Appending::Yes would pass over the C keys written above and leave no entry.
    return ReadToolbarLayout(chooser, Appending::No);
}

TZKIniFile ConvertKeyFile(std::string_view text) {
    TZKIniFile converted;
    const auto field = [](std::string_view line, Column column) {
        return std::string(Trim(strsub(line, column.start, column.width)));
    };
    for (const std::string_view written : SplitLines(text)) {
        // Columns are counted from the first character that is not blank, and trailing blanks do
        // not count towards the length.
        const std::string_view line = Trim(written);
        if (line.size() < KeyLineLength || KeyFileLetters.find(line.front()) == std::string_view::npos) continue;

        const std::string icon = field(line, IconColumn);
        const std::string base = icon.empty() ? "Button" : icon;
        std::string section = base;
        // Buttons that share an icon need sections of their own, or the later would be written
        // into the earlier. Three lines without an icon become "Button", "Button_0" and
        // "Button_1".
        for (int n = 0; converted.HasSection(section); ++n) section = fmt::format("{}_{}", base, n);
        converted.WriteString(section, "Hint", field(line, HintColumn));
        converted.WriteString(section, "Icon", icon);
        // The bare letter is the key that FindCommand tries for an empty suffix, so the line
        // becomes a plain button. If the command column is blank, the section reads as a
        // separator.
        converted.WriteString(section, std::string(1, line.front()), field(line, CommandColumn));
    }
    return converted;
}

std::vector<std::string> ListToolbarFiles(const FilePath& folder) {
    std::vector<std::string> names;
    for (const FileInfo& file : ListFolder(folder)) {
        const std::string extension = UpperCase(file.name.extension().string());
        if (file.isFolder || (extension != ".KEY" && extension != ".DTB")) continue;
        names.push_back(FromUtf8(file.name.stem().native()));
    }
    // Removing duplicates only compares neighbours, so the sort must come first and ignore case in
    // the same way. "Main.key" and "MAIN.DTB" give one name; which spelling stays is not fixed.
    std::ranges::sort(names, LessNoCase{});
    const auto [first, last] = std::ranges::unique(names, EqualNoCase);
    names.erase(first, last);
    return names;
}

// The line's place counts, not the number written in it: id 7 takes table[6], and "007|Walls=Arch"
// there gives "Arch". A line without "=" is taken whole as the name.
std::string ContextToolbarName(const std::vector<std::string>& table, int contextId) {
    if (contextId <= 0 || contextId > std::ssize(table)) return {};
    std::string_view line = Trim(table[contextId - 1]);
    if (const auto equals = line.find('='); equals != std::string_view::npos) line = line.substr(equals + 1);
    return std::string(Trim(line));
}

FilePath TemplateFileOf(std::string_view text, const FilePath& templateFolder, std::string_view extension) {
    std::string name(Trim(text));
    if (const auto comma = name.find(','); comma != std::string::npos) {
        // A comma right after a slash is dropped instead of replaced, which avoids a doubled
        // separator: "Walls,Door" becomes "Walls/Door", and "Walls/,Door" does too. Later commas
        // stay part of the name.
        const bool afterSlash = comma > 0 && (name[comma - 1] == '\\' || name[comma - 1] == '/');
        if (afterSlash) {
            name.erase(comma, 1);
        } else {
            name[comma] = '/';
        }
    }
    // An extension written in the text gives way to the one passed in.
    return MakeAbsoluteTo(templateFolder, name).replace_extension(extension);
}

FilePath MacroFileOf(std::string_view text, const FilePath& macroFolder) {
    return WithMacroExtension(MakeAbsoluteTo(macroFolder, std::string(Trim(text))));
}

}  // namespace zk
