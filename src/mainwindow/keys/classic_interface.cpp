/*
 * Builds up to three panels from the look it is given and keeps them in step with the current
 * drawing. Two fixed tables describe the pads of buttons, whose clicks send command codes to the
 * program, and a third panel shows drawing settings in fields that mostly open the tool concerned.
 * The constructor builds the wanted panels, subscribes to two events and then calls Refresh, which
 * is also the handler of both. Refresh works from what the builders recorded: the buttons that
 * stand for a projection, and the status fields, absent when that panel was not built.
 */
#include "mainwindow/keys/classic_interface.h"

#include <QFrame>
#include <QGridLayout>

#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/strings.h"
#include "commands/command_table.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/status/status_line.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/keys/messages.h"
#include "mainwindow/keys/panel_button.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr int Gap = 2;

// The face is either a label to look up or a single character to show as it is. A row with marks
// lights up while the drawing has that projection; columns is the number of grid columns that the
// button spans.
struct PadButton {
    int row, column;
    CommandCode code;
    Msg hint;
    std::variant<Label, QChar> face;
    std::optional<ProjectionKind> marks;
    int columns = 1;
};

// A cross of arrows with Extents in the middle of a grid of three rows by five columns, and one
// button in each corner. Cells without a row here stay empty.
constexpr PadButton NavigationPad[] = {
    {0, 0, cmd::ZoomExtentsRemeasured, msg::RecalculateHint, lbl::PadRecalculate},
    {0, 2, AsCommand(Key::Up), msg::PanUpHint, QChar(u'↑')},
    {0, 4, cmd::IdentifyAgain, msg::IdentifyHint, lbl::PadIdentify},
    {1, 1, AsCommand(Key::Left), msg::PanLeftHint, QChar(u'←')},
    {1, 2, cmd::ZoomExtents, msg::ExtentsHint, lbl::PadExtents},
    {1, 3, AsCommand(Key::Right), msg::PanRightHint, QChar(u'→')},
    {2, 0, cmd::ViewerAgain, msg::ViewsHint, lbl::PadViews},
    {2, 2, AsCommand(Key::Down), msg::PanDownHint, QChar(u'↓')},
    {2, 4, cmd::WindowInAgain, msg::ZoomWindowHint, lbl::PadZoomWindow},
};

// Plan spans both columns. The two zoom rows name no projection, so they are never lit.
constexpr PadButton ProjectionPad[] = {
    {0, 0, cmd::PlanView, msg::PlanHint, lbl::PadPlan, ProjectionKind::Plan, 2},
    {1, 0, cmd::ParallelView, msg::ParallelHint, lbl::PadParallel, ProjectionKind::Parallel},
    {1, 1, cmd::PerspectiveView, msg::PerspectiveHint, lbl::PadPerspective, ProjectionKind::Perspective},
    {2, 0, cmd::FrontView, msg::FrontHint, lbl::PadFront, ProjectionKind::Front},
    {2, 1, cmd::BackView, msg::BackHint, lbl::PadBack, ProjectionKind::Back},
    {3, 0, cmd::LeftView, msg::LeftHint, lbl::PadLeft, ProjectionKind::Left},
    {3, 1, cmd::RightView, msg::RightHint, lbl::PadRight, ProjectionKind::Right},
    {4, 0, cmd::ZoomInByKey, msg::ZoomInHint, lbl::PadZoomIn},
    {4, 1, cmd::ZoomOutByKey, msg::ZoomOutHint, lbl::PadZoomOut},
};

// Whether clicks are taken is asked at each click, not when the button is made. The key buffer is
// emptied before the action runs, so that keys typed earlier do not get mixed with it and nothing
// that the action itself puts there is lost.
void OnClick(PanelButton& button, std::function<void()> act) {
    QObject::connect(&button, &PanelButton::clicked, [act = std::move(act)] {
        if (!PanelTakesClicks()) return;
        KeyBufferClear();
        act();
    });
}

// Disabled, with a hint that says so, while the program cannot carry the code out.
PanelButton* MakeKeyButton(const Appearance& look, CommandCode code, Msg hint) {
    auto* button = new PanelButton(look, Qt::AlignHCenter);
    // Asked once, when the button is made. Refresh does not ask again, so the button keeps this
    // state until the panel is built anew.
    Availability now = CheckCommand(code);
    // The text for an unavailable command needs something to name, and the hint serves where the
    // check gave nothing.
    if (now.what.empty()) now.what = GetMsg(hint);
    button->SetHint(now.available ? GetMsg(hint) : NotAvailableText(now));
    button->setEnabled(now.available);
    OnClick(*button, [code] { SendCommand(code); });
    return button;
}

// A field without a tool is disabled and has its plain text colour in place of the hot one, so it
// reads as mere text.
PanelButton* MakeField(const Appearance& look, std::optional<CommandCode> tool) {
    auto* field = new PanelButton(look, Qt::AlignLeft);
    field->setEnabled(tool.has_value());
    field->SetColours({look.normal.text, Qt::transparent, tool ? look.normal.hot : look.normal.text});
    if (tool) {
        field->setCursor(Qt::PointingHandCursor);
        OnClick(*field, [tool] { PostCommand(*tool); });
    }
    return field;
}

PanelButton* AddToPad(QGridLayout& grid, const Appearance& look, const PadButton& row) {
    PanelButton* button = MakeKeyButton(look, row.code, row.hint);
    const Label* label = std::get_if<Label>(&row.face);
    button->setText(label ? ToQString(LblGetText(*label)) : QString(std::get<QChar>(row.face)));
    // The button has no parent yet; Qt gives it one when the pad's layout joins the widget's
    // column.
    grid.addWidget(button, row.row, row.column, 1, row.columns);
    grid.setColumnStretch(row.column, 1);
    return button;
}

// Empty when no set is the target for appending.
std::string ActiveSetName(const SetVars& sets) {
    const std::optional<int> set = sets.AppendTarget();
    return set ? sets.names[*set] : "";
}

}  // namespace

TClassicInterface::TClassicInterface(const Appearance& look, QWidget* parent) : QWidget(parent), look_(look) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2 * Gap, 0, 0);
    column->setSpacing(Gap);
    if (look.navigationShown) column->addLayout(BuildNavigation());
    if (look.projectionShown) column->addLayout(BuildProjection());
    if (look.statusShown) column->addWidget(BuildStatus());

    // The second event brings in what a command has changed in the same drawing, once the program
    // waits for input again.
    subscriptions_ = {Events().drawingActivated.Listen([this](Drawing*) { Refresh(); }),
                      Events().waitingForInput.Listen([this](Drawing&) { Refresh(); })};
    Refresh();
}

QLayout* TClassicInterface::BuildNavigation() {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    for (const PadButton& row : NavigationPad) AddToPad(*grid, look_, row);
    return grid;
}

QLayout* TClassicInterface::BuildProjection() {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    for (const PadButton& row : ProjectionPad) {
        PanelButton* button = AddToPad(*grid, look_, row);
        // Recorded for Refresh, which lights the buttons by comparing these kinds.
        if (row.marks) projections_.emplace_back(*row.marks, button);
    }
    return grid;
}

// Fills status_, which tells Refresh that there are fields to update.
QWidget* TClassicInterface::BuildStatus() {
    const StatusFields& fields = status_.emplace(StatusFields{
        .colour = MakeKeyButton(look_, cmd::PickColour, msg::LayerColourHint),
        .layerSearch = MakeKeyButton(look_, cmd::ToggleLayerSearch, msg::LayerSearchHint),
        .layer = MakeField(look_, tool::LayerManager),
        .scale = MakeField(look_, tool::ToScale),
        .lineType = MakeField(look_, tool::LineType),
        .letters = MakeField(look_, std::nullopt),
        .sets = MakeField(look_, tool::SelectionSets),
    });
    // The two small buttons are squares as high as a line of the menu font.
    const int side = QFontMetrics(look_.menuFont).height();
    fields.colour->setFixedSize(side, side);
    fields.layerSearch->setFixedSize(side, side);
    fields.layerSearch->setText(QChar(u'≡'));

    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(Gap, 0, Gap, 0);
    grid->setSpacing(0);
    int row = 0;
    // The fields take rows 0 to 4 of the first column; the colour swatch then sits beside the
    // layer and the search button beside the scale.
    for (PanelButton* field : {fields.layer, fields.scale, fields.lineType, fields.letters, fields.sets}) {
        grid->addWidget(field, row++, 0);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, side);
    grid->addWidget(fields.colour, 0, 1);
    grid->addWidget(fields.layerSearch, 1, 1);
    return frame;
}

void TClassicInterface::Refresh() {
    Drawing* drawing = FindCurrentDrawing();
    for (const auto& [kind, button] : projections_) button->SetLit(drawing && drawing->Vars().view.projection == kind);
    // Both calls below dereference status_, so they must not be reached without the status panel.
    if (!status_) return;
    drawing ? ShowStatus(*drawing) : ClearStatusTexts();
}

void TClassicInterface::ShowStatus(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    ShowLayer(CurrentLayerRec(drawing));
    // Scale and line type are taken from the shown status line, not from the drawing passed in, so
    // that drawing should be the current one.
    status_->scale->setText(ToQString(Trim(ShownStatus().scale.Get())));
    status_->lineType->setText(ToQString(ShownStatus().lineType.Get()));
    status_->letters->setText(ToQString(StatusLettersOf(drawing)));
    status_->sets->setText(ToQString(ActiveSetName(vars.sets)));
    status_->layerSearch->SetLit(vars.selection.allLayers);
}

// Any lock other than Unlocked counts: the name turns bold, italic and red, and the swatch gets an
// X.
void TClassicInterface::ShowLayer(const TLayerRec& layer) {
    const bool locked = layer.lock != LayerLock::Unlocked;
    QFont font = look_.menuFont;
    font.setBold(locked);
    font.setItalic(locked);
    status_->layer->setFont(font);
    status_->layer->setText(ToQString(GetFullLayerName(layer)));
    status_->layer->SetColours({locked ? Qt::red : look_.normal.text, Qt::transparent, look_.normal.hot});

    const QColor face = ToQColor(ZDRKRGBtoRGB(layer.colour));
    const QColor mark = ToQColor(ThePalette().ContrastColorOfNum(layer.colour));
    // The hot colour equals the face, so the swatch goes on showing the layer's colour under the
    // mouse.
    status_->colour->SetColours({.text = mark, .hot = face, .hotText = mark, .face = face});
    status_->colour->setText(locked ? "X" : "");
}

void TClassicInterface::ClearStatusTexts() {
    const StatusFields& fields = *status_;
    // The layer search button is left out because its sign is set only once, in BuildStatus, and
    // would not come back.
    for (PanelButton* field :
         {fields.colour, fields.layer, fields.scale, fields.lineType, fields.letters, fields.sets}) {
        field->setText({});
    }
    fields.colour->SetColours(look_.normal);
    fields.layerSearch->SetLit(false);
}

std::string StatusLettersOf(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    const DisplayVars& shown = vars.display;
    const bool walls = vars.walls.mode == DrawingMode::Walls;
    // The order must match the letters of the message, and the walls must stay at index 1, which
    // is written to by number below.
    const std::array switches{CurrentLayerRec(drawing).grid.snapOn,
                              walls,
                              vars.input.ortho,
                              shown.text,
                              shown.hatches,
                              shown.weights,
                              shown.lineTypes,
                              shown.dimensions,
                              shown.fills,
                              shown.images};

    std::string letters = LowerCase(GetMsg(msg::StatusLetters));
    // Makes the indexing below valid for a message of any length: a short one is padded with
    // spaces, a long one cut. With the letters "abcdefghij" and only snap and ortho on, the result
    // is "AbCdefghij".
    letters.resize(switches.size(), ' ');
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (switches[i]) letters[i] = UpCaseChar(letters[i]);
    }
    // Replaces the walls letter, in the case that the message gives it. The added sign keeps
    // front() valid if the message is empty.
    if (walls && vars.walls.objects) letters[1] = (GetMsg(msg::WallObjectsToggle) + '=').front();
    return letters;
}

}  // namespace zk
