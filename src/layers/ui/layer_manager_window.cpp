#include "layers/ui/layer_manager_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

#include "base/message.h"
#include "base/text/lines.h"
#include "kernel/model/colors/palette.h"
#include "layers/layer_manager.h"
#include "layers/messages.h"
#include "layers/ui/messages.h"
#include "platform/boxes.h"
#include "widgets/caption.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/colour_dialog.h"

namespace zk {
namespace {

constexpr int Columns = 6;

QString Q(Msg message) { return ToQString(GetMsg(message)); }

class LayerManagerWindow {
public:
    explicit LayerManagerWindow(Drawing& drawing)
        : drawing_(drawing), model_(drawing), dialog_("TLyrMgr", msg::LayerManagerTitle, {.resizable = true}) {
        auto* columns = new QHBoxLayout;
        dialog_.Body().addLayout(columns);
        auto* bar = new QVBoxLayout;
        columns->addLayout(bar);
        AddButton(*bar, msg::ManagerAllOnButton, [this] { model_.AllOn(); });
        AddButton(*bar, msg::ManagerSetActiveButton, [this] { model_.SetAsActive(); });
        AddButton(*bar, msg::ManagerActiveOnlyButton, [this] { model_.ActiveOnly(); });
        AddButton(*bar, msg::ManagerNewLayerButton, [this] { NewLayers(); });
        AddButton(*bar, msg::ManagerEraseButton, [this] { Mark(RowScope::Selected, RowAction::EraseMark); });
        AddButton(*bar, msg::ManagerDeleteButton, [this] { Mark(RowScope::Selected, RowAction::Delete); });
        AddButton(*bar, msg::ManagerDeleteEmptyButton, [this] { Mark(RowScope::Empty, RowAction::Delete); });
        AddButton(*bar, msg::ManagerUpButton, [this] { model_.MoveUp(); });
        AddButton(*bar, msg::ManagerDownButton, [this] { model_.MoveDown(); });
        AddButton(*bar, msg::ManagerRevertButton, [this] { model_.Load(); });
        bar->addStretch();

        auto* right = new QVBoxLayout;
        columns->addLayout(right, 1);
        table_ = new QTableWidget(0, Columns);
        table_->setObjectName("LyrList");
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        table_->verticalHeader()->hide();
        table_->setHorizontalHeaderLabels({Q(msg::NumberColumn), Q(msg::OnColumn), Q(msg::LockColumn),
                                           Q(msg::ColourColumn), Q(msg::NameColumn), Q(msg::CountColumn)});
        table_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
        table_->setMinimumSize(460, 320);
        right->addWidget(table_);

        saveOrder_ = new QCheckBox(Q(msg::SaveNewLayerOrder));
        saveOrder_->setObjectName("SaveNewLayerOrder");
        right->addWidget(saveOrder_);
        zByLayer_ = new QCheckBox(Q(msg::ZByLayerCheck));
        zByLayer_->setObjectName("ChkZByLayer");
        right->addWidget(zByLayer_);
        status_ = new QLabel;
        right->addWidget(status_);

        dialog_.OkButton().setText(Q(msg::ManagerOk));
        dialog_.CancelButton().setText(Q(msg::ManagerCancel));
        apply_ = &dialog_.AddButton(msg::ManagerApply, [this] { Apply(); });

        QObject::connect(table_, &QTableWidget::itemSelectionChanged, table_, [this] { TakeSelection(); });
        QObject::connect(table_, &QTableWidget::cellClicked, table_,
                         [this](int row, int column) { Click(row, column); });
        QObject::connect(table_, &QTableWidget::itemChanged, table_,
                         [this](QTableWidgetItem* item) { Renamed(*item); });
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, table_,
                         [this](int column) { Change([&] { model_.SortRows(ManagerColumn(column)); }); });
        QObject::connect(saveOrder_, &QCheckBox::clicked, saveOrder_,
                         [this](bool checked) { Change([&] { model_.ClickSaveOrder(checked); }); });
        QObject::connect(zByLayer_, &QCheckBox::clicked, zByLayer_,
                         [this](bool checked) { Change([&] { model_.zByLayer = checked; }); });
        dialog_.mayAccept = [this] { return model_.Controls().ok && model_.Apply(false, Caption()); };
        Show();
    }

    void Run() { dialog_.Run(); }

private:
    std::string Caption() const { return GetMsg(msg::LayerManagerTitle); }

    void AddButton(QVBoxLayout& bar, Msg caption, std::function<void()> action) {
        auto* button = new QToolButton;
        SetButtonCaption(*button, caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar.addWidget(button);
        QObject::connect(button, &QToolButton::clicked, button, [this, action] { Change(action); });
        buttons_.push_back({caption, button});
    }

    void Change(const std::function<void()>& edit) {
        edit();
        Show();
    }

    void Mark(RowScope scope, RowAction action) {
        const int count = scope == RowScope::Empty ? model_.EmptyRows() : int(model_.SelectedRows().size());
        if (count == 0) return;
        const std::string question = GetMsg(msg::ReallyMark) + std::to_string(count) +
                                     GetMsg(action == RowAction::Delete ? msg::LayersToDelete : msg::LayersToEmpty) +
                                     GetMsg(scope == RowScope::Empty ? msg::EmptySuffix : msg::SelectedSuffix) +
                                     "\n\n" + GetMsg(msg::AtApply);
        if (ShowMsgDlg(question, BoxKind::Warning, {Button::Yes, Button::No}) != Button::Yes) return;
        model_.ApplyToRows(scope, action);
        if (scope == RowScope::Empty) model_.UnselectAll();
    }

    void NewLayers() {
        const std::vector<int> selected = model_.SelectedRows();
        bool ok = false;
        const int count = QInputDialog::getInt(&dialog_, Q(msg::NewLayerCountTitle), Q(msg::EnterNewLayerCount), 1, 1,
                                               std::max(1, model_.RoomForRows()), 1, &ok);
        if (!ok) return;
        const int at = selected.empty() ? model_.Count() : selected.front() + 1;
        const int first = model_.InsertRows(at, count, at - 1, true);
        Show();
        if (first >= 0) table_->editItem(table_->item(first, 4));
    }

    void Click(int row, int column) {
        if (row < 0 || row >= model_.Count()) return;
        switch (ManagerColumn(column)) {
        case ManagerColumn::On: Change([&] { model_.ToggleOn(row); }); break;
        case ManagerColumn::Lock: Change([&] { model_.ToggleLock(row); }); break;
        case ManagerColumn::Colour: {
            std::int32_t colour = model_.Rows()[row].colour;
            if (!model_.Rows()[row].selected) model_.SelectOnly(row);
            if (PickColor(ColourMode::IndexOrFree, colour)) {
                Change([&] { model_.ApplyToRows(RowScope::Selected, RowAction::Colour, colour); });
            }
            break;
        }
        case ManagerColumn::Number:
        case ManagerColumn::Name:
        case ManagerColumn::Count: break;
        }
    }

    void Renamed(QTableWidgetItem& item) {
        if (showing_ || item.column() != 4) return;
        const int row = item.row();
        if (const std::optional<Msg> refusal = model_.Rename(row, FromQString(item.text()))) {
            ShowMsgDlg(GetMsg(*refusal), BoxKind::Error);
            Show();
            table_->editItem(table_->item(row, 4));
            return;
        }
        Show();
    }

    void TakeSelection() {
        if (showing_) return;
        model_.UnselectAll();
        for (const QModelIndex& index : table_->selectionModel()->selectedRows()) model_.Select(index.row());
        model_.ShareFirstViews();
        ShowControls();
    }

    void Apply() {
        if (!model_.Controls().apply) return;
        if (model_.Apply(false, Caption())) model_.Load();
        Show();
    }

    // Fills the list from the rows.
    void Show() {
        showing_ = true;
        table_->setRowCount(model_.Count());
        const int active = model_.ActiveRow();
        for (int i = 0; i < model_.Count(); ++i) {
            const ManagerRow& row = model_.Rows()[i];
            const auto cell = [&](int column, const QString& text, bool editable = false) {
                auto* item = new QTableWidgetItem(text);
                if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                table_->setItem(i, column, item);
                return item;
            };
            cell(0, QString::asprintf(" %3d", i + 1));
            cell(1, i == active ? "\u25C9" : row.on ? "\u25CF" : "\u25CB")->setTextAlignment(Qt::AlignCenter);
            cell(2, row.locked ? "\U0001F512" : "")->setTextAlignment(Qt::AlignCenter);
            cell(3, "")->setBackground(ToQColor(ZDRKRGBtoRGB(row.colour)));
            QTableWidgetItem* name = cell(4, ToQString(row.name), true);
            if (i == active) {
                QFont font = name->font();
                font.setUnderline(true);
                name->setFont(font);
            }
            cell(5, row.eraseMark ? "\u2715" : QString::asprintf("%5d ", row.entCount))
                ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        table_->clearSelection();
        for (const int i : model_.SelectedRows()) {
            table_->selectionModel()->select(table_->model()->index(i, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        table_->resizeColumnsToContents();
        table_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
        showing_ = false;
        ShowControls();
    }

    void ShowControls() {
        const ManagerControls controls = model_.Controls();
        const std::vector<std::pair<Msg, bool>> enabled{
            {msg::ManagerAllOnButton, controls.allOn},
            {msg::ManagerSetActiveButton, controls.setAsActive},
            {msg::ManagerActiveOnlyButton, controls.activeOnly},
            {msg::ManagerNewLayerButton, controls.newLayer},
            {msg::ManagerEraseButton, controls.deleteOrErase},
            {msg::ManagerDeleteButton, controls.deleteOrErase},
            {msg::ManagerDeleteEmptyButton, controls.deleteEmpty},
            {msg::ManagerUpButton, controls.up},
            {msg::ManagerDownButton, controls.down},
            {msg::ManagerRevertButton, controls.revert},
        };
        for (const auto& [caption, button] : buttons_) {
            for (const auto& [message, on] : enabled) {
                if (message.number == caption.number) button->setEnabled(on);
            }
        }
        dialog_.OkButton().setEnabled(controls.ok);
        apply_->setEnabled(controls.apply);
        saveOrder_->setEnabled(controls.saveOrder);
        saveOrder_->setChecked(model_.SaveOrder() && controls.saveOrder);
        zByLayer_->setChecked(model_.zByLayer);

        std::string status;
        if (model_.DeletedCount() > 0)
            status += std::to_string(model_.DeletedCount()) + " " + GetMsg(msg::RowsToDelete) + "    ";
        if (model_.EraseMarks() > 0) status += std::to_string(model_.EraseMarks()) + " " + GetMsg(msg::RowsToErase);
        status_->setText(ToQString(status));
    }

    Drawing& drawing_;
    LayerManagerModel model_;
    Dialog dialog_;
    QTableWidget* table_ = nullptr;
    QCheckBox* saveOrder_ = nullptr;
    QCheckBox* zByLayer_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::vector<std::pair<Msg, QToolButton*>> buttons_;
    bool showing_ = false;
};

}  // namespace

void ShowLayerManager(Drawing& drawing) {
    LayerManagerWindow window(drawing);
    window.Run();
}

}  // namespace zk
