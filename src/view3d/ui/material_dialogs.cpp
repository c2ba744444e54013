/*
 * Runs the windows in which materials are assigned and edited, and the loading and saving of
 * assignment files. Each dialog works on a model object that its caller creates first and that
 * outlives it; the widgets show rows of that model and write changes back to it. The list and the
 * model share row numbers, so both must keep the same order. On acceptance the dialog calls the
 * model's Apply, and a failed Apply refuses it. The assignment dialog can open the editor on top
 * of itself and then reads names and rows again.
 */
#include "view3d/ui/material_dialogs.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "arch/ui/messages.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "kernel/records/hooks.h"
#include "platform/desktop.h"
#include "view3d/materials/material_editing.h"
#include "view3d/materials/messages.h"
#include "view3d/ui/dialog_parts.h"
#include "view3d/ui/messages.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// Walks the list from the top, so the rows come out ascending whatever order they were clicked in:
// clicking row 4 and then row 1 gives {1, 4}. Empty when nothing is selected.
std::vector<int> SelectedRows(const QListWidget& list) {
    std::vector<int> rows;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected()) rows.push_back(row);
    }
    return rows;
}

// A list of what is to be given a material, and the material for the rows chosen in it.
class AssignmentDialog final : public Dialog {
public:
    AssignmentDialog(Drawing& drawing, MaterialAssignment& model)
        : Dialog("o2cAssign", msg::AssignMaterialsTitle, {.resizable = true}), drawing_(drawing), model_(model) {
        list_->setObjectName("Assignments");
        list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list_->setMinimumSize(360, 240);
        Body().addWidget(list_, 1);
        Form form(Body());
        material_ = &form.Row(msg::AssignedMaterial, new NameCombo(model.MaterialNames()));
        material_->setObjectName("Material");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(NewButton(msg::LoadMaterialButton, [this] { LoadMaterial(); }));
        buttons->addWidget(NewButton(msg::EditMaterialsButton, [this] { EditMaterials(); }));
        buttons->addStretch();
        Body().addLayout(buttons);

        // One item for each model row, in the model's order: the row number of an item is used
        // directly as an index into Rows().
        for (int row = 0; row < std::ssize(model.Rows()); ++row) list_->addItem(ToQString(model.RowText(row)));
        // Selected before the signal is connected, so nothing is shown yet; the ShowChosen call
        // below fills the material for this row.
        if (list_->count() > 0) list_->setCurrentRow(0);
        connect(list_, &QListWidget::itemSelectionChanged, this, [this] { ShowChosen(); });
        // Qt sends activated only when the user picks an entry, not when ShowChosen sets the
        // value, so showing a row's material never assigns it. It is also sent when the entry
        // picked is the one already shown, which lets the user give the first row's material to
        // all the rows selected.
        connect(material_, &QComboBox::activated, this, [this] { AssignChosen(); });
        ShowChosen();
        // Only a negative result refuses; 0 accepts as well.
        mayAccept = [this] { return model_.Apply() >= 0; };
    }

private:
    // With several rows selected, the material of the topmost stands for them all. With none the
    // box is disabled and keeps its last value.
    void ShowChosen() {
        const std::vector<int> rows = SelectedRows(*list_);
        material_->setEnabled(!rows.empty());
        if (!rows.empty()) material_->SetValue(model_.MaterialName(model_.Rows()[rows.front()].material));
    }

    void AssignChosen() { Assign(model_.MaterialNumberOf(material_->Value())); }

    void Assign(MaterialNumber material) {
        const std::vector<int> rows = SelectedRows(*list_);
        model_.Assign(rows, material);
        // The text is read back from the model, so the assignment has to come first.
        for (const int row : rows) list_->item(row)->setText(ToQString(model_.RowText(row)));
    }

    void LoadMaterial() {
        const auto file = ChooseOne(FilePurpose::Open, msg::LoadMaterialTitle, msg::MaterialFileFilter, "ini",
                                    GetPathDir(PathEntry::MaterialBase));
        if (!file) return;
        const auto number = model_.LoadMaterial(*file);
        if (!number) {
            wrterri(msg::MaterialFileUnreadable);
            return;
        }
        // The order matters: the box must know the new name before ShowChosen can select it, and
        // the rows must hold the material before ShowChosen reads it from them. With no row
        // selected the material is loaded but given to none.
        material_->SetNames(model_.MaterialNames());
        Assign(*number);
        ShowChosen();
    }

    void EditMaterials() {
        // The editor may have renamed or removed materials, so after it is confirmed the names and
        // the text of every row are read again, not just those selected.
        if (!ShowMaterialEditor(drawing_)) return;
        material_->SetNames(model_.MaterialNames());
        for (int row = 0; row < list_->count(); ++row) list_->item(row)->setText(ToQString(model_.RowText(row)));
        ShowChosen();
    }

    Drawing& drawing_;
    MaterialAssignment& model_;
    QListWidget* list_ = new QListWidget;
    NameCombo* material_ = nullptr;
};

// The drawing's materials on the left, and the name, colour and texture of the one chosen.
class EditorDialog final : public Dialog {
public:
    explicit EditorDialog(MaterialEditing& model) : Dialog("o2cParams", msg::MaterialEditorTitle), model_(model) {
        list_->setObjectName("Materials");
        list_->setMinimumWidth(180);
        auto* row = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        left->addWidget(list_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(NewButton(msg::NewMaterialButton, [this] { New(); }));
        remove_ = NewButton(msg::RemoveMaterialButton, [this] { Remove(); });
        buttons->addWidget(remove_);
        left->addLayout(buttons);
        row->addLayout(left);
        auto* fields = new QVBoxLayout;
        row->addLayout(fields, 1);
        Body().addLayout(row);

        Form form(*fields);
        // The readers of these fields also run while the list is empty, so each falls back to a
        // plain value when nothing is chosen.
        name_ = &form.Text(msg::MaterialNameCaption, {[this] { return Chosen() ? Chosen()->name.str() : ""; },
                                                      [this](const std::string& name) { SetName(name); }});
        name_->setObjectName("Name");
        colour_ = &form.Row(msg::MaterialColourCaption, NewButton(msg::ChooseColourButton, [this] { PickColour(); }));
        colour_->setObjectName("Colour");
        texture_ = &form.Text(msg::TextureCaption, {[this] { return Chosen() ? Chosen()->textureFile.str() : ""; },
                                                    [this](const std::string& file) {
                                                        if (Chosen()) Chosen()->textureFile = file;
                                                    }});
        texture_->setObjectName("Texture");
        browse_ = &form.Action(msg::TextureChoose, [this] { ChooseTexture(); });
        // The lower limit keeps the size above zero; 1.0 is only what the disabled field shows
        // when no material is chosen.
        size_ = &form.Real(msg::TextureSizeCaption,
                           {[this] { return Chosen() ? Chosen()->textureSize : 1.0; },
                            [this](const double& size) {
                                if (Chosen()) Chosen()->textureSize = size;
                            }},
                           {.min = 1e-6});
        size_->setObjectName("TextureSize");

        for (const TMaterialRec& material : model.Materials()) list_->addItem(ToQString(material.name.str()));
        connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
        list_->setCurrentRow(list_->count() > 0 ? 0 : -1);
        // Needed for an empty list: its current row is already -1, so setting -1 sends no signal
        // and the fields would stay enabled.
        ShowChosen();
        mayAccept = [this] {
            // A bad name keeps the dialog open and selects the material concerned, so that its
            // name is in the field, ready to change. Apply runs only once no bad name is left.
            if (const auto bad = model_.BadName()) {
                list_->setCurrentRow(*bad);
                wrterri(msg::MaterialNameTaken);
                return false;
            }
            return model_.Apply();
        };
    }

private:
    // Looks the record up afresh at each use, since New and Remove change the list that the
    // pointer leads into; don't keep it across them. The upper bound matters while Remove runs,
    // when the model is already one shorter than the list.
    TMaterialRec* Chosen() {
        const int row = list_->currentRow();
        return row >= 0 && row < std::ssize(model_.Materials()) ? &model_.Materials()[row] : nullptr;
    }

    void ShowChosen() {
        const bool any = Chosen() != nullptr;
        for (QWidget* control : std::initializer_list<QWidget*>{name_, colour_, texture_, browse_, size_, remove_}) {
            SetRowEnabled(*control, any);
        }
        // The swatch is a button's style and not a form value, so it is set here apart from
        // Reload. With nothing chosen it takes the default colour.
        SetSwatch(*colour_, any ? Chosen()->colour : Rgb{});
        Reload();
    }

    void SetName(const std::string& name) {
        if (!Chosen()) return;
        Chosen()->name = name;
        // Shows the name as the record holds it, not as it was typed.
        list_->currentItem()->setText(ToQString(Chosen()->name.str()));
    }

    void New() {
        // The item is added at the end of the list, so the place returned has to be the last one:
        // with three materials, 3.
        const int place = model_.New();
        list_->addItem(ToQString(model_.Materials()[place].name.str()));
        list_->setCurrentRow(place);
    }

    void Remove() {
        const int row = list_->currentRow();
        if (row < 0) return;
        model_.Remove(row);
        // takeItem hands the item over to the caller, hence the delete. Qt may report a new
        // current row while the item is still leaving, when list and model don't match; ShowChosen
        // below therefore fills the fields again once they do.
        delete list_->takeItem(row);
        ShowChosen();
    }

    void PickColour() {
        // The picker writes straight into the model's record, and leaves it alone on a cancel.
        if (Chosen()) ChooseSwatchColour(*colour_, Chosen()->colour);
    }

    void ChooseTexture() {
        if (!Chosen()) return;
        const auto file =
            ChooseOne(FilePurpose::Open, msg::TextureTitle, msg::TextureFilter, "", GetPathDir(PathEntry::TextureBase));
        if (!file) return;
        // Kept relative to the texture folder; Reload then brings the new name into the text
        // field.
        Chosen()->textureFile = MakePathRelative(PathEntry::TextureBase, *file).string();
        Reload();
    }

    MaterialEditing& model_;
    QListWidget* list_ = new QListWidget;
    QWidget* name_ = nullptr;
    QPushButton* colour_ = nullptr;
    QWidget* texture_ = nullptr;
    QWidget* browse_ = nullptr;
    QWidget* size_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace

bool ShowMaterialAssignment(Drawing& drawing, AssignMode mode, lgl_addr entity) {
    MaterialAssignment model(drawing, mode, entity);
    AssignmentDialog dialog(drawing, model);
    if (!dialog.Run()) return false;
    // The hook may be unset, so it is tested before the call.
    if (Hooks().refreshLayerManager) Hooks().refreshLayerManager(drawing);
    return true;
}

std::optional<MaterialNumber> ChooseLayerMaterial(Drawing& drawing, const std::string& subject,
                                                  std::optional<MaterialNumber> material) {
    // Layers that share no material start at NoMaterial. The test after the dialog then tells a
    // confirmation without any choice from a real one, which NoMaterial in the row alone could
    // not.
    MaterialAssignment model(drawing, subject, material.value_or(NoMaterial));
    AssignmentDialog dialog(drawing, model);
    if (!dialog.Run()) return std::nullopt;
    if (!material && !model.Assigned()) return std::nullopt;  // several layers, and nothing was chosen for them
    return model.Rows().front().material;
}

bool ShowMaterialEditor(Drawing& drawing) {
    MaterialEditing model(drawing);
    EditorDialog dialog(model);
    return dialog.Run();
}

void LoadMaterialAssignmentFile(Drawing& drawing, AssignmentLoad how) {
    const auto file = ChooseOne(FilePurpose::Open, msg::LoadAssignmentsTitle, msg::AssignmentFileFilter,
                                GetMsg(msg::AssignmentFileExtension), GetPathDir(PathEntry::MaterialBase));
    if (!file) return;
    // Holds either the count for the report or an error whose text goes to the error line as it
    // is.
    const Result<int> given = LoadMaterialAssignments(drawing, *file, how);
    if (!given) {
        wrterr(given.error().text);
        return;
    }
    WrtReport(GetMsg(msg::AssignmentsLoaded) + std::to_string(*given));
}

void SaveMaterialAssignmentFile(Drawing& drawing) {
    const auto file = ChooseOne(FilePurpose::Save, msg::SaveAssignmentsTitle, msg::AssignmentFileFilter,
                                GetMsg(msg::AssignmentFileExtension), GetPathDir(PathEntry::MaterialBase));
    if (!file) return;
    if (const Result<> saved = SaveMaterialAssignments(drawing, *file); !saved) {
        wrterr(GetMsg(msg::AssignmentsNotWritten) + " " + saved.error().text);
        return;
    }
    WrtReport(GetMsg(msg::AssignmentsSaved) + file->string());
}

}  // namespace zk
