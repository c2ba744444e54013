/*
 * Runs the xref manager dialog, where xrefs are moved from a main list into four lists of pending
 * work, and the layers, views and highlighting of a single chosen xref can be edited. Edits are
 * written to the model as they are made, and the Apply button and OK then call its Apply. ShowAll
 * rebuilds the five lists from the model and ends in XRefClicked, which refills the detail panels
 * from the selection. List items carry the model index of their xref, since their row changes as
 * xrefs move. Signals are blocked while code fills widgets, so that it is not taken for the user's
 * editing.
 */
#include "layers/ui/xref_manager_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <array>
#include <set>

#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "layers/xrefs/messages.h"
#include "layers/xrefs/xref_manager.h"
#include "widgets/caption.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Used both as the dialog's name and as the ini section, so a change here also loses sight of the
// stored setting.
constexpr std::string_view FormName = "XrefMgr";
constexpr std::string_view MinimizedNamesKey = "Minimized Names";
// How many rows a colour box shows before it scrolls; the box itself holds 256 entries.
constexpr int ShownColours = 15;

QString Text(Msg message) { return Caption(message).text; }

// Names are shortened unless the setting says otherwise: without a loadable ini file the answer is
// true, and the same default is handed to ReadBool.
bool ReadMinimizedNames() {
    const auto ini = TZKIniFile::Load(GetDialogsGuiFileName());
    return ini ? ini->ReadBool(FormName, MinimizedNamesKey, true) : true;
}

// Loads the file afresh and changes one key, so that the other settings in it are written back
// with it. If loading fails nothing is stored, and the choice lasts only as long as the window.
void WriteMinimizedNames(bool on) {
    auto ini = TZKIniFile::Load(GetDialogsGuiFileName());
    if (!ini) return;
    ini->WriteBool(FormName, MinimizedNamesKey, on);
    (void)ini->Save(GetDialogsGuiFileName());
}

// Returns nothing when the user cancels, otherwise the first of the chosen names.
std::optional<FilePath> ChooseXRefFile() {
    wrtmsgi(msg::ChooseXRefFileTitle);
    // A reference is most often a drawing of the same job, which lies beside the one in front.
    FilePath folder = FolderOfCurrentDrawing();
    // Without a folder for the current drawing, the Xrefs path is used if one is set, and the
    // Drawings path if that entry is empty.
    if (folder.empty())
        folder = GetPathDir(ReadPathEntry(PathEntry::Xrefs).empty() ? PathEntry::Drawings : PathEntry::Xrefs);
    const std::string filter = GetMsg(msg::DrawingFilter) + GetMsg(msg::XRefSpreadsheetFilter) + "|";
    const FileChoice choice = ChooseFiles(
        {FilePurpose::Open, GetMsg(msg::ChooseXRefFileTitle), filter, GetMsg(msg::DrawingExtension), folder});
    if (choice.names.empty()) return std::nullopt;
    // A name that does not exist is still returned, but it must not become the remembered Xrefs
    // folder.
    if (FileExists(choice.names.front())) SetPathDir(choice.names.front(), PathEntry::Xrefs, PathIs::File);
    return choice.names.front();
}

// A one pixel pen draws a rectangle one pixel wider and higher than its given size, so 13 by 13
// frames the whole 14 by 14 pixmap.
QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    QPainter(&pixmap).drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// The four controls of one column of highlighting.
struct HiliteColumn {
    QCheckBox on;
    QComboBox colour, lineType;
    QLineEdit spacing;

    // Entry 0 stands for no colour and entry n for palette colour n, so the box's index is itself
    // the stored colour: picking the entry at index 7 stores 7. Nothing may be inserted or sorted
    // here without breaking Show and Take. The line type box likewise keeps entry 0 for none.
    void Fill(Drawing& drawing, const QPalette& palette) {
        colour.clear();
        colour.addItem(Swatch(palette.button().color()), QString::fromStdString(NoLineTypeName()));
        for (int number = 1; number <= 255; ++number) {
            const Rgb rgb = ThePalette().ColorNumToRGB(number);
            colour.addItem(Swatch(QColor(rgb.red, rgb.green, rgb.blue)),
                           QString::fromStdString(std::string(Trim(ThePalette().GetPaletteColorName(number)))));
        }
        colour.setMaxVisibleItems(ShownColours);
        lineType.clear();
        lineType.addItem(QString::fromStdString(NoLineTypeName()));
        for (const std::string& name : GetLoadedLines(drawing)) lineType.addItem(QString::fromStdString(name));
    }

    // Fill must have run first, because the clamp needs at least one colour entry. A colour of 300
    // shows as 255 and one of -1 as 0; a line type that is not in the box shows as entry 0. It
    // ends by enabling the column, so a caller who wants it grey must call Enable(false)
    // afterwards.
    void Show(const HiliteValues& values) {
        const QSignalBlocker a(on), b(colour), c(lineType), d(spacing);
        on.setChecked(values.on);
        colour.setCurrentIndex(std::clamp(values.colour, 0, colour.count() - 1));
        lineType.setCurrentIndex(std::max(0, lineType.findText(QString::fromStdString(values.lineType))));
        spacing.setText(QString::fromStdString(values.spacing));
        Enable(true);
    }

    // Controls depend on one another: colour and line type need the check mark, and spacing also
    // needs a real line type. With the mark set and line type entry 0 chosen, only the spacing
    // field stays grey.
    void Enable(bool shown) {
        on.setEnabled(shown);
        colour.setEnabled(shown && on.isChecked());
        lineType.setEnabled(shown && on.isChecked());
        spacing.setEnabled(shown && on.isChecked() && lineType.currentIndex() > 0);
    }

    // Reads the controls as they stand, grey ones included. The spacing is kept as typed text and
    // is not parsed here, and line type entry 0 is stored under its displayed name, not as an
    // empty string.
    void Take(HiliteValues& values) const {
        values.on = on.isChecked();
        values.colour = colour.currentIndex();
        values.lineType = lineType.currentText().toStdString();
        values.spacing = spacing.text().toStdString();
    }
};

class XRefManagerWindow : public Dialog {
public:
    XRefManagerWindow(Drawing& drawing, std::optional<lgl_addr> select)
        : Dialog(std::string(FormName), msg::XRefManagerTitle, {.resizable = true}),
          drawing_(drawing),
          model_(drawing, select),
          minimized_(ReadMinimizedNames()) {
        setMinimumSize(736, 650);
        Build();
        // Lets the model report progress in the title bar. A name is shown with the working text
        // around it, and an empty name brings the normal title back.
        model_.onBind = [this](const std::string& name) {
            setWindowTitle(name.empty() ? Text(msg::XRefManagerTitle)
                                        : QString::fromStdString(GetMsg(msg::XRefManagerWorking) + name + " ..."));
        };
        OkButton().setText(Text(msg::OkCaption));
        CancelButton().setText(Text(msg::CancelCaption));
        // Carries out the changes without closing the window. The lists are then filled anew, and
        // the old selection is dropped because its indices belong to the lists as they were
        // before.
        AddButton(Caption(lbl::ApplyXRefChanges), [this] {
            model_.Apply();
            model_.FillLists();
            ShowAll(false);
        });
        // Refuses while a name is still being edited, so that Apply does not run before EndRename
        // has handed the typed name to the model.
        mayAccept = [this] {
            if (renaming_) return false;
            model_.Apply();
            return true;
        };
        ShowAll();
        // Rows exist only after ShowAll, so the xref asked for by the caller can be selected no
        // earlier than here.
        if (const auto row = model_.Preselected()) {
            xrefs_.item(*row)->setSelected(true);
            xrefs_.setCurrentRow(*row);
        }
        XRefClicked();
    }

private:
    // List value n above 0 is marked_[n - 1], so value 2 gives marked_[1]. The enum's order
    // therefore has to agree with the order used for names and captions: refresh, reload, bind,
    // delete.
    QListWidget& Box(XRefList list) { return list == XRefList::XRefs ? xrefs_ : marked_[static_cast<int>(list) - 1]; }
    // The reverse of Box, by address. Null or a widget that is not one of the five lists gives
    // nothing, which is how a drop from elsewhere is told apart.
    std::optional<XRefList> ListOf(const QObject* widget) {
        for (int list = 0; list < XRefListCount; ++list) {
            if (&Box(static_cast<XRefList>(list)) == widget) return static_cast<XRefList>(list);
        }
        return std::nullopt;
    }

    void Name() {
        xrefs_.setObjectName("XrefListBox");
        const std::array<const char*, 4> marked{"RefreshListBox", "ReloadListBox", "BindListBox", "DeleteListBox"};
        for (int i = 0; i < 4; ++i) marked_[i].setObjectName(marked[i]);
        layers_.setObjectName("LayerListBox");
        views_.setObjectName("ViewListBox");
        whole_.on.setObjectName("HighlightChkBoxGlobal");
        whole_.colour.setObjectName("CBColorGlobal");
        whole_.lineType.setObjectName("CBLinetypeGlobal");
        whole_.spacing.setObjectName("LineSpacingGlobal");
        perLayer_.on.setObjectName("HighlightChkBoxLayer");
        perLayer_.colour.setObjectName("CBColorLayer");
        perLayer_.lineType.setObjectName("CBLineTypeLayer");
        perLayer_.spacing.setObjectName("LineSpacingLayer");
        inherit_.setObjectName("InheritChk");
        merge_.setObjectName("MergeChk");
    }

    // Runs once, after the model is constructed, because the radio buttons and check boxes take
    // their first state from it. It must also come before ShowAll, which relies on the highlight
    // columns being filled.
    void Build() {
        Name();
        auto* columns = new QHBoxLayout;
        Body().addLayout(columns, 1);
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);

        auto* loaded = new QGroupBox(Text(msg::LoadedXRefsBox));
        auto* loadedColumn = new QVBoxLayout(loaded);
        loadedColumn->addWidget(&xrefs_);
        auto* buttons = new QGridLayout;
        const std::array<std::pair<QPushButton*, Msg>, 6> captions{{{&refresh_, msg::RefreshButton},
                                                                    {&reload_, msg::ReloadButton},
                                                                    {&bind_, msg::BindButton},
                                                                    {&delete_, msg::DeleteXRefButton},
                                                                    {&redefine_, msg::RedefineButton},
                                                                    {&repath_, msg::RepathButton}}};
        // Three buttons to a row: delete_ has i = 3 and so lands in row 1, column 0.
        for (int i = 0; i < 6; ++i) {
            const Caption caption(captions[i].second);
            captions[i].first->setText(caption.text);
            captions[i].first->setToolTip(caption.hint);
            buttons->addWidget(captions[i].first, i / 3, i % 3);
        }
        loadedColumn->addLayout(buttons);
        left->addWidget(loaded, 2);
        auto* markedGrid = new QGridLayout;
        const std::array<Msg, 4> markedCaptions{msg::RefreshBox, msg::ReloadBox, msg::BindBox, msg::DeleteBox};
        for (int i = 0; i < 4; ++i) {
            auto* group = new QGroupBox(Text(markedCaptions[i]));
            (new QVBoxLayout(group))->addWidget(&marked_[i]);
            markedGrid->addWidget(group, i / 2, i % 2);
        }
        left->addLayout(markedGrid, 1);

        for (int list = 0; list < XRefListCount; ++list) {
            QListWidget& box = Box(static_cast<XRefList>(list));
            box.setSelectionMode(QAbstractItemView::ExtendedSelection);
            box.setDragDropMode(QAbstractItemView::DragDrop);
            box.setDefaultDropAction(Qt::MoveAction);
            // Both filters are needed: drops arrive at the viewport inside the list, while key
            // presses arrive at the list itself.
            box.viewport()->installEventFilter(this);
            box.installEventFilter(this);
            box.setContextMenuPolicy(Qt::CustomContextMenu);
            connect(&box, &QWidget::customContextMenuRequested, this,
                    [this, &box](const QPoint& at) { Popup(box, box.mapToGlobal(at)); });
            // A double click in a list of pending work sends its selected xrefs back to the main
            // list. In the main list the double click is taken by renaming.
            if (list > 0) {
                connect(&box, &QListWidget::itemDoubleClicked, this,
                        [this, list] { MoveChosen(static_cast<XRefList>(list), XRefList::XRefs); });
            }
        }
        // Editing may begin only through StartRename, which puts the full name in place and locks
        // the other controls first.
        xrefs_.setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(&xrefs_, &QListWidget::itemSelectionChanged, this, [this] { XRefClicked(); });
        connect(&xrefs_, &QListWidget::itemDoubleClicked, this, [this] { StartRename(); });
        // The delegate signals this whether the edit was confirmed or cancelled. A confirmed text
        // has been written to the item by then, so EndRename can read it there.
        connect(xrefs_.itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { EndRename(); });
        connect(&refresh_, &QPushButton::clicked, this, [this] { MoveChosen(XRefList::XRefs, XRefList::Refresh); });
        connect(&reload_, &QPushButton::clicked, this, [this] { MoveChosen(XRefList::XRefs, XRefList::Reload); });
        connect(&bind_, &QPushButton::clicked, this, [this] { MoveChosen(XRefList::XRefs, XRefList::Bind); });
        connect(&delete_, &QPushButton::clicked, this, [this] { MoveChosen(XRefList::XRefs, XRefList::Delete); });
        connect(&redefine_, &QPushButton::clicked, this, [this] { Redefine(); });
        connect(&repath_, &QPushButton::clicked, this, [this] { Repath(); });

        layerGroup_.setTitle(Text(msg::XRefLayersBox));
        auto* layerColumn = new QVBoxLayout(&layerGroup_);
        layers_.setSelectionMode(QAbstractItemView::ExtendedSelection);
        layerColumn->addWidget(&layers_);
        auto* layerButtons = new QHBoxLayout;
        for (auto [button, caption] : {std::pair{&layerOn_, msg::BindLayersOn},
                                       {&allOn_, msg::AllLayersOnButton},
                                       {&allOff_, msg::AllLayersOffButton},
                                       {&layerOff_, msg::LayerOffButton}}) {
            button->setText(Text(caption));
            layerButtons->addWidget(button);
        }
        layerColumn->addLayout(layerButtons);
        right->addWidget(&layerGroup_, 2);
        connect(&layers_, &QListWidget::itemSelectionChanged, this, [this] { LayerClicked(); });
        // This signal comes from code as well as from the user, so code that sets check marks in
        // bulk has to block it.
        connect(&layers_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { LayerChecked(*item); });
        // Lets a double click anywhere on the row switch the layer. The signal is not blocked
        // here, so LayerChecked stores the new state.
        connect(&layers_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
        connect(&layerOn_, &QPushButton::clicked, this, [this] { SetLayers(true, false); });
        connect(&layerOff_, &QPushButton::clicked, this, [this] { SetLayers(false, false); });
        connect(&allOn_, &QPushButton::clicked, this, [this] { SetLayers(true, true); });
        connect(&allOff_, &QPushButton::clicked, this, [this] { SetLayers(false, true); });

        auto* middle = new QHBoxLayout;
        viewGroup_.setTitle(Text(msg::XRefViewsBox));
        (new QVBoxLayout(&viewGroup_))->addWidget(&views_);
        middle->addWidget(&viewGroup_, 1);
        // Listens to clicks and not to selection changes, because XRefClicked and LayerClicked
        // alter the selection themselves and must not choose a view by it.
        connect(&views_, &QListWidget::itemClicked, this, [this] { ViewClicked(); });
        auto* choices = new QVBoxLayout;
        // Button ids count from 0 in the order given and are cast straight to BindMode, so this
        // order has to match the enum.
        choices->addWidget(RadioGroup(msg::BindChoice, {msg::BindAllLayers, msg::BindLayersOn, msg::BindAsSymbol},
                                      bindChoice_, static_cast<int>(model_.bindMode)));
        // Here id 0 is nesting on and id 1 nesting off, the same values that the context menu
        // passes to SetNesting.
        choices->addWidget(
            RadioGroup(msg::NestingChoice, {msg::NestingOnChoice, msg::NestingOffChoice}, nestingChoice_, 0));
        middle->addLayout(choices, 1);
        right->addLayout(middle, 1);
        connect(&bindChoice_, &QButtonGroup::idClicked, this,
                [this](int id) { model_.bindMode = static_cast<BindMode>(id); });
        connect(&nestingChoice_, &QButtonGroup::idClicked, this, [this](int id) { SetNesting(id); });

        highlight_.setTitle(Text(msg::HighlightBox));
        auto* grid = new QGridLayout(&highlight_);
        const std::array<Msg, 4> rowCaptions{msg::HighlightOnCaption, msg::HighlightColourCaption,
                                             msg::HighlightLineTypeCaption, msg::HighlightSpacingCaption};
        grid->addWidget(new QLabel(Text(msg::WholeXRefHighlight)), 0, 1);
        grid->addWidget(new QLabel(Text(msg::LayerHighlight)), 0, 2);
        for (int row = 0; row < 4; ++row) grid->addWidget(new QLabel(Text(rowCaptions[row])), row + 1, 0);
        // The two highlight columns share the grid: whole_ sits in column 1 and perLayer_ in
        // column 2, beside the row captions in column 0.
        for (auto [column, at] : {std::pair{&whole_, 1}, {&perLayer_, 2}}) {
            column->Fill(drawing_, palette());
            grid->addWidget(&column->on, 1, at);
            grid->addWidget(&column->colour, 2, at);
            grid->addWidget(&column->lineType, 3, at);
            grid->addWidget(&column->spacing, 4, at);
        }
        right->addWidget(&highlight_);
        for (QWidget* control : std::initializer_list<QWidget*>{&whole_.on, &whole_.colour, &whole_.lineType})
            ConnectChange(*control, [this] { WholeEdited(); });
        // The spacing is taken when the field is left or Enter is pressed, not at each key, so
        // half-typed text is not stored.
        connect(&whole_.spacing, &QLineEdit::editingFinished, this, [this] { WholeEdited(); });
        for (QWidget* control : std::initializer_list<QWidget*>{&perLayer_.on, &perLayer_.colour, &perLayer_.lineType})
            ConnectChange(*control, [this] { LayerHiliteEdited(); });
        connect(&perLayer_.spacing, &QLineEdit::editingFinished, this, [this] { LayerHiliteEdited(); });

        auto* nested = new QHBoxLayout;
        auto* inheritGroup = new QGroupBox(Text(msg::XrefBox));
        inherit_.setText(Text(msg::InheritHighlightCheck));
        (new QVBoxLayout(inheritGroup))->addWidget(&inherit_);
        auto* mergeGroup = new QGroupBox(Text(msg::NestedClipBox));
        merge_.setText(Text(msg::MergeClipCheck));
        (new QVBoxLayout(mergeGroup))->addWidget(&merge_);
        nested->addWidget(inheritGroup);
        nested->addWidget(mergeGroup);
        right->addLayout(nested);
        // The marks are set before the signals are connected, so showing the initial state writes
        // nothing back. Both options belong to the model as a whole and not to the chosen xref.
        inherit_.setChecked(model_.inheritHighlight);
        merge_.setChecked(model_.mergeParentClip);
        connect(&inherit_, &QCheckBox::toggled, this, [this](bool on) { model_.inheritHighlight = on; });
        connect(&merge_, &QCheckBox::toggled, this, [this](bool on) { model_.mergeParentClip = on; });
    }

    // The parameter checked is an id, that is a position in items counted from 0. If it matches
    // none of them, no button is checked at first.
    QGroupBox* RadioGroup(Msg title, std::initializer_list<Msg> items, QButtonGroup& group, int checked) {
        auto* box = new QGroupBox(Text(title));
        auto* column = new QVBoxLayout(box);
        int id = 0;
        for (const Msg item : items) {
            auto* button = new QRadioButton(Text(item));
            group.addButton(button, id);
            button->setChecked(id == checked);
            column->addWidget(button);
            ++id;
        }
        return box;
    }

    // Both signals are sent for user actions only, so setting a control from code does not come
    // back as an edit. A control of another type is left unconnected.
    void ConnectChange(QWidget& control, std::function<void()> changed) {
        if (auto* check = qobject_cast<QCheckBox*>(&control)) connect(check, &QCheckBox::clicked, this, changed);
        if (auto* combo = qobject_cast<QComboBox*>(&control)) connect(combo, &QComboBox::activated, this, changed);
    }

    QString Shown(const std::string& name, const QListWidget& box) const {
        const QString text = QString::fromStdString(name);
        if (!minimized_) return text;
        // Eight pixels are kept free, and the width never drops below 40: a viewport 300 pixels
        // wide leaves 292 for the name. Cutting in the middle keeps the start of the path and the
        // file name readable.
        const int room = std::max(40, box.viewport()->width() - 8);
        return box.fontMetrics().elidedText(text, Qt::ElideMiddle, room);
    }

    // After the lists were filled afresh nothing is chosen.
    void ShowAll(bool keepChoice = true) {
        for (int list = 0; list < XRefListCount; ++list) {
            QListWidget& box = Box(static_cast<XRefList>(list));
            // Without the blocker XRefClicked would run in the middle of the rebuild, while the
            // list is only partly filled.
            const QSignalBlocker blocker(box);
            // The selection is remembered by model index, because rows shift when xrefs leave a
            // list. It is gathered for each list on its own, so an xref that moved is not selected
            // in its new list.
            std::set<int> chosen;
            for (const QListWidgetItem* item : box.selectedItems()) chosen.insert(item->data(Qt::UserRole).toInt());
            box.clear();
            for (const int index : model_.List(static_cast<XRefList>(list))) {
                auto* item = new QListWidgetItem(Shown(model_.XRefs()[index].name, box));
                item->setData(Qt::UserRole, index);
                item->setToolTip(QString::fromStdString(model_.XRefs()[index].name));
                box.addItem(item);
                // Comes after addItem, since an item that belongs to no list cannot be selected.
                item->setSelected(keepChoice && chosen.contains(index));
            }
            box.setEnabled(list == 0 || box.count() > 0);
        }
        // The blocked signals left the panels as they were, so they are brought up to date once
        // here.
        XRefClicked();
    }

    std::vector<int> ChosenRows(const QListWidget& box) const {
        std::vector<int> rows;
        for (int row = 0; row < box.count(); ++row) {
            if (box.item(row)->isSelected()) rows.push_back(row);
        }
        return rows;
    }

    // Gives model indices, not rows. If the xrefs 0 to 2 have moved to other lists, row 0 of this
    // one may well hold index 3. Xrefs selected in the other four lists do not count.
    std::vector<int> ChosenXRefs() const {
        std::vector<int> items;
        for (const int row : ChosenRows(xrefs_)) items.push_back(xrefs_.item(row)->data(Qt::UserRole).toInt());
        return items;
    }

    // Null when no xref or more than one is selected. The pointer leads into the model's own list,
    // so fetch it anew after any call that may change that list.
    ManagedXRef* Single() {
        const std::vector<int> chosen = ChosenXRefs();
        return chosen.size() == 1 ? &model_.XRefs()[chosen[0]] : nullptr;
    }

    int SingleIndex() const {
        const std::vector<int> chosen = ChosenXRefs();
        return chosen.size() == 1 ? chosen[0] : -1;
    }

    // Unlike Redefine and Repath, Move is given rows. They fit because ShowAll fills each list in
    // the order of model_.List, so row n is its entry n.
    void MoveChosen(XRefList from, XRefList to) {
        model_.Move(from, ChosenRows(Box(from)), to);
        ShowAll();
    }

    // Brings all that depends on the selection into line with it. The six buttons need at least
    // one xref, while the layer, view and highlight panels need exactly one and are otherwise
    // emptied or greyed.
    void XRefClicked() {
        ManagedXRef* single = Single();
        xrefs_.setToolTip(single && !single->hintFile.empty() ? QString::fromStdString(single->hintFile)
                                                              : Text(msg::XRefListHint));
        const bool any = !ChosenXRefs().empty();
        for (QPushButton* button : {&refresh_, &reload_, &bind_, &delete_, &redefine_, &repath_})
            button->setEnabled(any);
        for (QWidget* panel : std::initializer_list<QWidget*>{&layerGroup_, &viewGroup_, &highlight_})
            panel->setEnabled(single != nullptr);
        {
            const QSignalBlocker a(layers_), b(views_);
            layers_.clear();
            views_.clear();
        }
        // The new layer rows start unselected, and with signals blocked LayerClicked does not run
        // to grey these two buttons.
        layerOn_.setEnabled(false);
        layerOff_.setEnabled(false);
        if (!single) {
            layerGroup_.setTitle(Text(msg::XRefLayersBox));
            whole_.Enable(false);
            perLayer_.Enable(false);
            return;
        }
        // Only the last part of the path goes into the title: jobs/plans/site.dwg shows as
        // site.dwg.
        layerGroup_.setTitle(QString::fromStdString(FilePath(single->name).filename().native()));
        {
            const QSignalBlocker a(layers_), b(views_);
            // One row for each layer in the model's order. The other methods use the row as an
            // index into layers, so this list must not be sorted or filtered.
            for (const ManagedLayer& layer : single->layers) {
                auto* item = new QListWidgetItem(QString::fromStdString(layer.fullName));
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(layer.on ? Qt::Checked : Qt::Unchecked);
                layers_.addItem(item);
            }
            for (const ManagedView& view : single->views) {
                views_.addItem(QString::fromStdString(view.name));
                // The last view is matched by address, not by name. If there is none, or it is not
                // among the views, no row is selected.
                if (single->lastView && view.address == *single->lastView)
                    views_.item(views_.count() - 1)->setSelected(true);
            }
        }
        whole_.Show(single->hilite.edited);
        // No layer is selected yet, so the layer column shows cleared values. It has to be
        // disabled after Show, which leaves it enabled.
        EditedHilite none;
        none.Clear();
        perLayer_.Show(none.edited);
        perLayer_.Enable(false);
        const QSignalBlocker blocker(nestingChoice_);
        // The nesting value must be 0 or 1, the ids given out in Build, as no button exists for
        // another value.
        nestingChoice_.button(single->nesting)->setChecked(true);
    }

    // With several layers selected the column shows the values of the first one but stays grey,
    // since an edit there is stored for one layer only.
    void LayerClicked() {
        ManagedXRef* single = Single();
        const std::vector<int> rows = ChosenRows(layers_);
        layerOn_.setEnabled(!rows.empty());
        layerOff_.setEnabled(!rows.empty());
        if (!single || rows.empty()) {
            perLayer_.Enable(false);
            return;
        }
        if (rows.size() == 1) {
            // Picking one layer by itself gives up the view choice, both in the model and on
            // screen.
            single->viewChosen = false;
            const QSignalBlocker blocker(views_);
            views_.clearSelection();
        }
        perLayer_.Show(single->layers.at(rows.front()).hilite.edited);
        perLayer_.Enable(rows.size() == 1);
    }

    // Reached when the user clicks a check box or double-clicks a row. Filling, SetLayers and
    // ViewClicked block the signal and do not pass through here.
    void LayerChecked(QListWidgetItem& item) {
        ManagedXRef* single = Single();
        if (!single) return;
        single->layers.at(layers_.row(&item)).on = item.checkState() == Qt::Checked;
        model_.LayersChangedByHand(SingleIndex());
    }

    // With all set the selection is ignored and every layer is switched; otherwise only the
    // selected rows are.
    void SetLayers(bool on, bool all) {
        ManagedXRef* single = Single();
        if (!single) return;
        // Keeps LayerChecked from running for each row. The loop therefore stores the state
        // itself, and the model is told of the change once, after the last row.
        const QSignalBlocker blocker(layers_);
        for (int row = 0; row < layers_.count(); ++row) {
            if (!all && !layers_.item(row)->isSelected()) continue;
            single->layers.at(row).on = on;
            layers_.item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
        model_.LayersChangedByHand(SingleIndex());
    }

    void ViewClicked() {
        const int index = SingleIndex();
        const int row = views_.currentRow();
        if (index < 0 || row < 0) return;
        // The model decides which layers the view turns on, and the check marks are then read back
        // from it.
        model_.ChooseView(index, row);
        // Otherwise each mark set below would reach LayerChecked and be reported to the model as a
        // change by hand, straight after the view was chosen.
        const QSignalBlocker blocker(layers_);
        const ManagedXRef& item = model_.XRefs()[index];
        for (int each = 0; each < layers_.count(); ++each)
            layers_.item(each)->setCheckState(item.layers.at(each).on ? Qt::Checked : Qt::Unchecked);
    }

    void WholeEdited() {
        ManagedXRef* single = Single();
        if (!single) return;
        whole_.Take(single->hilite.edited);
        // Called after Take to grey or free the dependent controls: clearing the check mark, for
        // instance, greys the other three at once.
        whole_.Enable(true);
    }

    void LayerHiliteEdited() {
        ManagedXRef* single = Single();
        const std::vector<int> rows = ChosenRows(layers_);
        // The same condition under which LayerClicked enables the column; it also covers a signal
        // that arrives after the selection has changed.
        if (!single || rows.size() != 1) return;
        perLayer_.Take(single->layers.at(rows.front()).hilite.edited);
        perLayer_.Enable(true);
    }

    // Serves the radio buttons and the context menu alike and changes every selected xref. Setting
    // the button at the end matters when the call came from the menu.
    void SetNesting(int nesting) {
        for (const int index : ChosenXRefs()) model_.XRefs()[index].nesting = nesting;
        const QSignalBlocker blocker(nestingChoice_);
        if (QAbstractButton* button = nestingChoice_.button(nesting)) button->setChecked(true);
    }

    void StartRename() {
        const std::vector<int> rows = ChosenRows(xrefs_);
        if (rows.size() != 1) return;
        QListWidgetItem* item = xrefs_.item(rows[0]);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // The list may show a shortened name, so the full one is put back before editing.
        // Otherwise the user would edit the shortened text, and EndRename would take it for a new
        // name.
        item->setText(QString::fromStdString(model_.XRefs()[item->data(Qt::UserRole).toInt()].name));
        // Set before the editor opens. While it is true, key presses in the lists, rebuilding on
        // resize and accepting the dialog are all held off.
        renaming_ = true;
        renamed_ = item->data(Qt::UserRole).toInt();
        SetOthersEnabled(false);
        xrefs_.editItem(item);
    }

    void EndRename() {
        // The editor can close without a rename having been started, and a second signal for the
        // same edit must do nothing.
        if (!renaming_) return;
        renaming_ = false;
        // Everything is enabled without regard to the selection here; ShowAll at the end calls
        // XRefClicked, which greys again what does not apply.
        SetOthersEnabled(true);
        for (int row = 0; row < xrefs_.count(); ++row) {
            QListWidgetItem* item = xrefs_.item(row);
            // The row is found by model index. After a cancelled edit the item still holds the
            // full name set in StartRename, so the comparison below finds no difference and
            // nothing is renamed.
            if (item->data(Qt::UserRole).toInt() != renamed_) continue;
            const std::string typed = item->text().toStdString();
            if (typed != model_.XRefs()[renamed_].name) model_.Rename(renamed_, typed);
        }
        // The rebuild replaces the item, which also removes its editable flag and shortens the
        // name again where that is wanted.
        ShowAll(false);
    }

    void SetOthersEnabled(bool enabled) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The box around the xref list stays enabled, because disabling it would also disable
            // the name editor inside it. The six buttons in that box are therefore named one by
            // one below.
            if (child != xrefs_.parentWidget()) child->setEnabled(enabled);
        }
        for (QWidget* control :
             std::initializer_list<QWidget*>{&OkButton(), &CancelButton(), &layerGroup_, &highlight_, &viewGroup_,
                                             &refresh_, &reload_, &bind_, &delete_, &redefine_, &repath_})
            control->setEnabled(enabled);
    }

    void Redefine() {
        std::vector<int> chosen = ChosenXRefs();
        if (chosen.empty()) return;
        // Cancelling the file dialog leaves the model alone, but the lists are still redrawn and
        // the selection is dropped.
        if (const auto file = ChooseXRefFile()) model_.Redefine(chosen, *file);
        ShowAll(false);
    }

    void Repath() {
        std::vector<int> chosen = ChosenXRefs();
        if (chosen.empty()) return;
        FilePath folder = GetPathDir(PathEntry::Drawings);
        if (BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseXRefFolder, folder)) model_.Repath(chosen, folder);
        ShowAll(false);
    }

    // Copy takes the chosen xref's, or the current layer's, highlighting; Paste and Clear act on all that are chosen.
    void Popup(QListWidget& box, const QPoint& at) {
        // The menu belongs to one of the five lists. Selecting and shortening names work in each
        // of them, while the other actions need the main list, since they act on its selection.
        const auto list = ListOf(&box);
        if (!list) return;
        QMenu menu(this);
        // Actions may capture the local variables of this method, because exec does not return
        // until the menu has closed.
        const auto add = [&](Msg caption, bool enabled, std::function<void()> action) {
            QAction* item = menu.addAction(Text(caption));
            item->setEnabled(enabled);
            connect(item, &QAction::triggered, this, std::move(action));
            return item;
        };
        ManagedXRef* single = Single();
        const bool inXRefs = *list == XRefList::XRefs;
        const std::vector<int> chosen = ChosenXRefs();
        const QString layerName = single ? QString::fromStdString(single->entityLayerName) : QString();
        // A disabled entry that serves as a heading; the layer name is left out unless exactly one
        // xref is selected.
        menu.addAction(Text(msg::EntityLayerItem) + layerName)->setEnabled(false);
        menu.addSeparator();
        add(msg::SelectAllItem, box.count() > 0, [&box] { box.selectAll(); });
        add(msg::SelectNoneItem, box.count() > 0, [&box] { box.clearSelection(); });
        add(msg::ToggleSelectionItem, box.count() > 0, [&box] {
            for (int row = 0; row < box.count(); ++row) box.item(row)->setSelected(!box.item(row)->isSelected());
        });
        menu.addSeparator();
        add(msg::RepathButton, inXRefs && !chosen.empty(), [this] { Repath(); });
        add(msg::RedefineButton, inXRefs && !chosen.empty(), [this] { Redefine(); });
        add(msg::RenameXRefItem, inXRefs && single, [this] { StartRename(); });
        // Takes effect at once and is stored for the next showing. ShowAll rewrites the names at
        // their new length and keeps the selection.
        QAction* minimized = add(msg::MinimizedNamesItem, true, [this] {
            minimized_ = !minimized_;
            WriteMinimizedNames(minimized_);
            ShowAll();
        });
        minimized->setCheckable(true);
        minimized->setChecked(minimized_);
        menu.addSeparator();
        add(msg::CopyHighlightItem, inXRefs && single, [this, single] {
            const std::vector<int> rows = ChosenRows(layers_);
            // Copies the values into the window's own store, not the system clipboard. Later edits
            // to the source do not alter them, and they are gone when the window closes.
            clipboard_ = rows.size() == 1 && layers_.hasFocus() ? single->layers.at(rows[0]).hilite.edited
                                                                : single->hilite.edited;
        });
        add(msg::PasteHighlightItem, inXRefs && clipboard_.has_value() && !chosen.empty(),
            [this] { ForChosenHilites([this](HiliteValues& values) { values = *clipboard_; }); });
        add(msg::ClearHighlightItem, inXRefs && !chosen.empty(), [this] {
            ForChosenHilites([](HiliteValues& values) {
                // Cleared values come from a fresh EditedHilite, so that what counts as empty is
                // defined in its Clear alone.
                EditedHilite cleared;
                cleared.Clear();
                values = cleared.edited;
            });
        });
        menu.addSeparator();
        for (auto [caption, nesting] : {std::pair{msg::NestingOnItem, 0}, {msg::NestingOffItem, 1}}) {
            QAction* item = add(caption, inXRefs && !chosen.empty(), [this, nesting] { SetNesting(nesting); });
            // Several selected xrefs may differ in nesting, so a check mark is shown only for a
            // single one.
            item->setCheckable(single != nullptr);
            item->setChecked(single && single->nesting == nesting);
        }
        menu.exec(at);
    }

    // The chosen layers of the one chosen xref while the layer list has the focus, else every chosen xref.
    void ForChosenHilites(const std::function<void(HiliteValues&)>& change) {
        // With one xref selected, two of its layers selected and the focus on the layer list,
        // those two layers change and the xref's own values stay as they are.
        ManagedXRef* single = Single();
        const std::vector<int> rows = ChosenRows(layers_);
        if (single && !rows.empty() && layers_.hasFocus()) {
            for (const int row : rows) change(single->layers.at(row).hilite.edited);
        } else {
            for (const int index : ChosenXRefs()) change(model_.XRefs()[index].hilite.edited);
        }
        // Shows the changed values. The layer list is rebuilt by this, so its selection is lost.
        XRefClicked();
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // A drop is delivered to the viewport, so the list is its parent. The source of the
            // drag is the list itself.
            const auto to = ListOf(target->parent());
            const auto from = ListOf(drop->source());
            if (to && from) {
                // Dropping onto the same list is taken but changes nothing, so rows cannot be
                // reordered by hand.
                if (*from != *to) MoveChosen(*from, *to);
                // After a finished move the source list would remove its selected rows by itself.
                // MoveChosen has already rebuilt both lists from the model, so the action is set
                // to ignore to prevent that.
                drop->setDropAction(Qt::IgnoreAction);
                drop->accept();
                return true;
            }
        }
        // During a rename these keys belong to the name editor and must not move an xref or start
        // a second edit.
        if (event->type() == QEvent::KeyPress && !renaming_) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto list = ListOf(target);
            if (list && key->key() == Qt::Key_Delete) {
                // In the delete list itself the key has nothing to do, yet it is still swallowed.
                if (*list != XRefList::Delete) MoveChosen(*list, XRefList::Delete);
                return true;
            }
            if (list == XRefList::XRefs && key->key() == Qt::Key_F2) {
                StartRename();
                return true;
            }
        }
        // Anything not handled above, such as a drop that did not start in one of the five lists,
        // goes on to the base class.
        return Dialog::eventFilter(target, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        Dialog::resizeEvent(event);
        // Shortened names depend on the list's width, so they are worked out again. During a
        // rename this must wait, as clearing the list would destroy the open editor.
        if (minimized_ && !renaming_) ShowAll();
    }

    Drawing& drawing_;
    XRefManagerModel model_;
    bool minimized_;
    bool renaming_ = false;
    // Model index of the xref being renamed, not its row; it has meaning only while renaming_ is
    // true.
    int renamed_ = -1;
    // Empty until the first copy, which keeps the paste entry grey until then.
    std::optional<HiliteValues> clipboard_;
    QListWidget xrefs_;
    std::array<QListWidget, 4> marked_;
    QPushButton refresh_, reload_, bind_, delete_, redefine_, repath_;
    QGroupBox layerGroup_, viewGroup_, highlight_;
    QListWidget layers_, views_;
    QPushButton layerOn_, allOn_, allOff_, layerOff_;
    QButtonGroup bindChoice_, nestingChoice_;
    HiliteColumn whole_, perLayer_;
    QCheckBox inherit_, merge_;
};

}  // namespace

// The drawing must outlive the call, as the window holds a reference to it. The result of Run is
// not needed, because mayAccept has already applied the changes when the user confirms.
void ShowXRefManager(Drawing& drawing, std::optional<lgl_addr> select) {
    XRefManagerWindow window(drawing, select);
    (void)window.Run();
}

// Opens the manager with the given xref already chosen, found by its address. The record must
// belong to a drawing, since its pointer is followed without a test.
void OpenXRefManagerFor(const TEntityRec& xref) { ShowXRefManager(*xref.drawing, xref.addr); }

}  // namespace zk
