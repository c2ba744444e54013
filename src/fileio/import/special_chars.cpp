/*
 * Rewrites the character and formatting codes of imported texts and converts text heights by a
 * table of fonts. The three text functions share nothing and each make one pass over their input.
 * PlainMText leaves Unicode escapes standing, so a text that needs both goes through PlainMText
 * first and TranslateSpecialChars second. For heights, HeightRuleOf looks a font up in the table
 * that HeightFile keeps between calls, and ApplyHeightRule does the arithmetic on the rule it
 * returns.
 */
#include "fileio/import/special_chars.h"

#include <cctype>
#include <chrono>
#include <map>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "base/text/special_chars.h"
#include "base/text/strings.h"
#include "fileio/import/messages.h"

namespace zk {
namespace {

// The defaults change nothing: 100 percent of the height and the aspect times 1. HeightRuleOf uses
// them for a font that the table does not list.
struct HeightEntry {
    double percentage = 100;
    double factor = 1;
};

using HeightTable = std::map<std::string, HeightEntry>;

// Nothing when the file cannot be read.
std::optional<HeightTable> ReadHeightFile(const FilePath& name) {
    const auto text = ReadFile(name);
    if (!text) return std::nullopt;
    std::map<std::string, HeightEntry> entries;
    std::vector<std::string_view> lines;
    // The loop runs while at equals the size too, so the piece after the last newline counts as a
    // line even when it is empty. The lines are views into text, which must stay alive as long as
    // they are used.
    for (std::size_t at = 0; at <= text->size();) {
        const std::size_t end = std::min(text->find('\n', at), text->size());
        lines.push_back(Trim(std::string_view(*text).substr(at, end - at)));
        at = end + 1;
    }
    std::size_t i = 1;  // the first line counts the entries
    while (i < lines.size()) {
        // Blank lines and ";" lines are skipped only where a font name is expected. The line
        // straight after a name is taken as its values whatever it holds.
        if (lines[i].empty() || lines[i].front() == ';') {
            ++i;
            continue;
        }
        // Keys are upper case, and HeightRuleOf raises the font it looks for in the same way, so
        // the case of a name does not matter.
        const std::string name = UpperCase(TrimRight(lines[i].substr(0, 80)));
        // A name on the last line has no values and is left out.
        if (++i >= lines.size()) break;
        const std::string_view values = lines[i++];
        HeightEntry entry;
        // The first blank, tab, comma or semicolon parts the two numbers: "120, 0.9" gives a
        // percentage of 120 and a factor of 0.9. With no separator the whole line is the
        // percentage and the factor stays 1.
        const std::size_t split = values.find_first_of(" \t,;");
        entry.percentage = PasStrToRealDef(values.substr(0, split), 100);
        if (split != std::string_view::npos) entry.factor = PasStrToRealDef(Trim(values.substr(split + 1)), 1);
        // A font that is listed twice keeps its first entry, because emplace does not overwrite.
        entries.emplace(name, entry);
    }
    return entries;
}

// Read again only when it has changed. A large import asks for every text, so the file is looked at no more than
// once in each second.
const std::optional<HeightTable>& HeightFile() {
    constexpr std::chrono::seconds LookAgainAfter{1};
    static FilePath name;
    static std::filesystem::file_time_type modified;
    static std::optional<HeightTable> table;
    static std::chrono::steady_clock::time_point lookedAt;
    const FilePath current = GetPathDir(PathEntry::Fonts) / GetMsg(msg::FontHeightFactorFile);
    const auto now = std::chrono::steady_clock::now();
    // A zero lookedAt means that the file was never looked at, so the first call goes on to read
    // it. A changed path also goes on at once, without waiting for the second to pass.
    if (current == name && lookedAt.time_since_epoch().count() != 0 && now - lookedAt < LookAgainAfter) return table;
    lookedAt = now;
    const auto info = InspectFile(current);
    // A file that cannot be inspected gets the default time. When a file that was read before
    // disappears, its time therefore differs from the one kept, and the old table is replaced.
    const auto time = info ? info->modified : std::filesystem::file_time_type{};
    // The last condition tries again while the file is there but could not be read the time
    // before.
    if (current != name || time != modified || (!table && info)) {
        name = current, modified = time;
        table = ReadHeightFile(current);
    }
    return table;
}

}  // namespace

// Each branch moves i to the last character of its code, and the loop's own step then passes it.
// What matches no code is copied as it stands.
std::string TranslateSpecialChars(std::string_view text) {
    // Most texts hold none of the characters that the codes below begin with, nor the file's own signs.
    if (text.find_first_of("^\\%\xB0\xB1") == std::string_view::npos) return std::string(text);
    const char degree = GetMsgChar(msg::DegreeCode);
    const char diameter = GetMsgChar(msg::DiameterCode);
    const char plusMinus = GetMsgChar(msg::PlusMinusCode);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const std::string_view rest = text.substr(i);
        // A "^" that ends the text has no character after it and is copied further down.
        if (c == '^' && i + 1 < text.size()) {
            // A "^" before anything but a blank or a capital is dropped alone.
            const char next = text[i + 1];
            // "^ " is how a text writes the caret itself, so the blank is used up.
            if (next == ' ')
                out += '^', ++i;
            else if (next >= 'A' && next <= 'Z')
                out += static_cast<char>(next - 'A'), ++i;
            continue;
        }
        if (rest.starts_with("\\U+")) {
            // The escape has seven characters: six are skipped here and one by the loop. For any
            // other number only the backslash is copied and the rest follows as ordinary
            // characters, so "\U+00E9" comes out unchanged.
            if (rest.starts_with("\\U+2205"))
                out += diameter, i += 6;
            else if (rest.starts_with("\\U+00B0"))
                out += degree, i += 6;
            else if (rest.starts_with("\\U+00B1"))
                out += plusMinus, i += 6;
            else
                out += c;
            continue;
        }
        if (rest.starts_with("%%%")) {
            out += '%';
            i += 2;
            continue;
        }
        // A "%%" that ends the text has no code after it, and both signs are copied.
        if (rest.starts_with("%%") && rest.size() > 2) {
            const char code = rest[2];
            if (std::isdigit(static_cast<unsigned char>(code))) {
                int value = 0;
                std::size_t digits = 0;
                // At most three digits belong to the code, so "%%0655" is character 65 followed by
                // the digit 5. The remainder keeps larger numbers within one byte: "%%300" gives
                // 300 - 256 = 44, a comma.
                while (digits < 3 && 2 + digits < rest.size() &&
                       std::isdigit(static_cast<unsigned char>(rest[2 + digits])))
                    value = value * 10 + (rest[2 + digits++] - '0');
                out += static_cast<char>(value % 256);
                i += 1 + digits;
                continue;
            }
            switch (code) {
            case 'c':
            case 'C': out += diameter; break;
            case 'd':
            case 'D': out += degree; break;
            case 'p':
            case 'P': out += plusMinus; break;
            // These switch overlining and underlining, which plain characters cannot show, so the
            // code goes and the text after it stays.
            case 'o':
            case 'O':
            case 'u':
            case 'U': break;
            // An unknown code loses its percent signs only: "%%x" gives "x".
            default: out += code; break;
            }
            i += 2;
            continue;
        }
        // The file's own degree and plus-minus characters, which its code page gave.
        if (c == '\xB0')
            out += degree;
        else if (c == '\xB1')
            out += plusMinus;
        else
            out += c;
    }
    return out;
}

// For example, "{\fArial|b1;Big}\Psmall" becomes "Big" and "small" on two lines: the braces go,
// the font code is skipped to its ";" and "\P" becomes the newline.
std::string PlainMText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only bare braces, which group text, arrive here. Escaped ones are used up together with
        // their backslash below and are kept.
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char code = text[++i];
        switch (code) {
        case 'P':
        case 'n': out += '\n'; break;
        case '~': out += ' '; break;
        case '\\':
        case '{':
        case '}': out += code; break;
        case 'S': {
            // A stack "\Sa^b;" is shown as a/b.
            const std::size_t end = text.find(';', i);
            // Without a ";" the stack takes all the rest of the text.
            std::string stack(text.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
            for (char& s : stack)
                if (s == '^' || s == '#') s = '/';
            out += stack;
            i = end == std::string_view::npos ? text.size() : end;
            break;
        }
        case 'L':
        case 'l':
        case 'O':
        case 'o':
        case 'K':
        case 'k': break;
        case 'U':
            // A Unicode escape is left for TranslateSpecialChars.
            out += "\\U";
            break;
        default: {
            // \f, \H, \W, \Q, \T, \A, \C and the others run to their ";".
            const std::size_t end = text.find(';', i);
            // When the ";" is missing, the rest of the text is dropped with the code.
            i = end == std::string_view::npos ? text.size() : end;
            break;
        }
        }
    }
    return out;
}

// Here i stays on the backslash while the code is read ahead, so the parts that are copied begin
// with the backslash. Bare braces are copied as well, unlike in PlainMText.
std::string ContentOfMText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char code = text[i + 1];
        const std::size_t end = text.find(';', i);
        switch (code) {
        case 'f':
        case 'F': {
            // "\fArial|b1|i0|c0|p34;" or "\Fromans.shx;": the name, and whether bold and italic.
            const std::string_view fontCode =
                text.substr(i + 2, end == std::string_view::npos ? text.npos : end - i - 2);
            // Without a "|" the whole code is the name. "\fArial|b1|i0|c0|p34;" becomes
            // "\FArial|b1;": a switch that is off is left out rather than written as 0.
            std::string name(fontCode.substr(0, fontCode.find('|')));
            if (EndsWithNoCase(name, ".shx")) name.resize(name.size() - 4);
            out += "\\F" + name;
            for (const std::string_view flag : {"|b1", "|i1"})
                if (fontCode.find(flag) != std::string_view::npos) out += flag;
            out += ';';
            i = end == std::string_view::npos ? text.size() : end;
            break;
        }
        case 'P':
        case 'L':
        case 'l':
        case 'O':
        case 'o':
        case '~':
        case '\\':
        case '{':
        case '}':
            out += text.substr(i, 2);
            ++i;
            break;
        case 'C':
        case 'H':
        case 'Q':
        case 'T':
        case 'W':
        case 'A':
        case 'S':
            // The code is copied up to and including its ";", or to the end of the text when there
            // is none.
            out += text.substr(i, end == std::string_view::npos ? text.npos : end - i + 1);
            i = end == std::string_view::npos ? text.size() : end;
            break;
        // Only the backslash is copied here. The "U" and its number follow as ordinary characters,
        // so the escape stays whole.
        case 'U': out += text[i]; break;
        default:
            // \K, \k, \X, \p... and codes with a value are dropped.
            if (code == 'K' || code == 'k' || code == 'X' || code == 'N')
                ++i;
            else
                i = end == std::string_view::npos ? text.size() : end;
            break;
        }
    }
    return out;
}

// There are three outcomes: without a file the default rule, whose fromFile is false; for an
// unlisted font 100 percent and a factor of 1; else the font's entry. A factor of 0 becomes 1,
// since it would reduce every aspect to 0.
FontHeightRule HeightRuleOf(std::string_view font) {
    const auto& entries = HeightFile();
    if (!entries) return {};
    HeightEntry entry;
    if (const auto found = entries->find(UpperCase(Trim(font))); found != entries->end()) entry = found->second;
    return {.fromFile = true, .percentage = entry.percentage, .factor = entry.factor == 0 ? 1 : entry.factor};
}

// The two directions undo each other. With 120 percent and a factor of 0.9, a height of 12 and an
// aspect of 1 are imported as 10 and 0.9, and exported again as 12 and 0.9 / 0.9 = 1.
FontHeight ApplyHeightRule(const FontHeightRule& rule, HeightDirection direction, double aspect, double height) {
    // Without a file the height stands, but export still turns the aspect over: 0.8 becomes 1.25.
    // An aspect of 0 is returned as 0 instead of being divided by.
    if (!rule.fromFile) return {height, direction == HeightDirection::Export && aspect != 0 ? 1 / aspect : aspect};
    if (direction == HeightDirection::Import)
        return {rule.percentage == 0 ? height : height / (rule.percentage / 100), aspect * rule.factor};
    // An aspect of 0 counts as 1 here, which also avoids the division.
    return {height * rule.percentage / 100, aspect == 0 ? rule.factor : rule.factor / aspect};
}

// Looks the font up on each call. A caller with many texts of one font can take the rule once and
// apply it to each.
FontHeight ConvertTextHeight(std::string_view font, HeightDirection direction, double aspect, double height) {
    return ApplyHeightRule(HeightRuleOf(font), direction, aspect, height);
}

}  // namespace zk
