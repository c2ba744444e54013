/*
 * Brings a loaded drawing up to date and into a working state. ApplyLoadFixups checks the password
 * and then goes through the Fixups table from top to bottom, running the entries whose conditions
 * hold. Each runs under SurviveDamage, so damage ends one step and not the load. The steps speak
 * to each other through the drawing and its variables, which makes the order of the table part of
 * the code's meaning. When nobody attends, message boxes are collected as warnings instead of
 * being shown.
 */
#include "fileio/load/fixups.h"

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "display/screen.h"
#include "engine/hooks.h"
#include "fileio/hooks.h"
#include "fileio/load/damage.h"
#include "fileio/load/repairs.h"
#include "fileio/messages.h"
#include "fileio/ui/prompts.h"
#include "kernel/derived/repair/load_repair.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatching/old_hatch_data.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/messages.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/messages.h"
#include "kernel/vars/projection_slots.h"
#include "kernel/vars/scales.h"
#include "layers/xrefs/orphans.h"
#include "platform/boxes.h"
#include "plot/layout/sheets.h"

namespace zk {
namespace {

constexpr std::string_view General = "General";
constexpr std::string_view Browser = "SymbolBrowser";
constexpr int PasswordAttempts = 3;
constexpr int FirstViewFlagVersion = 110800;  // of the drawing's variables: views before it may have the flag set

// A drawing without a password passes at once. One that has a password is refused when nobody is
// there to type it; otherwise there are three attempts, compared exactly, including case.
bool CheckPassword(const std::string& password, Attended attended) {
    if (password.empty()) return true;
    if (attended == Attended::No) return false;
    for (int attempt = 0; attempt < PasswordAttempts; ++attempt) {
        if (AskDrawingPassword(GetMsg(msg::EnterPassword)) == password) return true;
    }
    return false;
}

// Where no hook is installed, no key counts as held.
Modifiers HeldKeys() { return EngineHooks().heldModifiers ? EngineHooks().heldModifiers() : Modifiers(); }

bool KeyReads(std::string_view key, std::string_view word) { return EqualNoCase(Read_Ini_String(General, key), word); }

void Prepare(Drawing& drawing) {
    DelAtrsNamed(drawing, "ZK-LASTVER");
    LoadDrawingPalette(drawing, PaletteChoice::OfDrawing);
}

// Settings that came with later versions

void ResetAccuracy(Drawing& drawing) { drawing.Vars().units.accuracy = 1; }

void SplitHatchOptions(Drawing& drawing) {
    // Only the value 1 is replaced by the default options; any other value is kept.
    if (std::uint8_t& options = drawing.Vars().hatch.options; options == 1) options = HatchVars().options;
}

// This has no version limit in the table, because it tests the version itself and its last line is
// meant for every drawing.
void AddVersion12Settings(Drawing& drawing) {
    TDrawingVars& vars = drawing.Vars();
    auto& own = vars.dims.ownUnits;
    // The negated comparison also catches a step that is not a number. Such a drawing is treated
    // like one from before these variables, whatever version it states.
    if (vars.version < FirstObjectsVarsVersion || !(vars.objects.rotationStep > 1e-12)) {
        // Dimensions get units of their own here, and start with those of the drawing so that they
        // look the same as before.
        own.unitSystem = 0;
        own.hideUnitMarks = vars.units.distance.hideUnitMarks;
        own.stackedFractions = vars.units.distance.stackedFractions;
        own.fixedDecimals = vars.units.distance.fixedDecimals;
        own.decimalPlaces = vars.units.distance.decimalPlaces;
        own.accuracy = vars.units.accuracy;
        vars.plot.rotationCentre = {};
        // Only the style index survives; the other object variables return to their defaults.
        vars.objects = {.styleIndex = vars.objects.styleIndex};
        StraightenTexts(drawing);
    }
    // Also runs for drawings that were not changed above, so a stored unit system out of range
    // becomes 0.
    if (own.unitSystem < 0 || own.unitSystem > DimensionPart::MaxUnits) own.unitSystem = 0;
}

void AddBrowserSettings(Drawing& drawing) {
    // Assigns the whole record, which resets its other fields. It has to run before
    // MendBrowserPaths, since it would otherwise wipe the paths mended there.
    drawing.Vars().browser = {.autoDivisions = Read_Ini_Bool(Browser, "AutoDivisions", true)};
}

// Every load

void MendBrowserPaths(Drawing& drawing) {
    BrowserVars& browser = drawing.Vars().browser;
    // A stored path is kept as long as it exists on this computer. The one from the settings is
    // taken without testing whether it exists.
    if (!FolderExists(browser.folder)) browser.folder = Read_Ini_String(Browser, "SymbolFolder");
    if (!FileExists(browser.templateFile)) browser.templateFile = Read_Ini_String(Browser, "TemplateFile");
}

void RestoreWorkingState(Drawing& drawing) {
    TDrawingVars& vars = drawing.Vars();
    // A drawing that is not rotated needs no centre, so one left over from an earlier rotation is
    // cleared.
    if (vars.plot.rotation == 0) vars.plot.rotationCentre = {};
    ResetReferencePoint(vars.input);
    // The tolerance comes from the program's defaults on every load, not from the drawing.
    vars.hide.tolerance = HideVars().tolerance;
    Styles(drawing).EnsureCurrentStyles();
    SetCurrentLayer(drawing, vars.layers.current);
}

void RestoreStoredView(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    // A projection without a slot of its own falls back to the first slot.
    const int slot = ProjectionSlot(vars.view.projection).value_or(0);
    ApplySavedView(ViewGetOrFail(drawing, vars.views.ofProjection[slot]), WithPlotScale::No);
}

// Details are refitted to their views, and the views that older versions stored are stored again as they are read.
void FixSheetDetails(Drawing& drawing) {
    // Remembered here and applied again at the end, together with its layers, so that the work on
    // the other views does not change what is shown. RestoreStoredView has to have run by then,
    // for the view remembered to be the drawing's own.
    const SavedViewRec current = view_getcurr(drawing);
    const bool beforeViewFlag = drawing.Vars().version < FirstViewFlagVersion;
    std::vector<lgl_addr> views;
    // The addresses are collected first, so that the list is not being walked while its views are
    // written.
    for (const SavedViewRec& view : SavedViews(drawing)) views.push_back(view.addr);
    for (const lgl_addr address : views) {
        RefitDetailToItsView(drawing, address);
        // Read after the refit: storing the copy from the walk above would write the values from
        // before it back.
        std::optional<SavedViewRec> view = ReadSavedView(drawing, address);
        if (!view) continue;
        // An index below 1 is not looked up, so it does not cause the view to be stored.
        const bool unlisted = view->scaleIndex >= 1 && !ListedZoom(drawing.Vars().lists.scales, view->scaleIndex);
        if (beforeViewFlag) view->spareFlag = false;
        if (unlisted || beforeViewFlag) view_update(*view);
    }
    ApplySavedView(current, WithPlotScale::No);
    ViewRestoreLayers(current);
}

void CheckSelectionSets(Drawing& drawing) {
    // Ctrl and Alt must be held together for the flag passed to the repair to be set.
    const Modifiers keys = HeldKeys();
    const SetRebuild rebuild = ParseSetRebuild(Read_Ini_String(General, "SSRebuildType"));
    const RepairOutcome outcome = LoadRepair(drawing, rebuild, RepairQuestions{keys.ctrl && keys.alt});
    if (outcome.skipRegeneration) ScreenOf(drawing).skipNextRegen = true;
    // The highlight set is emptied on every load, whatever the repair found.
    ssClear(drawing, SelectionSet::Highlight);
}

void NameSelectionSets(Drawing& drawing) {
    for (int set = 0; set < NamedSetCount; ++set) {
        std::string& name = drawing.Vars().sets.names[set];
        // A set without a real name gets a numbered one, counted from 1, so set 0 ends in "1". Its
        // contents are cleared too.
        if (!Trim(name).empty()) continue;
        // The name is padded and then cut, because a long message text could exceed the length of
        // the field.
        name = strpad(GetMsg(msg::SetName) + std::to_string(set + 1), SetNameLength).substr(0, SetNameLength);
        ssClear(drawing, SelectionSet{set});
    }
}

void TidyAttributes(Drawing& drawing) {
    const bool ofLayers = Read_Ini_Bool(General, "DelDupLyrAttribs", true);
    // The loop works on a copy of the layer record, and DbPutLayer writes it back where needed.
    for (TLayerRec layer : Layers(drawing)) {
        if (ofLayers) RemoveDuplicateAttribs(layer);
        // Storing clears what the record does not keep. A layer that is stored so already is left alone, so that the
        // checks after this one share the walk of the entities with those before it.
        if (!LayerStoredAsIs(layer)) DbPutLayer(layer);
    }
    // This is on unless the key reads FALSE; a missing key or another word leaves it on.
    if (!KeyReads("DEL_DUP_ATTRIBS", "FALSE")) RemoveDuplicateAttribs(drawing, "ZK_o2cGTV");
}

// Set while the fix-ups of a drawing that nobody attends run: they offer no dialog then.
bool nobodyAttends = false;

void ReportMissingFiles(Drawing& drawing, Msg message) {
    // The warning comes first in both cases. For an unattended load it goes to the list of
    // warnings, and the search dialog is not offered. The flag is a variable of the namespace
    // because a fix-up receives nothing but the drawing.
    ShowMsgDlg(GetMsg(message), BoxKind::Warning);
    if (FileHooks().offerToFindFiles && !nobodyAttends) FileHooks().offerToFindFiles(drawing, message);
}

void LoadReferences(Drawing& drawing) {
    // Holding Ctrl while a drawing loads leaves its references unloaded.
    const XRefTrouble trouble = LoadAllXRefs(drawing, HeldKeys().ctrl ? XRefLoading::Skip : XRefLoading::Load);
    if (!trouble.circular.empty()) ShowMsgDlg(XRefListText(trouble.circular), BoxKind::Warning);
    if (trouble.missing) ReportMissingFiles(drawing, msg::XRefsMissing);
}

// The kinds that may show an image.
bool MayShowImage(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Circle, Arc, Ellipse, Polyline, Polygon, Slab);
}

// As far as its first two blocks tell, which is all that most need: few have attributes at all, and an image is one of
// them. Only a record too short to hold its attributes' place is read whole.
bool LacksItsImage(Drawing& drawing, const EntityHead& head) {
    // Blocks count from 0, so 1 is the second block, which is the one read below. If the layout
    // moves the attributes, this stops the build before the wrong bytes are read.
    static_assert(stored::Attributes.block == 1);
    // The two blocks mostly lie in one page, which the run looks up once.
    BlockRun run(drawing.Store());
    const Block* first = run.Allocated(head.addr);
    const Block* second = first ? run.Allocated(first->next) : nullptr;
    if (!second) {
        // An entity that cannot be read here does not count as lacking an image.
        const auto ent = DbGetEntity(drawing, head.addr);
        return ent && MissingImageOf(*ent);
    }
    const auto attributes = second->Get<ChainEnds>(stored::Attributes.position);
    return !attributes.empty() && MissingImageOf(AttribChain(drawing, attributes.first));
}

void CheckImages(Drawing& drawing) {
    for (const EntityHead& head : EntityHeads(drawing)) {
        // The kind is tested here, where it costs a compare, since most entities can show none.
        if (MayShowImage(head.kind) && LacksItsImage(drawing, head)) {
            // The first image found missing ends the walk, so a drawing gets one report however
            // many it lacks.
            return ReportMissingFiles(drawing, msg::ImagesMissing);
        }
    }
}

void TakeProgramSettings(Drawing& drawing) {
    TDrawingVars& vars = drawing.Vars();
    // The drawing's own value is passed as the default, so a setting that is absent leaves it as
    // it was.
    vars.project.autosaveMinutes = Read_Ini_Integer(General, "Autosave Interval", vars.project.autosaveMinutes);
    vars.xrefs.nestingOff = !Prefs().allowXRefNesting;
    vars.symbols.attributesAllCaps = Read_Ini_Bool(General, "Symbol Attribute AllCaps", vars.symbols.attributesAllCaps);
    StartSession(vars);
}

// A step with its conditions. They must all hold, and one left at its default asks for nothing, so
// an entry with only a function always runs.
struct Fixup {
    void (*run)(Drawing&);
    int belowVersion = 0;        // of the drawing's variables
    std::string_view whenTrue;   // a key of [General] that must read TRUE
    std::string_view whenOn;     // the same, for a switch in any of its spellings
    std::string_view unlessOff;  // a switch that is on until it is turned off

    bool AppliesTo(const Drawing& drawing) const {
        // The limit itself is excluded: a step below 120400 runs for version 120399 and not for
        // 120400. The version is read just before each step, so a step that changed it would
        // affect those after it.
        return (belowVersion == 0 || drawing.Vars().version < belowVersion) &&
               (whenTrue.empty() || KeyReads(whenTrue, "TRUE")) &&
               (whenOn.empty() || Read_Ini_Bool(General, whenOn, false)) &&
               (unlessOff.empty() || Read_Ini_Bool(General, unlessOff, true));
    }
};

// The steps run in this order. Version upgrades of a setting stand before the steps that use it,
// such as AddBrowserSettings before MendBrowserPaths, and the checks that only look at entities
// stand together so that they can share one walk. A new step that writes entities belongs after
// them.
constexpr Fixup Fixups[] = {
    {Prepare},
    {.run = ResetAccuracy, .belowVersion = 110700},
    {.run = SplitHatchOptions, .belowVersion = 110701},
    {AddVersion12Settings},
    {.run = FoldTextMatrices, .whenOn = "Fix Text Matrix"},
    {.run = RemeasureDimensions, .belowVersion = 120400},
    {.run = LoadViewerSettings, .belowVersion = 120700},
    {.run = AddBrowserSettings, .belowVersion = 120800},
    {[](Drawing& drawing) { UpgradeHatchDefinitions(drawing); }},
    {.run = HalveCentredTextWidths, .belowVersion = 130000},
    {MendBrowserPaths},
    {CopyPrinterNames},
    {.run = RewriteSymbolsWithDuplicateAttribs, .whenTrue = "Duplicate Symbol Attributes Fix"},
    {RestoreWorkingState},
    {RestoreStoredView},
    {CheckSelectionSets},
    {.run = FixSheetDetails, .unlessOff = "FixMSPDetails"},
    {TidyAttributes},
    {LoadReferences},
    {CheckImages},
    // It writes, so it waits for the checks that share the walk of the entities that the load began.
    {ConvertLightIntensities},
    {.run = DeleteOrphanedReferences, .whenTrue = "CHECK_SYM"},
    {.run = RepairDimensions, .whenTrue = "FIX_DIMS"},
    {.run = ResetDimensionUnits, .whenTrue = "FIX_DIMS_SCALE"},
    {.run = FlattenFilledPolygons, .whenOn = "Fix Filled Polygons"},
    {.run = RecomputeLayerExtents, .whenOn = "Fix Drawing Extents"},
    {TakeProgramSettings},
    {NameSelectionSets},
    {.run = LinkDetailViews, .belowVersion = 130100},
    {.run = DeleteSelfReferences, .whenTrue = "Self Reference Symbol Fix"},
};

}  // namespace

// Returns nothing when the password fails, before any step has touched the drawing. Otherwise it
// returns the warnings, which stay empty in an attended load because the user has seen the boxes.
std::optional<LoadWarnings> ApplyLoadFixups(Drawing& drawing, Attended attended) {
    if (!CheckPassword(drawing.Vars().project.password, attended)) return std::nullopt;

    LoadWarnings warnings;
    std::optional<ScopedBoxPresenter> noted;
    if (attended == Attended::No) {
        // Takes the place of the boxes for the whole run: the text is kept and the question is
        // answered by SafeAnswer. It refers to warnings, which is declared earlier and so outlives
        // it.
        noted.emplace([&](const BoxRequest& box) {
            warnings.push_back(box.text);
            return SafeAnswer(box.buttons);
        });
    }
    const Override unattended(nobodyAttends, attended == Attended::No);
    const ScopedDrawing current(drawing);
    const SharedEntityHeads checksShareWalks;
    bool sound = true;
    for (const Fixup& fixup : Fixups) {
        // The &= evaluates its right side even when sound is already false, so later steps still
        // run after damage. Short-circuiting with && would skip them all.
        if (fixup.AppliesTo(drawing)) sound &= SurviveDamage([&] { fixup.run(drawing); });
    }
    // One message covers all damaged steps. It is shown while the presenter is still in place, so
    // an unattended load gets it as a warning.
    if (!sound) ShowMsgDlg(GetMsg(msg::DrawingPartlyDamaged), BoxKind::Warning);
    return warnings;
}

void StartSession(TDrawingVars& vars) {
    // One reading of the clock serves all three times, so they start out exactly equal.
    const PackedTime now = GetTimeStamp();
    vars.session = {.totalSince = now, .periodSince = now, .pausedSince = now};

    const int style = Read_Ini_Integer(General, "Default Input Mode", static_cast<int>(vars.input.style));
    // The number is checked before it is made an InputStyle; one outside the range leaves the
    // drawing's style alone.
    if (style >= 0 && style <= static_cast<int>(InputStyle::DirectionDistance)) vars.input.style = InputStyle{style};
}

void LoadViewerSettings(Drawing& drawing) {
    // A palette without a background colour counts as black.
    LoadO2cViewerSettings(drawing.Vars(), PackRGB(ThePalette().Background().value_or(Black)));
}

}  // namespace zk
