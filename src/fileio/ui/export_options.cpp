// The options of an export to DXF, asked for after the file.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "fileio/export/export_command.h"
#include "fileio/export/messages.h"
#include "kernel/model/colors/drawing_palette.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

// Turns a message into the string type that the Qt widgets take.
QString Text(Msg message) { return ToQString(GetMsg(message)); }

// The dialog's unit items, in their order, and the unit systems that they give.
constexpr std::array UnitItems{std::pair{msg::ExportInInches, UnitSystem::FeetInchesFractions},
                               std::pair{msg::ExportInFeet, UnitSystem::FeetInchesHundredths},
                               std::pair{msg::ExportInMillimetres, UnitSystem::Millimetres},
                               std::pair{msg::ExportInCentimetres, UnitSystem::Centimetres},
                               std::pair{msg::ExportInMetres, UnitSystem::Metres}};

// The widgets are filled from the initial choices in the constructor and read back by Choices
// after the dialog has run. In between, the widgets hold the only state.
class TAcadExportOptions final : public Dialog {
public:
    explicit TAcadExportOptions(const DxfExportChoices& initial)
        : Dialog("AcadExportOptions", msg::ExportOptionsTitle) {
        QVBoxLayout* column = &Body();

        auto* unitBox = new QGroupBox(Text(msg::ExportUnitsGroup));
        auto* unitRow = new QHBoxLayout(unitBox);
        for (std::size_t i = 0; i < UnitItems.size(); ++i) {
            auto* item = new QRadioButton(Text(UnitItems[i].first));
            item->setChecked(UnitItems[i].second == initial.units);
            // The button's id is its index in UnitItems, which is how Choices finds the unit
            // system again. For example, the millimetre item has id 2 and gives UnitItems[2].
            units_.addButton(item, static_cast<int>(i));
            unitRow->addWidget(item);
        }
        column->addWidget(unitBox);
        // The focus starts on the chosen unit: from another one, Tab would leave the row without reaching it.
        if (QAbstractButton* chosenUnit = units_.checkedButton()) chosenUnit->setFocus();

        const DxfExportOptions& options = initial.options;
        auto* referenceBox = new QGroupBox(Text(msg::ReferencesGroup));
        auto* referenceRow = new QHBoxLayout(referenceBox);
        // The two flags become one number: 1 for references as files, 2 for bound, 0 for neither.
        // If both flags are set, files win, and Choices then returns the bound flag as false.
        int chosen = options.xrefExport ? 1 : options.bindXrefs ? 2 : 0;
        for (const auto& [number, caption] :
             {std::pair{0, msg::ReferencesLeftOut}, {1, msg::ReferencesAsFiles}, {2, msg::ReferencesBound}}) {
            auto* item = new QRadioButton(Text(caption));
            item->setChecked(number == chosen);
            references_.addButton(item, number);
            referenceRow->addWidget(item);
        }
        selfOnly_->setText(Text(msg::SelfReferencesOnly));
        selfOnly_->setChecked(options.selfXrefsOnly);
        // The signal below comes from clicks alone, so the state at the start has to be set here.
        // Disabling the box does not clear its tick.
        selfOnly_->setEnabled(chosen == 2);
        referenceRow->addWidget(selfOnly_);
        connect(&references_, &QButtonGroup::idClicked, this, [this](int id) { selfOnly_->setEnabled(id == 2); });
        column->addWidget(referenceBox);

        // The caption shows the table's name without its folder: a palette file "house.pal"
        // appears as "HOUSE.TBL".
        const std::string palette =
            UpperCase(FilePath(CurrentPaletteFileName()).replace_extension(".tbl").filename().string());
        AddBox(column, merge_, Text(msg::MergeSymbolLayers), options.mergeSymbolLayers);
        AddBox(column, explode_, Text(msg::ExplodeSolids), options.explode3D);
        AddBox(column, continuous_, Text(msg::ContinuousLinesOnly), options.noCustomLines);
        AddBox(column, colourTable_, Text(msg::UseColourTable) + " -> " + ToQString(palette), options.useColorTable);
        // The short form leaves the units and the colour table in view. Hidden controls keep the
        // state set above, so Choices still reads the initial values from them.
        if (initial.shortForm) {
            referenceBox->hide();
            merge_->hide();
            explode_->hide();
            continuous_->hide();
        }
    }

    DxfExportChoices Choices(bool shortForm) const {
        const int reference = references_.checkedId();
        // With no unit checked the id is -1, which happens when the initial system is not in
        // UnitItems. It is raised to 0, so the first item, inches, is taken and the index stays in
        // range.
        const int unit = std::max(units_.checkedId(), 0);
        return {
            .options = SetExportOptions(colourTable_->isChecked(), explode_->isChecked(), continuous_->isChecked(),
                                        reference == 1, merge_->isChecked(), reference == 2, selfOnly_->isChecked()),
            .units = UnitItems[static_cast<std::size_t>(unit)].second,
            .shortForm = shortForm};
    }

    // Read apart from Choices because the caller stores this box even when the dialog is
    // cancelled.
    bool SelfOnly() const { return selfOnly_->isChecked(); }

private:
    // Sets up a box that already exists as a member; adding it to the column places it in the
    // dialog's body.
    static void AddBox(QVBoxLayout* column, QCheckBox* box, const QString& caption, bool checked) {
        box->setText(caption);
        box->setChecked(checked);
        column->addWidget(box);
    }

    // The groups are members and also children of the dialog. Members are destroyed before the
    // QObject base, so each group has left the child list by the time the base deletes what
    // remains there.
    QButtonGroup units_{this};
    QButtonGroup references_{this};
    QCheckBox* selfOnly_ = new QCheckBox(this);
    QCheckBox* merge_ = new QCheckBox(this);
    QCheckBox* explode_ = new QCheckBox(this);
    QCheckBox* continuous_ = new QCheckBox(this);
    QCheckBox* colourTable_ = new QCheckBox(this);
};

}  // namespace

// Without a desktop the answer is empty, just as after Cancel, so a caller cannot tell the two
// apart.
std::optional<DxfExportChoices> AskDxfExportOptions(const DxfExportChoices& initial) {
    if (!HasDesktop()) return std::nullopt;
    TAcadExportOptions dialog(initial);
    const bool accepted = dialog.Run();
    // Written before the answer is looked at, so a change to this box is remembered after Cancel
    // too, while the other choices are dropped.
    Write_Ini_Bool("DXF_DWG", "Self Xrefs Only", dialog.SelfOnly());
    if (!accepted) return std::nullopt;
    return dialog.Choices(initial.shortForm);
}

}  // namespace zk
