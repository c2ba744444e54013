// A paragraph of text as one entity. It keeps its content and one point, and generates a text for each piece of a
// line, a line for each fraction bar, and its frame.
#pragma once

#include <string>
#include <string_view>

#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/objects/entity_object.h"
#include "text/rich/layout.h"

namespace zk {

#pragma pack(push, 1)  // both are stored byte for byte
struct TextObjectParameters {
    bool frame = false;
    bool wrap = false;  // a second point gives the width
    bool plain = false;
    std::uint8_t reserved = 0;
    TTextFlags flags;   // only the two alignments count
    double margin = 0;  // between the text and its frame
    double lineFactor = 1;
    bool frameFilled = false;
    double angle = 0;
    TEntityStyleRec frameStyle;
};

// Rich text takes only its size and its kind of font from here, and the rest from the codes in its content.
struct TextObjectLettering {
    double size = 0;
    double slant = 0;
    double aspect = 1;
    std::int32_t weight = 1;
    FontKind fontKind = FontKind::Shx;
    TTFProperties trueType;
    std::uint8_t reserved = 0;
};
#pragma pack(pop)

static_assert(sizeof(TextObjectParameters) == 97 && offsetof(TextObjectParameters, frameStyle) == 33);
static_assert(sizeof(TextObjectLettering) == 40 && offsetof(TextObjectLettering, trueType) == 29);

// A centred text object reaches its width to both sides of its insertion point, any other to one.
inline constexpr double CentredSides = 2;

class TZKRTFText : public TZKEntityObj, public PlacedText {
public:
    // With the parameters of the text object that was edited last.
    explicit TZKRTFText(const ObjectOrigin& origin);

    TextObjectParameters& Parameters() { return parameters_.value; }
    const TextObjectParameters& Parameters() const { return parameters_.value; }
    TextObjectLettering& Lettering() { return lettering_.value; }
    const TextObjectLettering& Lettering() const { return lettering_.value; }

    const std::string& GetContent() const override { return content_.value; }
    void SetContent(std::string content) { content_.value = std::move(content); }
    // What an editor returns. Nothing at all cancels the edit, and gives false.
    bool TakeEditedContent(std::string_view edited);

    // Opens the text editor on the content, with its codes as plain text in the code view. False when it is not
    // enabled, was cancelled, or came back empty; the content stays as it was then.
    // In spell-check mode the editor opens only for a content with a misspelt word, and closes after the check.
    bool EditContent(bool enabled, bool codeView, bool spellCheck = false);
    // The editor in spell-check mode. `cancelled` when the user ended the check in its spelling dialog.
    struct SpellCheckEdit {
        bool changed = false;
        bool cancelled = false;
    };
    SpellCheckEdit SpellCheckContent();
    // From the object's menu, where the content is there to be edited.
    bool EditFromMenu(bool codeView) { return EditContent(!GetContent().empty(), codeView); }
    bool EditEmptyCheck() { return !GetContent().empty() && SpellCheckContent().changed; }
    // Plain text only: the font dialog on the object's own lettering, or on the drawing's while it has no point yet.
    void EditFont();

    const std::string& GetFontName() const override { return fontName_.value; }
    void SetFontName(std::string name) { fontName_.value = std::move(name); }
    // The font and the lettering of the drawing's new texts; rich text gets the default TrueType family.
    void TakeCurrentSettings();

    // From the insertion point to the edge of the frame, so half the width of a centred text. With 0 nothing wraps.
    double Width() const { return width_.value; }
    void SetWidth(double width) { width_.value = width; }

    bool HasPoint() const { return Points().Count() > 0; }
    bool HasFrame() const { return Parameters().frame; }

    // The first is the insertion point. A later one is not kept, and only sets the width.
    int AddPoint(Point point) override;

    // These three are in the drawing's coordinates.
    TextPlacement GetTextPlacement() const override;
    void SetTextPlacement(const TextPlacement& placement) override;
    TextCorners GetTextCorners() const override;

    void LoadFromEntity(const TEntityRec& ent) override;
    bool Assign(const TZKEntityObj& other) override;
    bool ResetHeader(TEntityRec& ent) override;
    void Build(TWalkContext& context) override;

private:
    Point Insertion() const { return HasPoint() ? Points().GetPoint(0) : Point{}; }
    // From the layout's coordinates to the object's.
    Matrix LayoutMatrix() const;
    TextLayout LayOut(double enlargement, TextPurpose purpose) const;
    TEntityRec TextOf(const TextPiece& piece);
    void AddText(TEntityRec text, const TMTextFormatRec& format, TEntityStyleRec style);
    void AddFrame(const TextCorners& corners);

    void UpgradeSecondPoint();
    void UpgradePlacement(TEntityRec& ent);

    TStreamableRecordObject<TextObjectParameters> parameters_;
    TStreamableRecordObject<TextObjectLettering> lettering_;
    TStoreString content_;
    TStoreString fontName_;
    TStreamableRecordObject<double> width_;
};

// All in one font, of any kind.
class TZKPlainText final : public TZKRTFText {
public:
    using TZKRTFText::TZKRTFText;
};

}  // namespace zk
