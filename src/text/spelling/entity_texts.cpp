/*
 * Checks the spelling of the strings in one entity and stores the corrections. CheckEntity chooses
 * the way by kind, and a symbol leads back into it for the entities of its definition. Most
 * strings end up in CheckDrawingText, which frames the text and asks only after a first pass has
 * failed. A change is then written to the record, block or object, and ent_update stores it, with
 * the entity redrawn where it is on the screen. SpellRun goes through all of this and carries a
 * Cancel, the symbols already checked and what happened to the view.
 */
#include "text/spelling/entity_texts.h"

#include "base/text/words.h"
#include "display/draw_entity.h"
#include "engine/drags/temporary_figure.h"
#include "geometry/matrix.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view.h"
#include "kernel/store/store.h"
#include "text/hooks.h"
#include "text/objects/text_object.h"
#include "text/spelling/speller.h"

namespace zk {
namespace {

// Filters what lies inside symbols. Keep it in step with the switch in CheckEntity: a kind missing
// here would be checked on its own, but passed over within a symbol.
constexpr KindSet CheckedKinds{EntityKind::Text, EntityKind::AttribText, EntityKind::SymbolRef, EntityKind::PlainText,
                               EntityKind::RichText};
constexpr double ZoomMargin = 32;  // drawing units beyond a fifth of the text on each side

TextObjectSpellEdit& ObjectSpellEdit() {
    // Made at the first call, so an editor can be set even while other statics are still being
    // initialised.
    static TextObjectSpellEdit edit;
    return edit;
}

// The text under check, outlined in the highlight colour while it is asked about.
class Frame {
public:
    // Moves the view only when the text is not wholly inside the window, or for the first framed
    // text of a run with autoZoom. Without dynamic, or without extents, nothing happens and
    // firstText stays set.
    void Show(const TEntityRec& ent, SpellRun& run) {
        if (!run.dynamic) return;
        const std::optional<Box> extents = ent_extent(ent);
        if (!extents) return;
        Drawing& drawing = CurrentDrawing();
        View view = CurrentView(drawing);
        const Box seen = Seen(view, *extents);
        const bool inside = seen.min.x >= view.window.min.x && seen.min.y >= view.window.min.y &&
                            seen.max.x <= view.window.max.x && seen.max.y <= view.window.max.y;
        if (!inside || (run.firstText && run.autoZoom)) {
            if (!view.IsPlan()) SetViewProjection(drawing, ProjectionKind::Plan, Redraw::No);
            // The view is a copy, so it is read again once the projection has changed.
            view = CurrentView(drawing);
            const Box box = Seen(view, *extents);
            const TextHooks& hooks = GetTextHooks();
            if (run.autoZoom && hooks.zoomToBox) {
                const Point size = box.max - box.min;
                // A text of 100 by 50 gets margins of 52 and 42.
                const Point margin{size.x / 5 + ZoomMargin, size.y / 5 + ZoomMargin, 0};
                hooks.zoomToBox(drawing, Box{box.min - margin, box.max + margin});
            } else if (hooks.centreOn) {
                hooks.centreOn(drawing, (box.min + box.max) / 2);
            }
            run.viewMoved = true;
        }
        run.firstText = false;
        // The hooks may have moved the view; the outline needs the matrices that hold now.
        view = CurrentView(drawing);
        const Box box = Seen(view, *extents);
        TEntityRec outline = InitEntity(EntityKind::Polygon);
        // The corners are in view coordinates, and the inverse takes them back into the drawing,
        // so the outline lies parallel to the screen.
        outline.matrix = view.matrices.inverse;
        const Point corners[] = {
            {box.min.x, box.min.y, 0}, {box.max.x, box.min.y, 0}, {box.max.x, box.max.y, 0}, {box.min.x, box.max.y, 0}};
        outline.polygon.count = 4;
        std::ranges::copy(corners, outline.polygon.vertices.begin());
        outline.penStyle = FineDashWinLineType;
        std::vector<TEntityRec> parts;
        parts.push_back(outline);
        figure_.Show(std::move(parts));
    }

    void Clear() { figure_.Clear(); }

private:
    static Box Seen(const View& view, const Box& box) {
        // Starts inside out, so that the first corner sets both ends. All eight corners are
        // needed, because in a turned view any of them can be the outermost.
        Box seen{{1e300, 1e300, 0}, {-1e300, -1e300, 0}};
        for (const double x : {box.min.x, box.max.x}) {
            for (const double y : {box.min.y, box.max.y}) {
                for (const double z : {box.min.z, box.max.z}) {
                    const Point p = xform_pnt({x, y, z}, view.matrices.full);
                    seen.min = {std::min(seen.min.x, p.x), std::min(seen.min.y, p.y), 0};
                    seen.max = {std::max(seen.max.x, p.x), std::max(seen.max.y, p.y), 0};
                }
            }
        }
        return seen;
    }

    TemporaryFigure figure_;
};

// One string: the new text, or nothing when it stays as it was.
std::optional<std::string> CheckDrawingText(std::string_view stored, SpellRun& run, const TEntityRec& shown,
                                            Frame& frame) {
    Speller& speller = GetSpeller();
    // Drawing texts are stored in the OEM code page, while the speller works on ANSI. Old and new
    // are compared in ANSI below, so the conversion alone never counts as a change.
    const std::string text = OemToAnsi(stored);
    // A text that passes here is neither framed nor does it move the view.
    if (speller.CheckText(text, false, false)) return std::nullopt;
    frame.Show(shown, run);
    // Reads the counts that the first pass left, so it must stand before the second. With
    // AutoCorrect on, 3 corrections for 3 words hide the context, and 2 for 3 show it.
    const bool allCorrections = speller.AutoCorrections() == speller.WordsChecked();
    const bool showContext = !(speller.AutoCorrect() && allCorrections);
    if (!speller.CheckText(text, true, showContext)) {
        // Tells the loops of the callers to stop; this text stays as it was.
        run.cancelled = true;
        return std::nullopt;
    }
    if (speller.GetCheckedText() == text) return std::nullopt;
    return AnsiToOem(speller.GetCheckedText());
}

void Redraw(const TEntityRec& ent, DrawMode mode) {
    if (Hooks().drawEntity) Hooks().drawEntity(ent, static_cast<int>(mode), true);
}

bool CheckText(TEntityRec& ent, SpellRun& run, const TEntityRec& shown, Frame& frame, bool onScreen) {
    const auto changed = CheckDrawingText(ent.text.content.string.view(), run, shown, frame);
    if (!changed) return false;
    // Erasing draws the record as it is, so it must come before the new string goes in.
    if (onScreen) Redraw(ent, DrawMode::Erase);
    ent.text.content.string = *changed;  // as much as the record holds
    const bool stored = ent_update(ent);
    if (onScreen) Redraw(ent, DrawMode::Draw);
    return stored;
}

bool CheckAttribText(TEntityRec& ent, SpellRun& run, const TEntityRec& shown, Frame& frame, bool onScreen) {
    Drawing& drawing = *ent.drawing;
    AttribField& field = ent.text.field;
    bool changed = false;
    for (lgl_addr* block : {&field.tag, &field.prompt, &field.defaultValue}) {
        // After a Cancel the remaining blocks are left alone, but those already written still lead
        // to the update below.
        if (run.cancelled) break;
        const auto text = CheckDrawingText(ReadTextBlock(drawing, *block), run, shown, frame);
        if (text && WriteTextBlock(drawing, *block, *text)) changed = true;
    }
    if (!changed) return false;
    if (onScreen) Redraw(ent, DrawMode::Erase);
    const bool stored = ent_update(ent);
    if (onScreen) Redraw(ent, DrawMode::Draw);
    return stored;
}

bool CheckTextObject(TEntityRec& ent, SpellRun& run, Frame& frame) {
    auto* object = dynamic_cast<TZKRTFText*>(ObjectOf(ent));
    if (!object) return false;
    const bool formatted = ent.kind == EntityKind::RichText;
    std::optional<std::string> content;
    if (ObjectSpellEdit()) {
        frame.Show(ent, run);
        // The editor changes the object in place. The old content is kept here and put back once
        // the new one has been taken out.
        const std::string shown = object->GetContent();
        const TextObjectSpellCheck check = ObjectSpellEdit()(*object);
        // Taken even along with a Cancel, so what was corrected before it is kept.
        if (check.changed) content = object->GetContent();
        if (check.cancelled) run.cancelled = true;
        // Erased as it is on the screen, before the new content is stored.
        object->SetContent(shown);
    } else if (!formatted) {
        content = CheckDrawingText(object->GetContent(), run, ent, frame);
    }
    if (!content) return false;
    Redraw(ent, DrawMode::Erase);
    std::string shown = object->GetContent();
    object->SetContent(*content);
    // The update keeps what is stored for undo before it writes the object, so the object is not saved ahead of it.
    const bool stored = ent_update(ent);
    // When the update fails, the object returns to its old content, and the drawing below shows
    // that again.
    if (!stored) object->SetContent(std::move(shown));
    Redraw(ent, DrawMode::Draw);
    return stored;
}

// The value of each field of the symbol that this reference fills in itself.
bool CheckInstanceValues(TEntityRec& reference, const TSymbolRec& symbol, SpellRun& run, Frame& frame) {
    Drawing& drawing = *reference.drawing;
    // Holds the values one after another, each as a marker, the text and a null character.
    std::string entries = ReadTextBlock(drawing, reference.symbolRef.valueBlock);
    bool changed = false;
    for (const TEntityRec& field : SymbolEntities(symbol)) {
        if (run.cancelled) break;
        if (field.kind != EntityKind::AttribText || (field.text.field.flags & AttribField::Constant)) continue;
        const std::string marker = FormatAttValueMarker(field.text.field.valueNumber);
        const std::size_t at = entries.find(marker);
        // No marker means that this reference gives no value of its own for the field.
        if (at == std::string::npos) continue;
        const std::size_t start = at + marker.size();
        // The last value may end with the block instead of a null character. With a marker of 4 at
        // position 10 and the null at 20, the value is the 6 characters from 14.
        const std::size_t end = std::min(entries.find('\0', start), entries.size());
        const auto text = CheckDrawingText(entries.substr(start, end - start), run, reference, frame);
        if (!text) continue;
        // The length may change, which does no harm to later fields, as each searches for its
        // marker afresh.
        entries.replace(start, end - start, *text);
        changed = true;
    }
    if (!changed || !WriteTextBlock(drawing, reference.symbolRef.valueBlock, entries)) return false;
    Redraw(reference, DrawMode::Erase);
    const bool stored = ent_update(reference);
    Redraw(reference, DrawMode::Draw);
    return stored;
}

// Declared ahead because CheckSymbol and CheckEntity call each other.
bool CheckEntity(TEntityRec& ent, SpellRun& run, const TEntityRec& shown, Frame& frame, bool onScreen);

// A changed definition alters the look of its other references too, so those that the search finds
// are drawn anew.
void RedrawInstances(const TSymbolRec& symbol) {
    TModeRec mode = mode_init();
    mode.kinds = KindSet{EntityKind::SymbolRef};
    for (const TEntityRec& reference : Entities(mode)) {
        if (reference.symbolRef.symbol != symbol.addr) continue;
        Redraw(reference, DrawMode::Erase);
        Redraw(reference, DrawMode::Draw);
    }
}

bool CheckSymbol(TEntityRec& reference, SpellRun& run, Frame& frame, bool onScreen) {
    const std::optional<TSymbolRec> symbol = SymbolOf(reference);
    if (!symbol) return false;
    bool changed = false;
    // The references share one definition, so it is checked once in a run. The address goes in
    // before the loop, which also ends the recursion should a symbol contain itself.
    if (run.checkedSymbols.insert(symbol->addr).second) {
        bool definition = false;
        for (TEntityRec ent : SymbolEntities(*symbol)) {
            if (run.cancelled) break;
            if (!CheckedKinds.Contains(ent.kind)) continue;
            // What lies inside is never framed itself: the reference stands for it.
            definition |= CheckEntity(ent, run, reference, frame, false);
            frame.Clear();
        }
        if (definition) RedrawInstances(*symbol);
        changed = definition;
    }
    // The values belong to this reference alone, so they are checked even when the definition was
    // done earlier. References inside a definition come with onScreen false and are left out.
    if (onScreen && !run.cancelled && reference.drawing->Store().IsValidAddr(reference.symbolRef.valueBlock)) {
        changed |= CheckInstanceValues(reference, *symbol, run, frame);
    }
    return changed;
}

// The entity under check is ent, while shown is the one to frame; they differ inside a symbol.
bool CheckEntity(TEntityRec& ent, SpellRun& run, const TEntityRec& shown, Frame& frame, bool onScreen) {
    switch (ent.kind) {
    case EntityKind::Text: return CheckText(ent, run, shown, frame, onScreen);
    case EntityKind::AttribText: return CheckAttribText(ent, run, shown, frame, onScreen);
    case EntityKind::SymbolRef: return CheckSymbol(ent, run, frame, onScreen);
    case EntityKind::PlainText:
    case EntityKind::RichText: return CheckTextObject(ent, run, frame);
    default: return false;
    }
}

}  // namespace

// An empty function brings back the plain check for unformatted text objects.
void SetTextObjectSpellEdit(TextObjectSpellEdit edit) { ObjectSpellEdit() = std::move(edit); }

bool CheckEntityTexts(TEntityRec& ent, SpellRun& run) {
    Frame frame;
    const bool changed = CheckEntity(ent, run, ent, frame, true);
    // Takes away the last outline, also after a Cancel.
    frame.Clear();
    return changed;
}

}  // namespace zk
