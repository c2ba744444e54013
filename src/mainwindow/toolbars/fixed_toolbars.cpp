/*
 * Fills the program's built-in toolbars from constant tables whose rows name an icon and either a
 * menu item or a command code. Standard buttons trigger their menu item and take their enabled
 * state from it; buttons of the other toolbars clear the key buffer and send their code, sometimes
 * with a key to follow. State comes back by events: when the program waits for input or another
 * drawing is activated, the view, switch and projection toolbars read the current drawing again
 * and correct their buttons. Buttons are made late, so code that reaches for one must first see
 * that the content exists.
 */
#include "mainwindow/toolbars/fixed_toolbars.h"

#include <QToolButton>
#include <array>
#include <cctype>
#include <utility>

#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/strings.h"
#include "commands/command_table.h"
#include "edit2d/messages.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/keys/classic_interface.h"
#include "mainwindow/keys/messages.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/toolbars/messages.h"
#include "platform/desktop.h"
#include "text/spelling/speller.h"

namespace zk {
namespace {

constexpr std::string_view StandardSection = "Standard Toolbar";
constexpr std::string_view RenderingSection = "Rendering Toolbar";

// The icon name is also the button's key in the settings section, so changing one changes the
// other. The id is the button's index in buttons_, and menuItem names the item that the button
// stands in for; the drawing order button has none, as it opens a menu of its own.
struct StandardButton {
    int id;  // -1 for a separator
    std::string_view icon, menuItem;
};

// clang-format off
constexpr StandardButton StandardButtons[] = {
    {0, "STD_NewFile", "mNew"}, {1, "STD_OpenFile", "mOpen"}, {2, "STD_Save", "mSave"}, {-1, {}, {}},
    {3, "STD_Print", "mPrint"}, {4, "STD_SpellCheck", "mSpellCheck"}, {-1, {}, {}},
    {8, "STD_ClipboardSelect", "mEditSelect"}, {5, "STD_Cut", "mEditCut"}, {6, "STD_Copy", "mEditCopy"},
    {7, "STD_Paste", "mEditPaste"}, {-1, {}, {}},
    {9, "STD_Undo", "mEditUndo"}, {10, "STD_Redo", "mEditRedo"}, {-1, {}, {}},
    {11, "STD_InsertXRef", "mInsXRef"}, {12, "STD_InsertBMP", "mInsPic"}, {13, "STD_Hyperlink", "mHyperLink"},
    {-1, {}, {}},
    {14, "STD_order", {}}, {-1, {}, {}},
    {15, "std_help", "mHelpZandrik"}, {-1, {}, {}},
};
// clang-format on

constexpr int ArrangeButton = 14, SpellCheckButton = 4, XRefButton = 11, HyperlinkButton = 13;
// Ids between these two, ends included, need an open drawing. That leaves out new, open and help
// (0, 1 and 15), and the drawing order entries (16 to 20), which are reached through their own
// button.
constexpr int FirstDrawingButton = 2, LastDrawingButton = 14;

// An entry of the drawing order menu: choosing it starts EditEntities and feeds it this key. The
// table's order is the menu's order, while the ids only give places in buttons_.
struct ArrangeEntry {
    int id;
    std::string_view icon;
    Label label;
    Key key;
};

constexpr ArrangeEntry ArrangeEntries[] = {
    {18, "STD_inFront", lbl::DrawAfter, Key::F10},    {19, "STD_behind", lbl::DrawBefore, Key::ShiftF1},
    {16, "STD_tofront", lbl::DrawLast, Key::ShiftF3}, {17, "STD_toback", lbl::DrawFirst, Key::ShiftF4},
    {20, "STD_swap", lbl::SwapOrder, Key::ShiftF6},
};

constexpr CommandCode EditEntities = tool::Move;

struct CodeButton {
    CommandCode code;
    Msg hint;
    std::string_view icon;
};

// Keys are dropped while a plot is placed, and without a drawing.
void SendCode(CommandCode code) {
    // Both tests come before the clear, so a refused press leaves the keys already typed in the
    // buffer.
    if (!DrawingTakesButtons() || !PanelTakesClicks()) return;
    KeyBufferClear();
    SendCommand(code);
}

}  // namespace

// ---- the standard toolbar

TStandardToolbar::TStandardToolbar(QMainWindow& window, MenuBar& menus)
    : TUserDefinedToolbar(window, "TBStandard", mnu::StandardToolbar, Role::Standard), menus_(menus) {}

// Each button is whole before it joins the toolbar, which would otherwise bring it up to date for every property. A
// button that is hidden now stays hidden the whole run, so it never joins the toolbar, which would make it a widget.
void TStandardToolbar::Fill() {
    for (const StandardButton& row : StandardButtons) {
        if (row.id < 0) {
            addSeparator();
            continue;
        }
        auto* button = new QAction(Images().IconOf(row.icon), {}, this);
        buttons_[static_cast<std::size_t>(row.id)] = button;
        // These two get an action all the same, so that Button(id) is there for Follow and
        // SetButtonEnabled, but no setting can show them.
        const bool neverShown = row.id == XRefButton || row.id == HyperlinkButton;
        button->setVisible(!neverShown && Read_Ini_Bool(StandardSection, row.icon, true));
        if (row.id == ArrangeButton) {
            ShowArrangeEntries(*button);
        } else if (QAction* item = menus_.FindMenuItem(row.menuItem)) {
            button->setText(item->text().remove('&'));
            button->setToolTip(item->statusTip());
            button->setStatusTip(item->statusTip());
            // The item is the connection's context as well as what the lambda captures, so the
            // connection ends with the item and a press cannot reach a deleted one.
            connect(button, &QAction::triggered, item, [item] {
                KeyBufferClear();
                item->trigger();
            });
            // Any change of the menu item, such as its being disabled, brings the button up to
            // date without anyone polling it.
            connect(item, &QAction::changed, button, [this, id = row.id] { Follow(id); });
        }
        Follow(row.id);
        // This must come before the visibility test below: without a dictionary the button is
        // hidden here and so does not join the toolbar.
        if (row.id == SpellCheckButton) KeepSpellCheckWhileSpeller();
        if (button->isVisible()) addAction(button);
    }
    // The settings may have hidden the button, in which case it never joined and the toolbar has
    // no look to set for it.
    if (actions().contains(Button(ArrangeButton)))
        SetButtonPopupMode(*this, *Button(ArrangeButton), QToolButton::InstantPopup);

    KeepFixedButtons();
    LoadToolbarFile(Read_Ini_String("KeyFile", "Standard"), Appending::Yes);
    // Remembers which drawing state the buttons were just made in, so that the next
    // EnableDrawingButtons with that same state can skip its work.
    madeFor_ = drawingOpen_;
}

// The drawing order button only opens its entries.
void TStandardToolbar::ShowArrangeEntries(QAction& arrange) {
    arrange.setText(ToQString(LblGetText(lbl::DrawingOrder)));
    arrange.setToolTip(ToQString(LblGetHint(lbl::DrawingOrder)));
    arrange.setStatusTip(arrange.toolTip());
    // The toolbar owns the menu, because QAction::setMenu does not take ownership of it.
    auto* entries = new QMenu(this);
    for (const ArrangeEntry& entry : ArrangeEntries) {
        QAction* action = entries->addAction(Images().IconOf(entry.icon), ToQString(LblGetText(entry.label)));
        action->setToolTip(ToQString(LblGetHint(entry.label)));
        action->setStatusTip(action->toolTip());
        buttons_[static_cast<std::size_t>(entry.id)] = action;
        connect(action, &QAction::triggered, this, [key = entry.key] {
            KeyBufferClear();
            PostCommandKeys(EditEntities, std::array{key});
        });
    }
    arrange.setMenu(entries);
}

// Before the buttons exist this only notes the state, which Fill then uses through Follow.
void TStandardToolbar::EnableDrawingButtons(bool on) {
    drawingOpen_ = on;
    if (!HasContent()) return;  // the buttons follow when they are made
    // Buttons made since the drawing was last shown were made in its state, with a look for a dictionary.
    if (std::exchange(madeFor_, std::nullopt) == on) return;
    for (int id = FirstDrawingButton; id <= LastDrawingButton; ++id) Follow(id);
    KeepSpellCheckWhileSpeller();
}

// Shown where the settings show it, and only while there is a dictionary to check against.
void TStandardToolbar::KeepSpellCheckWhileSpeller() {
    QAction* button = Button(SpellCheckButton);
    // This only hides the button and never shows it, so a choice in the settings to hide it
    // stands.
    if (button->isVisible() && !SpellingAvailable()) button->setVisible(false);
}

void TStandardToolbar::SetButtonEnabled(int id, bool on, std::string_view hint) {
    if (id < 0 || id >= ButtonCount) return;
    // A caller may come before the toolbar was ever shown, so the buttons are made first. What is
    // set here lasts until the next Follow of the same id, which works out the enabled state anew.
    // An empty hint leaves the tip as it is.
    MakeContent();
    Button(id)->setEnabled(on);
    if (!hint.empty()) Button(id)->setToolTip(ToQString(hint));
}

// A button can do what its menu item can, and those that work on a drawing need one.
void TStandardToolbar::Follow(int id) {
    QAction* button = Button(id);
    // The drawing order button has no menu item to look up, so the drawing alone decides.
    if (id == ArrangeButton) return button->setEnabled(drawingOpen_);
    // The result is used unchecked, so the id must be in the table; ids 0 to 15 are, and Follow is
    // called with no others. A row whose menu item is not found leaves its button disabled.
    const StandardButton* row = std::ranges::find(StandardButtons, id, &StandardButton::id);
    const QAction* item = menus_.FindMenuItem(row->menuItem);
    const bool needsDrawing = id >= FirstDrawingButton && id <= LastDrawingButton;
    button->setEnabled(item && item->isEnabled() && (drawingOpen_ || !needsDrawing));
}

// ---- rows of code buttons

CodeToolbar::CodeToolbar(QMainWindow& window, const char* name, MenuText title)
    : MadeWhenShown(ToQString(MenuCaptionText(title)), window) {
    setObjectName(name);
    setIconSize(QSize(images_.IconSize(), images_.IconSize()));
}

// Makes the action but does not add it: the caller connects it, sets its visibility or check, and
// then places it. Availability is read once, at this moment. The code goes into the action's data,
// where the view toolbar reads it at each press.
QAction* CodeToolbar::AddCode(CommandCode code, Msg hint, std::string_view icon) {
    auto* action = new QAction(images_.IconOf(icon), ToQString(GetMsg(hint)), this);
    Availability now = CheckCommand(code);
    // The text for an unavailable command is made from this field, so an empty one is filled with
    // the button's hint first.
    if (now.what.empty()) now.what = GetMsg(hint);
    action->setStatusTip(now.available ? action->text() : ToQString(NotAvailableText(now)));
    action->setToolTip(action->statusTip());
    action->setEnabled(now.available);
    action->setData(CodeOf(code));
    return action;
}

// ---- the view toolbar

TContextViewToolbar::TContextViewToolbar(QMainWindow& window) : CodeToolbar(window, "TBView", mnu::ViewToolbar) {
    // The generic parameters let one callback serve events with different arguments.
    const auto rebuild = [this](auto&&...) { RebuildViewButtons(); };
    subscriptions_.push_back(Events().waitingForInput.Listen(rebuild));
    subscriptions_.push_back(Events().drawingActivated.Listen(rebuild));
}

// Runs each time the program waits for input, so it must cost little when nothing changed. Buttons
// are remade only when the projection calls for another set: perspective has walking and looking,
// parallel kinds have turning, and other kinds have neither. Without a drawing it builds for the
// plan view.
void TContextViewToolbar::RebuildViewButtons() {
    // A hidden toolbar leaves builtFor_ alone, so the first event after it is shown still sees the
    // difference and rebuilds.
    if (isHidden()) return;
    const Drawing* drawing = FindCurrentDrawing();
    const ProjectionKind kind = drawing ? drawing->Vars().view.projection : ProjectionKind::Plan;
    // Going from one parallel kind to another needs the same buttons, so only the clip button is
    // refreshed. builtFor_ then keeps the earlier kind, which does no harm because the next
    // comparison is again by family.
    const bool sameFamily = builtFor_ && IsParallelViewKind(*builtFor_) && IsParallelViewKind(kind);
    if (builtFor_ == kind || sameFamily) return RefreshClipButton();

    setUpdatesEnabled(false);
    clear();
    // Perspective gets no clip button, so a pointer kept from the last set would let
    // RefreshClipButton change an action that is no longer on the toolbar.
    clipButton_ = nullptr;
    builtFor_ = kind;
    // Some buttons go on to a key of the command that their code starts.
    const auto add = [this](CommandCode code, Msg hint, std::string_view icon, Key then = Key::None) {
        QAction* button = AddCode(code, hint, icon);
        // The code is read from the button at the press, not captured, because RefreshClipButton
        // swaps the clip button's code between on and off.
        connect(button, &QAction::triggered, this,
                [this, button, then] { Send(CommandCode{button->data().toInt()}, then); });
        addAction(button);
        return button;
    };
    add(cmd::Redraw, msg::RefreshViewHint, "STD_REFRESH");
    addSeparator();
    add(cmd::ShowInViewer, msg::ObjectViewerHint, "ObjectViewer");
    add(cmd::ShadingSettings, msg::ShadedHint, "OpenGLShader", Key::F1);
    add(cmd::HideLines, msg::HiddenLinesHint, "HLR", Key::F1);
    addSeparator();
    add(cmd::GotoViewAgain, msg::AddViewHint, "AddView", Key::ShiftF5);
    add(cmd::GotoViewAgain, msg::UpdateViewHint, "UpdateView", Key::ShiftF6);
    addSeparator();
    if (kind != ProjectionKind::Perspective) {
        add(tool::ClipCube, msg::NewClipCubeHint, "ClipCubeNew", Key::F2);
        clipButton_ = add(cmd::ClipCubeOn, msg::ClipCubeHint, "ClipCubeOff");
        addSeparator();
    }
    if (kind == ProjectionKind::Perspective) {
        // Walking codes are counted from WalkFirst, and the numbers follow the command table, not
        // the order of the buttons: the third button, step left, sends WalkFirst + 6.
        const auto walk = [](int step) { return CommandCode{CodeOf(cmd::WalkFirst) + step}; };
        for (const CodeButton& row : {CodeButton{walk(0), msg::WalkForwardHint, "WALKFWD"},
                                      {walk(1), msg::WalkBackHint, "WALKBACK"},
                                      {walk(6), msg::StepLeftHint, "STEPLEFT"},
                                      {walk(7), msg::StepRightHint, "STEPRIGHT"},
                                      {walk(4), msg::StepUpHint, "STEPUP"},
                                      {walk(5), msg::StepDownHint, "STEPDOWN"},
                                      {walk(8), msg::LookUpHint, "LOOKUP"},
                                      {walk(9), msg::LookDownHint, "LOOKDOWN"},
                                      {walk(2), msg::LookLeftHint, "LOOKLEFT"},
                                      {walk(3), msg::LookRightHint, "LOOKRIGHT"}}) {
            add(row.code, row.hint, row.icon);
        }
    } else if (IsParallelViewKind(kind)) {
        // Here the steps run in button order, from TurnViewFirst to TurnViewFirst + 5, in pairs
        // for the X, Y and Z axes.
        const auto turn = [](int step) { return CommandCode{CodeOf(cmd::TurnViewFirst) + step}; };
        for (const CodeButton& row : {CodeButton{turn(0), msg::TurnUpXHint, "ROTATEPOSX"},
                                      {turn(1), msg::TurnDownXHint, "ROTATENEGX"},
                                      {turn(2), msg::TurnUpYHint, "ROTATEPOSY"},
                                      {turn(3), msg::TurnDownYHint, "ROTATENEGY"},
                                      {turn(4), msg::TurnUpZHint, "ROTATEPOSZ"},
                                      {turn(5), msg::TurnDownZHint, "ROTATENEGZ"}}) {
            add(row.code, row.hint, row.icon);
        }
    }
    // The clip button was added as if clipping were off, so it is matched to the drawing before
    // the toolbar paints again.
    RefreshClipButton();
    setUpdatesEnabled(true);
}

// The icon shows the present state while the data holds the opposite command: with clipping on,
// the button shows "ClipCubeOn" and its next press sends ClipCubeOff.
void TContextViewToolbar::RefreshClipButton() {
    if (!clipButton_) return;
    const Drawing* drawing = FindCurrentDrawing();
    const bool on = drawing && drawing->Vars().view.clipOn;
    clipButton_->setIcon(images_.IconOf(on ? "ClipCubeOn" : "ClipCubeOff"));
    clipButton_->setData(CodeOf(on ? cmd::ClipCubeOff : cmd::ClipCubeOn));
}

// A tool with a key to follow gets both in one post. Any other command is sent first and its key
// after it, as a menu key. Without a following key the code goes alone.
void TContextViewToolbar::Send(CommandCode code, Key then) {
    if (!DrawingTakesButtons()) return;
    KeyBufferClear();
    if (IsTool(code) && then != Key::None) return PostCommandKeys(code, std::array{then});
    SendCommand(code);
    if (then != Key::None) SendMenuKey(then);
}

// ---- the switches

namespace {

// This list, SwitchCodes and the letters of StatusLettersOf run in parallel, with one index
// standing for the same switch in all three. A switch added or moved in one must be added or moved
// in the others, and RefreshToggles also counts on walls being at index 1.
constexpr Msg SwitchMessages[] = {msg::SnapSwitch,  msg::WallsSwitch,  msg::OrthoSwitch,    msg::TextSwitch,
                                  msg::HatchSwitch, msg::WeightSwitch, msg::LineTypeSwitch, msg::DimensionSwitch,
                                  msg::FillSwitch,  msg::ImageSwitch};
// Text to fill, indices 3 to 8, are consecutive codes from ShowTextSwitch, so fill at index 8 is
// ShowTextSwitch + 5.
constexpr CommandCode SwitchCodes[] = {cmd::ToggleGridSnap,
                                       cmd::ToggleWalls,
                                       cmd::ToggleOrtho,
                                       cmd::ShowTextSwitch,
                                       CommandCode{CodeOf(cmd::ShowTextSwitch) + 1},
                                       CommandCode{CodeOf(cmd::ShowTextSwitch) + 2},
                                       CommandCode{CodeOf(cmd::ShowTextSwitch) + 3},
                                       CommandCode{CodeOf(cmd::ShowTextSwitch) + 4},
                                       CommandCode{CodeOf(cmd::ShowTextSwitch) + 5},
                                       cmd::ShowImagesSwitch};

// Splits at the first equals sign, so "Snap=Grid = on" gives the caption "Snap" and the hint "Grid
// = on". Text without the sign is all caption, with an empty hint.
std::pair<QString, QString> CaptionAndHint(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return {ToQString(text), {}};
    return {ToQString(text.substr(0, equals)), ToQString(text.substr(equals + 1))};
}

}  // namespace

TContextSwothludfbToolbar::TContextSwothludfbToolbar(QMainWindow& window)
    : MadeWhenShown(ToQString(MenuCaptionText(mnu::SwitchesToolbar)), window) {
    setObjectName("TBSwothludfb");
    setFont(ToolbarFont());
}

// The switches show their state before they join the toolbar, which would otherwise bring each button up to date for
// every property.
void TContextSwothludfbToolbar::Fill() {
    for (std::size_t i = 0; i < std::size(SwitchMessages); ++i) {
        const auto [caption, hint] = CaptionAndHint(GetMsg(SwitchMessages[i]));
        auto* button = new QAction(caption, this);
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setCheckable(true);
        // Qt flips the check of a checkable action by itself at a press, so the refresh sets it
        // again from the drawing's own state. The signal is triggered and not toggled, because
        // setChecked in the refresh emits toggled and would send the command again.
        connect(button, &QAction::triggered, this, [this, code = SwitchCodes[i]] {
            SendCode(code);
            RefreshToggles();
        });
        buttons_.push_back(button);
        // The caption is kept as it came, since the button's own text is put in capitals or small
        // letters at each refresh.
        captions_.push_back(caption);
    }
    // This caption must be there before the first refresh below, which may already need it for the
    // walls switch.
    objectWalls_ = CaptionAndHint(GetMsg(msg::WallObjectsToggle)).first;
    RefreshToggles();

    const int side = ToolbarIconSize() + 4;
    for (QAction* button : buttons_) {
        addAction(button);
        // The minimum width of three capital X in the toolbar's font keeps short captions from
        // making narrow buttons.
        SetButtonLook(*this, *button, {.minimum = QSize(3 * fontMetrics().horizontalAdvance('X'), side)});
    }
    const auto refresh = [this](auto&&...) { RefreshToggles(); };
    subscriptions_.push_back(Events().waitingForInput.Listen(refresh));
    subscriptions_.push_back(Events().drawingActivated.Listen(refresh));
    subscriptions_.push_back(Events().settingsChanged.Listen(refresh));
}

void TContextSwothludfbToolbar::RefreshToggles() {
    Drawing* drawing = FindCurrentDrawing();
    // While a plot is in progress the switches stay as they are.
    if (drawing && drawing->Get<PlotState>().inProgress) return;
    const std::string letters = drawing ? StatusLettersOf(*drawing) : std::string();
    const TDrawingVars* vars = drawing ? &drawing->Vars() : nullptr;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // A capital letter means on. With letters "sW", snap is off and reads in small letters,
        // walls is on and reads in capitals, and switches past the end of the string are off.
        // Without a drawing the string is empty, so nothing is on and vars, null in that case, is
        // not touched below.
        const bool on = i < letters.size() && std::isupper(static_cast<unsigned char>(letters[i]));
        // Walls has a third state: when it is on and the drawing draws walls as objects, it takes
        // the other caption.
        const bool objects = i == 1 && on && vars->walls.objects;
        const QString& caption = objects ? objectWalls_ : captions_[i];
        buttons_[i]->setChecked(on);
        buttons_[i]->setText(on ? caption.toUpper() : caption.toLower());
        buttons_[i]->setEnabled(drawing != nullptr);
    }
}

// ---- the pads

TNavigationToolbar::TNavigationToolbar(QMainWindow& window)
    : CodeToolbar(window, "TBNavigation", mnu::NavigationToolbar) {}

// Each pad is three buttons square, with its close button after it.
constexpr int PadColumns = 3;
// Counts only the square itself, three rows of PadColumns; both pads below must place exactly this
// many buttons first.
constexpr int PadButtons = 9;

void TNavigationToolbar::Fill() {
    SetPad(PadColumns, PadButtons);
    // Read three to a row, the table is the pad itself: the four pan buttons stand around the
    // extents button in the middle, with zooming, identify and window in the corners. Moving a row
    // moves a button on the pad.
    for (const CodeButton& row : {CodeButton{cmd::ZoomInByKey, msg::ZoomInHint, "ZoomIn"},
                                  {AsCommand(Key::Up), msg::PanUpHint, "PanUp"},
                                  {cmd::IdentifyAgain, msg::IdentifyHint, "Identify"},
                                  {AsCommand(Key::Left), msg::PanLeftHint, "PanLeft"},
                                  {cmd::ZoomExtentsRemeasured, msg::ExtentsHint, "ReCalc"},
                                  {AsCommand(Key::Right), msg::PanRightHint, "PanRight"},
                                  {cmd::ZoomOutByKey, msg::ZoomOutHint, "ZoomOut"},
                                  {AsCommand(Key::Down), msg::PanDownHint, "PanDown"},
                                  {cmd::WindowInAgain, msg::ZoomWindowHint, "ZoomArea"}}) {
        QAction* button = AddCode(row.code, row.hint, row.icon);
        connect(button, &QAction::triggered, this, [code = row.code] { SendCode(code); });
        addAction(button);
    }
}

TProjectionToolbar::TProjectionToolbar(QMainWindow& window)
    : CodeToolbar(window, "TBProjection", mnu::ProjectionToolbar) {}

void TProjectionToolbar::Fill() {
    SetPad(PadColumns, PadButtons);
    struct Row {
        CodeButton button;
        ProjectionKind kind;
    };
    // The order again draws the pad: plan in the middle, front above it, back below, left and
    // right at its sides. Only the first entry names its type, from which the others take theirs.
    for (const auto& [row, kind] :
         {Row{{cmd::ParallelView, msg::ParallelHint, "parallel"}, ProjectionKind::Parallel},
          {{cmd::FrontView, msg::FrontHint, "frontelev"}, ProjectionKind::Front},
          {{cmd::PerspectiveView, msg::PerspectiveHint, "perspective"}, ProjectionKind::Perspective},
          {{cmd::LeftView, msg::LeftHint, "leftelev"}, ProjectionKind::Left},
          {{cmd::PlanView, msg::PlanHint, "plan"}, ProjectionKind::Plan},
          {{cmd::RightView, msg::RightHint, "rightelev"}, ProjectionKind::Right},
          {{cmd::IsometricView, msg::IsometricHint, "isometric"}, ProjectionKind::Isometric},
          {{cmd::BackView, msg::BackHint, "rearelev"}, ProjectionKind::Back},
          {{cmd::ObliqueView, msg::ObliqueHint, "oblique"}, ProjectionKind::Oblique}}) {
        QAction* button = AddCode(row.code, row.hint, row.icon);
        button->setCheckable(true);
        // A press flips the button's check even if the view does not change, so the checks are set
        // again from the drawing.
        connect(button, &QAction::triggered, this, [this, code = row.code] {
            SendCode(code);
            ShowProjection();
        });
        addAction(button);
        buttons_.emplace_back(kind, button);
    }
    const auto show = [this](auto&&...) { ShowProjection(); };
    subscriptions_.push_back(Events().waitingForInput.Listen(show));
    subscriptions_.push_back(Events().drawingActivated.Listen(show));
    ShowProjection();
}

void TProjectionToolbar::ShowProjection() {
    const Drawing* drawing = FindCurrentDrawing();
    const ProjectionKind kind = drawing ? drawing->Vars().view.projection : ProjectionKind::Plan;
    // Setting every button keeps at most one checked without an action group. A projection that
    // has no button here leaves them all unchecked, and no drawing counts as the plan view.
    for (const auto& [buttonKind, button] : buttons_) button->setChecked(buttonKind == kind);
}

TRenderingToolbar::TRenderingToolbar(QMainWindow& window) : CodeToolbar(window, "TBRendering", mnu::RenderingToolbar) {}

void TRenderingToolbar::Fill() {
    struct Row {
        CodeButton button;
        std::string_view key;  // empty: never shown
    };
    // Buttons whose codes do nothing here keep their places, disabled.
    const Row rows[] = {
        {{cmd::ShowInViewer, msg::RenderViewerHint, "ObjectViewer"}, "Object Viewer"},
        {{tool::SunShader, msg::SunShaderHint, "SunShader"}, {}},
        {{tool::MaterialSwitchOn, msg::MaterialByLayerHint, "matbylyr"}, "Material By Layer"},
        {{tool::MaterialSwitchOff, msg::MaterialByColourHint, "matbyclr"}, "Material By Color"},
        {{tool::Viewer3dAgain, msg::LoadMaterialsHint, "loadmat"}, "Load Materials"},
        {{tool::MaterialEditor, msg::EditMaterialsHint, "editmat"}, "Edit Materials"},
        {{tool::RenderOptions, msg::RenderingSettingsHint, "rendpref"}, "Rendering Preferences"},
    };
    int placed = 0;
    for (const auto& [row, key] : rows) {
        QAction* button = AddCode(row.code, row.hint, row.icon);
        // The settings key is separate from the icon name here, unlike on the standard toolbar,
        // and a missing setting counts as shown. A hidden button still joins the toolbar.
        button->setVisible(!key.empty() && Read_Ini_Bool(RenderingSection, key, true));
        addAction(button);
        // The count goes up once for each row, hidden ones included, so the separators stay after
        // the second and sixth places whatever the settings hide, and the seven buttons fall into
        // groups of two, four and one.
        if (++placed == 2 || placed == 6) addSeparator();
    }
}

}  // namespace zk
