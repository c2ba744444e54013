/*
 * Builds a settings page for fonts, colours, hints, snapping and toolbars that edits an
 * InterfaceSettings object owned by the caller. The widgets hold references or bindings into that
 * object, so a change lands there at once, while WriteInterfaceSettings runs only from Write. Fill
 * goes the other way and brings the widgets up to date from the settings. Controls does all the
 * work and the page forwards to it. The settings object must outlive the page and stay at the same
 * address. Screen calibration is held apart, in an edit object that a hook may supply.
 */
#include "drawwindow/ui/interface_page.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "drawwindow/ui/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/caption.h"
#include "widgets/conversions.h"
#include "widgets/custom_colours.h"
#include "widgets/form.h"

namespace zk {
namespace {

int ScreenWidth() { return QApplication::primaryScreen()->size().width(); }

// Runs a modal dialog and returns nullopt when it is cancelled, so the caller can leave its field
// and its listeners alone.
std::optional<Rgb> PickColour(QWidget& parent, Rgb start) {
    const SettingsCustomColours customs;
    QColorDialog dialog(ToQColor(start), &parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Reached only after OK; a cancelled dialog returns before the custom colours are kept.
    customs.Keep();
    return FromQColor(dialog.selectedColor());
}

std::optional<FontChoice> PickFont(QWidget& parent, const FontChoice& start) {
    QFontDialog dialog(ToQFont(start), &parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQFont(dialog.selectedFont());
}

// The family is read back from the QFont, so a font without a name is described by the application
// font's family. The size is the stored one, even where the sample beside it is drawn smaller.
std::string DescribeFont(const FontChoice& font) {
    std::string text =
        GetMsg(msg::FontIs) + FromQString(ToQFont(font).family()) + GetMsg(msg::FontSize) + std::to_string(font.points);
    if (!font.style.empty()) text += GetMsg(msg::FontStyle) + font.style;
    return text;
}

// A panel that holds a value, with its caption beside it; a click on the panel edits the value.
class ValueFrame : public QWidget {
public:
    // Does not call Show, which is still pure virtual while this constructor runs; each derived
    // constructor calls it once its field is bound. The click handler may call Edit, since by then
    // the whole object exists.
    ValueFrame(const char* name, const Caption& caption) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        panel_->setObjectName(name);
        panel_->setAccessibleName(caption.text);
        panel_->setToolTip(caption.hint);
        label_->setText(caption.text);
        // The buddy lets a mnemonic in the caption move the focus to the panel.
        label_->setBuddy(panel_);
        label_->setToolTip(caption.hint);
        row->addWidget(panel_);
        row->addWidget(label_, 1);
        connect(panel_, &QToolButton::clicked, [this] { Edit(); });
    }

    // Redraws the panel from the field and never calls changed, so Fill can use it without setting
    // off listeners.
    virtual void Show() = 0;
    // Called after an accepted edit, when the field already holds the new value and the panel
    // shows it. May be empty.
    std::function<void()> changed;

protected:
    virtual void Edit() = 0;

    QToolButton* panel_ = new QToolButton;
    QLabel* label_ = new QLabel;
};

// Edits one colour in place. The frame keeps a reference and no copy, so a reset that assigns to
// the same settings object is picked up by the next Show.
class ColourFrame final : public ValueFrame {
public:
    ColourFrame(const char* name, const Caption& caption, Rgb& field) : ValueFrame(name, caption), field_(field) {
        constexpr int Width = 28, Height = 18;
        panel_->setFixedSize(Width, Height);
        Show();
    }

    void Show() override {
        // QColor::name gives the #rrggbb form, which style sheets accept as it is.
        panel_->setStyleSheet(
            QString("QToolButton { background: %1; border: 1px solid palette(mid) }").arg(ToQColor(field_).name()));
    }

private:
    void Edit() override {
        if (const std::optional<Rgb> chosen = PickColour(*this, field_)) {
            field_ = *chosen;
            Show();
            if (changed) changed();
        }
    }

    Rgb& field_;
};

// Edits one font in place, with a sample on the panel and the description as its label. The base
// gets an empty caption because Show writes the label text from the font.
class FontFrame final : public ValueFrame {
public:
    FontFrame(const char* name, FontChoice& field) : ValueFrame(name, Caption()), field_(field) {
        panel_->setText("Aa");
        label_->setWordWrap(false);
        Show();
    }

    void Show() override {
        constexpr int LargestShown = 14;
        QFont shown = ToQFont(field_);
        // Caps only the sample, so that a large font does not stretch the page: a 20 point font is
        // drawn at 14, while the label still says 20.
        shown.setPointSize(std::min(field_.points, LargestShown));
        panel_->setFont(shown);
        label_->setText(ToQString(DescribeFont(field_)));
        // The accessible name repeats the description and has to be renewed with it, or a screen
        // reader would announce the previous font.
        panel_->setAccessibleName(label_->text());
    }

private:
    void Edit() override {
        if (const std::optional<FontChoice> chosen = PickFont(*this, field_)) {
            field_ = *chosen;
            Show();
            if (changed) changed();
        }
    }

    FontChoice& field_;
};

// Setting the layout makes the box the parent of every widget already in it. The box itself has no
// parent until the caller adds it to a column of the page.
QGroupBox* NewBox(const char* name, const Caption& title, QLayout* content) {
    auto* box = new QGroupBox(title.text);
    box->setObjectName(name);
    box->setToolTip(title.hint);
    box->setLayout(content);
    return box;
}

// The lowest position is 1, so a delay set with the bar is never zero.
QSlider* NewDelayBar(const char* name) {
    constexpr int Lowest = 1, Highest = 100, Page = 5, Ticks = 10;
    auto* bar = new QSlider(Qt::Horizontal);
    bar->setObjectName(name);
    bar->setRange(Lowest, Highest);
    bar->setPageStep(Page);
    bar->setTickInterval(Ticks);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setMinimumWidth(140);
    return bar;
}

// Setting units for one slider position. Position 25 stands for a show delay of 2500 or a hide
// delay of 5000; the full range covers 100 to 10000 and 200 to 20000.
constexpr int DelayStep = 100, HideStep = 200;

}  // namespace

// Starts from the application font, so an empty name keeps its family. Style is matched in
// capitals at the two ends of the text: "BOLD ITALIC" sets both flags, "ITALIC" only the second.
QFont ToQFont(const FontChoice& font) {
    QFont made = QApplication::font();
    if (!font.name.empty()) made.setFamily(ToQString(font.name));
    // Qt rejects a point size of zero or less, hence the floor of 1.
    made.setPointSize(std::max(1, font.points));
    made.setBold(font.style.starts_with("BOLD"));
    made.setItalic(font.style.ends_with("ITALIC"));
    return made;
}

FontChoice FromQFont(const QFont& font) {
    // QFont::pointSize is -1 for a font sized in pixels; such a font is stored as 10 points.
    constexpr int Usual = 10;
    return {FromQString(font.family()), font.pointSize() > 0 ? font.pointSize() : Usual,
            FontStyleText(font.bold(), font.italic())};
}

// Holds the state behind the page and plain pointers to its widgets. Qt's parent and child tree
// owns the widgets, so nothing here deletes them.
class InterfacePage::Controls {
public:
    Controls(InterfacePage& page, InterfaceSettings& settings) : page_(page), settings_(settings) {
        // Must come before BuildKeys, which enables the calibration button by whether this pointer
        // is set.
        if (DrawWindowHooks().editCalibration) calibration_ = DrawWindowHooks().editCalibration();
        auto* columns = new QHBoxLayout(&page);
        auto* keys = new QVBoxLayout;
        auto* middle = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        for (QVBoxLayout* column : {keys, middle, right}) columns->addLayout(column);

        BuildKeys(*keys);
        BuildDrawingsAndHints(*middle);
        BuildToolbars(*right);
        for (QVBoxLayout* column : {keys, middle, right}) column->addStretch();
        // Comes last because Fill dereferences hintTypeGroup_ and snapType_, which are null until
        // BuildDrawingsAndHints has run, and walks the lists that the other builders fill.
        Fill();
    }

    // Brings every control in line with settings_. Call it whenever the settings were changed by
    // something other than the controls themselves.
    void Fill() {
        for (ValueFrame* frame : frames_) frame->Show();
        ReloadControls(page_);
        // The kind of hint is a state of the page and not a setting, so each fill goes back to the
        // hints of controls. The group was reloaded with the page while the old value still stood,
        // so it is reloaded again after the change.
        hintType_ = 0;
        ReloadControls(*hintTypeGroup_);
        ShowHintBars(false);
        ShowKeyTests();
        snapType_->setEnabled(settings_.dynamicSnap);
        for (std::size_t which = 0; which < toolbarFiles_.size(); ++which) {
            // A file can be chosen only for a toolbar whose check is both enabled and ticked; a
            // disabled check means there was no choice for that toolbar when the page was built.
            toolbarFiles_[which]->setEnabled(toolbarChecks_[which]->isEnabled() && toolbarChecks_[which]->isChecked());
        }
    }

    // Replaces the settings with defaults worked out from the screen width and the present
    // settings, then writes them at once.
    void ResetAndApply() {
        const int iconSizeBefore = settings_.iconSize;
        // Assigns into the existing object. The colour references in the frames and the pointers
        // in tests_ lead into it and stay valid.
        settings_ = InterfaceDefaults(ScreenWidth(), settings_);
        Fill();
        // The message appears only if the reset altered the size, and after Fill, so the page
        // behind it already shows the defaults.
        if (settings_.iconSize != iconSizeBefore) IconSizeChanged();
        Write();
    }

    void Write() {
        // Pending calibration goes out together with the settings; without the hook there is none
        // to apply.
        if (calibration_) calibration_->Apply();
        WriteInterfaceSettings(settings_);
    }

    // Lists the files of another folder without touching the stored choices. With no hook the list
    // is empty.
    void RefillToolbarFiles(const FilePath& folder) {
        const std::vector<std::string> files = DrawWindowHooks().listToolbarFiles
                                                   ? DrawWindowHooks().listToolbarFiles(folder)
                                                   : std::vector<std::string>{};
        for (NameCombo* combo : toolbarFiles_) {
            combo->SetNames(files);
            // New names alone do not select anything, so the bound file name is read again against
            // the new list.
            combo->Reload();
        }
    }

private:
    // Adds a colour row and enters it in frames_, without which Fill would not refresh it. The
    // frame is returned so that the caller can set its changed callback.
    ColourFrame& Colour(const char* name, Msg caption, Rgb& field, QBoxLayout& into) {
        auto* frame = new ColourFrame(name, caption, field);
        frames_.push_back(frame);
        into.addWidget(frame);
        return *frame;
    }

    void BuildKeys(QVBoxLayout& column) {
        auto* content = new QVBoxLayout;
        auto* menuFont = new FontFrame("FrMenuFont", settings_.menuFont);
        menuFont->changed = [this] { ShowKeyTests(); };
        frames_.push_back(menuFont);
        content->addWidget(menuFont);
        Colour("FrFnKeyClr", msg::KeyNameColour, settings_.functionKey, *content);

        // One kind of function key: its box, the member of InterfaceSettings with its three
        // colours, the object names of the colour frames, and the name of its test key. The frame
        // names stand in the order text, highlight, highlight text, which must match captions and
        // fields below.
        struct Group {
            const char* box;
            Msg title;
            KeyColourSet InterfaceSettings::*colours;
            const char* frames[3];
            const char* test;
        };
        const Group groups[] = {
            {"GBNormalBtn",
             msg::NormalKeys,
             &InterfaceSettings::normal,
             {"FrNTextClr", "FrNHClr", "FrNHTextClr"},
             "CSBtnN"},
            {"GBActiveBtn",
             msg::ActiveLayerKeys,
             &InterfaceSettings::activeLayer,
             {"FrALTextClr", "FrALHClr", "FrALHTextClr"},
             "CSBtnAL"},
            {"GBOnBtn",
             msg::SwitchOnKeys,
             &InterfaceSettings::switchOn,
             {"FrONTextClr", "FrONHClr", "FrONHTextClr"},
             "CSBtnON"},
            {"GBOffBtn",
             msg::SwitchOffKeys,
             &InterfaceSettings::switchOff,
             {"FrOFFTextClr", "FrOFFHClr", "FrOFFHTextClr"},
             "CSBtnOFF"},
        };
        auto* grid = new QGridLayout;
        for (int index = 0; const Group& group : groups) {
            KeyColourSet& colours = settings_.*group.colours;
            auto* rows = new QVBoxLayout;
            auto* test = new QToolButton;
            test->setObjectName(group.test);
            SetCaption(*test, msg::TestKey);
            test->setAutoRaise(true);
            test->setFocusPolicy(Qt::NoFocus);
            // Keeps the address of the colours inside settings_, so ShowKeyTests reads current
            // values each time.
            tests_.push_back({test, &colours});
            const Msg captions[] = {msg::KeyTextColour, msg::KeyHighlightColour, msg::KeyHighlightTextColour};
            Rgb* fields[] = {&colours.text, &colours.highlight, &colours.highlightText};
            for (int part = 0; part < 3; ++part) {
                Colour(group.frames[part], captions[part], *fields[part], *rows).changed = [this] { ShowKeyTests(); };
            }
            rows->addWidget(test, 0, Qt::AlignHCenter);
            // Fills two columns row by row: the fourth group has index 3 and goes to row 1, column
            // 1.
            grid->addWidget(NewBox(group.box, group.title, rows), index / 2, index % 2);
            ++index;
        }
        content->addLayout(grid);

        // The handler uses calibration_ unchecked; disabling the button when there is none is what
        // keeps it from being reached.
        auto* calibrate = NewButton(msg::CalibrationTitle, [this] { calibration_->Run(); });
        calibrate->setObjectName("ScreenCalibrationButton");
        calibrate->setEnabled(calibration_ != nullptr);
        content->addWidget(calibrate, 0, Qt::AlignLeft);
        column.addWidget(NewBox("GBMainInterface", Caption(), content));
    }

    // One pair of bars serves both kinds of hint. The radio above them sets hintType_, which
    // decides what delays the bars show and which settings a move of them writes.
    void BuildDrawingsAndHints(QVBoxLayout& column) {
        auto* area = new QVBoxLayout;
        auto* drawingFont = new FontFrame("FrDwgFont", settings_.drawingFont);
        frames_.push_back(drawingFont);
        area->addWidget(drawingFont);
        Colour("FrDwgClr", msg::DrawingAreaColour, settings_.drawingArea, *area);
        column.addWidget(NewBox("GBDwgArea", msg::DrawingAreaBox, area));

        auto* hints = new QVBoxLayout;
        Form kinds(*hints);
        hintTypeGroup_ = &kinds.Radio(Caption(), Binding<int>(hintType_),
                                      {{0, msg::HintsOfControls}, {1, msg::HintsAtSnapPoints}}, Qt::Horizontal);
        hintTypeGroup_->setObjectName("HintType");
        hintTypeGroup_->onChange = [this] { ShowHintBars(false); };
        auto* bars = new QGridLayout;
        // Lays out one bar as a row of four: caption, word for the short end, bar, word for the
        // long end.
        const auto addBar = [&](int row, const char* labelName, Msg caption, QSlider* bar) {
            auto* label = new QLabel(ToQString(GetMsg(caption)));
            label->setObjectName(labelName);
            label->setBuddy(bar);
            bars->addWidget(label, row, 0);
            bars->addWidget(new QLabel(ToQString(GetMsg(msg::HintShort))), row, 1);
            bars->addWidget(bar, row, 2);
            bars->addWidget(new QLabel(ToQString(GetMsg(msg::HintLong))), row, 3);
        };
        addBar(0, "LblHint", msg::HintShowAfter, delayBar_);
        addBar(1, "LblHintHide", msg::HintHideAfter, hideBar_);
        hints->addLayout(bars);
        // Reads hintType_ at the moment of the move, so only the chosen kind is changed: at
        // position 5 with type 1, snapHintDelay becomes 500 and hintDelay stays.
        QObject::connect(delayBar_, &QSlider::valueChanged, [this](int position) {
            (hintType_ == 0 ? settings_.hintDelay : settings_.snapHintDelay) = position * DelayStep;
        });
        QObject::connect(hideBar_, &QSlider::valueChanged, [this](int position) {
            (hintType_ == 0 ? settings_.hintHideDelay : settings_.snapHintHideDelay) = position * HideStep;
        });
        Colour("FrHintClr", msg::HintColour, settings_.hint, *hints);
        column.addWidget(NewBox("GBTooltips", msg::TooltipsBox, hints));

        auto* snap = new QVBoxLayout;
        Form checks(*snap);
        auto& mark = checks.Check(msg::DynamicSnapMark, settings_.dynamicSnap);
        mark.setObjectName("DynamicSnapCheck");
        auto& hint = checks.Check(msg::DynamicSnapHint, settings_.dynamicSnapHint);
        hint.setObjectName("DynamicSnapHintCheck");
        // Both checks share one handler, since either can decide whether the bars for snap points
        // are usable.
        mark.onChange = hint.onChange = [this] { DynamicSnapChanged(); };
        snapType_ = &checks.Radio(msg::DynamicSnapStyle, settings_.snapType,
                                  {{0, msg::DynamicSnapStar}, {1, msg::DynamicSnapSquare}}, Qt::Horizontal);
        snapType_->setObjectName("SnapTypeRadio");
        column.addWidget(NewBox("DynamicSnapBox", msg::DynamicSnapBox, snap));
    }

    // Builds the rows for the two user toolbars, then the icon size, undocked toolbar and function
    // key boxes. A toolbar may have no choice in the settings; its row is still shown but cannot
    // be edited.
    void BuildToolbars(QVBoxLayout& column) {
        const FilePath folder = GetPathOrDefault(PathEntry::Toolbars);
        const std::vector<std::string> files = DrawWindowHooks().listToolbarFiles
                                                   ? DrawWindowHooks().listToolbarFiles(folder)
                                                   : std::vector<std::string>{};
        auto* rows = new QGridLayout;
        const char* labels[] = {"LblToolbarA", "LblToolbarB"};
        const char* combos[] = {"CKeyFile1", "CKeyFile2"};
        const char* checks[] = {"ChkToolbar1", "ChkToolbar2"};
        const Msg captions[] = {msg::FirstToolbar, msg::SecondToolbar};
        for (int which = 0; which < 2; ++which) {
            std::optional<UserToolbarChoice>& toolbar = settings_.toolbars[which];
            const Caption caption(captions[which]);
            auto* label = new QLabel(caption.text);
            label->setObjectName(labels[which]);
            label->setToolTip(caption.hint);
            auto* combo = new NameCombo(files);
            combo->setObjectName(combos[which]);
            // The bindings look the toolbar up by index on each call, so they follow a reset of
            // the settings. The index is captured by value because the loop variable is gone by
            // the time they run.
            combo->BindValue(Binding<std::string>(
                [this, which] {
                    // Without a choice the first row shows "Draw" and the second "Edit". These
                    // names are for display; the setter below ignores a write then, so no choice
                    // comes into being.
                    const auto& shown = settings_.toolbars[which];
                    return shown ? shown->file : std::string(which == 0 ? "Draw" : "Edit");
                },
                [this, which](const std::string& file) {
                    if (settings_.toolbars[which]) settings_.toolbars[which]->file = file;
                }));
            label->setBuddy(combo);
            auto* check = new TZKCheckBox(msg::ToolbarShown);
            check->setObjectName(checks[which]);
            check->BindValue(
                Binding<bool>([this, which] { return settings_.toolbars[which] && settings_.toolbars[which]->shown; },
                              [this, which](const bool& on) {
                                  if (settings_.toolbars[which]) settings_.toolbars[which]->shown = on;
                              }));
            // Keeps the combo in step with a click; Fill sets the same state after a reload.
            check->onChange = [check, combo] { combo->setEnabled(check->isChecked()); };
            check->setEnabled(toolbar.has_value());
            combo->setEnabled(toolbar && toolbar->shown);
            toolbarFiles_.push_back(combo);
            toolbarChecks_.push_back(check);
            rows->addWidget(label, which, 0);
            rows->addWidget(combo, which, 1);
            rows->addWidget(check, which, 2);
        }
        rows->setColumnStretch(1, 1);
        auto* toolbars = new QVBoxLayout;
        toolbars->addLayout(rows);
        Form sizes(*toolbars);
        // The getter maps the stored size to one of the three items, so a stored 20 selects 16
        // without changing the setting.
        auto& iconSize = sizes.Radio(msg::IconSizeBox,
                                     Binding<int>([this] { return NormalIconSizeItem(settings_.iconSize); },
                                                  [this](const int& size) { settings_.iconSize = size; }),
                                     {{16, "16"}, {24, "24"}, {32, "32"}}, Qt::Horizontal);
        iconSize.setObjectName("RGIconSize");
        iconSize.onChange = [] { IconSizeChanged(); };
        column.addWidget(NewBox("GBToolbars", msg::CommandToolbarsBox, toolbars));

        auto* undocked = new QVBoxLayout;
        Form(*undocked)
            .Check(msg::HideUndockedToolbars, settings_.hideUndockedToolbars)
            .setObjectName("ChkUndockedToolbars");
        column.addWidget(NewBox("GBUndockedToolbars", msg::UndockedToolbarsBox, undocked));

        auto* classic = new QVBoxLayout;
        Form keys(*classic);
        keys.Check(msg::RaisedKeys, settings_.classicStyle).setObjectName("ChkClassicStyle");
        keys.Check(msg::ShortKeyCaptions, settings_.shortLabels).setObjectName("ChkClassicLabel");
        column.addWidget(NewBox("GBClassic", msg::FunctionKeysBox, classic));
    }

    // 24 and 32 show as themselves, anything else as 16.
    static int NormalIconSizeItem(int size) { return size == 24 || size == 32 ? size : 16; }

    // The result is dropped because the box only informs: a new icon size is taken up at the next
    // start.
    static void IconSizeChanged() { (void)ShowMsgDlg(GetMsg(msg::IconSizeNextStart), BoxKind::Information); }

    // The bars show the delays of the hints chosen above them; those of the snap points only while they are wanted.
    void ShowHintBars(bool eitherSnapBox) {
        // Setting a bar would otherwise emit valueChanged and write the rounded position back: a
        // stored delay of 550 would become 500 just by being shown.
        const QSignalBlocker quietDelay(delayBar_), quietHide(hideBar_);
        const bool ofControls = hintType_ == 0;
        // The division drops the remainder and the slider clamps to its range, so 550 shows at
        // position 5 and 0 at position 1. The stored value stays until the user moves the bar.
        delayBar_->setValue((ofControls ? settings_.hintDelay : settings_.snapHintDelay) / DelayStep);
        hideBar_->setValue((ofControls ? settings_.hintHideDelay : settings_.snapHintHideDelay) / HideStep);
        const bool snapOn = settings_.dynamicSnap || (eitherSnapBox && settings_.dynamicSnapHint);
        delayBar_->setEnabled(ofControls || snapOn);
        hideBar_->setEnabled(ofControls || snapOn);
    }

    // The bars need a new state only while they show the snap point hints; those of the controls
    // stay enabled whatever the snap checks say. The mark style is of use only with the mark on.
    void DynamicSnapChanged() {
        if (hintType_ == 1) ShowHintBars(true);
        snapType_->setEnabled(settings_.dynamicSnap);
    }

    // Each test key as a function key of its kind would look, in the menu font.
    void ShowKeyTests() {
        const QFont font = ToQFont(settings_.menuFont);
        for (const auto& [button, colours] : tests_) {
            // The font and style are set before the size is measured below, because sizeHint
            // depends on both.
            button->setFont(font);
            button->setStyleSheet(QString("QToolButton { color: %1; border: none; padding: 2px }"
                                          "QToolButton:hover { color: %2; background: %3 }")
                                      .arg(ToQColor(colours->text).name(), ToQColor(colours->highlightText).name(),
                                           ToQColor(colours->highlight).name()));
            if (DrawWindowHooks().measureKeyButton) {
                const auto [width, height] = DrawWindowHooks().measureKeyButton(settings_.menuFont);
                // The measured width is a minimum: if the hook gives 40 and the caption needs 52,
                // the key is 52 wide. The height is taken as measured.
                button->setFixedSize(std::max(width, button->sizeHint().width()), height);
            }
        }
    }

    InterfacePage& page_;
    // The caller's object, edited in place.
    InterfaceSettings& settings_;
    // Null when no hook supplies a calibration edit.
    std::unique_ptr<CalibrationEdit> calibration_;
    // Every colour and font frame of the page, for Fill to redraw.
    std::vector<ValueFrame*> frames_;
    std::vector<std::pair<QToolButton*, KeyColourSet*>> tests_;
    // Runs parallel to toolbarChecks_: the same index is the same toolbar in both, as Fill relies
    // on.
    std::vector<NameCombo*> toolbarFiles_;
    std::vector<TZKCheckBox*> toolbarChecks_;
    int hintType_ = 0;  // which hints the bars show: 0 of the controls, 1 at snap points
    RadioGroup* hintTypeGroup_ = nullptr;
    // Created with the object, so both bars exist before any builder connects or places them.
    QSlider* delayBar_ = NewDelayBar("HintDelayBar");
    QSlider* hideBar_ = NewDelayBar("HintHideDelayBar");
    RadioGroup* snapType_ = nullptr;
};

InterfacePage::InterfacePage(InterfaceSettings& settings) : controls_(std::make_unique<Controls>(*this, settings)) {
    setObjectName("TabSheet3");
}

// Defined here, where Controls is a complete type, as std::unique_ptr needs in order to delete it.
InterfacePage::~InterfacePage() = default;

void InterfacePage::Fill() { controls_->Fill(); }
void InterfacePage::ResetAndApply() { controls_->ResetAndApply(); }
void InterfacePage::Write() { controls_->Write(); }
void InterfacePage::RefillToolbarFiles(const FilePath& folder) { controls_->RefillToolbarFiles(folder); }

}  // namespace zk
