// The line-type manager: the drawing's own line types beside the files of the library, each with a sample.
#include "text/ui/line_type_manager.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <map>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/distance_entry.h"
#include "base/units/distance_text.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/model/usage/line_type_use.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/messages.h"
#include "text/ui/library_manager.h"
#include "text/ui/pattern_sample.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

constexpr int SampleWidth = 260, SampleHeight = 40;

// Ignores case, so names that differ in case alone count as equal in the order.
bool NameLess(const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); }

// Designated initializers must keep the order in which LibraryWords declares its members.
constexpr LibraryWords Words{.drawingList = msg::DrawingLineTypes,
                             .libraryList = msg::LibraryLineTypes,
                             .reload = msg::ReloadLineType,
                             .save = msg::SaveLineType,
                             .saveAs = msg::SaveLineTypeAs,
                             .purge = msg::PurgeLineTypes,
                             .convert = msg::ConvertOldLineTypes,
                             .load = msg::LoadLineTypes,
                             .ok = msg::LineTypesOk,
                             .cancel = msg::LineTypesCancel,
                             .apply = msg::LineTypesApply,
                             .theEntry = msg::TheLineType,
                             .theFile = msg::TheLineTypeFile,
                             .reallyPurge = msg::ReallyPurgeLineTypes};

// Works on copies of the drawing's custom line types, held in entries_. Loading, reloading and
// editing change the copies and set their flags, and Apply carries them into the drawing's table.
// Saving and purging are different: they work on the drawing itself, at once.
class LineTypeManager final : public LibraryManager {
public:
    explicit LineTypeManager(Drawing& drawing)
        : LibraryManager("LineTypeManager", msg::LineTypeManagerTitle, Words, SampleWidth, SampleHeight),
          drawing_(drawing) {
        // Build comes first, so that the edits are in place with their validator and handlers
        // before the lists show values in them. Both lists then open on the drawing's current line
        // type, if they contain it.
        Build();
        const std::string current = LineTypeOfDrawing(drawing_, drawing_.Vars().style.lineType).name;
        FillExternal(current);
        FillInternal(current);
    }

private:
    void Build() {
        QGridLayout& left = DrawingRows();
        SetCaption(*factorLabel_, msg::LineTypeFactorCaption);
        left.addWidget(factorLabel_, 0, 0);
        left.addWidget(factor_, 0, 1);
        factorLabel_->setBuddy(factor_);
        auto* correction = new QGroupBox;
        SetCaption(*correction, msg::EndCorrectionCaption);
        auto* correctionRow = new QHBoxLayout(correction);
        SetCaption(*correctionOn_, msg::EndCorrectionOnItem);
        SetCaption(*correctionOff_, msg::EndCorrectionOffItem);
        correctionRow->addWidget(correctionOn_);
        correctionRow->addWidget(correctionOff_);
        // The ids carry meaning: the click handler below reads 0 as end correction on, and
        // anything else as off.
        correctionButtons_->addButton(correctionOn_, 0);
        correctionButtons_->addButton(correctionOff_, 1);
        left.addWidget(correction, 1, 0, 1, 2);

        QGridLayout& right = LibraryRows();
        auto* fileFactor = new QLabel;
        SetCaption(*fileFactor, msg::LineTypeFactorCaption);
        right.addWidget(fileFactor, 0, 0);
        right.addWidget(fileFactor_, 0, 1);
        auto* fileCorrection = new QLabel;
        SetCaption(*fileCorrection, msg::FileEndCorrectionCaption);
        right.addWidget(fileCorrection, 1, 0);
        right.addWidget(fileCorrection_, 1, 1);

        // The label's text must be set by now, since the edit's object name is that text without
        // its colons.
        factor_->setObjectName(factorLabel_->text().remove(':'));
        // Digits, comma, point and slash are accepted, so a minus sign cannot be typed. The
        // pattern also matches empty text; otherwise an emptied edit would not send
        // editingFinished, and FactorLeft could not put the 1 back.
        factor_->setValidator(new QRegularExpressionValidator(QRegularExpression("[,./0-9]*"), factor_));
        QObject::connect(factor_, &QLineEdit::editingFinished, [this] { FactorLeft(); });
        QObject::connect(correctionButtons_, &QButtonGroup::idClicked, [this](int item) {
            if (TLinePatternData* entry = Selected()) {
                entry->endCorrection = item == 0;
                entry->modified = true;
                // The false leaves the factor edit alone, so text there that has not been taken in
                // yet survives. The sample is redrawn, and saving is shut off because the entry is
                // now modified.
                ShowInternal(false);
            }
        });
    }

    // The drawing's own

    void FillInternal(const std::string& select) {
        // Starts again from the drawing's table, so loads and edits that were not applied are
        // dropped, and pointers from an earlier Selected() are no longer valid. The map has to be
        // full before ListInternal, which asks EntryNames for the names.
        entries_.clear();
        for (const line_desc* desc : LineTypes(drawing_).Custom()) {
            entries_[desc->name] = TLinePatternData::CreateFromDesc(*desc);
        }
        ListInternal(select);
    }

    std::vector<std::string> EntryNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_) names.push_back(name);
        // The map orders its keys with regard to case, giving for instance DASH, Dot, border;
        // sorted for the list they become border, DASH, Dot.
        std::ranges::sort(names, NameLess);
        return names;
    }

    // Looks at the copies and not at the drawing's table, so an entry taken from the library
    // counts even before it is applied.
    bool Holds(const std::string& name) const override { return entries_.contains(name); }

    // Null when nothing is selected. The pointer leads into entries_, so changes through it are
    // kept; adding other entries does not move it, but FillInternal ends its life.
    TLinePatternData* Selected() {
        const auto entry = entries_.find(SelectedName());
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    void ShowInternal(bool settings) override {
        const TLinePatternData* entry = Selected();
        const std::string name = SelectedName();
        if (entry) {
            ShowPatternSample(*internalSample_, {.kind = PreviewKind::LineType,
                                                 .name = name,
                                                 .fromLibrary = entry->loadPending,
                                                 .endCorrection = entry->endCorrection});
        } else {
            internalSample_->clear();
        }
        // Callers that have just taken a value from these controls pass false; a new selection or
        // a reload passes true.
        if (settings && entry) {
            const QSignalBlocker quiet(correctionButtons_);
            (entry->endCorrection ? correctionOn_ : correctionOff_)->setChecked(true);
            factor_->setText(ToQString(tostr(entry->factor, drawing_.Vars().units.distance)));
        }
        for (QWidget* control : std::initializer_list<QWidget*>{reload_, factor_, correctionOn_, correctionOff_}) {
            control->setEnabled(entry != nullptr);
        }
        // SaveTo hands over the drawing and a name, not the copy, so the file gets what the
        // drawing holds. Changing a factor from 1 to 2 therefore shuts off both save buttons until
        // Apply has written the 2 into the table.
        EnableSaving(
            entry && FindLineTypeByName(drawing_, name) && !entry->modified && !entry->replaces && !entry->loadPending,
            HasUnusedLineTypes(drawing_));
    }

    void FactorLeft() {
        TLinePatternData* entry = Selected();
        if (!entry) return;
        const std::string typed(Trim(FromQString(factor_->text())));
        // Empty text and text that todis cannot read both count as 1. The fallback is worked out
        // on every call, so "1" must be readable in each unit system.
        const double factor = todis(typed.empty() ? "1" : typed, drawing_.Vars().units.distance.unitSystem)
                                  .value_or(*todis("1", drawing_.Vars().units.distance.unitSystem));
        // The text is rewritten even if the factor is unchanged, so the edit shows the value as
        // understood, in the drawing's own format.
        factor_->setText(ToQString(tostr(factor, drawing_.Vars().units.distance)));
        // Returning here leaves modified as it was, so merely passing through the edit with an
        // equal factor does not shut off saving.
        if (factor == entry->factor) return;
        entry->factor = factor;
        entry->modified = true;
        ShowInternal(false);
    }

    void Reload() override {
        const std::string name = SelectedName();
        const FilePath file = LineTypeLibrary().FileOf(name);
        if (!FileExists(file)) return void(ShowMsgDlg(name + GetMsg(msg::LineTypeFileMissing), BoxKind::Information));
        TLinePatternData entry = TLinePatternData::CreateFromFile(file, true);
        // Keeps saving shut off until Apply clears it. The new entry takes the place of the whole
        // old one, including a factor or end correction changed since the last Apply.
        entry.replaces = true;
        entries_[name] = entry;
        ShowInternal(true);
    }

    void Save() override {
        const std::string name = SelectedName();
        const FilePath file = LineTypeLibrary().FileOf(name);
        // The question shows the file name with its extension, and is asked only if the file
        // exists.
        if (MayReplace(file, name + GetLineTypeFileExt())) SaveTo(name, file);
    }

    // True when there is no such file, or the user agrees to replace it.
    bool MayReplace(const FilePath& file, const std::string& shown) const {
        return !FileExists(file) || MayReplaceFile(shown);
    }

    void SaveAs() override {
        const std::string name = SelectedName();
        const FilePath proposal = LineTypeLibrary().FileOf(name);
        // The dialog opens in the library's folder with the entry's own file name proposed.
        // Choosing another name changes the file alone: SaveTo still looks up the entry by its old
        // name.
        const std::vector<FilePath> names = ChooseFiles({.purpose = FilePurpose::Save,
                                                         .title = GetMsg(msg::SaveLineTypeTitle),
                                                         .filter = GetMsg(msg::LineTypeFilter),
                                                         .extension = GetMsg(msg::LineTypeFileExt),
                                                         .folder = proposal.parent_path(),
                                                         .proposal = proposal.filename()})
                                                .names;
        if (names.empty()) return;
        // The shared dialog leaves the question of replacing a file to its caller.
        const FilePath& file = names.front();
        if (MayReplace(file, FromUtf8(file.filename().string()))) SaveTo(name, file);
    }

    void SaveTo(const std::string& name, const FilePath& file) {
        // After a failure the message is shown and the library list stays as it was. After a
        // success the list is read again, as the file may be new to it or its values may have
        // changed.
        if (const Result<> saved = SaveLineTypeToFile(drawing_, name, file); !saved) {
            ShowMsgDlg(saved.error().text, BoxKind::Error);
            return;
        }
        FillExternal(name);
    }

    void Purge() override {
        if (!MayPurge()) return;
        // Takes effect on the drawing right away, without waiting for Apply. The copies are then
        // rebuilt, so that no purged line type stays in the list.
        PurgeUnusedLineTypes(drawing_, true);
        FillInternal(LineTypeOfDrawing(drawing_, drawing_.Vars().style.lineType).name);
    }

    // The library's

    void FillExternal(const std::string& select) {
        // Holds back the signals of clearing and selecting; ShowExternal is called directly at the
        // end and so runs once.
        const QSignalBlocker quiet(external_);
        external_->clear();
        std::vector<std::string> names = LineTypeLibrary().Names();
        // Files named like a line type in a slot below FirstCustomLineType are not offered,
        // whatever their case. Apply searches for slots from FirstCustomLineType upwards and would
        // not find such a name there.
        std::erase_if(names, [this](const std::string& name) {
            for (int slot = SolidLineType; slot < FirstCustomLineType; ++slot) {
                if (EqualNoCase(LineTypeOfDrawing(drawing_, slot).name, name)) return true;
            }
            return false;
        });
        std::ranges::sort(names, NameLess);
        for (const std::string& name : names) external_->addItem(ToQString(name));
        for (QListWidgetItem* item : external_->findItems(ToQString(select), Qt::MatchFixedString))
            item->setSelected(true);
        ShowExternal(true);
    }

    void ShowExternal(bool /*values*/) override {
        const QList<QListWidgetItem*> chosen = external_->selectedItems();
        load_->setEnabled(!chosen.empty());
        // Sample and values belong to a single file. With three chosen, Load stays enabled but the
        // display is emptied; with none chosen, Load is disabled too.
        if (chosen.size() != 1) {
            externalSample_->clear();
            fileFactor_->clear();
            fileCorrection_->clear();
            return;
        }
        const std::string name = FromQString(chosen.front()->text());
        ShowPatternSample(*externalSample_, {.kind = PreviewKind::LineType, .name = name, .fromLibrary = true});
        // This copy is read just for display and does not enter entries_.
        const TLinePatternData file = TLinePatternData::CreateFromFile(LineTypeLibrary().FileOf(name), false);
        fileCorrection_->setText(
            ToQString(GetMsg(file.endCorrection ? msg::EndCorrectionOnText : msg::EndCorrectionOffText)));
        fileFactor_->setText(ToQString(cvdisst(file.factor, drawing_.Vars().units.distance)));
    }

    void TakeFromLibrary(const std::string& name, bool replaces) override {
        TLinePatternData entry = TLinePatternData::CreateFromFile(LineTypeLibrary().FileOf(name), true);
        // Load has already asked the user about replacing, and it refreshes the list after its
        // last file, so nothing is shown from here.
        entry.replaces = replaces;
        entries_[name] = entry;
    }

    void Convert() override {
        const FilePath start = GetPathDir(PathEntry::Support);
        const std::string extension = GetMsg(msg::OldLineTypeExt);
        const std::vector<FilePath> names =
            ChooseFiles({.purpose = FilePurpose::Open,
                         .title = GetMsg(msg::OldLineTypeTitle),
                         .filter = GetMsg(msg::OldLineTypeFilter),
                         .extension = extension.substr(extension.starts_with('.') ? 1 : 0),
                         .folder = start,
                         .plain = true})
                .names;
        if (names.empty()) return;
        const FilePath& file = names.front();
        if (const Result<> converted = ImportOldLineTypeFile({.file = file, .convert = true}); !converted) {
            ShowMsgDlg(converted.error().text, BoxKind::Error);
        }
        // The chosen name has to be read before FillExternal clears the list and deletes its
        // items. The list is read again after a failed conversion too.
        const QList<QListWidgetItem*> chosen = external_->selectedItems();
        FillExternal(chosen.empty() ? std::string() : FromQString(chosen.front()->text()));
    }

    void Apply() override {
        // The factor edit may still have the focus, in which case editingFinished has not come yet
        // and the typed factor would be left out.
        FactorLeft();
        LineTypeTable& table = LineTypes(drawing_);
        for (auto& [name, entry] : entries_) {
            if (entry.loadPending) {
                // Before the double colon the compiler looks only for types and namespaces, so
                // Reload means the type here and not the method of this class.
                LoadLineType(drawing_, name, Reload::Yes);
                entry.loadPending = false;
                // Loading brings in the file's own settings, so the entry's must be written over
                // them afterwards. If the file has factor 1 and the user typed 2 before applying,
                // the load gives 1 and the next step puts back 2.
                entry.modified = true;
            }
            if (entry.modified) {
                entry.modified = false;
                if (const auto slot = table.SlotNamed(name, FirstCustomLineType)) {
                    // Works on a copy of the whole description, so that everything but the factor
                    // and the end correction goes back into the slot unchanged. A name without a
                    // slot is passed over.
                    line_desc desc = *table.Find(*slot);
                    desc.factor = entry.factor;
                    desc.endCorrection = entry.endCorrection;
                    table.Put(*slot, std::move(desc));
                }
            }
            entry.replaces = false;
        }
        // Has to follow the loop: with the flags cleared, the selected entry can be saved again
        // and its sample is drawn from the drawing.
        ShowInternal(false);
        const bool any = !entries_.empty();
        save_->setEnabled(any && save_->isEnabled());
        saveAs_->setEnabled(any && saveAs_->isEnabled());
    }

    Drawing& drawing_;
    // Keyed by the line type's name, with case significant. This is the state that the lists, the
    // edits and Apply share.
    std::map<std::string, TLinePatternData> entries_;

    // These widgets start without a parent; Build adds them to layouts already placed in the
    // frame's boxes, and the boxes then own them.
    QLabel* factorLabel_ = new QLabel;
    QLineEdit* factor_ = new QLineEdit;
    QRadioButton* correctionOn_ = new QRadioButton;
    QRadioButton* correctionOff_ = new QRadioButton;
    // The dialog is a member of the base class, so it already exists here and can own the group.
    QButtonGroup* correctionButtons_ = new QButtonGroup(&dialog_);
    QLabel* fileFactor_ = new QLabel;
    QLabel* fileCorrection_ = new QLabel;
};

}  // namespace

// The manager lives for this one statement, so copies that were not applied vanish when Run
// returns.
void RunLineTypeManager(Drawing& drawing) { LineTypeManager(drawing).Run(); }

}  // namespace zk
