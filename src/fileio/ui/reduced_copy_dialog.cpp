/*
 * Lets the user choose what to keep of an imported drawing, either through an installed chooser or
 * through a modal dialog. Ticks and menu commands go straight into the caller's CrunchChoices, and
 * the lists are then redrawn from it, so the widgets hold no state of their own for them. The way
 * of merging layers and the settings box stay in their widgets until Options reads them after the
 * dialog is accepted. Cancelling returns no value, but ticks already made remain in the caller's
 * object.
 */
#include "fileio/ui/reduced_copy_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

#include "base/text/lines.h"
#include "fileio/crunch/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

using List = CrunchChoices::List;

ScopedImportChooser::Chooser standIn;

QString Text(Msg message) { return ToQString(GetMsg(message)); }

// The order here is the order in the combo box, and Options uses the box's index to look up the
// merge: index 1 gives Append. Reordering the rows also changes which one is selected at first.
constexpr std::array MergeItems{std::pair{msg::LayersAlwaysNew, LayerMerge::AlwaysNew},
                                std::pair{msg::LayersAppended, LayerMerge::Append},
                                std::pair{msg::LayersReplaced, LayerMerge::ClearFirst}};

// The layers, views, sheets and multi-views of a drawing that is imported, each to be checked, and how its layers
// meet those of the same name.
class TFFileCrunch final : public Dialog {
public:
    explicit TFFileCrunch(CrunchChoices& choices)
        : Dialog("FFileCrunch", msg::ImportDrawingTitle, {.buttons = DialogButtons::OkCancel, .resizable = true}),
          choices_(choices) {
        wrtmsg(GetMsg(msg::ChooseWhatToKeep));
        auto* menus = new QMenuBar(this);  // a layout does not take its menu bar as a child
        Body().setMenuBar(menus);
        AddListMenu(*menus, msg::CrunchLayers, List::Layers);
        AddListMenu(*menus, msg::CrunchViews, List::Views);
        AddListMenu(*menus, msg::CrunchSheets, List::Sheets);
        AddListMenu(*menus, msg::CrunchMultiViews, List::MultiViews);

        auto* grid = new QGridLayout;
        AddList(*grid, 0, 0, msg::CrunchLayers, List::Layers);
        AddList(*grid, 0, 1, msg::CrunchViews, List::Views);
        AddList(*grid, 1, 0, msg::CrunchSheets, List::Sheets);
        AddList(*grid, 1, 1, msg::CrunchMultiViews, List::MultiViews);
        Body().addLayout(grid);

        auto* row = new QHBoxLayout;
        auto* label = new QLabel(Text(msg::SameNameLayers));
        merges_ = new QComboBox;
        for (const auto& [text, merge] : MergeItems) merges_->addItem(Text(text));
        label->setBuddy(merges_);
        row->addWidget(label);
        row->addWidget(merges_, 1);
        Body().addLayout(row);
        takeSettings_ = new QCheckBox(Text(msg::TakeDrawingSettings));
        Body().addWidget(takeSettings_);
        // Accepting is refused, with a message, while no layer is chosen; the other three lists
        // may be left empty.
        mayAccept = [this] {
            if (choices_.AnyLayerChosen()) return true;
            wrterri(msg::ChooseLayersToCopy);
            return false;
        };
        // Comes last because Refresh dereferences all four entries of lists_, which the AddList
        // calls fill.
        Refresh();
    }

    ReducedCopyOptions Options() const {
        ReducedCopyOptions options = choices_.Options();
        // A combo box without a selection reports -1, which is turned into 0, the first row of
        // MergeItems.
        const int merge = merges_ ? std::max(0, merges_->currentIndex()) : 0;
        options.merge = MergeItems[static_cast<std::size_t>(merge)].second;
        options.takeSettings = takeSettings_->isChecked();
        return options;
    }

private:
    void AddListMenu(QMenuBar& menus, Msg title, List list) {
        QMenu* menu = menus.addMenu(Text(title));
        // The outer lambda copies list, as it runs long after this function has returned. The
        // inner one may capture by reference, because Apply calls it before returning.
        menu->addAction(Text(msg::CrunchAll), [this, list] { Apply([&] { choices_.CheckAll(list, true); }); });
        menu->addAction(Text(msg::CrunchNone), [this, list] { Apply([&] { choices_.CheckAll(list, false); }); });
    }

    void AddList(QGridLayout& grid, int row, int column, Msg title, List list) {
        auto* group = new QGroupBox(Text(title));
        auto* box = new QVBoxLayout(group);
        auto* widget = new QListWidget;
        widget->setObjectName(QString("CLB%1").arg(static_cast<int>(list)));
        widget->setMinimumSize(200, 120);
        box->addWidget(widget);
        grid.addWidget(group, row, column);
        // The value of the enumerator is the index, so the four values of List must stay within 0
        // to 3.
        lists_[static_cast<int>(list)] = widget;
        connect(widget, &QListWidget::itemChanged, this, [this, widget, list](QListWidgetItem* item) {
            // Refresh sets flags and ticks itself, and the widget reports those as changes too.
            // Without this test they would be taken for the user's ticks and would call Refresh
            // again from within itself.
            if (refreshing_) return;
            // Rows are added in the order of choices_.Items(list) and not sorted, so the row
            // number is also the item's index there.
            const auto index = static_cast<std::size_t>(widget->row(item));
            Apply([&] { choices_.Check(list, index, item->checkState() == Qt::Checked); });
        });
    }

    // All four lists are read again after a change, so an effect on another list shows as well.
    void Apply(const std::function<void()>& change) {
        change();
        Refresh();
    }

    void Refresh() {
        const Override busy(refreshing_, true);
        for (const List list : {List::Layers, List::Views, List::MultiViews, List::Sheets}) {
            QListWidget& widget = *lists_[static_cast<int>(list)];
            const auto& items = choices_.Items(list);
            // Rows are made again only when their number differs. A tick usually leaves the number
            // alone, so the item whose signal is being handled is not deleted and the list keeps
            // its place. Names are not renewed when the count is the same.
            if (widget.count() != static_cast<int>(items.size())) {
                widget.clear();
                for (const CrunchItem& item : items) widget.addItem(ToQString(item.name));
            }
            for (std::size_t n = 0; n < items.size(); ++n) {
                QListWidgetItem& row = *widget.item(static_cast<int>(n));
                Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
                // A row without this flag is greyed and cannot be ticked, though its tick still
                // shows the state in choices_.
                if (items[n].Enabled()) flags |= Qt::ItemIsEnabled;
                row.setFlags(flags);
                row.setCheckState(items[n].Shown() ? Qt::Checked : Qt::Unchecked);
            }
        }
    }

    CrunchChoices& choices_;
    std::array<QListWidget*, 4> lists_{};
    QComboBox* merges_ = nullptr;
    QCheckBox* takeSettings_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace

std::optional<ReducedCopyOptions> AskImportChoices(CrunchChoices& choices) {
    // The chooser comes before the test for a desktop, so it works without one.
    if (standIn) return standIn(choices);
    if (!HasDesktop()) return std::nullopt;
    TFFileCrunch window(choices);
    if (!window.Run()) return std::nullopt;
    return window.Options();
}

ScopedImportChooser::ScopedImportChooser(Chooser chooser) : installed_(standIn, std::move(chooser)) {}

}  // namespace zk
