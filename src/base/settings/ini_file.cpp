/*
 * Holds an ini file as its original lines, grouped under their headings, so that saving gives back
 * comments, blank lines and spacing that no write touched. Parse splits the text into sections and
 * Text joins them again; lookups and changes work on the lines in between and reach the disk only
 * with Save. Section names and keys are compared without regard to case. Keys are stored in their
 * escaped form, so a key from a caller is escaped before it is compared, and one handed out is
 * unescaped.
 */
#include "base/settings/ini_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"

namespace zk {
namespace {

bool IsQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
}

// Takes off one pair only, so a value that has quotes of its own keeps them inside the pair that
// EntryText adds.
std::string_view Unquoted(std::string_view text) { return IsQuoted(text) ? text.substr(1, text.size() - 2) : text; }

std::string OnOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// A key as it is written, so that no text can end it early, begin a section or a comment, or break the line: "=" and
// the escape itself are written as "%3D" and "%25" wherever they are, "[" and ";" as "%5B" and "%3B" in front. Keys
// without them are written as they are.
std::string KeyText(std::string_view key) {
    std::string text;
    for (const char c : OnOneLine(key)) {
        // True until something other than blanks has been written, since blanks in front would not
        // stop a bracket or semicolon from being read as the line's first character. "[a=b"
        // becomes "%5Ba%3Db".
        const bool leads = Trim(text).empty();
        if (c == '=' || c == '%' || (leads && (c == '[' || c == ';'))) {
            text += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            text += c;
        }
    }
    return text;
}

// The key that KeyText wrote as this text.
std::string KeyOfText(std::string_view written) {
    constexpr std::string_view Escaped = "=%[;";
    std::string key;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string_view code = written.substr(i, 3);
        // Codes in lower case are taken too. A code for any other character, such as "%41", stays
        // as it is.
        const auto byCode = [code](char c) { return EqualNoCase(code, fmt::format("%{:02X}", c)); };
        // Only a per cent sign begins an escape, and most keys have none.
        if (const auto c = written[i] == '%' ? std::ranges::find_if(Escaped, byCode) : Escaped.end();
            c != Escaped.end()) {
            key += *c;
            // With the loop's own step this passes the whole code, so its digits are not read
            // again: "%253D" gives "%3D", not "=".
            i += 2;
        } else {
            key += written[i];
        }
    }
    return key;
}

// The key as KeyText writes it.
std::string EntryText(std::string_view writtenKey, std::string_view value) {
    // Reading trims a value and then takes off one pair of quotes, so a value with blanks at its
    // ends, or already in quotes, needs an extra pair to come back unchanged.
    const bool needsQuotes = Trim(value) != value || IsQuoted(value);
    return OnOneLine(fmt::format("{0}={1}{2}{1}", writtenKey, needsQuotes ? "\"" : "", value));
}

std::optional<std::string_view> HeadingName(std::string_view line) {
    line = Trim(line);
    // The last bracket closes the name, so "[a]b]" is named "a]b", and text behind it is ignored.
    const auto close = line.rfind(']');
    if (!line.starts_with('[') || close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::none_of(names, [&](const auto& known) { return EqualNoCase(known, name); })) names.push_back(name);
}

auto Named(std::string_view name) {
    return [name](const auto& section) { return EqualNoCase(section.name, name); };
}

auto Keyed(std::string_view key) {
    // Owns its text, because the escaped key is a temporary. It is trimmed as the keys of parsed
    // lines are. Lines without a key are passed over, so an empty key matches nothing.
    return [written = std::string(Trim(KeyText(key)))](const auto& line) {
        return !line.key.empty() && EqualNoCase(line.key, written);
    };
}

}  // namespace

TZKIniFile::Line::Line(std::string_view written) : text(written) {
    const auto equals = written.find('=');
    // Such a line keeps only its text and an empty key, by which the rest of the code knows that
    // it is no entry. The first "=" divides the others: "a=b=c" has the value "b=c".
    if (equals == std::string_view::npos || Trim(written).starts_with(';')) return;
    key = Trim(written.substr(0, equals));
    value = Unquoted(Trim(written.substr(equals + 1)));
}

TZKIniFile TZKIniFile::Parse(std::string_view text) {
    TZKIniFile ini;
    // Left in place, the mark would hide a heading on the first line. Text() puts it back.
    if (text.starts_with(Utf8ByteOrderMark)) {
        ini.byteOrderMark_ = Utf8ByteOrderMark;
        text.remove_prefix(Utf8ByteOrderMark.size());
    }
    // A single carriage return anywhere keeps the default line end, and Text() ends every line
    // alike.
    if (text.find('\n') != std::string_view::npos && text.find('\r') == std::string_view::npos) ini.lineEnd_ = "\n";

    for (const std::string_view line : SplitLines(text)) {
        // Lines above the first heading go to the preamble, which is saved again but not searched
        // for keys.
        if (const auto name = HeadingName(line)) {
            ini.sections_.push_back({std::string(*name), std::string(line)});
        } else {
            (ini.sections_.empty() ? ini.preamble_ : ini.sections_.back().lines).emplace_back(line);
        }
    }
    return ini;
}

Result<TZKIniFile> TZKIniFile::Load(const FilePath& name) {
    const auto text = ReadFile(name);
    if (text) return Parse(*text);
    // Only a missing file counts as an empty one. Other failures are passed on, so that an
    // unreadable file is not mistaken for empty and then overwritten.
    if (text.error().cause == std::errc::no_such_file_or_directory) return TZKIniFile();
    return text.error();
}

std::string TZKIniFile::Text() const {
    std::string text = byteOrderMark_;
    const auto add = [&](std::string_view line) { text.append(line).append(lineEnd_); };
    for (const Line& line : preamble_) add(line.text);
    for (const Section& section : sections_) {
        add(section.heading);
        for (const Line& line : section.lines) add(line.text);
    }
    return text;
}

Result<> TZKIniFile::Save(const FilePath& name) const { return WriteFile(name, Text()); }

std::vector<std::string> TZKIniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) AddOnce(names, section.name);
    return names;
}

std::vector<std::string> TZKIniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    for (const Section& candidate : sections_) {
        if (!EqualNoCase(candidate.name, section)) continue;
        for (const Line& line : candidate.lines) {
            if (!line.key.empty()) AddOnce(keys, KeyOfText(line.key));
        }
    }
    return keys;
}

// Unlike Keys(), this keeps repeated keys, in the order of the file.
std::vector<TZKIniFile::Entry> TZKIniFile::Entries(std::string_view section) const {
    std::vector<Entry> entries;
    for (const Section& candidate : sections_) {
        if (!EqualNoCase(candidate.name, section)) continue;
        for (const Line& line : candidate.lines) {
            if (!line.key.empty()) entries.push_back({KeyOfText(line.key), line.value});
        }
    }
    return entries;
}

bool TZKIniFile::HasSection(std::string_view section) const { return std::ranges::any_of(sections_, Named(section)); }

// Sections of the same name act as one, and the first line with the key wins. The view points into
// that line, so do not keep it across a change.
std::optional<std::string_view> TZKIniFile::Find(std::string_view section, std::string_view key) const {
    for (const Section& candidate : sections_) {
        if (!EqualNoCase(candidate.name, section)) continue;
        const auto line = std::ranges::find_if(candidate.lines, Keyed(key));
        if (line != candidate.lines.end()) return line->value;
    }
    return std::nullopt;
}

std::string TZKIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
    return std::string(Find(section, key).value_or(fallback));
}

int TZKIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    // A missing key and an empty value both arrive as empty text, so they give the same result.
    return PasStrToIntDef(Find(section, key).value_or(""), fallback);
}

double TZKIniFile::ReadFloat(std::string_view section, std::string_view key, double fallback) const {
    return PasStrToRealDef(Find(section, key).value_or(""), fallback);
}

bool TZKIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback) != 0;
}

void TZKIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // Searches in the order that Find() does, so the entry changed is the one that is read.
    for (Section& candidate : sections_) {
        if (!EqualNoCase(candidate.name, section)) continue;
        const auto line = std::ranges::find_if(candidate.lines, Keyed(key));
        if (line == candidate.lines.end()) continue;
        // An equal value leaves the line's spacing and quotes alone. The stored key is already
        // escaped; a second pass would turn "%3D" into "%253D".
        if (line->value != value) *line = Line(EntryText(line->key, value));
        return;
    }
    // After the last entry: the blank lines and comments below it introduce the next section.
    std::vector<Line>& lines = FindOrAddSection(section).lines;
    const auto lastEntry =
        std::find_if(lines.rbegin(), lines.rend(), [](const Line& line) { return !line.key.empty(); });
    // The base of a reverse iterator lies just behind the entry found. With no entry it is the
    // beginning, so the new line comes right under the heading.
    lines.emplace(lastEntry.base(), EntryText(KeyText(key), value));
}

void TZKIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TZKIniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as "0.3".
    WriteString(section, key, fmt::format("{:.15G}", value));
}

void TZKIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

void TZKIniFile::DeleteKey(std::string_view section, std::string_view key) {
    for (Section& candidate : sections_) {
        // Removes repeats as well, or Find() would then return the next one.
        if (EqualNoCase(candidate.name, section)) std::erase_if(candidate.lines, Keyed(key));
    }
}

void TZKIniFile::EraseSection(std::string_view section) { std::erase_if(sections_, Named(section)); }

TZKIniFile::Section& TZKIniFile::FindOrAddSection(std::string_view name) {
    if (const auto found = std::ranges::find_if(sections_, Named(name)); found != sections_.end()) return *found;
    // The reference holds only until sections are added or erased.
    return sections_.emplace_back(Section{std::string(name), fmt::format("[{}]", OnOneLine(name))});
}

std::string_view BoolToIniStr(bool value) { return value ? "TRUE" : "FALSE"; }

// Only empty text gives the fallback; "1" or "yes" counts as false.
bool IniStrToBool(std::string_view text, bool fallback) { return text.empty() ? fallback : EqualNoCase(text, "TRUE"); }

bool IniReadBoolText(const TZKIniFile& ini, std::string_view section, std::string_view key, bool fallback) {
    // Trimmed again, since blanks inside quotes survive parsing.
    return IniStrToBool(Trim(ini.Find(section, key).value_or("")), fallback);
}

void IniReadIntVar(const TZKIniFile& ini, std::string_view section, std::string_view key, int& variable) {
    // The variable's present value is the fallback, so it must be set beforehand.
    variable = ini.ReadInteger(section, key, variable);
}

void IniReadBoolVar(const TZKIniFile& ini, std::string_view section, std::string_view key, bool& variable) {
    variable = ini.ReadBool(section, key, variable);
}

void IniReadFloatVar(const TZKIniFile& ini, std::string_view section, std::string_view key, double& variable) {
    variable = ini.ReadFloat(section, key, variable);
}

}  // namespace zk
