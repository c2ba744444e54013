/*
 * Builds the attribute report for the chosen layers and options and shows each of its pages as a
 * list in a tab. A change in the dialog runs Build, which replaces tabs, pages and sort orders
 * together. Tab, page and order share one index, on which sorting and copying rely, so none of the
 * three may be changed alone.
 */
#include "symbols/attributes/ui/report_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "base/text/code_page.h"
#include "kernel/model/search/search.h"
#include "platform/desktop.h"
#include "symbols/attributes/attribute_report.h"
#include "symbols/attributes/messages.h"
#include "widgets/dialog.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {

namespace {

class AttributeReport {
public:
    explicit AttributeReport(Dialog& dialog) : marks_(LocaleNumberMarks()) {
        tabs_.setObjectName("ReportsPages");
        dialog.Body().addWidget(&tabs_, 1);
        Form choices(dialog.Body());
        choices.Radio(msg::ReportLayersGroup, scan_,
                      {{Scan::OneLayer, msg::ReportActiveLayer},
                       {Scan::LayersOn, msg::ReportLayersOn},
                       {Scan::AllLayers, msg::ReportAllLayers}},
                      Qt::Horizontal);
        choices.Check(msg::ReportQuantities, options_.quantities);
        choices.Check(msg::ReportWithLayers, options_.withLayers);
        dialog.AddButton(msg::CopyButton, [this] { Copy(); });
        dialog.OnChange([this] { Build(); });
    }

private:
    void Build() {
        // The tab is remembered by its caption because another choice of layers may give other
        // pages, or the same ones at other indexes.
        const QString active = tabs_.currentIndex() >= 0 ? tabs_.tabText(tabs_.currentIndex()) : QString();
        while (tabs_.count() > 0) delete tabs_.widget(0);
        TModeRec mode = mode_init();
        mode_lyr(mode, static_cast<Scan>(scan_));
        pages_ = BuildAttributeReport(mode, options_, marks_);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            auto* list = new QTreeWidget;
            list->setRootIsDecorated(false);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            ShowPage(*list, pages_[i]);
            QObject::connect(list->header(), &QHeaderView::sectionClicked, list,
                             [this, list, i](int column) { SortBy(*list, i, column); });
            const QString caption = ToQString(pages_[i].caption);
            tabs_.addTab(list, caption);
            tabs_.setTabToolTip(tabs_.count() - 1, caption);
            // Without a match the first tab stays current.
            if (caption == active) tabs_.setCurrentIndex(tabs_.count() - 1);
        }
        // One fresh order for each page, since the new rows have not been sorted by a column yet.
        orders_.assign(pages_.size(), {});
    }

    // Fills the list from the page and is used again after each sort. A row may be shorter than
    // the list of columns but not longer, because the kind is looked up by the index of the cell.
    static void ShowPage(QTreeWidget& list, const ReportPage& page) {
        list.clear();
        QStringList captions;
        for (const ReportColumn& column : page.columns) captions << ToQString(column.caption);
        list.setHeaderLabels(captions);
        for (const auto& row : page.rows) {
            auto* item = new QTreeWidgetItem;
            for (int i = 0; i < std::ssize(row); ++i) {
                item->setText(i, ToQString(row[i]));
                if (page.columns[i].kind != ReportColumnKind::Text) item->setTextAlignment(i, Qt::AlignRight);
            }
            list.addTopLevelItem(item);
        }
        // Comes after the rows, so that the widths take the cell texts into account and not just
        // the captions.
        for (int i = 0; i < list.columnCount(); ++i) list.resizeColumnToContents(i);
    }

    // The first click on a column sorts up, the next down.
    void SortBy(QTreeWidget& list, std::size_t page, int column) {
        RowOrder& order = orders_[page];
        // Another column than the last gives ascending at once. The same column flips it: after
        // column 1 sorted up, a second call for column 1 gives false or not true, which is down.
        // The old column has to be compared before the next line overwrites it.
        order.ascending = order.column != column || !order.ascending;
        order.column = column;
        order.kind = pages_[page].columns[column].kind;
        // The page itself is sorted, so Copy takes the rows in the order shown.
        SortReportRows(pages_[page], order, marks_);
        ShowPage(list, pages_[page]);
        list.header()->setSortIndicatorShown(true);
        list.header()->setSortIndicator(column, order.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }

    void Copy() {
        const int active = tabs_.currentIndex();
        // There is no current tab when the report has no pages.
        if (active < 0) return;
        const std::string text = ReportPageText(pages_[active]);
        // An empty text would otherwise wipe what the clipboard holds.
        if (!text.empty()) QApplication::clipboard()->setText(ToQString(text));
    }

    NumberMarks marks_;
    QTabWidget tabs_;
    int scan_ = static_cast<int>(Scan::LayersOn);
    ReportOptions options_;
    std::vector<ReportPage> pages_;
    std::vector<RowOrder> orders_;
};

}  // namespace

void ShowAttributeReport() {
    Dialog dialog("AttributeReportForm", msg::AttributeReportTitle,
                  {.buttons = DialogButtons::OkOnly, .resizable = true});
    // Declared after the dialog so that the tab widget, a member with the dialog as its parent, is
    // destroyed before the dialog deletes its children.
    AttributeReport report(dialog);
    dialog.Run();
}

}  // namespace zk
