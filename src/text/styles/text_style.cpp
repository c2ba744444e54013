/*
 * Moves lettering between the drawing's settings, its entities and the TTextStyleRec that the font
 * dialog works on. Records are filled from the current settings, from an entity or from the
 * dimension settings, and go back through ApplyTextStyleToEntity or StoreConfirmedTextStyle. The
 * set flags in the record decide which fields are written back, so a field left blank does not
 * overwrite anything. The functions at the end translate weight and slant, and the fill and
 * outline flags, to and from the choices for TrueType fonts.
 */
#include "text/styles/text_style.h"

#include "base/text/special_chars.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/true_type.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// In radians: 15 × π / 180 = 0.2618.
constexpr double ItalicSlant = 0.2618;  // about 15 degrees
// Both the weight that a bold style gets and the lowest weight that counts as bold.
constexpr int BoldWeight = 3;

FontKind KindOf(bool trueType) { return trueType ? FontKind::TrueType : FontKind::Shx; }

std::string RecodeSpecialSigns(std::string text, FontKind kind) {
    const MapTowards towards = kind == FontKind::TrueType ? MapTowards::TrueType : MapTowards::VectorFont;
    // The three maps run one after the other, each on the result of the one before, and all
    // towards the same kind of font.
    return MapTextCharC(MapTextCharB(MapTextCharA(std::move(text), towards), towards), towards);
}

// Writes `value` where the flag allows, and notes whether anything was written.
template <class T, class U>
void Put(bool set, const U& value, T& field, bool& written) {
    // `written` is only ever raised, so one variable can collect the outcome of a whole row of
    // calls.
    if (!set) return;
    field = static_cast<T>(value);
    written = true;
}

}  // namespace

// setFlag goes to all the set flags but the line factor's, which has its own. Caps, plot scale and
// angle carry no flag and are always filled in.
TTextStyleRec GetCurrentTextStyle(const Drawing& drawing, bool setFlag, bool lineFactorSet) {
    const TextVars& text = drawing.Vars().text;
    return {.fontSet = setFlag,
            .fontName = text.font,
            .sizeSet = setFlag,
            .size = text.size,
            .slantSet = setFlag,
            .slant = text.slant,
            .aspectSet = setFlag,
            .aspect = text.aspect,
            .weightSet = setFlag,
            .weight = text.weight,
            .fontKind = text.fontKind,
            .trueTypeSet = setFlag,
            .lineFactor = text.lineFactor,
            .lineFactorSet = lineFactorSet,
            .allCaps = text.allCaps,
            .plotScale = text.sizeOnPaper,
            .angle = text.angle};
}

TTextStyleRec TextStyleFromEntity(const TEntityRec& ent, TTFProperties& trueType) {
    const Drawing& drawing = *ent.drawing;
    // Other entities have no lettering: the record shows the current settings with no field marked
    // as set, and trueType stays as the caller passed it.
    if (!IsTextKind(ent.kind) && ent.kind != EntityKind::Dimension) return GetCurrentTextStyle(drawing, false, false);

    // Starting from the current settings gives values to what is not read from the entity, such as
    // the line factor and caps.
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, false);
    style.weight = ent.weight;
    if (IsTextKind(ent.kind)) {
        const TextPart& text = ent.text;
        style.size = text.size;
        style.angle = text.angle;
        style.slant = text.slant;
        style.aspect = text.aspect;
        style.fontKind = KindOf(text.trueType);
        style.fontName = text.fontName;
        trueType = GetEntityTTFProps(ent);
    } else {
        const DimensionPart& dim = ent.dim;
        style.size = dim.dmtxtsz;
        style.angle = dim.dmtang;
        style.slant = dim.dmslnt;
        style.aspect = dim.dmaspt;
        // A dimension has a weight for its text alone, which replaces the entity weight taken
        // above.
        style.weight = dim.dmtxtwt;
        style.fontKind = KindOf(dim.dmwinfont);
        style.fontName = dim.dimfont;
        trueType = dim.dmttfprops;
    }
    return style;
}

bool ApplyTextStyleToEntity(const TTextStyleRec& style, const TTFProperties& trueType, TEntityRec& ent,
                            bool applyTrueType) {
    bool written = false;
    if (IsTextKind(ent.kind)) {
        TextPart& text = ent.text;
        Put(style.sizeSet, style.size, text.size, written);
        Put(style.slantSet, style.slant, text.slant, written);
        Put(style.aspectSet, style.aspect, text.aspect, written);
        Put(style.weightSet, style.weight, ent.weight, written);
        if (style.fontSet) {
            const bool trueTypeNow = style.fontKind == FontKind::TrueType;
            // Special signs are coded differently for the two kinds of font, so the string is
            // recoded only when the kind changes. The test needs the old text.trueType and must
            // come before it is overwritten.
            if (ent.kind == EntityKind::Text && trueTypeNow != text.trueType) {
                text.content.string = RecodeSpecialSigns(std::string(text.content.string), style.fontKind);
            }
            text.trueType = trueTypeNow;
            text.fontName = style.fontName;
            // The slot depends on name and kind together, so it is looked up again whenever either
            // may have changed.
            text.fontSlot = FontIndexByName(style.fontName, style.fontKind);
            written = true;
        }
        Put(applyTrueType, trueType, text.ttf, written);
    } else if (ent.kind == EntityKind::Dimension) {
        DimensionPart& dim = ent.dim;
        Put(style.sizeSet, style.size, dim.dmtxtsz, written);
        Put(style.slantSet, style.slant, dim.dmslnt, written);
        Put(style.aspectSet, style.aspect, dim.dmaspt, written);
        Put(style.weightSet, style.weight, dim.dmtxtwt, written);
        if (style.fontSet) {
            dim.dmwinfont = style.fontKind == FontKind::TrueType;
            dim.dimfont = style.fontName;
            written = true;
        }
        Put(applyTrueType, trueType, dim.dmttfprops, written);
    }
    // If nothing was written the entity is not updated and the result is false; otherwise the
    // result is that of ent_update.
    return written && ent_update(ent);
}

void StoreConfirmedTextStyle(Drawing& drawing, FontDialogMode mode, const TTextStyleRec& style,
                             const TTFProperties& trueType) {
    TDrawingVars& vars = drawing.Vars();
    // Generic because the text and the dimension settings are different types that share these
    // field names.
    const auto lettering = [&](auto& settings) {
        if (style.sizeSet) settings.size = style.size;
        if (style.slantSet) settings.slant = style.slant;
        if (style.aspectSet) settings.aspect = style.aspect;
        if (style.weightSet) settings.weight = style.weight;
        if (style.fontSet) {
            settings.font = style.fontName;
            settings.fontKind = style.fontKind;
        }
        // Goes to the text settings in both modes, and without a flag.
        vars.text.trueType = trueType;
    };
    if (mode == FontDialogMode::DimensionText) {
        lettering(vars.dims.text);
    } else if (mode == FontDialogMode::CurrentText) {
        // In other modes nothing is stored. Plot scale and caps below have no set flag, so for
        // current text the record must hold real values for them, as one from ShownTextStyle does.
        lettering(vars.text);
        if (style.lineFactorSet) vars.text.lineFactor = style.lineFactor;
        vars.text.sizeOnPaper = style.plotScale;
        vars.text.allCaps = style.allCaps;
    }
}

TTextStyleRec ShownTextStyle(const Drawing& drawing, FontDialogMode mode, const TTextStyleRec& given) {
    const TDrawingVars& vars = drawing.Vars();
    if (mode == FontDialogMode::CurrentText) return GetCurrentTextStyle(drawing, true, true);
    if (mode != FontDialogMode::DimensionText) return given;

    const DimensionTextVars& dims = vars.dims.text;
    // Supplies what is not replaced below, such as the angle, with the line factor marked as not
    // set.
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, false);
    style.fontName = dims.font;
    style.fontKind = dims.fontKind;
    style.size = dims.size;
    style.slant = dims.slant;
    style.aspect = dims.aspect;
    style.weight = dims.weight;
    style.lineFactor = 1;
    return style;
}

LetterStyle StyleOfLettering(int weight, double slant, bool blanksAllowed) {
    // Negative values stand for blank boxes, and both must be blank; a weight of -1 with a slant
    // of 0 gives Normal.
    if (blanksAllowed && weight < 0 && slant < 0) return LetterStyle::Blank;
    // Only thresholds count here: weight 2 with slant 0.1 is Italic, and LetteringOfStyle turns
    // that into weight 1 and slant 0.2618. Going through a style thus loses the exact values.
    if (weight >= BoldWeight) return slant > 0 ? LetterStyle::BoldItalic : LetterStyle::Bold;
    return slant > 0 ? LetterStyle::Italic : LetterStyle::Normal;
}

Lettering LetteringOfStyle(LetterStyle style) {
    switch (style) {
    case LetterStyle::Normal: return {1, 0, true};
    case LetterStyle::Italic: return {1, ItalicSlant, true};
    case LetterStyle::Bold: return {BoldWeight, 0, true};
    case LetterStyle::BoldItalic: return {BoldWeight, ItalicSlant, true};
    case LetterStyle::Blank: break;
    }
    // The same numbers as Normal; only the last value, false, tells a blank choice from a real
    // one.
    return {1, 0, false};
}

TrueTypePaint PaintOf(const TTFProperties& trueType) {
    if (trueType.outline && trueType.filled) return TrueTypePaint::FillAndOutline;
    // With neither flag set the answer is Fill, so reading a paint and applying it again turns
    // filling on.
    return trueType.outline ? TrueTypePaint::Outline : TrueTypePaint::Fill;
}

// Sets both flags whatever they were. Blank has the same effect as FillAndOutline, so PaintOf does
// not give Blank back.
void ApplyPaint(TrueTypePaint paint, TTFProperties& trueType) {
    trueType.outline =
        paint == TrueTypePaint::Outline || paint == TrueTypePaint::FillAndOutline || paint == TrueTypePaint::Blank;
    trueType.filled = paint != TrueTypePaint::Outline;
}

}  // namespace zk
