#include "mainwindow/keys/key_panel.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <future>
#include <optional>

#include "engine/input/feed.h"
#include "kernel/records/events.h"
#include "mainwindow/keys/classic_interface.h"
#include "mainwindow/keys/label_measure.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/preview_window.h"
#include "platform/desktop.h"
#include "platform/font_outlines.h"
#include "symbols/labels/ui/label_editor.h"

namespace zk {
namespace {

// The rows stay where they are, whichever keys are in use.
void KeepRoomWhileHidden(QWidget& widget, bool keep = true) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(keep);
    widget.setSizePolicy(policy);
}

// A face with rounded corners that fills the rectangle to its far edges, antialiased.
QPainterPath RoundedOutline(const QRectF& rect, qreal radius) {
    const qreal diameter = 2 * radius;
    QPainterPath path;
    path.moveTo(rect.x() + radius, rect.y());
    path.lineTo(rect.right() - radius, rect.y());
    path.arcTo(rect.right() - diameter, rect.y(), diameter, diameter, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - radius);
    path.arcTo(rect.right() - diameter, rect.bottom() - diameter, diameter, diameter, 0, -90);
    path.lineTo(rect.x() + radius, rect.bottom());
    path.arcTo(rect.x(), rect.bottom() - diameter, diameter, diameter, 270, -90);
    path.lineTo(rect.x(), rect.y() + radius);
    path.arcTo(rect.x(), rect.y(), diameter, diameter, 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

// The menu's title, in bold. Until a drawing gives it a text it is a label without one, which Qt makes as high as a
// line of its font and as wide as a character; those are measured aside and kept for the next start, which takes them
// as they were kept for the same font and resolution, so that a start makes no bold font engine for a title that
// shows no text. Whatever it is given then, Qt measures it as it would any label.
class KeyTitle final : public QLabel {
public:
    using Keep = std::function<void(const TitleLine&)>;

    KeyTitle(QFont font, const std::optional<TitleLine>& kept, Keep keep, QWidget* panel) : QLabel(panel) {
        font.setBold(true);
        setFont(font);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setContentsMargins(0, Padding, 0, Padding);
        QPalette palette = this->palette();
        palette.setColor(foregroundRole(), QColor(Ink));
        setPalette(palette);
        measuredFont_ = this->font();
        measuredDpi_ = logicalDpiY();
        if (kept && kept->dpi == measuredDpi_ && kept->font == FromQString(measuredFont_.toString())) {
            std::promise<FontLineMetrics> known;
            known.set_value(kept->metrics);
            measured_ = known.get_future().share();
        } else {
            measured_ = MeasureFontAside(measuredFont_, measuredDpi_);
            keep_ = std::move(keep);
        }
    }

    void SetTitle(const QString& title) {
        // A label that has been given a text measures it from then on, even an empty one.
        if (title != text()) given_ = true;
        setText(title);
    }

    QSize sizeHint() const override {
        if (const std::optional<QSize> size = WithoutText()) return *size;
        return QLabel::sizeHint();
    }
    QSize minimumSizeHint() const override {
        if (const std::optional<QSize> size = WithoutText()) return *size;
        return QLabel::minimumSizeHint();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(RoundedOutline(rect(), CornerRadius), QColor(Face));
        }
        QLabel::paintEvent(event);
    }

private:
    static constexpr QRgb Ink = 0x17408C, Face = 0xC0DCC0;
    static constexpr int Padding = 4;  // above and below the text
    static constexpr qreal CornerRadius = 4;

    // As Qt sizes a label without a text, while its font is the one measured.
    std::optional<QSize> WithoutText() const {
        if (given_ || !measured_.valid()) return std::nullopt;
        ensurePolished();
        if (font() != measuredFont_ || logicalDpiY() != measuredDpi_) return std::nullopt;
        const FontLineMetrics& line = measured_.get();
        if (const Keep keep = std::exchange(keep_, {}))
            keep({FromQString(measuredFont_.toString()), measuredDpi_, line});
        const QMargins margins = contentsMargins();
        const int extra = 2 * margin();
        return QSize(line.averageCharWidth + extra + margins.left() + margins.right(),
                     line.lineSpacing + extra + margins.top() + margins.bottom())
            .expandedTo(minimumSize());
    }

    QFont measuredFont_;
    int measuredDpi_ = 0;
    std::shared_future<FontLineMetrics> measured_;
    mutable Keep keep_;  // once what was measured aside is first used
    bool given_ = false;
};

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

// The room of the twenty rows, which the column holds until they are made. Each row keeps its room while its key is
// hidden, and the column spaces the room as it spaces the rows, so the panel is as large before they are made as after.
class RowsRoom final : public QSpacerItem {
public:
    explicit RowsRoom(QSize size) : QSpacerItem(size.width(), size.height(), QSizePolicy::Fixed, QSizePolicy::Fixed) {}

    void Resize(QSize size) { changeSize(size.width(), size.height(), QSizePolicy::Fixed, QSizePolicy::Fixed); }
    bool isEmpty() const override { return false; }
};

// The title's font is measured aside once the first font of the thread, the keys' font measured here, has waited for
// the desktop's fonts.
KeyPanel::KeyPanel(const Appearance& look, QWidget* parent) : QWidget(parent), look_(look) {
    const StoredMeasures stored = MeasureStoredLabels(look);
    sizes_ = SizesOfRows(stored.room);
    title_ = new KeyTitle(
        look.menuFont, stored.title, [look](const TitleLine& line) { KeepTitleLine(look, line); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, 0, Margin, 0);
    column->setSpacing(std::max(0, look.rowSpacing));
    column->addWidget(title_);
    column->addSpacing(Margin);
    column->addItem(room_ = new RowsRoom(RoomOfRows()));
    ShowClassicPads(look.navigationShown, look.projectionShown, look.statusShown);

    labelsChanged_ = ShownLabelsChanged().Listen([this] { ShowLabels(); });
    drawingActivated_ = Events().drawingActivated.Listen([this](Drawing*) { ShowLabels(); });
    ShowLabels();
}

QString KeyPanel::Title() const { return title_->text(); }

PanelButton& KeyPanel::ButtonOf(int key) {
    if (!RowsMade()) {
        MakeRows();
        ShowLabels();
    }
    return *rows_.at(key - 1).button;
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
    sizes_ = SizesOfRows(MeasureLabels(look));
    if (RowsMade()) {
        for (const Row& row : rows_) {
            row.button->SetLook(look);
            StyleRow(row);
        }
    } else {
        room_->Resize(RoomOfRows());
        layout()->invalidate();
    }
    ShowClassicPads(navigation, projection, status);
    ShowLabels();
}

KeyPanel::RowSizes KeyPanel::SizesOfRows(QSize button) const {
    return {QFontMetrics(look_.menuFont).horizontalAdvance("FM"), button};
}

QSize KeyPanel::RoomOfRows() const {
    // A row is laid out with the column's spacing, and without its name where the names are not shown.
    const int spacing = layout()->spacing();
    const int width = look_.keyNamesShown ? sizes_.name + spacing + sizes_.button.width() : sizes_.button.width();
    return {width, FunctionKeyCount * sizes_.button.height() + (FunctionKeyCount - 1) * spacing};
}

// In the room's place. They are hidden until their labels are shown.
void KeyPanel::MakeRows() {
    auto* column = static_cast<QBoxLayout*>(layout());
    int at = column->indexOf(room_);
    delete column->takeAt(at);
    room_ = nullptr;
    for (int key = 1; key <= FunctionKeyCount; ++key) {
        const Row& row = rows_[key - 1] = MakeRow(key);
        auto* line = new QHBoxLayout;
        line->addWidget(row.name);
        line->addWidget(row.button);
        column->insertLayout(at++, line);
    }
}

KeyPanel::Row KeyPanel::MakeRow(int key) {
    const Row row{new KeyName(ToQString(FunctionKeyName(key)), this), new PanelButton(look_, Qt::AlignLeft, this)};
    StyleRow(row);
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

void KeyPanel::StyleRow(const Row& row) const {
    row.name->setFont(look_.menuFont);
    row.name->SetColour(look_.keyName);
    row.name->setFixedWidth(sizes_.name);
    KeepRoomWhileHidden(*row.name, look_.keyNamesShown);
    row.button->setFixedSize(sizes_.button);
}

void KeyPanel::ShowLabels() {
    const TSavedLabels& labels = ShownLabels();
    title_->SetTitle(ToQString(labels.title));
    if (!RowsMade()) {
        if (std::ranges::none_of(labels.keys, &KeyLabel::IsShown)) return;
        MakeRows();
    }
    // A row that comes into view lays out the panel and the window around it at once: they are laid out once, when
    // every row is shown as it should be.
    layout()->setEnabled(false);
    for (int key = 1; key <= FunctionKeyCount; ++key) ShowLabel(rows_[key - 1], labels.Key(key));
    layout()->setEnabled(true);
    layout()->activate();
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
