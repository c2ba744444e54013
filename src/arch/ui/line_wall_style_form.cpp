// The dialog of the settings of walls drawn as lines, and of the named sets of them that the support folder keeps.
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include "arch/styles/line_wall_styles.h"
#include "arch/ui/messages.h"
#include "arch/ui/style_editors.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "engine/input/key_buffer.h"
#include "engine/status/status_line.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/name_dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// Beside the drawing's own settings, the list holds no more than this many styles that the user adds.
constexpr std::size_t MostAddedStyles = 60;

// The file's styles, or nothing when it is missing and the user would not have it made.
std::optional<std::vector<TLineWallStyleRec>> LoadStyles(Drawing& drawing) {
    // Asks to make a missing file and goes on with an empty list when the write or the read fails,
    // so a disk error still leaves the drawing's own settings to edit. The result holds at least
    // one record, the drawing's, and Show, Save and AddNamed count on that.
    const FilePath file = LineWallStyleFile();
    if (!FileExists(file)) {
        const std::string question = GetMsg(msg::NoLineWallStyleFile) + "\n" + GetMsg(msg::MakeLineWallStyleFile);
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return std::nullopt;
        if (const Result<> made = WriteFile(file, ""); !made) ShowMsgDlg(made.error().text, BoxKind::Error);
    }
    std::vector<TLineWallStyleRec> styles{LineWallStyleOfDrawing(drawing)};
    const auto text = ReadFile(file);
    for (TLineWallStyleRec& style : ReadLineWallStyles(text ? *text : "", drawing)) styles.push_back(std::move(style));
    return styles;
}

// Record 0 belongs to the drawing and is left out of the file, hence begin() + 1, which needs a
// list that is not empty. With records of the drawing, A and B, the file gets A and B.
void Save(const std::vector<TLineWallStyleRec>& records) {
    const std::vector<TLineWallStyleRec> styles(records.begin() + 1, records.end());
    if (const Result<> saved = SaveLineWallStyles(styles); !saved) ShowMsgDlg(saved.error().text, BoxKind::Error);
}

// The controls edit shown_, a copy of one record. Store puts the copy back into records_, Show
// takes out another, and Save writes the list. Whatever leaves a record must call Store first, or
// the edits made to it are lost.
class LineWallStyleForm {
public:
    // The controls must exist before Show fills them, so Build comes first. The dialog opens on
    // record 0, the drawing's own settings.
    LineWallStyleForm(Drawing& drawing, std::vector<TLineWallStyleRec> records)
        : drawing_(drawing), records_(std::move(records)), dialog_("LineWallStyleForm", msg::LineWallStylesTitle) {
        Build();
        Show(0);
    }

    void Run() {
        // Accepting applies the shown record to the drawing, whichever one it is, and then writes
        // the file's styles. Store comes first because both steps need what the controls hold now.
        // Changes to record 0 reach the drawing here and stay out of the file.
        dialog_.mayAccept = [this] {
            Store();
            ApplyLineWallStyle(drawing_, shown_);
            Save(records_);
            return true;
        };
        dialog_.Run();
    }

private:
    void Build() {
        auto* styles = new QGroupBox;
        SetCaption(*styles, msg::LineWallStylesGroup);
        auto* row = new QHBoxLayout(styles);
        names_ = new QComboBox;
        names_->setObjectName("names");
        names_->setEditable(true);
        row->addWidget(names_, 1);
        row->addWidget(previous_ = NewButton(msg::PreviousStyle, [this] { Step(-1); }));
        row->addWidget(next_ = NewButton(msg::NextStyle, [this] { Step(+1); }));
        row->addWidget(delete_ = NewButton(msg::DeleteLineWallStyle, [this] { Delete(); }));
        row->addWidget(NewButton(lbl::SaveLineWallStyle, [this] { SaveShown(Overwrite::Yes); }));
        row->addWidget(NewButton(msg::SaveLineWallStyleAs, [this] { SaveShown(Overwrite::No); }));
        dialog_.Body().addWidget(styles);
        // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so
        // FillNames can set the index without coming back into ShowTyped.
        QObject::connect(names_, &QComboBox::activated, [this] { ShowTyped(); });
        QObject::connect(names_->lineEdit(), &QLineEdit::returnPressed, [this] { ShowTyped(); });

        Form top(dialog_.Body());
        top.Radio(msg::LineWallKind,
                  Binding<int>([this] { return int(shown_.kind); },
                               [this](const int& kind) { shown_.kind = WallKind(kind); }),
                  {{WallKind::TwoLine, msg::TwoLineWallKind},
                   {WallKind::ThreeLine, msg::ThreeLineWallKind},
                   {WallKind::FourLine, msg::FourLineWallKind}},
                  Qt::Horizontal);
        top.Check(msg::HighlightOneFace, shown_.highlight);
        top.Action(msg::LineWallDefaults, [this] {
            const std::string name = shown_.name;
            // The reset clears the name as well, so it is kept aside and put back. The record in
            // the list stays as it was until the next Store.
            shown_ = {};
            shown_.name = name;
            dialog_.Reload();
        });
        const auto kindIs = [this](std::initializer_list<WallKind> listed) {
            // The kinds are copied into a vector because the test runs long after this call, when
            // the array behind the initializer list is gone.
            return [this, kinds = std::vector<WallKind>(listed)] {
                return std::ranges::find(kinds, shown_.kind) != kinds.end();
            };
        };
        // The kind decides which measures count: two and three lines take one overall width, while
        // four lines take an inner leaf, a cavity and an outer leaf. The rows of the other kinds
        // are disabled and keep their values.
        dialog_.EnableWhen(top.Distance(msg::LineWallWidth, shown_.width, {.min = 0}),
                           kindIs({WallKind::TwoLine, WallKind::ThreeLine}));
        dialog_.EnableWhen(top.Distance(msg::LineWallInside, shown_.inside, {.min = 0}), kindIs({WallKind::FourLine}));
        dialog_.EnableWhen(top.Distance(msg::LineWallCavity, shown_.cavity, {.min = 0}), kindIs({WallKind::FourLine}));
        dialog_.EnableWhen(top.Distance(msg::LineWallOutside, shown_.outside, {.min = 0}),
                           kindIs({WallKind::FourLine}));

        auto* looks = new QHBoxLayout;
        dialog_.Body().addLayout(looks);
        AddLook(*looks, msg::LineWallFaces, shown_.face, true);
        dialog_.EnableWhen(AddLook(*looks, msg::LineWallHighlight, shown_.highlightLook, false),
                           [this] { return shown_.highlight; });
        dialog_.EnableWhen(AddLook(*looks, msg::LineWallCentre, shown_.centre, true), kindIs({WallKind::ThreeLine}));
        dialog_.EnableWhen(AddLook(*looks, msg::LineWallCavityLines, shown_.cavityLine, true),
                           kindIs({WallKind::FourLine}));
    }

    // Binds a group of rows straight to one look inside shown_, so that member must stay at its
    // address as long as the dialog lives. The group without spacing is the highlighted face,
    // which has the choice of side in that place. The group is returned so that the caller can tie
    // it to a condition.
    QWidget& AddLook(QHBoxLayout& row, Msg title, LineWallLook& look, bool withSpacing) {
        auto* group = new QGroupBox;
        SetCaption(*group, title);
        Form rows(*group);
        rows.Colour(msg::LineWallColour, look.colour);
        rows.Name(msg::LineWallLineType, look.lineType, LineTypeNames({.sorted = true}));
        rows.Integer(msg::LineWallWeight, look.weight, {.min = 1, .max = 999});
        if (withSpacing) {
            rows.Distance(msg::LineWallSpacing, look.spacing, {.min = 0});
        } else {
            rows.Radio({},
                       Binding<int>([this] { return shown_.highlightOutside ? 1 : 0; },
                                    [this](const int& outside) { shown_.highlightOutside = outside != 0; }),
                       {{0, msg::HighlightInside}, {1, msg::HighlightOutside}}, Qt::Horizontal);
        }
        row.addWidget(group);
        return *group;
    }

    void FillNames() {
        names_->clear();
        for (const TLineWallStyleRec& record : records_) names_->addItem(ToQString(record.name));
        names_->setCurrentIndex(static_cast<int>(index_));
    }

    // Makes a record the shown one. An index past the end is cut to the last record. The index is
    // set before FillNames, which selects by it, and Reload comes last, when shown_ holds the new
    // values. What shown_ held before is overwritten without a Store.
    void Show(std::size_t index) {
        index_ = std::min(index, records_.size() - 1);
        shown_ = records_[index_];
        FillNames();
        previous_->setEnabled(index_ != 0);
        delete_->setEnabled(index_ != 0);
        next_->setEnabled(index_ + 1 < records_.size());
        dialog_.Reload();
    }

    void Store() {
        // A value still being typed reaches shown_ through this commit. The name is then taken
        // from the record, so text typed into the list of names chooses a style and does not
        // rename one.
        CommitControls(dialog_);
        shown_.name = records_[index_].name;
        records_[index_] = shown_;
    }

    void Step(int by) {
        Store();
        // The sum is signed, so stepping back from record 0 gives -1 and is refused, where an
        // unsigned index would wrap round to a huge one.
        const auto target = static_cast<std::ptrdiff_t>(index_) + by;
        if (target >= 0 && target < static_cast<std::ptrdiff_t>(records_.size()))
            Show(static_cast<std::size_t>(target));
    }

    void ShowTyped() {
        // The typed text is read before Store, whose commit works on the controls. The match is
        // exact in case, and a name that is not found leaves the shown style in place and returns
        // the focus to the box.
        const std::string typed(Trim(FromQString(names_->currentText())));
        Store();
        const auto found = std::ranges::find(records_, typed, &TLineWallStyleRec::name);
        if (found == records_.end()) return names_->setFocus();
        Show(static_cast<std::size_t>(found - records_.begin()));
    }

    void Delete() {
        // The button is disabled on record 0, and this test guards the drawing's settings a second
        // time. The file keeps the style until a save or the acceptance of the dialog writes the
        // list.
        if (index_ == 0 || !ConfirmYesNo(GetMsg(msg::ReallyDeleteLineWallStyle) + records_[index_].name + '?')) return;
        records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index_));
        // The record that moved into the gap is shown. Of records 0 to 3, deleting 2 shows the
        // former 3, while deleting 3 leaves no record at that index and shows 0.
        Show(index_ < records_.size() ? index_ : 0);
    }

    enum class Overwrite : bool { No, Yes };

    void SaveShown(Overwrite overwrite) {
        // An added style can be overwritten in place. The drawing's settings have no place in the
        // file, so Save on record 0 goes on to ask for a name, just as Save As does.
        if (index_ > 0 && overwrite == Overwrite::Yes) {
            Store();
            return Save(records_);
        }
        // The list counts the drawing's record too: 60 records are 59 added styles and leave room
        // for one more, while 61 are refused.
        if (records_.size() > MostAddedStyles) return ShowMsgNum(msg::TooManyLineWallStyles);
        std::string name;
        const bool given = AskName({.title = msg::LineWallStyleName,
                                    .maxLength = int(TLineWallStyleRec::LongestName),
                                    .dropsRefused = false,  // the name is a key in the styles' file, not a file
                                    .mayTake =
                                        [&](const std::string& typed) {
                                            if (typed.empty()) {
                                                ShowMsgNum(msg::LineWallStyleNameEmpty);
                                            } else if (typed == TLineWallStyleRec::DrawingSettings) {
                                                ShowMsgNum(msg::LineWallStyleNameStar);
                                            } else if (std::ranges::any_of(records_, [&](const auto& r) {
                                                           // Names that differ in case alone count as the same,
                                                           // so "thick" is refused beside "Thick".
                                                           return EqualNoCase(r.name, typed);
                                                       })) {
                                                ShowMsgText(GetMsg(msg::LineWallStyleNameTaken) + typed +
                                                            GetMsg(msg::LineWallStyleNameTakenEnd));
                                            } else {
                                                return true;
                                            }
                                            return false;
                                        }},
                                   name);
        if (given) AddNamed(name);
    }

    void AddNamed(const std::string& name) {
        // The commit brings typed values into shown_, but there is no Store: the edits go to the
        // new style, and the record they began from keeps what was last stored in it.
        CommitControls(dialog_);
        TLineWallStyleRec style = shown_;
        style.name = name;
        std::vector<TLineWallStyleRec> styles(records_.begin() + 1, records_.end());
        InsertLineWallStyle(styles, style);
        // The list is rebuilt around the drawing's record, which stays first while the rest takes
        // the order that the insertion gave. The new style's index is therefore known only by
        // looking up its name.
        records_.resize(1);
        records_.insert(records_.end(), styles.begin(), styles.end());
        Save(records_);
        Show(static_cast<std::size_t>(std::ranges::find(records_, name, &TLineWallStyleRec::name) - records_.begin()));
    }

    Drawing& drawing_;
    std::vector<TLineWallStyleRec> records_;  // the drawing's settings, then the file's styles in name order
    std::size_t index_ = 0;
    TLineWallStyleRec shown_;  // what the controls edit

    // Declared after shown_ and so destroyed before it, since the controls hold references into
    // shown_.
    Dialog dialog_;
    QComboBox* names_ = nullptr;
    QPushButton *previous_ = nullptr, *next_ = nullptr, *delete_ = nullptr;
};

// A key macro types the name of a style and Enter; Shift+F10 leaves everything as it was.
void ApplyTypedStyle(Drawing& drawing, const std::vector<TLineWallStyleRec>& records) {
    std::string name;
    // The name ends at Enter or when the buffer runs dry. Spaces around it are trimmed, and a name
    // that matches no record exactly leaves the drawing unchanged.
    while (KeyBufferHasKeys()) {
        const Key key = KeyBufferPop();
        if (key == Key::ShiftF10) return;
        if (key == Key::Enter) break;
        name += static_cast<char>(key);
    }
    const auto found = std::ranges::find(records, std::string(Trim(name)), &TLineWallStyleRec::name);
    if (found != records.end()) ApplyLineWallStyle(drawing, *found);
}

}  // namespace

void ShowWallStyleForm(Drawing& drawing) {
    const auto records = LoadStyles(drawing);
    if (!records) return;
    const MacroComment comment;
    // The dialog opens when a macro comment is shown or no keys wait. Otherwise the waiting keys
    // are taken as the name of a style and no dialog appears. The status line is written after
    // both.
    if (comment.IsShown() || KeyBufferAtEnd()) {
        LineWallStyleForm(drawing, *records).Run();
    } else {
        ApplyTypedStyle(drawing, *records);
    }
    wrtstat();
}

}  // namespace zk
