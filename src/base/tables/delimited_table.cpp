/*
 * Turns delimited text into rows of fields, and tells whether a line stops inside quotes. A load
 * picks the delimiter from the extension, reads the whole file and then splits it line by line, so
 * a quoted field there ends with its line at the latest. EndsInQuotedField builds no fields and
 * takes no part in a load; its last argument carries the quote state over from the line before.
 */
#include "base/tables/delimited_table.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {

namespace {

constexpr char Tab = '\t';
constexpr char Quote = '"';
// Older files wrote this in place of a blank inside a field.
constexpr char BlankStandIn = '\xFD';

// The cast matters where char is signed: bytes from 0x80 up would be negative and pass for control
// characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' '; }

// From the opening quote to the closing one, or to the end of the line.
std::string QuotedField(std::string_view line, std::size_t& at) {
    std::string field;
    ++at;
    while (at < line.size()) {
        const char c = line[at++];
        if (c != Quote) {
            field += c;
        } else if (at < line.size() && line[at] == Quote) {
            field += Quote;
            ++at;
        } else {
            break;
        }
    }
    return field;
}

}  // namespace

char TableDelimiter(const FilePath& name, char listSeparator) {
    const std::string extension = name.extension().string();
    if (EqualNoCase(extension, ".csv")) return listSeparator;
    if (EqualNoCase(extension, ".txt")) return Tab;
    return ',';
}

TableRow SplitDelimitedLine(std::string_view line, char delimiter, TabRuns tabs) {
    line = line.substr(0, line.find('\0'));
    TableRow fields;
    std::size_t at = 0;
    const bool eachDelimiter = tabs == TabRuns::SeparateEach;
    // With a TAB delimiter, a line of a, TAB, TAB, b gives two fields when both TABs are skipped
    // here, and three when SeparateEach stops the skip at each of them.
    const auto skipControls = [&] {
        while (at < line.size() && IsControl(line[at]) && !(eachDelimiter && line[at] == delimiter)) ++at;
    };
    skipControls();
    while (at < line.size()) {
        if (line[at] == Quote) {
            fields.push_back(QuotedField(line, at));
        } else {
            const std::size_t start = at;
            while (at < line.size() && !IsControl(line[at]) && line[at] != delimiter) ++at;
            fields.emplace_back(line.substr(start, at - start));
        }
        skipControls();
        if (at < line.size() && line[at] == delimiter) {
            // The loop ends with the line, so the empty field after a last delimiter has to be
            // added here: "a," gives "a" and "".
            if (at + 1 == line.size()) fields.emplace_back();
            ++at;
            skipControls();
        }
    }
    for (std::string& field : fields) std::ranges::replace(field, BlankStandIn, ' ');
    return fields;
}

bool EndsInQuotedField(std::string_view line, char delimiter, bool beganInQuotedField) {
    bool fieldStart = !beganInQuotedField, quoted = beganInQuotedField;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (quoted) {
            if (c != Quote) continue;
            if (at + 1 < line.size() && line[at + 1] == Quote) {
                ++at;
            } else {
                quoted = false;
            }
        } else if (c == delimiter) {
            fieldStart = true;
        } else if (!(fieldStart && IsControl(c))) {
            // A quote opens a field only as its first character after any control ones; in a"b it
            // is plain text.
            quoted = fieldStart && c == Quote;
            fieldStart = false;
        }
    }
    return quoted;
}

std::optional<DelimitedTable> LoadDelimitedTable(const FilePath& name, char listSeparator, int rowLimit) {
    if (!FileExists(name)) return std::nullopt;
    const Result<std::string> text = ReadFile(name);
    if (!text) return std::nullopt;
    const char delimiter = TableDelimiter(name, listSeparator);
    DelimitedTable table;
    for (std::string_view line : SplitLines(*text)) {
        // Tested before the split, so a limit of 2 stops at the third line.
        if (rowLimit > 0 && std::ssize(table) >= rowLimit) break;
        table.push_back(SplitDelimitedLine(line, delimiter));
    }
    return table;
}

}  // namespace zk
