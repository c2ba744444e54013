// The hatch pattern manager: the drawing's own patterns beside the files of the library, each with a preview.
#include "text/ui/pattern_manager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <map>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/typed_values.h"
#include "engine/values/expression_context.h"
#include "kernel/model/hatches/messages.h"
#include "kernel/model/hatches/old_pattern_file.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/messages.h"
#include "kernel/model/usage/pattern_use.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/hatch/messages.h"
#include "text/messages.h"
#include "text/ui/library_manager.h"
#include "text/ui/pattern_sample.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

// Handed to the base as both the width and the height, so the samples are square.
constexpr int PreviewSide = 138;
// TakeScale cuts the trimmed text to this many characters before it is parsed.
constexpr std::size_t LongestTypedValue = 81;

using Entries = std::map<std::string, THatchPatternData, LessNoCase>;

// The label has no parent yet; the layout that it is added to gives it one, and with it an owner.
QLabel* Caption(Msg caption) {
    auto* label = new QLabel;
    SetCaption(*label, caption);
    return label;
}

constexpr LibraryWords Words{.drawingList = msg::DrawingPatterns,
                             .libraryList = msg::LibraryPatterns,
                             .reload = msg::ReloadPattern,
                             .save = msg::SavePattern,
                             .saveAs = msg::SavePatternAs,
                             .purge = msg::PurgePatterns,
                             .convert = msg::ConvertOldPatterns,
                             .load = msg::LoadPatterns,
                             .ok = msg::PatternsOk,
                             .cancel = msg::PatternsCancel,
                             .apply = msg::PatternsApply,
                             .theEntry = msg::TheHatchPattern,
                             .theFile = msg::TheHatchPatternFile,
                             .reallyPurge = msg::ReallyPurgePatterns};

// Loads and edits are collected in entries_ and reach the drawing only in Apply, which Accept
// calls too. Purging changes the drawing at once, and saving and converting write files at once.
// The base class calls the overrides; the two Show methods are the one way from the entries to the
// controls.
class PatternManager final : public LibraryManager {
public:
    explicit PatternManager(Drawing& drawing)
        : LibraryManager("HatchPatternManager", msg::PatternManagerTitle, Words, PreviewSide, PreviewSide),
          drawing_(drawing) {
        // The controls are laid out and the display scale boxes filled before any entry is shown,
        // since showing an entry chooses an item by its index. Both lists then start on the
        // pattern that the drawing uses for new hatches, where they have it.
        Build();
        const std::string current = drawing_.Vars().hatch.pattern;
        FillExternal(current);
        FillInternal(current);
    }

private:
    void Build() {
        QGridLayout& left = DrawingRows();
        QLabel* scaleLabel = Caption(msg::PatternScaleCaption);
        left.addWidget(scaleLabel, 0, 0);
        left.addWidget(scale_, 0, 1);
        scaleLabel->setBuddy(scale_);
        // QLabel::text returns a copy, so the colon is removed from the object name and stays in
        // the caption.
        scale_->setObjectName(scaleLabel->text().remove(':'));
        QLabel* angleLabel = Caption(msg::PatternAngleCaption);
        left.addWidget(angleLabel, 1, 0);
        left.addWidget(angle_, 1, 1);
        angleLabel->setBuddy(angle_);
        angle_->setObjectName(angleLabel->text().remove(':'));
        QLabel* displayLabel = Caption(msg::PatternDisplayScaleCaption);
        left.addWidget(displayLabel, 2, 0);
        left.addWidget(displayScale_, 2, 1);
        displayScale_->setObjectName(displayLabel->text().remove(':'));

        QGridLayout& right = LibraryRows();
        right.addWidget(Caption(msg::PatternScaleCaption), 0, 0);
        right.addWidget(fileScale_, 0, 1);
        right.addWidget(Caption(msg::PatternAngleCaption), 1, 0);
        right.addWidget(fileAngle_, 1, 1);
        QLabel* fileDisplayLabel = Caption(msg::PatternDisplayScaleCaption);
        right.addWidget(fileDisplayLabel, 2, 0);
        right.addWidget(fileDisplayScale_, 2, 1);
        // Both display scale boxes have the same caption; the prefix keeps their object names
        // apart.
        fileDisplayScale_->setObjectName("File " + fileDisplayLabel->text().remove(':'));

        const ScaleList& scales = drawing_.Vars().lists.scales;
        // The drawing's scales count from 1 and the items of a box from 0. Scale 3 is item 2,
        // hence the +1 where a choice is taken and the -1 where an entry is shown.
        for (int index = 1; index <= scales.count; ++index) {
            displayScale_->addItem(ToQString(ScaleName(scales, index)));
            fileDisplayScale_->addItem(ToQString(ScaleName(scales, index)));
        }
        for (QLineEdit* edit : {scale_, angle_}) {
            // Only digits, commas and dots can be typed, so neither a sign nor a letter gets in.
            // The pattern also matches an empty box, and text such as "1,,2", which is left for
            // the parser to judge.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[,.0-9]*"), edit));
        }
        // What is typed counts at once; leaving the box shows it as it was taken.
        QObject::connect(scale_, &QLineEdit::textEdited, [this] { TakeScale(); });
        // The signal textEdited comes from the user's typing and not from setText, so showing an
        // entry does not mark it as modified.
        QObject::connect(angle_, &QLineEdit::textEdited, [this] { TakeAngle(); });
        QObject::connect(scale_, &QLineEdit::editingFinished, [this] { ShowInternal(true); });
        QObject::connect(angle_, &QLineEdit::editingFinished, [this] { ShowInternal(true); });
        // As with the text boxes, the signal activated comes only from the user's choice, not from
        // the setCurrentIndex in ShowInternal.
        QObject::connect(displayScale_, &QComboBox::activated, [this](int index) {
            if (THatchPatternData* entry = Selected()) {
                entry->values.displayScale = index + 1;
                entry->modified = true;
                ShowInternal(false);
            }
        });
        // The choice is kept in the cached file entry and changes its sample. No modified mark is
        // needed, as Apply goes through entries_ alone.
        QObject::connect(fileDisplayScale_, &QComboBox::activated, [this](int index) {
            if (THatchPatternData* entry = FileEntry()) {
                entry->values.displayScale = index + 1;
                ShowExternal(false);
            }
        });
    }

    // The drawing's own

    void FillInternal(const std::string& select) {
        // The map is built anew from the headers in the drawing, so a load or an edit that has not
        // been applied does not outlast this call.
        entries_.clear();
        for (const THatchHeader& pattern : HatchPatterns(drawing_)) {
            entries_[pattern.name] = THatchPatternData::CreateFromHeader(pattern, false);
        }
        ListInternal(select);
    }

    // The names come in the order of the map, which is alphabetical without regard to case.
    std::vector<std::string> EntryNames() const override {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_) names.push_back(name);
        return names;
    }

    // The map compares without regard to case, so a name in another spelling counts as held.
    bool Holds(const std::string& name) const override { return entries_.contains(name); }

    // Gives null when the selected name has no entry. The pointer goes straight into the map, so
    // changes through it are kept, and it holds until that entry is erased or the map is cleared.
    THatchPatternData* Selected() {
        const auto entry = entries_.find(SelectedName());
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    // With values false the boxes keep their text and only the sample and the buttons follow the
    // entry. The Take methods need that: rewriting the box after each key would reformat a number
    // that is still being typed.
    void ShowInternal(bool values) override {
        const THatchPatternData* entry = Selected();
        const std::string name = SelectedName();
        for (QWidget* control : std::initializer_list<QWidget*>{scale_, angle_, displayScale_, reload_})
            control->setEnabled(entry != nullptr);
        // While a load is pending the drawing does not yet have this version of the pattern, so
        // the sample is asked for from the library. The entry's own values go along, so an edit
        // shows before it is applied.
        if (entry) {
            ShowPatternSample(*internalSample_, {.kind = PreviewKind::HatchPattern,
                                                 .name = name,
                                                 .fromLibrary = entry->loadPending,
                                                 .patternValues = entry->values});
        } else {
            internalSample_->clear();
            scale_->clear();
            angle_->clear();
            displayScale_->setCurrentIndex(-1);
        }
        if (values && entry) {
            scale_->setText(ToQString(cvrllst(entry->values.scale)));
            angle_->setText(ToQString(ang2str(entry->values.angle, AngleKind::Absolute, drawing_.Vars().units)));
            displayScale_->setCurrentIndex(entry->values.displayScale - 1);
        }
        // SaveTo writes the pattern as the drawing has it, not the entry. Saving is therefore
        // offered only while the two agree: the pattern exists in the drawing and nothing is
        // edited, reloaded or waiting to be loaded.
        EnableSaving(
            entry && HatchPatternExists(drawing_, name) && !entry->modified && !entry->replaces && !entry->loadPending,
            HasUnusedHatchPatterns(drawing_));
    }

    // Runs at each key typed in the scale box. Text that is no number, and a number that is not
    // above zero, gives the default scale: "0" is read but fails the test, so the entry never
    // holds a scale of zero.
    void TakeScale() {
        THatchPatternData* entry = Selected();
        if (!entry) return;
        const std::string typed(Trim(FromQString(scale_->text())).substr(0, LongestTypedValue));
        const double scale = ParseReal(typed).value_or(HatchDefaults{}.scale);
        entry->values.scale = scale > 0 ? scale : HatchDefaults{}.scale;
        entry->modified = true;
        ShowInternal(false);
    }

    void TakeAngle() {
        THatchPatternData* entry = Selected();
        if (!entry) return;
        // An empty box means an angle of 0, and so does text that cannot be read as an angle.
        const std::string typed(Trim(FromQString(angle_->text())));
        entry->values.angle =
            typed.empty() ? 0 : Str2ParserAng(typed, AngleKind::Absolute, ExprContextOf(drawing_)).value_or(0);
        entry->modified = true;
        ShowInternal(false);
    }

    // Puts the library's version in place of the entry, along with any edits made to it. The
    // drawing keeps its own version until Apply.
    void Reload() override {
        const std::string name = SelectedName();
        const FilePath file = HatchPatternLibrary().FileOf(name);
        if (!FileExists(file)) return void(ShowMsgDlg(name + GetMsg(msg::LineTypeFileMissing), BoxKind::Information));
        THatchPatternData entry = THatchPatternData::CreateFromFile(drawing_, file, true);
        // The mark also keeps saving disabled until Apply has cleared it.
        entry.replaces = true;
        entries_[name] = entry;
        ShowInternal(true);
    }

    // The file is named after the entry. One that already exists is overwritten only if the user
    // agrees.
    void Save() override {
        const std::string name = SelectedName();
        const FilePath file = HatchPatternLibrary().FileOf(name);
        if (FileExists(file) && !MayReplace(file)) return;
        SaveTo(name, file);
    }

    void SaveAs() override {
        const std::string name = SelectedName();
        const LibraryFolder library = HatchPatternLibrary();
        const FileChoice chosen = ChooseFiles({.purpose = FilePurpose::Save,
                                               .title = GetMsg(msg::SavePatternTitle),
                                               .filter = GetMsg(msg::PatternFilter),
                                               .extension = GetMsg(msg::PatternFileExt),
                                               .folder = library.folder,
                                               .proposal = library.FileOf(name),
                                               .plain = true});
        if (chosen.names.empty()) return;
        FilePath file = chosen.names.front();
        // Whatever extension was chosen is replaced, so "brick.txt" becomes "brick" with the
        // extension of pattern files. This comes before the test below, which has to ask about the
        // file that will really be written.
        file.replace_extension(HatchPatternFileExt());
        if (FileExists(file) && !MayReplace(file)) return;
        SaveTo(name, file);
    }

    bool MayReplace(const FilePath& file) const { return MayReplaceFile(FromUtf8(file.filename().string())); }

    void SaveTo(const std::string& name, const FilePath& file) {
        // The pattern is read from the drawing; if it is not there, nothing is written and nothing
        // is said.
        const std::optional<THatchHeader> pattern = FindHatchPattern(drawing_, name);
        if (!pattern) return;
        if (const Result<> saved = SavePatternFile(*pattern, file); !saved) {
            ShowMsgDlg(saved.error().text, BoxKind::Error);
            return;
        }
        // The cached entry of that name is dropped first, so that FillExternal reads the file just
        // written instead of showing its former content. The new file is then the selected one.
        const std::string saved = file.stem().string();
        fileEntries_.erase(saved);
        FillExternal(saved);
    }

    // This works on the drawing directly, without waiting for Apply, and so the entries have to be
    // read from it again. The selected name is fetched before the list is rebuilt.
    void Purge() override {
        if (!MayPurge()) return;
        PurgeHatchPatterns(drawing_, true);
        FillInternal(SelectedName());
    }

    // The library's

    void FillExternal(const std::string& select) {
        // Clearing, filling and selecting would each send signals. They are held back, and the
        // single ShowExternal at the end brings the controls up to date.
        const QSignalBlocker quiet(external_);
        external_->clear();
        std::vector<std::string> names = HatchPatternLibrary().Names();
        std::ranges::sort(names, LessNoCase{});
        for (const std::string& name : names) external_->addItem(ToQString(name));
        // MatchFixedString ignores case, in line with the order of the list and the keys of the
        // cache.
        const auto found = external_->findItems(ToQString(select), Qt::MatchFixedString);
        for (QListWidgetItem* item : found) item->setSelected(true);
        if (!found.empty()) external_->setCurrentItem(found.front());
        ShowExternal(true);
    }

    // The entry of the file that is shown, made when it is first wanted.
    THatchPatternData* FileEntry() {
        // Several files can be selected at once, but one sample is shown: that of the current item
        // if it is among the selected ones, otherwise that of the last in the selection.
        const QList<QListWidgetItem*> chosen = external_->selectedItems();
        if (chosen.empty()) return nullptr;
        QListWidgetItem* current = external_->currentItem();
        if (!current || !current->isSelected()) current = chosen.back();
        const std::string name = FromQString(current->text());
        auto entry = fileEntries_.find(name);
        // A file is read the first time it is shown and then served from the cache, until SaveTo
        // or Convert drops it.
        if (entry == fileEntries_.end()) {
            entry = fileEntries_
                        .emplace(name,
                                 THatchPatternData::CreateFromFile(drawing_, HatchPatternLibrary().FileOf(name), false))
                        .first;
        }
        // The name outlasts the selection, which lets Convert select the same file again after the
        // list is rebuilt.
        shownFile_ = name;
        return &entry->second;
    }

    // With several files selected the sample shows one of them, but the values are blanked and the
    // display scale is locked, since they would speak for that one file alone. With values false
    // the method ends once the sample is drawn.
    void ShowExternal(bool values) override {
        const THatchPatternData* entry = FileEntry();
        load_->setEnabled(entry != nullptr);
        fileDisplayScale_->setEnabled(entry != nullptr);
        if (!entry) {
            externalSample_->clear();
        } else {
            ShowPatternSample(*externalSample_, {.kind = PreviewKind::HatchPattern,
                                                 .name = shownFile_,
                                                 .fromLibrary = true,
                                                 .patternValues = entry->values});
        }
        if (!values) return;
        if (entry && external_->selectedItems().size() == 1) {
            fileScale_->setText(ToQString(cvrllst(entry->values.scale)));
            fileAngle_->setText(ToQString(ang2str(entry->values.angle, AngleKind::Absolute, drawing_.Vars().units)));
            fileDisplayScale_->setCurrentIndex(entry->values.displayScale - 1);
        } else {
            fileScale_->clear();
            fileAngle_->clear();
            fileDisplayScale_->setCurrentIndex(-1);
            fileDisplayScale_->setEnabled(false);
        }
    }

    // Only stages the pattern; Apply puts it into the drawing.
    void TakeFromLibrary(const std::string& name, bool replaces) override {
        THatchPatternData entry = THatchPatternData::CreateFromFile(drawing_, HatchPatternLibrary().FileOf(name), true);
        entry.replaces = replaces;
        // Assigning to a key that differs only in case would keep the old spelling as the key.
        // Erasing it first lets the name be taken over as the library spells it.
        entries_.erase(name);
        entries_[name] = entry;
    }

    void Convert() override {
        const FileChoice chosen = ChooseFiles({.title = GetMsg(msg::OldPatternTitle),
                                               .filter = GetMsg(msg::OldPatternFilter),
                                               .extension = GetMsg(msg::OldPatternExt),
                                               .folder = GetPathDir(PathEntry::Support),
                                               .plain = true});
        if (chosen.names.empty()) return;
        if (const Result<> converted = ConvertOldHatchPatternFile(chosen.names.front()); !converted) {
            ShowMsgDlg(converted.error().text, BoxKind::Error);
        }
        // Conversion may have written files whose entries are cached, so all of them are dropped.
        // This happens after a failure too, and the list is read from the folder again.
        fileEntries_.clear();
        FillExternal(shownFile_);
    }

    void Apply() override {
        for (auto& [name, entry] : entries_) {
            // A pending load comes before an edit. Its values are passed along as the defaults, so
            // an entry that was loaded and then edited needs no second write.
            if (entry.loadPending) {
                (void)LoadHatchPattern(drawing_, name, {.defaults = entry.values});
            } else if (entry.modified) {
                // An edit changes only the default values in the header, and is passed over if the
                // drawing no longer has the pattern.
                if (std::optional<THatchHeader> pattern = FindHatchPattern(drawing_, name)) {
                    pattern->defaults = entry.values;
                    WriteHatchHeader(*pattern);
                }
            }
            // With the marks cleared the entry counts as the drawing's own again. ShowInternal
            // reads them to decide about saving, so they are cleared before it runs.
            entry.loadPending = false;
            entry.modified = false;
            entry.replaces = false;
        }
        ShowInternal(true);
        // This can only switch the buttons off: without entries there is nothing to save, and
        // otherwise they stay as ShowInternal left them.
        save_->setEnabled(!entries_.empty() && save_->isEnabled());
        saveAs_->setEnabled(!entries_.empty() && saveAs_->isEnabled());
    }

    // The pattern that is selected becomes the one that new hatches use.
    void Accept() override {
        // Comes first because a pattern that is still to be loaded is found in the drawing only
        // after this.
        Apply();
        const std::string name = SelectedName();
        const std::optional<THatchHeader> pattern = name.empty() ? std::nullopt : FindHatchPattern(drawing_, name);
        // Without a pattern to take over, the settings for new hatches stay as they were.
        if (!pattern) return;
        HatchVars& hatch = drawing_.Vars().hatch;
        hatch.pattern = pattern->name;
        hatch.angle = pattern->defaults.angle;
        hatch.scale = pattern->defaults.scale;
    }

    // Held by reference, so the drawing must outlive the dialog.
    Drawing& drawing_;
    // The drawing's patterns as the user has arranged them, keyed without regard to case, with
    // marks for what Apply still has to do.
    Entries entries_;
    // Library files already read for a preview, apart from entries_ so that looking at a file
    // stages nothing.
    Entries fileEntries_;
    std::string shownFile_;

    // These widgets are created without a parent and pass to the dialog when Build adds them to
    // its layouts.
    QLineEdit* scale_ = new QLineEdit;
    QLineEdit* angle_ = new QLineEdit;
    QComboBox* displayScale_ = new QComboBox;
    QLabel* fileScale_ = new QLabel;
    QLabel* fileAngle_ = new QLabel;
    QComboBox* fileDisplayScale_ = new QComboBox;
};

}  // namespace

void RunHatchPatternManager(Drawing& drawing) { PatternManager(drawing).Run(); }

}  // namespace zk
