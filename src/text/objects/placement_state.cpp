// Places paragraph and rich text objects, sets what the next one starts from, gives placed ones a new width and
// deletes them. While it runs, the drawing's text angle and justification are those of the next text object.
#include "text/objects/placement_state.h"

#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_scale.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/values/messages.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/scales.h"
#include "text/command/text_lettering.h"
#include "text/messages.h"
#include "text/objects/messages.h"
#include "text/objects/text_object.h"
#include "text/objects/text_object_template.h"

namespace zk {
namespace {

// Hands out a reference, so what is assigned through it changes the settings of the current
// drawing at once.
TextVars& Settings() { return CurrentVars().text; }

// [General] "TxtScale" FALSE keeps the page keys from stepping the drawing scale.
bool ScaleKeysOff() { return EqualNoCase(Read_Ini_String("General", "TxtScale"), "FALSE"); }

// A plain text object is a special kind of TZKRTFText, so the rest of the command handles both
// through one pointer. A kind other than PlainText becomes rich text here without a complaint.
std::unique_ptr<TZKRTFText> NewTextObject(EntityKind kind) {
    const ObjectOrigin origin{CurrentDrawing(), kind};
    if (kind == EntityKind::PlainText) return std::make_unique<TZKPlainText>(origin);
    return std::make_unique<TZKRTFText>(origin);
}

// The reverse of KeepAsTemplate, except that plain comes from the kind of the command and not from
// the template. A new parameter has to be added to both functions, or it is lost when the next
// object is made.
TextObjectParameters ParametersOf(const TextObjectDefaults& last, bool plain) {
    return {.frame = last.frame,
            .wrap = last.wrap,
            .plain = plain,
            .flags = last.flags,
            .margin = last.margin,
            .lineFactor = last.lineFactor,
            .frameFilled = last.frameFilled,
            .angle = last.angle,
            .frameStyle = last.frameStyle};
}

// Replaces the whole template, so a field that is left out here falls back to its default instead
// of keeping its old value.
void KeepAsTemplate(const TextObjectParameters& parameters) {
    TextObjectTemplate() = {.frame = parameters.frame,
                            .wrap = parameters.wrap,
                            .plain = parameters.plain,
                            .flags = parameters.flags,
                            .margin = parameters.margin,
                            .lineFactor = parameters.lineFactor,
                            .frameFilled = parameters.frameFilled,
                            .angle = parameters.angle,
                            .frameStyle = parameters.frameStyle};
}

// Runs as a loop: Prompt asks the question of step_, the answer stores a value or moves step_, and
// the next Prompt goes on from there. A new text passes from AskMain through TakePoint to
// CreateTextObjectEntity, which stores it and calls Renew for the next one. Widening is a separate
// path, from PickToWiden through AskNewWidth to FinishWidening, and works on an entity that is
// already in the drawing.
class TextObjectState final : public Command {
public:
    // Renew runs in the body, after the fields are initialised, so angle_ and flags_ have already
    // put the template's values into the settings.
    explicit TextObjectState(EntityKind kind) : kind_(kind) { Renew(); }

private:
    enum class Step { Main, PickToWiden, Margin, LineFactor, NewWidth, Justify, Angle, FrameStyle, Scale, Delete };

    Next Prompt() override {
        // Drops the text cursor of the previous question. AskMain sets it again when it wants a
        // first point, so the other questions do not show it.
        Rubber().textCursor.reset();
        switch (step_) {
        case Step::Main: return AskMain();
        case Step::PickToWiden:
            // PickToWiden moves step_ only when it finds a text object, so a click that misses
            // leads to the same question again.
            return AskPoint(Menu(Title()).Back(step_, Step::Main), msg::PickTextObjectToWiden,
                            [this](Point p) { PickToWiden(p); });
        case Step::Margin:
            return AskTextSize(msg::EnterTextObjectMargin, TextObjectTemplate().margin, SizeTyping(),
                               [this](double margin) {
                                   TextObjectTemplate().margin = margin;
                                   // The object needs the value too: AskMain copies the object's
                                   // parameters over the template, so a margin stored in the
                                   // template alone would be overwritten at the next prompt.
                                   Object().Parameters().margin = margin;
                                   step_ = Step::Main;
                               });
        case Step::LineFactor:
            return AskReal(msg::EnterLineFactor, Object().Parameters().lineFactor, [this](double factor) {
                // Setting the object is enough here, since AskMain carries the factor on to the
                // template.
                Object().Parameters().lineFactor = factor;
                step_ = Step::Main;
            });
        case Step::NewWidth: return AskNewWidth();
        case Step::Justify: return AskJustification();
        case Step::Angle:
            wrtlvli(lbl::TextAngle);
            return AskAngle(msg::EnterTextAngle, TextObjectTemplate().angle, [this](double angle) {
                TextObjectTemplate().angle = angle;
                Object().Parameters().angle = angle;
                Settings().angle = angle;
                step_ = Step::Main;
            });
        case Step::FrameStyle: return AskFrameStyle();
        case Step::Scale:
            wrtmsgi(msg::ChooseScale);
            return AskScale(
                [this](int index) {
                    // Has to come before ShowScaleName, which reads the index back from the
                    // current variables.
                    SetPlotScaleIndex(CurrentDrawing(), index);
                    ShowScaleName();
                    step_ = Step::Main;
                },
                [this] { step_ = Step::Main; });
        case Step::Delete: return AskToDelete();
        }
        // Each step returns inside the switch; this ends the command for a value outside the
        // enumeration.
        return Next::Return();
    }

    Label Title() const { return Plain() ? lbl::PlainTextObject : lbl::RichTextObject; }
    bool Plain() const { return kind_ == EntityKind::PlainText; }
    TZKRTFText& Object() { return *object_; }
    // A typed margin is taken in the unit that the text size has, which is what
    // CreateTextObjectEntity relies on when it converts the two together.
    TypedSize SizeTyping() const { return Settings().sizeOnPaper ? TypedSize::OnPaper : TypedSize::InDrawing; }

    // A fresh object for the next text, and its record.
    void Renew() {
        // Replacing the pointer destroys the previous object, so references to it end here, and
        // ent_ has to be made again from the new one.
        object_ = NewTextObject(kind_);
        object_->Parameters() = ParametersOf(TextObjectTemplate(), Plain());
        ent_ = InitEntity(kind_, *object_);
    }

    // The main menu: the first point, then in width mode the second.

    Next AskMain() {
        TZKRTFText& object = Object();
        // Whatever a key did, the next text object starts from what this one has now.
        KeepAsTemplate(object.Parameters());
        if (!object.HasPoint()) {
            // AskJustification changes the template and the object; the drawing's own flags catch
            // up here, before TakeCurrentSettings runs.
            Settings().flags = TextObjectTemplate().flags;
            if (!CurrentVars().cursor.hideTextPreview) Rubber().textCursor = std::make_shared<TextCursorDrag>(true);
            object.SetContent({});
            // Repeated at each return to the menu while there is no point, so settings changed by
            // a key in the meantime still reach the object.
            object.TakeCurrentSettings();
            return AskPoint(Keys(), msg::PickTextObjectStart, [this](Point p) { TakePoint(p); });
        }
        // Without width mode one point is enough. CreateTextObjectEntity replaces the object, so
        // the function starts over with Prompt instead of going on with its old reference.
        if (!object.Parameters().wrap) {
            CreateTextObjectEntity();
            return Prompt();
        }
        SetDrag<ObjectDrag>(ent_);
        return AskPoint(Keys(), msg::PickTextObjectWidth, [this](Point p) { TakePoint(p); });
    }

    // Built anew for each question, because the entries depend on the kind, the first point, the
    // frame and the paper size. Handlers that need the object call Object() when they run, as
    // Renew may have replaced it by then.
    Menu Keys() {
        TZKRTFText& object = Object();
        TextObjectParameters& parameters = object.Parameters();
        Menu menu(Title());
        if (Plain()) menu.Act(Key::F1, lbl::Font, [this] { EditFont(); });
        if (object.HasPoint()) menu.Act(Key::F2, lbl::EditTextObject, [this] { Object().EditFromMenu(false); });
        menu.Act(Key::F3, lbl::TextObjectMargin, [this] { step_ = Step::Margin; });
        menu.Toggle(Key::F4, lbl::TextObjectFrame, parameters.frame);
        if (parameters.frame) menu.Act(Key::F5, lbl::TextObjectFrameStyle, [this] { step_ = Step::FrameStyle; });
        menu.Act(
            Key::F6, lbl::TextObjectWidth, [this] { ToggleWidthMode(); }, SwitchLook(parameters.wrap));
        menu.Act(Key::F7, lbl::TextObjectLineFactor, [this] { step_ = Step::LineFactor; });
        menu.Act(Key::F8, lbl::Justify, [this] { step_ = Step::Justify; });
        menu.Act(Key::F9, lbl::TextAngle, [this] { step_ = Step::Angle; });
        // The key is taken but has no caption and no effect here; Shift F6 below is treated alike.
        menu.On(Key::F10, [] {});
        menu.Toggle(Key::ShiftF1, lbl::AllCaps, Settings().allCaps, msg::AllCapsOn, msg::AllCapsOff);
        menu.Start(Key::ShiftF2, lbl::Arrows, StateId::Arrows);
        // The drawing scale is offered only for sizes on paper. The setting read by ScaleKeysOff
        // decides between a menu entry and the page keys, so the two are not active together.
        if (Settings().sizeOnPaper && scaleKeysOff_) {
            menu.Act(Key::ShiftF3, lbl::DrawingScale, [this] { step_ = Step::Scale; });
        } else if (Settings().sizeOnPaper) {
            menu.On(Key::PageUp, [this] { StepScale(1); });
            menu.On(Key::PageDown, [this] { StepScale(-1); });
        }
        menu.Act(Key::ShiftF5, lbl::WidenTextObject, [this] { step_ = Step::PickToWiden; });
        menu.On(Key::ShiftF6, [] {});
        menu.Act(Key::ShiftF7, lbl::DeleteTextObjects, [this] { step_ = Step::Delete; });
        // The variable says hidden while the switch says shown, hence the negation in SwitchLook.
        bool& hidden = CurrentVars().cursor.hideTextPreview;
        menu.Act(
            Key::ShiftF8, lbl::TextObjectPreview,
            [&hidden] { ToggleWithMsg(hidden, msg::TextPreviewHidden, msg::TextPreviewShown); }, SwitchLook(!hidden));
        return menu.Exit();
    }

    // With no point yet, turning width mode off places nothing, since CreateTextObjectEntity wants
    // exactly one point; the new mode then simply stays in the object.
    void ToggleWidthMode() {
        TextObjectParameters& parameters = Object().Parameters();
        parameters.wrap = !parameters.wrap;
        // An object that waits for its width is placed at once without one.
        if (!parameters.wrap) CreateTextObjectEntity();
    }

    void EditFont() {
        TextVars& text = Settings();
        const bool kept = text.sizeOnPaper;
        Object().EditFont();
        // For texts that follow the drawing scale, the choice made before the dialog is put back.
        // Otherwise whatever the dialog left stands.
        if (text.scaleDependent) text.sizeOnPaper = kept;
        ShowTextSettings(false);
    }

    void StepScale(int by) {
        const int index = CurrentVars().plot.scaleIndex + by;
        // Scales are counted from 1 to count, and a step past either end is dropped, not wrapped
        // round: with 12 scales, one step up from 12 gives 13 and changes nothing. The scale is
        // shown in either case.
        if (index >= 1 && index <= CurrentVars().lists.scales.count) SetPlotScaleIndex(CurrentDrawing(), index);
        ShowTextScale();
    }

    void ShowScaleName() {
        const TDrawingVars& vars = CurrentVars();
        if (vars.plot.scaleIndex >= 1 && vars.plot.scaleIndex <= vars.lists.scales.count)
            wrterr(GetMsg(msg::PlotScaleIs) + ScaleName(vars.lists.scales, vars.plot.scaleIndex));
    }

    void TakePoint(Point p) {
        // Checked before the object gets the point, so a refused click leaves it as it was and the
        // same question returns.
        if (!LayerUnlocked(CurrentVars().layers.current)) return wrterri(msg::LayerLocked);
        TZKRTFText& object = Object();
        // Has to be read before AddPoint, after which the object has a point in either case.
        const bool first = !object.HasPoint();
        object.AddPoint(p);
        if (first) {
            if (!object.EditContent(true, false)) {
                // The text was not accepted, so the object goes back to having no point and
                // AskMain asks for the start again.
                object.Points().Clear();
                return;
            }
            if (object.Parameters().wrap) return;
        }
        CreateTextObjectEntity();
    }

    // Sizes on paper are kept so in an entity that follows the drawing scale, and otherwise made drawing sizes.
    void CreateTextObjectEntity() {
        TZKRTFText& object = Object();
        // The second click of width mode sets the width and is not kept as a point, so a finished
        // object still has exactly one.
        if (object.Points().Count() != 1) return;
        Drawing& drawing = CurrentDrawing();
        const TextVars& text = Settings();
        const lgl_addr layer = CurrentVars().layers.current;
        ent_.plotSized = text.sizeOnPaper && text.scaleDependent;
        // Called before and after the object is stored, so that it shares no group with its
        // neighbours on the layer.
        StopGroupOnLayer(layer);
        // A width of 0 stands for none, and clears whatever an earlier drag may have set.
        if (!object.Parameters().wrap) object.SetWidth(0);
        // The width comes from clicks in the drawing, while letter size and margin are already on
        // paper, so only the width is converted. With a scale factor of 50, a clicked width of 500
        // is kept as 10.
        if (ent_.plotSized) {
            object.SetWidth(ToPaperSize(drawing, object.Width()));
        } else if (text.sizeOnPaper) {
            // Here the entity holds drawing sizes, so letters and margin are scaled and the
            // clicked width is left alone. With a factor of 50, a margin of 2 becomes 100; the
            // template still holds 2, and Renew starts the next object from that.
            object.Lettering().size = ScaleByDrawingScale(drawing, object.Lettering().size);
            object.Parameters().margin = ScaleByDrawingScale(drawing, object.Parameters().margin);
        }
        TEntityRec placed = ent_;
        if (AddEntityToLayer(placed, CurrentVars().style, layer)) ent_draw_dl(placed, DrawMode::Draw);
        // The drag shows ent_ and its object, so it has to end before Renew replaces them. This
        // happens even if the entity could not be stored.
        ClearRubberBand();
        Renew();
        StopGroupOnLayer(layer);
    }

    // A new width for a placed text object

    void PickToWiden(Point p) {
        const auto found = Pick(p, KindSet{EntityKind::PlainText, EntityKind::RichText});
        TZKRTFText* text = found ? dynamic_cast<TZKRTFText*>(ObjectOf(*found)) : nullptr;
        if (!text) return;
        // Erased while it still has its old shape; once the width changes, the picture on the
        // screen would no longer match.
        ent_draw_dl(*found, DrawMode::Erase);
        widened_ = *found;
        // Has to be saved before the next line turns wrapping on for the drag.
        saved_ = {text->Parameters().wrap, text->Width()};
        text->Parameters().wrap = true;
        step_ = Step::NewWidth;
    }

    // What the drag showed of a text object that is being widened goes back, however the command ends.
    void PutWidthBack() {
        // Only in this step does the entity hold what the drag showed. After FinishWidening the
        // step is another one, and putting saved_ back then would undo the new width.
        if (step_ != Step::NewWidth) return;
        // Read again by its address, since widened_ is a copy and the entity may be gone by now.
        const auto current = ent_get(widened_.addr);
        TZKRTFText* text = current ? dynamic_cast<TZKRTFText*>(ObjectOf(*current)) : nullptr;
        if (!text) return;
        text->Parameters().wrap = saved_.wrap;
        text->SetWidth(saved_.width);
        text->ClearGeometry(Clearing::Stale);
        ent_draw_dl(*current, DrawMode::Draw);
    }

    Next AskNewWidth() {
        SetDrag<ObjectDrag>(widened_);
        // Exit goes through FinishWidening as well, without a point, so the old width returns and
        // the text is drawn again.
        return AskPoint(Menu(lbl::WidenTextObject).Exit([this] { return FinishWidening(std::nullopt); }),
                        msg::PickTextObjectWidth, [this](Point p) { return FinishWidening(p); });
    }

    std::optional<Next> FinishWidening(std::optional<Point> to) {
        ClearRubberBand();
        const auto current = ent_get(widened_.addr);
        TZKRTFText* text = current ? dynamic_cast<TZKRTFText*>(ObjectOf(*current)) : nullptr;
        if (!text) return Next::Return();
        TEntityRec ent = *current;
        // Undoes the drag first. Exit then leaves the text as it was, and a new width is worked
        // out from the stored state and not from the last drag position.
        text->Parameters().wrap = saved_.wrap;
        text->SetWidth(saved_.width);
        text->ClearGeometry(Clearing::Stale);
        // Another text object can be picked next; the change of step also tells PutWidthBack that
        // nothing is left to restore.
        step_ = Step::PickToWiden;
        if (to) {
            // The click is in drawing coordinates and the width is measured in those of the
            // object, so the point goes through the inverse of its placement. If that matrix has
            // no inverse, the point is used as it is.
            const std::optional<Matrix> toObject = matinvert(text->Placement());
            text->Parameters().wrap = true;
            text->AddPoint(toObject ? xform_pnt(*to, *toObject) : *to);
            // A plot-sized entity keeps its width on paper, as in CreateTextObjectEntity.
            if (ent.plotSized) text->SetWidth(ToPaperSize(CurrentDrawing(), text->Width()));
            ent_update(ent);
        }
        // Needed after Exit too, because PickToWiden erased the text from the screen.
        ent_draw_dl(ent, DrawMode::Draw);
        return std::nullopt;
    }

    // The justification of the next text object

    Next AskJustification() {
        TTextFlags& flags = TextObjectTemplate().flags;
        Menu menu(lbl::Justify);
        // The keys change the template's flags; the handler copies them to the object, or AskMain
        // would write the object's old flags back over them.
        AddJustifyKeys(menu, flags, [this, &flags] { Object().Parameters().flags = flags; });
        menu.Back(step_, Step::Main);
        return AskPoint(menu, msg::ChooseJustification, [](Point) {});
    }

    // The frame style of the next text object

    Next AskFrameStyle() {
        TextObjectDefaults& last = TextObjectTemplate();
        StylePromptArgs question{last.frameStyle};
        question.callerKeys = [&last](Menu& menu) { menu.Toggle(Key::ShiftF2, lbl::FillTextFrame, last.frameFilled); };
        // A field that has its value asks for the next; Exit or another key takes the style.
        return Ask(StateId::StylePrompt, std::move(question), [this](const StylePromptArgs& answer) {
            // Copied for each answer, before the test below, so a change of the fill counts even
            // while the style is still being asked for.
            Object().Parameters().frameFilled = TextObjectTemplate().frameFilled;
            if (answer.changed) return;
            Object().Parameters().frameStyle = TextObjectTemplate().frameStyle;
            step_ = Step::Main;
        });
    }

    // Deleting text objects

    Next AskToDelete() {
        wrtlvli(lbl::DeleteTextObjects);
        return AskSelection(Menu(lbl::DeleteTextObjects).Back(step_, Step::Main), msg::SelectTextObjectsToDelete,
                            [](const Selection& selection) {
                                // Works on a copy, so the selection itself keeps its kinds. The
                                // count is reported here, hence report is off, and step_ stays, so
                                // more texts can be selected until the user goes back.
                                TModeRec texts = selection;
                                texts.kinds = KindSet{EntityKind::PlainText, EntityKind::RichText};
                                const int count = EraseModeEntities(texts, {.report = false, .keepForRecall = false});
                                wrterr(cvintst(count) + GetMsg(msg::TextObjectsDeleted));
                            });
    }

    EntityKind kind_;
    std::unique_ptr<TZKRTFText> object_;
    TEntityRec ent_;
    Step step_ = Step::Main;
    // Read once when the command starts; a change in the settings file takes effect at the next
    // start.
    bool scaleKeysOff_ = ScaleKeysOff();
    TEntityRec widened_;
    // Holds meaningful values only while step_ is NewWidth.
    struct SavedWidth {
        bool wrap = false;
        double width = 0;
    } saved_;
    // While the state runs, the drawing's text angle and justification are those of the next text object.
    Override<double> angle_{Settings().angle, TextObjectTemplate().angle};
    // Bound to the drawing's own setting, which gets its former value back when the command ends;
    // the template keeps its value for the next start.
    Override<TTextFlags> flags_{Settings().flags, TextObjectTemplate().flags};
    // Declared last so that it is destroyed first, while step_, widened_ and saved_, which
    // PutWidthBack reads, still exist.
    const Finally<std::function<void()>> widthBack_{[this] { PutWidthBack(); }};
};

}  // namespace

// One class serves both states and differs only by the kind it is given. The argument of the state
// is ignored, and each start makes a new command that draws its values from the template.
void RegisterTextObjectPlacement() {
    RegisterState(StateId::PlainText,
                  [](const std::any&) { return std::make_unique<TextObjectState>(EntityKind::PlainText); });
    RegisterState(StateId::RichText,
                  [](const std::any&) { return std::make_unique<TextObjectState>(EntityKind::RichText); });
}

}  // namespace zk
