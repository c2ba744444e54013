// The lines at the foot of the main window: prompts with the input field, reports, a macro's comment, coordinates.
#pragma once

#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <optional>

#include "base/signal.h"
#include "base/text/lines.h"
#include "engine/status/coordinates.h"
#include "mainwindow/appearance.h"

namespace zk {

class Drawing;

// One line of plain text, which the widget that holds it draws where its layout puts it: a widget for each text, with
// its font, palette and style, would cost every start more than the texts. It is laid out as a label of plain text is.
// What does not fit is cut short, and shown whole as a hint.
class LineText final : public QLayoutItem {
public:
    struct Look {
        std::optional<QFont> font;      // none: the holder's
        std::optional<QColor> colour;   // none: the holder's text colour
        std::optional<int> fixedWidth;  // else as wide as its text, and never narrower than `least`
        std::optional<int> least;
        bool cut = true;  // else drawn whole, however narrow its place, and without a hint
    };
    LineText(QWidget& holder, Look look);

    // The holder paints it, and lays it out again where its measures change: it is told so by a `SettleEvent`, once
    // for all the texts that come before it next handles its events. A long job's progress changes a text many times
    // between two looks at the desktop, and a new layout of one line lays out the whole main window.
    void Show(std::string_view text);
    // For the holder, on a `SettleEvent`.
    void Settle();
    static const QEvent::Type SettleEvent;
    const QString& Text() const { return text_; }
    // Of the whole text, in its font.
    int TextWidth() const;

    void Paint(QPainter& painter) const;
    // The whole text, where the mouse is on it and it is cut short.
    std::optional<QString> HintAt(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect& place) override;
    QRect geometry() const override { return place_; }

private:
    // The layout and each paint ask for the measures of the same text, and measuring a text shapes it.
    struct Measured {
        QString text;
        QFont font;
        std::optional<int> width;
        std::optional<QSize> box;
    };
    Measured& Measures() const;
    QFont Font() const;
    // As a label's hint, before the layout bounds it: a label that has never been given a text is as high as a line
    // and as wide as a character.
    QSize LabelHint() const;
    QSize LeastSize() const;

    struct Sizes {
        QSize hint, least;
        bool operator==(const Sizes&) const = default;
    };
    Sizes LayoutSizes() const { return {sizeHint(), minimumSize()}; }

    QWidget& holder_;
    Look look_;
    QString text_;
    bool given_ = false;
    bool settling_ = false;
    QRect place_;
    std::optional<Sizes> placedBy_;  // what the layout last placed it by
    mutable Measured measured_;
};

// The font and height of any of the lines, from the settings.
void ApplyFonts(QWidget& line, const Appearance& look);

enum class Glyph { Information, Prompt, Attention };

// How two lines share a row of that width by what each needs to be shown whole: the width of the first. Where both
// fit, the first takes what the second does not need; where they do not, the one that needs less than half the row
// has what it needs, and otherwise each has half.
int FirstLineShare(int row, int firstNeeds, int secondNeeds);

// A glyph and a text.
class LinePanel : public QWidget {
public:
    LinePanel(const Appearance& look, Glyph glyph, QWidget* parent = nullptr);

    void Show(std::string_view text, Repaint repaint = Repaint::Later);
    void SetGlyph(Glyph glyph);
    Glyph ShownGlyph() const { return glyph_; }
    QString Text() const { return text_.Text(); }

    // The two share a row of the main window, this one first, and follow each other's texts.
    void SharesRowWith(LinePanel& second);
    // The width that shows the whole text; none for no text.
    virtual int Needs() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Its text's new measures, and the row's shares by them.
    void Settle();
    // After a change in what it needs, or in the width of the row; whether the two are to be laid out again.
    bool Rearrange();

private:
    LineText& text_;  // owned by the layout
    Glyph glyph_;
    LinePanel* partner_ = nullptr;
    bool first_ = true;
    int lastHint_ = -1;
};

class ErrorLine : public LinePanel {
public:
    ErrorLine(const Appearance& look, QWidget* parent);

private:
    LineObserver writes_;
};

// Each drawing gets its prompt and its half-typed answer back when it becomes the current one again.
class MessageLine : public LinePanel {
public:
    MessageLine(const Appearance& look, QWidget* parent);

    // Made when it is first shown or asked for, since most starts show no field.
    QLineEdit& Field();
    int Needs() const override;

private:
    void OnWrite(const LineWrite& write);
    void ShowField();
    void RestoreFor(Drawing* drawing);

    QFont fieldFont_;  // the plain font of the settings that the line was made with
    QLineEdit* field_ = nullptr;
    LineObserver writes_;
    std::vector<Subscription> subscriptions_;
};

class CoordinateLine : public QWidget {
public:
    CoordinateLine(const Appearance& look, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Show(const CoordFields& fields);
    void ShowHintIcon(bool shown);

    std::vector<LineText*> texts_;  // each caption and value, then the hint; owned by the layout
    std::vector<LineText*> values_;
    LineText* hint_;
    QLabel* hintIcon_ = nullptr;  // before a hint that stands alone; made when one first does
    Subscription changed_;
};

}  // namespace zk
