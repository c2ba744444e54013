/*
 * Turns the values that CollectSymbolAttribTree gathers into pages of rows. BuildAttributeReport
 * makes a row of each instance that has values and files it under the page with the same tags;
 * then it sorts each page, merges equal rows when quantities are asked for, and classifies the
 * columns. That order matters, as merging compares neighbours and classifying should see the final
 * counts. ParseReportNumber strips the number marks for both comparing and classifying.
 * ReportPageText writes a finished page as text.
 */
#include "symbols/attributes/attribute_report.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "base/text/code_page.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/symbols/instance_values.h"
#include "symbols/attributes/messages.h"

namespace zk {

namespace {

constexpr std::string_view PageJoin = "/";

// The length of the number at the start of the text, or 0.
std::size_t NumberLength(std::string_view text, bool decimal) {
    const char* end = text.data() + text.size();
    // The fixed format stops before an exponent, so "1e5" has length 1 here. Where no number
    // starts, from_chars returns the start and the length is 0.
    if (decimal) {
        double value = 0;
        return static_cast<std::size_t>(std::from_chars(text.data(), end, value, std::chars_format::fixed).ptr -
                                        text.data());
    }
    std::int64_t value = 0;
    return static_cast<std::size_t>(std::from_chars(text.data(), end, value).ptr - text.data());
}

std::optional<double> ReadNumber(std::string_view text, bool decimal, const NumberMarks& marks) {
    const std::string number = ParseReportNumber(text, decimal, marks);
    if (number.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up: ParseReportNumber leaves "12 mm" as it is, and the blank
    // after 12 makes it no number.
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

bool ParsesAs(std::string_view text, ReportColumnKind kind, const NumberMarks& marks) {
    const bool decimal = kind == ReportColumnKind::Decimal;
    const std::string number = ParseReportNumber(text, decimal, marks);
    if (number.empty()) return false;
    if (decimal) {
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        return error == std::errc{} && end == number.data() + number.size();
    }
    // An integer must fit 32 bits. "3000000000" does not, so a column that holds it can at best be
    // Decimal.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} && end == number.data() + number.size();
}

int CompareCells(std::string_view a, std::string_view b, ReportColumnKind kind, const NumberMarks& marks) {
    if (kind != ReportColumnKind::Text) {
        const bool decimal = kind == ReportColumnKind::Decimal;
        // A cell that cannot be read counts as 0 and so ranks level with "0".
        const double x = ReadNumber(a, decimal, marks).value_or(0);
        const double y = ReadNumber(b, decimal, marks).value_or(0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const auto order = CompareNoCase(a, b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int QuantityColumn(const ReportPage& page) {
    for (int i = 0; i < std::ssize(page.columns); ++i) {
        if (page.columns[i].quantity) return i;
    }
    return -1;
}

// Adds up the quantities of neighbouring rows whose other cells are equal, so the rows must come
// sorted. The quantity cells must hold whole numbers, because std::stoi throws on other text.
void MergeEqualRows(ReportPage& page) {
    const int quantity = QuantityColumn(page);
    if (quantity < 0) return;
    const auto sameButQuantity = [quantity](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        for (int i = 0; i < std::ssize(a); ++i) {
            if (i != quantity && a[i] != b[i]) return false;
        }
        return true;
    };
    // Going from the last row up lets counts travel towards the first of a run, and erasing moves
    // no row still to be visited. Three equal rows of "1" become "1", "2" and then "3".
    for (std::size_t row = page.rows.size(); row-- > 1;) {
        std::vector<std::string>& before = page.rows[row - 1];
        if (!sameButQuantity(before, page.rows[row])) continue;
        before[quantity] = std::to_string(std::stoi(before[quantity]) + std::stoi(page.rows[row][quantity]));
        page.rows.erase(page.rows.begin() + static_cast<std::ptrdiff_t>(row));
    }
}

}  // namespace

// Alternates between skipping a number and removing one mark behind it. With "$" and "," as marks,
// "$1,250" loses the "$" at 0, skips "1", loses the "," at 1, skips "250" and returns "1250". Each
// further pass has removed a character, so the loop ends. Text after the stopping place is kept,
// and callers must parse the result again from its start: "1,-5" becomes "1-5", which is no
// number.
std::string ParseReportNumber(std::string_view text, bool decimal, const NumberMarks& marks) {
    std::string rest(text);
    for (std::size_t at = 0;;) {
        at += NumberLength(std::string_view(rest).substr(at), decimal);
        if (at >= rest.size()) break;
        if (!marks.currency.empty() && std::string_view(rest).substr(at).starts_with(marks.currency)) {
            rest.erase(at, marks.currency.size());
        } else if (marks.thousandsSeparator != '\0' && rest[at] == marks.thousandsSeparator) {
            rest.erase(at, 1);
        } else {
            break;
        }
    }
    return rest;
}

ReportColumnKind ClassifyColumn(const ReportPage& page, int column, const NumberMarks& marks) {
    const auto all = [&](ReportColumnKind kind) {
        return std::ranges::all_of(page.rows, [&](const auto& row) { return ParsesAs(row[column], kind, marks); });
    };
    // all_of holds for an empty range, so without this test a page without rows would get Integer
    // columns.
    if (page.rows.empty()) return ReportColumnKind::Text;
    // Integer is tried before Decimal because whole numbers also parse as decimals. A single empty
    // or unreadable cell makes the column Text.
    if (all(ReportColumnKind::Integer)) return ReportColumnKind::Integer;
    if (all(ReportColumnKind::Decimal)) return ReportColumnKind::Decimal;
    return ReportColumnKind::Text;
}

void SortReportRows(ReportPage& page, RowOrder order, const NumberMarks& marks) {
    const int quantity = QuantityColumn(page);
    std::ranges::stable_sort(page.rows, [&](const auto& a, const auto& b) {
        int result = 0;
        if (order.column >= 0) {
            result = CompareCells(a[order.column], b[order.column], order.kind, marks);
        } else {
            for (int i = 0; i < std::ssize(a) && result == 0; ++i) {
                // The quantity is passed over, as a count must not separate rows that are
                // otherwise equal.
                if (i != quantity) result = CompareCells(a[i], b[i], order.kind, marks);
            }
        }
        // Testing the sign, instead of negating the ascending answer, makes equal rows compare
        // false in both directions. The sort requires that, and it lets them keep their order.
        return order.ascending ? result < 0 : result > 0;
    });
}

std::vector<ReportPage> BuildAttributeReport(const TModeRec& mode, ReportOptions options, const NumberMarks& marks) {
    std::vector<ReportPage> pages;
    const WithLayer withLayer = options.withLayers ? WithLayer::Yes : WithLayer::No;
    for (const InstanceValues& instance : CollectSymbolAttribTree(mode, withLayer)) {
        // The lines are tag and value in turn, with the layer last when it is asked for. Five
        // lines with a layer give (5 - 1) / 2 = 2 pairs. The test for empty keeps 0 - 1 from
        // wrapping around.
        const std::size_t pairs = (instance.lines.size() - (options.withLayers && !instance.lines.empty())) / 2;
        if (pairs == 0) continue;
        std::string caption;
        std::vector<std::string> row;
        for (std::size_t i = 0; i < pairs; ++i) {
            // The joined tags are the key of the page, so the same tags in another order open
            // another page.
            caption += (i == 0 ? "" : std::string(PageJoin)) + instance.lines[2 * i];
            row.push_back(instance.lines[2 * i + 1]);
        }
        if (options.withLayers) row.push_back(instance.lines.back());
        // Each row starts as one reference; MergeEqualRows adds these up.
        if (options.quantities) row.emplace_back("1");

        auto page = std::ranges::find(pages, caption, &ReportPage::caption);
        if (page == pages.end()) {
            ReportPage fresh{.caption = caption};
            for (std::size_t i = 0; i < pairs; ++i) fresh.columns.push_back({instance.lines[2 * i]});
            if (options.withLayers) fresh.columns.push_back({GetMsg(msg::LayerWord)});
            if (options.quantities) fresh.columns.push_back({GetMsg(msg::ReportQuantityColumn), {}, true});
            pages.push_back(std::move(fresh));
            // push_back may move the pages, so the iterator is taken anew.
            page = pages.end() - 1;
        }
        page->rows.push_back(std::move(row));
    }
    for (ReportPage& page : pages) {
        // The default order compares as text, since the kinds of the columns are not known until
        // after the merge.
        SortReportRows(page, {}, marks);
        if (options.quantities) MergeEqualRows(page);
        for (int column = 0; column < std::ssize(page.columns); ++column) {
            page.columns[column].kind = ClassifyColumn(page, column, marks);
        }
    }
    return pages;
}

std::string ReportPageText(const ReportPage& page) {
    if (page.rows.empty()) return {};
    // Serves captions and rows alike. The TAB goes before each cell but the first, so none trails
    // at the end of a line.
    const auto line = [](const auto& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? "" : "\t") + cells[i];
        return text + "\r\n";
    };
    std::vector<std::string> captions;
    for (const ReportColumn& column : page.columns) captions.push_back(column.caption);
    std::string text = line(captions);
    for (const auto& row : page.rows) text += line(row);
    return text;
}

}  // namespace zk
