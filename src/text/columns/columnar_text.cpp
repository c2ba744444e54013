#include "text/columns/columnar_text.h"

#include <algorithm>

#include "base/text/strings.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/search/search.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/model/texts/text_placement.h"
#include "text/rich/rich_text.h"

namespace zk {
namespace {

constexpr std::string_view GapText = "MM";
constexpr int ShortestWrap = 5;
constexpr int LongestLine = 255;
// A line is never broken so early that less than this is left on it.
constexpr std::size_t LeastKept = 5;
constexpr double CharSpacing = 1;
// The texts of a selection are only joined into lines, never placed: any lettering measures them.
constexpr CellLettering SelectionLettering{.fontSlot = 0, .size = 384, .aspect = 1};

std::vector<std::string> SelectionTexts(const TModeRec& selection);

std::string_view WithoutLeadingBlanks(std::string_view text) { return TrimLeft(text); }

}  // namespace

TColumnarText::TColumnarText(const CellLettering& lettering, ColumnAlign align)
    : lettering_(lettering), align_(align), columnGap_(Measure(GapText)) {}

TColumnarText TColumnarText::CreateFromLines(const std::vector<std::string>& lines, ColumnAlign align,
                                             const CellLettering& lettering) {
    TColumnarText table(lettering, align);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        table.SetCell(row, 1, {});
        std::string_view rest = lines[i];
        for (int column = 1; !rest.empty(); ++column) {
            const std::size_t tab = rest.find(CellSeparator);
            const std::string_view cell = rest.substr(0, tab);
            table.SetCell(row, column, std::string(TrimRight(SanitizeTextLine(cell))));
            if (tab == std::string_view::npos) break;
            rest.remove_prefix(tab + 1);
        }
    }
    return table;
}

std::string TColumnarText::GetCell(int row, int column) const {
    if (row < 1 || row > RowCount()) return {};
    const auto& cells = rows_[row - 1];
    if (column < 1 || column > static_cast<int>(cells.size())) return {};
    return cells[column - 1];
}

void TColumnarText::SetCell(int row, int column, std::string text) {
    if (row < 1 || column < 1) return;
    if (RowCount() < row) rows_.resize(row);
    auto& cells = rows_[row - 1];
    if (static_cast<int>(cells.size()) < column) cells.resize(column);
    if (ColCount() < column) columns_.resize(column);
    columns_[column - 1].Widen(Measure(text));
    cells[column - 1] = std::move(text);
    if (autoLayout_) LayoutColumns();
}

void TColumnarText::LayoutColumns() {
    double x = 0;
    for (TColumndata& column : columns_) {
        column.left = x;
        column.right = x + column.width;
        x = column.right + columnGap_;
    }
}

double TColumnarText::CellOffset(int row, int column) const {
    const std::string cell = GetCell(row, column);
    if (column < 1 || column > ColCount()) return 0;
    const TColumndata& at = columns_[column - 1];
    if (align_ == ColumnAlign::None || cell.empty()) return at.left;
    ColumnAlign align = align_;
    if (align == ColumnAlign::Automatic) align = IsNumericCell(cell) ? ColumnAlign::Right : ColumnAlign::Left;
    const double width = Measure(cell);
    switch (align) {
    case ColumnAlign::Right: return at.right - width;
    case ColumnAlign::Centre: return (at.left + at.right) / 2 - width / 2;
    case ColumnAlign::None:
    case ColumnAlign::Left:
    case ColumnAlign::Automatic: break;
    }
    return at.left;
}

std::vector<std::string> TColumnarText::Lines() const {
    std::vector<std::string> lines;
    for (const auto& cells : rows_) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) line += CellSeparator;
            line += cells[i];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

double TColumnarText::Measure(std::string_view text) const {
    if (text.empty()) return 0;
    return txt_strwidth(text, lettering_.fontSlot, CharSpacing, lettering_.aspect, lettering_.size);
}

void WrapTextLines(std::vector<std::string>& lines, int wrapLength) {
    if (wrapLength < ShortestWrap || wrapLength >= LongestLine) return;
    const auto length = static_cast<std::size_t>(wrapLength);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (line.size() <= length) continue;
        // The blank at 1-based position e keeps e - 1 characters; it is looked for from just past the length down.
        const std::size_t last = std::min(length, line.size() - 1);
        std::size_t cut = std::string::npos;
        for (std::size_t at = last + 1; at-- > LeastKept;) {
            if (line[at] == ' ') {
                cut = at;
                break;
            }
        }
        const std::size_t keep = cut == std::string::npos ? length : cut;
        const std::size_t restFrom = cut == std::string::npos ? length : cut + 1;
        std::string rest(WithoutLeadingBlanks(std::string_view(line).substr(restFrom)));
        line.resize(keep);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
    }
}

bool IsNumericCell(std::string_view text) {
    return std::ranges::all_of(
        Trim(text), [](char c) { return std::string_view("0123456789$%,-.").find(c) != std::string_view::npos; });
}

std::string SanitizeTextLine(std::string_view line) {
    std::string clean(line);
    for (char& c : clean) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return clean;
}

TColumnarText TColumnarText::CreateFromSelection(const TModeRec& selection) {
    TColumnarText table(SelectionLettering, ColumnAlign::Automatic);
    table.SetAutoLayout(false);
    const std::vector<std::string> texts = SelectionTexts(selection);
    for (std::size_t i = 0; i < texts.size(); ++i) table.SetCell(static_cast<int>(i) + 1, 1, texts[i]);
    return table;
}

std::vector<std::string> SelectionTextToLines(const TModeRec& selection) {
    return TColumnarText::CreateFromSelection(selection).Lines();
}

namespace {

std::vector<std::string> SelectionTexts(const TModeRec& selection) {
    TModeRec search = selection;
    search.kinds = KindSet{EntityKind::Text, EntityKind::PlainText};
    std::vector<std::string> lines;
    ModeForEach(search, [&lines](TEntityRec& ent) {
        if (ent.kind == EntityKind::Text) {
            lines.emplace_back(ent.text.content.string);
            return false;
        }
        const PlacedText* object = TextObjectOf(ent);
        if (!object) return false;
        std::string line;
        for (const TMTextObject& run : TRTFText::Parse(object->GetContent(), {}, 1, 1).runs) {
            if (run.text.starts_with(ParagraphBreak)) {
                lines.push_back(std::exchange(line, {}));
            } else {
                line += run.text;
            }
        }
        lines.push_back(std::move(line));
        return false;
    });
    return lines;
}

}  // namespace

}  // namespace zk
