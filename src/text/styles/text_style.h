// The lettering that a user chooses for texts, attribute texts and dimension texts, as one record: what the font
// dialog edits, what a named text style holds, and what is copied out of an entity and back into it.
#pragma once

#include <string>

#include "kernel/records/entity.h"
#include "kernel/records/text_format.h"

namespace zk {

class Drawing;

// A field whose flag is off is blank: applying the record leaves it as it is.
struct TTextStyleRec {
    bool fontSet = false;
    std::string fontName;  // without extension, at most 80 characters
    bool sizeSet = false;
    double size = 0;  // on paper while plotScale is on
    bool slantSet = false;
    double slant = 0;  // radians
    bool aspectSet = false;
    double aspect = 1;
    bool weightSet = false;
    int weight = 1;
    FontKind fontKind = FontKind::Shx;
    bool trueTypeSet = false;  // the fill and outline, which travel beside the record
    double lineFactor = 1;
    bool lineFactorSet = false;
    bool allCaps = false;
    bool plotScale = false;
    bool plotScaleAvailable = false;  // the dialog offered the switch when the record was read
    double angle = 0;                 // radians; taken along, never edited nor applied

    bool operator==(const TTextStyleRec&) const = default;
};

// What the font dialog edits, and where a confirmed record goes.
enum class FontDialogMode {
    DimensionText,  // the drawing's dimension text settings
    CurrentText,    // the drawing's text settings
    Selection,      // several entities at once, so any field may stay blank
    Object,         // one object of the caller's
};

// The drawing's text settings, with the given flags.
TTextStyleRec GetCurrentTextStyle(const Drawing& drawing, bool setFlag, bool lineFactorSet);

// The lettering of a text, an attribute text or a dimension, with the current line factor, All Caps and plot scale.
// Any other kind gives the current settings with every flag off, and leaves the TrueType record alone.
TTextStyleRec TextStyleFromEntity(const TEntityRec& ent, TTFProperties& trueType);

// Writes the fields that are set into a text, an attribute text or a dimension, and stores it when anything changed.
// A text that changes its kind of font has its special signs recoded. The angle is never applied.
bool ApplyTextStyleToEntity(const TTextStyleRec& style, const TTFProperties& trueType, TEntityRec& ent,
                            bool applyTrueType);

// A confirmed dialog in the first two modes writes the record into the drawing's settings; the others leave that to
// their caller.
void StoreConfirmedTextStyle(Drawing& drawing, FontDialogMode mode, const TTextStyleRec& style,
                             const TTFProperties& trueType);

// The record as the dialog first shows it in a mode: the settings themselves in the first two, else the caller's.
TTextStyleRec ShownTextStyle(const Drawing& drawing, FontDialogMode mode, const TTextStyleRec& given);

// The choices of the dialog's Style box, from plain to bold italic. Blank stands for a selection that differs.
enum class LetterStyle { Normal, Italic, Bold, BoldItalic, Blank };

// A weight or slant below 0 is blank.
LetterStyle StyleOfLettering(int weight, double slant, bool blanksAllowed);
struct Lettering {
    int weight = 1;
    double slant = 0;
    bool set = false;  // false for Blank
};
Lettering LetteringOfStyle(LetterStyle style);

// The choices of the fill and outline of TrueType letters. Blank leaves them as they are.
enum class TrueTypePaint { Fill, Outline, FillAndOutline, Blank };
TrueTypePaint PaintOf(const TTFProperties& trueType);
void ApplyPaint(TrueTypePaint paint, TTFProperties& trueType);

}  // namespace zk
