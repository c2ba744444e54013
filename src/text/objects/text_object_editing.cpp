// What the user edits of a text object in dialogs: its content and, for plain text, its lettering.
#include "base/scoped.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "text/objects/messages.h"
#include "text/objects/text_object.h"
#include "text/styles/text_style.h"
#include "text/ui/font_dialog.h"
#include "text/ui/rich_editor.h"

namespace zk {

namespace {

// Shared by the editor and the spell check, so that both show the content with the same font,
// height and colour.
RichEditRequest EditRequestOf(const TZKRTFText& text, bool codeView, bool spellCheck) {
    const bool plain = text.Parameters().plain;
    return {.colour = text.GetStyle().colour,
            .caption = plain ? msg::EditPlainTextTitle : msg::EditRichTextTitle,
            .codeView = codeView,
            .plain = plain,
            .fontName = text.GetFontName(),
            .defaultHeight = text.Lettering().size,
            .spellCheck = spellCheck};
}

}  // namespace

bool TZKRTFText::EditContent(bool enabled, bool codeView, bool spellCheck) {
    if (!enabled) return false;
    const std::optional<std::string> edited = EditRichText(EditRequestOf(*this, codeView, spellCheck), GetContent());
    // No value means that the editor gave nothing back, and the content is then not touched.
    return edited && TakeEditedContent(*edited);
}

TZKRTFText::SpellCheckEdit TZKRTFText::SpellCheckContent() {
    const RichSpellCheck check = SpellCheckRichText(EditRequestOf(*this, false, true), GetContent());
    // The two flags are independent: a check that was cancelled but still returned content can
    // report both.
    return {.changed = check.content && TakeEditedContent(*check.content), .cancelled = check.cancelled};
}

void TZKRTFText::EditFont() {
    if (!Parameters().plain) return;
    Drawing& drawing = Owner();
    TextVars& text = drawing.Vars().text;
    // Sets the value it already has. What matters is that the drawing's line factor comes back on
    // every way out, after the code below has lent it the object's.
    const Override<double> lineFactor(text.lineFactor, text.lineFactor);
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
    style.lineFactor = Parameters().lineFactor;
    if (HasPoint()) {
        const TextObjectLettering& own = Lettering();
        style.fontName = GetFontName();
        style.fontKind = own.fontKind;
        style.size = own.size;
        style.slant = own.slant;
        style.aspect = own.aspect;
        style.weight = own.weight;
        TTFProperties trueType = own.trueType;
        // The dialog works on copies, so leaving here on a cancel keeps the object as it was.
        if (!RunFontDialog(FontDialogMode::Object, style, trueType)) return;
        SetFontName(style.fontName);
        Lettering() = {.size = style.size,
                       .slant = style.slant,
                       .aspect = style.aspect,
                       .weight = style.weight,
                       .fontKind = style.fontKind,
                       .trueType = trueType};
        Parameters().lineFactor = style.lineFactor;
        ClearGeometry(Clearing::Stale);
        return;
    }
    // Without a point the dialog edits the drawing's settings, so the object's line factor is put
    // there for its duration.
    text.lineFactor = Parameters().lineFactor;
    TTFProperties trueType = text.trueType;
    if (!RunFontDialog(FontDialogMode::CurrentText, style, trueType)) return;
    // Reads the result from the drawing's variables, not from the local style, so the dialog must
    // have stored it there in this mode.
    TakeCurrentSettings();
    // Has to be read before the function ends, when the override puts the drawing's own factor
    // back.
    Parameters().lineFactor = text.lineFactor;
}

}  // namespace zk
