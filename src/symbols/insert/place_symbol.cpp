/*
 * Runs the command that places one symbol again and again, whether it comes from the drawing, a
 * file, a template, the browser or the clipboard. The current step decides what each prompt asks:
 * a clipboard entry, a name for a new symbol, an insertion point, or a second point for the
 * rotation. Answers change the step and the next prompt acts on it, so placing loops until a key
 * or a failure ends it. The function keys edit the drawing's own settings, and the drag, the menu
 * and the insert request are built from them anew each time. Some settings are overridden only
 * while the command lives.
 */
#include "symbols/insert/place_symbol.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <functional>

#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/scoped.h"
#include "base/settings/ini_file.h"
#include "base/settings/messages.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/polygon_drags.h"
#include "engine/drags/symbol_drag.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/preview/preview_mode.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "symbols/attributes/instance_attributes.h"
#include "symbols/insert/insert_symbol.h"
#include "symbols/insert/symbol_settings.h"
#include "symbols/messages.h"
#include "symbols/states.h"
#include "symbols/templates/template_pane.h"

namespace zk {
namespace {

using enum Key;

// One page fills F1 to F10 and Shift+F1 to Shift+F5. The list puts its paging and delete keys on
// Shift+F6, Shift+F7 and Shift+F9, so a larger page would collide with them.
constexpr std::size_t ClipsOnAPage = 15;
constexpr int MaxSymbolName = 255;

// The keys of the clipboard list: F1 to F10, then Shift+F1 to Shift+F5.
Key ClipKey(std::size_t index) {
    // Needs the codes of F1 to F10, and of Shift+F1 onwards, to be consecutive. Index 0 gives F1,
    // 9 gives F10, 10 gives Shift+F1 and 14 gives Shift+F5.
    const int n = static_cast<int>(index);
    return n < 10 ? static_cast<Key>(static_cast<int>(F1) + n) : static_cast<Key>(static_cast<int>(ShiftF1) + n - 10);
}

// The default name of a symbol made from the clipboard: the day and the time, to the thousandth of a second, as
// "ddmmyyhhmmsszzz".
std::string DateTimeName() {
    // The seconds and the thousandths come from the same reading of the clock, so the two parts of
    // the name belong to one moment.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The tm_mon field counts from 0 and tm_year from 1900, hence the + 1 and the % 100. Each part
    // is padded with zeros to a fixed width, so the name always has 15 digits: day 5 of March
    // begins with "0503".
    return fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:03}", local.tm_mday, local.tm_mon + 1, local.tm_year % 100,
                       local.tm_hour, local.tm_min, local.tm_sec, millis);
}

// Relies on both runs of key codes being consecutive. Shift+F10 counts as a function key here too.
bool IsFunctionKey(Key key) { return (key >= F1 && key <= F10) || (key >= ShiftF1 && key <= ShiftF10); }

constexpr std::string_view TemplateSection = "TemplateWindow";
constexpr std::string_view ScaleByTemplateKey = "Symbol Scale by Template";
constexpr std::string_view TemplateIniName = "Template.ini";
constexpr std::string_view TemplateScaleKey = "Symbol Scale";

TDrawingVars& Vars() { return CurrentDrawing().Vars(); }
SymbolVars& Settings() { return Vars().symbols; }

// A key of the program INI that is written as a word: shorter texts leave the setting as it is.
void ReadKeptSwitch(std::string_view section, std::string_view key, bool& setting) {
    // A text of one character, such as "1" or "0", or an empty one changes nothing. "true" in any
    // case switches on, and another word, such as "FALSE", switches off.
    const std::string text = Read_Ini_String(section, key);
    if (text.size() > 1) setting = EqualNoCase(Trim(text), "TRUE");
}

// The template's own "Symbol Scale", which is written back at once so that the key is there to be edited.
void TemplateSymbolScale(bool& scaleByPlotScale) {
    // Without a template, or without a readable INI beside it, the flag keeps the value that the
    // caller passed in.
    const FilePath path(Vars().templates.path);
    if (path.empty() || !FileExists(path)) return;
    const FilePath iniName = path.parent_path() / std::string(TemplateIniName);
    auto ini = TZKIniFile::Load(iniName);
    if (!ini) return;
    // One INI serves all templates of a folder, with a section for each that is named after the
    // template's file.
    const std::string section = path.filename().string();
    // The present value is the default, so a missing key changes nothing here and is then written
    // out with that value.
    scaleByPlotScale = ini->ReadBool(section, TemplateScaleKey, scaleByPlotScale);
    ini->WriteBool(section, TemplateScaleKey, scaleByPlotScale);
    (void)ini->Save(iniName);
}

// The middle of the extents, laid on height 0: corners (2, 4, 0) and (6, 10, 8) give (4, 7, 0).
Point Centre(const TSymbolRec& symbol) { return AtZ((symbol.minPnt + symbol.maxPnt) / 2, 0); }

// The two constructors differ only in who owns the record. Everything else works through args_, so
// what is written there, such as the key that ended the placing, reaches the caller when the
// caller supplied the record.
class PlaceSymbolState final : public Command {
public:
    // With no record handed in, the state keeps one of its own and binds args_ to it.
    PlaceSymbolState() : own_(LastPlaced()), args_(*own_) { Begin(); }
    explicit PlaceSymbolState(PlaceSymbolArgs& args) : args_(args) { Begin(); }
    ~PlaceSymbolState() override {
        // The mode is reset only if this command switched it on, so a preview that something else
        // started is left alone.
        if (previewing_) SetPreviewMode(PreviewMode::Off);
    }

private:
    enum class Step { Place, Turn, Clip, Name };

    static PlaceSymbolArgs LastPlaced() {
        PlaceSymbolArgs args;
        // If the drawing no longer has a symbol of that name, the record keeps its default symbol,
        // and Prompt ends the command at its check of the address.
        if (const auto symbol = FindSymbolByName(CurrentDrawing(), Settings().current)) args.symbol = *symbol;
        return args;
    }

    // Not the same as having a paste source: when the clipboard becomes a named symbol,
    // args_.paste stays set but the placing follows the rules of an ordinary insertion.
    bool Pasting() const { return pasting_; }
    PasteSource& Clipboard() const { return *args_.paste; }

    // Chooses the first step. There are three ways in: naming the clipboard's content, pasting it
    // as copies, and inserting a symbol that is already known.
    void Begin() {
        TDrawingVars& vars = Vars();
        // This way leaves early, because there is no symbol of the drawing to set up yet.
        // AskSymbolName shows the settings and calls BeginInsertion once the symbol exists.
        if (args_.paste && args_.asNamedSymbol && args_.paste->Symbol()) {
            pasting_ = false;
            name_ = DateTimeName();
            step_ = Step::Name;
            return;
        }
        // The keys offer only Current and ByName for copies, and an insert request expects one of
        // those two, so the third value is replaced before anything reads it.
        if (vars.symbols.explodedLayer == ExplodedLayer::OfReference)
            vars.symbols.explodedLayer = ExplodedLayer::Current;
        ShowSymbolSettings();
        // Written after the settings line, whose place it takes.
        if (!args_.warning.empty()) wrterr(args_.warning);
        if (Pasting()) {
            // A paste works with the clipboard's own auto-rotate switch, put in the place of the
            // one for symbols. Remember stores it back when the command ends.
            autoRotate_.emplace(vars.symbols.autoRotate, vars.clipboard.autoRotate);
            // The plot scale is kept out of pastes for as long as the command runs.
            plotScale_.emplace(vars.symbols.scaleByPlotScale, false);
            if (const auto symbol = Clipboard().Symbol()) {
                args_.symbol = *symbol;
            } else {
                // With nothing on the clipboard, the user first picks one of the earlier contents
                // it keeps.
                step_ = Step::Clip;
            }
        }
        ReadKeptSwitch("Clipboard", "Paste Keeps Groups", vars.clipboard.keepGroups);
        ReadKeptSwitch("General", "Explode Keeps Groups", vars.explode.keepGroups);
        if (!Pasting()) BeginInsertion();
    }

    // Sets up what an ordinary insertion needs. It runs from Begin when the symbol is known from
    // the start, or from AskSymbolName once the clipboard has become one.
    void BeginInsertion() {
        TDrawingVars& vars = Vars();
        // Overriding the switch with its own value changes nothing now, but it lets the
        // auto-rotate key act on this placing without altering the setting for good.
        autoRotate_.emplace(vars.symbols.autoRotate, vars.symbols.autoRotate);
        byTemplate_ =
            args_.source == SymbolSource::Template && Read_Ini_Bool(TemplateSection, ScaleByTemplateKey, false);
        if (byTemplate_) {
            // The override has to be in place before TemplateSymbolScale writes to the flag, or
            // the template's choice would outlast the command.
            plotScale_.emplace(vars.symbols.scaleByPlotScale, vars.symbols.scaleByPlotScale);
            TemplateSymbolScale(vars.symbols.scaleByPlotScale);
        }
        // This is the name that LastPlaced looks up when the command is next started without a
        // record.
        vars.symbols.current = args_.symbol.name.str();
    }

    Next Prompt() override {
        // While the keys name clipboard entries, the preview window shows the one under the mouse.
        const PreviewMode wanted = step_ == Step::Clip ? PreviewMode::Clipboard : PreviewMode::Off;
        // Off is sent only after this command has shown the preview, so the other steps don't
        // disturb a mode they did not set.
        if (wanted == PreviewMode::Clipboard || previewing_) SetPreviewMode(wanted);
        previewing_ = wanted == PreviewMode::Clipboard;
        switch (step_) {
        case Step::Clip: return ShowClipboardEntries();
        case Step::Name: return AskSymbolName();
        case Step::Turn: return AskTurn();
        case Step::Place: break;
        }
        if (!args_.symbol.addr) return Next::Return();
        // The drag is rebuilt at each prompt, since the keys can change the base point and the
        // drag limit between two clicks.
        SetUpDrag();
        return AskPoint(Keys(), Pasting() ? msg::PastePrompt : msg::PlaceSymbolPrompt,
                        [this](Point p) { PlaceAtPoint(p); }, {.in3d = UsesPointZ()});
    }

    // The list of what the clipboard keeps, a page of entries on the first fifteen keys.
    Next ShowClipboardEntries() {
        const std::vector<std::string> entries = Clipboard().Entries();
        // With 20 entries, page 0 shows entries 0 to 14 and has a next page, as 15 < 20. Page 1
        // starts at 15, puts the last five on F1 to F5 and has none, as 30 is not below 20.
        const std::size_t first = page_ * ClipsOnAPage;
        const bool more = first + ClipsOnAPage < entries.size();
        Menu menu(lbl::ClipboardEntries);
        for (std::size_t k = 0; k < ClipsOnAPage && first + k < entries.size(); ++k) {
            const std::string name = entries[first + k];
            // The name is captured by value, because the list is a local that is gone when the key
            // is pressed.
            menu.Act(ClipKey(k), KeyLabel{name, {}}, [this, name] { return TakeClip(name); });
        }
        if (page_ > 0) menu.Act(ShiftF6, lbl::PreviousPage, [this] { --page_; });
        if (more) menu.Act(ShiftF7, lbl::NextPage, [this] { ++page_; });
        // The comparison counts as 0 or 1, so the unsigned page number stops at 0 instead of
        // wrapping round. Page Down stops at the last page in the same way.
        menu.On(PageUp, [this] { page_ -= page_ > 0; });
        menu.On(PageDown, [this, more] { page_ += more; });
        menu.Act(ShiftF9, lbl::DeleteAllClips, [this] {
            Clipboard().DeleteAll();
            return Next::Return();
        });
        // Leaving the list falls back on the content that the clipboard holds now, and ends the
        // command only if there is none.
        menu.Exit([this]() -> std::optional<Next> {
            const auto symbol = Clipboard().Symbol();
            if (!symbol) return Next::Return();
            args_.symbol = *symbol;
            step_ = Step::Place;
            return std::nullopt;
        });
        // A typed name is looked for among the entries of all pages, whatever the case of its
        // letters. An unknown one leaves the step as it is, so the list is shown again.
        return AskString(menu, msg::ChooseClipboardEntry, {}, [this, entries](const std::string& typed) {
            const auto found =
                std::ranges::find_if(entries, [&](const std::string& e) { return EqualNoCase(e, typed); });
            if (found == entries.end()) {
                wrterri(msg::NoSuchClipboardEntry);
                return std::optional<Next>();
            }
            return TakeClip(*found);
        });
    }

    // Loading replaces the content of the paste source, so the symbol has to be fetched again
    // afterwards. An entry that can't be read ends the command.
    std::optional<Next> TakeClip(const std::string& name) {
        if (!Clipboard().Load(name)) {
            wrterri(msg::ClipboardEntryUnread);
            return Next::Return();
        }
        const auto symbol = Clipboard().Symbol();
        if (!symbol) return Next::Return();
        args_.symbol = *symbol;
        step_ = Step::Place;
        return std::nullopt;
    }

    // The clipboard's content becomes a symbol of the drawing, which is then placed as any other. Another name
    // mends only a name that is taken: a symbol that cannot be made, as in a full drawing, ends the paste with the
    // reason on the error line, since Exit too hands in the name and the prompt would never let go.
    Next AskSymbolName() {
        return AskText(msg::EnterClipSymbolName, name_, MaxSymbolName,
                       [this](const std::string& typed) -> std::optional<Next> {
                           const std::string name(Trim(typed));
                           if (name.empty()) return std::nullopt;
                           // Kept even if the name turns out to be taken, so that the next prompt
                           // offers what was typed and it can be mended.
                           name_ = name;
                           if (FindSymbolByName(CurrentDrawing(), name)) {
                               wrterri(msg::SymbolNameTaken);
                               return std::nullopt;
                           }
                           const auto symbol = SymbolOfClipboard(name);
                           if (!symbol) return Next::Return();
                           args_.symbol = *symbol;
                           // From here on the symbol belongs to the drawing, so BeginInsertion
                           // won't look for a template's scale.
                           args_.source = SymbolSource::Drawing;
                           step_ = Step::Place;
                           ShowSymbolSettings();
                           BeginInsertion();
                           return std::nullopt;
                       });
    }

    // Through a file of our own, so that no file of the user's is written over or deleted.
    std::optional<TSymbolRec> SymbolOfClipboard(const std::string& name) const {
        const auto clip = Clipboard().Symbol();
        if (!clip) return std::nullopt;
        FilePath file;
        {
            // The inner block lets the File object go before the copy is saved under its name;
            // only the name is carried out.
            const auto temporary = File::CreateTemporary(GetStateDir(), "clip", GetMsg(msg::SymbolExtension));
            if (!temporary) {
                wrterr(temporary.error().text);
                return std::nullopt;
            }
            file = temporary->Name();
        }
        // Set up before the first write, so the temporary file goes on each way out below, whether
        // or not the symbol was read.
        const Finally remove([&file] { (void)RemoveFile(file); });
        if (auto copied = SaveClipbookCopy(*clip, file); !copied) {
            wrterr(copied.error().text);
            return std::nullopt;
        }
        auto read = ReadSymbolFile(CurrentDrawing(), file, name);
        if (!read) return std::nullopt;
        return *read;
    }

    // The height of the clicked point counts only for references, and only in parallel views. The
    // keys for this switch and for exploding turn each other off for the same reason.
    bool UsesPointZ() const {
        return Settings().usePointZ && !Settings().explode && IsParallelViewKind(Vars().view.projection);
    }

    // The drag and the insert request both take their base from here, so the symbol lands where
    // the cursor showed it.
    Point DragBase() const {
        if (Pasting()) return Vars().clipboard.atOrigin ? Point{} : Centre(args_.symbol);
        return Settings().baseAtCentre ? Centre(args_.symbol) : args_.basePoint;
    }

    // A negative limit means a box for every symbol, and 0 means never a box. With a limit of 50,
    // a symbol of 50 entities is dragged in full and one of 51 as a box.
    bool DragsAsBox() const {
        const int limit = Vars().edit.dragLimit;
        return limit < 0 || (limit != 0 && limit < args_.symbol.entCount);
    }

    DraggedPolygon Box() const { return BoxPolygon(AtZ(args_.symbol.minPnt, 0), AtZ(args_.symbol.maxPnt, 0)); }

    void SetUpDrag() const {
        if (DragsAsBox()) return SetDrag<PlacePolygonDrag>(Box(), DragBase());
        SetDrag<SymbolDrag>(args_.symbol, DragBase());
    }

    void PlaceAtPoint(Point point) {
        // Clicks place nothing while the template pane is picking. The step stays the same, so the
        // prompt returns after the message.
        if (TemplatePaneOf().pick) {
            wrterri(msg::CloseTemplateFirst);
            return;
        }
        // With auto-rotate on, the first click only fixes the position. Nothing is placed until
        // AskTurn has the second one.
        if (Settings().autoRotate) {
            place_ = point;
            step_ = Step::Turn;
            return;
        }
        PlaceAt(point, Settings().angle);
    }

    Next AskTurn() {
        SetRubberLine(place_);
        if (DragsAsBox()) {
            SetDrag<TurnPlacedPolygonDrag>(Box(), DragBase(), place_);
        } else {
            SetDrag<SymbolDrag>(args_.symbol, DragBase(), place_);
        }
        // A function key gives up the pending point and ends the command, leaving the key in the
        // record for the caller.
        const Menu keys = Menu().Otherwise([this](Key key) -> std::optional<Next> {
            if (!IsFunctionKey(key)) return std::nullopt;
            args_.endKey = key;
            return Next::Return();
        });
        return AskPoint(keys, msg::ClickRotationPoint, [this](Point towards) {
            // Back to the first step before placing, so that the next prompt asks for a new
            // position.
            step_ = Step::Place;
            PlaceAt(place_, angle(place_, towards));
        });
    }

    void PlaceAt(Point point, double angle, bool zAtZero = false) {
        InsertRequest request{.explode = Settings().explode,
                              .paste = Pasting(),
                              .basePoint = DragBase(),
                              .insertionPoint = point,
                              .angle = angle,
                              .materialFromLayer = Settings().materialFromLayer,
                              .zAtZero = zAtZero,
                              .showLayers = Settings().showLayers};
        if (Pasting()) {
            // Pastes and exploded symbols each keep their own choice of layers, so changing one
            // leaves the other alone.
            request.layers = Vars().clipboard.layersByName ? ExplodedLayer::ByName : ExplodedLayer::Current;
        } else {
            request.layers = Settings().explodedLayer;
        }
        const Inserted inserted = InsertSymbol(args_.symbol, request);
        // A new reference asks for the values of its fields, unless every field is preset.
        if (!inserted.reference) return;
        std::optional<TEntityRec> reference = DbGetEntity(CurrentDrawing(), inserted.reference);
        if (reference) (void)EditInstanceAttributes(*reference, args_.symbol, AskValues::No);
    }

    // Pastes where the entities were copied.
    void PasteInPlace() {
        const Point copiedAt = args_.paste->CopiedAt();
        // Base point and insertion point are the same, so the copies aren't shifted, and zAtZero
        // keeps the heights of the symbol.
        InsertRequest request{.paste = true,
                              .layers = Vars().clipboard.layersByName ? ExplodedLayer::ByName : ExplodedLayer::Current,
                              .basePoint = copiedAt,
                              .insertionPoint = copiedAt,
                              .angle = Settings().autoRotate ? 0 : Settings().angle,
                              .materialFromLayer = Settings().materialFromLayer,
                              .zAtZero = true,
                              .showLayers = Settings().showLayers};
        InsertSymbol(args_.symbol, request);
    }

    // A switch whose change shows the settings line.
    static Action<> Flip(bool& setting, Msg nowOn, Msg nowOff, std::function<void(bool)> then = {}) {
        // The action holds a reference to the setting, which must outlive the menu; the settings
        // passed in belong to the drawing. The follow-up gets the value after the change.
        return [&setting, nowOn, nowOff, then] {
            ToggleWithMsg(setting, nowOn, nowOff);
            if (then) then(setting);
        };
    }

    // Built anew for each prompt, because several keys appear or vanish with the settings that
    // others change. F6 to F9 mean different things for a paste and for an insertion.
    Menu Keys() {
        SymbolVars& settings = Settings();
        const bool paste = Pasting();
        const bool copies = paste || settings.explode;
        Menu menu(paste ? lbl::Paste : lbl::PlaceSymbol);
        menu.Act(F1, lbl::EnlargeX, [] { return AskSymbolScale(ScaleAxis::X); })
            .Act(F2, lbl::EnlargeY, [] { return AskSymbolScale(ScaleAxis::Y); })
            .Act(F3, lbl::EnlargeZ, [] { return AskSymbolScale(ScaleAxis::Z); })
            .Act(F4, lbl::EnlargeAll, [] { return AskSymbolScale(ScaleAxis::All); })
            .Act(
                F5, lbl::AutoRotate, [] { return ToggleAutoRotate(); }, SwitchLook(settings.autoRotate));
        if (paste) {
            ClipboardVars& clipboard = Vars().clipboard;
            menu.Toggle(F6, lbl::HoldAtCentre, clipboard.atOrigin, msg::PasteAtOriginOn, msg::PasteAtOriginOff)
                .Act(F7, lbl::PasteInPlace, [this] { PasteInPlace(); })
                .Act(
                    F8, lbl::PasteByName,
                    [&clipboard] {
                        clipboard.layersByName = true;
                        wrterri(msg::PasteByNameOn);
                    },
                    SwitchLook(clipboard.layersByName))
                .Act(
                    F9, lbl::PasteToCurrent,
                    [&clipboard] {
                        clipboard.layersByName = false;
                        wrterri(msg::PasteByNameOff);
                    },
                    SwitchLook(!clipboard.layersByName))
                .Toggle(ShiftF5, lbl::PasteKeepsGroups, clipboard.keepGroups, msg::PasteKeepsGroupsOn,
                        msg::PasteKeepsGroupsOff);
            // A height is offered only while the paste isn't held at its origin.
            if (!clipboard.atOrigin) menu.Start(ShiftF2, lbl::PasteHeight, StateId::TemplateOptions);
            // Only copies that go to layers by name can land on a layer that is off, so the switch
            // isn't offered for the current layer.
            if (clipboard.layersByName)
                menu.Toggle(ShiftF8, lbl::ShowLayers, settings.showLayers, msg::ShowLayersOn, msg::ShowLayersOff);
        } else {
            menu.Toggle(F6, lbl::HoldAtCentre, settings.baseAtCentre, msg::HoldAtCentreOn, msg::HoldAtCentreOff)
                .Act(F7, lbl::ExplodeOnInsert,
                     Flip(settings.explode, msg::ExplodeOn, msg::ExplodeOff,
                          [](bool on) {
                              // Exploded copies can't take the point's height, so switching one on
                              // clears the other. Shift+F4 does the same in reverse.
                              if (on) Settings().usePointZ = false;
                          }),
                     SwitchLook(settings.explode));
            if (settings.explode) {
                menu.Act(
                        F8, lbl::ToCurrentLayer,
                        [&settings] {
                            settings.explodedLayer = ExplodedLayer::Current;
                            wrterri(msg::ExplodeToCurrentLayer);
                        },
                        SwitchLook(settings.explodedLayer == ExplodedLayer::Current))
                    .Act(
                        F9, lbl::ToLayersByName,
                        [&settings] {
                            settings.explodedLayer = ExplodedLayer::ByName;
                            wrterri(msg::ExplodeToLayersByName);
                        },
                        SwitchLook(settings.explodedLayer == ExplodedLayer::ByName))
                    .Toggle(ShiftF8, lbl::ExplodeKeepsGroups, Vars().explode.keepGroups, msg::ExplodeKeepsGroupsOn,
                            msg::ExplodeKeepsGroupsOff);
            } else if (settings.scaleByPlotScale && Prefs().lockScaleForSymbols) {
                menu.Toggle(ShiftF8, lbl::FollowPlotScale, settings.followPlotScale, msg::FollowPlotScaleOn,
                            msg::FollowPlotScaleOff);
            }
            if (!settings.usePointZ) menu.Start(ShiftF2, lbl::SymbolHeight, StateId::TemplateOptions);
        }
        // Materials are taken from layers only when copies are made, so a reference doesn't get
        // this key.
        if (copies) {
            menu.Toggle(F10, lbl::MaterialFromLayer, settings.materialFromLayer, msg::MaterialFromLayerOn,
                        msg::MaterialFromLayerOff);
        }
        menu.Act(ShiftF1, lbl::EnlargeSpacing, [] { return AskSymbolSpacing(); })
            .Act(ShiftF3, lbl::FixedText,
                 Flip(settings.inheritTextFlag, msg::FixedTextOn, msg::FixedTextOff,
                      [](bool) { Settings().placedByMacro = false; }),
                 SwitchLook(settings.inheritTextFlag));
        if (IsParallelViewKind(Vars().view.projection)) {
            menu.Act(ShiftF4, lbl::PointZ,
                     Flip(settings.usePointZ, msg::PointZOn, msg::PointZOff,
                          [](bool on) {
                              if (on) Settings().explode = false;
                          }),
                     SwitchLook(settings.usePointZ));
        }
        // For a reference the mirror key is hidden while placedByMacro is set. Shift+F3 clears
        // that flag, which brings the key back at the next prompt.
        if (copies || !settings.placedByMacro) {
            menu.Toggle(ShiftF6, lbl::MirrorWithKeys, settings.mirrorWithKeys, msg::MirrorOn, msg::MirrorOff);
        }
        menu.Act(ShiftF7, lbl::DragLimit, [] { return AskSymbolDragLimit(); });
        return menu.Exit([this] {
            args_.endKey = ShiftF10;
            // Tests the source itself and not Pasting(), which is already false once the clipboard
            // has been turned into a named symbol.
            if (args_.asNamedSymbol && args_.paste) Clipboard().ClearDesktop();
            return Next::Return();
        });
    }

    static std::optional<Next> ToggleAutoRotate() {
        bool& autoRotate = Settings().autoRotate;
        autoRotate = !autoRotate;
        // Without auto-rotate each placing uses the fixed angle, so switching it off goes straight
        // on to ask for that angle. Switching it on needs only the message.
        if (!autoRotate) return AskSymbolAngle();
        wrterri(msg::AutoRotateOn);
        return std::nullopt;
    }

    // Filled only when the command starts without a record. It stands before args_, which is bound
    // to it, and pasting_ in turn reads args_, so this order of members matters.
    std::optional<PlaceSymbolArgs> own_;
    PlaceSymbolArgs& args_;
    bool pasting_ = args_.paste != nullptr;
    bool previewing_ = false;  // the clipboard's entries are previewed
    std::size_t page_ = 0;     // of the clipboard list
    std::string name_;         // of the symbol that the clipboard becomes
    Step step_ = Step::Place;
    Point place_;
    bool byTemplate_ = false;
    std::optional<Override<bool>> autoRotate_;  // a paste remembers its own
    std::optional<Override<bool>> plotScale_;
    // Members are destroyed in reverse order, so this last one runs first, while the overridden
    // switch still holds the paste's value. Placed above autoRotate_, it would read the restored
    // setting.
    Finally<std::function<void()>> remember_{[this] { Remember(); }};

    void Remember() {
        if (Pasting()) Vars().clipboard.autoRotate = Settings().autoRotate;
    }
};

}  // namespace

void RegisterPlaceSymbol() { RegisterState<PlaceSymbolState, PlaceSymbolArgs>(StateId::PlaceSymbol); }

}  // namespace zk
