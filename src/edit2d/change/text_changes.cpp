/*
 * Carries the switched values of the text and arrow pages into entities, and reads such values
 * back from a sample or from the drawing's current settings. Texts come in two forms, text objects
 * reached through ObjectOf and records whose fields are set directly, so the functions for texts
 * try the object first and then the kind. An arrow's head lives in an attribute of its polyline,
 * and that attribute is what gets written. Only properties whose switch is on are changed; the
 * rest of the entity keeps its values.
 */
#include "edit2d/change/text_changes.h"

#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/attributes/attribute_definition.h"
#include "symbols/attributes/ui/definition_dialog.h"
#include "text/objects/text_object.h"

namespace zk {
namespace {

using enum TextProperty;

// Null when the entity's object is of another class, so callers test the result before they use
// it.
TZKRTFText* RichTextOf(const TEntityRec& ent) { return dynamic_cast<TZKRTFText*>(ObjectOf(ent)); }

// The lettering fields that the switches ask for; the others stay blank.
TTextStyleRec SwitchedStyle(const TextChangeValues& v) {
    // All the values are copied; the Set flags decide which of them count.
    TTextStyleRec style = v.style;
    style.sizeSet = v.On(Size);
    style.weightSet = v.On(Weight);
    style.slantSet = v.On(Slant);
    style.aspectSet = v.On(Aspect);
    style.fontSet = v.On(Font);
    style.trueTypeSet = v.On(TrueType);
    // No switch stands for the line factor, so texts keep their own line spacing.
    style.lineFactorSet = false;
    return style;
}

// Works on the object in place and does not store it: ApplyTextChanges calls ent_update
// afterwards.
void ChangeTextObject(TEntityRec& ent, TZKRTFText& object, const TextChangeValues& v) {
    TextObjectLettering& lettering = object.Lettering();
    if (v.On(Size)) lettering.size = v.style.size;
    if (v.On(Weight)) lettering.weight = v.style.weight;
    if (v.On(Slant)) lettering.slant = v.style.slant;
    if (v.On(Aspect)) lettering.aspect = v.style.aspect;
    // Name and kind describe one font, so a single switch moves both.
    if (v.On(Font)) {
        object.SetFontName(v.style.fontName);
        lettering.fontKind = v.style.fontKind;
    }
    if (v.On(TrueType)) lettering.trueType = v.trueType;
    if (v.On(Angle)) object.Parameters().angle = v.angle;
    if (v.On(Justification)) {
        // The width reaches to one side of the insertion point, and to both sides of a centred text: the frame keeps
        // its width.
        const auto centred = [](const TTextFlags& flags) { return flags.horizontal == HorizontalAlign::Centre; };
        // A frame 10 wide that becomes centred reaches 5 to each side, so its stored width is
        // divided; going back multiplies it. Nothing happens when both or neither are centred.
        // Both tests need the old flags, which is why the new ones are assigned last.
        if (centred(v.flags) && !centred(object.Parameters().flags)) object.SetWidth(object.Width() / CentredSides);
        if (!centred(v.flags) && centred(object.Parameters().flags)) object.SetWidth(object.Width() * CentredSides);
        object.Parameters().flags = v.flags;
    }
    // With the capsLock preference on, the Capitals switch has no effect, here as in
    // ApplyTextChanges.
    if (v.On(Capitals) && !Prefs().capsLock) {
        // Rich text holds formatting codes that capitals would alter, so it goes through
        // UpperCaseRuns; other content is converted whole.
        const bool rich = ent.kind == EntityKind::RichText;
        object.SetContent(rich ? UpperCaseRuns(object.GetContent()) : UpperCase(object.GetContent()));
    }
}

// The three texts go back in order; a block that the store refuses leaves it and those after it as they were.
bool EditAttributeText(TEntityRec& ent) {
    const std::optional<AttTexts> texts = AttTextStrings(ent);
    if (!texts) return false;
    // The dialog works on this copy, so cancelling leaves the entity as it was.
    AttributeDefinition definition{.tag = texts->tag,
                                   .prompt = texts->prompt,
                                   .value = texts->value,
                                   .flags = ent.text.field.flags,
                                   .link = TDBLinkInfo::FromEntity(ent)};
    if (!EditAttributeDefinition(DefinitionEdit::Existing, definition).confirmed) return false;
    Drawing& drawing = *ent.drawing;
    // A reference into the entity, so that the new flags are part of what ent_update stores.
    AttribField& field = ent.text.field;
    field.flags = definition.flags;
    (void)(WriteTextBlock(drawing, field.tag, definition.tag) &&
           WriteTextBlock(drawing, field.prompt, definition.prompt) &&
           WriteTextBlock(drawing, field.defaultValue, definition.value));
    ent_update(ent);
    // The link goes in last, after the entity is written, and its result is the result of the
    // whole edit.
    return definition.link.StoreInEntity(ent);
}

}  // namespace

// Attribute texts are sorted out by kind before an object is looked for, since they are edited
// through their definition.
bool EditTextInDialog(TEntityRec& ent) {
    if (ent.kind == EntityKind::AttribText) return EditAttributeText(ent);
    TZKRTFText* object = RichTextOf(ent);
    if (!object || !object->EditFromMenu(false)) return false;
    ent_update(ent);
    return true;
}

// Copies the content once from left to right, converting only what lies outside the codes. For
// example, \Fromans;abc becomes \Fromans;ABC, and \Pab becomes \PAB.
std::string UpperCaseRuns(std::string_view content) {
    std::string out;
    out.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        // A backslash that ends the content has no code after it and is handled as an ordinary
        // character.
        if (c != '\\' || i + 1 >= content.size()) {
            out += (c == '{' || c == '}') ? std::string(1, c) : UpperCase(std::string_view(&content[i], 1));
            continue;
        }
        const char code = content[i + 1];
        out += c;
        out += code;
        // Steps over the code character. An escaped backslash is thus consumed as a pair, and its
        // second half cannot begin another code.
        ++i;
        // Codes with a value run to their semicolon; the others are one letter, or an escaped character.
        if (std::string_view("FCHAQSTW").find(code) == std::string_view::npos) continue;
        while (i + 1 < content.size() && content[i + 1] != ';') out += content[++i];
        // Copies the closing semicolon. If there is none, the loop above has already copied the
        // rest unchanged and nothing is left to add.
        if (i + 1 < content.size()) out += content[++i];
    }
    return out;
}

TextChangeValues CurrentTextChangeValues(const Drawing& drawing) {
    TextChangeValues values;
    values.style = GetCurrentTextStyle(drawing, false, false);
    values.trueType = drawing.Vars().text.trueType;
    values.flags = drawing.Vars().text.flags;
    values.angle = drawing.Vars().text.angle;
    return values;
}

// The head is put together from three groups of settings: the text size from the texts, the ratio
// and the fill from the dimension terminators, and the rest from the arrows.
ArrowChangeValues CurrentArrowChangeValues(const Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    ArrowChangeValues values;
    values.head.style = vars.arrows.style;
    values.head.textSize = vars.text.size;
    values.head.size = vars.arrows.size;
    values.head.ratio = vars.dims.terminators.arrowRatio;
    values.head.weight = vars.arrows.weight;
    values.head.colour = vars.arrows.colour;
    values.fill = vars.dims.terminators.filled;
    values.symbol = vars.arrows.symbol;
    values.previousStyle = values.head.style;
    return values;
}

bool IsTextObject(const TEntityRec& ent) { return RichTextOf(ent) != nullptr; }

// The Contents switch is not read here; new content comes through EditTextInDialog.
bool ApplyTextChanges(TEntityRec& ent, const TextChangeValues& v) {
    if (TZKRTFText* object = RichTextOf(ent)) {
        ChangeTextObject(ent, *object, v);
        ent_update(ent);
        return true;
    }
    if (!IsTextKind(ent.kind)) return false;
    (void)ApplyTextStyleToEntity(SwitchedStyle(v), v.trueType, ent, v.On(TrueType));
    if (v.On(Angle)) ent.text.angle = v.angle;
    if (v.On(Justification)) ent.text.flags = v.flags;
    // An attribute text keeps its content: its value belongs to the symbol.
    if (v.On(Capitals) && !Prefs().capsLock && ent.kind == EntityKind::Text) {
        ent.text.content.string = UpperCase(std::string_view(ent.text.content.string));
    }
    ent_update(ent);
    return true;
}

// Switches, angle and justification stay as they are. From a text object only the lettering is
// copied, field by field, while any other text replaces the whole style.
void TakeSampleTextValues(const TEntityRec& sample, TextChangeValues& v) {
    if (const TZKRTFText* object = RichTextOf(sample)) {
        const TextObjectLettering& lettering = object->Lettering();
        v.style.size = lettering.size;
        v.style.weight = lettering.weight;
        v.style.slant = lettering.slant;
        v.style.aspect = lettering.aspect;
        v.style.fontName = object->GetFontName();
        v.style.fontKind = lettering.fontKind;
        v.trueType = lettering.trueType;
        return;
    }
    if (!IsTextKind(sample.kind)) return;
    v.style = TextStyleFromEntity(sample, v.trueType);
}

// The polyline can be const because only its attribute is written. The result is also false when
// that write fails.
bool ApplyArrowChanges(const TEntityRec& polyline, const ArrowChangeValues& v) {
    auto attribute = FindArrowAttrib(polyline);
    if (!attribute) return false;
    using enum ArrowProperty;
    // Starts from the present head and writes it back whole, so the fields that are not switched
    // on survive.
    Arrowhead head = ArrowheadOf(*attribute);
    if (v.On(TextSize)) head.textSize = v.head.textSize;
    if (v.On(Size)) head.size = v.head.size;
    if (v.On(Style)) {
        head.style = v.head.style;
        // Worked out anew for each new style: with fill on, a Closed head is filled, but an Open
        // one gets false.
        const bool fillable = head.style == ArrowStyle::Closed || head.style == ArrowStyle::Circle;
        head.filled = fillable && v.fill;
        // The attribute's text names the symbol. For other styles it is left untouched.
        if (head.style == ArrowStyle::Symbol) attribute->text = v.symbol;
    }
    if (v.On(Ratio)) head.ratio = v.head.ratio;
    if (v.On(Weight)) head.weight = v.head.weight;
    if (v.On(Colour)) head.colour = v.head.colour;
    SetArrowhead(*attribute, head);
    return atr_update(*attribute);
}

void TakeSampleArrowValues(const TEntityRec& sample, ArrowChangeValues& v) {
    const auto attribute = FindArrowAttrib(sample);
    if (!attribute) return;
    v.head = ArrowheadOf(*attribute);
    v.fill = v.head.filled != 0;
    // Taken only from a symbol head; otherwise the symbol chosen before stays.
    if (v.head.style == ArrowStyle::Symbol) v.symbol = std::string(attribute->text);
}

}  // namespace zk
