// The state of the current drawing, in rows down the left side: layer, colour, line type, scale and input mode,
// each shown in a list that changes it.
#pragma once

#include <QComboBox>
#include <QToolBar>
#include <functional>
#include <vector>

#include "base/message.h"
#include "base/signal.h"
#include "kernel/records/layer.h"
#include "mainwindow/toolbars/made_when_shown.h"
#include "mainwindow/toolbars/toolbar_icons.h"

class QToolButton;

namespace zk {

// A list that fills itself each time it opens, in the font that it is made with.
class RowCombo : public QComboBox {
public:
    explicit RowCombo(const QFont& font, QWidget* parent = nullptr);

    std::function<void(RowCombo&)> fill;
    std::function<void(int line)> choose;

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The toolkit makes a list's popup whenever the list's font changes, and most lists are never opened; the font
    // that a list is made with reaches its popup when that is first made.
    bool makingWithFont_ = false;
};

// [StatusArea] "Max"+row: out of 1 to 255, else 15.
int VisibleListLines(int asked);

// The button at the front of a row; without an icon the row has none. It clicks only with a drawing, and empties the
// key buffer first.
struct RowButton {
    std::string_view icon;
    Msg hint{0, ""};
    std::function<void()> click;
};

struct StatusRow {
    QToolButton* button = nullptr;
    RowCombo* combo = nullptr;
};

// The widest advance of the texts, as QFontMetrics::horizontalAdvance gives it, measuring whole only those that may be
// the widest, since shaping a text is slow.
int WidestAdvance(const QFont& font, const std::vector<QString>& texts);

// The width of the rows' lists, in pixels: as wide as the program's own texts for them need, in the toolbar font.
// Measuring it shapes every text, so a toolbar measures it once for all its rows.
int StatusListWidth();

// A row of the images' host is a button and a list; either may be switched off in [StatusArea], and a row of neither
// is hidden. The row keeps all that it holds, rather than offer it in a menu, so it is a plain widget that places the
// two as a toolbar would.
StatusRow AddStatusRow(TUserImageList& images, std::string_view row, RowButton button, Msg comboHint, int listWidth);

class TStatusToolbar : public MadeWhenShown {
public:
    explicit TStatusToolbar(QMainWindow& window);

    // All that the rows show, from the current drawing.
    void ShowStatus();

    // Each row by itself, made if need be. Without a drawing they show nothing.
    void ShowLayer(const TLayerRec& layer);
    void ShowColor(int colour);  // 1 to 255; any other is ignored
    void ShowLineType(std::string_view name);
    void ShowScale(std::string_view text);
    void ShowView(std::string_view name);
    std::string ViewText() const;  // empty until the rows are made
    void SetEditValue(int mode);   // nothing for one that is not listed
    void RefreshLayerSearch();
    void ClearStatus();

protected:
    void Fill() override;

private:
    StatusRow AddStatusRow(std::string_view row, RowButton button, Msg comboHint) {
        return zk::AddStatusRow(images_, row, std::move(button), comboHint, listWidth_);
    }

    TUserImageList images_{this};
    int listWidth_ = 0;
    QToolButton *colourButton_ = nullptr, *layerSearchButton_ = nullptr;
    RowCombo *layers_ = nullptr, *colours_ = nullptr, *lineTypes_ = nullptr, *scales_ = nullptr, *views_ = nullptr,
             *inputModes_ = nullptr;
    bool layerLocked_ = false;  // the colour button crosses the colour out
    bool modesFor3d_ = false;   // of the list of input modes as filled
    std::vector<Subscription> subscriptions_;
};

// The styles of new walls, doors and windows.
class TTypesToolbar : public MadeWhenShown {
public:
    explicit TTypesToolbar(QMainWindow& window);

    // Of one row, by its tag, or of all; the rows are made if need be.
    void UpdateTypeList(int tag);

protected:
    void Fill() override;

private:
    struct Row {
        int tag;
        RowCombo* combo;
        Msg hint;
    };

    TUserImageList images_{this};
    std::vector<Row> rows_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace zk
