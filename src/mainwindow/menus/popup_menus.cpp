#include "mainwindow/menus/popup_menus.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "drawwindow/properties/messages.h"
#include "drawwindow/properties/properties_dialog.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/status/status_line.h"
#include "kernel/attributes/attributes.h"
#include "kernel/colors/palette.h"
#include "kernel/drawing.h"
#include "kernel/entities/entities.h"
#include "kernel/events.h"
#include "kernel/layers/current_layer.h"
#include "kernel/layers/layers.h"
#include "kernel/layers/names.h"
#include "kernel/linetypes/line_types.h"
#include "kernel/selection/sets.h"
#include "kernel/storage/kind_names.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/help/documents.h"
#include "mainwindow/help/messages.h"
#include "mainwindow/menus/popup_messages.h"
#include "platform/desktop.h"

namespace zk {
namespace {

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
        const FilePath beside = drawing->Path().parent_path() / WithSlashes(named).filename();
        if (FileExists(beside)) return beside.string();
    }
    return named.string();
}

QAction* AddLine(QMenu& menu, const std::string& text) { return menu.addAction(ToQString(text)); }

void BuildEntityMenu(QMenu& menu, const TEntityRec& ent) {
    if (ent.kind >= EntityKind::Wall && ent.kind <= EntityKind::CutOut) {
        const std::string caption = GetEntTypeName(ent, NameLength::Long) + GetMsg(msg::PropertiesTitle);
        QAction* properties = AddLine(menu, caption);
        QObject::connect(properties, &QAction::triggered, properties, [address = ent.addr] {
            if (const auto picked = ent_get(address)) ShowForEntity(*picked);
            ssClear(SelectionSet::Picked);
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
                ssClear(SelectionSet::Picked);
            });
        }
        if (identify->actions().size() == 1) identify->addSeparator();
    }
    menu.addSeparator();

    const EntityLinks links = LinksOf(ent);
    const std::string none = GetMsg(msg::NoLink);
    QAction* view = AddLine(*menu.addMenu(ToQString(GetMsg(msg::LinkedView))), links.view);
    view->setEnabled(links.view != none);
    QObject::connect(view, &QAction::triggered, view, [] { SendMenuKey(Key{ShowLinkedViewCode}); });
    for (const auto& [title, link] :
         {std::pair{msg::LinkedAddress, links.url}, std::pair{msg::LinkedFile, links.file}}) {
        QAction* open = AddLine(*menu.addMenu(ToQString(GetMsg(title))), link);
        open->setEnabled(link != none);
        QObject::connect(open, &QAction::triggered, open, [link] {
            ssClear(SelectionSet::Picked);
            OpenStoredLink(link);
        });
    }

    if (ent.kind == EntityKind::Text || ent.kind == EntityKind::AttribText || ent.kind == EntityKind::SymbolRef ||
        ent.kind == EntityKind::XRef || ent.kind == EntityKind::PlainText || ent.kind == EntityKind::RichText) {
        menu.addSeparator();
        AddLine(menu, GetMsg(msg::FixedTextIs) + GetMsg(ent.fixedText ? msg::SwitchedOn : msg::SwitchedOff))
            ->setEnabled(false);
        if (ent.kind != EntityKind::SymbolRef && ent.kind != EntityKind::XRef) {
            AddLine(menu, GetMsg(msg::ScaleDependentIs) + GetMsg(ent.plotSized ? msg::SwitchedOn : msg::SwitchedOff))
                ->setEnabled(false);
        }
    }
}

void OpenEntityMenu() {
    Drawing* drawing = FindCurrentDrawing();
    const std::vector<lgl_addr> picked = drawing ? SsMembers(*drawing, SelectionSet::Picked) : std::vector<lgl_addr>{};
    const auto ent = picked.empty() ? std::nullopt : ent_get(picked.front());
    QMenu menu;
    if (ent) BuildEntityMenu(menu, *ent);
    if (!menu.isEmpty()) menu.exec(QCursor::pos());
}

}  // namespace

std::vector<IdentifyLine> IdentifyLines(const TEntityRec& ent) {
    const Drawing& drawing = *ent.drawing;
    const UnitFormats& units = drawing.Vars().units;
    std::vector<IdentifyLine> lines{{Cut(GetEntTypeName(ent, NameLength::Long), PropertyLength), Adopt::Nothing}};
    if (const auto layer = DbGetLayer(CurrentDrawing(), ent.layer)) {
        lines.push_back({Cut(GetMsg(msg::OnLayer) + GetFullLayerName(*layer), LinkLength), Adopt::Layer});
    }
    lines.push_back(
        {Cut(GetMsg(msg::InColour) + ThePalette().GetPaletteColorName(ent.colour), LinkLength), Adopt::Colour});

    const auto add = [&](Msg what, const std::string& value, Adopt adopt) {
        lines.push_back({Cut(GetMsg(what) + value, PropertyLength), adopt});
    };
    if (IsTextKind(ent.kind)) {
        const TextPart& text = ent.text;
        add(msg::TextFont, std::string(TrimRight(text.fontName.view())), Adopt::Font);
        add(msg::TextSize, DisToTextFine(text.size, units.distance), Adopt::Size);
        add(msg::TextAngle, FormatAngle(text.angle, AngleKind::Absolute, units), Adopt::Angle);
        add(msg::TextWeight, std::to_string(ent.weight), Adopt::TextWeight);
        add(msg::TextSlant, FormatAngle(text.slant, AngleKind::Relative, units), Adopt::Slant);
        add(msg::TextAspect, WithoutTrailingZeros(FixedText(text.aspect, 4)), Adopt::Aspect);
    } else {
        add(msg::IdentifiedLineType, std::string(LineTypeOfDrawing(CurrentDrawing(), ent.lineType).name),
            Adopt::LineType);
        add(msg::IdentifiedSpacing, SignedDisText(ent.spacing, units.distance), Adopt::Spacing);
        add(msg::IdentifiedWeight, std::to_string(ent.weight), Adopt::Weight);
        add(msg::IdentifiedOvershoot, SignedDisText(ent.overshoot, units.distance), Adopt::Overshoot);
    }
    return lines;
}

EntityLinks LinksOf(const TEntityRec& ent) {
    const std::string none = GetMsg(msg::NoLink);
    EntityLinks links{none, none, none};
    if (const auto view = AtrFindInChain(ent, "ZK-LVIEW")) links.view = Cut(std::string(view->text), LinkLength);
    if (const auto url = AtrFindInChain(ent, "ZK_URL")) links.url = Cut(std::string(url->text), LinkLength);
    if (const auto file = AtrFindInChain(ent, "ZK_FILE")) {
        links.file = Cut(LinkedFileName(std::string(file->text)), LinkLength);
    }
    return links;
}

void AdoptEntityProperty(const TEntityRec& ent, Adopt property) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    switch (property) {
    case Adopt::Nothing: return;
    case Adopt::Layer: SetCurrentLayer(ent.layer); break;
    case Adopt::Colour: {
        vars.style.colour = ent.colour;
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
    case Adopt::Font: vars.text.font = std::string(TrimRight(ent.text.fontName.view())); break;
    case Adopt::Size: vars.text.size = ent.text.size; break;
    case Adopt::Angle: vars.text.angle = ent.text.angle; break;
    case Adopt::TextWeight: vars.text.weight = ent.weight; break;
    case Adopt::Slant: vars.text.slant = ent.text.slant; break;
    case Adopt::Aspect: vars.text.aspect = ent.text.aspect; break;
    }
    Events().settingsChanged(CurrentDrawing());
}

void RegisterPopupMenus() {
    EngineHooks().openPopupMenu = [](PopupMenu which) {
        if (which == PopupMenu::Plot) return NotAvailable(GetMsg(msg::NoEntityMenuForPlots));
        QTimer::singleShot(0, [] { OpenEntityMenu(); });
    };
}

}  // namespace zk
