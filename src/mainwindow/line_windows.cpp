#include "mainwindow/line_windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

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

QHBoxLayout* LayOutAsLine(QWidget& line, const Appearance& look, int indent) {
    ApplyFonts(line, look);
    line.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(&line);
    row->setContentsMargins(indent, 0, Gap, 0);
    row->setSpacing(Gap);
    return row;
}

}  // namespace

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(widget.foregroundRole(), colour);
    widget.setPalette(palette);
}

void ApplyFonts(QWidget& line, const Appearance& look) {
    line.setFont(look.menuFont);
    line.setFixedHeight(std::max(QFontMetrics(look.menuFont).height(), GlyphSize) + Air);
}

LineLabel::LineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setMinimumWidth(1);
}

void LineLabel::Show(std::string_view text) { setText(ToQString(text).replace('\r', ' ').replace('\n', ' ')); }

LineLabel::Measured& LineLabel::Measures() const {
    if (measured_.text != text() || measured_.font != font()) measured_ = {text(), font()};
    return measured_;
}

int LineLabel::TextWidth() const {
    Measured& measured = Measures();
    if (!measured.width) measured.width = fontMetrics().horizontalAdvance(text());
    return *measured.width;
}

// A label measures its text three times for its two hints, for widths that matter only where the text wraps.
QSize LineLabel::sizeHint() const { return text().isEmpty() ? QLabel::sizeHint() : TextHint(); }

QSize LineLabel::minimumSizeHint() const { return text().isEmpty() ? QLabel::minimumSizeHint() : TextHint(); }

QSize LineLabel::TextHint() const {
    constexpr int Unbounded = 2000;  // as a label measures a text that does not wrap
    ensurePolished();
    Measured& measured = Measures();
    if (!measured.box) {
        const int flags = (alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
        measured.box = fontMetrics().boundingRect(0, 0, Unbounded, Unbounded, flags, text()).size();
    }
    const QMargins around = contentsMargins() + margin();
    return (*measured.box + QSize(around.left() + around.right(), around.top() + around.bottom()))
        .expandedTo(minimumSize());
}

void LineLabel::paintEvent(QPaintEvent*) {
    const bool fits = TextWidth() <= width();
    setToolTip(fits ? QString() : "<qt>" + text().toHtmlEscaped());
    QPainter(this).drawText(rect(), Qt::AlignVCenter,
                            fits ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, width()));
}

LinePanel::LinePanel(const Appearance& look, Glyph glyph, QWidget* parent) : QWidget(parent), glyph_(glyph) {
    QHBoxLayout* row = LayOutAsLine(*this, look, GlyphSize + 2 * Gap);
    label_ = new LineLabel(this);
    row->addWidget(label_);
}

int FirstLineShare(int row, int firstNeeds, int secondNeeds) {
    const int half = row / 2;
    if (firstNeeds + secondNeeds <= row || secondNeeds < half) return std::max(0, row - secondNeeds);
    return firstNeeds < half ? firstNeeds : half;
}

void LinePanel::Show(std::string_view text, Repaint when) {
    label_->Show(text);
    Rearrange();
    when == Repaint::Now ? repaint() : update();
}

void LinePanel::SharesRowWith(LinePanel& second) {
    partner_ = &second;
    second.partner_ = this;
    second.first_ = false;
    window()->installEventFilter(this);
    Rearrange();
}

// The window has laid itself out for its new width by the shares of the old one. Laid out again at once, the lines'
// toolbars first, it is painted once, as it stays, and no layout is left waiting.
bool LinePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && Rearrange()) {
        for (LinePanel* line : {this, partner_}) line->parentWidget()->layout()->activate();
        window()->layout()->activate();
    }
    return QWidget::eventFilter(watched, event);
}

int LinePanel::Needs() const {
    if (Text().isEmpty()) return 0;
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + label_->TextWidth() + margins.right() + 1;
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

void LinePanel::paintEvent(QPaintEvent*) {
    if (Text().isEmpty()) return;
    const GlyphLook& look = GlyphLooks[static_cast<int>(glyph_)];
    const QRect disc(Gap, (height() - GlyphSize) / 2, GlyphSize, GlyphSize);

    QPainter painter(this);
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
    hintIcon_ = new QLabel(this);
    hintIcon_->setPixmap(DrawPngIcon("Hint", Resize::Yes));
    hintIcon_->hide();
    row->addWidget(hintIcon_);
    const int valueWidth = fontMetrics().horizontalAdvance("-000'-00 00/00\"");
    for (const auto& [caption, value] : CoordinateValues) {
        // Grey and in the desktop's font, so that the values stand out.
        auto* name = new QLabel(ToQString(GetMsg(caption)), this);
        name->setFont(QApplication::font(name));
        SetTextColour(*name, QColor(CaptionColour));
        row->addWidget(name);
        row->addWidget(values_.emplace_back(new LineLabel(this)));
        values_.back()->setFixedWidth(valueWidth);
    }
    text_ = new LineLabel(this);
    row->addWidget(text_, 1);
    changed_ = ShownCoordinates().Listen([this](const CoordFields& fields) { Show(fields); });
}

void CoordinateLine::Show(const CoordFields& fields) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->Show(fields.*CoordinateValues[i].second);
    text_->Show(fields.text);
    const bool hintAlone = !fields.text.empty() &&
                           std::ranges::all_of(values_, [](const LineLabel* value) { return value->text().isEmpty(); });
    hintIcon_->setVisible(hintAlone);
}

}  // namespace zk
