// The attribute values of the references of a drawing as tables: one page for each set of tags, a row for each
// reference, and a count of equal rows when asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/search/mode.h"
#include "platform/number_marks.h"

namespace zk {

enum class ReportColumnKind { Text = 2, Integer = 4, Decimal = 6 };

struct ReportColumn {
    std::string caption;
    ReportColumnKind kind = ReportColumnKind::Text;
    bool quantity = false;
};

struct ReportPage {
    std::string caption;  // the tags joined with "/"
    std::vector<ReportColumn> columns;
    std::vector<std::vector<std::string>> rows;  // a cell for each column
};

struct ReportOptions {
    bool withLayers = false;
    bool quantities = false;
};

// Pages in the order in which their first reference was found; rows in their default order.
std::vector<ReportPage> BuildAttributeReport(const TModeRec& mode, ReportOptions options, const NumberMarks& marks);

// What is left of a text for reading a number: a currency sign and thousands separators are taken out where reading
// stops, and reading ends at any other character.
std::string ParseReportNumber(std::string_view text, bool decimal, const NumberMarks& marks);
ReportColumnKind ClassifyColumn(const ReportPage& page, int column, const NumberMarks& marks);

// By one column, or by all but the quantity from the first when the column is -1. A kind other than text compares
// numbers.
struct RowOrder {
    int column = -1;
    ReportColumnKind kind = ReportColumnKind::Text;
    bool ascending = true;
};
void SortReportRows(ReportPage& page, RowOrder order, const NumberMarks& marks);

// The captions and then the rows, their cells joined by TAB, lines by CR LF. Empty for a page without rows.
std::string ReportPageText(const ReportPage& page);

}  // namespace zk
