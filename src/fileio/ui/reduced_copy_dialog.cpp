#include "fileio/ui/reduced_copy_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

#include "base/text/lines.h"
#include "fileio/choosers.h"
#include "fileio/crunch/messages.h"
#include "fileio/export/export_command.h"
#include "kernel/model/layers/layers.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

using List = CrunchChoices::List;

ScopedImportChooser::Chooser standIn;

QString Text(Msg message) { return ToQString(GetMsg(message)); }

// The purge switches, as the boxes show them.
constexpr std::array PurgeBoxes{
    std::pair{msg::CrunchEmptyLayers, &PurgeSwitches::emptyLayers},
    std::pair{msg::CrunchLineTypes, &PurgeSwitches::lineTypes},
    std::pair{msg::CrunchSymbols, &PurgeSwitches::symbols},
    std::pair{msg::CrunchHatchPatterns, &PurgeSwitches::hatchPatterns},
    std::pair{msg::CrunchMaterials, &PurgeSwitches::materials},
    std::pair{msg::CrunchStyles, &PurgeSwitches::styles},
};

constexpr std::array MergeItems{std::pair{msg::LayersAlwaysNew, LayerMerge::AlwaysNew},
                                std::pair{msg::LayersAppended, LayerMerge::Append},
                                std::pair{msg::LayersReplaced, LayerMerge::ClearFirst}};

enum class Use { ReducedCopy, Import };

class TFFileCrunch final : public Dialog {
public:
    TFFileCrunch(Drawing& source, CrunchChoices& choices, Use use)
        : Dialog("FFileCrunch", use == Use::ReducedCopy ? msg::CrunchTitle : msg::ImportDrawingTitle,
                 {.buttons = use == Use::Import ? DialogButtons::OkCancel : DialogButtons::None, .resizable = true}),
          source_(source),
          choices_(choices),
          use_(use) {
        wrtmsg(GetMsg(msg::ChooseWhatToKeep));
        auto* menus = new QMenuBar(this);  // a layout does not take its menu bar as a child
        Body().setMenuBar(menus);
        if (use == Use::ReducedCopy) {
            QMenu* file = menus->addMenu(Text(msg::CrunchFile));
            file->addAction(Text(msg::CrunchSaveAs), [this] { SaveCopy(); });
            file->addAction(Text(msg::CrunchDxf), [this] { Export(ExportKind::Dxf); });
            file->addAction(Text(msg::CrunchDwg), [this] { Export(ExportKind::Dwg); });
            file->addSeparator();
            file->addAction(Text(msg::CrunchClose), [this] { reject(); });
        }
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

        if (use == Use::ReducedCopy) {
            switches_ = ReadPurgeSwitches(PurgeUse::Manual);
            auto* group = new QGroupBox(Text(msg::CrunchPurgeGroup));
            auto* boxes = new QGridLayout(group);
            for (std::size_t n = 0; n < PurgeBoxes.size(); ++n) {
                auto* box = new QCheckBox(Text(PurgeBoxes[n].first));
                bool PurgeSwitches::*field = PurgeBoxes[n].second;
                box->setChecked(switches_.*field);
                connect(box, &QCheckBox::toggled, this, [this, field](bool on) { switches_.*field = on; });
                boxes->addWidget(box, static_cast<int>(n / 2), static_cast<int>(n % 2));
            }
            Body().addWidget(group);
        } else {
            auto* row = new QHBoxLayout;
            const Caption caption(lbl::SameNameLayers);
            auto* label = new QLabel(caption.text);
            label->setToolTip(caption.hint);
            merges_ = new QComboBox;
            for (const auto& [text, merge] : MergeItems) merges_->addItem(Text(text));
            label->setBuddy(merges_);
            row->addWidget(label);
            row->addWidget(merges_, 1);
            Body().addLayout(row);
            takeSettings_ = new QCheckBox(Text(msg::TakeDrawingSettings));
            Body().addWidget(takeSettings_);
            mayAccept = [this] {
                if (choices_.AnyLayerChosen()) return true;
                wrterri(msg::ChooseLayersToCopy);
                return false;
            };
        }
        Refresh();
    }

    ~TFFileCrunch() override {
        if (use_ == Use::ReducedCopy) WritePurgeSwitches(PurgeUse::Manual, switches_);
    }

    ReducedCopyOptions Options() const {
        ReducedCopyOptions options = choices_.Options();
        options.drop = use_ == Use::ReducedCopy ? switches_ : PurgeSwitches{};
        const int merge = merges_ ? std::max(0, merges_->currentIndex()) : 0;
        options.merge = MergeItems[static_cast<std::size_t>(merge)].second;
        options.takeSettings = takeSettings_ && takeSettings_->isChecked();
        return options;
    }

private:
    void AddListMenu(QMenuBar& menus, Msg title, List list) {
        QMenu* menu = menus.addMenu(Text(title));
        menu->addAction(Text(msg::CrunchAll), [this, list] { Apply([&] { choices_.CheckAll(list, true); }); });
        menu->addAction(Text(msg::CrunchNone), [this, list] { Apply([&] { choices_.CheckAll(list, false); }); });
        if (list == List::Layers && use_ == Use::ReducedCopy)
            menu->addAction(Text(msg::CrunchLayersOn), [this] { Apply([&] { choices_.CheckLayersThatAreOn(); }); });
    }

    void AddList(QGridLayout& grid, int row, int column, Msg title, List list) {
        auto* group = new QGroupBox(Text(title));
        auto* box = new QVBoxLayout(group);
        auto* widget = new QListWidget;
        widget->setObjectName(QString("CLB%1").arg(static_cast<int>(list)));
        widget->setMinimumSize(200, 120);
        box->addWidget(widget);
        grid.addWidget(group, row, column);
        lists_[static_cast<int>(list)] = widget;
        connect(widget, &QListWidget::itemChanged, this, [this, widget, list](QListWidgetItem* item) {
            if (refreshing_) return;
            const auto index = static_cast<std::size_t>(widget->row(item));
            Apply([&] { choices_.Check(list, index, item->checkState() == Qt::Checked); });
        });
    }

    void Apply(const std::function<void()>& change) {
        change();
        Refresh();
    }

    void Refresh() {
        const Override busy(refreshing_, true);
        for (const List list : {List::Layers, List::Views, List::MultiViews, List::Sheets}) {
            QListWidget& widget = *lists_[static_cast<int>(list)];
            const auto& items = choices_.Items(list);
            if (widget.count() != static_cast<int>(items.size())) {
                widget.clear();
                for (const CrunchItem& item : items) widget.addItem(ToQString(item.name));
            }
            for (std::size_t n = 0; n < items.size(); ++n) {
                QListWidgetItem& row = *widget.item(static_cast<int>(n));
                Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
                if (items[n].Enabled()) flags |= Qt::ItemIsEnabled;
                row.setFlags(flags);
                row.setCheckState(items[n].Shown() ? Qt::Checked : Qt::Unchecked);
            }
        }
    }

    void SaveCopy() {
        if (!choices_.AnyLayerChosen()) return wrterri(msg::ChooseLayersToCopy);
        const auto target = AskSaveAsName(DocumentRole::Drawing);
        if (!target) return;
        ReducedCopyOptions options = Options();
        options.kind = target->kind == SaveKind::Version11   ? FileKind::Drawing11
                       : target->kind == SaveKind::Version12 ? FileKind::Drawing12
                                                             : FileKind::Drawing13;
        if (const Result<> written = RunReducedCopy(source_, target->name, options); !written) {
            ShowMsgDlg(written.error().text, BoxKind::Error);
            return;
        }
        WrtReport(GetMsg(msg::CopySaved) + target->name.filename().native());
        wrtmsg(GetMsg(msg::ChooseWhatToKeep));
    }

    // The checked layers are exported, and every layer is switched as it was afterwards.
    void Export(ExportKind kind) {
        if (!choices_.AnyLayerChosen()) return wrterri(msg::ChooseLayersToCopy);
        std::vector<std::pair<lgl_addr, bool>> was;
        const ReducedCopyOptions options = choices_.Options();
        for (TLayerRec layer : Layers(source_)) {
            was.emplace_back(layer.addr, layer.on);
            layer.on = std::ranges::find(options.layers, layer.addr) != options.layers.end();
            DbPutLayer(layer);
        }
        const Finally restore([&] {
            for (const auto& [address, on] : was) {
                if (auto layer = DbGetLayer(source_, address)) {
                    layer->on = on;
                    DbPutLayer(*layer);
                }
            }
        });
        ExportDwgDxfDialog(LayerScope::On, kind);
    }

    Drawing& source_;
    CrunchChoices& choices_;
    Use use_;
    PurgeSwitches switches_;
    std::array<QListWidget*, 4> lists_{};
    // Only an import asks how layers meet and whether the settings come along.
    QComboBox* merges_ = nullptr;
    QCheckBox* takeSettings_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace

void ShowReducedCopyWindow(Drawing& drawing) {
    if (!HasDesktop()) return;
    CrunchChoices choices(drawing, true);
    TFFileCrunch window(drawing, choices, Use::ReducedCopy);
    window.Run();
}

std::optional<ReducedCopyOptions> AskImportChoices(CrunchChoices& choices) {
    if (standIn) return standIn(choices);
    if (!HasDesktop()) return std::nullopt;
    TFFileCrunch window(choices.Source(), choices, Use::Import);
    if (!window.Run()) return std::nullopt;
    return window.Options();
}

ScopedImportChooser::ScopedImportChooser(Chooser chooser) : installed_(standIn, std::move(chooser)) {}

}  // namespace zk
