/*
 * Builds the text settings of the current drawing into unstored text records, menu keys, questions
 * and message lines for commands that place text. The settings live in the drawing's variables:
 * the questions write them, the report lines read them, and CurrentLettering turns them into a
 * record. Both cursor drags call CurrentLettering again at each draw, so a setting changed in
 * between shows in the next mark. Justification travels separately as a flags record that the
 * caller owns and the menu keys change in place.
 */
#include "text/command/text_lettering.h"

#include <algorithm>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "display/annotation/text_drawer.h"
#include "display/output/picture_sink.h"
#include "engine/drags/preview.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/glyphs.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "text/messages.h"
#include "text/styles/style_entries.h"

namespace zk {
namespace {

constexpr int FewestSizeDecimals = 3;
constexpr int WeightDigits = 3;
// About 0.00316. Aspects are compared with it by absolute value, so 0.003 is refused while -1 is
// accepted.
const double SmallestAspect = std::sqrt(1e-5);

void DrawCursorMark(const TEntityRec& lettering, Point at) {
    DrawPipe pipe = DragPipe(DragMode::None);
    DrawTextCursorMark({pipe, DrawMode::Drag, Matrix{}, UnstyledSink()}, lettering, at);
}

// Raises the decimals to at least three on a copy of the drawing's format: a drawing set to 1
// decimal gives its sizes here with 3, one set to 5 keeps 5.
std::string SizeText(double size, const UnitFormats& units) {
    DistanceFormat format = units.distance;
    format.decimalPlaces = std::max(format.decimalPlaces, FewestSizeDecimals);
    return cvdisst(size, format);
}

}  // namespace

// The key actions hold `flags` by reference, so it must outlive the menu. `changed` is copied into
// each action, which is why the empty default argument may be a temporary. The lights are worked
// out while the menu is built, so the menu has to be built anew to show a new choice.
void AddJustifyKeys(Menu& menu, TTextFlags& flags, const std::function<void()>& changed) {
    struct AlongRow {
        Key key;
        Label label;
        HorizontalAlign to;
    };
    static constexpr AlongRow Along[] = {
        {Key::F1, lbl::JustifyLeft, HorizontalAlign::Left},
        {Key::F2, lbl::JustifyCentre, HorizontalAlign::Centre},
        {Key::F3, lbl::JustifyRight, HorizontalAlign::Right},
    };
    struct AcrossRow {
        Key key;
        Label label;
        VerticalAlign to;
    };
    static constexpr AcrossRow Across[] = {
        {Key::F5, lbl::JustifyTop, VerticalAlign::Top},
        {Key::F6, lbl::JustifyMiddle, VerticalAlign::Middle},
        {Key::F7, lbl::JustifyBottom, VerticalAlign::Bottom},
    };
    for (const AlongRow& row : Along) {
        const auto choose = [&flags, changed, to = row.to] {
            flags.horizontal = to;
            // Calling an empty std::function throws, and AddTextJustifyKeys passes none.
            if (changed) changed();
        };
        menu.Act(row.key, row.label, choose, SwitchLook(flags.horizontal == row.to));
    }
    for (const AcrossRow& row : Across) {
        const auto choose = [&flags, changed, to = row.to] {
            flags.vertical = to;
            if (changed) changed();
        };
        // The base line has no key of its own here. With BaseLine set F7 is lit, and pressing it
        // still changes the flag to Bottom.
        const bool lit =
            flags.vertical == row.to || (row.to == VerticalAlign::Bottom && flags.vertical == VerticalAlign::BaseLine);
        menu.Act(row.key, row.label, choose, SwitchLook(lit));
    }
}

void AddTextJustifyKeys(Menu& menu, TTextFlags& flags) {
    AddJustifyKeys(menu, flags);
    // A text that is aligned or fitted between two points stands on its bottom line.
    const auto between = [&flags](HorizontalAlign to) {
        return [&flags, to] {
            flags.horizontal = to;
            flags.vertical = VerticalAlign::Bottom;
        };
    };
    menu.Act(Key::F9, lbl::JustifyAligned, between(HorizontalAlign::Aligned),
             SwitchLook(flags.horizontal == HorizontalAlign::Aligned));
    menu.Act(Key::F10, lbl::JustifyFit, between(HorizontalAlign::Fit),
             SwitchLook(flags.horizontal == HorizontalAlign::Fit));
    menu.Toggle(Key::ShiftF2, lbl::Backwards, flags.backwards);
    menu.Toggle(Key::ShiftF3, lbl::UpsideDown, flags.upsideDown);
}

TEntityRec CurrentLettering(Point at, const TTextFlags& flags) {
    Drawing& drawing = CurrentDrawing();
    TEntityRec ent = InitEntity(EntityKind::Text);
    ent.text.position = at;
    calctext(ent);
    // Assigned after calctext, so that the caller's justification is the one that stands in the
    // record.
    ent.text.flags = flags;
    // A size kept as a paper size has to become a drawing size before the record is drawn or
    // measured. Only the record is scaled; the setting itself stays a paper size.
    if (drawing.Vars().text.sizeOnPaper) ent.text.size = ScaleByDrawingScale(drawing, ent.text.size);
    return ent;
}

// TrueType and vector fonts take separate paths. When the TrueType setup cannot be prepared, the
// result is the unchanged position, so the next line starts where this one does.
Point TextCursorLineFeed(const TEntityRec& lettering, double lineFactor) {
    const TextPart& text = lettering.text;
    if (text.trueType) {
        const auto setup = TrueTypeSetup::PrepareTTFText(lettering);
        return setup ? setup->TTFLineFeed(text.position, lineFactor) : text.position;
    }
    const CharSetup setup(CharStyleOf(text, lineFactor));
    // For a vector font the line feed is the advance of the newline glyph, with the line factor
    // already worked into the character style.
    return setup.Advance('\n', VectorGlyph(text.fontSlot, '\n'), text.position);
}

void ShowTextSettings(bool withAngle) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const TextVars& text = vars.text;
    std::string line = GetMsg(msg::TextSizeIs) + SizeText(text.size, vars.units);
    if (withAngle) line += GetMsg(msg::WithAngle) + FormatAngle(text.angle, AngleKind::Absolute, vars.units);
    line += GetMsg(msg::WithWeight) + cvintst(text.weight);
    line += GetMsg(msg::WithSlant) + cvangst(text.slant, vars.units);
    line += GetMsg(msg::WithAspect) + cvrllst(text.aspect);
    line += GetMsg(msg::WithFont) + text.font;
    // A Chr font is shown by its bare name. For the other kinds, the call with an empty name
    // yields just the extension to append.
    if (text.fontKind != FontKind::Chr) line += FontNameWithExtension("", text.fontKind);
    WrtReport(line);
}

Next AskLetteringValue(LetteringValue value, std::function<void()> done, const LetteringQuestions& questions) {
    TextVars& text = CurrentDrawing().Vars().text;
    // Shared end of all the questions: a refused value leaves the old setting untouched, and
    // `done` runs in both cases, so the caller's state moves on. The actions refer to the
    // drawing's variables directly and hold their own copy of `done`.
    const auto keep = [done](bool valid, auto& setting, auto given) {
        if (valid) setting = given;
        done();
    };
    switch (value) {
    case LetteringValue::Size:
        wrtlvli(lbl::TextSize);
        // The question is told whether the stored size is meant on paper or in the drawing, as the
        // same number means different heights in the two.
        return AskTextSize(questions.size, text.size, text.sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing,
                           [&text, keep](double size) { keep(size > 0, text.size, size); });
    case LetteringValue::Angle:
        wrtlvli(lbl::TextAngle);
        return AskAngle(questions.angle, text.angle, [&text, keep](double angle) { keep(true, text.angle, angle); });
    case LetteringValue::Weight:
        wrtlvli(lbl::Weight);
        return AskInteger(questions.weight, text.weight, WeightDigits,
                          [&text, keep](int weight) { keep(weight > 0, text.weight, weight); });
    case LetteringValue::Slant:
        wrtlvli(lbl::SettingsSlant);
        return AskTurn(msg::EnterTextSlant, text.slant, [&text, keep](double slant) { keep(true, text.slant, slant); });
    case LetteringValue::Aspect:
        wrtlvli(lbl::SettingsAspect);
        return AskReal(msg::EnterTextAspect, text.aspect,
                       [&text, keep](double aspect) { keep(std::abs(aspect) >= SmallestAspect, text.aspect, aspect); });
    case LetteringValue::LineFactor:
        wrtlvli(questions.lineFactorTitle);
        return AskReal(msg::EnterLineFactor, text.lineFactor,
                       [&text, keep](double factor) { keep(factor > 0, text.lineFactor, factor); });
    }
    return Next::Return();
}

void ShowTextScale() {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    WrtReport(GetMsg(msg::PaperSizeIs) + SizeText(vars.text.size, vars.units) + GetMsg(msg::AtDrawingScale) +
              ScaleName(vars.lists.scales, vars.plot.scaleIndex));
}

void TextCursorDrag::Draw(Point cursor) const {
    // Without justification, default flags are used in place of the drawing's own.
    DrawCursorMark(CurrentLettering(cursor, justified_ ? CurrentDrawing().Vars().text.flags : TTextFlags{}), cursor);
}

// The mark stays at the point given on construction; a new insertion point needs a new drag.
void TypingCursorDrag::Draw(Point /*cursor*/) const { DrawCursorMark(CurrentLettering(at_, {}), at_); }

}  // namespace zk
