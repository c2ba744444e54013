#include "mainwindow/line_windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <span>

#include "engine/status/input_field.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "mainwindow/messages.h"
#include "mainwindow/toolbars/toolbar_icons.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr int GlyphSize = 16, Gap = 6, Air = 8;
constexpr int NarrowestLine = 310, NarrowestField = 120;

struct GlyphLook {
    char sign;
    QRgb colour;
};

constexpr GlyphLook GlyphLooks[] = {{'i', 0x2B48A0}, {'?', 0x2E7D4F}, {'!', 0xC7770A}};  // by Glyph

// The signs are drawn with the pen rather than set in a font: a bold font of their own would cost every start as much
// as the text of all the lines, for one character. Their shapes are laid out in pixels of the disc, with strokes as
// thick as a bold letter's at that size.
constexpr double SignStroke = 2.2, SignDot = 1.3;

void DrawSign(QPainter& painter, const QRectF& disc, char sign) {
    painter.save();
    painter.translate(disc.topLeft());
    painter.scale(disc.width() / GlyphSize, disc.height() / GlyphSize);
    painter.setPen(QPen(Qt::white, SignStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPointF dot;
    switch (sign) {
    case 'i':
        painter.drawLine(QPointF(8, 7.4), QPointF(8, 11.9));
        dot = {8, 4.4};
        break;
    case '!':
        painter.drawLine(QPointF(8, 4), QPointF(8, 8.7));
        dot = {8, 11.8};
        break;
    default: {  // '?'
        QPainterPath hook(QPointF(5.6, 5.9));
        hook.cubicTo(QPointF(5.6, 2.9), QPointF(10.6, 2.9), QPointF(10.5, 5.7));
        hook.cubicTo(QPointF(10.4, 7.4), QPointF(8, 7.5), QPointF(8, 9.3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hook);
        dot = {8, 12.1};
    }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(dot, SignDot, SignDot);
    painter.restore();
}

constexpr std::pair<Msg, std::string CoordFields::*> CoordinateValues[] = {
    {msg::CoordX, &CoordFields::x},         {msg::CoordY, &CoordFields::y},
    {msg::CoordAngle, &CoordFields::angle}, {msg::CoordDistance, &CoordFields::distance},
    {msg::CoordBase, &CoordFields::zBase},  {msg::CoordHeight, &CoordFields::zHeight},
};

// A drawing's slot: what the message line showed for it.
struct LastPrompt {
    std::string message;
};

// As a label shows its hint: where the mouse is on a text that is cut short.
void ShowWholeText(QWidget& holder, std::span<LineText* const> texts, QHelpEvent& event) {
    for (const LineText* text : texts) {
        if (const std::optional<QString> whole = text->HintAt(event.pos())) {
            QToolTip::showText(event.globalPos(), *whole, &holder, text->geometry());
            return;
        }
    }
    event.ignore();
}

QHBoxLayout* LayOutAsLine(QWidget& line, const Appearance& look, int indent) {
    ApplyFonts(line, look);
    line.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(&line);
    row->setContentsMargins(indent, 0, Gap, 0);
    row->setSpacing(Gap);
    return row;
}

}  // namespace

void ApplyFonts(QWidget& line, const Appearance& look) {
    line.setFont(look.menuFont);
    line.setFixedHeight(std::max(QFontMetrics(look.menuFont).height(), GlyphSize) + Air);
}

LineText::LineText(QWidget& holder, Look look) : holder_(holder), look_(std::move(look)) {}

const QEvent::Type LineText::SettleEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// As a label takes a text: the same one changes nothing.
void LineText::Show(std::string_view text) {
    QString shown = ToQString(text).replace('\r', ' ').replace('\n', ' ');
    if (shown == text_) return;
    text_ = std::move(shown);
    given_ = true;
    if (!std::exchange(settling_, true)) QCoreApplication::postEvent(&holder_, new QEvent(SettleEvent));
}

// A text of the sizes that the layout last placed it by keeps its place. Otherwise it is laid out at once, as the
// layout's own request would be, before the paint that waits.
void LineText::Settle() {
    if (!std::exchange(settling_, false)) return;
    QLayout* layout = holder_.layout();
    if (layout && placedBy_ != LayoutSizes()) {
        layout->invalidate();
        if (holder_.isVisible()) layout->activate();
    }
    holder_.update(place_);
}

// A font of its own takes from the holder's what it does not set, as a widget's font does from its parent's.
QFont LineText::Font() const {
    return look_.font ? QFont(look_.font->resolve(holder_.font()), &holder_) : holder_.font();
}

LineText::Measured& LineText::Measures() const {
    const QFont font = Font();
    if (measured_.text != text_ || measured_.font != font) measured_ = {text_, font};
    return measured_;
}

int LineText::TextWidth() const {
    Measured& measured = Measures();
    if (!measured.width) measured.width = QFontMetrics(measured.font).horizontalAdvance(text_);
    return *measured.width;
}

QSize LineText::LabelHint() const {
    constexpr int Unbounded = 2000;  // as a label measures a text that does not wrap
    Measured& measured = Measures();
    const QFontMetrics metrics(measured.font);
    if (!given_) return {metrics.averageCharWidth(), metrics.lineSpacing()};
    if (!measured.box) {
        measured.box =
            metrics.boundingRect(0, 0, Unbounded, Unbounded, Qt::AlignLeft | Qt::TextExpandTabs, text_).size();
    }
    return *measured.box;
}

QSize LineText::LeastSize() const { return {look_.fixedWidth.value_or(look_.least.value_or(0)), 0}; }

QSize LineText::maximumSize() const { return {look_.fixedWidth.value_or(QWIDGETSIZE_MAX), QWIDGETSIZE_MAX}; }

QSize LineText::sizeHint() const { return LabelHint().expandedTo(LeastSize()).boundedTo(maximumSize()); }

// A label may give up all the room that its text would take only where it is told how little it needs.
QSize LineText::minimumSize() const {
    QSize least = LabelHint().expandedTo(LeastSize()).boundedTo(maximumSize());
    if (LeastSize().width() > 0) least.setWidth(LeastSize().width());
    return least;
}

// As a widget that moves or takes another size is painted again, where it was and where it is.
void LineText::setGeometry(const QRect& place) {
    placedBy_ = LayoutSizes();
    if (place == place_) return;
    holder_.update(place_.united(place));
    place_ = place;
}

void LineText::Paint(QPainter& painter) const {
    if (text_.isEmpty()) return;
    const QFont font = Font();
    painter.setFont(font);
    painter.setPen(look_.colour.value_or(holder_.palette().color(holder_.foregroundRole())));
    const bool fits = !look_.cut || TextWidth() <= place_.width();
    // Within its place, as a label's text is within the label: a letter may reach beyond where it begins.
    painter.setClipRect(place_);
    painter.drawText(place_, Qt::AlignVCenter,
                     fits ? text_ : QFontMetrics(font).elidedText(text_, Qt::ElideRight, place_.width()));
    painter.setClipping(false);
}

std::optional<QString> LineText::HintAt(QPoint point) const {
    if (!look_.cut || !place_.contains(point) || TextWidth() <= place_.width()) return std::nullopt;
    return "<qt>" + text_.toHtmlEscaped();
}

LinePanel::LinePanel(const Appearance& look, Glyph glyph, QWidget* parent)
    : QWidget(parent), text_(*new LineText(*this, {.least = 1})), glyph_(glyph) {
    QHBoxLayout* row = LayOutAsLine(*this, look, GlyphSize + 2 * Gap);
    row->addItem(&text_);
}

int FirstLineShare(int row, int firstNeeds, int secondNeeds) {
    const int half = row / 2;
    if (firstNeeds + secondNeeds <= row || secondNeeds < half) return std::max(0, row - secondNeeds);
    return firstNeeds < half ? firstNeeds : half;
}

void LinePanel::Show(std::string_view text, Repaint when) {
    text_.Show(text);
    setAccessibleName(Text());  // what a screen reader reads of the line
    if (when == Repaint::Now) {
        Settle();
        repaint();
    } else {
        update();
    }
}

void LinePanel::Settle() {
    text_.Settle();
    Rearrange();
}

void LinePanel::SharesRowWith(LinePanel& second) {
    partner_ = &second;
    second.partner_ = this;
    second.first_ = false;
    window()->installEventFilter(this);
    Rearrange();
}

// The window has laid itself out for its new width by the shares of the old one. Laid out again at once, the lines'
// toolbars first, it is painted once, as it stays, and no layout is left waiting. A window that is being shown has
// been laid out for the width that it is given then, with the lines' shares of it.
bool LinePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && Rearrange() && window()->isVisible()) {
        for (LinePanel* line : {this, partner_}) line->parentWidget()->layout()->activate();
        window()->layout()->activate();
    }
    return QWidget::eventFilter(watched, event);
}

int LinePanel::Needs() const {
    if (Text().isEmpty()) return 0;
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + text_.TextWidth() + margins.right() + 1;
}

bool LinePanel::Rearrange() {
    if (!partner_) return false;
    const int hint = sizeHint().width(), partnerHint = partner_->sizeHint().width();
    if (std::exchange(lastHint_, hint) == hint && std::exchange(partner_->lastHint_, partnerHint) == partnerHint)
        return false;
    updateGeometry();
    partner_->updateGeometry();
    return true;
}

void LinePanel::SetGlyph(Glyph glyph) {
    glyph_ = glyph;
    update();
}

// Two of them share a row of the main window, each in a tool window with a handle of its own.
QSize LinePanel::sizeHint() const {
    constexpr int RoomForHandle = 20;
    if (!partner_ || !parentWidget() || parentWidget()->isWindow())
        return {screen()->availableSize().width() / 2 - RoomForHandle, height()};
    const int row = window()->width() - 2 * RoomForHandle;
    const int first = FirstLineShare(row, (first_ ? this : partner_)->Needs(), (first_ ? partner_ : this)->Needs());
    return {std::max(first_ ? first : row - first, minimumSizeHint().width()), height()};
}

// A line without text can give up all its room.
QSize LinePanel::minimumSizeHint() const {
    const int least = partner_ && !first_ && Text().isEmpty() ? 0 : std::min(NarrowestLine, std::max(Needs(), 1));
    return {least, height()};
}

bool LinePanel::event(QEvent* event) {
    if (event->type() == LineText::SettleEvent) {
        Settle();
        return true;
    }
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    LineText* const texts[] = {&text_};
    ShowWholeText(*this, texts, static_cast<QHelpEvent&>(*event));
    return true;
}

void LinePanel::paintEvent(QPaintEvent*) {
    if (Text().isEmpty()) return;
    const GlyphLook& look = GlyphLooks[static_cast<int>(glyph_)];
    const QRect disc(Gap, (height() - GlyphSize) / 2, GlyphSize, GlyphSize);

    QPainter painter(this);
    text_.Paint(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(look.colour));
    painter.drawEllipse(disc);
    DrawSign(painter, disc, look.sign);
}

ErrorLine::ErrorLine(const Appearance& look, QWidget* parent)
    : LinePanel(look, Glyph::Attention, parent), writes_([this](const LineWrite& write) {
          if (write.line != TextLine::Error) return;
          SetGlyph(write.tone == Tone::Report ? Glyph::Information : Glyph::Attention);
          Show(write.text, write.repaint);
      }) {}

MessageLine::MessageLine(const Appearance& look, QWidget* parent)
    : LinePanel(look, Glyph::Information, parent),
      fieldFont_(look.menuFont),
      writes_([this](const LineWrite& write) { OnWrite(write); }) {
    fieldFont_.setBold(false);
    fieldFont_.setItalic(false);
    subscriptions_ = {
        InputFieldChanged().Listen([this] { ShowField(); }),
        Events().drawingActivated.Listen([this](Drawing* drawing) { RestoreFor(drawing); }),
        ShownMessageGlyph().Listen([this](MessageGlyph glyph) {
            SetGlyph(glyph == MessageGlyph::Prompt ? Glyph::Prompt : Glyph::Information);
        }),
    };
    RestoreFor(FindCurrentDrawing());
}

void MessageLine::OnWrite(const LineWrite& write) {
    if (write.line != TextLine::Message) return;
    if (Drawing* drawing = FindCurrentDrawing()) drawing->Get<LastPrompt>().message = write.text;
    Show(write.text, write.repaint);
}

// Most starts ask for no value, and a line edit made with the line is polished and laid out with it all the same.
QLineEdit& MessageLine::Field() {
    if (field_) return *field_;
    field_ = new QLineEdit(this);
    field_->setFont(fieldFont_);
    field_->setMinimumWidth(NarrowestField);
    field_->hide();
    layout()->addWidget(field_);
    connect(field_, &QLineEdit::textEdited, [](const QString& text) { InputFieldEdited(FromQString(text)); });
    return *field_;
}

int MessageLine::Needs() const {
    const int text = LinePanel::Needs();
    if (!field_ || !field_->isVisibleTo(this)) return text;
    return text + Gap + std::max(NarrowestField, field_->sizeHint().width());
}

void MessageLine::ShowField() {
    const InputField field = ShownInputField();
    if (field_ || field.visible) Field().setVisible(field.visible);
    Rearrange();
    if (!field.visible) return;
    field_->setMaxLength(field.maxLength);
    field_->setText(ToQString(field.text));
    field_->setFocus();
    if (field.selected) field_->selectAll();
}

void MessageLine::RestoreFor(Drawing* drawing) {
    const InputField field = ShownInputField();
    const LastPrompt last = drawing ? drawing->Get<LastPrompt>() : LastPrompt{GetMsg(msg::NoDrawingOpen)};
    if (field_) field_->hide();
    wrtmsg(last.message);
    if (field.visible) ShowInputField(field);
}

CoordinateLine::CoordinateLine(const Appearance& look, QWidget* parent) : QWidget(parent) {
    constexpr QRgb CaptionColour = 0x6B7280;
    QHBoxLayout* row = LayOutAsLine(*this, look, Gap);
    setMinimumWidth(NarrowestLine);
    const int valueWidth = fontMetrics().horizontalAdvance("-000'-00 00/00\"");
    // Grey and in the desktop's font, so that the values stand out.
    const LineText::Look captions{.font = QApplication::font("QLabel"), .colour = QColor(CaptionColour), .cut = false};
    for (const auto& [caption, value] : CoordinateValues) {
        LineText* name = texts_.emplace_back(new LineText(*this, captions));
        name->Show(GetMsg(caption));
        row->addItem(name);
        row->addItem(texts_.emplace_back(values_.emplace_back(new LineText(*this, {.fixedWidth = valueWidth}))));
    }
    row->addItem(hint_ = texts_.emplace_back(new LineText(*this, {.least = 1})));
    row->setStretch(row->count() - 1, 1);
    changed_ = ShownCoordinates().Listen([this](const CoordFields& fields) { Show(fields); });
}

void CoordinateLine::Show(const CoordFields& fields) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->Show(fields.*CoordinateValues[i].second);
    hint_->Show(fields.text);
    ShowHintIcon(!fields.text.empty() &&
                 std::ranges::all_of(values_, [](const LineText* value) { return value->Text().isEmpty(); }));
    // What a screen reader reads of the line: each value with its caption, then the hint.
    QStringList spoken;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (!values_[i]->Text().isEmpty())
            spoken << ToQString(GetMsg(CoordinateValues[i].first)) + ' ' + values_[i]->Text();
    }
    if (!hint_->Text().isEmpty()) spoken << hint_->Text();
    setAccessibleName(spoken.join(", "));
}

// Most runs never show a hint alone.
void CoordinateLine::ShowHintIcon(bool shown) {
    if (!hintIcon_) {
        if (!shown) return;
        hintIcon_ = new QLabel(this);
        hintIcon_->setPixmap(DrawPngIcon("Hint", Resize::Yes));
        static_cast<QBoxLayout*>(layout())->insertWidget(0, hintIcon_);
    }
    hintIcon_->setVisible(shown);
}

bool CoordinateLine::event(QEvent* event) {
    if (event->type() == LineText::SettleEvent) {
        for (LineText* text : texts_) text->Settle();
        return true;
    }
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    ShowWholeText(*this, texts_, static_cast<QHelpEvent&>(*event));
    return true;
}

void CoordinateLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const LineText* text : texts_) text->Paint(painter);
}

}  // namespace zk
