/*
 * Shows the rows of an ObjectProperties model in a modal dialog, one label and up to two controls
 * to a row, with a floating 3D preview beside it. A control hands what the user did to its item
 * through MenuItemControlChanged; when the item list reports a change, a posted event enables
 * Apply and shows every row again from the model. Nothing reaches the drawing until ApplyChanges
 * calls the model, from Apply, from accepting the dialog, or before a switch to another entity of
 * a symbol. The controls hold raw pointers to items that the model owns, so a full rebuild must
 * replace controls and items together. The two entry functions at the end build the model, run the
 * form and tell whether anything was written.
 */
#include "drawwindow/properties/properties_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "arch/styles/loaded_files.h"
#include "arch/ui/messages.h"
#include "base/files/file_system.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/window_placement.h"
#include "drawwindow/properties/messages.h"
#include "drawwindow/properties/object_properties.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/properties/messages.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/ui/fill_dialog.h"
#include "text/ui/font_dialog.h"
#include "text/ui/line_type_manager.h"
#include "view3d/ui/object_viewer.h"
#include "widgets/controls/combos.h"
#include "widgets/controls/edits.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

// Entries a drop-down shows at once before its list scrolls.
constexpr int DropDownRows = 24;
constexpr int PaletteColours = 255;

// Names the form and is also the key under which its preview switches are stored, so another name
// would lose the settings users have saved.
constexpr std::string_view FormName = "TObjectPropertiesForm";
constexpr int PreviewLeast = 128;  // pixels each way
constexpr int PreviewStart = 150;
// The switches of the 3D preview, as the dialogs' file keeps them.
constexpr std::pair<Msg, std::string_view> PreviewOptions[] = {
    {msg::ShowPreviewBox, "Preview"}, {msg::PreviewGround, "GroundPlane"}, {msg::PreviewMaterials, "ShowMaterials"}};

// A row's controls carry their item, so that a change finds its way back.
constexpr const char* ItemProperty = "propertyItem";

// The text editor of a text row: one line of at most so many characters.
bool EditTextDialog(std::string& text, std::size_t maxLength) {
    // The dialog works on a copy, so a cancelled edit leaves the caller's text as it was.
    std::string edited = text;
    Dialog dialog("PropertyTextForm", msg::TextEditTitle);
    auto* line = new TextEdit(static_cast<int>(maxLength));
    line->BindValue(edited);
    // Wide enough for about fifty letters, whatever font is in use.
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance('x') * 50);
    dialog.Body().addWidget(line);
    if (!dialog.Run()) return false;
    // The limit is applied once more to the std::string itself, so the caller never gets back more
    // than maxLength chars.
    text = edited.substr(0, maxLength);
    return true;
}

// The dialog itself. It keeps a reference to the model, which must outlive it. The enabled state
// of the Apply button doubles as the mark that there are edits not yet written, and SelectEntity
// relies on that.
class TObjectPropertiesForm : public Dialog {
public:
    // The order matters: the preview window must exist before anything calls ShowPreview, and the
    // grid must exist before BuildRows fills it. The model must hold at least one entity, as its
    // current one is read here.
    explicit TObjectPropertiesForm(ObjectProperties& model)
        : Dialog(std::string(FormName), model.Title()), model_(model) {
        apply_ = &AddButton(msg::PropertiesApply, [this] { ApplyChanges(false); });
        apply_->setEnabled(false);
        // Text still being typed is taken into the model first; otherwise the write that follows
        // would miss it.
        mayAccept = [this] {
            CommitTyped();
            return ApplyChanges(true);
        };

        auto* top = new QGroupBox;
        SetCaption(*top, msg::PreviewGroup);
        auto* options = new QHBoxLayout(top);
        for (const auto& [caption, key] : PreviewOptions) {
            auto* box = new QCheckBox;
            SetCaption(*box, caption);
            // The saved state, ticked by default, is set before the signal is connected.
            // ShowPreview would otherwise run now, while the preview window has not been made.
            box->setChecked(ReadFormOption(FormName, key, true));
            options->addWidget(box);
            previewBoxes_.push_back(box);
            connect(box, &QCheckBox::toggled, this, [this] { ShowPreview(); });
        }
        Body().addWidget(top);
        MakePreviewWindow();

        if (model_.SymbolMode()) {
            auto* panel = new QHBoxLayout;
            auto* label = new QLabel;
            SetCaption(*label, msg::SymbolEntityList);
            symbolEntities_ = new QComboBox;
            symbolEntities_->setObjectName("CBSymbolEntities");
            symbolEntities_->setMaxVisibleItems(DropDownRows);
            // Every entity gets an entry, in the model's order, so the index in the list is the
            // entity's index and can go straight to Select.
            for (int i = 0; i < static_cast<int>(model_.Entities().size()); ++i) {
                symbolEntities_->addItem(ToQString(model_.TypeName(i)));
            }
            label->setBuddy(symbolEntities_);
            panel->addWidget(label);
            panel->addWidget(symbolEntities_, 1);
            Body().addLayout(panel);
            connect(symbolEntities_, &QComboBox::activated, this, [this](int index) { SelectEntity(index); });
        }

        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        // The inner widget follows the scroll area's width, so the value column can stretch with
        // the dialog.
        scroller->setWidgetResizable(true);
        auto* rows = new QWidget;
        grid_ = new QGridLayout(rows);
        scroller->setWidget(rows);
        Body().addWidget(scroller, 1);
        scroller_ = scroller;

        model_.Items().onDirty = [this] { PostDirty(); };
        BuildRows(false);
    }

    // Parameters edited in the object since the last Apply are given back before the dialog
    // closes. What Apply has already written stays in the drawing.
    void reject() override {
        model_.Forget();
        Dialog::reject();
    }

    // QDialog comes through here both on accepting and on rejecting, so the switches are saved
    // either way. The preview is hidden and not closed: a Close event could untick its switch, and
    // that would then be saved as the user's choice.
    void done(int result) override {
        previewWindow_->hide();
        for (std::size_t i = 0; i < previewBoxes_.size(); ++i) {
            WriteFormOption(FormName, PreviewOptions[i].second, previewBoxes_[i]->isChecked());
        }
        Dialog::done(result);
    }

    // True once any write has succeeded, even if the dialog was cancelled afterwards.
    bool Applied() const { return applied_; }

protected:
    // ShowPreview does nothing visible while the dialog is hidden, so the first preview has to
    // wait for this moment.
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        ShowPreview();
    }

    // Handles the notice that PostDirty queued. Only a refresh is done here, which keeps the
    // existing controls, so focus and an open edit box survive it.
    bool event(QEvent* event) override {
        if (event->type() == DirtyEvent()) {
            apply_->setEnabled(true);
            BuildRows(true);
            return true;
        }
        return Dialog::event(event);
    }

private:
    // The notice that a row has changed comes after the control's own handling, so the rows are never rebuilt
    // under a control that is still at work.
    static QEvent::Type DirtyEvent() {
        // Registered once and kept, because each call to registerEventType hands out a different
        // number and the sender and receiver must agree.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    // A floating window beside the dialog, which the mouse turns; a right click in it does not cancel the dialog.
    void MakePreviewWindow() {
        // A tool window with the dialog as its parent: it floats as a window of its own, yet is
        // destroyed with the dialog.
        previewWindow_ = new QWidget(this, Qt::Tool);
        previewWindow_->setObjectName("EntPropertiesPreview");
        previewWindow_->setWindowTitle(ToQString(GetMsg(msg::PreviewWindow)));
        previewWindow_->setMinimumSize(PreviewLeast, PreviewLeast);
        previewWindow_->resize(PreviewStart, PreviewStart);
        auto* layout = new QVBoxLayout(previewWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        preview_ = MakeModelPreview(*model_.Current().drawing, {}, {});
        layout->addWidget(preview_);
        // Lets eventFilter see the user closing this window.
        previewWindow_->installEventFilter(this);
    }

    // The event is passed on after the switch is unticked, so the window still closes in the usual
    // way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Closing the window unticks the switch that shows it.
        if (watched == previewWindow_ && event->type() == QEvent::Close && isVisible()) {
            // Signals are held back because toggled would call ShowPreview as well; it is called
            // once, explicitly, below.
            const QSignalBlocker quiet(previewBoxes_[0]);
            previewBoxes_[0]->setChecked(false);
            ShowPreview();
        }
        return Dialog::eventFilter(watched, event);
    }

    // Texts, dimensions, markers and 3D lines have no faces to show.
    static bool Previewable(const TEntityRec& ent) {
        switch (ent.kind) {
        case EntityKind::Marker:
        case EntityKind::Text:
        case EntityKind::Line3d:
        case EntityKind::Dimension:
        case EntityKind::AttribText: return false;
        default: return true;
        }
    }

    // The entities as they are stored, after what Apply wrote.
    std::vector<TEntityRec> Stored() {
        std::vector<TEntityRec> stored;
        for (const TEntityRec& copy : model_.Entities()) {
            auto ent = DbGetEntity(*copy.drawing, copy.addr);
            // An entity that cannot be read back is shown from the model's copy, so the result has
            // as many entries as the model.
            stored.push_back(ent ? *ent : copy);
        }
        return stored;
    }

    // Brings the switches and the preview window into line with the current entity. It may be
    // called at any time after construction, and hides the window whenever there is nothing to
    // show.
    void ShowPreview() {
        const bool wanted = previewBoxes_[0]->isChecked();
        // Only the current entity is asked, though the preview shows them all. With a symbol of a
        // wall and a text, choosing the text hides the preview and choosing the wall brings it
        // back.
        const bool previewable = Previewable(model_.Current());
        for (std::size_t i = 0; i < previewBoxes_.size(); ++i) {
            // The first switch stays usable whenever a preview is possible, since it is the way to
            // turn it on again; the other two need it ticked.
            previewBoxes_[i]->setEnabled(previewable && (i == 0 || wanted));
        }
        if (!wanted || !previewable || !isVisible()) return previewWindow_->hide();
        const std::vector<TEntityRec> entities = Stored();
        // The indices follow the order of PreviewOptions: 0 shows the window, 1 is the ground
        // plane, 2 the materials. Reordering that table means changing them here too.
        const ModelOptions options{.materials = previewBoxes_[2]->isChecked(),
                                   .groundPlane = previewBoxes_[1]->isChecked()};
        if (!ReloadModelPreview(*preview_, *model_.Current().drawing, entities, options)) {
            return previewWindow_->hide();
        }
        // Placed beside the dialog only when it appears, so a window that the user has moved stays
        // where it was put during later updates.
        if (!previewWindow_->isVisible()) {
            previewWindow_->move(frameGeometry().topRight() + QPoint(8, 0));
            previewWindow_->show();
        }
        preview_->update();
    }

    // Queues the notice instead of refreshing at once. Qt takes ownership of the event and deletes
    // it after delivery.
    void PostDirty() {
        auto* notice = new QEvent(DirtyEvent());
        QCoreApplication::postEvent(this, notice);
        setProperty(PropertiesDirtyNotice.data(), true);
    }

    static TZDRKMenuItem* ItemOf(QObject* control) {
        return static_cast<TZDRKMenuItem*>(control->property(ItemProperty).value<void*>());
    }

    // Only the box that has the focus can hold text that has not been taken yet.
    void CommitTyped() {
        for (const Row& row : controls_) {
            auto* edit = qobject_cast<QLineEdit*>(row.first);
            if (!edit || !row.item->changed) continue;
            MenuItemControlChanged(*row.item, {.text = FromQString(edit->text())});
            row.item->changed = false;
        }
    }

    // Switches a symbol's dialog to another of its entities. Unwritten edits are settled first, by
    // writing them or by reading the entity again, because Select drops them.
    void SelectEntity(int index) {
        if (index == model_.Selected()) return;
        if (apply_->isEnabled()) {
            if (ConfirmYesNo(GetMsg(msg::ApplyBeforeSwitching))) {
                ApplyChanges(false);
            } else {
                model_.Reread();
            }
        }
        // Reread does not touch the button, so it is cleared here for both answers; the newly
        // chosen entity starts without edits.
        apply_->setEnabled(false);
        model_.Select(index);
        setWindowTitle(ToQString(model_.Title()));
        BuildRows(false);
        ShowPreview();
    }

    bool ApplyChanges(bool closing) {
        // When nothing could be written the result is the argument itself. Apply gets false, with
        // its button still enabled and the rows untouched; accepting gets true, and the dialog
        // closes without applied_ being set by this call.
        if (!model_.ApplyChanges()) return closing;
        applied_ = true;
        apply_->setEnabled(false);
        ShowPreview();
        if (!closing) {
            // The rows of a dimension and of a plain polyline depend on what they now are. An object is stored
            // anew, so its own rows are made again for the object that it now has.
            const TEntityRec& ent = model_.Current();
            const bool full = ent.kind == EntityKind::Dimension ||
                              (ent.kind == EntityKind::Polyline && !model_.Edited().arrow) ||
                              IsObjectEntityKind(ent.kind);
            // The argument means refresh, hence the negation: true keeps the controls and only
            // shows their values again.
            BuildRows(!full);
        }
        return true;
    }

    // The full build makes a row for each item; a refresh only shows the values again.
    void BuildRows(bool refresh) {
        if (!refresh) {
            QWidget* rows = grid_->parentWidget();
            // Direct children only: anything deeper goes with its parent, and would otherwise be
            // deleted twice.
            for (QWidget* child : rows->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
            // The grid remembers stretch after its widgets are gone. If 5 rows gave way to 9, the
            // stretch left on row 5 would open a gap in the middle.
            for (int row = 0; row < grid_->rowCount(); ++row) grid_->setRowStretch(row, 0);
            // The old rows point at items that BuildItems is about to replace, so they are dropped
            // first.
            controls_.clear();
            model_.BuildItems();
            int row = 0;
            for (const auto& item : model_.Items()) {
                auto* label = new QLabel(ToQString(MenuItemCaption(*item)));
                grid_->addWidget(label, row, 0);
                auto [first, second] = CreateControls(*item);
                if (first) {
                    grid_->addWidget(first, row, 1);
                    label->setBuddy(first);
                }
                if (second) grid_->addWidget(second, row, 2);
                controls_.push_back({item.get(), first, second});
                ++row;
            }
            // The empty row after the last takes the spare height, which keeps the rows together
            // at the top.
            grid_->setRowStretch(row, 1);
            grid_->setColumnStretch(1, 1);
            if (symbolEntities_) symbolEntities_->setCurrentIndex(model_.Selected());
            FitForm();
        }
        // The values come before the enabling, because ShowValue decides whether an arrow's second
        // button is available and UpdateEnabled reads that.
        for (const Row& row : controls_) ShowValue(row);
        UpdateEnabled();
    }

    // Makes the scroll area tall enough for all rows where the screen allows. With 1000 pixels
    // available the limit is 820: rows needing 600 get 602 and do not scroll, rows needing 900 get
    // 820 and do.
    void FitForm() {
        QWidget* rows = grid_->parentWidget();
        rows->adjustSize();
        const int wanted = rows->sizeHint().height() + 2;
        // Room is left for the switches above the rows and the buttons below them; beyond that the rows scroll.
        constexpr int AroundTheRows = 180;
        const QScreen* screen = QApplication::primaryScreen();
        const int most = screen ? screen->availableSize().height() - AroundTheRows : wanted;
        scroller_->setMinimumHeight(std::min(wanted, most));
        scroller_->setMinimumWidth(rows->sizeHint().width() + 20);
    }

    // One line of the grid. The item belongs to the model and the widgets to their Qt parent; the
    // pointers hold until the next full build. Headings and captions have neither widget, and most
    // other rows have no second one.
    struct Row {
        TZDRKMenuItem* item;
        QWidget* first;
        QWidget* second;
    };

    // A control is enabled only if its item allows it and the control itself is marked available.
    // A control without that mark reads as false and stays disabled, so each new kind of control
    // has to go through Tagged.
    void UpdateEnabled() {
        for (const Row& row : controls_) {
            const bool on = MenuItemEnabled(*row.item);
            if (row.first) row.first->setEnabled(on && row.first->property("available").toBool());
            if (row.second) row.second->setEnabled(on && row.second->property("available").toBool());
        }
    }

    template <class Control>
    Control* Tagged(Control* control, TZDRKMenuItem& item, bool available = true) {
        control->setProperty(ItemProperty, QVariant::fromValue(static_cast<void*>(&item)));
        control->setProperty("available", available);
        return control;
    }

    QComboBox* NewList(TZDRKMenuItem& item) {
        auto* combo = Tagged(new QComboBox, item);
        combo->setMaxVisibleItems(DropDownRows);
        return combo;
    }

    // Small, beside its drop-down.
    QToolButton* MoreButton(TZDRKMenuItem& item, std::function<void()> click) {
        auto* button = Tagged(new QToolButton, item);
        SetCaption(*button, msg::MoreButton);
        connect(button, &QToolButton::clicked, this, std::move(click));
        return button;
    }

    // Makes the value control and, for some kinds, a button beside it. The controls come without a
    // value, which ShowValue fills in afterwards. The handlers capture the item's address, so they
    // must not outlive the item.
    std::pair<QWidget*, QWidget*> CreateControls(TZDRKMenuItem& item) {
        TZDRKMenuItem* row = &item;
        Drawing& drawing = *model_.Current().drawing;
        switch (item.Kind()) {
        case ItemKind::Boolean: {
            QComboBox* combo = NewList(item);
            // True is entry 0 and false entry 1; ShowValue counts on the same order.
            combo->addItem(ToQString(GetMsg(item.trueText)));
            combo->addItem(ToQString(GetMsg(item.falseText)));
            connect(combo, &QComboBox::activated, this,
                    [row](int index) { MenuItemControlChanged(*row, {.index = index}); });
            return {combo, nullptr};
        }
        case ItemKind::Byte:
        case ItemKind::Integer:
        case ItemKind::Distance:
        case ItemKind::Real:
        case ItemKind::Angle: {
            auto* edit = Tagged(new QLineEdit, item);
            edit->setMaxLength(80);
            // textEdited comes only from the user's typing and not from setText, so showing a
            // value does not mark the row as changed.
            connect(edit, &QLineEdit::textEdited, this, [row] { MenuItemEditChanged(*row); });
            connect(edit, &QLineEdit::editingFinished, this, [this, row, edit] {
                // editingFinished also comes when the box merely loses the focus, and may come
                // while the dialog is closing; neither should write a value.
                if (!isVisible() || !row->changed) return;
                MenuItemControlChanged(*row, {.text = FromQString(edit->text())});
                // What did not convert gives way to the value; what did is shown in the program's own form.
                row->changed = false;
                edit->setText(ToQString(MenuItemText(*row, model_.Current().drawing->Vars().units)));
            });
            return {edit, nullptr};
        }
        case ItemKind::Text: {
            auto* button = Tagged(new QPushButton, item);
            connect(button, &QPushButton::clicked, this, [row] {
                std::string text = row->ValueAs<std::string>();
                const bool confirmed = EditTextDialog(text, row->maxLength);
                MenuItemControlChanged(*row, {.text = text, .confirmed = confirmed});
            });
            return {button, nullptr};
        }
        case ItemKind::Font: {
            auto* button = Tagged(new QPushButton, item);
            connect(button, &QPushButton::clicked, this, [row] {
                auto& style = row->ValueAs<TTextStyleRec>();
                auto& trueType = *static_cast<TTFProperties*>(row->second);
                // The font dialog edits copies, and they are compared with the originals before
                // those are overwritten. Confirming without altering anything therefore counts as
                // no change.
                TTextStyleRec editedStyle = style;
                TTFProperties editedTrueType = trueType;
                bool changed = false;
                if (RunFontDialog(FontDialogMode::Object, editedStyle, editedTrueType)) {
                    changed = editedStyle != style || editedTrueType != trueType;
                    style = editedStyle;
                    trueType = editedTrueType;
                }
                MenuItemControlChanged(*row, {.confirmed = changed});
            });
            return {button, nullptr};
        }
        case ItemKind::Fill: {
            auto* button = Tagged(new QPushButton, item);
            connect(button, &QPushButton::clicked, this, [row] {
                auto& fill = row->ValueAs<TFillRec>();
                TFillRec edited = fill;
                // The comparison is made only after the dialog was confirmed, and an unaltered
                // fill is reported as unconfirmed.
                const bool changed = ShowFillDialog(edited) && edited != fill;
                if (changed) fill = edited;
                MenuItemControlChanged(*row, {.confirmed = changed});
            });
            return {button, nullptr};
        }
        case ItemKind::Action:
        case ItemKind::ActionWithValue: {
            auto* button = Tagged(new QPushButton, item);
            connect(button, &QPushButton::clicked, this,
                    [row] { MenuItemControlChanged(*row, {.button = true, .confirmed = true}); });
            return {button, nullptr};
        }
        case ItemKind::Group: {
            QComboBox* combo = NewList(item);
            for (const TGroupItemsInt& entry : item.groups) combo->addItem(ToQString(entry.text));
            connect(combo, &QComboBox::activated, this,
                    [row](int index) { MenuItemControlChanged(*row, {.index = index}); });
            return {combo, nullptr};
        }
        case ItemKind::Layer: {
            QComboBox* combo = NewList(item);
            for (const TLayerRec& layer : Layers(drawing)) {
                // The entry is owned by the model while the list holds a plain pointer to it. The
                // pointer stays good as the vector grows, because the object itself is on the
                // heap.
                auto& entry = model_.EntryObjects().emplace_back(std::make_unique<TLayerObj>(layer));
                combo->addItem(ToQString(entry->GetText()), QVariant::fromValue(static_cast<void*>(entry.get())));
            }
            ConnectEntries(combo, row);
            return {combo, nullptr};
        }
        case ItemKind::SavedView: {
            QComboBox* combo = NewList(item);
            const auto add = [&](std::unique_ptr<TPropertyObject> entry) {
                combo->addItem(ToQString(entry->GetText()), QVariant::fromValue(static_cast<void*>(entry.get())));
                model_.EntryObjects().push_back(std::move(entry));
            };
            // An entry without a view comes first, so index 0 stands for no view; ShowValue falls
            // back to it.
            add(std::make_unique<TGTVObj>());
            for (const SavedViewRec& view : SavedViews(drawing)) {
                if (!view.hidden) add(std::make_unique<TGTVObj>(view));
            }
            ConnectEntries(combo, row);
            return {combo, nullptr};
        }
        case ItemKind::Arrow: {
            QComboBox* combo = NewList(item);
            // Entries are added in the order of the style numbers, so the index in the list is the
            // style.
            for (std::int32_t style = 0; style < ArrowStyleCount; ++style) {
                combo->addItem(ToQString(TArrowObj(style).GetText()));
            }
            connect(combo, &QComboBox::activated, this, [this, row](int index) { ChooseArrow(*row, index, false); });
            return {combo, MoreButton(item, [this, row] { ChooseArrow(*row, row->ValueAs<std::int32_t>(), true); })};
        }
        case ItemKind::LineType: {
            auto* combo = Tagged(new TZKLinetypeCombo({.sorted = true}), item);
            combo->setMaxVisibleItems(DropDownRows);
            connect(combo, &QComboBox::activated, this, [this, row, combo] { TakeLineType(*row, *combo); });
            return {combo, MoreButton(item, [this, row, combo] {
                        RunLineTypeManager(*model_.Current().drawing);
                        // The manager may have altered the line types. Loading the list again can
                        // lose the selection, so the row's value is shown once more.
                        combo->SetSorted(true);  // which loads the list afresh
                        ShowValue({row, combo, nullptr});
                    })};
        }
        case ItemKind::WinLineType: {
            auto* combo = Tagged(new TZKLinetypeCombo({.sorted = true, .winLineTypes = true}), item);
            combo->setMaxVisibleItems(DropDownRows);
            connect(combo, &QComboBox::activated, this, [this, row, combo] {
                const auto slot = FindWinLineTypeByName(*model_.Current().drawing, combo->LineType());
                // A name without a slot in the drawing changes nothing.
                if (slot) MenuItemControlChanged(*row, {.number = *slot});
            });
            return {combo, nullptr};
        }
        case ItemKind::Colour: {
            auto* combo = Tagged(new TZKColorCombo(PaletteColours), item);
            combo->setMaxVisibleItems(DropDownRows);
            connect(combo, &QComboBox::activated, this,
                    [row, combo] { MenuItemControlChanged(*row, {.number = combo->Value()}); });
            return {combo, MoreButton(item, [row] {
                        std::int32_t colour = row->ValueAs<std::int32_t>();
                        if (PickColor(ColourMode::PaletteIndex, colour)) {
                            MenuItemControlChanged(*row, {.number = colour});
                        }
                    })};
        }
        case ItemKind::List: {
            QComboBox* combo = NewList(item);
            for (const std::string& entry : item.entries) combo->addItem(ToQString(entry));
            connect(combo, &QComboBox::activated, this, [this, row](int index) {
                // Refreshing straight from this handler is possible because a refresh deletes no
                // control, this list included.
                MenuItemControlChanged(*row, {.index = index});
                // A choice that is no change may still show other rows in another light, as a wall's point does.
                BuildRows(true);
            });
            return {combo, nullptr};
        }
        case ItemKind::Heading:
        case ItemKind::Caption: return {nullptr, nullptr};
        case ItemKind::CopiedValue: return {Tagged(new QLabel(ToQString(item.copied)), item), nullptr};
        }
        return {nullptr, nullptr};
    }

    void ConnectEntries(QComboBox* combo, TZDRKMenuItem* row) {
        connect(combo, &QComboBox::activated, this, [row, combo](int index) {
            const auto* entry = static_cast<const TPropertyObject*>(combo->itemData(index).value<void*>());
            MenuItemControlChanged(*row, {.index = index, .entry = entry});
        });
    }

    // The item stores a number, while the list knows names; UseLineType turns the chosen name into
    // the number for this drawing.
    void TakeLineType(TZDRKMenuItem& row, const TZKLinetypeCombo& combo) {
        TExternalLoadedFiles loaded(*model_.Current().drawing);
        MenuItemControlChanged(row, {.number = loaded.UseLineType(combo.LineType())});
    }

    // The symbol arrow needs its symbol's file.
    void ChooseArrow(TZDRKMenuItem& row, int style, bool button) {
        ItemInput input{.index = style, .button = button};
        if (button || (style == SymbolArrowStyle && row.ValueAs<std::int32_t>() != SymbolArrowStyle)) {
            const FileChoice choice = ChooseFiles({.title = GetMsg(msg::ArrowSymbolTitle),
                                                   .filter = GetMsg(msg::SymbolFileFilter),
                                                   .extension = GetMsg(msg::SymbolExtension).substr(1),
                                                   .folder = GetPathDir(PathEntry::SymbolInsert)});
            // Cancelling the choice and naming a file that does not exist both leave the input
            // unconfirmed.
            input.confirmed = !choice.names.empty() && FileExists(choice.names.front());
            if (input.confirmed) input.file = choice.names.front().string();
        }
        MenuItemControlChanged(row, input);
        // Puts the list back to the style the item really holds, in case the choice was not taken.
        // Only the item is passed, and ShowValue finds its control.
        ShowValue({&row, nullptr, nullptr});
    }

    // Copies an item's value into its control, and never the other way. The row may name only the
    // item, in which case the control is looked up among those on show; rows without a control are
    // passed over.
    void ShowValue(const Row& row) {
        const TZDRKMenuItem& item = *row.item;
        QWidget* first = row.first;
        if (!first) {
            for (const Row& shown : controls_) {
                if (shown.item == row.item) first = shown.first;
            }
        }
        if (!first) return;
        // Held until the function returns, so that setting a value is not mistaken for a choice by
        // the user.
        const QSignalBlocker quiet(first);
        Drawing& drawing = *model_.Current().drawing;
        if (auto* button = qobject_cast<QPushButton*>(first)) {
            SetCaption(*button, item.buttonCaption);
            return;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(first)) {
            edit->setText(ToQString(MenuItemText(item, drawing.Vars().units)));
            return;
        }
        auto* combo = qobject_cast<QComboBox*>(first);
        if (!combo) return;
        switch (item.Kind()) {
        case ItemKind::Boolean: combo->setCurrentIndex(item.ValueAs<bool>() ? 0 : 1); break;
        case ItemKind::Group: combo->setCurrentIndex(GroupIndexOf(item)); break;
        case ItemKind::List: combo->setCurrentIndex(item.selected); break;
        case ItemKind::Arrow: combo->setCurrentIndex(item.ValueAs<std::int32_t>()); break;
        case ItemKind::Layer:
        case ItemKind::SavedView: {
            const lgl_addr wanted = item.ValueAs<lgl_addr>();
            // Starts from what to show when no entry matches: no selection for a layer, the entry
            // without a view for a saved view. A view that is hidden has no entry, so it shows as
            // index 0 as well.
            int index = item.Kind() == ItemKind::SavedView ? 0 : -1;
            for (int i = 0; i < combo->count(); ++i) {
                const auto* entry = static_cast<const TPropertyObject*>(combo->itemData(i).value<void*>());
                const auto* layer = dynamic_cast<const TLayerObj*>(entry);
                const auto* view = dynamic_cast<const TGTVObj*>(entry);
                // A null view address is left out of the match, so that it keeps index 0.
                if ((layer && layer->Address() == wanted) || (view && view->Address() == wanted && wanted)) index = i;
            }
            combo->setCurrentIndex(index);
            break;
        }
        case ItemKind::LineType:
            static_cast<TZKLinetypeCombo*>(combo)->SetLineType(
                LineTypeOfDrawing(drawing, item.ValueAs<std::int32_t>()).name);
            break;
        case ItemKind::WinLineType:
            static_cast<TZKLinetypeCombo*>(combo)->SetLineType(
                WinLineTypeOfDrawing(drawing, item.ValueAs<std::uint8_t>()).name);
            break;
        case ItemKind::Colour: static_cast<TZKColorCombo*>(combo)->SetValue(item.ValueAs<std::int32_t>()); break;
        default: break;
        }
        if (row.second) {
            // The button beside an arrow chooses the symbol's file, so it is available only while
            // the symbol arrow is set. Other kinds keep what Tagged gave them.
            const bool symbol = item.Kind() == ItemKind::Arrow && item.ValueAs<std::int32_t>() == SymbolArrowStyle;
            if (item.Kind() == ItemKind::Arrow) row.second->setProperty("available", symbol);
        }
    }

    ObjectProperties& model_;
    QPushButton* apply_ = nullptr;
    QComboBox* symbolEntities_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    // One for each item, in the order of the model's items, headings included.
    std::vector<Row> controls_;
    std::vector<QCheckBox*> previewBoxes_;  // shown, ground plane, materials
    QWidget* previewWindow_ = nullptr;
    QWidget* preview_ = nullptr;
    bool applied_ = false;
};

// The check for an empty model must come first, as the form reads the current entity while it is
// being built.
bool Show(ObjectProperties& model) {
    if (model.Entities().empty()) return false;
    TObjectPropertiesForm form(model);
    form.Run();
    return form.Applied();
}

}  // namespace

// Edits a copy of one entity and returns true if the drawing was written to at least once.
bool ShowForEntity(const TEntityRec& ent) {
    ObjectProperties model(ent);
    return Show(model);
}

// The same for a symbol's entities, with a list in the dialog for choosing among them. A symbol
// without entities opens no dialog and returns false.
bool ShowForSymbol(const TSymbolRec& symbol) {
    ObjectProperties model(symbol);
    return Show(model);
}

}  // namespace zk
