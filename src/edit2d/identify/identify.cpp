// The identify tool: pick an entity to read its properties and measures, and make any of them current. Picking again
// at the same place finds the entity beneath. The tool never changes an entity.
#include <algorithm>
#include <cmath>

#include "arch/walls/messages.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "display/fills/entity_fill.h"
#include "display/light_markers.h"
#include "display/picking/messages.h"
#include "display/picking/pick.h"
#include "edit2d/identify/entity_info.h"
#include "edit2d/identify/identify.h"
#include "edit2d/identify/identify_traits.h"
#include "edit2d/identify/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/cursor.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "engine/status/coordinates.h"
#include "engine/status/status_line.h"
#include "kernel/journal/journal.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/attributes/messages.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/objects/object_storage.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "text/objects/text_object.h"
#include "text/objects/text_object_template.h"

namespace zk {
namespace {

// Runs as a loop of menus. Prompt looks at step_ and builds the menu of that step, whose keys
// either act on the entity picked last or move step_ on. A point given in the picking, hatch or
// wall menus goes to PickAt, which copies the entity found and works out its traits, wall partner,
// hatch and articles; the menus and the Adopt and Take methods then read those copies and write to
// the current drawing variables. Entities already found stay marked until a search comes up empty,
// a lamp is hit or the tool ends. Finish and the destructor both put back the coordinate mode and
// display.
constexpr std::size_t LayerNameKeyLength = 8, TypeNameLength = 12, ArticleCaptionLength = 8, FontNameLength = 80;
constexpr int ArticleKeyCount = 19;

std::string M(Msg message) { return GetMsg(message); }

// Fills up with blanks and never cuts, since the new size is the larger of the two: a 4-character
// name padded to 12 gains 8 blanks, a 15-character name stays as it is. A caller that needs a
// limit has to shorten the text first.
std::string Padded(std::string text, std::size_t length) {
    text.resize(std::max(text.size(), length), ' ');
    return text;
}

// For keys whose hint is put together at run time, such as the alignment of the picked text. The
// label number goes along with the caption, which Caption below leaves out because its texts come
// from the drawing and not from the label list.
KeyLabel LabelWithHint(Label label, std::string hint, KeyLook look = KeyLook::Normal) {
    return {.caption = LblGetText(label), .hint = std::move(hint), .look = look, .labelNumber = label.number};
}

KeyLabel Caption(std::string caption, std::string hint = {}) {
    return {.caption = std::move(caption), .hint = std::move(hint)};
}

std::string ColourName(std::int32_t colour) { return std::string(TrimRight(ThePalette().GetPaletteColorName(colour))); }

// The font and lettering of a plain-text object, through a copy of its object.
const TZKRTFText* TextObjectOf(TEntityRec& held) {
    // Creating the object takes the record by non-const reference, so callers hand in a local copy
    // of ent_ and keep that copy in scope for as long as they use the returned pointer.
    if (!EntHasObject(held)) CreateObjectForEntity(held);
    // Gives null when the object is of another class, so each caller has to test the result before
    // reading from it.
    return dynamic_cast<const TZKRTFText*>(ObjectOf(held));
}

// Works from a snapshot: ent_ and the members derived from it are filled together by one
// successful pick and stay unchanged until the next one. While picked_ is false they may still
// hold the values of an earlier entity and must not be offered.
class IdentifyState final : public Command {
public:
    // The mode is saved before anything here can change it, because ShowStyleValues sets it to 0
    // for lines and arcs. The running cursor coordinates are switched off so that they don't write
    // over the measures shown in the coordinate bar.
    IdentifyState() : savedCoordinateMode_(CurrentDrawing().Vars().input.coordinateMode) {
        Cursor().coordDisplayOn = false;
        ClearCoordFields();
    }

    // A reset drops the tool without Leave.
    ~IdentifyState() override {
        Drawing* drawing = FindCurrentDrawing();
        // With no current drawing there is nothing left to restore. After a regular end Finish has
        // already done this work, and highlighted_ is false by then, so the highlighting is not
        // taken off a second time.
        if (!drawing) return;
        if (highlighted_) unhilite_all(*drawing);
        drawing->Vars().input.coordinateMode = savedCoordinateMode_;
        Cursor(*drawing).coordDisplayOn = true;
        ResetUnusedEntities(*drawing);
    }

private:
    // A key handler opens no menu of its own step; it sets step_, and the next Prompt builds the
    // matching menu. Hatch, Style, WallLine and Articles lead back to Pick, while WallSide leads
    // back to WallLine.
    enum class Step { Pick, Hatch, Style, WallLine, WallSide, Articles };

    Next Prompt() override {
        switch (step_) {
        case Step::Pick: return AskPick();
        case Step::Hatch: return AskHatch();
        case Step::Style: return AskStyle();
        case Step::WallLine: return AskWallLine();
        case Step::WallSide: return AskWallSide();
        // Articles is the one step that arrives here. A newly added step without its own case
        // would also end up in the article menu.
        default: return AskArticle();
        }
    }

    void Leave() override { Finish(); }

    // However the tool ends, the marks of the entities picked so far go, so that the next search finds them again.
    void Finish() {
        ShowCoordText({});
        // The style menu may have left the mode at 0, so the user's own value has to come back
        // here.
        Vars().input.coordinateMode = savedCoordinateMode_;
        Unhighlight();
        ssClear(SelectionSet::Highlight);
        Cursor().coordDisplayOn = true;
        ResetUnusedEntities();
    }

    // Picking

    Next AskPick() {
        Cursor().coordDisplayOn = false;
        Menu menu(lbl::Identify);
        if (picked_) {
            PickedKeys(menu);
        } else {
            // Before a pick the layer switch sits on F6. Once an entity is picked, F6 is needed
            // for its properties, and PickedKeys puts the same switch on Shift+F5.
            menu.Act(Key::F6,
                     LabelWithHint(lbl::IdentifyAllLayers, LblGetHint(lbl::IdentifyAllLayers), SwitchLook(allLayers_)),
                     [this] { FlipAllLayers(); });
        }
        menu.Act(Key::ShiftF9, lbl::IdentifyView, [] {
            // The viewer runs with live coordinates. The second function switches them off again
            // when the viewer comes back, so that the measures can stand in the bar.
            Cursor().coordDisplayOn = true;
            return Ask(StateId::Viewer, [] { Cursor().coordDisplayOn = false; });
        });
        menu.Exit([this] {
            Finish();
            return Next::Return();
        });
        return AskPoint(menu, picked_ ? msg::IdentifyNext : msg::IdentifyWhat, [this](Point p) { PickAt(p); });
    }

    void FlipAllLayers() { ToggleWithMsg(allLayers_, msg::LayerSearchOn, msg::LayerSearchOff); }

    void PickAt(Point at) {
        Cursor().coordDisplayOn = false;
        Unhighlight();
        Drawing& drawing = CurrentDrawing();
        // The search starts from the drawing's default mode; allLayers_ then widens it to the
        // layers that are switched on. The setting is read at each pick, so flipping it affects
        // the next point and not the entity already shown.
        TModeRec search = mode_init(drawing);
        if (allLayers_) mode_lyr(search, Scan::LayersOn);
        mode_ignore(search);
        auto found = ent_near_pnt(at, search);
        // Asked before the test for an empty result, so a lamp can be identified where no entity
        // lies, and a lamp reported here takes precedence over an entity that was found.
        if (const auto lamp = LampPickedAt(drawing, at, found)) {
            IdentifyLamp(drawing, *lamp);
            return;
        }
        if (!found) {
            wrterri(msg::NothingPicked);
            // Clearing the marks starts the round again. With lines A and B on top of each other,
            // the first pick gives one, the second the other, the third finds nothing and clears
            // the marks, and the fourth can give the first line again.
            ResetUnusedEntities(drawing);
            picked_ = false;
            return;
        }
        ShowCoordText({});
        {
            // The braces end this guard right after the marking, so it covers the selection set
            // and the mark but not the steps that follow.
            const Unrecorded apart(drawing);
            if (ssAdd(SelectionSet::Unused, *found)) ent_setunused(*found);
        }
        // ent_ has to be assigned first: FindHatch and ArticleAttributes take no argument and read
        // it directly. Calling them earlier would pair the new entity with the hatch and articles
        // of the previous one.
        ent_ = *found;
        traits_ = GetIdentifyTraits(ent_);
        picked_ = true;
        partner_ = FindWallLinePartner(ent_);
        hatch_ = FindHatch();
        articles_ = ArticleAttributes();
        hi_lite(true, *found);
        highlighted_ = true;
        ShowEntityInfo(ent_, traits_);
    }

    // A lamp is no entity: its properties are edited in the shading settings, so the tool only says what it is.
    void IdentifyLamp(Drawing& drawing, std::size_t lamp) {
        ResetUnusedEntities(drawing);
        // Without this the next menu would still offer the keys of the entity picked before the
        // lamp.
        picked_ = false;
        ShowCoordText({});
        WrtReport(LampDescription(drawing, lamp));
    }

    void Unhighlight() {
        // The flag lets PickAt, Finish and other callers call this at any time; without a
        // highlighted entity it does nothing.
        if (!highlighted_) return;
        unhilite_all(CurrentDrawing());
        highlighted_ = false;
    }

    // A hatch that was made plain leaves its definition on one of its linked lines.
    std::optional<THatchDefRec> FindHatch() const {
        // A link count other than 1 means that just the entity's own definition counts. Otherwise
        // the walk starts at the entity itself and follows next: with A, B and C linked in that
        // order and the definition on C, picking A tests A, then B, and returns the one on C.
        if (ent_.group.linkCount != 1) return GetHatchDefinition(ent_);
        TEntityRec member = ent_;
        // The limit ends the walk if the links form a ring in which no member has a definition.
        for (int steps = 0; steps < 100000; ++steps) {
            // Tested before the link count, so the member at which the walk stops still has its
            // definition read.
            if (auto hatch = GetHatchDefinition(member)) return hatch;
            if (member.group.linkCount != 1 || !member.next) break;
            const auto next = ent_get(member.next);
            if (!next) break;
            member = *next;
        }
        return std::nullopt;
    }

    std::vector<TAttribRec> ArticleAttributes() const {
        std::vector<TAttribRec> found;
        // Both the prefix and the attribute name are put in capitals, so the comparison ignores
        // case. The attribute records are kept with their own spelling, because AskArticle cuts
        // the article code out of the original name.
        const std::string prefix = UpperCase(M(msg::ArticlePrefix));
        for (const TAttribRec& attribute : Attributes(ent_)) {
            if (UpperCase(std::string(attribute.name.view())).starts_with(prefix)) found.push_back(attribute);
        }
        return found;
    }

    bool IsText() const { return ent_.kind == EntityKind::Text || ent_.kind == EntityKind::PlainText; }
    bool IsAttribText() const { return ent_.kind == EntityKind::AttribText; }
    bool AnyText() const { return IsText() || IsAttribText(); }
    bool IsWallLine() const { return ent_.group.kind == GroupWords::LinkedWall; }

    // Which keys appear depends on three cases: a line of a linked wall, a text, or anything else.
    // The layer, hatch, article or material, screen line and layer search keys are decided apart
    // from that. A new key must be checked against each case for a clash.
    void PickedKeys(Menu& menu) {
        Drawing& drawing = CurrentDrawing();
        if (const auto layer = DbGetLayer(drawing, ent_.layer)) {
            // The name is cut to 8 characters, trimmed and padded back to 8, so "GROUND-FLOOR"
            // shows as "GROUND-F". The hint carries the full name. The cut comes before the trim,
            // so leading blanks use up part of the 8.
            const std::string name(Trim(std::string_view(layer->name.view()).substr(0, LayerNameKeyLength)));
            KeyLabel key = Caption(Padded(name, LayerNameKeyLength), GetFullLayerName(*layer));
            key.marked = !LayerUnlocked(*layer);  // a locked layer is marked
            menu.Act(Key::F2, key, [this] { AdoptLayer(); });
        }
        if (IsWallLine()) {
            menu.Act(Key::F1, lbl::WallLineInfo, [this] { ShowEntityInfo(ent_, traits_); });
            menu.On(Key::F3, [this] { AdoptColour(); });
            menu.Act(Key::F4, lbl::WallLineStyle, [this] { EnterStyleMenu(); });
            // A wall line without a group number still reaches the wall menu with F6, but the key
            // gets no caption.
            if (ent_.group.number != 0) {
                menu.Act(Key::F6, lbl::WallLineWall, [this] { EnterWallLineMenu(); });
            } else {
                menu.On(Key::F6, [this] { EnterWallLineMenu(); });
            }
        } else {
            const std::string colour = ColourName(ent_.colour);
            menu.Act(Key::F3, Caption(colour, colour), [this] { AdoptColour(); });
            menu.Act(Key::F1, Caption(Padded(GetEntTypeName(ent_, NameLength::Short), TypeNameLength)),
                     [this] { ShowEntityInfo(ent_, traits_); });
        }
        // The wall line is ruled out first because it already has F1, F3, F4 and F6 from the block
        // above, and the keys set here would collide with them.
        if (!IsWallLine() && AnyText()) {
            menu.Act(Key::F4, Caption(FontName()), [this] { AdoptFont(); });
            menu.Act(Key::F5, lbl::TextSize, [this] { AdoptTextSize(); });
            menu.Act(Key::F6, lbl::TextAngle, [this] { AdoptTextAngle(); });
            menu.Act(Key::F7, lbl::Weight, [this] { AdoptTextWeight(); });
            menu.Act(Key::F8, lbl::SettingsSlant, [this] { AdoptTextSlant(); });
            menu.Act(Key::F9, lbl::SettingsAspect, [this] { AdoptTextAspect(); });
            menu.Act(Key::F10, LabelWithHint(lbl::TakeAlignment, AlignmentDescription(ent_)),
                     [this] { AdoptAlignment(); });
        } else if (!IsWallLine()) {
            menu.Act(Key::F4, Caption(LineTypeOfDrawing(drawing, ent_.lineType).name), [this] { AdoptLineType(); });
            StyleKeys(menu, Key::F5, Key::F6, Key::F7, Key::F8, Key::F9);
            if (IsArchObjectKind(ent_.kind)) {
                // Walls and doors are named; any other kind accepted by IsArchObjectKind gets the
                // window text.
                const Msg hint = ent_.kind == EntityKind::Wall   ? msg::TakeWallStyle
                                 : ent_.kind == EntityKind::Door ? msg::TakeDoorStyle
                                                                 : msg::TakeWindowStyle;
                menu.Act(Key::F10, LabelWithHint(lbl::TakeObjectStyle, M(hint) + ArchStyleName(ent_)),
                         [this] { AdoptArchStyle(ent_); });
            }
        } else {
            // A wall line keeps these keys without captions.
            if (traits_.hasSpacing) menu.On(Key::F5, [this] { AdoptSpacing(); });
            if (traits_.ShowsBase()) menu.On(Key::F8, [this] { AdoptBaseZ(); });
            if (traits_.ShowsHeight()) menu.On(Key::F9, [this] { AdoptHeightZ(); });
        }
        if (hatch_) menu.Act(Key::F10, lbl::Hatch, [this] { EnterHatchMenu(); });

        if (!articles_.empty()) {
            menu.Act(Key::ShiftF1, lbl::TakeArticle, [this] { step_ = Step::Articles; });
        } else {
            const std::string material = MaterialName();
            // This key just displays the material name and takes nothing over. It appears when
            // there are no articles, which otherwise use the same key, and stays away when no
            // material is found.
            if (!material.empty()) menu.Act(Key::ShiftF1, Caption(material, material), [] {});
        }
        if (traits_.hasWinLineType) {
            const std::string name = WinLineTypeOfDrawing(drawing, ent_.penStyle).name;
            // The current value goes into the hint, behind the label text, because the caption
            // names just the property.
            menu.Act(Key::ShiftF2, LabelWithHint(lbl::TakeScreenLine, LblGetText(lbl::TakeScreenLine) + " " + name),
                     [this] { AdoptWinLineType(); });
            menu.Act(Key::ShiftF3,
                     LabelWithHint(lbl::TakeScreenSpacing,
                                   LblGetText(lbl::TakeScreenSpacing) + " " + cvrllst(ent_.penFactor)),
                     [this] { AdoptWinSpacing(); });
        }
        menu.Act(Key::ShiftF5,
                 LabelWithHint(lbl::IdentifyAllLayers, LblGetHint(lbl::IdentifyAllLayers), SwitchLook(allLayers_)),
                 [this] { FlipAllLayers(); });
    }

    // Spacing, weight, overshoot and the two elevations, on five keys.
    void StyleKeys(Menu& menu, Key spacing, Key weight, Key overshoot, Key base, Key height) {
        // The keys come in as parameters because two menus share this code: the picking menu
        // passes F5 to F9, the style menu of a wall line F4 to F8. A property the entity lacks
        // leaves its key unset, and the others do not move up.
        if (traits_.hasSpacing) menu.Act(spacing, lbl::LineSpacing, [this] { AdoptSpacing(); });
        if (traits_.hasWeight) menu.Act(weight, lbl::LineWeight, [this] { AdoptWeight(); });
        if (traits_.hasOvershoot) menu.Act(overshoot, lbl::ShowOvershoot, [this] { AdoptOvershoot(); });
        if (traits_.ShowsBase()) {
            // The same value, traits_.baseZ, is taken either way; the height kind decides just
            // whether it is called the lowest or the base elevation.
            const Label label = traits_.heightKind == HeightKind::LowestHighest ? lbl::TakeLowestZ : lbl::TakeBaseZ;
            menu.Act(base, label, [this] { AdoptBaseZ(); });
        }
        if (traits_.heightKind == HeightKind::BaseAndHeight || traits_.heightKind == HeightKind::LowestHighest) {
            const Label label = traits_.heightKind == HeightKind::LowestHighest ? lbl::TakeHighestZ : lbl::TakeHeightZ;
            menu.Act(height, label, [this] { AdoptHeightZ(); });
        } else if (traits_.ShowsHeight()) {
            // Other kinds that show a height can have it taken with the same key, but without a
            // caption.
            menu.On(height, [this] { AdoptHeightZ(); });
        }
    }

    std::string FontName() {
        std::string name;
        if (ent_.kind == EntityKind::PlainText) {
            // Works on a copy, since TextObjectOf may have to create the object. If the object is
            // no TZKRTFText, the name stays empty.
            TEntityRec held = ent_;
            if (const TZKRTFText* text = TextObjectOf(held)) name = text->GetFontName();
        } else {
            name = std::string(ent_.text.fontName.view());
        }
        if (name.size() > FontNameLength) name.resize(FontNameLength);
        return name;
    }

    std::string MaterialName() const {
        Drawing& drawing = *ent_.drawing;
        MaterialNumber number = ent_.material;
        // Material 0 falls back to the material of the entity's layer: an entity with 0 on a layer
        // with material 7 is looked up as 7. If no such material exists, the result is empty and
        // PickedKeys shows no material key.
        if (number == 0) {
            if (const auto layer = DbGetLayer(drawing, ent_.layer)) number = layer->material;
        }
        const auto material = FindMaterialByIndex(drawing, number);
        return material ? std::string(TrimRight(material->name.view())) : std::string();
    }

    // Adoptions

    TDrawingVars& Vars() { return CurrentVars(); }
    const DistanceFormat& Distances() { return Vars().units.distance; }

    // The confirmation on the error line, unless the values are taken all at once.
    void Confirm(Msg what, const std::string& value, bool fullStop = true) {
        if (!quiet_) WrtReport(M(what) + value + (fullStop ? M(msg::FullStop) : std::string()));
    }

    // Whatever is taken from a line stops the lines of walls from forming groups.
    void Ungroup() { Vars().walls.linkLines = false; }

    void AdoptLayer() {
        Ungroup();
        SetCurrentLayer(ent_.layer, {.report = true, .refreshManager = true});
        // Reads the name from the current layer after the change, so the message tells which layer
        // is really current and not just which one was asked for.
        Confirm(msg::LayerTakenIs, std::string(TrimRight(GetFullLayerName(CurrentLayerRec()))));
    }

    void AdoptColour() {
        Ungroup();
        Vars().style.colour = ent_.colour;
        // The colour goes to two places: the current style and the current layer's own record. The
        // record here is a copy, so the change reaches the layer through lyr_put and would be lost
        // without it.
        TLayerRec layer = CurrentLayerRec();
        layer.colour = ent_.colour;
        lyr_put(layer);
        wrtlyr();
        Confirm(msg::ColourTakenIs, ColourName(ent_.colour));
    }

    void AdoptLineType() {
        Ungroup();
        Vars().style.lineType = ent_.lineType;
        Confirm(msg::LineTypeTakenIs, LineTypeOfDrawing(CurrentDrawing(), ent_.lineType).name);
        wrtltype();
    }

    void AdoptSpacing() {
        Ungroup();
        Vars().style.spacing = ent_.spacing;
        Confirm(msg::LineSpacingIs, cvdisst(ent_.spacing, Distances()));
    }

    void AdoptWeight() {
        Ungroup();
        Vars().style.weight = ent_.weight;
        Confirm(msg::WeightIs, cvintst(ent_.weight));
    }

    void AdoptOvershoot() {
        // While one overshoot applies to the whole drawing, the entity's value is not taken, the
        // wall grouping stays as it is and no message appears.
        if (Vars().display.useGlobalOvershoot) return;
        Ungroup();
        Vars().style.overshoot = ent_.overshoot;
        Confirm(msg::OvershootIs, cvdisst(Vars().style.overshoot, Distances()));
    }

    // The sign is written separately and the distance formatted from its absolute value: -250
    // becomes "-" followed by the text for 250. Zero gets no sign.
    std::string SignedDistance(double value) { return (value < 0 ? "-" : "") + cvdisst(std::abs(value), Distances()); }

    void AdoptBaseZ() {
        Ungroup();
        Vars().z.base = traits_.baseZ;
        // Has to follow the assignment, because it stores the elevations for the current layer;
        // called before, it would store the previous base.
        StoreCurrentLayerZ();
        Confirm(msg::BaseZIs, SignedDistance(traits_.baseZ));
    }

    void AdoptHeightZ() {
        Ungroup();
        Vars().z.height = traits_.heightZ;
        StoreCurrentLayerZ();
        Confirm(msg::HeightZIs, SignedDistance(traits_.heightZ));
    }

    void AdoptWinLineType() {
        Vars().style.penStyle = ent_.penStyle;
        if (!quiet_) WrtReport(M(msg::ScreenLineTypeIs) + WinLineTypeOfDrawing(CurrentDrawing(), ent_.penStyle).name);
    }

    void AdoptWinSpacing() {
        Vars().style.penFactor = ent_.penFactor;
        Confirm(msg::ScreenSpacingIs, cvdisst(Vars().style.penFactor, Distances()));
    }

    // Text settings: a plain-text object keeps its lettering in its object.
    struct Lettering {
        double size, angle, slant, aspect;
        int weight;
    };
    // Brings both kinds of text into one form, so that the methods below need not tell them apart
    // to read a value. An ordinary text keeps its weight in the entity record and not in its text
    // part; a plain-text object keeps its angle in its parameters and the rest in its lettering.
    // The result is empty when the object can't be read, and the callers then change nothing.
    std::optional<Lettering> TextLettering() {
        if (ent_.kind != EntityKind::PlainText) {
            const TextPart& text = ent_.text;
            return Lettering{text.size, text.angle, text.slant, text.aspect, ent_.weight};
        }
        TEntityRec held = ent_;
        const TZKRTFText* text = TextObjectOf(held);
        if (!text) return std::nullopt;
        const TextObjectLettering& lettering = text->Lettering();
        return Lettering{lettering.size, text->Parameters().angle, lettering.slant, lettering.aspect, lettering.weight};
    }

    void AdoptFont() {
        Ungroup();
        TextVars& text = Vars().text;
        if (ent_.kind == EntityKind::PlainText) {
            TEntityRec held = ent_;
            const TZKRTFText* object = TextObjectOf(held);
            if (!object) return;
            // FontName makes its own copy of the entity and limits the name to 80 characters. The
            // object fetched above is needed for the font kind, which the name alone doesn't tell.
            text.font = FontName();
            text.fontKind = object->Lettering().fontKind;
        } else {
            text.font = std::string(ent_.text.fontName.view());
            text.fontKind = ent_.text.trueType ? FontKind::TrueType : FontKind::Shx;
            // The TrueType details are copied for a TrueType font and otherwise left as they were.
            // The font kind is set before, since this test reads it.
            if (text.fontKind == FontKind::TrueType) text.trueType = ent_.text.ttf;
        }
        Confirm(msg::TextFontIs, UpperCase(text.font));
    }

    void AdoptTextSize() {
        const auto lettering = TextLettering();
        if (!lettering) return;
        Ungroup();
        TextVars& text = Vars().text;
        text.size = lettering->size;
        // Reported before the conversion below, so the message gives the size as the entity holds
        // it.
        Confirm(msg::TextSizeNowIs, DisToTextFine(text.size, Distances()));
        // A plot-sized text also turns on the two settings for sizes on paper, and its size is
        // then converted by the drawing scale. The three belong together: the converted value goes
        // with sizeOnPaper being on.
        if (ent_.plotSized) {
            text.scaleDependent = true;
            text.sizeOnPaper = true;
            text.size = ScaleByDrawingScale(CurrentDrawing(), text.size);
        }
    }

    void AdoptTextAngle() {
        const auto lettering = TextLettering();
        if (!lettering) return;
        const UnitFormats& units = Vars().units;
        // The angle of a plain-text object goes into the template for such objects, not into the
        // settings for ordinary text, so each kind changes just its own default. AdoptAlignment
        // makes the same distinction.
        if (ent_.kind == EntityKind::PlainText) {
            TextObjectTemplate().angle = lettering->angle;
            Confirm(msg::TextObjectAngleIs, FormatAngle(lettering->angle, AngleKind::Absolute, units));
        } else {
            Vars().text.angle = lettering->angle;
            Confirm(msg::TextAngleIs, FormatAngle(lettering->angle, AngleKind::Absolute, units));
        }
    }

    void AdoptTextWeight() {
        if (const auto lettering = TextLettering()) {
            Vars().text.weight = lettering->weight;
            Confirm(msg::TextWeightIs, cvintst(lettering->weight));
        }
    }

    void AdoptTextSlant() {
        if (const auto lettering = TextLettering()) {
            Vars().text.slant = lettering->slant;
            Confirm(msg::TextSlantIs, FormatAngle(lettering->slant, AngleKind::Relative, Vars().units));
        }
    }

    void AdoptTextAspect() {
        if (const auto lettering = TextLettering()) {
            Vars().text.aspect = lettering->aspect;
            Confirm(msg::TextAspectIs, cvrllst(lettering->aspect));
        }
    }

    // Gives no message of its own; the hint of the F10 key already describes the alignment that is
    // taken.
    void AdoptAlignment() {
        if (ent_.kind != EntityKind::PlainText) {
            Vars().text.flags = ent_.text.flags;
            return;
        }
        TEntityRec held = ent_;
        if (const TZKRTFText* text = TextObjectOf(held)) TextObjectTemplate().flags = text->Parameters().flags;
    }

    // The hatch menu

    void EnterHatchMenu() {
        // hatch_ has a value here because PickedKeys binds this method to a key just when
        // FindHatch returned a definition. Any other caller would have to test it first.
        WrtReport(M(msg::HatchScaleValue) + cvrllst(hatch_->scale) + M(msg::HatchAngleValue) +
                  FormatAngle(hatch_->angle, AngleKind::Absolute, Vars().units));
        step_ = Step::Hatch;
    }

    Next AskHatch() {
        Menu menu(lbl::Identify);
        if (!hatch_) {
            wrterri(msg::NoHatchHere);
        } else {
            const THatchDefRec& hatch = *hatch_;
            const int kind = hatch.kind;
            if (hatch.IsPlain()) {
                static constexpr Label Kinds[] = {lbl::HatchNormal, lbl::HatchOutermost, lbl::HatchIgnore};
                // Kinds 1, 2 and 3 pick entries 0, 1 and 2 of the table. This relies on IsPlain
                // being true for those three kinds alone; a further plain kind would need its own
                // label here.
                menu.Act(Key::F1, Kinds[kind - 1], [this] { TakeHatchKind(); });
            } else if (hatch.IsAssociative()) {
                menu.Act(Key::F1, lbl::HatchAssociative, [this] { TakeHatchKind(); });
            } else {
                menu.On(Key::F1, [this] { TakeHatchKind(); });
            }
            menu.Act(Key::F2, Caption(std::string(hatch.pattern.view())), [this] { TakeHatchPattern(); });
            menu.Act(Key::F3, lbl::ScaleKey, [this] { TakeHatchScale(); });
            menu.Act(Key::F4, lbl::HatchAngleKey, [this] { TakeHatchAngle(); });
            menu.Act(Key::F5, lbl::HatchOriginKey, [this] { TakeHatchOrigin(); });
            menu.Act(Key::F7, hatch.boundaryVisible ? lbl::HatchBoundaryOn : lbl::HatchBoundaryOff,
                     [this] { TellHatchBoundary(); });
            // The table is static, so the lambdas may keep a reference to its rows after the loop
            // has ended. The switches show the bits of the picked entity, not the current hatch
            // options.
            for (const auto& follow : HatchFollows) {
                menu.Act(
                    follow.key, follow.label, [this, &follow] { TakeHatchFollow(follow); },
                    SwitchLook((ent_.hatchFollows & follow.bit) != 0));
            }
            menu.Act(Key::ShiftF8, lbl::TakeAll, [this] { TakeWholeHatch(); });
        }
        menu.Exit([this] { BackToPick(); });
        return AskPoint(menu, msg::IdentifyNext, [this](Point p) {
            // The step is reset before the pick, so that the next menu fits whatever is found at
            // the new point. The style and wall menus do the same.
            step_ = Step::Pick;
            PickAt(p);
        });
    }

    void TakeHatchKind() {
        const THatchDefRec& hatch = *hatch_;
        const int kind = hatch.kind, rule = static_cast<int>(hatch.islandRule);
        HatchVars& vars = Vars().hatch;
        if (hatch.IsPlain()) {
            vars.style = static_cast<HatchStyle>(kind);
        } else if (kind == THatchDefRec::Associative) {
            // Island rules 1, 2 and 3 become styles 11, 12 and 13; a rule outside that range
            // becomes 11. The plain kinds above are used as style values without an offset, so the
            // numbers of HatchStyle must keep to both series.
            vars.style = static_cast<HatchStyle>(rule >= 1 && rule <= 3 ? 10 + rule : 11);
            vars.boundaryVisible = hatch.boundaryVisible != 0;
        } else {
            vars.style = HatchStyle::Normal;
        }
        // The settings are already written at this point; quiet_ holds back just the message.
        if (quiet_) return;
        static constexpr Msg Said[] = {msg::HatchesNormal, msg::HatchesOutermost, msg::HatchesIgnore,
                                       msg::HatchesAssociative};
        // The range test keeps the index within the four messages: kind 4 reads entry 3, the
        // associative one.
        if (kind >= 1 && kind <= 4) return wrterri(Said[kind - 1]);
        wrterr("");
    }

    void TakeHatchPattern() {
        Vars().hatch.pattern = std::string(hatch_->pattern.view());
        if (!quiet_) WrtReport(M(msg::HatchPatternTaken) + Vars().hatch.pattern);
    }

    void TakeHatchScale() {
        Vars().hatch.scale = hatch_->scale;
        if (!quiet_) WrtReport(M(msg::HatchScaleTaken) + cvrllst(hatch_->scale));
    }

    void TakeHatchAngle() {
        Vars().hatch.angle = hatch_->angle;
        if (!quiet_) WrtReport(M(msg::HatchAngleTaken) + FormatAngle(hatch_->angle, AngleKind::Absolute, Vars().units));
    }

    void TakeHatchOrigin() {
        Vars().hatch.origin = hatch_->origin;
        if (!quiet_) WrtReport(msg::HatchOriginTaken);
    }

    void TellHatchBoundary() {
        // This just tells the state. The current boundary setting is written by TakeHatchKind, and
        // there for an associative hatch alone.
        if (!quiet_) WrtReport(hatch_->boundaryVisible ? msg::HatchBoundaryShown : msg::HatchBoundaryHidden);
    }

    // One row ties together a key, its label, the bit that is read from the entity and written to
    // the options, and the two messages. A new row in the table below therefore gets both its key
    // and its place in TakeWholeHatch.
    struct HatchFollow {
        Key key;
        Label label;
        std::uint8_t bit;
        Msg on, off;
    };
    static constexpr HatchFollow HatchFollows[] = {
        {Key::F8, lbl::HatchMoves, HatchFollowsOrigin, msg::HatchFollowsOriginOn, msg::HatchFollowsOriginOff},
        {Key::F9, lbl::HatchTurns, HatchFollowsAngle, msg::HatchFollowsAngleOn, msg::HatchFollowsAngleOff},
        {Key::F10, lbl::HatchGrows, HatchFollowsScale, msg::HatchFollowsScaleOn, msg::HatchFollowsScaleOff},
    };

    void TakeHatchFollow(const HatchFollow& follow) {
        std::uint8_t& options = Vars().hatch.options;
        const bool on = (ent_.hatchFollows & follow.bit) != 0;
        // Changes one bit and keeps the others, in both directions: with options at 7 and a bit of
        // value 2 that is off in the entity, the result is 5.
        options = on ? options | follow.bit : options & ~follow.bit;
        if (!quiet_) WrtReport(on ? follow.on : follow.off);
    }

    void TakeWholeHatch() {
        // Holds back the single messages so that one summary remains at the end. It has to go back
        // to false afterwards, or later adoptions would give no confirmation.
        quiet_ = true;
        TakeHatchKind();
        TakeHatchPattern();
        TakeHatchScale();
        TakeHatchAngle();
        TakeHatchOrigin();
        TellHatchBoundary();
        for (const auto& follow : HatchFollows) TakeHatchFollow(follow);
        quiet_ = false;
        WrtReport(msg::HatchAllTaken);
    }

    void BackToPick() {
        // Writes the entity's information again, because the submenu has replaced it with its own
        // values. The entity stays picked, so its keys return with the next menu.
        ShowEntityInfo(ent_, traits_);
        step_ = Step::Pick;
    }

    // The menus of a wall line

    void EnterStyleMenu() {
        ShowStyleValues();
        step_ = Step::Style;
    }

    void ShowStyleValues() {
        WrtReport(StyleValuesText(ent_, traits_));
        if (ent_.kind == EntityKind::Line || IsArcKind(ent_.kind)) {
            // Set before ShowLineInfo writes the measures of a line or arc. For other kinds the
            // branch below restores the saved mode; otherwise Finish or the destructor does.
            Vars().input.coordinateMode = 0;
            ShowLineInfo(ent_, traits_);
        } else {
            Vars().input.coordinateMode = savedCoordinateMode_;
        }
    }

    Next AskStyle() {
        Menu menu(lbl::Identify);
        const std::string colour = ColourName(ent_.colour);
        menu.Act(Key::F1, Caption(Padded(GetEntTypeName(ent_, NameLength::Short), TypeNameLength)),
                 [this] { ShowStyleValues(); });
        menu.Act(Key::F2, Caption(colour, colour), [this] { AdoptColour(); });
        menu.Act(Key::F3, Caption(LineTypeOfDrawing(CurrentDrawing(), ent_.lineType).name),
                 [this] { AdoptLineType(); });
        StyleKeys(menu, Key::F4, Key::F5, Key::F6, Key::F7, Key::F8);
        menu.Act(Key::ShiftF8, lbl::TakeAll, [this] {
            quiet_ = true;
            AdoptColour();
            AdoptLineType();
            // The same traits that decide which keys StyleKeys offers decide what is taken here,
            // so a property the entity doesn't have leaves the current setting alone. The two
            // lists must be kept in step.
            if (traits_.hasSpacing) AdoptSpacing();
            if (traits_.hasWeight) AdoptWeight();
            if (traits_.hasOvershoot) AdoptOvershoot();
            if (traits_.ShowsBase()) AdoptBaseZ();
            if (traits_.ShowsHeight()) AdoptHeightZ();
            quiet_ = false;
            WrtReport(msg::WallLineStyleTaken);
        });
        menu.Exit([this] { BackToPick(); });
        return AskPoint(menu, msg::IdentifyNext, [this](Point p) {
            step_ = Step::Pick;
            PickAt(p);
        });
    }

    void EnterWallLineMenu() {
        ShowWallWidth();
        step_ = Step::WallLine;
    }

    bool PartnerDiffers() const { return partner_ && partner_->differs; }

    void ShowWallWidth() {
        // A line without a partner is reported with a width of 0. The partner's colour and weight
        // follow when they differ from those of the picked line.
        std::string text = M(msg::WallWidthIs) + cvdisst(partner_ ? partner_->width : 0, Distances());
        if (PartnerDiffers()) text += "   " + PartnerValues();
        WrtReport(text);
    }

    std::string PartnerValues() const {
        if (!partner_) return {};
        return M(msg::ColourTakenIs) + ColourName(partner_->colour) + M(msg::PartnerWeightIs) +
               cvintst(partner_->weight);
    }

    Next AskWallLine() {
        Menu menu(lbl::Identify);
        menu.Act(Key::F1, lbl::WallWidth, [] {});
        if (PartnerDiffers()) {
            menu.Act(Key::F2, lbl::SideStyle, [this] {
                WrtReport(PartnerValues());
                step_ = Step::WallSide;
            });
        }
        menu.Act(Key::ShiftF8, lbl::TakeAll, [this] {
            // The drawing mode changes to walls when the partner doesn't differ, which includes a
            // line that has no partner.
            if (!PartnerDiffers()) {
                Vars().walls.mode = DrawingMode::Walls;
                Vars().walls.objects = false;
            }
            WrtReport(msg::WallLinesTaken);
        });
        menu.Exit([this] { BackToPick(); });
        return AskPoint(menu, msg::IdentifyNext, [this](Point p) {
            step_ = Step::Pick;
            PickAt(p);
        });
    }

    Next AskWallSide() {
        // Refers to the drawing's own setting, so the keys change it directly and the lambdas
        // don't depend on a local value that ends with this method. The next Prompt builds the
        // menu anew and shows the switches in their new position.
        bool& outside = Vars().walls.side.outside;
        Menu menu(lbl::Identify);
        menu.Act(
            Key::F1, lbl::InnerFace,
            [this, &outside] {
                outside = false;
                WrtReport(PartnerValues());
            },
            SwitchLook(!outside));
        menu.Act(
            Key::F2, lbl::OuterFace,
            [this, &outside] {
                outside = true;
                WrtReport(PartnerValues());
            },
            SwitchLook(outside));
        menu.Act(Key::F4, lbl::ByColour, [] {});
        menu.Act(Key::F5, lbl::WallSideLines, [] {});
        menu.Act(Key::ShiftF8, lbl::TakeAll, [] { WrtReport(msg::WallSideTaken); });
        // Goes back one level to the wall menu, not to picking as in the other submenus.
        menu.Exit([this] {
            ShowEntityInfo(ent_, traits_);
            step_ = Step::WallLine;
        });
        return AskPoint(menu, msg::IdentifyNext, [this](Point p) {
            step_ = Step::Pick;
            PickAt(p);
        });
    }

    // The article menu

    Next AskArticle() {
        Menu menu(lbl::Identify);
        const std::size_t prefix = M(msg::ArticlePrefix).size();
        // At most 19 articles get a key, F1 onwards: with 25 found, the last 6 are not offered.
        const int count = std::min<int>(ArticleKeyCount, static_cast<int>(articles_.size()));
        for (int i = 0; i < count; ++i) {
            const TAttribRec& attribute = articles_[static_cast<std::size_t>(i)];
            // The prefix is sure to be there, since ArticleAttributes kept just names that start
            // with it. A 10-character name with a 4-character prefix leaves a code of 6.
            const std::string code = std::string(attribute.name.view()).substr(prefix);
            // An article unknown to the lookup appears under the first 8 characters of its code;
            // the hint shows the code in full.
            const std::string caption = LookupArticle(code).value_or(code.substr(0, ArticleCaptionLength));
            const Key key = FunctionKey(i + 1);
            menu.Act(key, Caption(caption, code),
                     [this, address = attribute.addr, code] { TakeArticle(address, code); });
        }
        menu.Exit([this] { step_ = Step::Pick; });
        // A point does nothing in this menu and leaves the step unchanged, so another entity can
        // be picked after leaving it.
        return AskPoint(menu, msg::IdentifyNext, [](Point) {}, {.view = CurrentDrawing().Vars().view.projection});
    }

    void TakeArticle(lgl_addr address, const std::string& code) {
        // Reads the attribute afresh by its address and gives up without a message if it is gone
        // or is no article, instead of relying on the record copied at the pick.
        const auto attribute = atr_get(address);
        if (!attribute || attribute->kind != AttribKind::Article) return;
        const Article& article = attribute->article;
        // The report follows just when the article was made current. It joins number and variant
        // with a point, so number 120 with variant 3 reads "120.3".
        if (!SetActArticle(CurrentDrawing(), code, article, MakeActive::Yes)) return;
        WrtReport(M(msg::ArticleIs) + std::string(article.description.view()) + M(msg::ArticleNumberIs) +
                  std::string(article.number.view()) + "." + std::string(article.variant.view()));
    }

    const int savedCoordinateMode_;
    Step step_ = Step::Pick;
    bool allLayers_ = true;
    // Tells whether ent_ and the members derived from it may be offered in the menu. It is
    // separate from highlighted_, which records just that something on the screen still has to be
    // reset.
    bool picked_ = false;
    bool highlighted_ = false;
    bool quiet_ = false;
    // A copy taken at the pick, so the keys and messages show the values the entity had at that
    // moment.
    TEntityRec ent_;
    IdentifyTraits traits_;
    std::optional<WallLinePartner> partner_;
    std::optional<THatchDefRec> hatch_;
    std::vector<TAttribRec> articles_;
};

}  // namespace

void RegisterIdentify() { RegisterState<IdentifyState>(StateId::Identify); }

}  // namespace zk
