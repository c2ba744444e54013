// The hatch pattern manager: the drawing's own patterns beside the files of the library, each with a preview.
#include "text/ui/pattern_manager.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
#include "kernel/model/hatches/pattern_use.h"
#include "kernel/model/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/hatch/messages.h"
#include "text/messages.h"
#include "text/ui/pattern_sample.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

constexpr int PreviewSide = 138;
constexpr std::size_t LongestTypedValue = 81;

using Entries = std::map<std::string, THatchPatternData, LessNoCase>;

QLabel* Caption(Msg caption) {
    auto* label = new QLabel;
    SetCaption(*label, caption);
    return label;
}

class PatternManager {
public:
    explicit PatternManager(Drawing& drawing) : drawing_(drawing) {
        Build();
        const std::string current = drawing_.Vars().hatch.pattern;
        FillExternal(current);
        FillInternal(current);
    }

    void Run() {
        dialog_.mayAccept = [this] {
            Ok();
            return true;
        };
        dialog_.Run();
    }

private:
    void Build() {
        auto* columns = new QHBoxLayout;
        dialog_.Body().addLayout(columns);

        auto* internal = new QGroupBox;
        SetCaption(*internal, msg::DrawingPatterns);
        internal_->setObjectName(internal->title());
        auto* left = new QGridLayout(internal);
        left->addWidget(internal_, 0, 0, 1, 2);
        left->addWidget(internalPreview_, 1, 0, 1, 2, Qt::AlignCenter);
        QLabel* scaleLabel = Caption(msg::PatternScaleCaption);
        left->addWidget(scaleLabel, 2, 0);
        left->addWidget(scale_, 2, 1);
        scaleLabel->setBuddy(scale_);
        scale_->setObjectName(scaleLabel->text().remove(':'));
        QLabel* angleLabel = Caption(msg::PatternAngleCaption);
        left->addWidget(angleLabel, 3, 0);
        left->addWidget(angle_, 3, 1);
        angleLabel->setBuddy(angle_);
        angle_->setObjectName(angleLabel->text().remove(':'));
        QLabel* displayLabel = Caption(msg::PatternDisplayScaleCaption);
        left->addWidget(displayLabel, 4, 0);
        left->addWidget(displayScale_, 4, 1);
        displayScale_->setObjectName(displayLabel->text().remove(':'));
        auto* internalButtons = new QHBoxLayout;
        reload_ = NewButton(msg::ReloadPattern, [this] { Reload(); });
        save_ = NewButton(msg::SavePattern, [this] { Save(); });
        saveAs_ = NewButton(msg::SavePatternAs, [this] { SaveAs(); });
        purge_ = NewButton(msg::PurgePatterns, [this] { Purge(); });
        for (QPushButton* button : {reload_, save_, saveAs_, purge_}) internalButtons->addWidget(button);
        left->addLayout(internalButtons, 5, 0, 1, 2);
        columns->addWidget(internal);

        auto* external = new QGroupBox;
        SetCaption(*external, msg::LibraryPatterns);
        external_->setObjectName(external->title());
        external_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* right = new QGridLayout(external);
        right->addWidget(external_, 0, 0, 1, 2);
        right->addWidget(externalPreview_, 1, 0, 1, 2, Qt::AlignCenter);
        right->addWidget(Caption(msg::PatternScaleCaption), 2, 0);
        right->addWidget(fileScale_, 2, 1);
        right->addWidget(Caption(msg::PatternAngleCaption), 3, 0);
        right->addWidget(fileAngle_, 3, 1);
        QLabel* fileDisplayLabel = Caption(msg::PatternDisplayScaleCaption);
        right->addWidget(fileDisplayLabel, 4, 0);
        right->addWidget(fileDisplayScale_, 4, 1);
        fileDisplayScale_->setObjectName("File " + fileDisplayLabel->text().remove(':'));
        auto* externalButtons = new QHBoxLayout;
        load_ = NewButton(msg::LoadPatterns, [this] { Load(); });
        externalButtons->addWidget(NewButton(msg::ConvertOldPatterns, [this] { Convert(); }));
        externalButtons->addWidget(load_);
        right->addLayout(externalButtons, 5, 0, 1, 2);
        columns->addWidget(external);

        SetCaption(dialog_.OkButton(), msg::PatternsOk);
        SetCaption(dialog_.CancelButton(), msg::PatternsCancel);
        dialog_.AddButton(msg::PatternsApply, [this] { Apply(); });

        const ScaleList& scales = drawing_.Vars().lists.scales;
        for (int index = 1; index <= scales.count; ++index) {
            displayScale_->addItem(ToQString(ScaleName(scales, index)));
            fileDisplayScale_->addItem(ToQString(ScaleName(scales, index)));
        }
        for (QLineEdit* edit : {scale_, angle_}) {
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[,.0-9]*"), edit));
        }
        // What is typed counts at once; leaving the box shows it as it was taken.
        QObject::connect(scale_, &QLineEdit::textEdited, [this] { TakeScale(); });
        QObject::connect(angle_, &QLineEdit::textEdited, [this] { TakeAngle(); });
        QObject::connect(scale_, &QLineEdit::editingFinished, [this] { ShowInternal(true); });
        QObject::connect(angle_, &QLineEdit::editingFinished, [this] { ShowInternal(true); });
        QObject::connect(displayScale_, &QComboBox::activated, [this](int index) {
            if (THatchPatternData* entry = Selected()) {
                entry->values.displayScale = index + 1;
                entry->modified = true;
                ShowInternal(false);
            }
        });
        QObject::connect(fileDisplayScale_, &QComboBox::activated, [this](int index) {
            if (THatchPatternData* entry = FileEntry()) {
                entry->values.displayScale = index + 1;
                ShowExternal(false);
            }
        });
        QObject::connect(internal_, &QListWidget::itemSelectionChanged, [this] { ShowInternal(true); });
        QObject::connect(external_, &QListWidget::itemSelectionChanged, [this] { ShowExternal(true); });
    }

    // The drawing's own

    void FillInternal(const std::string& select) {
        entries_.clear();
        for (const THatchHeader& pattern : HatchPatterns(drawing_)) {
            entries_[pattern.name] = THatchPatternData::CreateFromHeader(pattern, false);
        }
        ListInternal(select);
    }

    void ListInternal(const std::string& select) {
        const QSignalBlocker quiet(internal_);
        internal_->clear();
        for (const auto& [name, entry] : entries_) internal_->addItem(ToQString(name));
        const auto found = internal_->findItems(ToQString(select), Qt::MatchFixedString);
        internal_->setCurrentItem(found.empty() ? nullptr : found.front());
        ShowInternal(true);
    }

    std::string SelectedName() const {
        const QListWidgetItem* current = internal_->currentItem();
        return current && current->isSelected() ? FromQString(current->text()) : std::string();
    }

    THatchPatternData* Selected() {
        const auto entry = entries_.find(SelectedName());
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    // With `values`, the edits show the entry's values again too.
    void ShowInternal(bool values) {
        const THatchPatternData* entry = Selected();
        const std::string name = SelectedName();
        for (QWidget* control : std::initializer_list<QWidget*>{scale_, angle_, displayScale_, reload_})
            control->setEnabled(entry != nullptr);
        if (entry) {
            ShowPatternSample(*internalPreview_, {.kind = PreviewKind::HatchPattern,
                                                  .name = name,
                                                  .fromLibrary = entry->loadPending,
                                                  .patternValues = entry->values});
        } else {
            internalPreview_->clear();
            scale_->clear();
            angle_->clear();
            displayScale_->setCurrentIndex(-1);
        }
        if (values && entry) {
            scale_->setText(ToQString(cvrllst(entry->values.scale)));
            angle_->setText(ToQString(ang2str(entry->values.angle, AngleKind::Absolute, drawing_.Vars().units)));
            displayScale_->setCurrentIndex(entry->values.displayScale - 1);
        }
        const bool savable =
            entry && HatchPatternExists(drawing_, name) && !entry->modified && !entry->replaces && !entry->loadPending;
        save_->setEnabled(savable);
        saveAs_->setEnabled(savable);
        purge_->setEnabled(HasUnusedHatchPatterns(drawing_));
    }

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
        const std::string typed(Trim(FromQString(angle_->text())));
        entry->values.angle =
            typed.empty() ? 0 : Str2ParserAng(typed, AngleKind::Absolute, ExprContextOf(drawing_)).value_or(0);
        entry->modified = true;
        ShowInternal(false);
    }

    void Reload() {
        const std::string name = SelectedName();
        const FilePath file = HatchPatternLibrary().FileOf(name);
        if (!FileExists(file)) return void(ShowMsgDlg(name + GetMsg(msg::LineTypeFileMissing), BoxKind::Information));
        THatchPatternData entry = THatchPatternData::CreateFromFile(drawing_, file, true);
        entry.replaces = true;
        entries_[name] = entry;
        ShowInternal(true);
    }

    void Save() {
        const std::string name = SelectedName();
        const FilePath file = HatchPatternLibrary().FileOf(name);
        if (FileExists(file) && !MayReplace(file)) return;
        SaveTo(name, file);
    }

    void SaveAs() {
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
        file.replace_extension(HatchPatternFileExt());
        if (FileExists(file) && !MayReplace(file)) return;
        SaveTo(name, file);
    }

    static bool MayReplace(const FilePath& file) {
        const std::string question = GetMsg(msg::TheHatchPatternFile) + FromUtf8(file.filename().string()) +
                                     GetMsg(msg::ExistsAlready) + "\n" + GetMsg(msg::OverwriteIt);
        return ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::Yes;
    }

    void SaveTo(const std::string& name, const FilePath& file) {
        const std::optional<THatchHeader> pattern = FindHatchPattern(drawing_, name);
        if (!pattern) return;
        if (const Result<> saved = SavePatternFile(*pattern, file); !saved) {
            ShowMsgDlg(saved.error().text, BoxKind::Error);
            return;
        }
        const std::string saved = file.stem().string();
        fileEntries_.erase(saved);
        FillExternal(saved);
    }

    void Purge() {
        const std::string question = GetMsg(msg::ReallyPurgePatterns) + "\n\n" + GetMsg(msg::PurgeCannotBeUndone);
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return;
        PurgeHatchPatterns(drawing_, true);
        FillInternal(SelectedName());
    }

    // The library's

    void FillExternal(const std::string& select) {
        const QSignalBlocker quiet(external_);
        external_->clear();
        std::vector<std::string> names = HatchPatternLibrary().Names();
        std::ranges::sort(names, LessNoCase{});
        for (const std::string& name : names) external_->addItem(ToQString(name));
        const auto found = external_->findItems(ToQString(select), Qt::MatchFixedString);
        for (QListWidgetItem* item : found) item->setSelected(true);
        if (!found.empty()) external_->setCurrentItem(found.front());
        ShowExternal(true);
    }

    // The entry of the file that is shown, made when it is first wanted.
    THatchPatternData* FileEntry() {
        const QList<QListWidgetItem*> chosen = external_->selectedItems();
        if (chosen.empty()) return nullptr;
        QListWidgetItem* current = external_->currentItem();
        if (!current || !current->isSelected()) current = chosen.back();
        const std::string name = FromQString(current->text());
        auto entry = fileEntries_.find(name);
        if (entry == fileEntries_.end()) {
            entry = fileEntries_
                        .emplace(name,
                                 THatchPatternData::CreateFromFile(drawing_, HatchPatternLibrary().FileOf(name), false))
                        .first;
        }
        shownFile_ = name;
        return &entry->second;
    }

    void ShowExternal(bool values) {
        const THatchPatternData* entry = FileEntry();
        load_->setEnabled(entry != nullptr);
        fileDisplayScale_->setEnabled(entry != nullptr);
        if (!entry) {
            externalPreview_->clear();
        } else {
            ShowPatternSample(*externalPreview_, {.kind = PreviewKind::HatchPattern,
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

    void Load() {
        std::string last;
        for (QListWidgetItem* item : external_->selectedItems()) {
            const std::string name = FromQString(item->text());
            const bool known = entries_.contains(name);
            if (known) {
                const std::string question =
                    GetMsg(msg::TheHatchPattern) + name + GetMsg(msg::LoadReplaces) + "\n" + GetMsg(msg::OverwriteIt);
                if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) continue;
            }
            THatchPatternData entry =
                THatchPatternData::CreateFromFile(drawing_, HatchPatternLibrary().FileOf(name), true);
            entry.replaces = known;
            entries_.erase(name);
            entries_[name] = entry;
            last = name;
        }
        if (!last.empty()) ListInternal(last);
    }

    void Convert() {
        const FileChoice chosen = ChooseFiles({.title = GetMsg(msg::OldPatternTitle),
                                               .filter = GetMsg(msg::OldPatternFilter),
                                               .extension = GetMsg(msg::OldPatternExt),
                                               .folder = GetPathDir(PathEntry::Support),
                                               .plain = true});
        if (chosen.names.empty()) return;
        if (const Result<> converted = ConvertOldHatchPatternFile(chosen.names.front()); !converted) {
            ShowMsgDlg(converted.error().text, BoxKind::Error);
        }
        fileEntries_.clear();
        FillExternal(shownFile_);
    }

    void Apply() {
        for (auto& [name, entry] : entries_) {
            if (entry.loadPending) {
                (void)LoadHatchPattern(drawing_, name, {.defaults = entry.values});
            } else if (entry.modified) {
                if (std::optional<THatchHeader> pattern = FindHatchPattern(drawing_, name)) {
                    pattern->defaults = entry.values;
                    WriteHatchHeader(*pattern);
                }
            }
            entry.loadPending = false;
            entry.modified = false;
            entry.replaces = false;
        }
        ShowInternal(true);
        save_->setEnabled(!entries_.empty() && save_->isEnabled());
        saveAs_->setEnabled(!entries_.empty() && saveAs_->isEnabled());
    }

    // The pattern that is selected becomes the one that new hatches use.
    void Ok() {
        Apply();
        const std::string name = SelectedName();
        const std::optional<THatchHeader> pattern = name.empty() ? std::nullopt : FindHatchPattern(drawing_, name);
        if (!pattern) return;
        HatchVars& hatch = drawing_.Vars().hatch;
        hatch.pattern = pattern->name;
        hatch.angle = pattern->defaults.angle;
        hatch.scale = pattern->defaults.scale;
    }

    Drawing& drawing_;
    Entries entries_;
    Entries fileEntries_;
    std::string shownFile_;

    Dialog dialog_{"HatchPatternManager", msg::PatternManagerTitle};
    QListWidget* internal_ = new QListWidget;
    QListWidget* external_ = new QListWidget;
    QLabel* internalPreview_ = NewPatternSample(PreviewSide, PreviewSide);
    QLabel* externalPreview_ = NewPatternSample(PreviewSide, PreviewSide);
    QLineEdit* scale_ = new QLineEdit;
    QLineEdit* angle_ = new QLineEdit;
    QComboBox* displayScale_ = new QComboBox;
    QLabel* fileScale_ = new QLabel;
    QLabel* fileAngle_ = new QLabel;
    QComboBox* fileDisplayScale_ = new QComboBox;
    QPushButton *reload_ = nullptr, *save_ = nullptr, *saveAs_ = nullptr, *purge_ = nullptr, *load_ = nullptr;
};

}  // namespace

void RunHatchPatternManager(Drawing& drawing) { PatternManager(drawing).Run(); }

}  // namespace zk
