// The font dialog, which edits the lettering of texts with a live sample and named text styles, and the dialog that
// asks for one font. Both choose from the font box, in which vector and TrueType fonts share one list.
#include "text/ui/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_entry.h"
#include "engine/input/key_buffer.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/fonts/font_lists.h"
#include "text/fonts/font_preview.h"
#include "text/messages.h"
#include "text/styles/style_entries.h"
#include "widgets/controls/combos.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/name_dialog.h"

namespace zk {

// The font box: typing completes a name.
class FontCombo : public QComboBox {
public:
    FontCombo();

    // True when the name is listed with that kind. The kind is shown even if it was not.
    bool SetFont(const std::string& name, FontKind kind);
    void ShowKinds(bool showShx, bool showTrueType);
    bool ShowsShx() const { return showShx_; }
    bool ShowsTrueType() const { return showTrueType_; }

    // Empty and kind 0 for an index outside the list.
    FontKind DecodeItem(int index, std::string& name) const;
    // The name as chosen or typed, which need not be in the list.
    const std::string& FontName() const { return name_; }
    FontKind Kind() const { return kind_; }

    // Called after a choice, after typing and at the end of SetFont, but not by ShowKinds. It may
    // be left empty.
    std::function<void(const std::string&, FontKind)> onFontChange;

private:
    struct Item {
        std::string name;
        FontKind kind;
    };

    void Changed();
    void Chosen(int index);
    void Typed(const QString& text);
    void Complete(const QString& typed);
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Item i describes row i of the box. ShowKinds rebuilds the two together, and nothing else may
    // add, remove or reorder rows, or DecodeItem would name the wrong font.
    std::vector<Item> items_;
    std::string name_;
    FontKind kind_ = FontKind::Shx;
    bool showShx_ = true, showTrueType_ = true;
    // Set anew by each key press: true after Backspace or Delete, when Complete must not put back
    // what was just erased.
    bool exactSearch_ = false;
    // While on, Chosen and Typed return at once, so changes the class makes to its own box are not
    // taken for the user's.
    bool guard_ = false;
};

namespace {

constexpr int IconSize = 14;

// The mark of a TrueType font in the list: a double T.
QIcon TrueTypeMark() {
    // Built at the first call, since a QPixmap needs the running application object, and then
    // shared by the TrueType rows.
    static const QIcon mark = [] {
        QPixmap picture(IconSize, IconSize);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(IconSize - 3);
        painter.setFont(font);
        painter.setPen(Qt::darkGray);
        // Two letters in boxes of 11 pixels, the grey one at 0 and the black one at 3 over it; 3 +
        // 11 fills the 14 pixels of the icon.
        painter.drawText(QRect(0, 0, IconSize - 3, IconSize - 3), Qt::AlignCenter, "T");
        painter.setPen(Qt::black);
        painter.drawText(QRect(3, 3, IconSize - 3, IconSize - 3), Qt::AlignCenter, "T");
        return QIcon(picture);
    }();
    return mark;
}

// Orders names without regard to case, so "arial" and "ARIAL" count as equal and neither precedes
// the other. ShowKinds relies on that to place fonts of the same name next to each other.
bool Precedes(const std::string& a, const std::string& b) {
    return std::ranges::lexicographical_compare(
        a, b, [](char x, char y) { return UpperCase(std::string(1, x)) < UpperCase(std::string(1, y)); });
}

}  // namespace

// setEditable must come first, as the box has no line edit before it. NoInsert keeps Enter from
// adding rows that items_ does not know, and Qt's completer is removed because Complete does that
// work.
FontCombo::FontCombo() {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setIconSize({IconSize, IconSize});
    // activated and textEdited report the user's actions only; setCurrentIndex and setEditText do
    // not trigger them.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) { Chosen(index); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { Typed(text); });
}

// Works by rebuilding the list around the new name, then telling the listener once the guarded
// block is over. A font that is not listed still becomes the current one, with no row selected,
// and the result is false.
bool FontCombo::SetFont(const std::string& name, FontKind kind) {
    {
        const Override guarded(guard_, true);
        name_ = name;
        kind_ = kind;
        setEditText(ToQString(name));
        // Only ever switches a kind on: choosing a TrueType font while just vector fonts are
        // listed shows both kinds afterwards.
        if (kind == FontKind::TrueType) showTrueType_ = true;
        if (kind != FontKind::TrueType) showShx_ = true;
        ShowKinds(showShx_, showTrueType_);
    }
    Changed();
    return currentIndex() >= 0;
}

// Rebuilds the rows but keeps name_ and kind_. When the current font's kind is no longer shown,
// its name stays in the edit line and the index becomes -1.
void FontCombo::ShowKinds(bool showShx, bool showTrueType) {
    const Override guarded(guard_, true);
    showShx_ = showShx;
    showTrueType_ = showTrueType;
    items_.clear();
    clear();
    // The two kinds are interleaved in one list; a TrueType font follows a vector font of the same name.
    const auto add = [this](FontKind kind) {
        for (const std::string& name : FontList(kind)) {
            // upper_bound places a name behind its equals. With "arial" and "txt" listed, "romans"
            // gets index 1. The index is worked out before the insertion, which invalidates the
            // iterator.
            const auto at = std::ranges::upper_bound(items_, name, Precedes, &Item::name);
            const int index = static_cast<int>(at - items_.begin());
            items_.insert(at, {name, kind});
            insertItem(index, kind == FontKind::TrueType ? TrueTypeMark() : QIcon(), ToQString(CapitalizeWords(name)));
        }
    };
    // Vector fonts have to be added first; the order among equal names follows from it.
    if (showShx) add(FontKind::Shx);
    if (showTrueType) add(FontKind::TrueType);

    const auto chosen = std::ranges::find_if(items_, [this](const Item& item) {
        // Any kind other than TrueType is looked up as a vector font. The kind is compared as well
        // as the name, because both lists may hold the same name.
        return item.kind == (kind_ == FontKind::TrueType ? FontKind::TrueType : FontKind::Shx) &&
               EqualNoCase(item.name, name_);
    });
    setCurrentIndex(chosen == items_.end() ? -1 : static_cast<int>(chosen - items_.begin()));
    // Has to come last: clearing the box and selecting a row both change the edit line, the latter
    // to the capitalized row text, whereas the current name is to be shown in its own spelling.
    setEditText(ToQString(name_));
}

// Chosen and Complete pass name_ itself, so for them the lookup also changes the current name.
FontKind FontCombo::DecodeItem(int index, std::string& name) const {
    if (index < 0 || index >= std::ssize(items_)) {
        name.clear();
        return FontKind::Shx;
    }
    name = items_[index].name;
    return items_[index].kind;
}

void FontCombo::Changed() {
    if (onFontChange) onFontChange(name_, kind_);
}

// Takes over the font of a row and replaces the row's capitalized text in the edit line with the
// listed spelling.
void FontCombo::Chosen(int index) {
    if (guard_ || index < 0) return;
    kind_ = DecodeItem(index, name_);
    setEditText(ToQString(name_));
    Changed();
}

// Complete moves the index and the text, hence the guard around it; the listener is called
// afterwards, once name and kind agree.
void FontCombo::Typed(const QString& text) {
    if (guard_) return;
    {
        const Override guarded(guard_, true);
        Complete(text);
    }
    Changed();
}

// Looks for the first listed name that begins with the typed text, ignoring case. Typing "ro" with
// "romans" as the first match makes "romans" current and selects "mans", 4 characters from
// position 2. After Backspace the whole name must match, so "ro" then stays "ro".
void FontCombo::Complete(const QString& text) {
    const std::string typed = FromQString(text);
    const auto matches = [&](const Item& item) {
        if (exactSearch_) return EqualNoCase(item.name, typed);
        return item.name.size() >= typed.size() && EqualNoCase(item.name.substr(0, typed.size()), typed);
    };
    const auto found = typed.empty() ? items_.end() : std::ranges::find_if(items_, matches);
    if (found == items_.end()) {
        // An unlisted name is kept as a vector font. Deselecting the row empties the edit line, so
        // the typed text is put back after it.
        setCurrentIndex(-1);
        name_ = typed;
        kind_ = FontKind::Shx;
        setEditText(text);
    } else {
        const int index = static_cast<int>(found - items_.begin());
        setCurrentIndex(index);
        kind_ = DecodeItem(index, name_);
        setEditText(ToQString(name_));
        // The completed tail is left selected so that the next character typed replaces it.
        lineEdit()->setSelection(static_cast<int>(text.size()),
                                 static_cast<int>(ToQString(name_).size() - text.size()));
    }
}

void FontCombo::keyPressEvent(QKeyEvent* event) {
    // Must be noted before the base class handles the key, because textEdited, and with it
    // Complete, runs inside that call.
    exactSearch_ = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    QComboBox::keyPressEvent(event);
}

// Turning the wheel up goes to the previous row. With no row selected, a step down reaches row 0,
// while a step up gives -2 and is ignored.
void FontCombo::wheelEvent(QWheelEvent* event) {
    const int step = event->angleDelta().y() > 0 ? -1 : 1;
    const int index = currentIndex() + step;
    if (index >= 0 && index < count()) {
        setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the choice is passed on by hand.
        Chosen(index);
    }
    // Accepted even at the ends of the list, so that the event does not go on to a parent widget.
    event->accept();
}

namespace {

constexpr std::string_view DefaultSample = "Zandrik";
constexpr std::string_view EmptySample = "AaBbCc123";
constexpr int PreviewWidth = 360, PreviewHeight = 70;
constexpr int Palette = 255;

// Copied by one dialog and pasted in the next, until the program ends.
std::optional<TTextStyleRec>& TextStyleClipboard() {
    static std::optional<TTextStyleRec> clipboard;
    return clipboard;
}

// Takes the waiting keys up to Enter or Shift+F10, which is consumed too, or until the buffer is
// empty. Keys without a printable character are dropped. From R, o, Enter, x it returns "Ro" and
// leaves x for the next reader.
std::string TakeTypedName() {
    std::string name;
    while (KeyBufferHasKeys()) {
        const Key key = KeyBufferPop();
        if (key == Key::Enter || key == Key::ShiftF10) break;
        if (const auto character = PrintableOf(key)) name += *character;
    }
    return name;
}

class Preview : public QLabel {
public:
    // The fixed size makes width() and height() valid at once; the font dialog draws its first
    // preview while it is being constructed, before any layout has run.
    Preview() { setFixedSize(PreviewWidth, PreviewHeight); }
    void Show(const FontSample& sample) {
        const auto picture = DrawFontPreview(width(), height(), sample);
        // copy() gives the pixmap pixels of its own, independent of the picture that ends with
        // this method.
        setPixmap(QPixmap::fromImage(ViewAsQImage(picture->Picture()).copy()));
    }
};

class FontDialog {
public:
    // Both records are edited as copies, and only Confirm writes to the caller's. ShownTextStyle
    // decides whether the drawing's settings or the caller's record comes first. Build must
    // precede the other two calls, which use controls it creates.
    FontDialog(FontDialogMode mode, TTextStyleRec& style, TTFProperties& trueType)
        : mode_(mode),
          callerStyle_(style),
          callerTrueType_(trueType),
          trueType_(trueType),
          style_(ShownTextStyle(CurrentDrawing(), mode, style)) {
        Build();
        ShowValues();
        FillStyles();
    }

    bool Run() {
        // Confirm both checks the entries and stores them, so nothing is left to copy once Run has
        // returned.
        dialog_.mayAccept = [this] { return Confirm(); };
        return dialog_.Run();
    }

    // The macro's font or text-style name, confirmed as if OK had been pressed.
    bool RunFromMacro(const std::string& typed) {
        // The controls already hold the record from ShowValues although no window is shown, so
        // Confirm reads a full set of entries in which only the font, or what the named style
        // brings, has changed.
        ApplyFontName(typed, true);
        return Confirm();
    }

private:
    bool Blanks() const { return mode_ == FontDialogMode::Selection; }

    void Build() {
        QVBoxLayout& body = dialog_.Body();
        auto* grid = new QGridLayout;
        body.addLayout(grid);

        auto* fontGroup = Group(msg::FontNameCaption, fonts_);
        grid->addWidget(fontGroup, 0, 0, 1, 2);

        height_ = Box(grid, msg::HeightCaption, 1, 0);
        aspect_ = Box(grid, msg::AspectCaption, 1, 1);
        slantGroup_ = Group(msg::SlantCaption, slant_);
        grid->addWidget(slantGroup_, 2, 0);
        weightGroup_ = Group(msg::WeightCaption, weight_);
        grid->addWidget(weightGroup_, 2, 1);
        styleGroup_ = Group(msg::StyleCaption, letterStyle_);
        grid->addWidget(styleGroup_, 3, 0);
        factorGroup_ = Group(msg::LineFactorCaption, factor_);
        grid->addWidget(factorGroup_, 3, 1);

        auto* misc = Group(msg::MiscCaption);
        misc->layout()->addWidget(allCaps_);
        misc->layout()->addWidget(textScale_);
        grid->addWidget(misc, 4, 0);
        auto* kinds = Group(msg::FontKindCaption);
        kinds->layout()->addWidget(kindAll_);
        kinds->layout()->addWidget(kindShx_);
        kinds->layout()->addWidget(kindTrueType_);
        grid->addWidget(kinds, 4, 1);

        paintGroup_ = Group(msg::TrueTypePaintCaption, paint_);
        paintGroup_->layout()->addWidget(fillInLayer_);
        paintGroup_->layout()->addWidget(fillColour_);
        paintGroup_->layout()->addWidget(outlineInLayer_);
        paintGroup_->layout()->addWidget(outlineColour_);
        // The lettering on the left, the fill, the styles and the preview on the right, so that all of it fits a
        // screen of 768 pixels.
        grid->addWidget(paintGroup_, 0, 2, 2, 1);

        auto* styles = Group(msg::TextStylesCaption);
        // This box sits in a row with its buttons and is not passed to Group, so its object name
        // is set here.
        styles_->setObjectName(Caption(msg::TextStylesCaption).text);
        auto* row = new QHBoxLayout;
        row->addWidget(styles_, 1);
        add_ = StyleButton(row, msg::AddTextStyleHint, [this] { AddStyle(); });
        delete_ = StyleButton(row, msg::DeleteTextStyleHint, [this] { DeleteStyle(); });
        update_ = StyleButton(row, msg::UpdateTextStyleHint, [this] { UpdateStyle(); });
        StyleButton(row, msg::CopyTextStyleHint, [this] { CopyStyle(); });
        paste_ = StyleButton(row, msg::PasteTextStyleHint, [this] { PasteStyle(); });
        static_cast<QVBoxLayout*>(styles->layout())->addLayout(row);
        grid->addWidget(styles, 2, 2);

        auto* preview = Group(msg::PreviewCaption, sample_);
        preview->layout()->addWidget(preview_);
        sample_->setText(ToQString(DefaultSample));
        grid->addWidget(preview, 3, 2, 2, 1);

        SetCaption(*allCaps_, msg::AllCapsCaption);
        SetCaption(*textScale_, msg::TextScaleCaption);
        SetCaption(*kindAll_, msg::AllFontsCaption);
        SetCaption(*kindShx_, msg::VectorFontsCaption);
        SetCaption(*kindTrueType_, msg::TrueTypeFontsCaption);
        SetCaption(*fillInLayer_, msg::FillInLayerColour);
        SetCaption(*outlineInLayer_, msg::OutlineInLayerColour);
        SetCaption(dialog_.OkButton(), msg::OkCaption);
        SetCaption(dialog_.CancelButton(), msg::CancelCaption);

        std::vector<CaptionedValue> paints{{TrueTypePaint::Fill, msg::PaintFill},
                                           {TrueTypePaint::Outline, msg::PaintOutline},
                                           {TrueTypePaint::FillAndOutline, msg::PaintFillAndOutline}};
        std::vector<CaptionedValue> letters{{LetterStyle::Normal, msg::StyleNormal},
                                            {LetterStyle::Italic, msg::StyleItalic},
                                            {LetterStyle::Bold, msg::StyleBold},
                                            {LetterStyle::BoldItalic, msg::StyleBoldItalic}};
        // Only a selection of several entities may leave a field as it is, so only that mode
        // offers the blank choices.
        if (Blanks()) {
            paints.emplace_back(TrueTypePaint::Blank, msg::LeaveUnchanged);
            letters.emplace_back(LetterStyle::Blank, msg::LeaveUnchanged);
        }
        paint_->SetOptions(paints);
        letterStyle_->SetOptions(letters);
        textScale_->setEnabled(false);

        // SetFont calls this as well, which is how ShowValues gets the right groups enabled. It
        // therefore has to be set before the first ShowValues.
        fonts_->onFontChange = [this](const std::string&, FontKind kind) {
            EnableByFontKind(kind);
            UpdatePreview();
        };
        // Choosing a style writes its slant and weight into the boxes, from which the entries are
        // read. setText does not emit editingFinished, so SetStyleFromBoxes does not answer back.
        QObject::connect(letterStyle_, qOverload<int>(&QComboBox::activated), [this] {
            const Lettering lettering = LetteringOfStyle(LetterStyle{letterStyle_->Value()});
            slant_->setText(ToQString(ang2str(lettering.slant, AngleKind::Relative, Units())));
            weight_->setText(ToQString(std::to_string(lettering.weight)));
            UpdatePreview();
        });
        // The opposite direction: a slant or weight typed by hand selects the matching style once
        // the box is left or Enter is pressed.
        for (QLineEdit* box : {slant_, weight_}) {
            QObject::connect(box, &QLineEdit::editingFinished, [this] { SetStyleFromBoxes(); });
        }
        QObject::connect(paint_, qOverload<int>(&QComboBox::activated), [this] { PaintSelected(); });
        QObject::connect(fillInLayer_, &QCheckBox::clicked,
                         [this](bool on) { InLayerColour(trueType_.fillColour, fillColour_, on); });
        QObject::connect(outlineInLayer_, &QCheckBox::clicked,
                         [this](bool on) { InLayerColour(trueType_.outlineColour, outlineColour_, on); });
        QObject::connect(fillColour_, qOverload<int>(&QComboBox::activated), [this] {
            trueType_.fillColour = fillColour_->Value();
            UpdatePreview();
        });
        QObject::connect(outlineColour_, qOverload<int>(&QComboBox::activated), [this] {
            trueType_.outlineColour = outlineColour_->Value();
            UpdatePreview();
        });
        // Switches both kinds on and then disables itself, having nothing more to add.
        // KindBoxClicked enables it again when one kind is switched off.
        QObject::connect(kindAll_, &QCheckBox::clicked, [this](bool on) {
            if (!on) return kindAll_->setEnabled(true);
            const Override guarded(kindGuard_, true);
            kindShx_->setChecked(true);
            kindTrueType_->setChecked(true);
            fonts_->ShowKinds(true, true);
            kindAll_->setEnabled(false);
        });
        for (QCheckBox* kind : {kindShx_, kindTrueType_}) {
            QObject::connect(kind, &QCheckBox::clicked, [this] { KindBoxClicked(); });
        }
        QObject::connect(styles_, qOverload<int>(&QComboBox::activated), [this](int index) {
            // Row 0 stands for no named style; choosing it leaves the lettering as it is.
            if (index > 0) LoadStyleFile(FromQString(styles_->itemText(index)));
            UpdateStyleButtons();
        });
        // Calls DrawPreview and not UpdatePreview, which would fill the box again as soon as the
        // user had emptied it to type something else.
        QObject::connect(sample_, &QLineEdit::textEdited, [this] { DrawPreview(); });
    }

    // The first control of a group is known by the group's title.
    QGroupBox* Group(Msg title, QWidget* control = nullptr) const {
        auto* group = new QGroupBox;
        SetCaption(*group, title);
        group->setLayout(new QVBoxLayout);
        if (control) {
            // The ampersand marks the caption's shortcut letter and is kept out of the object
            // name.
            control->setObjectName(Caption(title).text.remove('&'));
            group->layout()->addWidget(control);
        }
        return group;
    }

    QLineEdit* Box(QGridLayout* grid, Msg title, int row, int column) const {
        auto* box = new QLineEdit;
        grid->addWidget(Group(title, box), row, column);
        return box;
    }

    QPushButton* StyleButton(QHBoxLayout* row, Msg caption, std::function<void()> action) const {
        auto* button = new QPushButton;
        SetCaption(*button, caption);
        QObject::connect(button, &QPushButton::clicked, std::move(action));
        row->addWidget(button);
        return button;
    }

    static UnitFormats Units() { return CurrentDrawing().Vars().units; }

    // Fields whose flag is off stay empty while several entities are edited.
    void ShowValues() {
        Drawing& drawing = CurrentDrawing();
        const TTextStyleRec& s = style_;
        const bool blanks = Blanks();
        allCaps_->setChecked(s.allCaps);
        textScale_->setChecked(blanks && s.plotScale);
        // Only a selection shows an unset field as empty; the other modes show the stored value
        // whatever its flag says.
        const auto show = [&](QLineEdit* box, bool set, const std::string& text) {
            box->setText(blanks && !set ? QString() : ToQString(text));
        };
        // With plotScale on, the record holds a size on paper, which is converted by the drawing's
        // scale before it is shown.
        const double size = s.plotScale ? ScaleByDrawingScale(drawing, s.size) : s.size;
        show(height_, s.sizeSet, tostr(size, Units().distance));
        show(aspect_, s.aspectSet, cvrllst(s.aspect));
        show(slant_, s.slantSet, ang2str(s.slant, AngleKind::Relative, Units()));
        show(weight_, s.weightSet, std::to_string(s.weight));

        const TrueTypePaint paint = blanks && !s.trueTypeSet ? TrueTypePaint::Blank : PaintOf(trueType_);
        paint_->SetValue(static_cast<int>(paint));
        // The sign of a colour says whether the layer's colour is used, and 0 could not carry one,
        // so it becomes 1.
        for (std::int32_t* colour : {&trueType_.fillColour, &trueType_.outlineColour}) {
            if (*colour == 0) *colour = 1;
        }
        ShowColour(trueType_.fillColour, fillColour_, fillInLayer_);
        ShowColour(trueType_.outlineColour, outlineColour_, outlineInLayer_);

        // Two modes let the line factor be edited, and only if the record has one; otherwise the
        // group is disabled and shows 1.
        const bool factorEditable = mode_ == FontDialogMode::CurrentText || mode_ == FontDialogMode::Object;
        factorGroup_->setEnabled(factorEditable && s.lineFactorSet);
        factor_->setText(factorEditable && s.lineFactorSet ? ToQString(cvrllst(s.lineFactor)) : "1");

        kindShx_->setChecked(s.fontKind != FontKind::TrueType);
        kindTrueType_->setChecked(s.fontKind == FontKind::TrueType);
        // setChecked does not emit clicked, so the list is brought into line by hand. SetFont
        // comes after it, since it selects a row in the rebuilt list.
        KindBoxClicked();
        fonts_->SetFont(blanks && !s.fontSet ? std::string() : s.fontName, s.fontKind);
        // -1 stands for blank. Outside a selection the values themselves are used, whether or not
        // their flags are set.
        SetStyleCombo(s.weightSet || !blanks ? s.weight : -1, s.slantSet || !blanks ? s.slant : -1);
        PaintSelected();
    }

    // A negative number means the layer's colour, with the user's own colour kept as its
    // magnitude: -5 checks the box and hides the combo, which holds 5.
    void ShowColour(std::int32_t colour, TZKColorCombo* panel, QCheckBox* inLayer) {
        panel->SetValue(std::abs(colour));
        inLayer->setChecked(colour < 0);
        panel->setVisible(colour >= 0);
    }

    // Changes only the sign, 5 to -5 and back, so switching the layer's colour off restores the
    // earlier choice.
    void InLayerColour(std::int32_t& colour, TZKColorCombo* panel, bool on) {
        colour = on ? -std::abs(colour) : std::abs(colour);
        panel->setVisible(!on);
        UpdatePreview();
    }

    void SetStyleCombo(int weight, double slant) {
        letterStyle_->SetValue(static_cast<int>(StyleOfLettering(weight, slant, Blanks())));
    }

    // Text that cannot be read counts as -1 and gives no warning here; that is left to ReadValues.
    // A weight of 2.7 is cut to 2.
    void SetStyleFromBoxes() {
        const auto weight = ParseReal(FromQString(weight_->text()));
        const auto slant = Str2Ang(FromQString(slant_->text()), AngleKind::Relative, Units().angle.style);
        SetStyleCombo(weight ? static_cast<int>(*weight) : -1, slant ? *slant : -1);
        UpdatePreview();
    }

    // Vector fonts take their slant and weight from the boxes, TrueType fonts from the style list.
    // The group not in use is disabled but keeps its contents.
    void EnableByFontKind(FontKind kind) {
        const bool trueType = kind == FontKind::TrueType;
        slantGroup_->setEnabled(!trueType);
        weightGroup_->setEnabled(!trueType);
        styleGroup_->setEnabled(trueType);
        paintGroup_->setEnabled(trueType);
        // Enabling the group does not settle its colour controls, which depend on the chosen paint
        // as well.
        if (trueType) PaintSelected();
    }

    // Carries the paint choice into trueType_ and notes in style_ whether there is one. ApplyPaint
    // has to run before the filled and outline flags are read; a blank choice leaves them as they
    // were.
    void PaintSelected() {
        const auto paint = TrueTypePaint{paint_->Value()};
        style_.trueTypeSet = paint != TrueTypePaint::Blank;
        ApplyPaint(paint, trueType_);
        fillColour_->setEnabled(trueType_.filled);
        fillInLayer_->setEnabled(trueType_.filled);
        outlineColour_->setEnabled(trueType_.outline);
        outlineInLayer_->setEnabled(trueType_.outline);
        UpdatePreview();
    }

    // Derives the All box and the font list from the two kind boxes. Vector on and TrueType off
    // leaves All unchecked but available; both on checks and disables it.
    void KindBoxClicked() {
        if (kindGuard_) return;
        const Override guarded(kindGuard_, true);
        const bool both = kindShx_->isChecked() == kindTrueType_->isChecked();
        kindAll_->setChecked(both);
        kindAll_->setEnabled(!both || !kindShx_->isChecked());
        fonts_->ShowKinds(kindShx_->isChecked(), kindTrueType_->isChecked());
    }

    void UpdatePreview() {
        // An empty sample is filled with letters and digits here, in the box itself.
        if (sample_->text().isEmpty()) sample_->setText(ToQString(EmptySample));
        DrawPreview();
    }

    // While the sample is being typed over, an empty one shows the letters and digits.
    void DrawPreview() {
        const std::string text = sample_->text().isEmpty() ? std::string(EmptySample) : FromQString(sample_->text());
        const auto letters = LetterStyle{letterStyle_->Value()};
        preview_->Show({.text = text,
                        .font = fonts_->FontName(),
                        .kind = fonts_->Kind(),
                        .trueType = trueType_,
                        .bold = letters == LetterStyle::Bold || letters == LetterStyle::BoldItalic,
                        .italic = letters == LetterStyle::Italic || letters == LetterStyle::BoldItalic});
    }

    // Gathers the controls as they stand, mostly as raw text. Parsing is left to ReadStyleEntries,
    // which reports wrong entries through its invalid member.
    StyleEntries Entries() const {
        return {.fontName = FromQString(fonts_->currentText()),
                .fontKind = fonts_->Kind(),
                .height = FromQString(height_->text()),
                .aspect = FromQString(aspect_->text()),
                .slant = FromQString(slant_->text()),
                .weight = FromQString(weight_->text()),
                .lineFactor = FromQString(factor_->text()),
                .lineFactorEnabled = factorGroup_->isEnabled(),
                .style = LetterStyle{letterStyle_->Value()},
                .paint = TrueTypePaint{paint_->Value()},
                .allCaps = allCaps_->isChecked(),
                .plotScaleEnabled = textScale_->isEnabled(),
                .plotScaleChecked = textScale_->isChecked()};
    }

    // Nothing when an entry is wrong; the warning says which.
    std::optional<ReadStyle> ReadValues(bool allowBlank) {
        // allowBlank is true only when a selection is confirmed. Saving or copying a style passes
        // false even then.
        ReadStyle read = ReadStyleEntries(CurrentDrawing(), Entries(), style_, mode_, allowBlank);
        if (!read.invalid.empty()) {
            ShowMsgDlg(InvalidEntriesText(read.invalid), BoxKind::Warning);
            return std::nullopt;
        }
        return read;
    }

    // Wrong entries return false before anything of the caller's is touched. The TrueType record
    // is written only when a paint was chosen, and before StoreConfirmedTextStyle, which receives
    // it.
    bool Confirm() {
        const auto read = ReadValues(Blanks());
        if (!read) return false;
        if (read->trueTypeChosen) callerTrueType_ = trueType_;
        callerStyle_ = read->style;
        StoreConfirmedTextStyle(CurrentDrawing(), mode_, callerStyle_, callerTrueType_);
        return true;
    }

    void ApplyFontName(const std::string& typed, bool styleFilesAllowed) {
        const TypedFont choice = ParseFontName(typed);
        // LoadStyleFile calls back with styleFilesAllowed off, so a font name inside a style file
        // cannot load another style file and go round in circles.
        if (choice.styleFile && styleFilesAllowed) return LoadStyleFile(choice.name);
        if (choice.kind == FontKind::Shx && !IsInFontList(FontKind::Shx, choice.name)) kindShx_->setChecked(true);
        // fontSet records whether the font is listed; the name and kind are kept either way.
        style_.fontSet = fonts_->SetFont(choice.name, choice.kind);
        style_.fontName = choice.name;
        style_.fontKind = choice.kind;
    }

    // Named styles

    void FillStyles() {
        // Tests whether the style folder can be written to. It is asked once per dialog, and the
        // answer governs Add, Update and Delete from then on.
        writable_ = CanWriteFile(TextStyleFolder() / ("Zdrkwin" + TextStyleFileExt() + "$"));
        styles_->clear();
        styles_->addItem(ToQString(GetMsg(msg::NoTextStyle)));
        for (const std::string& name : TextStyleNames()) styles_->addItem(ToQString(name));
        styles_->setCurrentIndex(0);
        paste_->setEnabled(TextStyleClipboard().has_value());
        UpdateStyleButtons();
    }

    // A selection may have blank fields, so it cannot manage named styles. Update and Delete also
    // need a style chosen, that is, a row above 0.
    void UpdateStyleButtons() {
        const bool addable = writable_ && !Blanks();
        add_->setEnabled(addable);
        update_->setEnabled(addable && styles_->currentIndex() > 0);
        delete_->setEnabled(update_->isEnabled());
    }

    // Loads a named style into the working copies and the controls; the caller's records wait for
    // Confirm. A file that cannot be loaded changes nothing.
    void LoadStyleFile(const std::string& name) {
        const auto ini = TZKIniFile::Load(TextStyleFile(name));
        if (!ini) return;
        const StoredTextStyle file = ReadTextStyle(*ini, style_, trueType_, textScale_->isEnabled());
        style_ = file.style;
        trueType_ = file.trueType;
        ApplyFontName(file.fontName, false);
        const bool fontSet = style_.fontSet;
        const std::string fontName = style_.fontName;
        const FontKind fontKind = style_.fontKind;
        ShowValues();
        style_.fontSet = fontSet;
        // ShowValues has just derived the paint from trueType_, so the file's own choice must
        // follow it, and PaintSelected below then applies it.
        if (file.paint) paint_->SetValue(static_cast<int>(*file.paint));
        // For a selection, ShowValues leaves the font box empty when the font is not listed;
        // setting it again shows the name from the file.
        fonts_->SetFont(fontName, fontKind);
        PaintSelected();
    }

    // Saves what the controls say at this moment, not style_. False means that an entry was wrong
    // or the file could not be written, and the user has already been told.
    bool SaveStyle(const std::string& name) {
        const auto read = ReadValues(false);
        if (!read) return false;
        if (const Result<> saved = SaveTextStyleFile(name, read->style, trueType_, TrueTypePaint{paint_->Value()});
            !saved) {
            ShowMsgDlg(saved.error().text, BoxKind::Error);
            return false;
        }
        return true;
    }

    void AddStyle() {
        std::string name;
        const NameQuestion question{.title = msg::FontDialogTitle,
                                    .prompt = msg::EnterTextStyleName,
                                    .mayTake = [this](const std::string& typed) {
                                        const auto refused = [](Msg why) {
                                            ShowMsgDlg(GetMsg(why), BoxKind::Warning);
                                            return false;
                                        };
                                        if (!IsValidFileName(typed)) return refused(msg::TextStyleNameInvalid);
                                        // MatchFixedString ignores case, so "Titles" is refused
                                        // when "titles" exists. Row 0 is searched too, which keeps
                                        // its text from becoming a style's name.
                                        if (styles_->findText(ToQString(typed), Qt::MatchFixedString) >= 0)
                                            return refused(msg::TextStyleExists);
                                        return true;
                                    }};
        if (!AskName(question, name)) return;
        // The file comes before the row, so a failed save leaves the list as it was.
        if (!SaveStyle(name)) return;
        styles_->addItem(ToQString(name));
        styles_->setCurrentIndex(styles_->count() - 1);
        UpdateStyleButtons();
    }

    void UpdateStyle() {
        if (styles_->currentIndex() > 0) (void)SaveStyle(FromQString(styles_->currentText()));
    }

    void DeleteStyle() {
        const int index = styles_->currentIndex();
        if (index <= 0) return;
        const FilePath file = TextStyleFile(FromQString(styles_->currentText()));
        const std::string question =
            GetMsg(msg::ReallyDeleteTextStyle) + FromUtf8(file.native()) + GetMsg(msg::QuestionMark);
        // The file goes first and its row only after that succeeded; any answer but Yes, or a
        // failed removal, leaves both the list and the selection alone.
        if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return;
        if (!RemoveFile(file)) return;
        styles_->removeItem(index);
        // Removing the current row would let Qt select a neighbour, whose lettering has not been
        // loaded.
        styles_->setCurrentIndex(0);
        UpdateStyleButtons();
    }

    // Takes the record as read from the controls, and nothing if an entry is wrong or blank. The
    // fill and outline in trueType_ are not part of it.
    void CopyStyle() {
        const auto read = ReadValues(false);
        if (!read) return;
        TextStyleClipboard() = read->style;
        paste_->setEnabled(true);
    }

    void PasteStyle() {
        if (!TextStyleClipboard()) return;
        // Replaces the working record and shows it; as with a loaded style, nothing reaches the
        // caller before Confirm.
        style_ = *TextStyleClipboard();
        ShowValues();
    }

    FontDialogMode mode_;
    // References to the caller's records, which must outlive the dialog; Confirm alone writes to
    // them.
    TTextStyleRec& callerStyle_;
    TTFProperties& callerTrueType_;
    TTFProperties trueType_;
    // The starting point for ReadStyleEntries. Typing does not update it, so current values have
    // to be read through ReadValues.
    TTextStyleRec style_;
    bool writable_ = false;
    bool kindGuard_ = false;

    Dialog dialog_{"FontDialog", msg::FontDialogTitle};
    FontCombo* fonts_ = new FontCombo;
    // Pointers that start as null are filled by Build, through Box, Group and StyleButton.
    QLineEdit *height_ = nullptr, *aspect_ = nullptr;
    QLineEdit* slant_ = new QLineEdit;
    QLineEdit* weight_ = new QLineEdit;
    QLineEdit* factor_ = new QLineEdit;
    QGroupBox *slantGroup_ = nullptr, *weightGroup_ = nullptr, *styleGroup_ = nullptr, *factorGroup_ = nullptr;
    QGroupBox* paintGroup_ = nullptr;
    ChoiceCombo* letterStyle_ = new ChoiceCombo;
    ChoiceCombo* paint_ = new ChoiceCombo;
    QCheckBox* allCaps_ = new QCheckBox;
    QCheckBox* textScale_ = new QCheckBox;
    QCheckBox* kindAll_ = new QCheckBox;
    QCheckBox* kindShx_ = new QCheckBox;
    QCheckBox* kindTrueType_ = new QCheckBox;
    QCheckBox* fillInLayer_ = new QCheckBox;
    QCheckBox* outlineInLayer_ = new QCheckBox;
    TZKColorCombo* fillColour_ = new TZKColorCombo(Palette);
    TZKColorCombo* outlineColour_ = new TZKColorCombo(Palette);
    QComboBox* styles_ = new QComboBox;
    QPushButton *add_ = nullptr, *delete_ = nullptr, *update_ = nullptr, *paste_ = nullptr;
    Preview* preview_ = new Preview;
    QLineEdit* sample_ = new QLineEdit;
};

}  // namespace

bool RunFontDialog(FontDialogMode mode, TTextStyleRec& style, TTFProperties& trueType) {
    const MacroComment comment;
    FontDialog dialog(mode, style, trueType);
    // With no keys waiting, or while a macro comment is shown, the user answers; otherwise the
    // next name in the key buffer does. The dialog is built either way, so both paths end in the
    // same Confirm.
    if (comment.IsShown() || KeyBufferAtEnd()) return dialog.Run();
    return dialog.RunFromMacro(TakeTypedName());
}

namespace {

constexpr int NamePreviewWidth = 300, NamePreviewHeight = 60;

// A macro names a font with or without its extension, and perhaps with a folder.
TypedFont FontOfTypedName(const std::string& typed) {
    const FilePath path = WithSlashes(typed);
    const std::string extension = path.extension().string();
    TypedFont choice{.name = path.stem().string()};
    if (extension == ".ttf") {
        choice.kind = FontKind::TrueType;
    } else if (extension != ".shx") {
        // An extension other than the two known ones belongs to the name: "Sans.Book" stays whole,
        // where "arial.ttf" becomes "arial". The TrueType list is asked first, and a name it lacks
        // counts as a vector font.
        choice.name = path.filename().string();
        choice.kind = IsInFontList(FontKind::TrueType, choice.name) ? FontKind::TrueType : FontKind::Shx;
    }
    return choice;
}

}  // namespace

bool FontNameDialog(std::string& name, std::size_t longest, FontKind& kind) {
    const MacroComment comment;
    if (!comment.IsShown() && !KeyBufferAtEnd()) {
        const TypedFont choice = FontOfTypedName(TakeTypedName());
        // A longer name is cut to the limit, not refused. Whether such a font exists is not
        // checked on this path.
        name = choice.name.substr(0, longest);
        kind = choice.kind;
        return true;
    }

    Dialog dialog("FontNameDialog", msg::FontDialogTitle);
    auto* group = new QGroupBox;
    SetCaption(*group, msg::FontNameCaption);
    auto* column = new QVBoxLayout(group);
    auto* fonts = new FontCombo;
    auto* shx = new QCheckBox;
    auto* trueType = new QCheckBox;
    auto* preview = new QLabel;
    preview->setFixedSize(NamePreviewWidth, NamePreviewHeight);
    SetCaption(*shx, msg::VectorFontsCaption);
    SetCaption(*trueType, msg::TrueTypeFontsCaption);
    SetCaption(dialog.OkButton(), msg::OkCaption);
    SetCaption(dialog.CancelButton(), msg::CancelCaption);
    for (QWidget* widget : std::initializer_list<QWidget*>{fonts, shx, trueType, preview}) column->addWidget(widget);
    dialog.Body().addWidget(group);

    bool guard = false;
    // Must be set before SetFont below, whose call draws the first preview.
    fonts->onFontChange = [&](const std::string& font, FontKind chosen) {
        const Override guarded(guard, true);
        // A box is only ever switched on here, as SetFont does with the list: choosing a TrueType
        // font checks that box and leaves the vector box as it was.
        shx->setChecked(chosen != FontKind::TrueType || shx->isChecked());
        trueType->setChecked(chosen == FontKind::TrueType || trueType->isChecked());
        const auto picture = DrawFontPreview(
            NamePreviewWidth, NamePreviewHeight,
            {.text = "AaBbCc123", .font = font, .kind = chosen, .trueType = CurrentDrawing().Vars().text.trueType});
        preview->setPixmap(QPixmap::fromImage(ViewAsQImage(picture->Picture()).copy()));
    };
    const auto kindClicked = [&] {
        if (guard) return;
        const Override guarded(guard, true);
        // With both boxes cleared the list would be empty, so vector fonts come back on.
        if (!shx->isChecked() && !trueType->isChecked()) shx->setChecked(true);
        fonts->ShowKinds(shx->isChecked(), trueType->isChecked());
    };
    QObject::connect(shx, &QCheckBox::clicked, kindClicked);
    QObject::connect(trueType, &QCheckBox::clicked, kindClicked);
    shx->setChecked(true);
    trueType->setChecked(true);
    fonts->ShowKinds(true, true);
    // Comes after ShowKinds so that the given font is looked up with both kinds listed.
    fonts->SetFont(name, kind);

    if (!dialog.Run()) return false;
    // Reached only after confirmation, so cancelling leaves name and kind unchanged. The name may
    // be one that was typed and is not listed.
    name = fonts->FontName().substr(0, longest);
    kind = fonts->Kind();
    return true;
}

}  // namespace zk
