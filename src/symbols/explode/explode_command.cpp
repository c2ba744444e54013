// Explodes one selection after another in the mode that the function keys choose.
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/choices.h"
#include "engine/menu/messages.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/search/search.h"
#include "kernel/records/hooks.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/explode/entity_explode.h"
#include "symbols/explode/messages.h"
#include "symbols/explode/object_explode.h"
#include "symbols/explode/register.h"
#include "symbols/explode/symbol_explode.h"

namespace zk {
namespace {

// Shift+F4 to Shift+F8 and F7 are missing here because Keys() gives them to the switches of
// symbols mode, and Shift+F9 to the viewer. A new mode needs a key outside those, a row here and a
// case in Explode().
constexpr ChoiceRow<ExplodeMode> ModeKeys[] = {
    {Key::F8, lbl::ToLines, ExplodeMode::Lines, msg::ExplodeToLines},
    {Key::F9, lbl::ToPolygons, ExplodeMode::Polygons, msg::ExplodeToPolygons},
    {Key::F10, lbl::ToTriangles, ExplodeMode::Triangles, msg::ExplodeToTriangles},
    {Key::ShiftF1, lbl::TextsToOutlines, ExplodeMode::TextOutlines, msg::ExplodeTextsOnly},
    {Key::ShiftF2, lbl::ToPoints, ExplodeMode::Points, msg::ExplodeToPoints},
    {Key::ShiftF3, lbl::SymbolsToEntities, ExplodeMode::Symbols, msg::ExplodeSymbols},
};

// Keys() offers these rows in symbols mode only. The choice travels as SymbolExplodeOptions::layer
// to ExplodeSymbolReference(), and the other modes do not read it here.
constexpr ChoiceRow<ExplodedLayer> LayerKeys[] = {
    {Key::ShiftF4, lbl::ToCurrentLayer, ExplodedLayer::Current, msg::ExplodeToCurrentLayer},
    {Key::ShiftF5, lbl::OntoSymbolLayer, ExplodedLayer::OfReference, msg::ExplodeOntoReference},
    {Key::ShiftF6, lbl::ToLayersByName, ExplodedLayer::ByName, msg::ExplodeToLayersByName},
};

// The command has no fields: its mode and switches live in the variables of the current drawing,
// so they outlast the command and may differ from one drawing to the next.
class ExplodeState final : public Command {
public:
    // The mode comes from the drawing, so a value outside the enum is turned into Polygons before
    // the menu or the switch in Explode() sees it. The test relies on Lines being the first mode
    // and Symbols the last; a mode added beyond either end would be reset here.
    ExplodeState() {
        ExplodeVars& vars = Vars();
        if (vars.mode < ExplodeMode::Lines || vars.mode > ExplodeMode::Symbols) vars.mode = ExplodeMode::Polygons;
        const std::string groups = Read_Ini_String("General", "Explode Keeps Groups");
        // The program setting overrides the drawing's own switch only when its text is longer than
        // one character; otherwise keepGroups stays as the drawing has it.
        if (groups.size() > 1) vars.keepGroups = Read_Ini_Bool("General", "Explode Keeps Groups", vars.keepGroups);
    }

private:
    // Returns a reference, so the menu writes straight into the drawing. It is looked up on each
    // call and therefore follows a change of the current drawing.
    static ExplodeVars& Vars() { return CurrentDrawing().Vars().explode; }

    Next Prompt() override {
        return AskSelection(Keys(), msg::SelectEntitiesToExplode,
                            [](const Selection& selection) { Explode(selection); });
    }

    // The menu is built anew for each prompt, since its rows depend on the mode. Groups, layers,
    // attribute values and materials matter to ExplodeSymbols() alone, so their switches appear
    // only in symbols mode.
    Menu Keys() {
        ExplodeVars& vars = Vars();
        const bool symbols = vars.mode == ExplodeMode::Symbols;
        Menu menu(lbl::ExplodeMenu);
        if (symbols)
            menu.Toggle(Key::F7, lbl::KeepGroups, vars.keepGroups, msg::ExplodeKeepsGroupsOn,
                        msg::ExplodeKeepsGroupsOff);
        AddChoices(menu, ModeKeys, vars.mode);
        if (symbols) {
            AddChoices(menu, LayerKeys, vars.layer);
            // The label says the opposite of the flag: Show Values looks switched on while
            // keepAttributeTags is false. That is why the row has its own action and look instead
            // of a plain Toggle().
            menu.Act(
                Key::ShiftF7, lbl::ShowValues,
                [] { ToggleWithMsg(Vars().keepAttributeTags, msg::AttributeTagsKept, msg::AttributeValuesShown); },
                SwitchLook(!vars.keepAttributeTags));
            // This switch belongs to the drawing's symbol variables, not to ExplodeVars, and
            // ExplodeSymbols() reads it from there as well.
            menu.Toggle(Key::ShiftF8, lbl::MaterialFromLayer, CurrentDrawing().Vars().symbols.materialFromLayer,
                        msg::MaterialFromLayerOn, msg::MaterialFromLayerOff);
        }
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        return menu.Exit();
    }

    // The variables are copied once, so the whole run works with one mode. The selection is turned
    // into addresses first, because the run deletes and adds entities while it goes through them.
    static void Explode(const Selection& selection) {
        const BusyCursor busy;
        const TimeStampUpdate update;
        Drawing& drawing = *selection.drawing;
        const ExplodeVars vars = Vars();
        // The group on the current layer is ended here and again after the switch, so the new
        // pieces join neither the entities before them nor those drawn afterwards.
        StopGroupOnLayer(drawing, drawing.Vars().layers.current);
        const std::vector<lgl_addr> chosen = SelectedAddresses(selection);
        ExplodeRun run;
        switch (vars.mode) {
        case ExplodeMode::Symbols: ExplodeSymbols(chosen, run); break;
        case ExplodeMode::Triangles:
        case ExplodeMode::TextOutlines: ExplodeTextsAndFills(vars.mode, chosen, run); break;
        case ExplodeMode::Polygons:
            // Polygons need two passes over the same addresses: the first handles texts and fills,
            // the second sends the entities through the pipe. Both add to the same run, so the
            // report covers them together.
            ExplodeTextsAndFills(vars.mode, chosen, run);
            ExplodeThroughPipe(vars.mode, chosen, run);
            break;
        case ExplodeMode::Lines:
        case ExplodeMode::Points: ExplodeThroughPipe(vars.mode, chosen, run); break;
        }
        StopGroupOnLayer(drawing, drawing.Vars().layers.current);
        // One exploded entity and nothing else is reported by its kind. With exploded 1 and
        // textsConverted 2 the total is 3, and the count is reported instead. An aborted run gets
        // no count.
        const int total = run.exploded + run.textsConverted + run.polylinesTessellated;
        if (run.exploded == 1 && total == 1) {
            WrtReport(run.lastKind + GetMsg(msg::ExplodedOne));
        } else if (!run.aborted) {
            WrtReport(std::to_string(total) + GetMsg(msg::ExplodedCount));
        }
    }

    static void ExplodeSymbols(const std::vector<lgl_addr>& chosen, ExplodeRun& run) {
        const ExplodeVars vars = Vars();
        const SymbolExplodeOptions options{.layer = vars.layer,
                                           .keepGroups = vars.keepGroups,
                                           .keepAttributeTags = vars.keepAttributeTags,
                                           .materialFromLayer = CurrentDrawing().Vars().symbols.materialFromLayer};
        for (lgl_addr address : chosen) {
            // Each reference is read from its address when its turn comes. Chosen entities that
            // are gone or are not symbol references are passed over and not counted.
            std::optional<TEntityRec> reference = DbGetEntity(CurrentDrawing(), address);
            if (!reference || reference->kind != EntityKind::SymbolRef) continue;
            // The name is taken before the explosion, which may delete the reference.
            const std::string kind = GetEntTypeName(*reference);
            // A reference that could not be copied whole is not counted, and the loop goes on with
            // the next one.
            if (ExplodeSymbolReference(*reference, options).whole) {
                ++run.exploded;
                run.lastKind = kind;
            }
        }
    }
};

// Collects objects, and copies what they generate onto plan and 3D layers of their own.
class ExplodeObjectsState final : public Command {
    // Selecting only collects here: the addresses pile up over several selections until F10
    // explodes them. F10 is offered once at least one part is switched on and at least one object
    // is chosen.
    Next Prompt() override {
        const bool ready = (parts_.plan || parts_.in3d) && !chosen_.empty();
        Menu menu;
        menu.Act(
            Key::F7, lbl::PlanPart, [this] { parts_.plan = !parts_.plan; }, SwitchLook(parts_.plan));
        menu.Act(
            Key::F8, lbl::Part3d, [this] { parts_.in3d = !parts_.in3d; }, SwitchLook(parts_.in3d));
        if (ready) menu.Act(Key::F10, lbl::ExplodeNow, [this] { Explode(); });
        menu.Exit();
        wrtmsgi(msg::ExplodeObjectsPrompt);
        return AskSelection(menu, msg::SelectObjectsToExplode, [this](const Selection& selection) {
            for (const lgl_addr address : SelectedAddresses(selection)) {
                const std::optional<TEntityRec> ent = DbGetEntity(*selection.drawing, address);
                // Entities that are not objects are dropped from the selection without a message,
                // so only those highlighted will be exploded.
                if (!ent || !IsObjectEntityKind(ent->kind)) continue;
                chosen_.push_back(address);
                highlight_.Add(address);
            }
        });
    }

    void Explode() {
        const BusyCursor busy;
        const int count = ExplodeSelected(chosen_, parts_);
        // The highlight and the list are emptied together, so the next selection starts from
        // nothing; the choice of parts stays as it was.
        highlight_.Clear();
        chosen_.clear();
        WrtReport(GetMsg(msg::ObjectsExplodedCount) + std::to_string(count) +
                  GetMsg(count == 1 ? msg::CountEntity : msg::CountEntities));
    }

    ObjectParts parts_;
    std::vector<lgl_addr> chosen_;
    Highlight highlight_;
};

}  // namespace

void RegisterExplode() {
    // This one state serves all six modes, symbols and points included, despite the name of its
    // id.
    RegisterState<ExplodeState>(StateId::Explode3d);
    RegisterState<ExplodeObjectsState>(StateId::ExplodeObjects);
}

}  // namespace zk
