// The lines at the foot of the main window: prompts with the input field, reports, a macro's comment, coordinates.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "base/signal.h"
#include "base/text/lines.h"
#include "engine/status/coordinates.h"
#include "mainwindow/appearance.h"

namespace zk {

class Drawing;

// One line of plain text. What does not fit is cut short, and shown whole as a hint.
class LineLabel : public QLabel {
public:
    explicit LineLabel(QWidget* parent);

    void Show(std::string_view text);
    // Of the whole text, in its font.
    int TextWidth() const;

    // As a label's. A text that never wraps is measured once for both.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The layout and each paint ask for the measures of the same text, and measuring a text shapes it.
    struct Measured {
        QString text;
        QFont font;
        std::optional<int> width;
        std::optional<QSize> box;
    };
    Measured& Measures() const;
    // What shows the whole text, which is also the least.
    QSize TextHint() const;

    mutable Measured measured_;
};

// The colour of the text that the widget shows.
void SetTextColour(QWidget& widget, const QColor& colour);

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
    QString Text() const { return label_->text(); }

    // The two share a row of the main window, this one first, and follow each other's texts.
    void SharesRowWith(LinePanel& second);
    // The width that shows the whole text; none for no text.
    virtual int Needs() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After a change in what it needs, or in the width of the row; whether the two are to be laid out again.
    bool Rearrange();

    LineLabel* label_;

private:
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

private:
    void Show(const CoordFields& fields);

    std::vector<LineLabel*> values_;
    QLabel* hintIcon_;  // before a hint that stands alone
    LineLabel* text_;
    Subscription changed_;
};

}  // namespace zk
