/*
 * Builds and drives two toolbars made of rows, each row holding a drop-down list and, usually, a
 * button. AddStatusRow makes the rows for both toolbars and reads from the program's settings
 * which parts are shown. A list is filled through its `fill` when it opens, and a pick goes to its
 * `choose`, which changes the current drawing and then has the toolbar show the drawing's state
 * again. What a closed list shows is mostly placeholder text with no entry selected, so it doesn't
 * depend on the entries that the list holds at that moment. Both toolbars also listen to events of
 * the program and refresh their rows from them.
 */
#include "mainwindow/toolbars/status_toolbar.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "arch/commands/style_replace.h"
#include "arch/styles/named_styles.h"
#include "arch/ui/style_editors.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/menu/function_keys.h"
#include "engine/selection/messages.h"
#include "engine/status/input_style.h"
#include "engine/status/status_line.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/appearance.h"
#include "mainwindow/keys/messages.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/toolbars/messages.h"
#include "platform/desktop.h"
#include "view3d/views/named_views.h"

namespace zk {
namespace {

constexpr std::string_view Section = "StatusArea";
constexpr int UsualLines = 15, MaxLines = 255;
// Fed to the drawing input as a code once a layer or a view has been chosen from its list.
constexpr int LayerChanged = 360;
// The line in the list of scales is added to this code: the first line sends 2020, the third 2022.
constexpr int FirstScaleCode = 2020;
// Names are padded to these widths as they go into the lists, so code that reads a name back from
// an entry has to trim it first.
constexpr std::size_t LayerNameWidth = 60, ColourNameWidth = 30, LineTypeNameWidth = 20, ViewNameWidth = 10;
constexpr int RowSpacing = 2;  // between a row's button and its list

// The order counts here and in ModelModes: a mode's place is its line in the list, the number
// given to SetInputStyle, and the number that the drawing's input style is cast to when it is
// shown. Moving an entry would show one mode and set another.
constexpr Msg PlanModes[] = {msg::RelativePolarMode, msg::AbsolutePolarMode, msg::RelativeCartesianMode,
                             msg::AbsoluteCartesianMode, msg::DirectionDistanceMode};
constexpr Msg ModelModes[] = {msg::RelativeCartesianMode,   msg::AbsoluteCartesianMode, msg::RelativeCylindricalMode,
                              msg::AbsoluteCylindricalMode, msg::RelativeSphericalMode, msg::AbsoluteSphericalMode};

// A square of the colour, framed; a locked layer's is crossed out.
QIcon Swatch(int colour, bool crossed = false) {
    // The square is 14 pixels wide, and drawRect with a pen one pixel wide reaches one pixel past
    // the size it is given, so 13 by 13 frames it exactly.
    QPixmap square(14, 14);
    square.fill(ToQColor(ThePalette().ColorNumToRGB(colour)));
    QPainter painter(&square);
    if (crossed) {
        painter.setPen(QPen(ToQColor(ThePalette().ContrastColorOfNum(colour)), 2));
        painter.drawLine(1, 1, 12, 12);
        painter.drawLine(1, 12, 12, 1);
    }
    // The frame comes after the cross, so that the cross's thicker pen can't cover it.
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 13, 13);
    return QIcon(square);
}

// Shows a text that need not be among the list's entries: with the index at -1 the combo box draws
// its placeholder. Setting the index from code doesn't send `activated`, so showing a state never
// runs the row's `choose`. The tooltip joins the hint and the text with nothing between them.
void ShowIn(RowCombo& combo, const std::string& text, Msg hint) {
    combo.setPlaceholderText(ToQString(text));
    combo.setCurrentIndex(-1);
    combo.setToolTip(ToQString(GetMsg(hint) + text));
}

// Follows the drawing's chain of layers from one address to the next, and stops at a null address
// or at the first layer that can't be read. Layers that are off are left out, so a line number
// says nothing about a layer's place in the chain.
void FillLayers(RowCombo& combo) {
    combo.clear();
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    for (lgl_addr address = LyrFirstAddr(*drawing); address;) {
        const auto layer = DbGetLayer(*drawing, address);
        if (!layer) break;
        if (layer->on) {
            const bool locked = layer->lock != LayerLock::Unlocked;
            // The entry carries the layer's address, the page as x and the offset as y;
            // ChooseLayer takes it apart in the same order.
            combo.addItem(Swatch(layer->colour, locked), ToQString(strpad(GetFullLayerName(*layer), LayerNameWidth)),
                          QPoint(address.page, address.offset));
        }
        address = layer->next;
    }
}

// Finds the layer by the address kept with the entry, not by its name. A negative line means that
// nothing was picked.
void ChooseLayer(const RowCombo& combo, int line) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || line < 0) return;
    const QPoint place = combo.itemData(line).toPoint();
    const lgl_addr chosen{place.x(), place.y()};
    // Picking the layer that is already current must not drop waiting keys or disturb the input.
    if (chosen == CurrentLayerRec(*drawing).addr) return;
    // Waiting keys go first, and the layer is set before the code is fed, so that whatever reads
    // the code finds the new layer in place.
    KeyBufferClear();
    SetCurrentLayer(*drawing, chosen);
    FeedDrawInput(Key{LayerChanged}, InputKind::Code);
}

void FillColours(RowCombo& combo) {
    combo.clear();
    if (!FindCurrentDrawing()) return;
    for (int colour = 1; colour <= 255; ++colour) {
        combo.addItem(Swatch(colour), ToQString(strpad(ThePalette().GetPaletteColorName(colour), ColourNameWidth)));
    }
}

// Serves both the list and the colour dialog. Numbers outside 1 to 255 are refused, which also
// covers a line of -1 from the list, since that arrives as 0.
void SetLayerColour(int colour) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || colour < 1 || colour > 255) return;
    TLayerRec layer = CurrentLayerRec(*drawing);
    // Both have to match before the work is skipped: the drawing's own colour can differ from its
    // layer's, and picking the layer's colour then still brings the two together.
    if (layer.colour == colour && drawing->Vars().style.colour == colour) return;
    layer.colour = colour;
    drawing->Vars().style.colour = colour;
    lyr_put(layer);
    wrtlyr();
}

void FillLineTypes(RowCombo& combo) {
    combo.clear();
    if (Drawing* drawing = FindCurrentDrawing()) {
        for (const std::string& name : GetLoadedLines(*drawing))
            combo.addItem(ToQString(strpad(name, LineTypeNameWidth)));
    }
}

// Goes by name rather than by line: the slot is looked up in the drawing at the moment of the
// pick, and a name that is no longer found there changes nothing.
void ChooseLineType(const RowCombo& combo, int line) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || line < 0) return;
    const std::string name(Trim(FromQString(combo.itemText(line))));
    if (const auto slot = GetLineTypeIndex(*drawing, name)) {
        drawing->Vars().style.lineType = *slot;
        wrtltype();
    }
}

// The entries must stay in the order of the scales in use, because a pick sends only the line
// number, added to FirstScaleCode.
void FillScales(RowCombo& combo) {
    combo.clear();
    if (Drawing* drawing = FindCurrentDrawing()) {
        for (const ScaleEntry& scale : drawing->Vars().lists.scales.Used()) combo.addItem(ToQString(scale.name));
    }
}

// False also where there is no drawing.
bool Entering3dPoint() {
    const Drawing* drawing = FindCurrentDrawing();
    return drawing && drawing->Vars().session.entering3dPoint;
}

// The spans look into the constant arrays above, so they stay valid for as long as the program
// runs.
std::span<const Msg> InputModes(bool for3d) { return for3d ? std::span<const Msg>(ModelModes) : PlanModes; }

// The views that the user saved, without those that plot layouts keep for themselves.
void FillViews(RowCombo& combo) {
    // Hidden views are skipped and each entry carries its view's address, as with the layers, so
    // ChooseView doesn't depend on line numbers.
    combo.clear();
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    const std::string current(Trim(ShownStatus().viewName.Get()));
    for (const SavedViewRec& view : SavedViews(*drawing)) {
        if (view.hidden) continue;
        const std::string name(TrimRight(view.name));
        combo.addItem(ToQString(strpad(name, ViewNameWidth)), QPoint(view.addr.page, view.addr.offset));
        // The view now shown is marked in the open list. With no current name nothing is marked,
        // even if a saved view has a blank name.
        if (!current.empty() && name == current) combo.setCurrentIndex(combo.count() - 1);
    }
}

void ChooseView(const RowCombo& combo, int line) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || line < 0 || line >= combo.count()) return;
    const QPoint place = combo.itemData(line).toPoint();
    // The view is read afresh from its address, since it may have gone after the list was filled;
    // if it can't be read, neither the waiting keys nor the view on the screen are touched.
    const std::optional<SavedViewRec> view = ReadSavedView(*drawing, lgl_addr{place.x(), place.y()});
    if (!view) return;
    KeyBufferClear();
    GoToSavedView(*view);
    FeedDrawInput(Key{LayerChanged}, InputKind::Code);
}

// The button and the list of a row, side by side in that order and each centred in the row's height, leaving out what
// is switched off. A toolbar would do the same with a layout, a chevron and a background of its own, which a row never
// needs: it keeps all that it holds and lies on the status toolbar's background.
class StatusRowWidget final : public QWidget {
public:
    // Fixed in both directions, so the toolbar's layout gives the row the size of its hint and
    // neither stretches nor squeezes it.
    explicit StatusRowWidget(QWidget& host) : QWidget(&host) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    // Made as children of the row.
    void Hold(QToolButton* button, RowCombo& combo) { parts_ = {button, &combo}; }

    // The toolbar asks for it many times in each layout, so the row keeps what it last answered.
    QSize sizeHint() const override {
        if (!hint_.isValid()) hint_ = Measure();
        return hint_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // A part whose size changes, as the list of layers in a bold font for a locked layer, asks a row on the screen to
    // place it again; a row that was hidden meanwhile finds out when it is shown.
    bool event(QEvent* event) override {
        const bool mayHaveChanged = event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show;
        // While no hint has been asked for there is no stale answer to correct. Once there is, the
        // parts are measured again and compared, so an event that changes no size costs no new
        // layout.
        if (mayHaveChanged && hint_.isValid() && Measure() != hint_) {
            // The kept hint is cleared before updateGeometry, or the toolbar would be given the
            // old size again. The parts are placed here as well, since a resize event comes only
            // if the row's own size changes.
            hint_ = {};
            updateGeometry();
            Place();
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent*) override { Place(); }

private:
    // isHidden tells whether the part itself is switched off. isVisible would also be false while
    // the row or its toolbar is not on the screen, and the row would then measure as empty.
    static bool Shown(const QWidget* part) { return part && !part->isHidden(); }

    // As a layout sizes a widget: its hint within its least and greatest sizes.
    static QSize SizeOf(const QWidget& part) {
        // A list with a fixed width has equal least and greatest widths, so that width wins: a
        // hint of 120 with a fixed width of 161 gives 161.
        return part.sizeHint().expandedTo(part.minimumSize()).boundedTo(part.maximumSize());
    }

    QSize Measure() const {
        // Starts one spacing below zero to make up for the spacing added with the first part:
        // parts of 26 and 161 give -2 + 2 + 26 + 2 + 161 = 189. With no part shown the width stays
        // at -2 and is raised to 0.
        int width = -RowSpacing, height = 0;
        for (const QWidget* part : parts_) {
            if (!Shown(part)) continue;
            const QSize each = SizeOf(*part);
            width += RowSpacing + each.width();
            height = std::max(height, each.height());
        }
        return {std::max(width, 0), height};
    }

    // Has to skip and size the parts just as Measure does, or they would not fill the width that
    // the row asked for.
    void Place() {
        int left = 0;
        for (QWidget* part : parts_) {
            if (!Shown(part)) continue;
            const QSize size = SizeOf(*part);
            // Centred in height: a part 22 high in a row 26 high starts at 2. The place is
            // reckoned from the left, and visualRect mirrors it where the layout runs from right
            // to left.
            const QRect place(left, (height() - size.height()) / 2, size.width(), size.height());
            part->setGeometry(QStyle::visualRect(layoutDirection(), rect(), place));
            left += size.width() + RowSpacing;
        }
    }

    std::array<QWidget*, 2> parts_{};  // the button, where the row has one, and the list
    mutable QSize hint_;               // invalid until it is first asked for
};

}  // namespace

// The characters of the program's code page are shaped alone, so a text is as wide as the sum of its characters'
// advances less its kerning, which draws letters together. The texts are measured whole from the widest sum down, until
// the next sum falls short of the widest text measured by more than a rounding.
int WidestAdvance(const QFont& font, const std::vector<QString>& texts) {
    constexpr qreal Rounding = 2;  // pixels
    const QFontMetricsF characters(font);
    std::map<char16_t, qreal> advances;  // each character measured once
    // The pointers look into `texts`, which the caller keeps for the whole call, so sorting moves
    // no strings.
    std::vector<std::pair<qreal, const QString*>> sums;
    for (const QString& text : texts) {
        qreal sum = 0;
        for (const QChar character : text) {
            auto [known, isNew] = advances.try_emplace(character.unicode(), 0);
            if (isNew) known->second = characters.horizontalAdvance(character);
            sum += known->second;
        }
        sums.emplace_back(sum, &text);
    }
    // The widest sum comes first, which is what lets the loop below stop early: after one sum
    // falls short, the rest do too.
    std::ranges::sort(sums, std::ranges::greater{}, &std::pair<qreal, const QString*>::first);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const auto& [sum, text] : sums) {
        // With sums of 200, 190 and 150 and a first text that measures 196, the second sum gives
        // 192, less than 196, so just one text is measured whole. Without any texts the result is
        // 0.
        if (sum + Rounding < widest) break;
        widest = std::max(widest, metrics.horizontalAdvance(*text));
    }
    return widest;
}

// Never narrower than usual. The widest text is kept with the font and the texts that it was measured in, since both
// toolbars of rows ask for it and their texts seldom change.
int StatusListWidth() {
    constexpr int Usual = 150, Arrow = 30;
    static std::pair<QString, int> measured;  // the font's key and the texts, and the widest of them
    std::vector<QString> texts;
    // The key holds the font and then each text after a line break, so a change of font or of any
    // mode's text leads to a new measurement.
    QString key = ToolbarFont().key();
    for (const std::span<const Msg> modes : {std::span<const Msg>(PlanModes), std::span<const Msg>(ModelModes)}) {
        for (const Msg mode : modes) key += '\n' + texts.emplace_back(ToQString(GetMsg(mode)));
    }
    if (key != measured.first) measured = {std::move(key), WidestAdvance(ToolbarFont(), texts)};
    // With the default setting the usual width is 150 + 20 + 13 = 183. A widest text of 160 needs
    // 190 with the arrow and wins; one of 140 needs 170, and 183 stays.
    return std::max(Usual + Read_Ini_Integer(Section, "DropDownWidth", 20) + 13, measured.second + Arrow);
}

RowCombo::RowCombo(const QFont& font, QWidget* parent) : QComboBox(parent) {
    // setFont sends its change event at once, while this constructor still runs; the flag lets
    // changeEvent tell that first font from later ones, which get QComboBox's full handling.
    const Override making(makingWithFont_, true);
    setFont(font);
}

void RowCombo::changeEvent(QEvent* event) {
    // Nothing has been measured yet, and the popup takes the list's font when it is made.
    if (event->type() == QEvent::FontChange && makingWithFont_) return QWidget::changeEvent(event);
    QComboBox::changeEvent(event);
}

void RowCombo::showPopup() {
    // Filled before the base class opens the popup, so that the popup is sized for the new
    // entries. A row without a `fill` opens with what it already holds.
    if (fill) fill(*this);
    QComboBox::showPopup();
}

// 1 to 255 are taken as asked; 0, negative numbers and 256 or more give the usual 15.
int VisibleListLines(int asked) { return asked <= 0 || asked > MaxLines ? UsualLines : asked; }

TStatusToolbar::TStatusToolbar(QMainWindow& window)
    : MadeWhenShown(ToQString(MenuCaptionText(mnu::StatusToolbar)), window) {
    // QMainWindow's saveState and restoreState know a toolbar by its object name, so a state saved
    // under this name would no longer find the toolbar if it were changed.
    setObjectName("TBStatus");
    setFont(ToolbarFont());
}

// The rows stand in the toolbar in the order in which they are added here. Their `fill` and
// `choose` are set after each row is made, which works because the row looks them up only when it
// needs them.
void TStatusToolbar::Fill() {
    listWidth_ = StatusListWidth();
    layers_ = AddStatusRow("Layers", {"Layer_Manager", msg::LayerButtonHint, [] { PostCommand(tool::LayerManager); }},
                           msg::LayerListHint)
                  .combo;
    layers_->fill = FillLayers;
    layers_->choose = [this](int line) { ChooseLayer(*layers_, line); };

    // Without a colour dialog hooked in, the user is told that it isn't available. If the dialog
    // gives back no colour, the layer keeps the one it has.
    const auto pickColour = [] {
        if (!EngineHooks().pickColour) return NotAvailable("The colour dialog");
        if (const auto chosen = EngineHooks().pickColour(CurrentLayerRec().colour)) SetLayerColour(*chosen);
    };
    // The icon named here holds only until ShowColor puts a swatch of the layer's colour on the
    // button.
    const StatusRow colours = AddStatusRow("Colors", {"Dummy", msg::LayerColourHint, pickColour}, msg::ColourListHint);
    colourButton_ = colours.button;
    colours_ = colours.combo;
    colours_->fill = FillColours;
    colours_->choose = [](int line) { SetLayerColour(line + 1); };

    lineTypes_ = AddStatusRow("LineTypes", {"Linetype", msg::LineTypeButtonHint, [] { PostCommand(tool::LineType); }},
                              msg::LineTypeListHint)
                     .combo;
    lineTypes_->fill = FillLineTypes;
    lineTypes_->choose = [this](int line) { ChooseLineType(*lineTypes_, line); };

    // Flips the drawing's own flag; ShowStatus then brings the button into line with it by way of
    // ShowLayer, ShowColor and RefreshLayerSearch.
    const auto switchLayerSearch = [this] {
        ToggleWithMsg(CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff);
        SyncToggleLbls();
        ShowStatus();
    };
    const StatusRow scales =
        AddStatusRow("Scales", {"LayerSearchOff", msg::LayerSearchHint, switchLayerSearch}, msg::ScaleListHint);
    layerSearchButton_ = scales.button;
    // A checkable button flips itself on a click, before the handler runs. RefreshLayerSearch sets
    // it again from the drawing's flag, so the drawing decides and not the click.
    layerSearchButton_->setCheckable(true);
    scales_ = scales.combo;
    scales_->fill = FillScales;
    scales_->choose = [](int line) {
        if (!FindCurrentDrawing() || line < 0) return;
        KeyBufferClear();
        SendMenuKey(Key{FirstScaleCode + line});
    };

    views_ = AddStatusRow("GotoViews", {"GotoView", msg::ViewButtonHint, [] { PostCommand(tool::GotoView); }},
                          msg::ViewListHint)
                 .combo;
    views_->fill = FillViews;
    views_->choose = [this](int line) { ChooseView(*views_, line); };

    inputModes_ = AddStatusRow("InputModes", {}, msg::InputModeListHint).combo;
    // Notes which set of modes the list was filled with, so that SetEditValue can tell when the
    // entries no longer suit the kind of point being entered.
    inputModes_->fill = [this](RowCombo& combo) {
        combo.clear();
        if (!FindCurrentDrawing()) return;
        modesFor3d_ = Entering3dPoint();
        for (const Msg mode : InputModes(modesFor3d_)) combo.addItem(ToQString(GetMsg(mode)));
    };
    inputModes_->choose = [](int line) {
        if (!FindCurrentDrawing() || line < 0) return;
        KeyBufferClear();
        SetInputStyle(line);
    };

    // Not every choice is heard of as a change.
    for (RowCombo* combo : {layers_, colours_, lineTypes_, scales_, views_, inputModes_}) {
        // Wraps each handler set above, so this loop has to come after all six. A pick leaves its
        // entry selected in the list; ShowStatus then shows what the drawing really holds, also
        // where the pick was refused.
        combo->choose = [this, chosen = std::move(combo->choose)](int line) {
            chosen(line);
            ShowStatus();
        };
    }
    // Takes any arguments and ignores them, so one handler fits events of different kinds.
    const auto show = [this](auto&&...) { ShowStatus(); };
    subscriptions_ = {ShownStatus().layer.Listen(show),       ShownStatus().lineType.Listen(show),
                      ShownStatus().scale.Listen(show),       ShownStatus().viewName.Listen(show),
                      Events().drawingActivated.Listen(show), Events().waitingForInput.Listen(show)};
    // The events tell only of later changes, so the present state is shown once here.
    ShowStatus();
}

// Makes one row for either toolbar. A part that the settings switch off is still made and merely
// hidden, so callers can use it without asking. Only a row given no icon comes back with a null
// button.
StatusRow AddStatusRow(TUserImageList& images, std::string_view row, RowButton button, Msg comboHint, int listWidth) {
    const std::string name(row);
    // The button in the row of scales switches the layer search, so its setting is
    // ButtonLayerSearch, while the list of the same row goes by DropDownScales and MaxScales.
    const std::string buttonKey = name == "Scales" ? "LayerSearch" : name;
    QToolBar& host = *images.Host();
    // The parts are made in their row, so that each has its parent's font, palette and style from the start.
    auto& line = *new StatusRowWidget(host);

    StatusRow made;
    const bool buttonShown = !button.icon.empty() && Read_Ini_Bool(Section, "Button" + buttonKey, true);
    if (!button.icon.empty()) {
        // As a toolbar makes the button of an item.
        auto* face = made.button = new QToolButton(&line);
        face->setAutoRaise(true);
        // A click leaves the keyboard focus where it was.
        face->setFocusPolicy(Qt::NoFocus);
        face->setIconSize(QSize(images.IconSize(), images.IconSize()));
        face->setIcon(images.Icon(images.AddPng(button.icon)));
        if (button.hint.number != 0) {
            face->setToolTip(ToQString(GetMsg(button.hint)));
            face->setStatusTip(face->toolTip());
        }
        // Clicks are ignored without a drawing, so handlers such as ManageStyles may take the
        // current drawing for granted. Waiting keys are dropped before the handler runs, since it
        // may post a command of its own.
        QObject::connect(face, &QToolButton::clicked, face, [click = std::move(button.click)] {
            if (!FindCurrentDrawing()) return;
            KeyBufferClear();
            click();
        });
        if (!buttonShown) face->hide();
    }
    auto* combo = made.combo = new RowCombo(ToolbarFont(), &line);  // the row's style sheet hides the toolbar's
    combo->setObjectName(ToQString("DropDown" + name));
    combo->setMaxVisibleItems(VisibleListLines(Read_Ini_Integer(Section, "Max" + name, UsualLines)));
    // A shown button takes its share from the list: a width of 183 with icons of 16 leaves 183 -
    // 22 = 161. Without one the list gets the full width.
    combo->setFixedWidth(buttonShown ? listWidth - (ToolbarIconSize() + 6) : listWidth);
    combo->setToolTip(ToQString(GetMsg(comboHint)));
    combo->setStatusTip(combo->toolTip());
    const bool comboShown = Read_Ini_Bool(Section, "DropDown" + name, true);
    // `activated` comes only from the user's picks, and also when the entry already selected is
    // picked again. `choose` is read at that moment, so it can be set or replaced after the row is
    // made.
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int index) {
        if (combo->choose) combo->choose(index);
    });
    if (!comboShown) combo->hide();
    line.Hold(made.button, *combo);
    // With both parts switched off the whole row is hidden, and no empty place is left in the
    // toolbar.
    AddChildWidget(host, line)->setVisible(buttonShown || comboShown);
    return made;
}

// Brings all rows into line with the current drawing. The colour and the layer search have no call
// of their own here: ShowLayer passes on to ShowColor, and that to RefreshLayerSearch.
void TStatusToolbar::ShowStatus() {
    MakeContent();
    Drawing* drawing = FindCurrentDrawing();
    for (QComboBox* combo : {layers_, colours_, lineTypes_, scales_, views_, inputModes_})
        combo->setEnabled(drawing != nullptr);
    colourButton_->setEnabled(drawing != nullptr);
    layerSearchButton_->setEnabled(drawing != nullptr);
    if (!drawing) return ClearStatus();

    ShowLayer(CurrentLayerRec(*drawing));
    ShowLineType(ShownStatus().lineType.Get());
    ShowScale(Trim(ShownStatus().scale.Get()));
    ShowView(Trim(ShownStatus().viewName.Get()));
    const TDrawingVars& vars = drawing->Vars();
    // Points in space and in the plane have separate styles, each numbered by its own list of
    // modes. SetEditValue picks the list by the same flag of the drawing, so number and list
    // agree.
    SetEditValue(vars.session.entering3dPoint ? static_cast<int>(vars.input.style3d)
                                              : static_cast<int>(vars.input.style));
}

void TStatusToolbar::ShowLayer(const TLayerRec& layer) {
    MakeContent();
    if (!FindCurrentDrawing()) return;
    // Set before ShowColor is called below, which reads it to cross out the swatch on the colour
    // button.
    layerLocked_ = layer.lock != LayerLock::Unlocked;
    ShowIn(*layers_, GetFullLayerName(layer), msg::LayerListHint);
    layers_->setStyleSheet(layerLocked_ ? "QComboBox { color: red }" : "");
    QFont font = ToolbarFont();  // a style sheet of its own hides the toolbar's font
    font.setBold(layerLocked_);
    font.setItalic(layerLocked_);
    layers_->setFont(font);
    ShowColor(layer.colour);
}

void TStatusToolbar::ShowColor(int colour) {
    MakeContent();
    // A number outside the palette leaves the colour row as it is, and the layer search button
    // too, since the call that refreshes it comes last.
    if (colour < 1 || colour > 255) return;
    ShowIn(*colours_, ThePalette().GetPaletteColorName(colour), msg::ColourListHint);
    colourButton_->setIcon(Swatch(colour, layerLocked_));
    RefreshLayerSearch();
}

void TStatusToolbar::ShowLineType(std::string_view name) {
    MakeContent();
    ShowIn(*lineTypes_, std::string(name), msg::LineTypeListHint);
    // The list is empty until it is first opened, and then the placeholder alone carries the name.
    // Once it has entries, the matching one is selected, whatever its case.
    for (int line = 0; line < lineTypes_->count(); ++line) {
        if (EqualNoCase(Trim(FromQString(lineTypes_->itemText(line))), name)) lineTypes_->setCurrentIndex(line);
    }
}

void TStatusToolbar::ShowScale(std::string_view text) {
    MakeContent();
    ShowIn(*scales_, std::string(text), msg::ScaleListHint);
}

void TStatusToolbar::ShowView(std::string_view name) {
    MakeContent();
    ShowIn(*views_, std::string(name), msg::ViewListHint);
}

// Empty until the rows are made. While FillViews has marked an entry, the text comes from that
// entry and may carry its padding; otherwise it is the name last given to ShowView.
std::string TStatusToolbar::ViewText() const {
    if (!views_) return {};
    return FromQString(views_->currentIndex() >= 0 ? views_->currentText() : views_->placeholderText());
}

void TStatusToolbar::SetEditValue(int mode) {
    MakeContent();
    // The entries belong to the other kind of point, so they are dropped; the list fills itself
    // anew when it is next opened.
    if (Entering3dPoint() != modesFor3d_) {
        modesFor3d_ = Entering3dPoint();
        inputModes_->clear();
    }
    const std::span<const Msg> modes = InputModes(modesFor3d_);
    // A number that the present list doesn't have leaves the row unchanged: 5 is the last mode in
    // space, but one past the end of the five in the plane.
    if (mode < 0 || mode >= std::ssize(modes)) return;
    ShowIn(*inputModes_, GetMsg(modes[static_cast<std::size_t>(mode)]), msg::InputModeListHint);
}

void TStatusToolbar::RefreshLayerSearch() {
    MakeContent();
    const Drawing* drawing = FindCurrentDrawing();
    const bool searching = drawing && drawing->Vars().selection.allLayers;
    // setChecked doesn't send `clicked`, so this doesn't run the handler that flips the flag.
    layerSearchButton_->setChecked(searching);
    layerSearchButton_->setIcon(images_.IconOf(searching ? "LayerSearchOn" : "LayerSearchOff"));
}

void TStatusToolbar::ClearStatus() {
    MakeContent();
    const std::pair<RowCombo*, Msg> rows[] = {{lineTypes_, msg::LineTypeListHint},   {scales_, msg::ScaleListHint},
                                              {layers_, msg::LayerListHint},         {colours_, msg::ColourListHint},
                                              {inputModes_, msg::InputModeListHint}, {views_, msg::ViewListHint}};
    for (const auto& [combo, hint] : rows) {
        // The entries belong to a drawing that is no longer current, so they go too; the tooltip
        // falls back to the hint alone.
        combo->clear();
        ShowIn(*combo, "", hint);
    }
}

// ---- the styles toolbar

namespace {

// Gives a reference, so ChooseStyle can set the style through it. A tag that is neither walls nor
// doors counts as windows, here and in the other functions that take a tag, so a new kind of list
// would need a case in each of them.
std::string& StyleOf(TDrawingVars& vars, int tag) {
    return tag == static_cast<int>(TypeList::Walls)   ? vars.walls.style
           : tag == static_cast<int>(TypeList::Doors) ? vars.doors.style
                                                      : vars.windows.style;
}

ReplaceKind KindOf(int tag) {
    return tag == static_cast<int>(TypeList::Walls)   ? ReplaceKind::Walls
           : tag == static_cast<int>(TypeList::Doors) ? ReplaceKind::Doors
                                                      : ReplaceKind::Windows;
}

// After the manager, the command that places one.
void ManageStyles(int tag) {
    Drawing& drawing = CurrentDrawing();
    if (tag == static_cast<int>(TypeList::Walls)) {
        RunWallStyleEditor(drawing);
        SendMenuKey(Key::ShiftF10);
    } else if (tag == static_cast<int>(TypeList::Doors)) {
        RunDoorStyleEditor(drawing);
        PostCommand(tool::DoorObject);
    } else {
        RunWindowStyleEditor(drawing);
        PostCommand(tool::WindowObject);
    }
}

EntityKind EntityKindOf(int tag) {
    return tag == static_cast<int>(TypeList::Walls)   ? EntityKind::Wall
           : tag == static_cast<int>(TypeList::Doors) ? EntityKind::Door
                                                      : EntityKind::Window;
}

FilePath StyleFolderOf(int tag) {
    return GetPathDir(tag == static_cast<int>(TypeList::Walls)   ? PathEntry::WallTypes
                      : tag == static_cast<int>(TypeList::Doors) ? PathEntry::DoorTypes
                                                                 : PathEntry::WindowTypes);
}

// The drawing's styles, and with the files of the style folder when the list is opened; once each, in name order.
std::vector<std::string> OfferedStyles(Drawing& drawing, int tag, bool withFiles) {
    std::vector<std::string> names = ReplaceableNames(drawing, KindOf(tag));
    if (!names.empty()) names.erase(names.begin());  // the entry that stands for every style
    if (withFiles) {
        const std::string extension = GetMsg(StyleKindOf(EntityKindOf(tag)).extension);
        // A style folder that can't be opened is passed over without an exception, and the list
        // then offers just the drawing's own styles.
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(StyleFolderOf(tag), error)) {
            if (!EqualNoCase(file.path().extension().string(), extension)) continue;
            std::string name = file.path().stem().string();
            // The drawing's names are in the list first, so their spelling wins: with "Brick" in
            // the drawing, a file named "brick" adds nothing.
            if (std::ranges::none_of(names, [&](const std::string& known) { return EqualNoCase(known, name); }))
                names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names, LessNoCase{});
    return names;
}

// A style of the folder joins the drawing. The menu stays as it is, and a new kind of drawing begins at the next point.
void ChooseStyle(int tag, const std::string& name) {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing || name.empty()) return;
    const EntityKind kind = EntityKindOf(tag);
    // A style known only from the folder is loaded first, then looked for again; if it still isn't
    // in the drawing, the current style and the drawing mode stay as they were.
    if (!Styles(*drawing).List(kind).Find(name)) {
        UseNamedStyle(*drawing, kind, (StyleFolderOf(tag) / (name + GetMsg(StyleKindOf(kind).extension))).string());
        if (!Styles(*drawing).List(kind).Find(name)) return;
    }
    TDrawingVars& vars = drawing->Vars();
    StyleOf(vars, tag) = name;
    if (tag != static_cast<int>(TypeList::Walls)) return;
    // Has to be read before the next line sets the mode, or it could no longer tell what was being
    // drawn. The command is sent only where wall objects were not being drawn already.
    const bool drewWallObjects = vars.walls.objects && vars.walls.mode == DrawingMode::Walls;
    vars.walls.mode = DrawingMode::Walls;
    if (!drewWallObjects) SendCommand(cmd::ObjectWalls);
    wrtstat();
}

}  // namespace

TTypesToolbar::TTypesToolbar(QMainWindow& window)
    : MadeWhenShown(ToQString(MenuCaptionText(mnu::TypesToolbar)), window) {
    setObjectName("TBTypes");
    setFont(ToolbarFont());
}

void TTypesToolbar::Fill() {
    const int listWidth = StatusListWidth();
    struct Made {
        TypeList list;
        std::string_view name, icon;
        Msg buttonHint, comboHint;
    };
    for (const Made& made :
         {Made{TypeList::Walls, "WallTypes", "WallTypeManager", msg::WallStylesButtonHint, msg::WallStyleListHint},
          Made{TypeList::Doors, "DoorTypes", "DoorTypeManager", msg::DoorStylesButtonHint, msg::DoorStyleListHint},
          Made{TypeList::Windows, "WindowTypes", "WindowTypeManager", msg::WindowStylesButtonHint,
               msg::WindowStyleListHint}}) {
        // The handlers below take the tag and the combo by value, because they run long after this
        // loop's variables are gone.
        const int tag = static_cast<int>(made.list);
        const auto manage = [tag] { ManageStyles(tag); };
        RowCombo* combo =
            AddStatusRow(images_, made.name, {made.icon, made.buttonHint, manage}, made.comboHint, listWidth).combo;
        combo->choose = [this, tag, combo](int line) {
            if (line < 0) return;
            ChooseStyle(tag, std::string(Trim(FromQString(combo->itemText(line)))));
            UpdateTypeList(tag);
        };
        // The style folder is read only here, as the list opens; UpdateTypeList lists the
        // drawing's styles alone, so frequent refreshes don't go to the disk. The placeholder,
        // which names the current style, is taken before the refill and set again after it.
        combo->fill = [tag](RowCombo& list) {
            Drawing* drawing = FindCurrentDrawing();
            if (!drawing) return;
            const QString shown = list.placeholderText();
            list.clear();
            for (const std::string& name : OfferedStyles(*drawing, tag, true)) list.addItem(ToQString(name));
            list.setPlaceholderText(shown);
        };
        rows_.push_back({tag, combo, made.comboHint});
    }
    subscriptions_ = {
        ShownStatus().typesChanged.Listen([this](TypeList list) { UpdateTypeList(static_cast<int>(list)); }),
        Events().drawingActivated.Listen([this](auto&&...) { UpdateTypeList(-1); })};
    // Shows the present state once, after rows_ is complete, since UpdateTypeList goes through
    // those rows.
    UpdateTypeList(-1);
}

// A tag of -1 refreshes all rows, any other tag only its own. Without a drawing a row is emptied
// and switched off.
void TTypesToolbar::UpdateTypeList(int tag) {
    MakeContent();
    Drawing* drawing = FindCurrentDrawing();
    for (const Row& row : rows_) {
        if (tag != -1 && tag != row.tag) continue;
        row.combo->clear();
        row.combo->setEnabled(drawing != nullptr);
        if (!drawing) {
            row.combo->setPlaceholderText({});
            continue;
        }
        for (const std::string& name : OfferedStyles(*drawing, row.tag, false)) row.combo->addItem(ToQString(name));
        // Comes after the entries, so that no entry stays selected and the box shows the drawing's
        // current style, even if the list doesn't contain it.
        ShowIn(*row.combo, StyleOf(drawing->Vars(), row.tag), row.hint);
    }
}

}  // namespace zk
