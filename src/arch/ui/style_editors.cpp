// The wall, door and window style editors: one frame, with a page for each section of the style's table of fields.
#include "arch/ui/style_editors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

#include "arch/openings/door.h"
#include "arch/openings/style_preview.h"
#include "arch/openings/window.h"
#include "arch/styles/arch_style.h"
#include "arch/styles/door_style.h"
#include "arch/styles/loaded_files.h"
#include "arch/styles/named_styles.h"
#include "arch/styles/style_fields.h"
#include "arch/styles/wall_style.h"
#include "arch/styles/window_style.h"
#include "arch/ui/messages.h"
#include "arch/ui/opening_sizes.h"
#include "arch/ui/shaded_preview.h"
#include "arch/ui/style_field_words.h"
#include "arch/walls/messages.h"
#include "arch/walls/wall_lines.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "display/output/canvas_output.h"
#include "display/regenerate.h"
#include "engine/status/status_line.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/usage/unused_styles.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/canvas/image_canvas.h"
#include "platform/desktop.h"
#include "text/messages.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/dialogs/name_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/fitting_scroll.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// What tells the editors of the kinds apart.
struct EditorKind {
    // The kind picks the list of styles in the drawing, the extension of the files and the fresh
    // style that the editor works on. The rest of the table is folders, keys and wording, so a
    // kind differs from the others by its values here and by the tests on the style's class in the
    // editor.
    EntityKind kind;
    PathEntry folder;
    PathEntry symbols;
    std::string_view showFilesKey;  // in [External Types]
    Msg title;
    Msg keepChanges;
    Msg newTitle;
    Msg purge;
    Msg nameTaken;
    Msg replace;
    Msg chooseFolder;
    TypeList toolbar;
    // Of doors and windows alone.
    std::string_view heightKey;
    // A pointer to a member, since the setting belongs to the drawing and is read anew at each
    // change. It stays null for walls, and Follow then leaves head and sill alone.
    bool TObjectDefaultsRec::*bySill = nullptr;  // whether the command places the opening by its sill
    Msg openInPlan{}, openIn3d{};
    // Bounds the rows of the opening. Follow uses it for hinged doors too and holds other doors to
    // a right angle.
    int widestOpen = 0;                 // degrees or per cent
    bool planSymbolFixesWidth = false;  // a plan symbol has no size of its own
};

constexpr EditorKind DoorEditor{.kind = EntityKind::Door,
                                .folder = PathEntry::DoorTypes,
                                .symbols = PathEntry::DoorSymbols,
                                .showFilesKey = "Doors",
                                .title = msg::DoorStylesTitle,
                                .keepChanges = msg::KeepDoorChanges,
                                .newTitle = msg::NewDoorStyleTitle,
                                .purge = msg::PurgeDoorStyles,
                                .nameTaken = msg::DoorStyleNameTaken,
                                .replace = msg::ReplaceDoorStyle,
                                .chooseFolder = msg::ChooseDoorStyleFolder,
                                .toolbar = TypeList::Doors,
                                .heightKey = "DoorHeight",
                                .bySill = &TObjectDefaultsRec::doorBySill,
                                .openInPlan = msg::DoorOpening2d,
                                .openIn3d = msg::DoorOpening3d,
                                .widestOpen = 180,
                                .planSymbolFixesWidth = true};
constexpr EditorKind WindowEditor{.kind = EntityKind::Window,
                                  .folder = PathEntry::WindowTypes,
                                  .symbols = PathEntry::WindowSymbols,
                                  .showFilesKey = "Windows",
                                  .title = msg::WindowStylesTitle,
                                  .keepChanges = msg::KeepWindowChanges,
                                  .newTitle = msg::NewWindowStyleTitle,
                                  .purge = msg::PurgeWindowStyles,
                                  .nameTaken = msg::WindowStyleNameTaken,
                                  .replace = msg::ReplaceWindowStyle,
                                  .chooseFolder = msg::ChooseWindowStyleFolder,
                                  .toolbar = TypeList::Windows,
                                  .heightKey = "WindowHeight",
                                  .bySill = &TObjectDefaultsRec::windowBySill,
                                  .openInPlan = msg::WindowOpening2d,
                                  .openIn3d = msg::WindowOpening3d,
                                  .widestOpen = 100};
constexpr EditorKind WallEditor{.kind = EntityKind::Wall,
                                .folder = PathEntry::WallTypes,
                                .symbols = PathEntry::SymbolBase,
                                .showFilesKey = "Walls",
                                .title = msg::WallStylesTitle,
                                .keepChanges = msg::KeepWallChanges,
                                .newTitle = msg::NewWallStyleTitle,
                                .purge = msg::PurgeWallStyles,
                                .nameTaken = msg::WallStyleNameTaken,
                                .replace = msg::ReplaceWallStyle,
                                .chooseFolder = msg::ChooseWallStyleFolder,
                                .toolbar = TypeList::Walls};

// The choices of the fields that are enumerations, by their keys.
const std::map<std::string_view, std::vector<CaptionedValue>>& EnumOptions() {
    // The numbers are what the style stores and what TypeNumber returns, so they must agree with
    // the enumerations of the types. A field whose key is not listed here gets a plain integer row
    // in place of a choice.
    static const std::map<std::string_view, std::vector<CaptionedValue>> options{
        {"Door Type",
         {{0, msg::HingedDoorType},
          {1, msg::DoubleDoorType},
          {2, msg::FoldingDoorType},
          {3, msg::DoubleFoldingDoorType},
          {4, msg::BypassDoorType},
          {5, msg::PocketDoorType},
          {6, msg::OverheadDoorType}}},
        {"Window Type",
         {{0, msg::FixedWindowType},
          {1, msg::CasementWindowType},
          {2, msg::AwningWindowType},
          {3, msg::HopperWindowType},
          {4, msg::DoubleHungWindowType},
          {5, msg::SlidingWindowType}}},
        {"SwingType", {{0, msg::SwingAsArc}, {1, msg::SwingAsLine}}},
        {"MuntinsEdge", {{0, msg::MuntinsFull}, {1, msg::MuntinsHalf}, {2, msg::MuntinsNone}}},
    };
    return options;
}

constexpr int PreviewSize = 200;         // pixels
constexpr int ShortestPage = 240;        // pixels
constexpr double SampleWallDepth = 144;  // as deep as the default wall

// A fixed width or a height below this would leave nothing to build.
constexpr double MinimumSize = 1e-12;

// One row of the list. A style of the drawing and a file of the same name are two entries, told
// apart by the pointer. The pointer is borrowed from the drawing's list and is stale once that
// style is removed.
struct Entry {
    std::string name;
    ArchStyle* style = nullptr;  // none for a style file of the folder
};

// The rows edit copy_, a working copy of the style that edited_ points at. Commit writes the copy
// back into the drawing, Select loads another into it, and Rebuild makes the list anew and ends in
// Select. loaded_ keeps account of what reading files brought into the drawing, so that Discard
// can release what no style took up.
class StyleEditor {
public:
    StyleEditor(Drawing& drawing, const EditorKind& kind)
        : drawing_(drawing),
          kind_(kind),
          list_(Styles(drawing).List(kind.kind)),
          extension_(GetMsg(StyleKindOf(kind.kind).extension)),
          folder_(GetPathDir(kind.folder, CreateFolder::Yes)),
          copy_(Fresh()),
          loaded_(drawing),
          dialog_(std::string(kind.showFilesKey) + "StyleForm", kind.title, {.resizable = true}) {
        // The order matters: BuildPages needs the tab widget of the frame, and Rebuild needs the
        // buttons and the rows, because it selects a style and reloads the dialog. Doors and
        // windows get their pages here once, and walls get them again at each selection.
        BuildFrame();
        BuildPages();
        Rebuild();
    }

    // Cancelling undoes nothing that was applied, loaded or purged before. The redraw therefore
    // depends on changed_ and not on how the dialog ended.
    bool Run() {
        dialog_.mayAccept = [this] {
            // Accepting is itself the answer, so changes still in the copy go into the drawing
            // without a question.
            Commit(Ask::No);
            return true;
        };
        const bool accepted = dialog_.Run();
        if (!accepted) Discard();
        Write_Ini_Bool("External Types", kind_.showFilesKey, showFiles_->isChecked());
        // From here no entry is being edited, so Source gives null while the objects are
        // regenerated.
        edited_ = -1;
        if (changed_) RedrawObjectsOfStyles();
        return accepted;
    }

private:
    // Whether Commit puts the question to the user or takes the changes as agreed.
    enum class Ask : bool { No, Yes };

    std::unique_ptr<ArchStyle> Fresh() {
        auto style = NewStyle(drawing_, kind_.kind, StyleStart::BuiltIn);
        // The list's item type is the base class, and the styles of these kinds are ArchStyle, so
        // ownership is moved over with a static cast.
        return std::unique_ptr<ArchStyle>(static_cast<ArchStyle*>(style.release()));
    }

    // Null in two cases: nothing is selected, or the selected row is a style file that the drawing
    // does not hold. Callers use it as the test for whether the row can be changed.
    ArchStyle* Source() const { return edited_ >= 0 ? entries_[edited_].style : nullptr; }
    // A style file has no source, so it counts as unchanged even though the copy holds what was
    // read from it.
    bool HasChanges() const { return Source() && !copy_->SameAs(*Source()); }
    FilePath FileOf(const std::string& name) const { return folder_ / ToUtf8(name + extension_); }

    // The list, the pages and the buttons.
    void BuildFrame() {
        auto* columns = new QHBoxLayout;
        dialog_.Body().addLayout(columns);

        auto* left = new QVBoxLayout;
        columns->addLayout(left);
        styles_ = new QListWidget;
        styles_->setObjectName("styles");
        styles_->setMinimumWidth(180);
        left->addWidget(styles_);
        showFiles_ = new QCheckBox;
        SetCaption(*showFiles_, msg::ShowStyleFiles);
        showFiles_->setChecked(Read_Ini_Bool("External Types", kind_.showFilesKey, true));
        left->addWidget(showFiles_);
        browse_ = NewButton(msg::StyleFolderButton, [this] { ChooseFolder(); });
        SetBrowseGlyph(*browse_);
        left->addWidget(browse_);

        pages_ = new QTabWidget;
        pages_->setUsesScrollButtons(false);  // every page's name shows, and the dialog is as wide as they need
        columns->addWidget(pages_, 1);

        auto* buttons = new QVBoxLayout;
        columns->addLayout(buttons);
        // Takes the button's member by reference and fills it, so that Select and Refresh can
        // enable it later. The action is a member function called on this editor when the button
        // is pressed.
        const auto add = [&](QPushButton*& button, Msg caption, void (StyleEditor::*action)()) {
            button = NewButton(caption, [this, action] { (this->*action)(); });
            buttons->addWidget(button);
        };
        add(new_, msg::StyleNewButton, &StyleEditor::New);
        add(load_, msg::StyleLoadButton, &StyleEditor::Load);
        add(save_, msg::StyleSaveButton, &StyleEditor::Save);
        add(saveAs_, msg::StyleSaveAsButton, &StyleEditor::SaveAs);
        add(setActive_, msg::StyleSetActiveButton, &StyleEditor::SetActive);
        add(apply_, msg::StyleApplyButton, &StyleEditor::Apply);
        add(revert_, msg::StyleRevertButton, &StyleEditor::Revert);
        add(purge_, msg::StylePurgeButton, &StyleEditor::Purge);
        buttons->addStretch();
        preview_ = new QLabel;
        preview_->setObjectName("preview");
        preview_->setFixedSize(PreviewSize, PreviewSize);
        preview_->setContextMenuPolicy(Qt::CustomContextMenu);  // a right click on it does not cancel
        buttons->addWidget(preview_);

        // Filling the list and setting its row emit this signal too. The flag keeps Rebuild and
        // Select from being entered again half way through their own work.
        QObject::connect(styles_, &QListWidget::currentRowChanged, [this](int row) {
            if (!rebuilding_ && row != edited_) Select(row);
        });
        // A double click on a style of the drawing makes it current, while one on a file loads it.
        // The first click has already selected the row, so Source speaks of the row under the
        // pointer.
        QObject::connect(styles_, &QListWidget::itemDoubleClicked, [this] { Source() ? SetActive() : Load(); });
        // The clicked signal comes from the user alone, so the setChecked call above does not
        // start a rebuild before the pages exist.
        QObject::connect(showFiles_, &QCheckBox::clicked, [this] { Rebuild(); });
        // Runs after a change in the dialog. Settle updates which rows can be edited, then Refresh
        // compares the copy with its source and draws the sample.
        dialog_.OnChange([this] {
            Settle();
            Refresh();
        });
    }

    // One page for each section of the table, in the order of the file. The rows point into the working copy, and are
    // made afresh when a wall's count of lines changes the table.
    void BuildPages() {
        // The open page is remembered by its index and put back at the end, cut to the pages that
        // then exist.
        const int page = pages_->currentIndex();
        while (pages_->count() > 0) {
            QWidget* old = pages_->widget(0);
            pages_->removeTab(0);
            // The page may hold the control whose signal is running, as when the count of a wall's
            // lines changes. It is hidden and taken out of the dialog now and deleted by the event
            // loop, when that signal is over.
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        // These lists point at the old rows and into the working copy. They are emptied together
        // before new rows are made, or the rules would reach values and widgets of the previous
        // table.
        forms_.clear();
        conditions_.clear();
        lowerPanes_.clear();
        distances_.clear();
        openings_.clear();
        type_.reset();

        const StyleFields fields = copy_->Fields();
        std::map<std::string, const bool*> switches;    // by key
        std::map<std::string, std::string> mainSwitch;  // by section
        for (const StyleField& field : fields) {
            if (!std::holds_alternative<bool*>(field.value)) continue;
            // Where a key occurs more than once, its first field is the one that other rows depend
            // on. The same holds for the first switch of a section, which governs that section;
            // the General section gets no such switch.
            switches.try_emplace(std::string(field.key), std::get<bool*>(field.value));
            if (IsStyleSwitch(field) && field.section != "General") mainSwitch.try_emplace(field.section, field.key);
        }

        std::map<std::string, Form*> forms;
        for (const StyleField& field : fields) {
            Form*& form = forms[field.section];
            if (!form) {
                auto* sheet = new QWidget;
                // A long page scrolls, so the list and the buttons stay in sight on a small screen.
                pages_->addTab(new FittingScroll(sheet, ShortestPage), ToQString(StyleFieldWords(field.section)));
                form = forms_.emplace_back(std::make_unique<Form>(*sheet)).get();
                // The map has one form just after the first page was made, so the extra rows go on
                // that page alone and stand above its fields.
                if (forms.size() == 1) AddWallRows(*form);
            }
            QWidget& control = AddRow(*form, field);
            std::vector<std::pair<const bool*, bool>> tests;
            // Collects what the row depends on as pairs of a switch and the state it must have.
            // With a switch that must be on and an unless flag, the row is enabled when the first
            // is true and the second false. A governor without a field of its own is left out.
            for (const auto& [key, on] : GovernorsOf(field, mainSwitch[field.section])) {
                if (const auto found = switches.find(key); found != switches.end())
                    tests.push_back({found->second, on});
            }
            if (field.unless) tests.push_back({field.unless, false});
            AddSymbolRule(field, control);
            conditions_.push_back(
                {&control,
                 [tests] { return std::ranges::all_of(tests, [](const auto& t) { return *t.first == t.second; }); }});
        }
        pages_->setCurrentIndex(std::max(0, std::min(page, pages_->count() - 1)));
        Settle();
    }

    // What a leaf or sash that is a symbol decides has no row of its own to edit.
    void AddSymbolRule(const StyleField& field, QWidget& control) {
        const OpeningStyleRec* opening = OpeningOf(*copy_);
        if (!opening) return;
        const std::string_view key = field.key;
        const bool byModel = key == kind_.heightKey || key == "DoorThickness" || key == "SashThickness" ||
                             key == "SashWidth" || key == "FixedWidth";
        // The size comes from the model in this case, so a value typed here would be overwritten
        // by the next fit.
        if (byModel) conditions_.push_back({&control, [opening] { return !opening->symbol3d.on; }});
        // An opening drawn in plan by a symbol then keeps to its fixed width.
        if (key == "DoFixedWidth") {
            conditions_.push_back({&control, [opening, byPlan = kind_.planSymbolFixesWidth] {
                                       return !opening->symbol3d.on && !(byPlan && opening->symbol2d.on);
                                   }});
        }
    }

    // A wall's count of lines and its overall width head its first page, and a door's free opening.
    void AddWallRows(Form& form) {
        if (kind_.kind == EntityKind::Door) freeOpening_ = &form.Note(msg::DoorFreeOpening, {});
        auto* wall = dynamic_cast<TWallStyleObj*>(copy_.get());
        if (!wall) return;
        form.Integer(msg::WallLineCount,
                     Binding<int>([wall] { return wall->NLines(); },
                                  [this, wall](const int& count) {
                                      // A reload can bring back the same number. Leaving here
                                      // avoids rebuilding the pages for nothing.
                                      if (count == wall->NLines()) return;
                                      wall->SetNLines(count);
                                      // The old pages, this control among them, go when the signal has ended.
                                      BuildPages();
                                  }),
                     {TWallStyleObj::FewestLines, TWallStyleObj::MostLines});
        overallWidth_ = &form.Note(msg::WallOverallWidth, {});
    }

    void Settle() {
        // A row may have several conditions, and needs them all.
        std::map<QWidget*, bool> enabled;
        // The results for a row are joined before the widget is touched. Were each condition
        // applied by itself, the last would win: a row with a failed first test and a passed
        // second would end up enabled.
        for (const Condition& condition : conditions_) {
            if (!condition.control) continue;
            auto [row, fresh] = enabled.try_emplace(condition.control.data(), true);
            row->second = row->second && condition.test();
        }
        for (const auto& [control, on] : enabled) SetRowEnabled(*control, on);
        ShowWhatTheTypeHas();
        if (const auto* wall = dynamic_cast<const TWallStyleObj*>(copy_.get()); wall && overallWidth_) {
            overallWidth_->setText(ToQString(cvdisst(wall->TotalWidth(), drawing_.Vars().units.distance)));
        }
    }

    QWidget& AddRow(Form& form, const StyleField& field) {
        const Caption caption(StyleFieldWords(field.key));
        const std::string key(field.key);
        // Each change by the user is followed by the rules that keep the style consistent.
        const auto bound = [this, key]<class T, class Field>(Field* value) {
            return Binding<T>([value] { return T(*value); },
                              [this, key, value](const T& v) {
                                  *value = Field(v);
                                  Follow(key);
                              });
        };
        // The type held by the field picks the kind of row, and within a type the key refines it,
        // as with a colour among the integers. A new type of field needs a branch here, since the
        // last branch takes it for a look and dereferences it.
        return std::visit(
            [&]<class V>(const V& value) -> QWidget& {
                if constexpr (std::is_same_v<V, bool*>) {
                    QWidget& row = form.Check(caption, bound.template operator()<bool>(value));
                    // Only some types of window open inwards, or the other way.
                    if (field.key == "OpensIn") {
                        // Types 1 to 4 of the table above: casement, awning, hopper and double
                        // hung. The test runs in Settle after the rows are made, so the row of the
                        // type may come later in the table.
                        conditions_.push_back({&row, [this] { return TypeNumber() >= 1 && TypeNumber() <= 4; }});
                    } else if (field.key == "ReverseOpening") {
                        conditions_.push_back({&row, [this] { return TypeNumber() == int(WindowType::Sliding); }});
                    }
                    return row;
                } else if constexpr (std::is_same_v<V, std::int8_t*>) {
                    if (field.key == "WallSide") return AddControlLine(form, caption, *value);
                    return form.Integer(caption, bound.template operator()<int>(value));
                } else if constexpr (std::is_same_v<V, int*>) {
                    if (field.key.ends_with("Color"))
                        return form.Colour(caption, bound.template operator()<int>(value));
                    if (field.key.starts_with("PercentOpen")) return AddOpening(form, *value, key);
                    QWidget& row = form.Integer(caption, bound.template operator()<int>(value),
                                                {int(field.limits.lowest), int(field.limits.highest)});
                    // These rows are hidden, and not just disabled, for types other than double
                    // hung.
                    if (field.key.ends_with("Lower")) lowerPanes_.push_back({&form, &row});
                    return row;
                } else if constexpr (std::is_same_v<V, double*>) {
                    // Kept by key so that Follow can reach head, sill and height whatever page
                    // they are on.
                    distances_[key] = value;
                    return form.Distance(caption, bound.template operator()<double>(value),
                                         {field.limits.lowest, field.limits.highest});
                } else if constexpr (std::is_same_v<V, EnumField>) {
                    // Remembers the field that TypeNumber reads. It is cleared with the pages,
                    // because it too points into the working copy.
                    if (field.key.ends_with(" Type")) type_ = value;
                    const Binding<int> choice([value] { return value.get(value.value); },
                                              [this, key, value](const int& v) {
                                                  value.set(value.value, v);
                                                  Follow(key);
                                              });
                    const auto options = EnumOptions().find(field.key);
                    if (options == EnumOptions().end()) return form.Integer(caption, choice);
                    return form.Choice(caption, choice, options->second);
                } else if constexpr (std::is_same_v<V, SymbolField>) {
                    return AddSymbolRows(form, field, value);
                } else {
                    return AddLookRows(form, *value);
                }
            },
            field.value);
    }

    // How far a new door stands open, in degrees; or a window, in per cent.
    QWidget& AddOpening(Form& form, int& opening, const std::string& key) {
        openings_.push_back(&opening);
        const Caption worded(key.ends_with("2D") ? kind_.openInPlan : kind_.openIn3d);
        QWidget& row = form.Integer(worded,
                                    Binding<int>([&opening] { return opening; },
                                                 [this, &opening, key](const int& v) {
                                                     opening = v;
                                                     Follow(key);
                                                 }),
                                    {0, kind_.widestOpen});
        // An overhead door does not swing, so its opening cannot be edited.
        if (kind_.kind == EntityKind::Door)
            conditions_.push_back({&row, [this] { return TypeNumber() != int(DoorType::Overhead); }});
        return row;
    }

    // Of a door or a window; -1 for a wall.
    int TypeNumber() const { return type_ ? type_->get(type_->value) : -1; }
    // Null when the table has no such distance, and Follow tests for that.
    double* DistanceOf(std::string_view key) const {
        const auto found = distances_.find(std::string(key));
        return found == distances_.end() ? nullptr : found->second;
    }

    // The head lies the height above the sill: whichever of the three the user changed, another follows. A changed
    // height moves the end that the command does not place by.
    void Follow(std::string_view key) {
        const std::string_view heightKey = kind_.heightKey;
        double* head = DistanceOf("HeadHeight");
        double* sill = DistanceOf("SillHeight");
        double* height = DistanceOf(heightKey);
        // A size of 0, or one below zero, becomes 1. This comes before the fitting and the sums,
        // so head and sill are worked out from the corrected height.
        for (double* size : {DistanceOf("FixedWidth"), height}) {
            if (size && *size < MinimumSize) *size = 1;
        }
        const bool resized = FitOpeningToSymbol(*copy_, key, drawing_);
        if (head && sill && height && kind_.bySill) {
            // With a sill of 36 and a height of 48 the head is at 84. If the height becomes 60,
            // the head moves to 96 when the opening is placed by its sill, and otherwise the sill
            // moves to 24. A head changed to 90 at a height of 48 puts the sill at 42.
            const bool bySill = drawing_.Vars().objects.*kind_.bySill;
            // A height taken from a symbol counts as changed too, though the key is then that of
            // the symbol or of a part of the frame.
            const bool heightChanged = key == heightKey || resized;
            if (key == "SillHeight" || (heightChanged && bySill)) *head = *sill + *height;
            if (key == "HeadHeight" || (heightChanged && !bySill)) *sill = *head - *height;
        }
        if (kind_.kind == EntityKind::Door) {
            // Only hinged doors swing beyond a right angle.
            const int widest = IsHinged(DoorType(TypeNumber())) ? kind_.widestOpen : SquareOpen;
            // An angle is only ever lowered. A hinged door at 120 that becomes a folding one drops
            // to the right angle and does not return to 120 when the type is changed back.
            for (int* angle : openings_) *angle = std::min(*angle, widest);
        }
        // The rules may have changed other fields than the one edited, so the rows are read again
        // from the copy.
        dialog_.Reload();
    }

    // What only doors or windows of some types have.
    void ShowWhatTheTypeHas() {
        for (int i = 0; i < pages_->count(); ++i) {
            // The page is found by its caption, so the words given for that section have to stay
            // as they are here.
            if (kind_.kind == EntityKind::Door && pages_->tabText(i) == "Trim") {
                pages_->setTabVisible(i, TypeNumber() != int(DoorType::Overhead));
            }
        }
        for (const auto& [form, row] : lowerPanes_) {
            if (row) form->Rows().setRowVisible(row, TypeNumber() == int(WindowType::DoubleHung));
        }
        if (auto* door = dynamic_cast<const TDoorStyleObj*>(copy_.get()); door && freeOpening_) {
            // Worked out from the copy at each change, so the note follows the frame before
            // anything is applied.
            freeOpening_->setText(ToQString(FreeOpening(door->record, drawing_.Vars().units.distance)));
        }
    }

    QWidget& AddControlLine(Form& form, const Caption& caption, std::int8_t& side) {
        const auto* wall = dynamic_cast<const TWallStyleObj*>(copy_.get());
        std::vector<CaptionedValue> options{{WallJustification::FirstLine, msg::ControlFirstLine},
                                            {WallJustification::Centre, msg::ControlCentre},
                                            {WallJustification::LastLine, msg::ControlLastLine},
                                            {WallJustification::SecondLine, msg::ControlSecondLine}};
        // The third line is offered only above the fewest lines. A change of the count rebuilds
        // the pages, and this list of choices with them.
        if (wall && wall->NLines() > TWallStyleObj::FewestLines) {
            options.push_back({WallJustification::ThirdLine, msg::ControlThirdLine});
        }
        return form.Choice(caption,
                           Binding<int>([wall, &side] { return wall ? wall->GetWallSide() : int(side); },
                                        [&side](const int& v) { side = std::int8_t(v); }),
                           options);
    }

    QWidget& AddSymbolRows(Form& form, const StyleField& field, const SymbolField& symbol) {
        auto* group = new QGroupBox(ToQString(StyleFieldWords(field.key)));
        Form rows(*group);
        StyleSymbol* part = symbol.symbol;
        // The knob's symbol changes only its name.
        const std::string key = field.section == "Knob" ? "Knob symbol" : std::string(field.key);
        const auto turn = [this, part, key](const bool& on) {
            part->on = on;
            // A symbol without a name is chosen first.
            if (on && part->name.empty()) ChooseSymbol(*part);
            Follow(key);
        };
        rows.Check(Caption(StyleFieldWords(symbol.switchKey)), Binding<bool>([part] { return part->on; }, turn));
        TextEdit& name = rows.Text(msg::StyleSymbolName, part->name);
        rows.Action(msg::StyleSymbolBrowse, [this, part, key, &name] {
            if (!ChooseSymbol(*part)) return;
            // The file dialog changed the name behind the control, so the control is read again
            // before the rules run.
            name.Reload();
            Follow(key);
        });
        return form.Row({}, group);
    }

    QWidget& AddLookRows(Form& form, TEntityStyleRec& look) {
        auto* group = new QGroupBox;
        SetCaption(*group, msg::HowItIsDrawn);
        Form rows(*group);
        rows.Colour(msg::StyleColour, look.colour);
        rows.Name(
            msg::StyleLineType,
            Binding<std::string>([this, &look] { return std::string(LineTypeOfDrawing(drawing_, look.lineType).name); },
                                 [this, &look](const std::string& name) {
                                     look.lineType = loaded_.UseLineType(name);
                                     // Tells loaded_ at once what the looks of the copy refer to,
                                     // since a line type chosen before may have no use now.
                                     KeepWhatTheCopyUses();
                                 }),
            LineTypeNames({.withFiles = true}));
        rows.Integer(msg::StyleLineWidth, look.weight, {.min = 0, .max = 255, .absolute = true});
        rows.Distance(msg::StyleLineSpacing, look.spacing, {.min = 0, .absolute = true});
        rows.Name(msg::StyleWinLineType,
                  Binding<std::string>(
                      [this, &look] { return std::string(WinLineTypeOfDrawing(drawing_, look.penStyle).name); },
                      [this, &look](const std::string& name) { look.penStyle = loaded_.WinLineTypeIndex(name); }),
                  WinLineTypeNames());
        rows.Distance(msg::StyleWinLineSpacing, look.penFactor, {.min = 0, .absolute = true});
        NameCombo& materials =
            rows.Name(msg::StyleMaterial,
                      Binding<std::string>([this, &look] { return MaterialNameOf(look.material); },
                                           [this, &look](const std::string& name) {
                                               const auto material = FindMaterialByName(drawing_, name);
                                               // A name that matches no material, an empty one
                                               // included, clears the material of this part.
                                               look.material = material ? material->number : NoMaterial;
                                           }),
                      MaterialNames());
        rows.Action(msg::StyleImportMaterials, [this, &look, &materials] { ImportMaterials(look, materials); });
        return form.Row({}, group);
    }

    // What is read stays in the drawing when the copy is applied, and leaves it again when the copy is given up.
    void ImportMaterials(TEntityStyleRec& look, NameCombo& materials) {
        const FileChoice chosen = ChooseFiles({.purpose = FilePurpose::OpenSeveral,
                                               .title = GetMsg(msg::ImportMaterialsTitle),
                                               .filter = GetMsg(msg::MaterialFileFilter),
                                               .extension = "ini",
                                               .folder = GetPathDir(PathEntry::MaterialBase)});
        MaterialNumber last = NoMaterial;
        for (const FilePath& file : chosen.names) {
            // A file that gives no material is passed over. Of three files with the last
            // unreadable, the part gets the material of the second.
            if (const MaterialNumber number = loaded_.UseMaterial(file.string()); number != NoMaterial) last = number;
        }
        if (last == NoMaterial) return;
        look.material = last;
        // The list of names is renewed before the reload, so that it holds the new material when
        // the row comes to show it.
        materials.SetNames(MaterialNames());
        dialog_.Reload();
        Refresh();
    }

    std::string MaterialNameOf(MaterialNumber number) const {
        if (number == NoMaterial) return {};
        // Goes from a number back to a name by trying the names of the loaded materials. A number
        // without a match gives an empty name.
        for (const std::string& name : GetLoadedMaterials(drawing_, {})) {
            const auto material = FindMaterialByName(drawing_, name);
            if (material && material->number == number) return name;
        }
        return {};
    }

    // Hands the looks of the copy to loaded_, so that a later Discard tells what they use from
    // what was read in passing. Commit calls it before the source takes the copy.
    void KeepWhatTheCopyUses() { loaded_.KeepUsed(copy_->Looks()); }

    // The drawing's styles and the files of the folder, each group or all of them in name order.
    void Rebuild() {
        // Remembers the selection by name and pointer, makes the entries and the list widget anew,
        // and selects the same entry again. Callers that want the drawing's current style selected
        // set edited_ to -1 first.
        std::string keepName;
        const ArchStyle* keepStyle = nullptr;
        if (edited_ >= 0) {
            keepName = entries_[edited_].name;
            keepStyle = entries_[edited_].style;
            // The entries are made anew, so the edit is settled while it still has its source.
            Commit(saving_ ? Ask::No : Ask::Yes);
        } else {
            std::string& current = CurrentStyleName(drawing_.Vars(), kind_.kind);
            // The current name may belong to no style. An empty list then gets a style of that
            // name, and in both cases the first style becomes current, so at least one entry
            // exists below.
            if (!list_.Find(current)) {
                if (list_.Items().empty()) list_.GetOrAddStyle(current);
                current = list_.Items().front().name;
            }
            keepName = current;
            keepStyle = static_cast<ArchStyle*>(list_.Find(current));
        }

        std::vector<Entry> files, styles;
        if (showFiles_->isChecked()) {
            std::error_code error;
            // With the error code, a folder that cannot be opened gives an empty range and the
            // list shows the drawing's styles alone.
            for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
                if (!EqualNoCase(file.path().extension().string(), extension_)) continue;
                const std::string name = FromUtf8(file.path().stem().native());
                const bool known =
                    std::ranges::any_of(files, [&](const Entry& e) { return EqualNoCase(e.name, name); });
                if (!known) files.push_back({name});
            }
        }
        for (const TStyleStringList::Item& item : list_.Items()) {
            styles.push_back({item.name, static_cast<ArchStyle*>(item.style.get())});
        }
        const auto byName = [](const Entry& a, const Entry& b) { return CompareNoCase(a.name, b.name) < 0; };
        entries_.clear();
        if (GetLoadedStylesOnTop()) {
            // With loaded styles on top, the groups are sorted apart and joined. Otherwise they
            // are joined and sorted as one, and the stable sort keeps a style of the drawing ahead
            // of a file of the same name.
            std::ranges::stable_sort(styles, byName);
            std::ranges::stable_sort(files, byName);
            entries_ = styles;
            entries_.insert(entries_.end(), files.begin(), files.end());
        } else {
            entries_ = styles;
            entries_.insert(entries_.end(), files.begin(), files.end());
            std::ranges::stable_sort(entries_, byName);
        }

        rebuilding_ = true;
        styles_->clear();
        for (const Entry& entry : entries_) {
            auto* item = new QListWidgetItem(ToQString(entry.name), styles_);
            if (!entry.style) item->setIcon(styles_->style()->standardIcon(QStyle::SP_DriveHDIcon));
        }
        MarkCurrent();
        rebuilding_ = false;
        browse_->setEnabled(showFiles_->isChecked());
        purge_->setEnabled(HasUnusedStyles(drawing_, kind_.kind));

        int row = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // The name alone would not do, since a style and its file can both be listed. If the
            // kept entry is gone, the first row is selected.
            if (EqualNoCase(entries_[i].name, keepName) && entries_[i].style == keepStyle) row = static_cast<int>(i);
        }
        // The index refers to the entries before the rebuild, and those were settled above.
        // Clearing it keeps Select from committing the copy into whatever entry now has that
        // place.
        edited_ = -1;
        Select(row);
    }

    // The drawing's current style stands in red bold.
    void MarkCurrent() {
        const std::string& current = CurrentStyleName(drawing_.Vars(), kind_.kind);
        // Sets both the mark and its absence on each row, so it can run again after SetActive
        // without a rebuild.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            QListWidgetItem* item = styles_->item(static_cast<int>(i));
            const bool isCurrent = entries_[i].style && EqualNoCase(entries_[i].name, current);
            QFont font = item->font();
            font.setBold(isCurrent);
            item->setFont(font);
            item->setForeground(isCurrent ? QBrush(Qt::red) : styles_->palette().text());
        }
    }

    void Select(int row) {
        // The entry being left is settled first, while the copy still holds its edits. From here
        // on the copy is overwritten.
        if (edited_ >= 0) Commit(saving_ ? Ask::No : Ask::Yes);
        edited_ = row;
        if (row < 0 || row >= static_cast<int>(entries_.size())) return;
        if (ArchStyle* source = entries_[row].style) {
            copy_->Assign(*source);
        } else {
            // Reading a file for display can bring in line types or materials. They are entered in
            // loaded_, and Discard can release them when the user moves on.
            std::ignore = copy_->LoadFromIniFile(FileOf(entries_[row].name), &loaded_);
        }
        rebuilding_ = true;
        styles_->setCurrentRow(row);
        rebuilding_ = false;
        // The rows of a wall point at its lines, and another style may have another number of
        // them. Doors and windows keep the same fields, so a reload is enough for them.
        if (dynamic_cast<TWallStyleObj*>(copy_.get())) BuildPages();
        const bool inDrawing = Source() != nullptr;
        // A file can be loaded, and a style of the drawing can be saved or made current, so the
        // buttons go by whether the entry has a style.
        load_->setEnabled(!inDrawing);
        save_->setEnabled(inDrawing);
        saveAs_->setEnabled(inDrawing);
        setActive_->setEnabled(inDrawing);
        // A style file is only shown.
        pages_->setEnabled(inDrawing);
        // The reload shows the new values, and Refresh then sets Apply and Revert and draws the
        // sample.
        dialog_.Reload();
        Refresh();
    }

    void Refresh() {
        apply_->setEnabled(HasChanges());
        revert_->setEnabled(HasChanges());
        ShowStylePreview3D();
    }

    // A sample of the working copy, shaded, on the picture beside the pages.
    void ShowStylePreview3D() {
        std::vector<PreviewFace> faces;
        // The class of the copy decides which sample is built. Doors and windows are set in a
        // sample wall, while a wall is shown by the depths and colours of its lines.
        if (const auto* door = dynamic_cast<const TDoorStyleObj*>(copy_.get())) {
            faces = DoorPreviewFaces(door->record, SampleWallDepth);
        } else if (const auto* window = dynamic_cast<const TWindowStyleObj*>(copy_.get())) {
            faces = WindowPreviewFaces(window->record, SampleWallDepth);
        } else if (const auto* wall = dynamic_cast<const TWallStyleObj*>(copy_.get())) {
            std::vector<SampleFace> samples;
            const TWallStyleObj::LineDepths depths = wall->Depths();
            for (std::size_t i = 0; i < depths.size(); ++i) {
                const WallStyleLine& line = wall->LineAt(i);
                // A line that inherits has no colour of its own, so the sample takes the drawing's
                // present colour.
                samples.push_back({depths[i], line.inherit ? drawing_.Vars().style.colour : line.look.colour});
            }
            faces = WallPreviewFaces(samples);
        }
        preview_->setPixmap(ShadedPreview(faces, PreviewSize));
    }

    void Commit(Ask ask) {
        // Without a source there are no changes, so a style file ends here and Source is not null
        // below. A refusal releases what was read but leaves the edits in the copy, so a caller
        // that asks must select or load afterwards.
        if (!HasChanges() || (ask == Ask::Yes && !ConfirmYesNo(GetMsg(kind_.keepChanges)))) return Discard();
        KeepWhatTheCopyUses();
        // Symbols come before the assignment, because reading them may change their names and
        // switches in the copy. The source then receives the settled values.
        BringSymbols();
        Source()->Assign(*copy_);
        changed_ = true;
    }

    // The symbols that the copy switches on come into the drawing; one that cannot be read is switched off.
    void BringSymbols() {
        bool lost = false;
        // The fields hold pointers into the copy, so writing through them changes the copy
        // although the table itself is a temporary. Symbols that are switched off are not read.
        for (const StyleField& field : copy_->Fields()) {
            const auto* symbol = std::get_if<SymbolField>(&field.value);
            if (!symbol || !symbol->symbol->on) continue;
            const auto found = ReadStyleSymbol(drawing_, symbol->symbol->name, ReadNow::Yes);
            symbol->symbol->on = found.has_value();
            if (found) symbol->symbol->name = *found;
            lost = lost || !found;
        }
        // A switch was turned off here and not by the user, so the rows must show it.
        if (lost) dialog_.Reload();
    }

    // Releases what was read from files and has found no use. It does not touch the copy: callers
    // that want the edits gone must assign or select as well.
    void Discard() { loaded_.ReleaseUnused(); }

    // Asks again after a name that will not do; nothing after an empty one.
    std::optional<std::string> AskNewName() {
        std::string name;
        const bool given = AskName({.title = kind_.newTitle,
                                    .prompt = msg::NewStylePrompt,
                                    .dropsRefused = false,
                                    .mayTake =
                                        [&](const std::string& typed) {
                                            // An empty name is let through so that the dialog can
                                            // close, and the test after it turns it into no name.
                                            if (typed.empty()) return true;
                                            if (!IsValidFileName(typed, PathAllowed::Yes)) {
                                                ShowMsgNum(msg::NotAStyleName);
                                            } else if (list_.Find(typed)) {
                                                ShowMsgNum(kind_.nameTaken);
                                            } else {
                                                return true;
                                            }
                                            return false;
                                        }},
                                   name);
        if (!given || name.empty()) return std::nullopt;
        return name;
    }

    void New() {
        // The style being left is settled before the name is asked, so giving up the name does not
        // undo that. edited_ is then cleared, and the later Rebuild has nothing more to commit.
        Commit(Ask::Yes);
        edited_ = -1;
        const auto name = AskNewName();
        if (!name) return Reselect();
        list_.Add(*name, NewStyle(drawing_, kind_.kind, StyleStart::DefaultFile));
        // The new style becomes current, and that is how Rebuild finds it to select.
        CurrentStyleName(drawing_.Vars(), kind_.kind) = *name;
        Rebuild();
    }

    // Ends the edit without a commit and selects the drawing's current style. Callers use it where
    // the edit is settled already or the old entry may be gone.
    void Reselect() {
        edited_ = -1;
        Rebuild();
    }

    void Load() {
        // Works on a file entry alone. A style of the drawing has a source and is left as it is.
        if (edited_ < 0 || Source()) return;
        const std::string name = entries_[edited_].name;
        // What was read to show the file is released first, because the load below reads the file
        // again on its own account.
        Discard();
        edited_ = -1;
        auto* style = static_cast<ArchStyle*>(list_.Find(name));
        if (style && !ConfirmYesNo(GetMsg(kind_.replace))) return Reselect();
        // A style that the user agreed to replace is filled in place, so its object stays the same
        // one in the drawing's list. A new one is added under the name of the file.
        if (!style) style = static_cast<ArchStyle*>(&list_.Add(name, NewStyle(drawing_, kind_.kind)));
        // What the file needs comes into the drawing for good.
        if (style->LoadFromIniFile(FileOf(name), nullptr)) changed_ = true;
        CurrentStyleName(drawing_.Vars(), kind_.kind) = name;
        Rebuild();
    }

    void Save() {
        if (!Source()) return;
        // The file gets the working copy, unapplied edits included. The rebuild then commits the
        // same edits to the drawing without asking, and lists the file if it is new.
        std::ignore = copy_->SaveToIniFile(FileOf(entries_[edited_].name));
        saving_ = true;
        Rebuild();
        saving_ = false;
    }

    void SaveAs() {
        if (!Source()) return;
        const auto chosen = copy_->SaveToChosenFile(FileOf(entries_[edited_].name));
        if (!chosen) return;
        Commit(Ask::No);
        const std::string name = FromUtf8(chosen->stem().native());
        auto* style = static_cast<ArchStyle*>(list_.Find(name));
        if (!style) style = static_cast<ArchStyle*>(&list_.Add(name, NewStyle(drawing_, kind_.kind)));
        // Saving under the style's own name finds the source itself, and the commit above has
        // already given it the copy.
        if (style != Source()) style->Assign(*copy_);
        CurrentStyleName(drawing_.Vars(), kind_.kind) = name;
        changed_ = true;
        Reselect();
    }

    // The working copy stays as it is, changes and all: only the list shows the new current style.
    void SetActive() {
        if (!Source()) return;
        CurrentStyleName(drawing_.Vars(), kind_.kind) = entries_[edited_].name;
        MarkCurrent();
    }

    void Apply() {
        Commit(Ask::No);
        Refresh();
        // Applied changes can alter which styles are in use, so the button is tested again.
        purge_->setEnabled(HasUnusedStyles(drawing_, kind_.kind));
    }

    void Revert() {
        if (Source()) copy_->Assign(*Source());
        // The copy equals its source by now, so what was read for the dropped edits has no use
        // left and can go.
        Discard();
        Reselect();
    }

    void Purge() {
        const std::string question = GetMsg(kind_.purge) + "\n\n" + GetMsg(msg::PurgeCannotBeUndone);
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return;
        // The edit is settled before the purge, while its source surely still exists. Afterwards
        // the entries may point at removed styles, and Reselect leaves them unread by clearing
        // edited_ before the rebuild.
        Commit(Ask::No);
        PurgeUnusedStyles(drawing_, kind_.kind, PurgeReport::Silent);
        std::string& current = CurrentStyleName(drawing_.Vars(), kind_.kind);
        // The purge may have taken the current style. The default name stands in for it, and
        // Rebuild makes sure that a style stands behind the name.
        if (!list_.Find(current)) current = GetDefaultStyleName(kind_.kind);
        changed_ = true;
        Reselect();
    }

    void ChooseFolder() {
        if (!BrowseForFolderMsg(msg::BrowseFolderTitle, kind_.chooseFolder, folder_)) return;
        SetPathDir(folder_, kind_.folder);
        Commit(Ask::Yes);
        // The row may be a file of the former folder, so the selection goes back to the drawing's
        // current style.
        Reselect();
    }

    // True when one was chosen.
    bool ChooseSymbol(StyleSymbol& symbol) {
        const std::vector<FilePath> names = ChooseFiles({.purpose = FilePurpose::Open,
                                                         .title = GetMsg(msg::ChooseStyleSymbol),
                                                         .filter = GetMsg(msg::SymbolFileFilter),
                                                         .folder = GetPathDir(kind_.symbols),
                                                         .proposal = symbol.name,
                                                         .plain = true})
                                                .names;
        if (names.empty()) return false;
        const FilePath& file = names.front();
        // The style keeps the path without its extension. Choosing a symbol also switches the part
        // on, and the file's folder is where the next choice starts.
        symbol.name = FilePath(file).replace_extension().string();
        symbol.on = true;
        SetPathDir(file.parent_path(), kind_.symbols);
        return true;
    }

    // The objects of the styles that changed take them up. Each is made anew from its entity, as an open makes it, so
    // that a door or window of a fixed width takes the width that its style now gives, and everything that the objects
    // generated is generated again: it was worked out in the styles as they were, and a door or window reads the style
    // of the wall that it cuts as well.
    void RedrawObjectsOfStyles() {
        RegenerateAndRedraw(drawing_, [this] { UpdateDisplay(drawing_, UpdateMultiViews | UpdateList | UpdateView); });
    }

    Drawing& drawing_;
    // A reference into the constants above, which outlive the editor.
    const EditorKind& kind_;
    TStyleStringList& list_;
    std::string extension_;
    FilePath folder_;
    std::unique_ptr<ArchStyle> copy_;
    TExternalLoadedFiles loaded_;
    std::vector<Entry> entries_;
    // An index into entries_, or -1 when no entry is being edited. It must be cleared or renewed
    // whenever the entries are.
    int edited_ = -1;
    // Set when a style of the drawing may look different from before. It stays set for the life of
    // the dialog, so one redraw at the end serves many changes.
    bool changed_ = false;
    bool saving_ = false;  // the list is rebuilt after a save, which asks nothing
    bool rebuilding_ = false;

    Dialog dialog_;
    struct Condition {
        // Becomes null when the widget is deleted, so a condition that outlives its row is skipped
        // in Settle.
        QPointer<QWidget> control;
        std::function<bool()> test;
    };
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Condition> conditions_;  // when each row may be edited
    QLabel* overallWidth_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* freeOpening_ = nullptr;
    std::vector<std::pair<Form*, QPointer<QWidget>>> lowerPanes_;  // of a double-hung window
    std::map<std::string, double*> distances_;                     // by key, into the working copy
    std::vector<int*> openings_;
    std::optional<EnumField> type_;
    QListWidget* styles_ = nullptr;
    QCheckBox* showFiles_ = nullptr;
    QPushButton* browse_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QPushButton *new_ = nullptr, *load_ = nullptr, *save_ = nullptr, *saveAs_ = nullptr, *setActive_ = nullptr,
                *apply_ = nullptr, *revert_ = nullptr, *purge_ = nullptr;
};

bool RunEditor(Drawing& drawing, const EditorKind& kind) {
    // Stays false if the editor is not run at all.
    bool accepted = false;
    RunStyleEditor(drawing, kind.kind, [&] { accepted = StyleEditor(drawing, kind).Run(); });
    // Updated after a cancel as well, since New, Load, Purge and Set Current change the styles of
    // the drawing at once.
    UpdateTypesToolbar(kind.toolbar);
    return accepted;
}

}  // namespace

bool RunDoorStyleEditor(Drawing& drawing) { return RunEditor(drawing, DoorEditor); }
bool RunWindowStyleEditor(Drawing& drawing) { return RunEditor(drawing, WindowEditor); }
bool RunWallStyleEditor(Drawing& drawing) { return RunEditor(drawing, WallEditor); }

}  // namespace zk
