// The line-type manager: the drawing's own line types beside the files of the library, each with a sample.
#include "text/ui/line_type_manager.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
#include "kernel/model/linetypes/line_type_use.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/model/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/messages.h"
#include "text/ui/pattern_sample.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

constexpr int SampleWidth = 260, SampleHeight = 40;

bool NameLess(const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); }

QPushButton* Button(Msg caption, std::function<void()> action) {
    auto* button = new QPushButton;
    SetCaption(*button, caption);
    QObject::connect(button, &QPushButton::clicked, std::move(action));
    return button;
}

class LineTypeManager {
public:
    explicit LineTypeManager(Drawing& drawing) : drawing_(drawing) {
        Build();
        const std::string current = LineTypeOfDrawing(drawing_, drawing_.Vars().style.lineType).name;
        FillExternal(current);
        FillInternal(current);
    }

    void Run() {
        dialog_.mayAccept = [this] {
            Apply();
            return true;
        };
        dialog_.Run();
    }

private:
    void Build() {
        auto* columns = new QHBoxLayout;
        dialog_.Body().addLayout(columns);

        auto* internal = new QGroupBox;
        SetCaption(*internal, msg::DrawingLineTypes);
        internal_->setObjectName(internal->title());
        auto* left = new QGridLayout(internal);
        left->addWidget(internal_, 0, 0, 1, 2);
        left->addWidget(internalSample_, 1, 0, 1, 2);
        SetCaption(*factorLabel_, msg::LineTypeFactorCaption);
        left->addWidget(factorLabel_, 2, 0);
        left->addWidget(factor_, 2, 1);
        factorLabel_->setBuddy(factor_);
        auto* correction = new QGroupBox;
        SetCaption(*correction, msg::EndCorrectionCaption);
        auto* correctionRow = new QHBoxLayout(correction);
        SetCaption(*correctionOn_, msg::EndCorrectionOnItem);
        SetCaption(*correctionOff_, msg::EndCorrectionOffItem);
        correctionRow->addWidget(correctionOn_);
        correctionRow->addWidget(correctionOff_);
        correctionButtons_->addButton(correctionOn_, 0);
        correctionButtons_->addButton(correctionOff_, 1);
        left->addWidget(correction, 3, 0, 1, 2);
        auto* internalButtons = new QHBoxLayout;
        reload_ = Button(msg::ReloadLineType, [this] { Reload(); });
        save_ = Button(msg::SaveLineType, [this] { Save(); });
        saveAs_ = Button(msg::SaveLineTypeAs, [this] { SaveAs(); });
        purge_ = Button(msg::PurgeLineTypes, [this] { Purge(); });
        for (QPushButton* button : {reload_, save_, saveAs_, purge_}) internalButtons->addWidget(button);
        left->addLayout(internalButtons, 4, 0, 1, 2);
        columns->addWidget(internal);

        auto* external = new QGroupBox;
        SetCaption(*external, msg::LibraryLineTypes);
        external_->setObjectName(external->title());
        auto* right = new QGridLayout(external);
        external_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        right->addWidget(external_, 0, 0, 1, 2);
        right->addWidget(externalSample_, 1, 0, 1, 2);
        auto* fileFactor = new QLabel;
        SetCaption(*fileFactor, msg::LineTypeFactorCaption);
        right->addWidget(fileFactor, 2, 0);
        right->addWidget(fileFactor_, 2, 1);
        auto* fileCorrection = new QLabel;
        SetCaption(*fileCorrection, msg::FileEndCorrectionCaption);
        right->addWidget(fileCorrection, 3, 0);
        right->addWidget(fileCorrection_, 3, 1);
        auto* externalButtons = new QHBoxLayout;
        load_ = Button(msg::LoadLineTypes, [this] { Load(); });
        externalButtons->addWidget(Button(msg::ConvertOldLineTypes, [this] { Convert(); }));
        externalButtons->addWidget(load_);
        right->addLayout(externalButtons, 4, 0, 1, 2);
        columns->addWidget(external);

        SetCaption(dialog_.OkButton(), msg::LineTypesOk);
        SetCaption(dialog_.CancelButton(), msg::LineTypesCancel);
        dialog_.AddButton(msg::LineTypesApply, [this] { Apply(); });

        factor_->setObjectName(factorLabel_->text().remove(':'));
        factor_->setValidator(new QRegularExpressionValidator(QRegularExpression("[,./0-9]*"), factor_));
        QObject::connect(factor_, &QLineEdit::editingFinished, [this] { FactorLeft(); });
        QObject::connect(correctionButtons_, &QButtonGroup::idClicked, [this](int item) {
            if (TLinePatternData* entry = Selected()) {
                entry->endCorrection = item == 0;
                entry->modified = true;
                ShowInternal(false);
            }
        });
        QObject::connect(internal_, &QListWidget::itemSelectionChanged, [this] { ShowInternal(true); });
        QObject::connect(external_, &QListWidget::itemSelectionChanged, [this] { ShowExternal(); });
    }

    // The drawing's own

    void FillInternal(const std::string& select) {
        entries_.clear();
        for (const line_desc* desc : LineTypes(drawing_).Custom()) {
            entries_[desc->name] = TLinePatternData::CreateFromDesc(*desc);
        }
        ListInternal(select);
    }

    void ListInternal(const std::string& select) {
        internal_->clear();
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_) names.push_back(name);
        std::ranges::sort(names, NameLess);
        for (const std::string& name : names) internal_->addItem(ToQString(name));
        const auto found = internal_->findItems(ToQString(select), Qt::MatchFixedString);
        internal_->setCurrentItem(found.empty() ? nullptr : found.front());
        ShowInternal(true);
    }

    // The current line is chosen only while it is selected: Ctrl+click takes the selection away and leaves it current.
    std::string SelectedName() const {
        const QListWidgetItem* current = internal_->currentItem();
        return current && current->isSelected() ? FromQString(current->text()) : std::string();
    }

    TLinePatternData* Selected() {
        const auto entry = entries_.find(SelectedName());
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    // With `settings`, the factor and the end correction are shown again too.
    void ShowInternal(bool settings) {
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
        if (settings && entry) {
            const QSignalBlocker quiet(correctionButtons_);
            (entry->endCorrection ? correctionOn_ : correctionOff_)->setChecked(true);
            factor_->setText(ToQString(tostr(entry->factor, drawing_.Vars().units.distance)));
        }
        for (QWidget* control : std::initializer_list<QWidget*>{reload_, factor_, correctionOn_, correctionOff_}) {
            control->setEnabled(entry != nullptr);
        }
        const bool savable =
            entry && FindLineTypeByName(drawing_, name) && !entry->modified && !entry->replaces && !entry->loadPending;
        save_->setEnabled(savable);
        saveAs_->setEnabled(savable);
        purge_->setEnabled(HasUnusedLineTypes(drawing_));
    }

    void FactorLeft() {
        TLinePatternData* entry = Selected();
        if (!entry) return;
        const std::string typed(Trim(FromQString(factor_->text())));
        const double factor = todis(typed.empty() ? "1" : typed, drawing_.Vars().units.distance.unitSystem)
                                  .value_or(*todis("1", drawing_.Vars().units.distance.unitSystem));
        factor_->setText(ToQString(tostr(factor, drawing_.Vars().units.distance)));
        if (factor == entry->factor) return;
        entry->factor = factor;
        entry->modified = true;
        ShowInternal(false);
    }

    void Reload() {
        const std::string name = SelectedName();
        const FilePath file = LineTypeLibrary().FileOf(name);
        if (!FileExists(file)) return void(ShowMsgDlg(name + GetMsg(msg::LineTypeFileMissing), BoxKind::Information));
        TLinePatternData entry = TLinePatternData::CreateFromFile(file, true);
        entry.replaces = true;
        entries_[name] = entry;
        ShowInternal(true);
    }

    void Save() {
        const std::string name = SelectedName();
        const FilePath file = LineTypeLibrary().FileOf(name);
        if (MayReplace(file, name + GetLineTypeFileExt())) SaveTo(name, file);
    }

    // True when there is no such file, or the user agrees to replace it.
    static bool MayReplace(const FilePath& file, const std::string& shown) {
        if (!FileExists(file)) return true;
        const std::string question =
            GetMsg(msg::TheLineTypeFile) + shown + GetMsg(msg::ExistsAlready) + "\n" + GetMsg(msg::OverwriteIt);
        return ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::Yes;
    }

    void SaveAs() {
        const std::string name = SelectedName();
        const FilePath proposal = LineTypeLibrary().FileOf(name);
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
        if (const Result<> saved = SaveLineTypeToFile(drawing_, name, file); !saved) {
            ShowMsgDlg(saved.error().text, BoxKind::Error);
            return;
        }
        FillExternal(name);
    }

    void Purge() {
        const std::string question = GetMsg(msg::ReallyPurgeLineTypes) + "\n\n" + GetMsg(msg::PurgeCannotBeUndone);
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return;
        PurgeUnusedLineTypes(drawing_, true);
        FillInternal(LineTypeOfDrawing(drawing_, drawing_.Vars().style.lineType).name);
    }

    // The library's

    void FillExternal(const std::string& select) {
        const QSignalBlocker quiet(external_);
        external_->clear();
        std::vector<std::string> names = LineTypeLibrary().Names();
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
        ShowExternal();
    }

    void ShowExternal() {
        const QList<QListWidgetItem*> chosen = external_->selectedItems();
        load_->setEnabled(!chosen.empty());
        if (chosen.size() != 1) {
            externalSample_->clear();
            fileFactor_->clear();
            fileCorrection_->clear();
            return;
        }
        const std::string name = FromQString(chosen.front()->text());
        ShowPatternSample(*externalSample_, {.kind = PreviewKind::LineType, .name = name, .fromLibrary = true});
        const TLinePatternData file = TLinePatternData::CreateFromFile(LineTypeLibrary().FileOf(name), false);
        fileCorrection_->setText(
            ToQString(GetMsg(file.endCorrection ? msg::EndCorrectionOnText : msg::EndCorrectionOffText)));
        fileFactor_->setText(ToQString(cvdisst(file.factor, drawing_.Vars().units.distance)));
    }

    void Load() {
        std::string last;
        for (QListWidgetItem* item : external_->selectedItems()) {
            const std::string name = FromQString(item->text());
            const bool known = entries_.contains(name);
            if (known) {
                const std::string question =
                    GetMsg(msg::TheLineType) + name + GetMsg(msg::LoadReplaces) + "\n" + GetMsg(msg::OverwriteIt);
                if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) continue;
            }
            TLinePatternData entry = TLinePatternData::CreateFromFile(LineTypeLibrary().FileOf(name), true);
            entry.replaces = known;
            entries_[name] = entry;
            last = name;
        }
        if (!last.empty()) ListInternal(last);
    }

    void Convert() {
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
        const QList<QListWidgetItem*> chosen = external_->selectedItems();
        FillExternal(chosen.empty() ? std::string() : FromQString(chosen.front()->text()));
    }

    void Apply() {
        FactorLeft();
        LineTypeTable& table = LineTypes(drawing_);
        for (auto& [name, entry] : entries_) {
            if (entry.loadPending) {
                LoadLineType(drawing_, name, Reload::Yes);
                entry.loadPending = false;
                entry.modified = true;
            }
            if (entry.modified) {
                entry.modified = false;
                if (const auto slot = table.SlotNamed(name, FirstCustomLineType)) {
                    line_desc desc = *table.Find(*slot);
                    desc.factor = entry.factor;
                    desc.endCorrection = entry.endCorrection;
                    table.Put(*slot, std::move(desc));
                }
            }
            entry.replaces = false;
        }
        ShowInternal(false);
        const bool any = !entries_.empty();
        save_->setEnabled(any && save_->isEnabled());
        saveAs_->setEnabled(any && saveAs_->isEnabled());
    }

    Drawing& drawing_;
    std::map<std::string, TLinePatternData> entries_;

    Dialog dialog_{"LineTypeManager", msg::LineTypeManagerTitle};
    QListWidget* internal_ = new QListWidget;
    QListWidget* external_ = new QListWidget;
    QLabel* internalSample_ = NewPatternSample(SampleWidth, SampleHeight);
    QLabel* externalSample_ = NewPatternSample(SampleWidth, SampleHeight);
    QLabel* factorLabel_ = new QLabel;
    QLineEdit* factor_ = new QLineEdit;
    QRadioButton* correctionOn_ = new QRadioButton;
    QRadioButton* correctionOff_ = new QRadioButton;
    QButtonGroup* correctionButtons_ = new QButtonGroup(&dialog_);
    QLabel* fileFactor_ = new QLabel;
    QLabel* fileCorrection_ = new QLabel;
    QPushButton *reload_ = nullptr, *save_ = nullptr, *saveAs_ = nullptr, *purge_ = nullptr, *load_ = nullptr;
};

}  // namespace

void RunLineTypeManager(Drawing& drawing) { LineTypeManager(drawing).Run(); }

}  // namespace zk
