#include "mainwindow/keys/key_panel.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "engine/input/feed.h"
#include "kernel/records/events.h"
#include "mainwindow/keys/classic_interface.h"
#include "mainwindow/keys/label_measure.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/preview_window.h"
#include "platform/desktop.h"
#include "symbols/labels/ui/label_editor.h"

namespace zk {
namespace {

QLabel* MakeTitle(QFont font, QWidget& panel) {
    auto* title = new QLabel(&panel);
    font.setBold(true);
    title->setFont(font);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    title->setStyleSheet("color: #17408c; background: #c0dcc0; border-radius: 4px; padding: 4px 0");
    return title;
}

// The rows stay where they are, whichever keys are in use.
void KeepRoomWhileHidden(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

}  // namespace

// A key's name is as wide as every other and no higher than the key beside it, so the layout need not measure its text.
// It draws its text as a label draws plain text, in the colour that it keeps: twenty labels, each with a palette of its
// own, cost every start, and the names show only once a drawing is open.
class KeyName final : public QWidget {
public:
    KeyName(const QString& name, QWidget* panel) : QWidget(panel), name_(name) { setAccessibleName(name); }

    void SetColour(const QColor& colour) {
        colour_ = colour;
        update();
    }

    QSize sizeHint() const override { return {minimumWidth(), fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOption option;
        option.initFrom(this);
        option.palette.setColor(foregroundRole(), colour_);
        const int flags = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) |
                          Qt::TextExpandTabs | Qt::TextForceLeftToRight;
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), name_, foregroundRole());
    }

private:
    QString name_;
    QColor colour_;
};

KeyPanel::KeyPanel(const Appearance& look, QWidget* parent)
    : QWidget(parent), look_(look), title_(MakeTitle(look.menuFont, *this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, 0, Margin, 0);
    column->setSpacing(std::max(0, look.rowSpacing));
    column->addWidget(title_);
    column->addSpacing(Margin);

    const RowSizes sizes = SizesOfRows(MeasureStoredLabels(look));
    for (int key = 1; key <= FunctionKeyCount; ++key) {
        const Row& row = rows_[key - 1] = MakeRow(key, sizes);
        auto* line = new QHBoxLayout;
        line->addWidget(row.name);
        line->addWidget(row.button);
        column->addLayout(line);
    }
    ShowClassicPads(look.navigationShown, look.projectionShown, look.statusShown);

    labelsChanged_ = ShownLabelsChanged().Listen([this] { ShowLabels(); });
    drawingActivated_ = Events().drawingActivated.Listen([this](Drawing*) { ShowLabels(); });
    ShowLabels();
}

void KeyPanel::ShowClassicPads(bool navigation, bool projection, bool status) {
    look_.navigationShown = navigation;
    look_.projectionShown = projection;
    look_.statusShown = status;
    delete std::exchange(classic_, nullptr);
    if (TClassicInterface::IsWanted(look_)) {
        classic_ = new TClassicInterface(look_, this);
        layout()->addWidget(classic_);
    }
}

void KeyPanel::ApplyLook(const Appearance& look) {
    const bool navigation = look_.navigationShown, projection = look_.projectionShown, status = look_.statusShown;
    look_ = look;
    QFont titleFont = look.menuFont;
    titleFont.setBold(true);
    title_->setFont(titleFont);
    layout()->setSpacing(std::max(0, look.rowSpacing));
    const RowSizes sizes = SizesOfRows(MeasureLabels(look));
    for (const Row& row : rows_) {
        row.button->SetLook(look);
        StyleRow(row, sizes);
    }
    ShowClassicPads(navigation, projection, status);
    ShowLabels();
}

KeyPanel::RowSizes KeyPanel::SizesOfRows(QSize button) const {
    return {QFontMetrics(look_.menuFont).horizontalAdvance("FM"), button};
}

KeyPanel::Row KeyPanel::MakeRow(int key, RowSizes sizes) {
    const Row row{new KeyName(ToQString(FunctionKeyName(key)), this), new PanelButton(look_, Qt::AlignLeft, this)};
    StyleRow(row, sizes);
    if (look_.keyNamesShown) KeepRoomWhileHidden(*row.name);
    KeepRoomWhileHidden(*row.button);
    connect(row.button, &PanelButton::clicked, [key] {
        // Those who keep the label files edit a key's label with a Shift click.
        if (LabelEditorEnabled() && QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
            ShowLabelEditorAt(ShownLabels().Key(key).labelNumber);
        } else if (PanelTakesClicks()) {
            SendMenuKey(FunctionKey(key));
        }
    });
    row.button->hovered = [button = row.button](bool entered) {
        if (PreviewWindow* preview = PreviewWindow::Instance())
            preview->ShowItem(entered ? button->text().toStdString() : std::string());
    };
    return row;
}

void KeyPanel::StyleRow(const Row& row, RowSizes sizes) const {
    row.name->setFont(look_.menuFont);
    row.name->SetColour(look_.keyName);
    row.name->setFixedWidth(sizes.name);
    row.button->setFixedSize(sizes.button);
}

void KeyPanel::ShowLabels() {
    const TSavedLabels& labels = ShownLabels();
    title_->setText(ToQString(labels.title));
    for (int key = 1; key <= FunctionKeyCount; ++key) ShowLabel(rows_[key - 1], labels.Key(key));
}

void KeyPanel::ShowLabel(const Row& row, const KeyLabel& label) const {
    QFont font = look_.menuFont;
    font.setUnderline(label.marked);
    if (label.look == KeyLook::Highlighted) {
        font.setBold(true);
        font.setItalic(true);
    }
    row.button->setFont(font);
    row.button->setText(ToQString(label.caption));
    row.button->setShortcut({});  // an "&" in a caption is no accelerator
    row.button->SetHint(label.hint);
    row.button->SetColours(look_.ColoursOf(label.look));
    row.button->SetLit(label.look == KeyLook::SwitchOn || label.look == KeyLook::ActiveLayer);
    row.button->setEnabled(label.available);
    row.button->setVisible(label.IsShown());
    row.name->setVisible(label.IsShown() && look_.keyNamesShown);
}

}  // namespace zk
