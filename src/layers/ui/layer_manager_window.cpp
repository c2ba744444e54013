/*
 * Shows the layers of a drawing as an editable list in a modal dialog, with buttons, boxes and a
 * status line around it. The rows and the selection belong to a LayerManagerModel; the widgets
 * only mirror it. An edit usually runs through Change, which ends an open rename, lets the model
 * act and calls Show to refill the list, and Show ends in ShowControls, which sets the other
 * controls from the model. Apply and OK hand the rows' changes to the drawing. Two members hold
 * this together: showing_ silences the list's signals while code fills it, and renaming_ protects
 * an open name editor from being refilled away.
 */
#include "layers/ui/layer_manager_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/settings/window_placement.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "display/regenerate.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "layers/hooks.h"
#include "layers/layer_manager.h"
#include "layers/messages.h"
#include "layers/ui/messages.h"
#include "platform/boxes.h"
#include "widgets/caption.h"
#include "widgets/controls/edits.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/dialogs/integer_prompt.h"
#include "widgets/hooks.h"

namespace zk {
namespace {

// The destructor erases this whole section and writes it anew, so a key that is to survive has to
// be written there too.
constexpr std::string_view IniSection = "Layer Manager";
constexpr int NameColumn = static_cast<int>(ManagerColumn::Name);

// The columns, with the keys under which their widths are kept.
struct ColumnRow {
    Msg caption;
    std::string_view widthKey;
};
// The position in this table is the column's number in the list and is cast to ManagerColumn and
// back, so the order has to match that enumeration. Show also fills its cells by these positions,
// 0 to 5.
constexpr std::array<ColumnRow, 6> ColumnTable{{
    {msg::NumberColumn, "IndexColWidth"},
    {msg::OnColumn, "OnOffColWidth"},
    {msg::LockColumn, "LockedColWidth"},
    {msg::ColourColumn, "ColorColWidth"},
    {msg::NameColumn, "NameColWidth"},
    {msg::CountColumn, "CountColWidth"},
}};

constexpr std::string_view FormName = "TLyrMgr";
constexpr int ItemHeight = 18;                                               // also the size of the icons
constexpr auto ListRowsFormat = "application/x-qabstractitemmodeldatalist";  // what a list's items are dragged as

// Read once: a list that repaints itself badly after a resize is repainted whole.
bool RepaintsAfterResize() {
    static const bool repaints = Read_Ini_Bool(IniSection, "RefreshFix", true);
    return repaints;
}

QString Q(Msg message) { return ToQString(GetMsg(message)); }

// Without the hook an empty icon comes back, and the button or cell is simply shown without a
// picture.
QIcon Glyph(std::string_view name) {
    const auto& icon = GetWidgetHooks().commandIcon;
    return icon ? icon(name) : QIcon();
}

// Both keys have to be down together. It is asked at the moment of OK or Apply, and the answer
// goes to the model's Apply.
bool FastKeysHeld() {
    const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
    return held.testFlag(Qt::ControlModifier) && held.testFlag(Qt::AltModifier);
}

// An elevation reads as lengths read elsewhere in the drawing, with its units' marks; it is typed in either form.
class ElevationEdit final : public TZKEditDistance {
public:
    explicit ElevationEdit(const Drawing& drawing) : drawing_(drawing) {}

private:
    // The units are looked up at each formatting, not kept from when the edit was made.
    std::string Format(double value) const override { return SignedDisText(value, drawing_.Vars().units.distance); }

    const Drawing& drawing_;
};

// The raw widget pointers below do not own anything: the widgets go into the dialog's layouts and
// are deleted with the dialog. The object connects its signals with itself as receiver and also
// filters events for the bar, the list and the list's viewport.
class LayerManagerWindow : public QObject {
public:
    // The order of the steps counts. The buttons exist before ShowText styles them, right_ exists
    // before PlaceBar arranges it, and Show comes after all widgets are made, because ShowControls
    // touches nearly every one of them.
    explicit LayerManagerWindow(Drawing& drawing)
        : drawing_(drawing),
          model_(drawing),
          byViews_(drawing.Vars().session.displayOnly),
          dialog_(std::string(FormName), Caption(byViews_), {.resizable = true}) {
        columns_ = new QHBoxLayout;
        dialog_.Body().addLayout(columns_);
        bar_ = new QWidget;
        bar_->setObjectName("ButtonBar");
        bar_->setContextMenuPolicy(Qt::CustomContextMenu);
        bar_->installEventFilter(this);
        connect(bar_, &QWidget::customContextMenuRequested, this, [this](QPoint at) { BarMenu(at); });
        auto* bar = new QVBoxLayout(bar_);
        bar->setContentsMargins(0, 0, 0, 0);
        AddButton(*bar, msg::ManagerAllOnButton, "GlyphAllOn", [this] { model_.AllOn(); });
        AddButton(*bar, msg::ManagerSetActiveButton, "GlyphSetActive", [this] { model_.SetAsActive(); });
        AddButton(*bar, msg::ManagerActiveOnlyButton, "GlyphActiveOnly", [this] { model_.ActiveOnly(); });
        AddButton(*bar, msg::ManagerNewLayerButton, "GlyphNewLayer", [this] { NewLayers(); });
        AddButton(*bar, msg::ManagerEraseButton, "GlyphErase",
                  [this] { Mark(RowScope::Selected, RowAction::EraseMark); });
        AddButton(*bar, msg::ManagerDeleteButton, "GlyphDelete",
                  [this] { Mark(RowScope::Selected, RowAction::Delete); });
        AddButton(*bar, msg::ManagerDeleteEmptyButton, "GlyphDeleteEmpty",
                  [this] { Mark(RowScope::Empty, RowAction::Delete); });
        AddButton(*bar, msg::MaterialsButton, "GlyphMaterial", [this] { ChooseMaterial(); });
        for (QToolButton* arrow :
             {AddButton(*bar, msg::ManagerUpButton, "GlyphUp", [this] { model_.MoveUp(); }),
              AddButton(*bar, msg::ManagerDownButton, "GlyphDown", [this] { model_.MoveDown(); })}) {
            arrow->setAutoRepeat(true);  // and stops when the button is disabled at the end of the list
            arrow->setAutoRepeatDelay(500);
            arrow->setAutoRepeatInterval(100);
        }
        AddButton(*bar, msg::ManagerRevertButton, "GlyphRevert", [this] { model_.Load(); });
        // The flag tells Views which of the two buttons was clicked; the states of both are read
        // there.
        show2d_ = AddButton(*bar, msg::Show2dButton, "Sym_2D", [this] { Views(false); });
        show3d_ = AddButton(*bar, msg::Show3dButton, "Sym_3D", [this] { Views(true); });
        show2d_->setCheckable(true);
        show3d_->setCheckable(true);
        // The buttons are always made, and only hidden when layers are not shown by kind of view,
        // so ShowControls can set them without asking.
        show2d_->setVisible(byViews_);
        show3d_->setVisible(byViews_);
        bar->addStretch();
        right_ = new QVBoxLayout;
        PlaceBar(ReadFormOption(FormName, "Buttons Left", true));
        ShowText(ReadFormOption(FormName, "Text Buttons", true));
        auto* right = right_;
        MakeTable();
        right->addWidget(table_);
        MakeSettings(*right);

        SetCaption(dialog_.OkButton(), msg::ManagerOk);
        SetCaption(dialog_.CancelButton(), msg::ManagerCancel);
        apply_ = &dialog_.AddButton(msg::ManagerApply, [this] { Apply(); });
        // OK closes the dialog only when this gives true. The first test stops the model from
        // applying anything while its controls do not allow OK, and a failed Apply keeps the
        // dialog open.
        dialog_.mayAccept = [this] { return model_.Controls().ok && model_.Apply(FastKeysHeld(), Title()); };
        Show();
        // The hook holds this window's address, so the destructor has to take it away again. Calls
        // for another drawing are ignored, and so are calls during a rename, since Show would drop
        // the editor.
        Hooks().refreshLayerManager = [this](Drawing& changed) {
            if (&changed != &drawing_ || renaming_ >= 0) return;
            model_.Refresh();
            Show();
        };
    }

    ~LayerManagerWindow() override {
        // Taken away first, so that no refresh can reach a window that is being destroyed.
        Hooks().refreshLayerManager = nullptr;
        WriteFormOption(FormName, "Buttons Left", barLeft_);
        WriteFormOption(FormName, "Text Buttons", textButtons_);
        // "RefreshFix" is dropped with the section, and falls back to its default.
        EraseIniSection(IniSection);
        // Written back unchanged from what was read at the start, as the section has just been
        // erased.
        Write_Ini_Bool(IniSection, "ReadBitmaps", readBitmaps_);
        Write_Ini_Bool(IniSection, "Persistent", persistent_->isChecked());
        // The list still exists here, because the dialog that owns it is a member and goes only
        // after this body has run.
        for (int column = 0; column < int(ColumnTable.size()); ++column) {
            Write_Ini_Integer(IniSection, ColumnTable[column].widthKey, table_->columnWidth(column));
        }
    }

    void Run() { dialog_.Run(); }

private:
    // Layers that are shown by the kind of view come with the buttons and boxes that say which.
    static Msg Caption(bool byViews) { return byViews ? msg::LayerManagerViewsTitle : msg::LayerManagerTitle; }
    std::string Title() const { return GetMsg(Caption(byViews_)); }

    // The action runs inside Change, so the functions behind the buttons need not show the list
    // themselves. The caption is kept with the button because ShowControls finds the button's
    // state by the caption's number.
    QToolButton* AddButton(QVBoxLayout& bar, Msg caption, std::string_view glyph, std::function<void()> action) {
        auto* button = new QToolButton;
        SetButtonCaption(*button, caption);
        button->setIcon(Glyph(glyph));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bar.addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, action] { Change(action); });
        buttons_.push_back({caption, button});
        return button;
    }

    // The bar of buttons lies on either side of the list, with or without their captions.
    void PlaceBar(bool left) {
        barLeft_ = left;
        // A layout lays its items out in the order in which they were added, so both are taken out
        // and put back in the new order. The stretch of 1 gives spare width to the list and not to
        // the bar.
        columns_->removeWidget(bar_);
        columns_->removeItem(right_);
        if (left) columns_->addWidget(bar_);
        columns_->addLayout(right_, 1);
        if (!left) columns_->addWidget(bar_);
        bar_->setToolTip(Q(left ? msg::BarOnTheLeft : msg::BarOnTheRight));
    }

    void ShowText(bool shown) {
        // Remembered for the check mark in BarMenu and for the destructor, which saves it.
        textButtons_ = shown;
        for (const auto& [caption, button] : buttons_) {
            button->setToolButtonStyle(shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        }
    }

    void BarMenu(QPoint at) {
        QMenu menu;
        QAction* text = menu.addAction(Q(msg::ShowButtonText));
        text->setObjectName("ShowText");
        text->setCheckable(true);
        text->setChecked(textButtons_);
        connect(text, &QAction::toggled, this, [this](bool shown) { ShowText(shown); });
        menu.exec(bar_->mapToGlobal(at));
    }

    void MakeTable() {
        table_ = new QTableWidget(0, int(ColumnTable.size()));
        table_->setObjectName("LyrList");
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Only the name cells can be edited this way, as Show takes the editable flag from the
        // others.
        table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        table_->setContextMenuPolicy(Qt::CustomContextMenu);
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setDefaultSectionSize(ItemHeight);
        QStringList captions;
        for (const ColumnRow& column : ColumnTable) captions << Q(column.caption);
        table_->setHorizontalHeaderLabels(captions);
        table_->setMinimumSize(480, 300);
        // Key presses arrive at the list itself and mouse events at its viewport, so both are
        // watched.
        table_->installEventFilter(this);
        viewport_ = table_->viewport();
        viewport_->installEventFilter(this);
        // Comes whether the typed name was taken or given up, so either way renaming_ is released
        // and the arrow buttons can be enabled again.
        connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
            renaming_ = -1;
            ShowControls();
        });

        connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { TakeSelection(); });
        connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { Renamed(*item); });
        connect(table_, &QTableWidget::customContextMenuRequested, this, [this](QPoint at) { Popup(at); });
        connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { Sort(column); });
        connect(table_->horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this,
                [this](int column) { FitColumn(column); });

        // Rows are dragged to where they are to go; the list only shows where that is, and moves nothing itself.
        table_->setDragEnabled(true);
        table_->setDragDropMode(QAbstractItemView::DragDrop);
        table_->setDefaultDropAction(Qt::MoveAction);
        table_->setDropIndicatorShown(true);
        table_->setDragDropOverwriteMode(false);
        table_->horizontalHeader()->setMinimumSectionSize(LeastWidth(0));
    }

    // The widths that the columns of icons and the row numbers keep to; the name and count columns have none.
    int LeastWidth(int column) const {
        const QFontMetrics metrics = table_->fontMetrics();
        if (column == 0) return metrics.horizontalAdvance(QString::asprintf(" %3d", 1));
        // The icon with a quarter of its size on each side, in whole pixels: 18 + 2 * 4 = 26.
        return ItemHeight + 2 * (ItemHeight / 4);
    }
    // Room for the caption between two Ms, yet at least 5 pixels more than the least width. The
    // difference matters to Sort: once the number column has been widened to this, the next click
    // on it sorts.
    int MostWidth(int column) const {
        const QFontMetrics metrics = table_->fontMetrics();
        const int most = metrics.horizontalAdvance("M" + Q(ColumnTable[column].caption) + "M");
        return std::max(most, LeastWidth(column) + 5);
    }
    // Relies on the number, switch, lock and colour columns coming before the name in
    // ManagerColumn.
    static bool HasLimits(int column) { return column <= static_cast<int>(ManagerColumn::Colour); }

    // A click on the row numbers while they are at their narrowest widens them instead of sorting.
    void Sort(int column) {
        if (column == 0 && table_->columnWidth(0) <= LeastWidth(0)) {
            table_->setColumnWidth(0, MostWidth(0));
            return;
        }
        {
            // What the cells say while the rows are sorted is no name that the user typed.
            const Override quiet(showing_, true);
            for (int row = 0; row < table_->rowCount(); ++row) {
                if (QTableWidgetItem* name = table_->item(row, NameColumn)) name->setText(Q(msg::SortingRows));
            }
            // Painted at once, because the sort that follows keeps the event loop from doing it.
            // The refill at the end of Change then replaces the text with the names.
            table_->viewport()->repaint();
        }
        Change([&] { model_.SortRows(ManagerColumn(column)); });
    }

    // A double click on a divider: the narrow columns go to their least width, and the names get room for the longest.
    void FitColumn(int column) {
        if (HasLimits(column)) return table_->setColumnWidth(column, LeastWidth(column));
        if (ManagerColumn(column) != ManagerColumn::Name) return;  // the count keeps its width
        // The width allows one M more than the longest name has bytes: with 12 bytes in the
        // longest it is 13 times the width of an M.
        std::size_t longest = 0;
        for (const ManagerRow& row : model_.Rows()) longest = std::max(longest, row.name.size());
        const int widthOfM = table_->fontMetrics().horizontalAdvance('M');
        // A stretched column takes its width from the header and ignores setColumnWidth, so the
        // mode has to change first.
        table_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Interactive);
        table_->setColumnWidth(NameColumn, static_cast<int>(longest + 1) * widthOfM);
    }

    // Before the row under the point, or after it when the point is in its lower half; past the end below the rows.
    int DropTarget(QPoint at) const {
        const int row = table_->rowAt(at.y());
        if (row < 0) return model_.Count();
        const QRect cell = table_->visualRect(table_->model()->index(row, 0));
        // Over row 3 the upper half gives 3 and the lower half gives 4, which is the place between
        // rows 3 and 4.
        return at.y() > cell.center().y() ? row + 1 : row;
    }

    // The list would move its items itself, and the rows are the model's to move.
    bool Dropped(QDropEvent& drop, QPoint inViewport) {
        // Rows of this list, which Qt names by their source when it knows it.
        if (drop.source() != table_ && (drop.source() || !drop.mimeData()->hasFormat(ListRowsFormat))) return false;
        const int target = DropTarget(inViewport);
        drop.setDropAction(Qt::CopyAction);  // so that the list removes nothing when the drag ends
        drop.accept();
        // After the drag has ended, and whatever it did to the list, which is then filled from the rows again.
        QTimer::singleShot(0, this, [this, target] { Change([&] { model_.MoveRows(target); }); });
        return true;
    }

    void MakeSettings(QVBoxLayout& column) {
        auto* row = new QHBoxLayout;
        column.addLayout(row);

        auto* z = new QGroupBox(Q(msg::ZGroupCaption));
        auto* zRows = new QGridLayout(z);
        zByLayer_ = new QCheckBox(Q(msg::ZByLayerCheck));
        zByLayer_->setObjectName("ChkZByLayer");
        // `clicked` is sent for the user's clicks and not for setChecked, so ShowControls can set
        // the box without writing to the model. The same holds for the save order box.
        connect(zByLayer_, &QCheckBox::clicked, this, [this](bool on) { Change([&] { model_.zByLayer = on; }); });
        zRows->addWidget(zByLayer_, 0, 0, 1, 2);
        zBase_ = AddDistance(*zRows, 1, msg::ZBaseCaption, &LayerZ::base);
        zHeight_ = AddDistance(*zRows, 2, msg::ZHeightCaption, &LayerZ::height);
        row->addWidget(z);

        // The material box sits in this group too. Without scales to choose, the group loses its
        // title but stays visible for the material.
        auto* scales = new QGroupBox(byViews_ ? Q(msg::ScalesGroup) : QString());
        auto* scaleRows = new QGridLayout(scales);
        minimum_ = AddScaleBox(*scaleRows, 0, msg::MinimumScaleCaption, msg::AnyMinimumScale);
        maximum_ = AddScaleBox(*scaleRows, 1, msg::MaximumScaleCaption, msg::AnyMaximumScale);
        material_ = new QComboBox;
        material_->setObjectName("Material");
        material_->setMaxVisibleItems(24);
        material_->setMinimumContentsLength(14);  // room for a name even while the drawing has no materials
        material_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        LoadMaterials();
        // `activated` comes only when the user picks an entry. ShowControls sets the index in
        // code, which does not lead back into the model.
        connect(material_, &QComboBox::activated, this, [this](int index) { Material(index); });
        scaleRows->addWidget(new QLabel(Q(msg::MaterialItem)), 2, 0);
        scaleRows->addWidget(material_, 2, 1);
        row->addWidget(scales);

        auto* views = new QGroupBox(Q(msg::ViewsGroup));
        auto* viewRows = new QVBoxLayout(views);
        views_ = new QComboBox;
        views_->setObjectName("Views");
        views_->setMaxVisibleItems(24);
        viewRows->addWidget(views_);
        update_ = new QPushButton;
        SetButtonCaption(*update_, msg::UpdateViewButton);
        viewRows->addWidget(update_);
        connect(views_, &QComboBox::activated, this, [this](int index) { ChooseView(index); });
        connect(update_, &QPushButton::clicked, this, [this] { UpdateView(); });
        row->addWidget(views);
        LoadViews();

        saveOrder_ = new QCheckBox(Q(msg::SaveNewLayerOrder));
        saveOrder_->setObjectName("SaveNewLayerOrder");
        connect(saveOrder_, &QCheckBox::clicked, this,
                [this](bool checked) { Change([&] { model_.ClickSaveOrder(checked); }); });
        column.addWidget(saveOrder_);
        status_ = new QLabel;
        status_->setObjectName("StatusBar");
        column.addWidget(status_);
        persistent_ = new QCheckBox(Q(msg::KeepManagerOpen));
        persistent_->setObjectName("PersistentCheck");
        persistent_->setChecked(Read_Ini_Bool(IniSection, "Persistent", false));
        persistent_->hide();  // the manager is modal, so it never stays open
        column.addWidget(persistent_);
    }

    // Ties an edit to one member of LayerZ. Reading gives the value of the selected row when
    // exactly one is selected, and 0 otherwise, which ShowControls then blanks. Writing goes to
    // the model's setter for that member. The label is kept because it is enabled and disabled
    // together with its edit.
    TZKEditDistance* AddDistance(QGridLayout& rows, int row, Msg caption, double LayerZ::*field) {
        auto* edit = new ElevationEdit(drawing_);
        edit->setObjectName(Q(caption));
        edit->BindValue(Binding<double>(
            [this, field] {
                const std::vector<int> selected = model_.SelectedRows();
                return selected.size() == 1 ? model_.Rows()[selected.front()].z.*field : 0.0;
            },
            [this, field](double value) {
                if (field == &LayerZ::base) model_.SetZBase(value);
                if (field == &LayerZ::height) model_.SetZHeight(value);
            }));
        edit->onChange = [this] { ShowControls(); };
        auto* label = new QLabel(Q(caption));
        label->setBuddy(edit);
        rows.addWidget(label, row, 0);
        rows.addWidget(edit, row, 1);
        zLabels_.push_back(label);
        return edit;
    }

    // Entry 0 is the text for no limit and the scales follow from 1, so an entry's index is also
    // the number of its scale and goes to and from the model unchanged. An index of -1 means that
    // nothing is chosen. The box is made even when it stays hidden, because ShowControls and
    // Scales use it.
    QComboBox* AddScaleBox(QGridLayout& rows, int row, Msg caption, Msg any) {
        auto* box = new QComboBox;
        box->setObjectName(Q(caption));
        box->addItem(Q(any));
        const ScaleList& scales = drawing_.Vars().lists.scales;
        for (int index = 1; index <= scales.count; ++index) box->addItem(ToQString(ScaleName(scales, index)));
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::activated, this, [this] { Scales(); });
        auto* label = new QLabel(Q(caption));
        label->setBuddy(box);
        rows.addWidget(label, row, 0);
        rows.addWidget(box, row, 1);
        label->setVisible(byViews_);
        box->setVisible(byViews_);
        return box;
    }

    // Keeps viewAddresses_ in step with the entries of the box: entry 0 means no view and has a
    // blank address, and hidden views are left out of both. The third view listed is therefore
    // entry 3, with its address at index 3.
    void LoadViews() {
        views_->clear();
        viewAddresses_.assign(1, lgl_addr{});
        views_->addItem(Q(msg::NoViewChosen));
        for (const SavedViewRec& view : SavedViews(drawing_)) {
            if (view.hidden) continue;
            views_->addItem(ToQString(view.name.view()));
            viewAddresses_.push_back(view.addr);
        }
        views_->setCurrentIndex(0);
    }

    // Editing

    // A row that the edit left being renamed has been shown already, and showing it again would drop its editor.
    void Change(const std::function<void()>& edit) {
        // First, so that a name still being typed is taken before the edit moves, marks or removes
        // its row.
        EndRename();
        edit();
        // NewLayers, for one, ends with an editor open on a new row, and StartRename has already
        // shown the list by then.
        if (renaming_ < 0) Show();
    }

    // Only marks rows, after a question that says the drawing changes at Apply. With no row in the
    // scope it returns without asking.
    void Mark(RowScope scope, RowAction action) {
        const int count = scope == RowScope::Empty ? model_.EmptyRows() : int(model_.SelectedRows().size());
        if (count == 0) return;
        const std::string question = GetMsg(msg::ReallyMark) + std::to_string(count) +
                                     GetMsg(action == RowAction::Delete ? msg::LayersToDelete : msg::LayersToEmpty) +
                                     GetMsg(scope == RowScope::Empty ? msg::EmptySuffix : msg::SelectedSuffix) +
                                     "\n\n" + GetMsg(msg::AtApply);
        if (ShowMsgDlg(question, BoxKind::Warning, {Button::Yes, Button::No}) != Button::Yes) return;
        model_.ApplyToRows(scope, action);
        // The rows of the Empty scope were not picked by the user, so no selection is left on the
        // list after they are marked.
        if (scope == RowScope::Empty) model_.UnselectAll();
    }

    // The range runs from 1 to the room that is left, so callers make sure there is room for at
    // least one row first. Nothing comes back when the question is cancelled.
    std::optional<int> AskCount() {
        int count = 1;
        const IntegerQuestion question{.caption = GetMsg(msg::NewLayerCountTitle),
                                       .prompt = GetMsg(msg::EnterNewLayerCount),
                                       .minimum = 1,
                                       .maximum = model_.RoomForRows(),
                                       .showRange = true,
                                       .over = &dialog_};
        if (!PromptForInteger(question, count)) return std::nullopt;
        return count;
    }

    void NewLayers() {
        if (model_.RoomForRows() <= 0) return;
        const std::optional<int> count = AskCount();
        if (!count) return;
        // With rows 2 and 5 selected the new rows start at 3 and follow row 2. With none selected
        // in a list of 10 they start at 10, at the end, and row 9 is the one before them.
        const std::vector<int> selected = model_.SelectedRows();
        const int at = selected.empty() ? model_.Count() : selected.front() + 1;
        StartRename(model_.InsertRows(at, *count, at - 1, true));
    }

    // Insert makes rows before the first selected one, and the numeric pad's + after the last.
    void InsertKey(bool after, bool ask) {
        if (model_.RoomForRows() <= 0) return;
        int count = 1;
        if (ask) {
            const std::optional<int> asked = AskCount();
            if (!asked) return;
            count = *asked;
        }
        // With rows 2 and 5 selected, `after` gives model 5 and place 6, and otherwise both are 2.
        // With none selected the rows go to the end or to the top.
        const std::vector<int> selected = model_.SelectedRows();
        int at = 0;
        int model = 0;
        if (after) {
            model = selected.empty() ? model_.Count() - 1 : selected.back();
            at = model + 1;
        } else {
            model = selected.empty() ? 0 : selected.front();
            at = selected.empty() ? 0 : selected.front();
        }
        const int first = model_.InsertRows(at, count, model, false);
        if (count > 1) model_.SetAsActive();
        // Shows the list itself, so the key handler need not wrap this function in Change.
        StartRename(first);
    }

    // The buttons are checkable and have already changed over when their click arrives, so what is
    // read here is the new state of both.
    void Views(bool by3d) { model_.SetViews(show2d_->isChecked(), show3d_->isChecked(), by3d); }

    // Both boxes are sent whichever one was changed. A box with nothing chosen is passed on as no
    // value, which differs from entry 0, the choice of no limit.
    void Scales() {
        const auto choice = [](const QComboBox& box) {
            return box.currentIndex() < 0 ? std::nullopt : std::optional(box.currentIndex());
        };
        Change([&] { model_.SetScales(choice(*minimum_), choice(*maximum_)); });
    }

    // Looked up by name because the entries are sorted, so an entry's index is not the material's
    // number. The empty first entry, or a name that is not found, sets material 0.
    void Material(int index) {
        const auto found = FindMaterialByName(drawing_, FromQString(material_->itemText(index)));
        Change([&] { model_.SetMaterial(found ? found->number : 0); });
    }

    // Materials follow either the colours or the layers of entities, and the manager gives them only in the second way.
    bool MaterialsByLayer() const { return !drawing_.Vars().viewer.objectsByMaterial; }

    // One row is named with its material; several share a subject and, until one is chosen, no material.
    void ChooseMaterial() {
        const std::vector<int> selected = model_.SelectedRows();
        const auto& choose = LayerHooks().chooseMaterial;
        // Nothing happens when no row is selected or when no chooser has been hooked in.
        if (selected.empty() || !choose) return;
        const ManagerRow& first = model_.Rows()[selected.front()];
        const bool one = selected.size() == 1;
        const std::optional<MaterialNumber> chosen =
            choose(drawing_, one ? first.name : GetMsg(msg::SelectedLayersSubject),
                   one ? std::optional(MaterialNumber(first.material)) : std::nullopt);
        LoadMaterials();  // the assignment may have read or edited materials
        if (chosen) model_.SetMaterial(*chosen);
    }

    // Entry 0 is empty and stands for no material. Clearing loses the chosen entry, which
    // ShowControls sets again when a single row is selected.
    void LoadMaterials() {
        material_->clear();
        material_->addItem(QString());
        for (const std::string& name : GetLoadedMaterials(drawing_, {.sorted = true})) {
            material_->addItem(ToQString(name));
        }
    }

    void ChooseView(int index) {
        // Entry 0 is no view. The record is read anew at each choice, and nothing is shown when it
        // can no longer be read.
        const auto view = index > 0 ? ReadSavedView(drawing_, viewAddresses_[index]) : std::nullopt;
        if (view) Change([&] { model_.ShowSavedView(view->curLayer, ViewLayers(*view)); });
        // Needed even when no view was shown, because the update button depends on the chosen
        // entry.
        ShowControls();
    }

    // Writes the layers that are on, and the active one, into the chosen saved view. This does not
    // wait for Apply, so it needs layers that already have addresses in the drawing. When the
    // model cannot give them, the user is told to apply first and the view stays as it was.
    void UpdateView() {
        const int index = views_->currentIndex();
        auto view = index > 0 ? ReadSavedView(drawing_, viewAddresses_[index]) : std::nullopt;
        if (!view) return;
        const std::optional<std::vector<lgl_addr>> layers = model_.LayersThatAreOn();
        if (!layers) {
            ShowMsgDlg(GetMsg(msg::NewLayersAreOn) + "\n" + GetMsg(msg::ApplyBeforeUpdate), BoxKind::Error);
            return;
        }
        // Emptied before the loop, or layers that are now off would stay in the view's list.
        ViewClearLayers(*view);
        for (const lgl_addr layer : *layers) ViewAddLayer(*view, layer);
        view->curLayer = model_.ActiveLayer();
        view_update(*view);
    }

    void Click(int row, int column) {
        if (row < 0 || row >= model_.Count()) return;
        switch (ManagerColumn(column)) {
        case ManagerColumn::On: Change([&] { model_.ToggleOn(row); }); break;
        case ManagerColumn::Lock: Change([&] { model_.ToggleLock(row); }); break;
        case ManagerColumn::Colour: {
            std::int32_t colour = model_.Rows()[row].colour;
            // A click on a selected row colours the whole selection; a click on any other row
            // first makes that row the selection.
            if (!model_.Rows()[row].selected) model_.SelectOnly(row);
            if (PickColor(ColourMode::IndexOrFree, colour)) {
                model_.ApplyToRows(RowScope::Selected, RowAction::Colour, colour);
            }
            // Also after a cancelled choice, because the selection may have changed above.
            Show();
            break;
        }
        case ManagerColumn::Number:
        case ManagerColumn::Name:
        case ManagerColumn::Count: break;
        }
    }

    // Renaming in place

    void StartRename(int row) {
        // Before the editor opens: newly inserted rows have to be in the list, and filling it
        // later would remove the editor.
        Show();
        if (row < 0 || row >= model_.Count()) return;
        renaming_ = row;
        table_->setCurrentCell(row, NameColumn);
        table_->editItem(table_->item(row, NameColumn));
        ShowControls();
    }

    // The editor of the current row's name, whether a rename or a double click opened it.
    QWidget* NameEditor() const {
        return table_->indexWidget(table_->model()->index(table_->currentRow(), NameColumn));
    }

    // As a click elsewhere does: what was typed is taken.
    void EndRename() {
        if (renaming_ < 0) return;
        // Reset before the signals are sent, since committing leads to Renamed and closing leads
        // to the handler in MakeTable. Neither may find a rename still open.
        const int row = std::exchange(renaming_, -1);
        QWidget* editor = table_->indexWidget(table_->model()->index(row, NameColumn));
        if (!editor) return;
        QAbstractItemDelegate& delegate = *table_->itemDelegate();
        // Committed before it is closed, or the typed text would be lost.
        emit delegate.commitData(editor);
        emit delegate.closeEditor(editor);
    }

    // The editor is still closing, so the list is left as it stands.
    void Renamed(QTableWidgetItem& item) {
        // Show and Sort also change cell texts, and showing_ tells those changes from a name typed
        // by the user.
        if (showing_ || item.column() != NameColumn) return;
        const int row = item.row();
        const std::optional<Msg> refusal = model_.Rename(row, FromQString(item.text()));
        {
            const Override quiet(showing_, true);
            // The cell takes whatever name the model now holds, also after a refusal. Setting it
            // sends itemChanged again, which showing_ stops.
            item.setText(ToQString(model_.Rows()[row].name));
        }
        if (!refusal) return ShowControls();
        QApplication::beep();
        ShowMsgDlg(GetMsg(*refusal), BoxKind::Error);
        // Reopened from the event loop, once the present editor has finished closing.
        QTimer::singleShot(0, this, [this, row] { StartRename(row); });
    }

    // Copies the list's selection into the model, which is where all commands read it. Show sets
    // the selection from the model and is kept out by showing_, or it would unselect the rows it
    // is about to read. A rename ends when the selection moves.
    void TakeSelection() {
        if (showing_) return;
        EndRename();
        model_.UnselectAll();
        for (const QModelIndex& index : table_->selectionModel()->selectedRows()) model_.Select(index.row());
        ShowControls();
    }

    void Popup(QPoint at) {
        // Counted before the menu opens. The entries are enabled for this selection, and each runs
        // through Change like the buttons.
        const std::size_t selected = model_.SelectedRows().size();
        QMenu menu;
        const auto item = [&](Msg caption, bool enabled, std::function<void()> action) {
            QAction* added = menu.addAction(Q(caption));
            added->setEnabled(enabled);
            connect(added, &QAction::triggered, this, [this, action] { Change(action); });
        };
        item(msg::SelectAllRows, selected < std::size_t(model_.Count()), [this] { model_.SelectAll(); });
        item(msg::UnselectAllRows, selected > 0, [this] { model_.UnselectAll(); });
        item(msg::InvertSelectionItem, selected > 0, [this] { Invert(); });
        menu.addSeparator();
        item(msg::SetAsActiveItem, selected == 1, [this] { model_.SetAsActive(); });
        item(msg::ActiveOnlyItem, selected == 1, [this] { model_.ActiveOnly(); });
        item(msg::AllOnItem, true, [this] { model_.AllOn(); });
        menu.addSeparator();
        item(msg::NewLayersItem, true, [this] { NewLayers(); });
        item(msg::EraseItem, selected > 0, [this] { Mark(RowScope::Selected, RowAction::EraseMark); });
        item(msg::DeleteItem, selected > 0, [this] { Mark(RowScope::Selected, RowAction::Delete); });
        item(msg::DeleteEmptyItem, true, [this] { Mark(RowScope::Empty, RowAction::Delete); });
        item(msg::MaterialItem, selected > 0 && MaterialsByLayer(), [this] { ChooseMaterial(); });
        menu.exec(table_->viewport()->mapToGlobal(at));
    }

    void Invert() {
        model_.InvertSelection();
        // ShowControls fills the scale boxes only for a single row, so the old choices would
        // otherwise remain when several rows are selected.
        minimum_->setCurrentIndex(-1);
        maximum_->setCurrentIndex(-1);
        if (model_.SelectedRows().size() >= 2) material_->setCurrentIndex(-1);
    }

    // Undoing a step of the drawing leaves the rows behind, so they are read again.
    void Walk(bool undo) {
        TZKUndoBuf& journal = drawing_.Journal();
        // True steps back and false steps forward, for Ctrl+Z and Ctrl+Y.
        undo ? journal.Undo() : journal.Redo();
        UpdateDisplay(drawing_, UpdateList);
        model_.Load();
        Show();
    }

    // A click on a switch, a lock or a colour acts on the selection as it is, which the list would change first.
    bool IconClicked(const QMouseEvent& click) {
        // With Shift or Ctrl held, the click is left to the list, which extends or changes its
        // selection.
        if (click.button() != Qt::LeftButton || click.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
            return false;
        }
        const QModelIndex index = table_->indexAt(click.position().toPoint());
        const auto column = ManagerColumn(index.column());
        if (!index.isValid() ||
            (column != ManagerColumn::On && column != ManagerColumn::Lock && column != ManagerColumn::Colour)) {
            return false;
        }
        Click(index.row(), index.column());
        // True keeps the press from the list, so the selection stays as it was for the action.
        return true;
    }

    // Returning true ends the event here and false passes it on. The bar gives double clicks, the
    // viewport gives drops, resizes and presses, and the list itself gives keys and the drops that
    // its viewport passed on.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == bar_) {
            if (event->type() != QEvent::MouseButtonDblClick) return false;
            PlaceBar(!barLeft_);
            return true;
        }
        // By the pointer kept, not by asking the table: the filter hears the viewport while the table is destroyed.
        if (target == viewport_) {
            if (event->type() == QEvent::Drop) {
                auto& drop = static_cast<QDropEvent&>(*event);
                return Dropped(drop, drop.position().toPoint());
            }
            // Asks only for a repaint; the resize itself still goes on to the list.
            if (event->type() == QEvent::Resize && RepaintsAfterResize()) viewport_->update();
            // Qt sends a double click in place of the second press, so two quick clicks on a
            // switch toggle it twice.
            const bool press =
                event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
            // While a name is being edited a press goes to the list, where it closes the editor in
            // the usual way.
            return press && renaming_ < 0 && IconClicked(static_cast<const QMouseEvent&>(*event));
        }
        // A viewport that takes no drops passes them on to the list.
        if (target == table_ && event->type() == QEvent::Drop) {
            auto& drop = static_cast<QDropEvent&>(*event);
            return Dropped(drop, viewport_->mapFrom(table_, drop.position().toPoint()));
        }
        // The keys that a name's editor passes on, as Enter that ends it, are not the list's.
        if (target != table_ || event->type() != QEvent::KeyPress || renaming_ >= 0 || NameEditor()) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers held = key.modifiers();
        const bool ctrl = held.testFlag(Qt::ControlModifier);
        switch (key.key()) {
        case Qt::Key_Insert: InsertKey(false, held.testFlag(Qt::ShiftModifier)); return true;
        case Qt::Key_Plus:
            // The plus of the main keyboard is left to the list.
            if (!held.testFlag(Qt::KeypadModifier)) return false;
            InsertKey(true, false);
            return true;
        case Qt::Key_Delete: Change([this] { Mark(RowScope::Selected, RowAction::Delete); }); return true;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ctrl) return false;  // the dialog's OK
            StartRename(table_->currentRow());
            return true;
        case Qt::Key_A:
            if (!ctrl) return false;
            Change([this] { model_.SelectAll(); });
            return true;
        case Qt::Key_Z:
        case Qt::Key_Y:
            if (!ctrl) return false;
            Walk(key.key() == Qt::Key_Z);
            return true;
        default: return false;
        }
    }

    // The rows are read again only after the model has applied them. When that fails, the user's
    // edits stay in the list to be corrected.
    void Apply() {
        if (!model_.Controls().apply) return;
        const int scrolled = table_->verticalScrollBar()->value();
        if (model_.Apply(FastKeysHeld(), Title())) model_.Load();
        Show();
        // Set after Show, so that the refilled list stands where the user had scrolled it.
        table_->verticalScrollBar()->setValue(scrolled);
    }

    // Fills the list from the rows.
    void Show() {
        // From here until it is reset, the signals of the list are this function's own doing and
        // must not reach the model as a selection or a new name.
        showing_ = true;
        table_->setRowCount(model_.Count());
        const int active = model_.ActiveRow();
        for (int i = 0; i < model_.Count(); ++i) {
            const ManagerRow& row = model_.Rows()[i];
            const auto cell = [&](int column, const QString& text, bool editable = false) {
                auto* item = new QTableWidgetItem(text);
                if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                // The list takes over the new item and deletes the one it replaces, so nothing is
                // freed here.
                table_->setItem(i, column, item);
                return item;
            };
            QTableWidgetItem* number = cell(0, QString::asprintf(" %3d", i + 1));
            QFont bold = number->font();
            bold.setBold(true);
            number->setFont(bold);
            number->setBackground(table_->palette().button());
            // The active layer has its own picture, which goes before those for on and off.
            cell(1, "")->setIcon(i == active ? layerActive_ : row.on ? layerOn_ : layerOff_);
            cell(2, "")->setIcon(row.locked ? layerLock_ : layerUnlock_);
            cell(3, "")->setIcon(ColourSquare(row.colour));
            QTableWidgetItem* name = cell(NameColumn, ToQString(row.name), true);
            if (i == active) {
                QFont underlined = name->font();
                underlined.setUnderline(true);
                name->setFont(underlined);
            }
            // A row marked for erasing shows the erase picture in place of its count.
            QTableWidgetItem* count = cell(5, row.eraseMark ? QString() : QString::asprintf("%5d ", row.entCount));
            count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row.eraseMark) count->setIcon(layerErase_);
        }
        // Built up again from the model, as the rows may have moved under the old selection.
        table_->clearSelection();
        for (const int i : model_.SelectedRows()) {
            table_->selectionModel()->select(table_->model()->index(i, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // Only at the first filling, when there are contents to measure. Later calls keep the
        // widths the user has set.
        if (!widthsRead_) ReadWidths();
        showing_ = false;
        ShowControls();
    }

    // Framed in the inverse of the list's background, so that a colour like it still shows.
    QIcon ColourSquare(std::int32_t colour) const {
        QPixmap square(ItemHeight - 4, ItemHeight - 4);
        square.fill(ToQColor(ZDRKRGBtoRGB(colour)));
        const QColor background = table_->palette().base().color();
        QPainter frame(&square);
        frame.setPen(QColor(255 - background.red(), 255 - background.green(), 255 - background.blue()));
        // An outline covers one pixel more than the size it is given, so the 14 pixel square is
        // framed with 13.
        frame.drawRect(0, 0, square.width() - 1, square.height() - 1);
        // Painting has to be finished before the pixmap is copied into the icon.
        frame.end();
        return QIcon(square);
    }

    // Starts from widths that fit the contents, with the name column taking the spare room. A
    // saved width above 0 then overrules this for its column; a missing one reads as 0 and changes
    // nothing.
    void ReadWidths() {
        widthsRead_ = true;
        table_->resizeColumnsToContents();
        table_->horizontalHeader()->setStretchLastSection(false);
        table_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        for (int column = 0; column < int(ColumnTable.size()); ++column) {
            const int width = Read_Ini_Integer(IniSection, ColumnTable[column].widthKey, 0);
            if (width <= 0) continue;
            table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
            table_->setColumnWidth(column, width);
        }
    }

    // Sets every control outside the list from the model and leaves the list alone, so it may run
    // while a name is being edited. Callers use it when the rows on show are still right but the
    // selection or the possible commands have changed.
    void ShowControls() {
        const ManagerControls controls = model_.Controls();
        const std::vector<int> selected = model_.SelectedRows();
        const bool any = !selected.empty();
        const std::vector<std::pair<Msg, bool>> enabled{
            {msg::ManagerAllOnButton, controls.allOn},
            {msg::ManagerSetActiveButton, controls.setAsActive},
            {msg::ManagerActiveOnlyButton, controls.activeOnly},
            {msg::ManagerNewLayerButton, controls.newLayer},
            {msg::ManagerEraseButton, controls.deleteOrErase},
            {msg::ManagerDeleteButton, controls.deleteOrErase},
            {msg::ManagerDeleteEmptyButton, controls.deleteEmpty},
            {msg::MaterialsButton, any && MaterialsByLayer()},
            {msg::ManagerUpButton, controls.up && renaming_ < 0},
            {msg::ManagerDownButton, controls.down && renaming_ < 0},
            {msg::ManagerRevertButton, controls.revert},
            {msg::Show2dButton, any},
            {msg::Show3dButton, any},
        };
        for (const auto& [caption, button] : buttons_) {
            for (const auto& [message, on] : enabled) {
                // A button whose caption is not in the table above keeps its state, so a new
                // button needs an entry there if it is ever to be disabled.
                if (message.number == caption.number) button->setEnabled(on);
            }
        }
        dialog_.OkButton().setEnabled(controls.ok);
        apply_->setEnabled(controls.apply);
        saveOrder_->setEnabled(controls.saveOrder);
        // The tick shows only while the order can be saved, even if the model still holds the
        // wish.
        saveOrder_->setChecked(model_.SavesOrder() && controls.saveOrder);
        zByLayer_->setChecked(model_.zByLayer);
        for (QWidget* control : std::initializer_list<QWidget*>{zBase_, zHeight_, zLabels_[0], zLabels_[1]}) {
            control->setEnabled(model_.zByLayer && any);
        }
        zBase_->Reload();
        zHeight_->Reload();
        // With none or several rows the reload has just put in a 0 that belongs to no row, so the
        // edits are emptied.
        if (selected.size() != 1) {
            zBase_->clear();
            zHeight_->clear();
        }
        minimum_->setEnabled(any);
        maximum_->setEnabled(any);
        material_->setEnabled(any && MaterialsByLayer());
        update_->setEnabled(views_->currentIndex() > 0);
        // With several rows selected the 2D and 3D buttons show the state of the first one; with
        // none they keep what they showed.
        if (any) {
            const ManagerRow& first = model_.Rows()[selected.front()];
            show2d_->setChecked(first.show2d);
            show3d_->setChecked(first.show3d);
        }
        if (selected.size() == 1) {
            const ManagerRow& row = model_.Rows()[selected.front()];
            minimum_->setCurrentIndex(row.scales.minimum);
            maximum_->setCurrentIndex(row.scales.maximum);
            const auto material = FindMaterialByIndex(drawing_, row.material);
            // A name that is not in the box gives -1, which is raised to 0, the empty entry.
            material_->setCurrentIndex(material ? std::max(material_->findText(ToQString(material->name.view())), 0)
                                                : 0);
        }

        // Both counts can stand side by side. With neither, the line is empty.
        std::string status;
        if (model_.DeletedCount() > 0) {
            status += std::to_string(model_.DeletedCount()) + " " + GetMsg(msg::RowsToDelete) + "    ";
        }
        if (model_.EraseMarks() > 0) status += std::to_string(model_.EraseMarks()) + " " + GetMsg(msg::RowsToErase);
        status_->setText(ToQString(status));
    }

    Drawing& drawing_;
    LayerManagerModel model_;
    const bool byViews_;  // the drawing is open for viewing, and its layers belong to 2D or 3D views
    // Its place among the members matters: byViews_ comes before it because its title depends on
    // that, and model_ outlives it because the edits inside read the model.
    Dialog dialog_;
    QTableWidget* table_ = nullptr;
    QWidget* viewport_ = nullptr;
    QCheckBox* saveOrder_ = nullptr;
    QCheckBox* zByLayer_ = nullptr;
    TZKEditDistance* zBase_ = nullptr;
    TZKEditDistance* zHeight_ = nullptr;
    std::vector<QLabel*> zLabels_;
    QComboBox* minimum_ = nullptr;
    QComboBox* maximum_ = nullptr;
    QComboBox* material_ = nullptr;
    QComboBox* views_ = nullptr;
    // Runs parallel to the entries of views_; LoadViews fills both.
    std::vector<lgl_addr> viewAddresses_;
    QPushButton* update_ = nullptr;
    QToolButton* show2d_ = nullptr;
    QToolButton* show3d_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::vector<std::pair<Msg, QToolButton*>> buttons_;
    QHBoxLayout* columns_ = nullptr;
    QWidget* bar_ = nullptr;
    QVBoxLayout* right_ = nullptr;
    QCheckBox* persistent_ = nullptr;
    // Only kept: the icons are the program's own unless the user's toolbar folder replaces them.
    const bool readBitmaps_ = Read_Ini_Bool(IniSection, "ReadBitmaps", false);
    bool barLeft_ = true;
    bool textButtons_ = true;
    const QIcon layerOn_ = Glyph("LayerOn");
    const QIcon layerOff_ = Glyph("LayerOff");
    const QIcon layerActive_ = Glyph("LayerActive");
    const QIcon layerErase_ = Glyph("LayerErase");
    const QIcon layerLock_ = Glyph("LayerLock");
    const QIcon layerUnlock_ = Glyph("LayerUnLock");
    // The row whose name StartRename opened, or -1. An editor that a double click opened is not
    // recorded here, which is why the key filter also asks NameEditor.
    int renaming_ = -1;
    bool showing_ = false;
    bool widthsRead_ = false;
};

}  // namespace

// Run returns when the dialog closes. The window then goes out of scope, and its destructor saves
// the settings and takes the refresh hook away.
void ShowLayerManager(Drawing& drawing) {
    LayerManagerWindow window(drawing);
    window.Run();
}

}  // namespace zk
