// The lines at the foot of the main window: prompts with the input field, reports, a macro's comment, coordinates.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "base/signal.h"
#include "base/text/lines.h"
#include "engine/status/coordinates.h"
#include "mainwindow/appearance.h"

namespace zk {

class Drawing;

// One line of plain text. What does not fit is cut short, and shown whole as a hint.
class LineLabel : public QLabel {
public:
    LineLabel();

    void Show(std::string_view text);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The font and height of any of the lines, from the settings.
void ApplyFonts(QWidget& line, const Appearance& look);

enum class Glyph { Information, Prompt, Attention };

// A glyph and a text.
class LinePanel : public QWidget {
public:
    LinePanel(const Appearance& look, Glyph glyph);

    void Show(std::string_view text, Repaint repaint = Repaint::Later);
    void SetGlyph(Glyph glyph);
    QString Text() const { return label_->text(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

    LineLabel* label_;

private:
    Glyph glyph_;
};

class ErrorLine : public LinePanel {
public:
    explicit ErrorLine(const Appearance& look);

private:
    LineObserver writes_;
};

// Each drawing gets its prompt and its half-typed answer back when it becomes the current one again.
class MessageLine : public LinePanel {
public:
    explicit MessageLine(const Appearance& look);

    QLineEdit& Field() const { return *field_; }

private:
    void OnWrite(const LineWrite& write);
    void ShowField();
    void RestoreFor(Drawing* drawing);

    QLineEdit* field_;
    LineObserver writes_;
    std::vector<Subscription> subscriptions_;
};

class CoordinateLine : public QWidget {
public:
    explicit CoordinateLine(const Appearance& look);

private:
    void Show(const CoordFields& fields);

    std::vector<LineLabel*> values_;
    QLabel* hintIcon_;  // before a hint that stands alone
    LineLabel* text_;
    Subscription changed_;
};

}  // namespace zk
