/*
 * Fills and opens the popup menus for a picked entity and for a lamp, and carries out the chosen
 * item. RegisterPopupMenus puts the openers behind the engine's hooks; they run from the event
 * loop and clear the Picked selection set once the menu has closed. IdentifyLines and HatchLines
 * pair a shown text with an Adopt value, BuildEntityMenu turns the pairs into actions, and
 * AdoptEntityProperty copies the matching value into the drawing's current settings. Handlers that
 * work on the entity hold its address and read the record again when triggered.
 */
#include "mainwindow/menus/popup_menus.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <utility>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "display/draw_entity.h"
#include "display/light_markers.h"
#include "drawwindow/properties/messages.h"
#include "drawwindow/properties/properties_dialog.h"
#include "edit2d/identify/identify_traits.h"
#include "engine/cursor/cursor.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/status/status_line.h"
#include "fileio/edit_sessions.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/help/documents.h"
#include "mainwindow/help/messages.h"
#include "mainwindow/menus/plot_menu.h"
#include "mainwindow/menus/popup_messages.h"
#include "model3d/vertices/polygon_vertices.h"
#include "platform/desktop.h"
#include "plot/layout/detail_rects.h"
#include "text/objects/text_object.h"
#include "view3d/ui/material_dialogs.h"
#include "view3d/ui/object_viewer.h"
#include "view3d/ui/shading_settings_dialog.h"

namespace zk {
namespace {

// Limits for shown texts: 80 for a property line, 255 for links and for the layer and colour
// lines. PropertyLength also bounds the font name that AdoptLettering stores.
constexpr std::size_t PropertyLength = 80, LinkLength = 255;
constexpr int ShowLinkedViewCode = 406;

std::string Cut(std::string text, std::size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

// A linked file that has moved with the drawing is found beside it.
std::string LinkedFileName(std::string_view value) {
    const FilePath named(std::string(Trim(value)));
    if (FileExists(named)) return named.string();
    if (const Drawing* drawing = FindCurrentDrawing()) {
        // Only the file name of the stored path is joined to the drawing's folder: a link to
        // jobs/a/plan.pdf in a drawing kept in work/b is looked for as work/b/plan.pdf.
        const FilePath beside = drawing->Path().parent_path() / WithSlashes(named).filename();
        if (FileExists(beside)) return beside.string();
    }
    // With neither file present the name comes back as stored, apart from the trimming, so the
    // menu can still show what the entity links to.
    return named.string();
}

// The picked entity is shown highlighted while its menu is open, and no longer.
void ClearLinkHighlight() {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    // The members have to be read before ssClear empties the set, or no address would be left
    // whose highlight could be switched off. A member that can no longer be read is passed over.
    for (const lgl_addr address : SsMembers(*drawing, SelectionSet::Picked)) {
        if (auto ent = ent_get(address)) hi_lite(false, *ent, {.keepInSet = false, .recorded = false});
    }
    ssClear(SelectionSet::Picked);
    drawing->Vars().session.linkHighlighted = false;
}

// The lines show names, values and addresses as they are, so an "&" marks no key.
QAction* AddLine(QMenu& menu, const std::string& text) {
    // Qt shows "&&" as a single "&", so "Doors & Windows" appears unchanged. Submenu titles do not
    // come through here, and an "&" in their messages still marks a key.
    return menu.addAction(ToQString(text).replace('&', QStringLiteral("&&")));
}

}  // namespace

// Appends to the menu without clearing it, so the caller passes an empty one. The handlers run
// after this function has returned and therefore capture by value. Passing the action as the
// context object ends each connection together with its action.
void BuildEntityMenu(QMenu& menu, const TEntityRec& ent) {
    // The test relies on the order of the enumerators: a kind inserted between Wall and CutOut
    // gets the properties item too.
    if (ent.kind >= EntityKind::Wall && ent.kind <= EntityKind::CutOut) {
        const std::string caption = GetEntTypeName(ent, NameLength::Long) + GetMsg(msg::PropertiesTitle);
        QAction* properties = AddLine(menu, caption);
        QObject::connect(properties, &QAction::triggered, properties, [address = ent.addr] {
            if (const auto picked = ent_get(address)) ShowForEntity(*picked);
            ClearLinkHighlight();
        });
        menu.addSeparator();
    }
    QMenu* identify = menu.addMenu(ToQString(GetMsg(msg::IdentifySubmenu)));
    for (const auto& [text, adopt] : IdentifyLines(ent)) {
        QAction* line = AddLine(*identify, text);
        if (adopt == Adopt::Nothing) {
            line->setEnabled(false);
        } else {
            QObject::connect(line, &QAction::triggered, line, [address = ent.addr, adopt] {
                if (const auto picked = ent_get(address)) AdoptEntityProperty(*picked, adopt);
                ClearLinkHighlight();
            });
        }
        // Sets the first line, the entity's kind, apart from its properties. A separator counts as
        // an action itself, so the size goes from 1 to 2 here, is 3 after the next line, and the
        // test holds just once.
        if (identify->actions().size() == 1) identify->addSeparator();
    }
    // An entity without a hatch definition gives an empty list, and the submenu is then left out
    // altogether.
    if (const std::vector<IdentifyLine> hatch = HatchLines(ent); !hatch.empty()) {
        identify->addSeparator();
        QMenu* hatchMenu = identify->addMenu(ToQString(GetMsg(msg::HatchSubmenu)));
        for (const auto& [text, adopt] : hatch) {
            if (adopt == Adopt::WholeHatch) hatchMenu->addSeparator();
            QAction* line = AddLine(*hatchMenu, text);
            QObject::connect(line, &QAction::triggered, line, [address = ent.addr, adopt] {
                if (const auto picked = ent_get(address)) AdoptEntityProperty(*picked, adopt);
                ClearLinkHighlight();
            });
        }
    }
    menu.addSeparator();

    const EntityLinks links = LinksOf(ent);
    const std::string none = GetMsg(msg::NoLink);
    QAction* view = AddLine(*menu.addMenu(ToQString(GetMsg(msg::LinkedView))), links.view);
    // LinksOf fills a missing link with this same message, so comparing the texts tells whether
    // there is something to open. Both places must keep using the same message.
    view->setEnabled(links.view != none);
    // Unlike its neighbours this handler takes no address and only sends the key code. The
    // highlight is cleared by OpenEntityMenu after the menu has closed.
    QObject::connect(view, &QAction::triggered, view, [] { SendMenuKey(Key{ShowLinkedViewCode}); });
    for (const auto& [title, link] :
         {std::pair{msg::LinkedAddress, links.url}, std::pair{msg::LinkedFile, links.file}}) {
        QAction* open = AddLine(*menu.addMenu(ToQString(GetMsg(title))), link);
        open->setEnabled(link != none);
        // The link is captured as a copy, since the local links object is gone by the time the
        // user clicks.
        QObject::connect(open, &QAction::triggered, open, [link] {
            ClearLinkHighlight();
            OpenStoredLink(link);
        });
    }

    QAction* view3d = AddLine(menu, GetMsg(msg::ViewIn3d));
    QObject::connect(view3d, &QAction::triggered, view3d, [address = ent.addr] {
        ClearLinkHighlight();
        (void)ViewDrawing(CurrentDrawing(), address);
    });
    const bool byColour = CurrentDrawing().Vars().viewer.objectsByMaterial;  // materials by colour, else by layer
    // Gives two items: the first is for the entity alone, the second for its colour or its layer,
    // depending on how the viewer assigns materials. Caption and mode are chosen by the same flag
    // so that they agree.
    for (const auto& [text, mode] : {std::pair{msg::MaterialOfEntity, AssignMode::Entity},
                                     std::pair{byColour ? msg::MaterialOfColour : msg::MaterialOfLayer,
                                               byColour ? AssignMode::Colour : AssignMode::Layer}}) {
        QAction* assign = AddLine(menu, GetMsg(text));
        QObject::connect(assign, &QAction::triggered, assign, [address = ent.addr, mode] {
            ClearLinkHighlight();
            ShowMaterialAssignment(CurrentDrawing(), mode, address);
        });
    }
    if (ent.kind == EntityKind::Polygon || ent.kind == EntityKind::Slab) {
        menu.addSeparator();
        QAction* convert = AddLine(menu, GetMsg(msg::ConvertToPolylineItem));
        QObject::connect(convert, &QAction::triggered, convert, [address = ent.addr] {
            ClearLinkHighlight();
            ssClear(SelectionSet::Exploded);
            if (auto picked = ent_get(address)) ReplaceByPolyline(*picked);
        });
    }
    if (IsTextObjectKind(ent.kind)) {
        menu.addSeparator();
        QAction* explode = AddLine(menu, GetMsg(msg::ExplodeTextItem));
        QObject::connect(explode, &QAction::triggered, explode, [address = ent.addr] {
            ClearLinkHighlight();
            if (const auto picked = ent_get(address)) ExplodeTextObject(*picked);
        });
    }
    if (ent.kind == EntityKind::SymbolRef) {
        menu.addSeparator();
        QAction* edit = AddLine(menu, GetMsg(msg::EditSymbolInWindowItem));
        QObject::connect(edit, &QAction::triggered, edit, [address = ent.addr] {
            ClearLinkHighlight();
            const auto picked = ent_get(address);
            // Two lookups may fail here, the entity and then the symbol it refers to; in either
            // case no window is opened.
            if (const auto symbol = picked ? sym_get(picked->symbolRef.symbol) : std::nullopt)
                EditSymbolInWindow(*symbol);
        });
    }

    if (ent.kind == EntityKind::Text || ent.kind == EntityKind::AttribText || ent.kind == EntityKind::SymbolRef ||
        ent.kind == EntityKind::XRef || ent.kind == EntityKind::PlainText || ent.kind == EntityKind::RichText) {
        menu.addSeparator();
        // These lines only report the entity's state, so they are disabled and have no handler.
        AddLine(menu, GetMsg(msg::FixedTextIs) + GetMsg(ent.fixedText ? msg::SwitchedOn : msg::SwitchedOff))
            ->setEnabled(false);
        // Symbol and external references get only the fixed-text line; the clipping and scale
        // lines are for the text kinds.
        if (ent.kind != EntityKind::SymbolRef && ent.kind != EntityKind::XRef) {
            AddLine(menu, GetMsg(msg::ClippedIs) + GetMsg(ent.clipExempt ? msg::ClipExempt : msg::ClipApplies))
                ->setEnabled(false);
            AddLine(menu, GetMsg(msg::ScaleDependentIs) + GetMsg(ent.plotSized ? msg::SwitchedOn : msg::SwitchedOff))
                ->setEnabled(false);
        }
    }
}

void BuildLampMenu(QMenu& menu, Drawing& drawing, std::size_t lamp) {
    AddLine(menu, LampDescription(drawing, lamp))->setEnabled(false);
    menu.addSeparator();
    QAction* edit = AddLine(menu, GetMsg(msg::EditLampItem));
    // Captures the lamp's index but not the drawing, whose reference might no longer hold at the
    // click; the current drawing is looked up again, and without one nothing happens.
    QObject::connect(edit, &QAction::triggered, edit, [lamp] {
        ClearLinkHighlight();
        if (Drawing* current = FindCurrentDrawing()) (void)RunShadingSettings(*current, lamp);
    });
}

namespace {

void OpenEntityMenu() {
    Drawing* drawing = FindCurrentDrawing();
    const std::vector<lgl_addr> picked = drawing ? SsMembers(*drawing, SelectionSet::Picked) : std::vector<lgl_addr>{};
    // Only the first picked entity gets a menu, even when the set holds more. With no drawing, no
    // member or an unreadable record the menu stays empty and is not opened.
    const auto ent = picked.empty() ? std::nullopt : ent_get(picked.front());
    QMenu menu;
    if (ent) {
        // The highlight works on a copy, so the menu is built from the record exactly as it was
        // read.
        TEntityRec shown = *ent;
        hi_lite(true, shown, {.keepInSet = false, .recorded = false});
        BuildEntityMenu(menu, *ent);
    }
    if (!menu.isEmpty()) menu.exec(QCursor::pos());
    // A chosen item has done its work by now; a menu closed without a choice leaves nothing that looks selected.
    ClearLinkHighlight();
}

void OpenLampMenu(std::size_t lamp) {
    Drawing* drawing = FindCurrentDrawing();
    QMenu menu;
    if (drawing) BuildLampMenu(menu, *drawing, lamp);
    if (!menu.isEmpty()) menu.exec(QCursor::pos());
    ClearLinkHighlight();
}

// What a text, an attribute text or a plain-text object is lettered with.
struct Lettering {
    std::string font;
    FontKind fontKind = FontKind::Shx;
    // Points into the entity record that LetteringOf was given, so a Lettering must not outlive
    // that record. It is null for SHX fonts and for plain-text objects.
    const TTFProperties* trueType = nullptr;
    double size = 0, angle = 0, slant = 0, aspect = 1;
    int weight = 1;
};

// Brings two ways of storing lettering into one form: text kinds hold it in the record itself, a
// plain-text object in its attached object. For other kinds the empty result makes IdentifyLines
// show the general properties instead, and AdoptEntityProperty leaves the text settings alone.
std::optional<Lettering> LetteringOf(const TEntityRec& ent) {
    if (IsTextKind(ent.kind)) {
        const TextPart& text = ent.text;
        return Lettering{.font = std::string(TrimRight(text.fontName.view())),
                         .fontKind = text.trueType ? FontKind::TrueType : FontKind::Shx,
                         .trueType = text.trueType ? &text.ttf : nullptr,
                         .size = text.size,
                         .angle = text.angle,
                         .slant = text.slant,
                         .aspect = text.aspect,
                         .weight = ent.weight};
    }
    // The cast also gives null when the object is of another class, so a plain-text record without
    // a fitting object counts as having no lettering.
    const auto* object = ent.kind == EntityKind::PlainText ? dynamic_cast<const TZKRTFText*>(ObjectOf(ent)) : nullptr;
    if (!object) return std::nullopt;
    const TextObjectLettering& lettering = object->Lettering();
    return Lettering{.font = object->GetFontName(),
                     .fontKind = lettering.fontKind,
                     .size = lettering.size,
                     .angle = object->Parameters().angle,
                     .slant = lettering.slant,
                     .aspect = lettering.aspect,
                     .weight = lettering.weight};
}

void AdoptLettering(Drawing& drawing, const TEntityRec& ent, const Lettering& text, Adopt property) {
    TextVars& current = drawing.Vars().text;
    switch (property) {
    case Adopt::Font:
        current.font = text.font.substr(0, PropertyLength);
        current.fontKind = text.fontKind;
        // Where the lettering brings no TrueType properties, the current ones stay as they are.
        if (text.trueType) current.trueType = *text.trueType;
        break;
    case Adopt::Size:
        // A text object that keeps its size on paper gives its size in the drawing, and makes new texts do the same.
        if (ent.kind == EntityKind::PlainText && ent.plotSized) {
            current.size = ScaleByDrawingScale(drawing, text.size);
            current.sizeOnPaper = current.scaleDependent = true;
        } else {
            current.size = text.size;
        }
        break;
    case Adopt::Angle: current.angle = text.angle; break;
    case Adopt::TextWeight: current.weight = text.weight; break;
    case Adopt::Slant: current.slant = text.slant; break;
    case Adopt::Aspect: current.aspect = text.aspect; break;
    default: break;
    }
}

// The current hatch settings take over the kind, pattern, placement and switches of the entity's hatch.
void AdoptHatchProperty(HatchVars& current, const THatchDefRec& hatch, Adopt property) {
    const bool all = property == Adopt::WholeHatch;
    const int kind = hatch.kind, islands = static_cast<int>(hatch.islandRule);
    // An island rule outside 1 to 3 is not taken over as it stands; the associative styles below
    // then fall back to 11.
    const bool knownIslands = islands >= 1 && islands <= 3;
    if (all || property == Adopt::HatchKind) {
        if (hatch.IsPlain()) {
            current.style = static_cast<HatchStyle>(kind);
        } else if (kind == THatchDefRec::Associative) {
            // Associative styles are the island rule plus 10: rule 2 gives style 12, and an
            // unknown rule such as 0 gives 11.
            current.style = static_cast<HatchStyle>(knownIslands ? islands + 10 : 11);
            current.boundaryVisible = hatch.boundaryVisible != 0;
        } else {
            current.style = HatchStyle::Normal;
        }
    }
    if (all || property == Adopt::HatchPattern) current.pattern = std::string(TrimRight(hatch.pattern.view()));
    if (all || property == Adopt::HatchScale) current.scale = hatch.scale;
    if (all || property == Adopt::HatchAngle) current.angle = hatch.angle;
    if (all || property == Adopt::HatchOrigin) current.origin = hatch.origin;
    if (all || property == Adopt::HatchIslands) {
        // Read only now because a whole hatch has just set the style above, and the island rule
        // has to fit that new style rather than the previous one.
        const int style = static_cast<int>(current.style);
        const int plain = kind % 10;
        // Styles 1 to 3 stay in that range and take the last digit of the picked kind: a kind of
        // 12 gives style 2, while a last digit outside 1 to 3 changes nothing. A style outside 1
        // to 3 goes to 11, 12 or 13 by the picked island rule.
        if (style >= 1 && style <= 3) {
            if (plain >= 1 && plain <= 3) current.style = static_cast<HatchStyle>(plain);
        } else {
            current.style = static_cast<HatchStyle>(knownIslands ? islands + 10 : 11);
        }
    }
    if (all || property == Adopt::HatchBoundary) current.boundaryVisible = hatch.boundaryVisible != 0;
}

// Whatever part of a dimension was clicked, new dimensions take on all that it stores. Sizes kept on paper become
// sizes in the drawing.
void AdoptDimensionSettings(Drawing& drawing, const DimensionPart& dim, bool onPaper, DimensionVars& current) {
    // Lengths passed through this helper are scaled only for a dimension that keeps its sizes on
    // paper. Slant, aspect and weight are no lengths and are copied directly.
    const auto size = [&](double value) { return onPaper ? ScaleByDrawingScale(drawing, value) : value; };
    DimensionTextVars& text = current.text;
    text.font = std::string(TrimRight(dim.dimfont.view()));
    text.fontKind = dim.dmwinfont ? FontKind::TrueType : FontKind::Shx;
    text.size = size(dim.dmtxtsz);
    text.weight = dim.dmtxtwt;
    text.slant = dim.dmslnt;
    text.aspect = dim.dmaspt;
    text.colour = dim.dimtxtclr;
    text.gap = size(dim.txtoff);
    text.horizontalInside = dim.dimtih;
    text.horizontalOutside = dim.dimtoh;
    text.aboveLine = dim.dimtad;
    // These properties go into the drawing's text settings, the same place AdoptLettering writes
    // to, so a dimension with a TrueType font changes them for new texts as well.
    if (dim.dmwinfont) drawing.Vars().text.trueType = dim.dmttfprops;

    DimensionLineVars& lines = current.lines;
    lines.suppressFirst = dim.dimse1;
    lines.suppressSecond = dim.dimse2;
    lines.firstOffset = size(dim.dmexo1);
    lines.secondOffset = size(dim.dmexo2);
    lines.extension = size(dim.dmexe);
    lines.overshoot = size(dim.dmovr);
    lines.increment = size(dim.dmdli);
    lines.din = dim.dinstd;

    DimensionTerminatorVars& ends = current.terminators;
    ends.kind = dim.dimtic;
    ends.size = dim.dmarrsz;
    ends.arrowRatio = dim.arratio;
    ends.filled = dim.filledarrow;
    ends.tickWeight = dim.dmticwt;
    ends.colour = dim.dimticclr;

    current.tolerance.show = dim.dimtol;
    current.tolerance.showLimits = dim.dimlim;
    current.tolerance.plus = dim.dmtolp;
    current.tolerance.minus = dim.dmtolm;

    DimensionUnitVars& units = current.ownUnits;
    units.unitSystem = dim.dmunits;
    units.hideUnitMarks = dim.dmunitmark;
    units.stackedFractions = dim.dmstack;
    units.accuracy = dim.dmaccur;
    units.fixedDecimals = dim.dmshowdec;
    units.decimalPlaces = dim.dmdecimals;
    current.direction = dim.dmangmode;
}

// A generated entity of an exploded text object becomes an entity of the drawing, on the object's layer.
void AddExplodedPart(const TEntityRec& object, TEntityRec& generated, const TWalkContext& at) {
    // The layer is read anew for every part and stored right after the copy, so the next part
    // starts from the layer as this one left it.
    auto layer = DbGetLayer(*object.drawing, object.layer);
    if (!layer) return;
    auto copy = DbCopyEntity(*layer, generated);
    if (!copy) return;
    lyr_put(*layer);
    // The walk hands over the entity together with the matrix that puts it in place; an identity
    // matrix would move nothing, so the transform is skipped.
    if (!mat_isident(at.matrix)) TransformEntityByKind(*copy, at.matrix);
    // The parts of an object that keeps its size on paper must keep theirs too. The generated size
    // is converted to a paper size as the flag is set, since the flag alone would give the same
    // number another meaning.
    if (object.plotSized && IsTextKind(copy->kind)) {
        copy->plotSized = true;
        copy->text.size = ToPaperSize(*object.drawing, copy->text.size);
    }
    // The transform and the size change have only touched the record in memory; this call stores
    // them, and drawing waits until it has succeeded.
    if (!ent_update(*copy)) return;
    ent_draw_dl(*copy, DrawMode::Draw);
}

}  // namespace

// Only adds the parts: the text object stays in the drawing, and neither erasing nor a journal
// stop point happens here. ExplodeTextObject does the complete replacement. The record is read
// again by its address, so what counts is the stored entity and not the one passed in.
void ExplodeTextObjectParts(const TEntityRec& ent) {
    const auto picked = ent_get(ent.addr);
    if (!picked || !dynamic_cast<TZKRTFText*>(ObjectOf(*picked))) return;
    DrawPipe pipe;
    ForEachWithTransform(
        *picked, pipe, Representation::OnlyPlan, {},
        [&](TEntityRec& generated, const TWalkContext& at) { AddExplodedPart(*picked, generated, at); });
}

void ExplodeTextObject(const TEntityRec& ent) {
    auto* text = dynamic_cast<TZKRTFText*>(ObjectOf(ent));
    if (!text) return;
    // Comes before the frame is switched off, while the object's geometry is still that of the
    // text on the screen.
    ent_draw_dl(ent, DrawMode::Erase);
    TEntityRec picked = ent;
    {
        // The frame is a drawing of its own once the text stands alone. The object is erased as it is stored, since
        // the journal keeps it for the undo.
        const bool framed = std::exchange(text->Parameters().frame, false);
        // Runs at the end of the inner block, also when the walk throws. The frame flag is back
        // and the frameless geometry dropped before ent_del below sees the object, so the inner
        // block must close before the deletion.
        const Finally restored([&] {
            text->Parameters().frame = framed;
            text->ClearGeometry(Clearing::Stale);
        });
        // Geometry made earlier may still contain the frame; clearing it makes the walk generate
        // the parts with the flag switched off.
        text->ClearGeometry(Clearing::Stale);
        DrawPipe pipe;
        ForEachWithTransform(
            picked, pipe, Representation::OnlyPlan, {},
            [&](TEntityRec& generated, const TWalkContext& at) { AddExplodedPart(picked, generated, at); });
    }
    ent_del(picked);
    StopGroupOnLayer(*picked.drawing, picked.layer);
    // Placed once, after the parts are added and the object is deleted, so that both changes lie
    // before the same stop point.
    picked.drawing->Journal().PlaceStopPoint();
}

// The kind always comes first, which BuildEntityMenu relies on when it puts a separator after the
// first line. Layer and colour follow, then either the lettering or the general properties.
std::vector<IdentifyLine> IdentifyLines(const TEntityRec& ent) {
    const Drawing& drawing = *ent.drawing;
    const UnitFormats& units = drawing.Vars().units;
    std::string kind = GetEntTypeName(ent, NameLength::Long);
    // References also show what they refer to, reduced to the last part of the path: a symbol
    // stored as doors/single adds " - single".
    if (ent.kind == EntityKind::SymbolRef) {
        kind += " - " + std::string(Trim(WithSlashes(FilePath(ent.symbolRef.name.str())).filename().string()));
    } else if (ent.kind == EntityKind::XRef) {
        kind += " - " + std::string(Trim(WithSlashes(FilePath(GetXRefDisplayName(ent))).filename().string()));
    }
    std::vector<IdentifyLine> lines{
        {Cut(kind, PropertyLength), ent.kind == EntityKind::Dimension ? Adopt::Kind : Adopt::Nothing}};
    // The line is left out when the layer cannot be read, so the lines after the first have no
    // fixed position.
    if (const auto layer = DbGetLayer(CurrentDrawing(), ent.layer)) {
        lines.push_back({Cut(GetMsg(msg::OnLayer) + GetFullLayerName(*layer), LinkLength), Adopt::Layer});
    }
    lines.push_back(
        {Cut(GetMsg(msg::InColour) + std::string(TrimRight(ThePalette().GetPaletteColorName(ent.colour))), LinkLength),
         Adopt::Colour});

    const auto add = [&](Msg what, const std::string& value, Adopt adopt) {
        lines.push_back({Cut(GetMsg(what) + value, PropertyLength), adopt});
    };
    if (const std::optional<Lettering> text = LetteringOf(ent)) {
        add(msg::TextFont, text->font, Adopt::Font);
        add(msg::TextSize, DisToTextFine(text->size, units.distance), Adopt::Size);
        add(msg::TextAngle, FormatAngle(text->angle, AngleKind::Absolute, units), Adopt::Angle);
        add(msg::TextWeight, std::to_string(text->weight), Adopt::TextWeight);
        add(msg::TextSlant, FormatAngle(text->slant, AngleKind::Relative, units), Adopt::Slant);
        // Four decimals are written and the zeros at the end removed, so 0.7500 is shown as 0.75.
        add(msg::TextAspect, WithoutTrailingZeros(FixedText(text->aspect, 4)), Adopt::Aspect);
    } else {
        add(msg::IdentifiedLineType, std::string(LineTypeOfDrawing(CurrentDrawing(), ent.lineType).name),
            Adopt::LineType);
        // A value that the kind does not have leaves its caption alone on the line.
        const IdentifyTraits traits = GetIdentifyTraits(ent);
        const auto distance = [&](double value) { return SignedDisText(value, units.distance); };
        add(msg::IdentifiedSpacing, traits.hasSpacing ? distance(ent.spacing) : "", Adopt::Spacing);
        add(msg::IdentifiedWeight, traits.hasWeight ? std::to_string(ent.weight) : "", Adopt::Weight);
        add(msg::IdentifiedOvershoot, traits.hasOvershoot ? distance(ent.overshoot) : "", Adopt::Overshoot);
        // Depends on the order of HeightKind: from LowestHighest onwards the two values are
        // captioned as lowest and highest, before it as base and top.
        const bool extremes = traits.heightKind >= HeightKind::LowestHighest;
        add(extremes ? msg::IdentifiedLowest : msg::IdentifiedBase, traits.ShowsBase() ? distance(traits.baseZ) : "",
            Adopt::BaseZ);
        add(extremes ? msg::IdentifiedHighest : msg::IdentifiedTop,
            traits.ShowsHeight() ? distance(traits.heightZ) : "", Adopt::HeightZ);
    }
    return lines;
}

// An empty result means that the entity has no hatch definition; otherwise the list has at least
// the six basic lines and the whole-hatch line.
std::vector<IdentifyLine> HatchLines(const TEntityRec& ent) {
    const auto hatch = GetHatchDefinition(ent);
    if (!hatch) return {};
    const UnitFormats& units = ent.drawing->Vars().units;
    const int kind = hatch->kind, islands = static_cast<int>(hatch->islandRule);
    const auto line = [](Msg what, const std::string& value = {}) { return Cut(GetMsg(what) + value, PropertyLength); };

    std::string shape;
    if (hatch->IsPlain()) shape = GetMsg(msg::PlainHatch);
    if (hatch->IsAssociative()) shape = GetMsg(msg::AssociativeHatch);
    static constexpr Msg IslandNames[] = {msg::IslandsNormal, msg::IslandsOutermost, msg::IslandsIgnored};
    std::string rule;
    if (kind == THatchDefRec::Associative) {
        // The rule counts from 1 and the table from 0: rule 2 reads entry 1, outermost. A rule
        // outside 1 to 3 is shown as normal, in line with the fallback to style 11 in
        // AdoptHatchProperty.
        rule = GetMsg(IslandNames[islands >= 1 && islands <= 3 ? islands - 1 : 0]);
    } else if (hatch->IsPlain() || hatch->IsFirstAssociative()) {
        // Here the last digit of the kind is the island rule: 13 gives 3 and so entry 2, ignored.
        // The two tests above must admit only kinds that end in 1 to 3, or the index leaves the
        // table.
        rule = GetMsg(IslandNames[kind % 10 - 1]);
    }
    std::vector<IdentifyLine> lines{
        {Cut(shape, PropertyLength), Adopt::HatchKind},
        {line(msg::HatchPatternIs, std::string(TrimRight(hatch->pattern.view()))), Adopt::HatchPattern},
        {line(msg::HatchScaleIs, cvrllst(hatch->scale)), Adopt::HatchScale},
        {line(msg::HatchAngleIs, FormatAngle(hatch->angle, AngleKind::Relative, units)), Adopt::HatchAngle},
        {line(msg::HatchOriginIs), Adopt::HatchOrigin},
        {line(msg::HatchIslandsAre, rule), Adopt::HatchIslands},
    };
    // A visible boundary is a matter of associative hatches, so a kind of 10 or less gets this
    // line only if it is the Associative one.
    if (kind > 10 || kind == THatchDefRec::Associative) {
        lines.push_back(
            {line(msg::HatchBoundaryIs, GetMsg(hatch->boundaryVisible ? msg::BoundaryShown : msg::BoundaryHidden)),
             Adopt::HatchBoundary});
    }
    // Kept last because the menu puts a separator before it, to set it apart from the single
    // properties.
    lines.push_back({line(msg::AdoptWholeHatch), Adopt::WholeHatch});
    return lines;
}

EntityLinks LinksOf(const TEntityRec& ent) {
    const std::string none = GetMsg(msg::NoLink);
    // All three start as the "no link" text, so the menu can show each of them without asking
    // first whether the attribute exists.
    EntityLinks links{none, none, none};
    if (const auto view = AtrFindInChain(ent, "ZK-LVIEW")) links.view = Cut(std::string(view->text), LinkLength);
    if (const auto url = AtrFindInChain(ent, "ZK_URL")) links.url = Cut(std::string(url->text), LinkLength);
    if (const auto file = AtrFindInChain(ent, "ZK_FILE")) {
        // The file is looked up here and not at the click, so the menu shows the very name that is
        // later handed to OpenStoredLink.
        links.file = Cut(LinkedFileName(std::string(file->text)), LinkLength);
    }
    return links;
}

// The entity should belong to the current drawing: most settings are written through
// CurrentDrawing, but lettering, dimension and height values go through the entity's own drawing.
void AdoptEntityProperty(const TEntityRec& ent, Adopt property) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    switch (property) {
    // Returns at once, so listeners are not told of a change; the other values all reach the
    // settingsChanged event below.
    case Adopt::Nothing: return;
    // Nothing to copy here: this value is offered for dimensions, and their settings are taken
    // over after the switch.
    case Adopt::Kind: break;
    case Adopt::Layer: SetCurrentLayer(ent.layer); break;
    case Adopt::Colour: {
        vars.style.colour = ent.colour;
        // The colour is kept twice, in the current style and in the record of the current layer,
        // so adopting it also changes that layer's colour.
        TLayerRec layer = CurrentLayerRec();
        layer.colour = ent.colour;
        lyr_put(layer);
        wrtlyr();
        break;
    }
    case Adopt::LineType:
        vars.style.lineType = ent.lineType;
        wrtltype();
        break;
    case Adopt::Spacing: vars.style.spacing = ent.spacing; break;
    case Adopt::Weight: vars.style.weight = ent.weight; break;
    case Adopt::Overshoot: vars.style.overshoot = ent.overshoot; break;
    case Adopt::BaseZ:
        // The trait's value is used because it is the one IdentifyLines displayed. It has to be in
        // the settings before StoreCurrentLayerZ is called, which is given only the drawing.
        vars.z.base = GetIdentifyTraits(ent).baseZ;
        StoreCurrentLayerZ(*ent.drawing);
        break;
    case Adopt::HeightZ:
        vars.z.height = GetIdentifyTraits(ent).heightZ;
        StoreCurrentLayerZ(*ent.drawing);
        break;
    case Adopt::Font:
    case Adopt::Size:
    case Adopt::Angle:
    case Adopt::TextWeight:
    case Adopt::Slant:
    case Adopt::Aspect:
        // An entity without lettering leaves the text settings untouched, though the event below
        // is still sent.
        if (const auto text = LetteringOf(ent)) AdoptLettering(*ent.drawing, ent, *text, property);
        break;
    case Adopt::HatchKind:
    case Adopt::HatchPattern:
    case Adopt::HatchScale:
    case Adopt::HatchAngle:
    case Adopt::HatchOrigin:
    case Adopt::HatchIslands:
    case Adopt::HatchBoundary:
    case Adopt::WholeHatch:
        if (const auto hatch = GetHatchDefinition(ent)) AdoptHatchProperty(vars.hatch, *hatch, property);
        break;
    }
    // Outside the switch on purpose: choosing the layer or colour line of a dimension takes over
    // its dimension settings too.
    if (ent.kind == EntityKind::Dimension) AdoptDimensionSettings(*ent.drawing, ent.dim, ent.plotSized, vars.dims);
    // Sent last, so that listeners find the style, layer and dimension settings already complete.
    Events().settingsChanged(CurrentDrawing());
}

// Has to run before the first popup is asked for: until then the plot frame finder is empty and
// OpenPlotMenu only reports that there is no menu.
void RegisterPopupMenus() {
    PlotFrameAtCursor() = []() -> std::optional<PlotFrameHit> {
        Drawing& drawing = CurrentDrawing();
        const auto detail = DetailHintAt(drawing, Cursor(drawing).raw);
        if (!detail) return std::nullopt;
        const auto view = ReadSavedView(drawing, detail->detail);
        // When the view cannot be read, the frame is still reported under the text of the detail
        // hint, and BuildPlotMenu then shows that name alone.
        return PlotFrameHit{.name = view ? std::string(Trim(view->name.view())) : detail->text, .view = detail->detail};
    };
    EngineHooks().openPopupMenu = [](PopupMenu which) {
        // A menu's exec blocks until it is closed. The zero timer lets the engine's call return
        // first and opens the menu from the event loop.
        if (which == PopupMenu::Plot) return QTimer::singleShot(0, [] { OpenPlotMenu(); });
        // No entity is passed along: OpenEntityMenu reads the Picked set when the timer fires, so
        // the set must still be filled by then.
        QTimer::singleShot(0, [] { OpenEntityMenu(); });
    };
    // The index is copied into the timer's function, since the hook has returned by the time the
    // lamp menu opens.
    EngineHooks().openLampMenu = [](std::size_t lamp) { QTimer::singleShot(0, [lamp] { OpenLampMenu(lamp); }); };
}

}  // namespace zk
