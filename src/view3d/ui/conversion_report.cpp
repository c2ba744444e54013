// The window that tells which quick views have become saved views.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop.h"
#include "view3d/messages.h"
#include "view3d/views/quick_views.h"

namespace zk {
namespace {

// Shows the outcome of a conversion in one modal window: the report's lines in a read-only box, a
// bar filled to the share converted, and a button that closes it. The constructor takes all it
// shows from the report, and RunConversionReport then runs the dialog once.
class TFConvert final : public QDialog {
public:
    explicit TFConvert(const ConversionReport& report) : QDialog(QApplication::activeWindow()) {
        setWindowTitle("Converting 2D Views");

        auto* memo = new QPlainTextEdit;
        memo->setReadOnly(true);
        memo->setMinimumWidth(420);
        for (const std::string& line : report.lines) memo->appendPlainText(ToQString(line));

        auto* progress = new QProgressBar;
        // Set once from the final counts: 3 converted of 5 picked leaves the bar at 60 percent.
        progress->setRange(0, report.picked);
        progress->setValue(report.converted);

        auto* close = new QPushButton(ToQString(GetMsg(msg::CloseReport)));
        connect(close, &QPushButton::clicked, this, &QDialog::accept);

        auto* column = new QVBoxLayout(this);
        column->addWidget(memo);
        column->addWidget(progress);
        column->addWidget(close, 0, Qt::AlignRight);
    }
};

}  // namespace

void RunConversionReport(const ConversionReport& report) {
    // Without a desktop the report is dropped here.
    if (HasDesktop()) TFConvert(report).exec();
}

}  // namespace zk
