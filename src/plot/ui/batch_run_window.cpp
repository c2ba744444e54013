// The window of a batch plot run: one command at a time from a timer, the result of each in a list, Stop after a
// question, and Close once the run has ended.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include "base/scoped.h"
#include "display/regenerate.h"
#include "kernel/records/drawing.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "plot/batch/batch_run.h"
#include "plot/batch/batch_setup.h"
#include "plot/batch/messages.h"
#include "plot/ui/plot_dialogs.h"
#include "widgets/caption.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

constexpr int StartDelay = 200;  // ms, so that the window is on the screen before the first command
constexpr int PauseTick = 100;   // ms between looks at a pause that is not over
constexpr int ResultWidth = 500;

// Closed only by its Close button, which waits for the run to end.
class RunDialog final : public Dialog {
public:
    RunDialog() : Dialog("BatchPlotRun", msg::RunTitle, {.buttons = DialogButtons::None, .resizable = true}) {
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    }
    bool closable = false;

    void reject() override {
        if (closable) Dialog::reject();
    }
};

class BatchRunWindow {
public:
    BatchRunWindow(BatchCommandList commands, BatchOptions options)
        : skipRedraws_(options.skipRedraws), run_(std::move(commands), std::move(options)) {
        status_->setObjectName("StatusLabel");
        status_->setMinimumWidth(520);
        dialog_.Body().addWidget(status_);

        list_->setObjectName("CommandList");
        list_->setRootIsDecorated(false);
        list_->setColumnCount(3);
        list_->setHeaderLabels({ToQString(GetMsg(msg::ColumnCommand)), ToQString(GetMsg(msg::ColumnArgument)),
                                ToQString(GetMsg(msg::ColumnResult))});
        list_->header()->setStretchLastSection(true);
        list_->setColumnWidth(0, 150);
        list_->setColumnWidth(1, 260);
        list_->setMinimumSize(720, 300);
        dialog_.Body().addWidget(list_, 1);

        progress_->setObjectName("ProgressBar");
        dialog_.Body().addWidget(progress_);

        suppress_->setObjectName("SuppressRedraws");
        SetCaption(*suppress_, msg::SkipRedraws);
        suppress_->setChecked(skipRedraws_);
        QObject::connect(suppress_, &QCheckBox::toggled, [this](bool on) { run_.SetSkipRedraws(on); });
        dialog_.Body().addWidget(suppress_);

        auto* buttons = new QHBoxLayout;
        details_ = NewButton(msg::HideDetails, [this] { ToggleDetails(); });
        details_->setObjectName("DetailsButton");
        stop_ = NewButton(msg::RunStop, [this] { Stop(); });
        stop_->setObjectName("StopButton");
        close_ = NewButton(msg::RunClose, [this] {
            dialog_.closable = true;
            dialog_.reject();
        });
        close_->setObjectName("CloseButton");
        buttons->addWidget(details_);
        buttons->addStretch(1);
        buttons->addWidget(stop_);
        buttons->addWidget(close_);
        dialog_.Body().addLayout(buttons);

        ShowCommands();
        close_->setEnabled(false);
        stop_->setEnabled(false);
        ticker_.setSingleShot(true);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
        QTimer::singleShot(StartDelay, &dialog_, [this] { Start(); });
    }

    void Run() { dialog_.Run(); }

private:
    void Start() {
        stop_->setEnabled(true);
        ticker_.start(0);
    }

    // One command, and then at once the next: the window keeps its events between them.
    void Tick() {
        if (run_.Ended()) return Finished();
        const int next = run_.NextIndex();
        if (next < std::ssize(run_.Commands())) {
            status_->setText(ToQString(StatusBefore(run_.Commands().at(next))));
            progress_->setValue(next + 1);
            if (QTreeWidgetItem* item = list_->topLevelItem(next)) list_->scrollToItem(item);
        }
        const std::size_t before = run_.Commands().size();
        const std::optional<StepReport> report = [this] {
            const Override stepping(stepping_, true);
            return run_.Step();
        }();
        if (run_.Commands().size() != before) ShowCommands();
        if (report) Show(*report);
        if (run_.Ended()) return Finished();
        ticker_.start(report ? 0 : PauseTick);
    }

    void ShowCommands() {
        const QSignalBlocker quiet(list_);
        const BatchCommandList& commands = run_.Commands();
        while (list_->topLevelItemCount() < std::ssize(commands)) new QTreeWidgetItem(list_);
        for (int row = 0; row < std::ssize(commands); ++row) {
            QTreeWidgetItem& item = *list_->topLevelItem(row);
            item.setText(0, ToQString(BatchCommandName(commands.at(row).command)));
            item.setText(1, ToQString(commands.at(row).argument));
        }
        progress_->setMaximum(static_cast<int>(commands.size()));
    }

    void Show(const StepReport& report) {
        QTreeWidgetItem* item = list_->topLevelItem(report.index);
        if (!item) return;
        const auto icon = [this](QStyle::StandardPixmap pixmap) { return dialog_.style()->standardIcon(pixmap); };
        switch (report.outcome) {
        case StepOutcome::Done: item->setIcon(0, icon(QStyle::SP_DialogApplyButton)); break;
        case StepOutcome::Failed: item->setIcon(0, icon(QStyle::SP_MessageBoxCritical)); break;
        case StepOutcome::Stopped: item->setIcon(0, icon(QStyle::SP_BrowserStop)); break;
        }
        item->setText(2, ToQString(report.result));
        item->setToolTip(2, ToQString(report.result));
    }

    void Finished() {
        ticker_.stop();
        stop_->setEnabled(false);
        close_->setEnabled(true);
        close_->setFocus();
        status_->setText(ToQString(run_.StatusLine()));
        if (skipRedraws_) {
            if (Drawing* drawing = FindCurrentDrawing()) RegenerateAndRedraw(*drawing);
        }
    }

    // The question waits on the timer, which is held, so that no command runs behind it. A command that runs while
    // it is asked hears of the answer when it next looks for a break, and its step goes on when it is done.
    void Stop() {
        const bool ticking = ticker_.isActive();
        ticker_.stop();
        if (ConfirmYesNo(GetMsg(msg::ConfirmStop))) run_.RequestStop();
        if (!stepping_ && (ticking || !run_.Ended())) ticker_.start(0);
    }

    void ToggleDetails() {
        const bool shown = !list_->isVisible();
        list_->setVisible(shown);
        SetCaption(*details_, shown ? msg::HideDetails : msg::ShowDetails);
        dialog_.adjustSize();
    }

    RunDialog dialog_;
    bool skipRedraws_;
    BatchRun run_;
    QLabel* status_ = new QLabel;
    QTreeWidget* list_ = new QTreeWidget;
    QProgressBar* progress_ = new QProgressBar;
    QCheckBox* suppress_ = new QCheckBox;
    QPushButton* details_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* close_ = nullptr;
    QTimer ticker_;
    bool stepping_ = false;  // a command runs, and the window's events are those of its break poll
};

}  // namespace

void RunBatchPlotWindow(BatchCommandList commands, BatchOptions options) {
    BatchRunWindow window(std::move(commands), std::move(options));
    window.Run();
}

void RunBatchPlot() {
    Drawing* drawing = FindCurrentDrawing();
    std::optional<BatchCommandList> commands = RunBatchPlotSetup(drawing);
    if (!commands) return;
    BatchOptions options = RunOptionsOf(RememberedBatchSetup().options);
    options.drawing = drawing;
    RunBatchPlotWindow(std::move(*commands), std::move(options));
}

}  // namespace zk
