// The text editor on a QTextEdit. Each character keeps the format that its codes give it in properties of its own:
// the font as named in the drawing, its colour number and its place in the line. Heights are pixel sizes, so that
// what is shown is what is written back.
#include "text/ui/rich_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "base/scoped.h"
#include "base/text/strings.h"
#include "base/units/distance_entry.h"
#include "display/screen.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/vars/current_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/fonts/font_lists.h"
#include "text/fonts/font_preview.h"
#include "text/rich/editor_codes.h"
#include "text/rich/messages.h"
#include "text/spelling/speller.h"
#include "text/ui/spelling_dialog.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/hooks.h"

namespace zk {
namespace {

// Numbered from UserProperty, the range that Qt leaves to applications. CharFormatOf sets them and
// FormatOf reads them back; pasted text may come without them, which is why NormalisePastedText
// fills them in.
enum FormatProperty {
    FontNameProperty = QTextFormat::UserProperty,
    VectorFontProperty,
    ColourProperty,
    AlignmentProperty,
    KeptCodeProperty,
    CharsetProperty,
    PitchProperty,
};

// The least height of a row in the font list, so that a sample has room.
constexpr int FontItemHeight = 16;
constexpr int SampleWidth = 110;
constexpr std::string_view FontSampleText = "AaBbCc 0123";
// The program's own font for plain text is never taller than this.
constexpr int LargestPlainPixels = 24;

Rgb ShownColour(int number) { return ZDRKRGBtoRGB(number); }

// A font may be a vector font or a TrueType font; one that is in neither list is replaced when it
// is pasted.
bool IsUsableFont(std::string_view name) {
    return IsInFontList(FontKind::Shx, name) || IsInFontList(FontKind::TrueType, name);
}

// The way from the drawing's format to Qt's; FormatOf is the way back. What Qt cannot hold, or
// would hold differently, goes into the custom properties beside the visible attributes, and a
// field added here has to be read there too.
QTextCharFormat CharFormatOf(const EditorFormat& format, double defaultHeight, bool keptCode = false) {
    QTextCharFormat chars;
    QFont font(ToQString(format.fontName));
    // QFont takes no pixel size below 1, so a very small height is still shown with one pixel.
    font.setPixelSize(std::max(1, HeightToPixels(format.height, defaultHeight)));
    // Only what was set on the font is taken over, so its unset attributes do not enter the format
    // as if they had been chosen.
    chars.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    chars.setFontFamilies({ToQString(format.fontName)});
    chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    chars.setFontItalic(format.italic);
    chars.setFontUnderline(format.underline);
    chars.setFontOverline(format.overline);
    chars.setForeground(ToQColor(ShownColour(format.colour)));
    chars.setProperty(FontNameProperty, ToQString(format.fontName));
    chars.setProperty(VectorFontProperty, format.vectorFont);
    chars.setProperty(ColourProperty, format.colour);
    chars.setProperty(AlignmentProperty, static_cast<int>(format.alignment));
    chars.setProperty(CharsetProperty, format.charset);
    chars.setProperty(PitchProperty, format.pitch);
    // Set only when true; reading a missing property as a bool gives false.
    if (keptCode) chars.setProperty(KeptCodeProperty, true);
    return chars;
}

// The font box: every usable font, each with a sample of itself.
class FontItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool chosen = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(chosen ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(chosen ? QPalette::HighlightedText : QPalette::Text));
        // The name stops where the sample begins, so a long name does not run into it.
        const QRect name = option.rect.adjusted(4, 0, -SampleWidth, 0);
        painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
        // The item's data tells vector fonts from TrueType fonts, as BuildToolRow stored it. The
        // name alone would not do, since it can be in both lists.
        const bool vector = index.data(Qt::UserRole).toBool();
        const QPixmap& sample = Sample(FromQString(index.data().toString()), vector, option.rect.height());
        painter->drawPixmap(option.rect.right() - SampleWidth, option.rect.top(), sample);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Leaves room for the sample beside the name and a small gap: a name that needs 80 pixels
        // gives an item 202 wide.
        return {size.width() + SampleWidth + 12, std::max(size.height(), FontItemHeight)};
    }

private:
    // A sample is drawn once for each font and kind, when its row is first painted, and kept while
    // the delegate lives. The height is not part of the key, so the first one asked for stays.
    const QPixmap& Sample(const std::string& font, bool vector, int height) const {
        auto& kept = samples_[{font, vector}];
        // The lookup inserts an empty pixmap for a new key, so a null one means that the sample
        // has yet to be drawn.
        if (kept.isNull()) {
            const auto picture = DrawFontPreview(SampleWidth, height,
                                                 {.text = std::string(FontSampleText),
                                                  .font = font,
                                                  .kind = vector ? FontKind::Shx : FontKind::TrueType});
            kept = QPixmap::fromImage(ViewAsQImage(picture->Picture()).copy());
        }
        return kept;
    }

    // Mutable because Qt's paint is const and the samples are filled in while painting.
    mutable std::map<std::pair<std::string, bool>, QPixmap> samples_;
};

// Completes what is typed with the first entry that begins with it, unless the last key took something away.
void CompleteTyping(QComboBox& box, const int& lastKey) {
    // The last key is captured by reference and read at each edit, so the variable must outlive
    // the box. Setting the text below does not send textEdited, so the completion does not set
    // itself off again.
    QObject::connect(box.lineEdit(), &QLineEdit::textEdited, &box, [&box, &lastKey](const QString& typed) {
        // After a deletion the completion would at once put back what was taken away.
        if (lastKey == Qt::Key_Backspace || lastKey == Qt::Key_Delete || lastKey == Qt::Key_Return || typed.isEmpty())
            return;
        for (int i = 0; i < box.count(); ++i) {
            const QString entry = box.itemText(i);
            if (!entry.startsWith(typed, Qt::CaseInsensitive)) continue;
            box.lineEdit()->setText(entry);
            // The added rest is left selected so that the next key replaces it. With "Ar" typed
            // and "Arial" found, the selection starts at 2 and is 3 long.
            box.lineEdit()->setSelection(typed.size(), entry.size() - typed.size());
            return;
        }
    });
}

// A text box that reports to its dialog through two callbacks, each of which may be empty: one
// after a paste, for putting its formats in order, and one when the user confirms from the
// keyboard.
class EditorControl final : public QTextEdit {
public:
    std::function<void(int from, int added)> onPasted;
    std::function<void()> onConfirm;
    bool wantReturns = true;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        // A paste replaces the selection, so it starts at the selection's start and ends at the
        // caret. If characters 5 to 8 are replaced by ten new ones, the caret ends at 15 and 10 is
        // reported as added.
        const int from = textCursor().selectionStart();
        QTextEdit::insertFromMimeData(source);
        const int added = textCursor().position() - from;
        if (onPasted && added > 0) onPasted(from, added);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Control with Enter always confirms. Enter alone does so only where line ends are not
        // wanted; the key then never reaches the base class, so no line is begun.
        if (isReturn && (event->modifiers() & Qt::ControlModifier || !wantReturns)) {
            if (onConfirm) onConfirm();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    // The middle button confirms rather than pasting what is selected elsewhere.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::MiddleButton) QTextEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::MiddleButton) QTextEdit::mouseReleaseEvent(event);
    }
};

// One dialog for three uses: formatted text with a tool row, plain strings, and the view of the
// bare format codes. It is constructed, given its text by Load, run, and then asked for Content.
// The flag updating_ marks changes made by the code itself, so that the handlers do not take them
// for the user's.
class TextEditor final : public Dialog {
public:
    TextEditor(const RichEditRequest& request) : Dialog("TextEditor", request.caption, {.resizable = true}) {
        // The defaults are made usable here: a colour or height that is not above zero becomes 1,
        // and HeightChosen can divide by the height. A name in both font lists counts as TrueType.
        defaults_ = {.fontName = request.fontName.empty() ? DefaultTrueTypeFontName() : request.fontName,
                     .vectorFont = IsInFontList(FontKind::Shx, request.fontName) &&
                                   !IsInFontList(FontKind::TrueType, request.fontName),
                     .colour = request.colour > 0 ? request.colour : 1,
                     .height = request.defaultHeight > 0 ? request.defaultHeight : 1};
        codeView_ = request.codeView;
        plain_ = request.plain;
        setToolTip(ToQString(GetMsg(msg::TextEditorHint)));
        // The row is built before the editor's signals are connected, since SelectionChanged
        // writes to its controls. It also has to enter the body first to stand above the text.
        BuildToolRow();
        editor_->setObjectName("Editor");
        editor_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(editor_, &QWidget::customContextMenuRequested, editor_, [this](const QPoint& at) {
            // The caller owns the menu that Qt creates here, and exec returns only when it has
            // closed, so it can be deleted at the end of the handler.
            std::unique_ptr<QMenu> menu(editor_->createStandardContextMenu());
            menu->exec(editor_->mapToGlobal(at));
        });
        editor_->setMinimumSize(480, 200);
        editor_->onConfirm = [this] { accept(); };
        editor_->onPasted = [this](int from, int added) { NormalisePastedText(from, added); };
        Body().addWidget(editor_, 1);
        connect(editor_, &QTextEdit::textChanged, this, [this] { TextChanged(); });
        connect(editor_, &QTextEdit::currentCharFormatChanged, this, [this] { SelectionChanged(); });
        connect(editor_, &QTextEdit::cursorPositionChanged, this, [this] { SelectionChanged(); });
        // TextChanged uses this button, so it must exist before Load puts any text into the
        // editor.
        spelling_ = &AddButton(msg::SpellCheckButton, [this] { SpellCheckEditor(); });
        spelling_->setObjectName("Spelling");
        spelling_->setVisible(SpellingAvailable());
        spellCheckMode_ = request.spellCheck;
    }

    // To be called before Load. A maxLength of 0 sets no limit, and wantReturns decides whether
    // the text is held to a single line, so the method also serves texts of several lines.
    void SetSingleLine(int maxLength, bool wantReturns, bool wantTabs) {
        maxLength_ = maxLength;
        singleLine_ = !wantReturns;
        editor_->wantReturns = wantReturns;
        // Where tabs are not wanted in the text, the key moves on to the next control.
        editor_->setTabChangesFocus(!wantTabs);
        editor_->setLineWrapMode(wantReturns ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        if (singleLine_) editor_->setMinimumSize(480, 40);
    }

    void Load(const std::string& content, bool literally) {
        // Holds to the end of the method. Without it the signals sent while the text is filled in
        // would cut the text or change the tool row.
        const Override updating(updating_, true);
        // The code view shows everything as plain text and needs none of the colours, fonts and
        // heights below.
        if (codeView_) return ShowFormatCodes(content);
        editor_->setAcceptRichText(!plain_);
        toolRow_->setVisible(!plain_);
        QPalette colours = editor_->palette();
        // The text stands on the background colour of the drawing screen, so that its colours look
        // as they do there.
        colours.setColor(QPalette::Base, ToQColor(ScreenBackground()));
        colours.setColor(QPalette::Text, ToQColor(ShownColour(defaults_.colour)));
        editor_->setPalette(colours);
        if (plain_) {
            const bool usable = IsUsableFont(defaults_.fontName);
            QFont font(ToQString(usable ? defaults_.fontName : std::string("Monospace")));
            // The font of plain text has no meaning for the result, so it is held to a size that
            // is comfortable to read.
            font.setPixelSize(std::min(DefaultHeightPixels, LargestPlainPixels));
            editor_->setFont(font);
            editor_->setTextColor(ToQColor(ShownColour(1)));
        }
        // The old text and the old heights go first. The list then starts with the default height,
        // and InsertRun adds the others that the text uses.
        editor_->clear();
        height_->clear();
        AddHeightToList(defaults_.height);
        QTextCursor cursor(editor_->document());
        cursor.setCharFormat(CharFormatOf(defaults_, defaults_.height));
        editor_->setCurrentCharFormat(CharFormatOf(defaults_, defaults_.height));
        // Taken literally, the text goes in as it stands, with format codes as ordinary
        // characters. Otherwise it is split into runs, each inserted in its own format.
        if (literally) {
            cursor.insertText(ToQString(content), CharFormatOf(defaults_, defaults_.height));
        } else {
            for (const EditorRun& run : EditorRunsOf(content, defaults_)) InsertRun(cursor, run);
        }
        editor_->moveCursor(QTextCursor::Start);
        // An empty document forgets the format of what was inserted; what is typed takes the defaults.
        if (editor_->document()->isEmpty()) editor_->setCurrentCharFormat(CharFormatOf(defaults_, defaults_.height));
        // Otherwise undo could take back the loading itself and leave the user with an empty text.
        editor_->document()->clearUndoRedoStacks();
    }

    // Each use has its own way back. The code view is translated into codes again, a single line
    // is returned as plain characters without line ends, and everything else is written from the
    // runs, with the defaults for comparison.
    std::string Content() const {
        if (codeView_) return FromCodeView(ParagraphsAsBreaks(editor_->toPlainText()));
        if (singleLine_) return WithoutLineEnds(FromQString(editor_->toPlainText()));
        return FormattedText(Runs(), defaults_);
    }

private:
    void BuildToolRow() {
        toolRow_ = new QWidget;
        auto* row = new QHBoxLayout(toolRow_);
        row->setContentsMargins(0, 0, 0, 0);
        font_->setObjectName("Font");
        font_->setEditable(true);
        // Text typed into the box must not become an item; FontChosen accepts only names that are
        // in the list.
        font_->setInsertPolicy(QComboBox::NoInsert);
        // Qt's own completion is switched off because CompleteTyping does that work, and the two
        // would both change the line.
        font_->setCompleter(nullptr);
        font_->setItemDelegate(new FontItemDelegate(font_));
        for (const FontKind kind : {FontKind::Shx, FontKind::TrueType}) {
            // The data of an item is true for vector fonts. The delegate draws its sample by it
            // and FontChosen stores it with the text.
            for (const std::string& name : FontList(kind)) font_->addItem(ToQString(name), kind != FontKind::TrueType);
        }
        font_->view()->setMinimumWidth(font_->view()->sizeHintForColumn(0) + 40);
        font_->setToolTip(ToQString(GetMsg(msg::FontHint)));
        font_->setMinimumWidth(180);
        CompleteTyping(*font_, lastKey_);
        // A font is taken when it is chosen in the list and also when the line is finished by
        // leaving it, so a typed name needs no Enter.
        connect(font_, qOverload<int>(&QComboBox::activated), this, [this] { FontChosen(); });
        connect(font_->lineEdit(), &QLineEdit::editingFinished, this, [this] { FontChosen(); });
        row->addWidget(font_);

        height_->setObjectName("Height");
        height_->setEditable(true);
        height_->setInsertPolicy(QComboBox::NoInsert);
        height_->setCompleter(nullptr);
        height_->setToolTip(ToQString(GetMsg(msg::HeightHint)));
        CompleteTyping(*height_, lastKey_);
        connect(height_, qOverload<int>(&QComboBox::activated), this, [this] { HeightChosen(); });
        connect(height_->lineEdit(), &QLineEdit::editingFinished, this, [this] { HeightChosen(); });
        row->addWidget(height_);
        // The filter sees a key before the line does. So lastKey_ is already up to date when the
        // edit that the key causes reaches CompleteTyping.
        for (QComboBox* box : {font_, height_}) box->lineEdit()->installEventFilter(this);

        // Makes one of the four style buttons. The apply function sets a single attribute on an
        // empty format, so that merging it leaves the font, colour and height of the text alone.
        const auto styleButton = [this, row](Msg caption, std::string_view glyph, auto apply) {
            auto* button = new QToolButton;
            button->setCheckable(true);
            SetCaption(*button, caption);
            button->setObjectName(button->text());
            // The caption's letter in its style stands in where the glyph is not there.
            if (const auto& icon = GetWidgetHooks().commandIcon) button->setIcon(icon(glyph));
            // The signal clicked comes only from the user, not from the setChecked by which
            // SelectionChanged shows the current style.
            connect(button, &QToolButton::clicked, this, [this, apply](bool on) {
                if (updating_ || plain_) return;
                QTextCharFormat change;
                apply(change, on);
                MergeFormat(change);
            });
            row->addWidget(button);
            return button;
        };
        bold_ = styleButton(msg::BoldButton, "GlyphBold",
                            [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
        italic_ =
            styleButton(msg::ItalicButton, "GlyphItalic", [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
        underline_ = styleButton(msg::UnderlineButton, "GlyphUnderline",
                                 [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
        overline_ = styleButton(msg::OverlineButton, "GlyphOverline",
                                [](QTextCharFormat& f, bool on) { f.setFontOverline(on); });
        QFont look = bold_->font();
        look.setBold(true);
        bold_->setFont(look);
        look = italic_->font();
        look.setItalic(true);
        italic_->setFont(look);
        look = underline_->font();
        look.setUnderline(true);
        underline_->setFont(look);
        look = overline_->font();
        look.setOverline(true);
        overline_->setFont(look);

        colour_ = new QToolButton;
        SetCaption(*colour_, msg::ColourButton);
        colour_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        colour_->setIcon(QIcon(Swatch(1)));
        colour_->setObjectName("Colour");
        connect(colour_, &QToolButton::clicked, this, [this] { ColourClicked(); });
        row->addWidget(colour_);

        alignment_->setObjectName("Alignment");
        // The order matters: the index of an item is stored as the alignment of the text and read
        // back as a RunAlignment, so these three must follow the values of that type.
        for (const Msg item : {msg::RunAtBottom, msg::RunAtCentre, msg::RunAtTop})
            alignment_->addItem(ToQString(GetMsg(item)));
        alignment_->setToolTip(ToQString(GetMsg(msg::AlignmentHint)));
        connect(alignment_, qOverload<int>(&QComboBox::activated), this, [this](int chosen) {
            if (updating_ || plain_) return;
            QTextCharFormat change;
            change.setProperty(AlignmentProperty, chosen);
            MergeFormat(change);
        });
        row->addWidget(alignment_);
        row->addStretch(1);
        Body().addWidget(toolRow_);
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Noted for CompleteTyping, which must know whether the last key deleted something.
            lastKey_ = key->key();
            // The key goes to the box, which hands it to its line; Enter takes what it holds, and does not confirm.
            const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const auto inBox = [target](const QComboBox* box) { return target == box || target == box->lineEdit(); };
            // Returning true ends the handling of the key here, so it does not go on to the dialog
            // and close it.
            if (isReturn && inBox(font_)) {
                FontChosen();
                return true;
            }
            if (isReturn && inBox(height_)) {
                HeightChosen();
                return true;
            }
        }
        // A middle click with nothing to confirm takes back the last character instead.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && !OkButton().isEnabled()) {
            const auto* widget = qobject_cast<QWidget*>(target);
            // Only clicks within this window count, so one in another window leaves the text as it
            // is.
            if (widget && widget->window() == this) editor_->textCursor().deletePreviousChar();
        }
        return Dialog::eventFilter(target, event);
    }

    // The codes are edited as plain characters. The tool row is hidden, since there are no formats
    // to choose, and rich text is refused when pasting.
    void ShowFormatCodes(const std::string& content) {
        toolRow_->hide();
        editor_->setAcceptRichText(false);
        editor_->setFont(font());
        editor_->setPlainText(ToQString(CodeViewText(content)));
        editor_->moveCursor(QTextCursor::Start);
    }

    // The editor separates paragraphs with a newline, while FromCodeView is given the paragraph
    // break of the codes.
    static std::string ParagraphsAsBreaks(const QString& text) {
        std::string result = FromQString(text);
        for (char& c : result) {
            if (c == '\n') c = ParagraphBreak;
        }
        return result;
    }

    // Splits the run at its paragraph breaks. A run of "ab", a break and "cd" inserts "ab", opens
    // a new block and inserts "cd". If the break comes last, the loop ends with the new block
    // still empty.
    void InsertRun(QTextCursor& cursor, const EditorRun& run) {
        const QTextCharFormat format = CharFormatOf(run.format, defaults_.height, run.keptCode);
        std::string_view text = run.text;
        while (!text.empty()) {
            const std::size_t end = text.find(ParagraphBreak);
            // Nothing is inserted between two breaks in a row. Without a further break, end is
            // npos and the substring is the whole remainder.
            if (end > 0) cursor.insertText(ToQString(text.substr(0, end)), format);
            if (end == std::string_view::npos) break;
            // The new block gets the format of the run, so that a paragraph without text has one
            // as well.
            cursor.insertBlock(QTextBlockFormat(), format);
            text.remove_prefix(end + 1);
        }
        // The height of a kept code is not offered in the list, as it is no height of visible
        // text.
        if (!run.keptCode) AddHeightToList(run.format.height);
    }

    // Reads back what CharFormatOf has set, starting from the defaults. In plain text the defaults
    // are the whole answer, so no run differs from another in its format.
    EditorFormat FormatOf(const QTextCharFormat& chars) const {
        EditorFormat format = defaults_;
        if (plain_) return format;
        const QVariant name = chars.property(FontNameProperty);
        // The stored name comes first because it is the font as the drawing names it. The family
        // is used only for text that came without the property.
        format.fontName =
            name.isValid() ? FromQString(name.toString()) : FromQString(chars.fontFamilies().toStringList().value(0));
        format.vectorFont = chars.property(VectorFontProperty).toBool();
        // Text from elsewhere can have other weights; DemiBold and heavier count as bold.
        format.bold = chars.fontWeight() >= QFont::DemiBold;
        format.italic = chars.fontItalic();
        format.underline = chars.fontUnderline();
        format.overline = chars.fontOverline();
        format.charset = chars.intProperty(CharsetProperty);
        format.pitch = chars.intProperty(PitchProperty);
        const QVariant colour = chars.property(ColourProperty);
        // Without a stored number, the palette colour nearest to the visible one is taken.
        format.colour =
            colour.isValid() ? colour.toInt() : ThePalette().NearestColorNum(FromQColor(chars.foreground().color()));
        format.height = PixelsToHeight(PixelsOf(chars), defaults_.height);
        // The clamp keeps the value within the three alignments; a missing property reads as 0.
        format.alignment = static_cast<RunAlignment>(std::clamp(chars.intProperty(AlignmentProperty), 0, 2));
        return format;
    }

    // Pasted text may have its size in points, in which case Qt reports no pixel size. It is
    // converted by the resolution of the screen: 12 points at 96 dots per inch are 12 * 96 / 72 =
    // 16 pixels. Text without any size gets the default height.
    int PixelsOf(const QTextCharFormat& chars) const {
        const int pixels = chars.font().pixelSize();
        if (pixels > 0) return pixels;
        const double points = chars.fontPointSize() > 0 ? chars.fontPointSize() : chars.font().pointSizeF();
        return points > 0 ? static_cast<int>(std::lround(points * logicalDpiY() / 72.0)) : DefaultHeightPixels;
    }

    std::vector<EditorRun> Runs() const {
        std::vector<EditorRun> runs;
        for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
            // Each block but the first is preceded by a break. The break takes the format of the
            // run before it, so that it does not itself bring about a change of format.
            if (block != editor_->document()->begin()) {
                const EditorFormat last = runs.empty() ? FormatOf(block.charFormat()) : runs.back().format;
                runs.push_back({std::string(1, ParagraphBreak), last});
            }
            // A fragment is a stretch of characters with one format, so each becomes one run.
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat chars = fragment.fragment().charFormat();
                std::string text = FromQString(fragment.fragment().text());
                for (char& c : text) {
                    if (c == '\n') c = '\v';  // a line break within the paragraph
                }
                runs.push_back({std::move(text), FormatOf(chars), chars.boolProperty(KeptCodeProperty)});
            }
        }
        return runs;
    }

    void TextChanged() {
        // The buttons follow the content even while the code itself changes the text; only the
        // trimming below waits for the user's own edits.
        OkButton().setEnabled(!editor_->document()->isEmpty());
        spelling_->setEnabled(!editor_->document()->isEmpty());
        if (updating_) return;
        if (singleLine_ || maxLength_ > 0) KeepToOneLine();
    }

    // Pasted lines are joined, and what is beyond the longest is cut.
    void KeepToOneLine() {
        const QString text = editor_->toPlainText();
        // Text that may have several lines keeps them and is only cut to its length. QTextEdit can
        // also hold the Unicode line and paragraph separators, so these are removed along with the
        // newline.
        QString kept = singleLine_ ? QString(text).remove('\n').remove(QChar(0x2029)).remove(QChar(0x2028)) : text;
        if (maxLength_ > 0 && kept.size() > maxLength_) kept.truncate(maxLength_);
        // Stops here when nothing has to go, because setPlainText would move the caret and discard
        // the undo history at each key.
        if (kept == text) return;
        // Setting the text sends textChanged again; the flag keeps this method from being entered
        // a second time.
        const Override updating(updating_, true);
        const int caret = editor_->textCursor().position();
        // The caret moves back by the line ends removed before it. In "ab", "cd" and "ef" on three
        // lines, a caret at 7 has two of them before it and ends at 5, still behind the "e". The
        // clamp covers a caret in the part that was cut off.
        const int linesBefore = static_cast<int>(text.left(caret).count('\n'));
        editor_->setPlainText(kept);
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(std::clamp(caret - (singleLine_ ? linesBefore : 0), 0, static_cast<int>(kept.size())));
        editor_->setTextCursor(cursor);
        OkButton().setEnabled(!kept.isEmpty());
    }

    // Brings pasted characters to what the drawing can hold: a palette colour, a usable font with
    // its properties, and a size in pixels. Plain text and the code view have no formats and are
    // left out.
    void NormalisePastedText(int from, int added) {
        if (plain_ || codeView_) return;
        const Override updating(updating_, true);
        // The search for the nearest colour is done once for each colour in the paste rather than
        // for each character.
        std::map<QRgb, int> nearest;
        QTextCursor cursor(editor_->document());
        // Joins the paste and its clean-up into one step, so that a single undo takes back both.
        cursor.joinPreviousEditBlock();
        for (int at = from; at < from + added; ++at) {
            cursor.setPosition(at);
            // A cursor reports the format of the character before it, so it is set behind the
            // character at this position. The selection then makes the merge below apply to that
            // character alone.
            cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
            const QTextCharFormat chars = cursor.charFormat();
            QTextCharFormat change;
            const QRgb shown = chars.foreground().color().rgb();
            auto found = nearest.find(shown);
            if (found == nearest.end())
                found = nearest.emplace(shown, ThePalette().NearestColorNum(FromQColor(QColor(shown)))).first;
            change.setForeground(ToQColor(ShownColour(found->second)));
            change.setProperty(ColourProperty, found->second);
            const QVariant name = chars.property(FontNameProperty);
            const std::string face =
                FromQString(name.isValid() ? name.toString() : chars.fontFamilies().toStringList().value(0));
            // A font that the drawing cannot use is replaced by the default one, with family,
            // stored name and kind changed together. One that is usable but has no stored name
            // gets its properties added.
            if (!IsUsableFont(face)) {
                change.setFontFamilies({ToQString(defaults_.fontName)});
                change.setProperty(FontNameProperty, ToQString(defaults_.fontName));
                change.setProperty(VectorFontProperty, defaults_.vectorFont);
            } else if (!name.isValid()) {
                change.setProperty(FontNameProperty, ToQString(face));
                change.setProperty(VectorFontProperty, !IsInFontList(FontKind::TrueType, face));
            }
            // A size in points is turned into pixels, the unit in which heights are shown and
            // written back.
            if (chars.font().pixelSize() <= 0) {
                QFont sized;
                sized.setPixelSize(PixelsOf(chars));
                change.setFont(sized, QTextCharFormat::FontPropertiesSpecifiedOnly);
            }
            cursor.mergeCharFormat(change);
        }
        cursor.endEditBlock();
    }

    void MergeFormat(const QTextCharFormat& change, QWidget* from = nullptr) {
        QTextCursor cursor = editor_->textCursor();
        // Without a selection the change applies to the word at the caret.
        if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
        cursor.mergeCharFormat(change);
        // This also sets the format for what is typed next, which matters when there is no word at
        // the caret.
        editor_->mergeCurrentCharFormat(change);
        ReturnFocus(from);
    }

    // Back to the text, unless the user has left the box for another control of the row.
    void ReturnFocus(const QWidget* from) {
        const QWidget* focus = QApplication::focusWidget();
        // Pressing Enter in the font box leads back to the text, since the focus is still within
        // the box that the change came from. Moving with Tab from the font box to the height box
        // leaves the focus there.
        const bool movedOn =
            focus && toolRow_->isAncestorOf(focus) && !(from && from->isAncestorOf(focus)) && focus != from;
        if (!movedOn) editor_->setFocus();
    }

    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        // While Load ran the handler was held back by updating_, so the tool row shows the format
        // at the caret only from here on.
        SelectionChanged();
        editor_->setFocus();
        // The delay of zero lets this event finish first, so the spelling dialog opens from the
        // event loop over an editor that is already shown.
        if (spellCheckMode_) QTimer::singleShot(0, this, [this] { SpellCheckEditor(); });
    }

public:
    bool SpellingCancelled() const { return spellingCancelled_; }

    // Whether the text has a word that the speller would stop at.
    bool HasSpellingProblem() const {
        // Asked before the dialog is run, and only the first problem is looked for. A speller that
        // is not enabled finds none.
        const Speller& speller = GetSpeller();
        return speller.Enabled() && speller.NextProblem(FromQString(editor_->toPlainText()), 0).has_value();
    }

private:
    // Word by word, each shown chosen in the text while the spelling dialog asks about it. A word that is changed is
    // changed in place, in the format that it had. In spell-check mode the editor then closes: with OK when anything
    // was changed.
    void SpellCheckEditor() {
        Speller& speller = GetSpeller();
        // The user is told only when there is a reason to give; otherwise a disabled speller ends
        // the check silently.
        if (!speller.Enabled() && !speller.WhyNotOpened().empty()) {
            return void(ShowMsgDlg(speller.WhyNotOpened(), BoxKind::Warning));
        }
        if (!speller.Enabled() || editor_->document()->isEmpty()) return;
        int replaced = 0;
        {
            // Selecting and replacing words would otherwise set off the handlers for typing. The
            // inner block ends the flag before the dialog is closed or the focus moves.
            const Override updating(updating_, true);
            std::string text = FromQString(editor_->toPlainText());
            for (auto problem = speller.NextProblem(text, 0); problem;) {
                QTextCursor word(editor_->document());
                word.setPosition(static_cast<int>(problem->at));
                word.setPosition(static_cast<int>(problem->at + problem->length), QTextCursor::KeepAnchor);
                // Makes the word visible as the selection while the dialog asks about it.
                editor_->setTextCursor(word);
                SpellingRun run{.text = problem->word, .showContext = false};
                if (!RunSpellingDialog(speller, run)) {
                    spellingCancelled_ = true;
                    // Cancelling ends the search, but words that were already replaced stay
                    // replaced.
                    break;
                }
                std::size_t next = problem->at + problem->length;
                if (run.text != problem->word) {
                    word.insertText(ToQString(run.text));
                    text.replace(problem->at, problem->length, run.text);
                    // The search goes on behind the new word, so the replacement is not itself
                    // checked. A word of 4 letters at 10 replaced by one of 6 continues at 16.
                    next = problem->at + run.text.size();
                    ++replaced;
                }
                problem = speller.NextProblem(text, next);
            }
        }
        if (!spellCheckMode_) return editor_->setFocus();
        // This holds after a cancel as well, so the caller can receive changed text together with
        // the mark that the check was cancelled. Without a change the dialog is rejected and no
        // text is returned.
        if (replaced > 0) return accept();
        reject();
    }

    // Shows the format at the caret in the tool row. The flag keeps the handlers of those controls
    // from applying to the text what is merely being displayed.
    void SelectionChanged() {
        if (updating_ || plain_ || codeView_) return;
        const Override updating(updating_, true);
        const EditorFormat format = FormatOf(editor_->currentCharFormat());
        bold_->setChecked(format.bold);
        italic_->setChecked(format.italic);
        underline_->setChecked(format.underline);
        overline_->setChecked(format.overline);
        height_->setEditText(ToQString(HeightText(format.height)));
        // A font that is not in the list gives -1, and choosing that index clears the line. The
        // name is therefore set afterwards, so that the box still shows what the text uses.
        const int font = font_->findText(ToQString(format.fontName), Qt::MatchFixedString);
        font_->setCurrentIndex(font);
        font_->setEditText(ToQString(format.fontName));
        colour_->setIcon(QIcon(Swatch(format.colour)));
        alignment_->setCurrentIndex(static_cast<int>(format.alignment));
    }

    static QPixmap Swatch(int colour) {
        QPixmap swatch(14, 14);
        swatch.fill(ToQColor(ShownColour(colour)));
        return swatch;
    }

    void ColourClicked() {
        if (updating_ || plain_) return;
        // The number goes in as the colour at the caret and comes back as the one chosen. If the
        // dialog gives none, the text keeps its colour.
        std::int32_t number = FormatOf(editor_->currentCharFormat()).colour;
        if (!GetColorIndex(&number)) return editor_->setFocus();
        QTextCharFormat change;
        // The visible colour and the stored number are changed together, because FormatOf trusts
        // the number and would write back the old colour.
        change.setForeground(ToQColor(ShownColour(number)));
        change.setProperty(ColourProperty, static_cast<int>(number));
        colour_->setIcon(QIcon(Swatch(number)));
        MergeFormat(change);
    }

    std::string HeightText(double height) const { return tostr(height, CurrentVars().units.distance); }

    // Each height is listed once; one that is already there is only selected.
    void AddHeightToList(double height) {
        const QString text = ToQString(HeightText(height));
        const int present = height_->findText(text);
        if (present >= 0) {
            height_->setCurrentIndex(present);
            return;
        }
        // The items are ordered by comparing their texts, and the new one goes behind those that
        // do not compare greater.
        int before = 0;
        while (before < height_->count() && height_->itemText(before) <= text) ++before;
        height_->insertItem(before, text);
        height_->setCurrentIndex(before);
    }

    void HeightChosen() {
        if (updating_ || plain_) return;
        // The warning and the change of focus can make the line report that editing is finished;
        // the flag stops that from starting the method again.
        const Override updating(updating_, true);
        const std::string typed = FromQString(height_->currentText());
        // Text that cannot be read as a distance gives the default height.
        const double height = todis(typed, CurrentVars().units.distance.unitSystem).value_or(defaults_.height);
        // The limits are relative to the default height: with a default of 2.5, typing 5 gives a
        // factor of 2. Outside them the user is told the nearest height allowed, and the box
        // returns to the height at the caret.
        const double factor = height / defaults_.height;
        const double current = FormatOf(editor_->currentCharFormat()).height;
        if (factor < LeastHeightFactor || factor > GreatestHeightFactor) {
            const bool small = factor < LeastHeightFactor;
            const double limit = (small ? LeastHeightFactor : GreatestHeightFactor) * defaults_.height;
            ShowMsgDlg(GetMsg(small ? msg::HeightTooSmall : msg::HeightTooLarge) + HeightText(limit) + ".",
                       BoxKind::Warning);
            height_->setEditText(ToQString(HeightText(current)));
            ReturnFocus(height_);
            return;
        }
        const int pixels = HeightToPixels(height, defaults_.height);
        QTextCharFormat change;
        QFont sized;
        sized.setPixelSize(std::max(pixels, 1));
        change.setFont(sized, QTextCharFormat::FontPropertiesSpecifiedOnly);
        MergeFormat(change, height_);
        // The height is calculated back from whole pixels, so the list shows the one that will be
        // written, which can differ a little from what was typed.
        AddHeightToList(PixelsToHeight(pixels, defaults_.height));
    }

    void FontChosen() {
        if (updating_ || plain_) return;
        const Override updating(updating_, true);
        const std::string typed = FromQString(font_->currentText());
        const int index = font_->findText(ToQString(typed), Qt::MatchFixedString);
        // A name that is not in the list changes nothing; the box goes back to the font at the
        // caret.
        if (index < 0) {
            font_->setEditText(ToQString(FormatOf(editor_->currentCharFormat()).fontName));
            ReturnFocus(font_);
            return;
        }
        // The spelling of the list is used, so "arial" typed for the item "Arial" is stored as
        // "Arial".
        const std::string name = FromQString(font_->itemText(index));
        const bool vector = font_->itemData(index).toBool();
        QTextCharFormat change;
        change.setFontFamilies({ToQString(name)});
        // Family, name and kind must change together, since FormatOf reads the properties before
        // the visible family. The charset and pitch of the former font do not apply to the new one
        // and are set afresh.
        change.setProperty(FontNameProperty, ToQString(name));
        change.setProperty(VectorFontProperty, vector);
        change.setProperty(CharsetProperty, 0);
        change.setProperty(PitchProperty, vector ? 0 : QFontDatabase::isFixedPitch(ToQString(name)) ? 1 : 2);
        MergeFormat(change, font_);
        font_->setCurrentIndex(index);
    }

    // The format of text without codes of its own, and the height against which pixels are
    // converted.
    EditorFormat defaults_;
    bool codeView_ = false;
    bool plain_ = false;
    bool singleLine_ = false;
    // In characters as the editor counts them; 0 means no limit.
    int maxLength_ = 0;
    // Set for the length of a scope through Override; the handlers return early while it is true.
    bool updating_ = false;
    int lastKey_ = 0;
    // The editor and the boxes below exist before the constructor's body runs, and get their owner
    // when they are added to a layout.
    EditorControl* editor_ = new EditorControl;
    QWidget* toolRow_ = nullptr;
    QComboBox* font_ = new QComboBox;
    QComboBox* height_ = new QComboBox;
    QToolButton* bold_ = nullptr;
    QToolButton* italic_ = nullptr;
    QToolButton* underline_ = nullptr;
    QToolButton* overline_ = nullptr;
    QToolButton* colour_ = nullptr;
    QComboBox* alignment_ = new QComboBox;
    QPushButton* spelling_ = nullptr;
    bool spellCheckMode_ = false;
    // Kept apart from the dialog's result, because a cancelled check can still end with OK.
    bool spellingCancelled_ = false;
};

}  // namespace

// No value means that the user cancelled; an empty string is a text that was edited to nothing. A
// request for spell checking takes the other path, and its mark for cancelling is not passed on
// here.
std::optional<std::string> EditRichText(const RichEditRequest& request, const std::string& content) {
    if (request.spellCheck) return SpellCheckRichText(request, content).content;
    TextEditor editor(request);
    editor.Load(content, false);
    if (!editor.Run()) return std::nullopt;
    return editor.Content();
}

// The request is taken by value so that the flag can be set without changing the caller's. The
// text has to be loaded before the speller is asked, as it reads the editor's content.
RichSpellCheck SpellCheckRichText(RichEditRequest request, const std::string& content) {
    request.spellCheck = true;
    TextEditor editor(request);
    editor.Load(content, false);
    // A text without a misspelt word needs no checking, and the editor does not show.
    if (!editor.HasSpellingProblem()) return {};
    RichSpellCheck check;
    if (editor.Run()) check.content = editor.Content();
    // Read after the dialog has run, whether or not it gave back any text.
    check.cancelled = editor.SpellingCancelled();
    return check;
}

std::optional<std::string> EditPlainString(const std::string& text, Msg caption, int maxLength, bool wantReturns,
                                           bool wantTabs) {
    // The default height only sets the scale for showing the text; plain text has no height of its
    // own.
    TextEditor editor({.colour = 1, .caption = caption, .plain = true, .fontName = {}, .defaultHeight = 10.0});
    editor.SetSingleLine(maxLength, wantReturns, wantTabs);
    // A single line is loaded literally and returned as plain characters. A text of several lines
    // is read through its codes and written with them, so in both cases loading matches what
    // Content does.
    editor.Load(text, !wantReturns);
    if (!editor.Run()) return std::nullopt;
    return editor.Content();
}

}  // namespace zk
