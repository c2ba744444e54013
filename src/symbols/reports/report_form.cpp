/*
 * Turns a form and a list of symbols into report lines in two passes. RunReport first feeds the
 * lines before the one that starts with '-' to Report::Layout, which lays down the fixed text and
 * notes where the fields lie. The lines after it go to Report::Value, which works out the fields
 * and writes them over that text. ValueLine cuts a value line into tokens, and Evaluator computes
 * them with the usual precedence. Both passes share one table of fields, whose last and total
 * values let a line build on earlier ones, so the order of the value lines matters.
 */
#include "symbols/reports/report_form.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/text/numbers.h"

namespace zk {
namespace {

// The hard limit for fields: what would be written at or past this column is dropped.
constexpr std::size_t RecordLength = 256;
// Limits the fixed text only; a field marked further right is still defined and written.
constexpr std::size_t LayoutWidth = 80;
constexpr std::size_t ValueLineLength = 81;
constexpr std::size_t TextTokenLength = 81;
constexpr std::size_t AttributeNameLength = 12;
constexpr char FirstName = '!';
constexpr char LastName = '~';
// '@' before a name marks a field, a line that starts with '*' opens or closes the block, and a
// line that starts with '-' ends the layout.
constexpr char FieldMark = '@';
constexpr char BlockMark = '*';
constexpr char ValuesMark = '-';

// Printable ASCII without the blank. Bytes above '~' fail whether char is signed or not.
bool IsName(char c) { return c >= FirstName && c <= LastName; }

using Number = std::variant<std::int32_t, double>;

double AsReal(Number n) {
    return std::visit([](auto v) { return static_cast<double>(v); }, n);
}

// One entry per character code. A field that the layout never defines still keeps last and total,
// so it can serve as a helper variable that is computed but not printed.
struct Field {
    std::size_t column = 0;
    std::size_t line = 0;
    std::size_t width = 0;  // 0 while the layout has not defined it
    bool block = false;
    Number last = std::int32_t{0};
    Number total = std::int32_t{0};
};

// Unset lets the kind of content decide: texts go left, numbers go right.
enum class Align { Unset, Left, Right, Centre };

// The report's lines, each a record of blanks into which fields are written. A record holds only as far as the end of
// its rightmost field, since the rest is blank and a line ends at its last character that is not: a report of a
// thousand symbols then keeps its lines in the processor's caches while it writes their fields.
class Records {
public:
    // Adds `count` records that begin with the text, each with room for what the fields of its layout line write, so
    // that none grows as they are written; the row of records grows once for a block.
    void Add(std::string_view text, std::size_t room, std::size_t count) {
        // Reserving just the exact count would move the whole row again at each layout line; at
        // least doubling the capacity keeps such moves few.
        if (records_.capacity() < records_.size() + count)
            records_.reserve(std::max(2 * records_.capacity(), records_.size() + count));
        for (std::size_t k = 0; k < count; ++k) {
            std::string& record = records_.emplace_back();
            record.reserve(std::min(std::max(room, text.size()), RecordLength));
            record.assign(text);
        }
    }

    // Overwrites part of one record, with the text cut to the field's width. With column 10 and
    // width 5, "42" starts at 13 when right-aligned and at 11 when centred, while "ABCDEFG" goes
    // in as "ABCDE" at 10.
    void PutFieldText(std::string_view text, std::size_t column, Align align, std::size_t width, std::size_t record) {
        if (records_.size() <= record) records_.resize(record + 1);
        const std::size_t length = std::min(width, text.size());
        std::size_t start = column;
        // A text as wide as its field or wider starts at the column whatever its alignment, so it never runs into
        // the columns before the field.
        if (align == Align::Right && text.size() < width) start = column + width - length;
        if (align == Align::Centre && text.size() < width) start = column + (width - length) / 2;
        if (start >= RecordLength) return;
        // A text of 10 characters that starts at column 250 keeps its first 6.
        const std::size_t fits = std::min(length, RecordLength - start);
        std::string& line = records_[record];
        // The record may end left of the field, and replace throws when its start lies past the
        // end, so blanks fill the gap first.
        if (line.size() < start + fits) line.resize(start + fits, ' ');
        line.replace(start, fits, text.substr(0, fits));
    }

    // The records as lines without their trailing blanks, which leaves no records.
    std::vector<std::string> TakeLines() {
        for (std::string& record : records_) {
            const std::size_t end = record.find_last_not_of(' ');
            record.resize(end == std::string::npos ? 0 : end + 1);
        }
        return std::move(records_);
    }

private:
    std::vector<std::string> records_;
};

// Only Value carries a number in value, and only Text carries a string in text.
struct Token {
    enum Kind { End, Error, Plus, Minus, Times, Divide, Open, Close, Value, Text } kind = End;
    Number value = std::int32_t{0};
    std::string text;
};

// Both names are cut before they are compared, so "LONGATTRIBUTE1" and "LONGATTRIBUTE2" count as
// the same name. The cast to unsigned char is needed because toupper is undefined for negative
// values.
bool SameName(std::string_view a, std::string_view b) {
    a = a.substr(0, std::min(a.size(), AttributeNameLength));
    b = b.substr(0, std::min(b.size(), AttributeNameLength));
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// One value line, read token by token.
class ValueLine {
public:
    // Keeps a view of the line and a reference to the field table, so both must outlive it.
    // Characters after the 81st are not read.
    ValueLine(std::string_view line, const std::array<Field, 256>& fields, const ReportSymbol* symbol)
        : line_(line.substr(0, std::min(line.size(), ValueLineLength))), fields_(fields), symbol_(symbol) {}

    // A token that was pushed back comes first. Once the text is used up, each further call gives
    // End, so callers need no check of their own.
    Token Next() {
        if (pushed_) return *std::exchange(pushed_, std::nullopt);
        while (at_ < line_.size() && static_cast<unsigned char>(line_[at_]) < FirstName) ++at_;
        if (at_ >= line_.size()) return {Token::End};
        const char c = line_[at_++];
        switch (c) {
        // '!' ends the expression, and what follows it on the line does not count.
        case '!': return {Token::End};
        case '+': return {Token::Plus};
        case '-': return {Token::Minus};
        case '*': return {Token::Times};
        case '/': return {Token::Divide};
        case '(': return {Token::Open};
        case ')': return {Token::Close};
        case '\'': return QuotedText();
        case '<': return Attribute();
        case '[': return FieldTotal();
        case '\\': return Alignment();
        default: break;
        }
        // Digits and the operator characters are taken before names, so a field named '5' or '+'
        // can be read only through its total, as "[5]" or "[+]".
        if (std::isdigit(static_cast<unsigned char>(c))) return NumberFrom(at_ - 1);
        if (!IsName(c)) return Next();
        // The result of the field's latest line, or a whole 0 if none has run yet.
        return {Token::Value, fields_[static_cast<unsigned char>(c)].last};
    }

    // Holds one token only; a second push before the next read would overwrite the first.
    void PushBack(Token token) { pushed_ = std::move(token); }

    Align align = Align::Unset;
    bool ok = true;

private:
    Token NumberFrom(std::size_t start) {
        while (at_ < line_.size() && (std::isdigit(static_cast<unsigned char>(line_[at_])) || line_[at_] == '.')) ++at_;
        const std::string_view text = line_.substr(start, at_ - start);
        if (text.find('.') == std::string_view::npos) {
            // Digits without a point that ParseInt does not take are tried as a real below.
            if (const auto whole = ParseInt(text)) return {Token::Value, *whole};
        }
        if (const auto real = ParseReal(text)) return {Token::Value, *real};
        return {Token::Error};
    }

    Token QuotedText() {
        const std::size_t close = line_.find('\'', at_);
        if (close == std::string_view::npos) return {Token::Error};
        std::string text(line_.substr(at_, std::min(close - at_, TextTokenLength)));
        at_ = close + 1;
        return {Token::Text, std::int32_t{0}, std::move(text)};
    }

    // Reads the name up to '>'. "<#>" gives the symbol's count, and otherwise the first attribute
    // whose name matches decides whether the token is a number or a text. A name that the symbol
    // lacks is an error.
    Token Attribute() {
        const std::size_t close = line_.find('>', at_);
        if (close == std::string_view::npos) return {Token::Error};
        const std::string_view name = line_.substr(at_, close - at_);
        at_ = close + 1;
        if (!symbol_) return {Token::Error};  // only a block line has a symbol
        if (name == "#") return {Token::Value, symbol_->refCount};
        for (const ReportAttribute& attribute : symbol_->attributes) {
            if (!SameName(attribute.name, name)) continue;
            if (const auto* whole = std::get_if<std::int32_t>(&attribute.value)) return {Token::Value, *whole};
            if (const auto* real = std::get_if<double>(&attribute.value)) return {Token::Value, *real};
            return {Token::Text, std::int32_t{0}, std::get<std::string>(attribute.value)};
        }
        return {Token::Error};
    }

    // Accepts exactly one name between the brackets. In a block line the total covers the symbols
    // done so far, including the current one if that field's line stands earlier in the block.
    Token FieldTotal() {
        const std::size_t close = line_.find(']', at_);
        if (close == std::string_view::npos || close != at_ + 1 || !IsName(line_[at_])) return {Token::Error};
        const char name = line_[at_];
        at_ = close + 1;
        return {Token::Value, fields_[static_cast<unsigned char>(name)].total};
    }

    // Sets the alignment as a side effect and returns the token behind the letter, so "\C'Parts'"
    // reads as a text to be centred. Characters other than L, R and C are skipped until one of
    // these is found.
    Token Alignment() {
        for (; at_ < line_.size(); ++at_) {
            switch (line_[at_]) {
            case 'L': align = Align::Left; break;
            case 'R': align = Align::Right; break;
            case 'C': align = Align::Centre; break;
            default: continue;
            }
            ++at_;
            return Next();
        }
        return {Token::Error};
    }

    std::string_view line_;
    std::size_t at_ = 2;  // after the field's name and "="
    std::optional<Token> pushed_;
    const std::array<Field, 256>& fields_;
    const ReportSymbol* symbol_;
};

// Whole numbers stay whole; a result beyond 32 bits fails as a division by zero does.
std::optional<Number> Apply(Token::Kind op, Number a, Number b) {
    const auto* x = std::get_if<std::int32_t>(&a);
    const auto* y = std::get_if<std::int32_t>(&b);
    // Worked out in 64 bits, where no sum, product or quotient of two 32-bit numbers overflows,
    // and then checked against the 32-bit range. Division drops the fraction: 7/2 gives 3, but
    // 7/2.0 gives 3.5.
    if (x && y) {
        std::int64_t result = 0;
        switch (op) {
        case Token::Plus: result = std::int64_t{*x} + *y; break;
        case Token::Minus: result = std::int64_t{*x} - *y; break;
        case Token::Times: result = std::int64_t{*x} * *y; break;
        default:
            if (*y == 0) return std::nullopt;
            result = std::int64_t{*x} / *y;
        }
        // 2000000000+2000000000 fails here, while 2000000000.0+2000000000 goes through the reals
        // below and succeeds.
        if (result < std::numeric_limits<std::int32_t>::min() || result > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(result);
    }
    const double p = AsReal(a);
    const double q = AsReal(b);
    switch (op) {
    case Token::Plus: return p + q;
    case Token::Minus: return p - q;
    case Token::Times: return p * q;
    default: return q == 0 ? std::nullopt : std::optional<Number>(p / q);
    }
}

// Recursive descent: Expression adds up Terms, and a Term multiplies Factors, so 2+3*4 gives 14.
// Operators of equal rank go from left to right: 10-4-3 gives 3. A failure clears the line's ok
// flag, which stops the loops and leaves the value reached so far.
class Evaluator {
public:
    explicit Evaluator(ValueLine& line) : line_(line) {}

    Number Expression() {
        Number value = Term();
        while (line_.ok) {
            const Token op = line_.Next();
            if (op.kind != Token::Plus && op.kind != Token::Minus) {
                // The token belongs to the caller, such as the ')' that Factor waits for.
                line_.PushBack(op);
                break;
            }
            Combine(value, op.kind, Term());
        }
        return value;
    }

private:
    Number Term() {
        Number value = Factor();
        while (line_.ok) {
            const Token op = line_.Next();
            if (op.kind != Token::Times && op.kind != Token::Divide) {
                line_.PushBack(op);
                break;
            }
            Combine(value, op.kind, Factor());
        }
        return value;
    }

    Number Factor() {
        Token token = line_.Next();
        if (token.kind == Token::Value) return token.value;
        if (token.kind == Token::Open) {
            const Number value = Expression();
            // Without its ')' the group keeps its value, but nothing after it is added: "(3" gives
            // 3.
            if (line_.Next().kind != Token::Close) line_.ok = false;
            return value;
        }
        // Anything else ends the expression; there is no unary minus, so "-1" is a real 0.
        line_.PushBack(std::move(token));
        line_.ok = false;
        return 0.0;
    }

    void Combine(Number& value, Token::Kind op, Number right) {
        // A right operand that failed is not applied: "2+" gives 2, and "2+3/0" gives 2 as well,
        // since the failed division stops the addition too.
        if (!line_.ok) return;
        const std::optional<Number> result = Apply(op, value, right);
        if (!result) {
            line_.ok = false;
            return;
        }
        value = *result;
    }

    ValueLine& line_;
};

std::string NumberText(Number n) {
    if (const auto* whole = std::get_if<std::int32_t>(&n)) return std::to_string(*whole);
    return FormatReportReal(std::get<double>(n));
}

// Holds the state of one run. The Layout calls must all come before the Value calls, because these
// need the positions, the block flags and the number of block fields.
class Report {
public:
    explicit Report(const std::vector<ReportSymbol>& symbols) : symbols_(symbols), counted_(symbols.size()) {}

    // An empty line adds nothing to the report, while a line with one blank gives a blank line.
    // Between the first and the second '*' a line gets one record per listed symbol, so with 3
    // symbols a block line at record 1 takes records 1 to 3 and the next layout line starts at 4.
    void Layout(std::string line) {
        if (line.empty()) return;
        if (line.front() == BlockMark) {
            ++blockMarks_;
            return;
        }
        const bool inBlock = blockMarks_ == 1;
        const std::size_t fieldsEnd = ScanFields(line, inBlock);
        // The layout is written as far as its first LayoutWidth columns go; its trailing blanks are the record's own.
        std::string_view written = std::string_view(line).substr(0, LayoutWidth);
        // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves
        // an empty text.
        written = written.substr(0, written.find_last_not_of(' ') + 1);
        const std::size_t copies = inBlock ? counted_ : 1;
        records_.Add(written, fieldsEnd, copies);
        line_ += copies;
    }

    void Value(std::string_view line) {
        if (line.size() <= 2 || line[1] != '=') return;
        const unsigned char name = static_cast<unsigned char>(line[0]);
        // Fields outside the block are computed at once and without a symbol, so an attribute in
        // such a line is an error.
        if (!fields_[name].block) return EvalFieldLine(line, name, 0, nullptr);
        kept_.emplace_back(line);
        // Block lines wait until there are as many as the block has fields, then all of them run
        // for one symbol before the next. A line can thus use what an earlier line found for the
        // same symbol.
        if (kept_.size() < blockFields_) return;
        std::size_t index = 0;
        for (const ReportSymbol& symbol : symbols_) {
            // A skipped symbol does not advance the index, so the filled lines close up and the
            // unfilled copies stay at the end of the block.
            if (!SymbolInSearch(symbol)) continue;
            for (const std::string& keptLine : kept_) {
                EvalFieldLine(keptLine, static_cast<unsigned char>(keptLine[0]), index, &symbol);
            }
            ++index;
        }
        kept_.clear();
    }

    std::vector<std::string> TakeLines() { return records_.TakeLines(); }

private:
    // Blanks the fields of the layout line and defines them; returns the column after the rightmost.
    std::size_t ScanFields(std::string& line, bool inBlock) {
        std::size_t end = 0;
        for (std::size_t at = 0; at < line.size();) {
            if (line[at] != FieldMark) {
                ++at;
                continue;
            }
            const std::size_t column = at;
            line[at++] = ' ';
            // A '@' without a name is blanked but defines nothing; in "@@A" the second one starts
            // the field.
            if (at >= line.size() || line[at] == FieldMark) continue;
            const char name = line[at];
            if (!IsName(name)) continue;
            line[at++] = ' ';
            std::size_t width = 2;
            for (; at < line.size() && line[at] != FieldMark; ++at) {
                if (line[at] != name) continue;
                line[at] = ' ';
                ++width;
            }
            Field& field = fields_[static_cast<unsigned char>(name)];
            // Setting the whole entry makes the later mark win when a name occurs twice. The line
            // is the first of the block's copies, and the symbol's index is added when the field
            // is written.
            field = {.column = column, .line = line_, .width = width, .block = inBlock};
            if (inBlock) ++blockFields_;
            end = std::max(end, column + width);
        }
        return end;
    }

    // A line whose first token is an error leaves the field as it was. A text is written and
    // changes neither last nor total; anything else is evaluated as a number.
    void EvalFieldLine(std::string_view text, unsigned char name, std::size_t index, const ReportSymbol* symbol) {
        Field& field = fields_[name];
        ValueLine line(text, fields_, symbol);
        Token first = line.Next();
        if (first.kind == Token::Error) return;
        if (first.kind == Token::Text) {
            if (field.width > 0) {
                const Align align = line.align == Align::Unset ? Align::Left : line.align;
                records_.PutFieldText(first.text, field.column, align, field.width, field.line + index);
            }
            return;
        }
        line.PushBack(std::move(first));
        const Number result = Evaluator(line).Expression();
        PutFieldNumber(result, field, line.align, index);
        field.last = result;
        // The first symbol restarts the total, so results of 3, 4 and 5 leave 12. A sum beyond 32
        // bits keeps the total reached before.
        field.total = index == 0 ? result : Apply(Token::Plus, field.total, result).value_or(field.total);
    }

    // Right-aligned unless the line chose otherwise; nothing for a field that the layout has not defined.
    void PutFieldNumber(Number value, const Field& field, Align align, std::size_t index) {
        if (field.width == 0) return;
        records_.PutFieldText(NumberText(value), field.column, align == Align::Unset ? Align::Right : align,
                              field.width, field.line + index);
    }

    const std::vector<ReportSymbol>& symbols_;
    std::size_t counted_ = 0;
    std::array<Field, 256> fields_{};
    std::size_t blockFields_ = 0;
    int blockMarks_ = 0;
    std::size_t line_ = 0;
    std::vector<std::string> kept_;
    Records records_;
};

}  // namespace

bool SymbolInSearch(const ReportSymbol& symbol) { return symbol.inSearch && symbol.refCount > 0; }

std::string FormatReportReal(double x) {
    const long long hundredths = std::llround(x * 100);
    std::string digits = std::to_string(std::llabs(hundredths));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, ".");
    return hundredths < 0 ? "-" + digits : digits;
}

std::vector<std::string> RunReport(const std::vector<std::string>& form, const std::vector<ReportSymbol>& symbols) {
    Report report(symbols);
    std::size_t at = 0;
    for (; at < form.size() && (form[at].empty() || form[at].front() != ValuesMark); ++at) report.Layout(form[at]);
    // The first step skips the '-' line itself. A form without one leaves nothing to evaluate, and
    // the report is its bare layout.
    for (++at; at < form.size(); ++at) report.Value(form[at]);
    return report.TakeLines();
}

}  // namespace zk
