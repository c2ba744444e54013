// The dialog that shows what the line types and fonts of a DWG or DXF file become, with the unit and enlargement.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "fileio/export/messages.h"
#include "fileio/import/assignments.h"
#include "fileio/import/colour_map.h"
#include "fileio/import/import_settings.h"
#include "fileio/import/messages.h"
#include "fileio/ui/prompts.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/fonts/messages.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "platform/desktop.h"
#include "plot/messages.h"
#include "widgets/caption.h"
#include "widgets/dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Used for the row height and for the least grid height: six rows make 108 pixels.
constexpr int RowHeight = 18;
// The entries that SaveAs carries from the settings file in use to the newly chosen one.
constexpr std::string_view DefaultsKeys[] = {"LINETYPE", "FONTNAME", "FONTNAME_TTF", "BASE UNIT", "ENLARGEMENT"};

// The file name comes in UTF-8 and is converted before it joins the message text; the title shows
// no folder.
QString Title(const FilePath& settings) {
    return ToQString(GetMsg(msg::AssignTitle) + " [" + FromUtf8(settings.filename().native()) + "]");
}

// An empty grid of two columns, the file's name on the left and the program's on the right. Cells
// cannot be edited in place: the combo box under the grid changes the selected row. The grid has
// no parent until the caller adds it to a layout.
QTableWidget* NewGrid() {
    auto* grid = new QTableWidget(0, 2);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setMinimumSize(360, 6 * RowHeight);
    return grid;
}

// The line types to choose from: those of the library, and those of the drawing that it lacks.
QStringList LineTypeChoices(Drawing& drawing) {
    std::vector<std::string> names = LineTypeLibrary().Names();
    // Names are compared without regard to case, also against those just added. With "DASHED" in
    // the library, a drawing's "dashed" is skipped while its "PIPE" is appended.
    for (const std::string& name : GetLoadedLines(drawing))
        if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return EqualNoCase(n, name); }))
            names.push_back(name);
    QStringList list;
    for (const std::string& name : names) list << ToQString(name);
    list.sort(Qt::CaseInsensitive);
    return list;
}

// The flag is part of the identity: a TrueType and a vector font may share a name.
struct FontChoice {
    QString name;
    bool trueType;
};

// TrueType families come first, then the vector fonts by file name without extension, each part
// sorted by itself. ShowFontRow depends on this order when only the name matches, since it takes
// the first such entry.
std::vector<FontChoice> FontChoices() {
    std::vector<FontChoice> fonts;
    QStringList trueType = QFontDatabase::families();
    trueType.sort(Qt::CaseInsensitive);
    for (const QString& family : trueType) fonts.push_back({family, true});
    QStringList vector;
    for (const FileInfo& file : ListFolder(GetPathDir(PathEntry::Fonts), "*" + GetMsg(msg::VectorFontExtension)))
        vector << ToQString(FilePath(file.name).stem().native());
    vector.sort(Qt::CaseInsensitive);
    for (const QString& name : vector) fonts.push_back({name, false});
    return fonts;
}

// The mark is for display alone. Stored names stay without it, so marked text must not be read
// back as a font name.
QString Marked(const QString& name, bool trueType) {
    return trueType ? name + ToQString(GetMsg(msg::TrueTypeMark)) : name;
}

// Edits the assignments it is given. Changes to line types stay in the grid cells and changes to
// fonts in fontRows_ until Commit moves them into the model, which happens on accepting and at the
// end of SaveAs.
class AssignDialog {
public:
    AssignDialog(ImportAssignments& model, Drawing& drawing)
        : model_(model), drawing_(drawing), dialog_("AssignForm", Caption(msg::AssignTitle)) {
        dialog_.setWindowTitle(Title(model_.settingsFile));
        SetCaption(dialog_.OkButton(), Caption(msg::AssignImport));
        SetCaption(dialog_.CancelButton(), Caption(msg::AssignCancel));
        dialog_.AddButton(Caption(msg::SaveAsButton), [this] { SaveAs(); });
        BuildLineTypes();
        BuildFonts();
        BuildSettings();
        // Commit runs while the widgets still exist, before the dialog closes. The answer is true
        // in any case, so an error in saving is reported but does not hold the dialog open.
        dialog_.mayAccept = [this] {
            Commit();
            return true;
        };
    }

    bool Run() {
        wrtmsgi(msg::AssignChooseLineTypes);
        return dialog_.Run();
    }

private:
    void BuildLineTypes() {
        auto* box = new QGroupBox;
        SetCaption(*box, Caption(msg::AssignLineTypes));
        auto* column = new QVBoxLayout(box);
        lineGrid_ = NewGrid();
        lineGrid_->setRowCount(static_cast<int>(model_.lineTypes.size()));
        // Grid row and index in model_.lineTypes are the same number. Commit relies on it, so the
        // grid must not be sorted or filtered.
        for (int row = 0; row < lineGrid_->rowCount(); ++row) {
            lineGrid_->setItem(row, 0, new QTableWidgetItem(ToQString(model_.lineTypes[row].fileName)));
            lineGrid_->setItem(row, 1, new QTableWidgetItem(ToQString(model_.lineTypes[row].programName)));
        }
        lineCombo_ = new QComboBox;
        lineCombo_->setEditable(true);
        lineCombo_->addItems(LineTypeChoices(drawing_));
        auto* row = new QHBoxLayout;
        row->addWidget(lineLabel_ = new QLabel);
        row->addWidget(new QLabel(ToQString(GetMsg(msg::AssignBecomes))));
        row->addWidget(lineCombo_, 1);
        column->addWidget(lineGrid_);
        column->addLayout(row);
        dialog_.Body().addWidget(box);
        // Connected after the grid and the list are filled, so that filling them does not set off
        // the handlers.
        QObject::connect(lineGrid_, &QTableWidget::currentCellChanged, [this](int current) { ShowLineRow(current); });
        QObject::connect(lineCombo_, &QComboBox::currentTextChanged, [this](const QString& text) {
            // A name that is no line type of the list is not taken.
            const int row = lineGrid_->currentRow();
            // The match ignores case but needs the whole name: while "DASH" is typed on the way to
            // "DASHED", the cell keeps its old value unless the list has a "DASH" as well.
            if (row >= 0 && lineCombo_->findText(text, Qt::MatchFixedString) >= 0)
                lineGrid_->item(row, 1)->setText(text);
        });
        // A file without line types leaves the current row at -1, and ShowLineRow then does
        // nothing.
        if (lineGrid_->rowCount() > 0) lineGrid_->selectRow(0);
        ShowLineRow(lineGrid_->currentRow());
    }

    void ShowLineRow(int row) {
        if (row < 0) return;
        lineLabel_->setText(lineGrid_->item(row, 0)->text());
        // A name missing from the list gives index -1 and clears the combo. The handler may run on
        // that change, but it finds no item for the empty text, so the cell keeps its name.
        lineCombo_->setCurrentIndex(lineCombo_->findText(lineGrid_->item(row, 1)->text(), Qt::MatchFixedString));
    }

    void BuildFonts() {
        auto* box = new QGroupBox;
        SetCaption(*box, Caption(msg::AssignFonts));
        auto* column = new QVBoxLayout(box);
        fontGrid_ = NewGrid();
        // One row for each font of the file, however many styles use it.
        for (const FontAssignment& font : model_.fonts) {
            // Name and kind together decide. Three styles with the same vector font make one row,
            // and a TrueType font of that name gets another. The row shows the program font of the
            // first style found.
            const bool listed = std::any_of(fontRows_.begin(), fontRows_.end(), [&](const FontAssignment& row) {
                return row.fileFont == font.fileFont && row.fileTrueType == font.fileTrueType;
            });
            if (!listed) fontRows_.push_back(font);
        }
        fontGrid_->setRowCount(static_cast<int>(fontRows_.size()));
        for (int row = 0; row < fontGrid_->rowCount(); ++row) ShowFontCells(row);
        // Item i of the combo must stay entry i of choices_, because the handler below looks up
        // the font by the item's index.
        choices_ = FontChoices();
        fontCombo_ = new QComboBox;
        fontCombo_->setMaxVisibleItems(5);
        for (const FontChoice& choice : choices_) fontCombo_->addItem(Marked(choice.name, choice.trueType));
        auto* row = new QHBoxLayout;
        row->addWidget(fontLabel_ = new QLabel);
        row->addWidget(new QLabel(ToQString(GetMsg(msg::AssignBecomes))));
        row->addWidget(fontCombo_, 1);
        column->addWidget(fontGrid_);
        column->addLayout(row);
        dialog_.Body().addWidget(box);
        QObject::connect(fontGrid_, &QTableWidget::currentCellChanged, [this](int current) { ShowFontRow(current); });
        QObject::connect(fontCombo_, &QComboBox::currentIndexChanged, [this](int index) {
            const int row = fontGrid_->currentRow();
            if (row < 0 || index < 0 || index >= static_cast<int>(choices_.size())) return;
            // The plain name is taken from choices_, not the marked item text, and is cut to 80
            // characters after conversion.
            fontRows_[row].programFont = FromQString(choices_[index].name).substr(0, 80);
            fontRows_[row].programTrueType = choices_[index].trueType;
            ShowFontCells(row);
        });
        if (fontGrid_->rowCount() > 0) fontGrid_->selectRow(0);
        ShowFontRow(fontGrid_->currentRow());
    }

    // Redraws both cells from fontRows_. The grid owns its items, and setItem deletes the one it
    // replaces.
    void ShowFontCells(int row) {
        const FontAssignment& font = fontRows_[row];
        fontGrid_->setItem(row, 0, new QTableWidgetItem(Marked(ToQString(font.fileFont), font.fileTrueType)));
        fontGrid_->setItem(row, 1, new QTableWidgetItem(Marked(ToQString(font.programFont), font.programTrueType)));
    }

    void ShowFontRow(int row) {
        if (row < 0) return;
        const FontAssignment& font = fontRows_[row];
        fontLabel_->setText(Marked(ToQString(font.fileFont), font.fileTrueType));
        // The item of that name whose mark fits; else the first of the name; else the first item.
        int first = -1, fitting = -1;
        for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
            if (choices_[i].name.compare(ToQString(font.programFont), Qt::CaseInsensitive) != 0) continue;
            if (first < 0) first = i;
            if (fitting < 0 && choices_[i].trueType == font.programTrueType) fitting = i;
        }
        // Without the blocker, selecting a row would run the combo's handler, and a fallback item
        // would replace the assigned font although nobody chose it.
        const QSignalBlocker quiet(fontCombo_);
        fontCombo_->setCurrentIndex(fitting >= 0 ? fitting : first >= 0 ? first : 0);
    }

    void BuildSettings() {
        // The palette's file name in capitals with the extension .TBL, as the caption of the
        // colour table box shows it.
        std::string palette =
            UpperCase(FilePath(CurrentPaletteFileName()).filename().replace_extension(".tbl").native());
        colourTable_ = new QCheckBox(ToQString(GetMsg(msg::UseColourTable) + " -> " + palette));
        colourTable_->setChecked(model_.colourTable);
        units_ = new QComboBox;
        for (const Msg unit :
             {msg::ImportInches, msg::ImportFeet, msg::ImportMillimetres, msg::ImportCentimetres, msg::ImportMetres})
            units_->addItem(ToQString(GetMsg(unit)));
        // Units count from 1 and items from 0: unit 3 shows item 2, millimetres, and Commit adds
        // the 1 again. A unit of 0 would select nothing and come back as 0.
        units_->setCurrentIndex(static_cast<int>(model_.unit) - 1);
        enlargement_ = new QLineEdit(ToQString(WithFreeDecimals(FixedText(model_.enlargement, 6))));
        enlargement_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), enlargement_));
        origin_ = new QCheckBox(ToQString(GetMsg(msg::MoveToOriginCaption)));
        origin_->setChecked(model_.toOrigin);
        // `activated` comes only from a choice by the user, so the setCurrentIndex above leaves
        // the enlargement alone. Picking the same unit again also resets it to 1.
        QObject::connect(units_, &QComboBox::activated, [this] { enlargement_->setText("1"); });
        auto* form = new QFormLayout;
        form->addRow(colourTable_);
        form->addRow(ToQString(GetMsg(msg::ImportUnitCaption)), units_);
        form->addRow(ToQString(GetMsg(msg::EnlargementCaption)), enlargement_);
        form->addRow(origin_);
        dialog_.Body().addLayout(form);
    }

    // The grids into the model and the settings file.
    void Commit() {
        for (int row = 0; row < lineGrid_->rowCount(); ++row)
            model_.lineTypes[row].programName = FromQString(lineGrid_->item(row, 1)->text());
        // One grid row may serve several styles, so its choice goes to each font with the same
        // file name and kind.
        for (FontAssignment& font : model_.fonts) {
            for (const FontAssignment& row : fontRows_) {
                if (row.fileFont != font.fileFont || row.fileTrueType != font.fileTrueType) continue;
                font.programFont = row.programFont;
                font.programTrueType = row.programTrueType;
            }
        }
        model_.colourTable = colourTable_->isChecked();
        model_.unit = static_cast<ImportUnit>(units_->currentIndex() + 1);
        model_.enlargement = ParseEnlargement(FromQString(enlargement_->text()));
        model_.toOrigin = origin_->isChecked();
        // Comes last, because Save writes what the model holds at that moment.
        Save(model_.settingsFile);
    }

    // The file is loaded afresh and the assignments are put into what was read. If loading fails,
    // the error is reported and nothing is written.
    void Save(const FilePath& file) {
        auto settings = TZKIniFile::Load(file);
        if (!settings) return wrterr(settings.error().text);
        SaveAssignments(model_, *settings, drawing_);
        if (auto saved = SaveImportSettings(*settings, file); !saved) wrterr(saved.error().text);
    }

    // Makes another settings file the one in use. The defaults are copied first, then the name is
    // remembered, and the assignments are written last. The dialog stays open.
    void SaveAs() {
        FileRequest request;
        request.purpose = FilePurpose::Save;
        request.title = GetMsg(msg::AssignSaveAsTitle);
        request.filter = GetMsg(msg::IniFilesFilter);
        request.extension = "INI";
        request.folder = GetPathDir(PathEntry::Support);
        const FileChoice choice = ChooseFiles(request);
        // No name means that the file prompt was cancelled; nothing has changed yet.
        if (choice.names.empty()) return;
        const FilePath chosen = choice.names.front();
        auto current = TZKIniFile::Load(model_.settingsFile);
        auto target = TZKIniFile::Load(chosen);
        // Both files must load before anything is written. The error shown is the target's if the
        // current file loaded, otherwise the current file's.
        if (!current || !target) return wrterr((current ? target : current).error().text);
        // Entries that are missing or empty in the current file are passed over, so the target
        // keeps its own values for them.
        for (const std::string_view key : DefaultsKeys)
            if (const auto value = current->Find(ImportDefaultsSection, key); value && !value->empty())
                target->WriteString(ImportDefaultsSection, key, *value);
        // The target has to be on disk before Commit, whose Save reads the file again and would
        // otherwise miss the copied defaults.
        if (auto saved = target->Save(chosen); !saved) return wrterr(saved.error().text);
        Write_Ini_String("DXF_DWG", "Settings File", chosen.filename().native());
        // Set before Commit so that the assignments go to the new file and not to the old one.
        model_.settingsFile = chosen;
        dialog_.setWindowTitle(Title(chosen));
        Commit();
    }

    // References only: the model and the drawing must outlive the dialog.
    ImportAssignments& model_;
    Drawing& drawing_;
    Dialog dialog_;
    // The widget pointers own nothing; the widgets belong to the dialog once their layouts are in
    // its body.
    QTableWidget* lineGrid_ = nullptr;
    QComboBox* lineCombo_ = nullptr;
    QLabel* lineLabel_ = nullptr;
    QTableWidget* fontGrid_ = nullptr;
    QComboBox* fontCombo_ = nullptr;
    QLabel* fontLabel_ = nullptr;
    // Entry i is row i of the font grid and holds the current choice until Commit.
    std::vector<FontAssignment> fontRows_;
    std::vector<FontChoice> choices_;
    QCheckBox* colourTable_ = nullptr;
    QComboBox* units_ = nullptr;
    QLineEdit* enlargement_ = nullptr;
    QCheckBox* origin_ = nullptr;
};

}  // namespace

// True means that the import goes on. Without a desktop nobody can be asked, so the assignments
// are accepted unchanged.
bool ShowAssignments(ImportAssignments& assignments, Drawing& drawing) {
    if (!HasDesktop()) return true;
    // The dialog works on a copy, so Cancel leaves the caller's assignments as they were, even
    // after SaveAs has changed the copy and written a file. The copy is declared before the
    // dialog, which refers to it, and so outlives it.
    ImportAssignments edited = assignments;
    AssignDialog dialog(edited, drawing);
    if (!dialog.Run()) return false;
    assignments = edited;
    return true;
}

}  // namespace zk
