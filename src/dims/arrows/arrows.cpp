/*
 * Draws arrows along clicked points, either as one polyline that carries its head in an attribute
 * or as separate lines followed by loose head entities. A setting picks the way each time the
 * command comes back to its first question, and the menus change the arrow settings that both ways
 * read. With lines, a click stores its segment at once and the head waits for Exit, when the last
 * segment may be cut back to meet it. The shape of such a head is worked out first as plain
 * geometry and then stored piece by piece. Groups are stopped before and after an arrow to keep it
 * apart from its neighbours.
 */
#include "dims/arrows/arrows.h"

#include <cmath>

#include "arch/ui/messages.h"
#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/messages.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/distance_text.h"
#include "dims/arrows/messages.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/polyline/ask_polyline.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "geometry/angles.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/properties/messages.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/scales.h"
#include "text/messages.h"

namespace zk {

// Works out the head without touching the drawing; AddArrowHead turns it into entities. Open,
// closed and half-round heads follow the given direction `back`, the round head and the end
// segment follow the segment itself. An empty segmentEnd means that the segment keeps its end at
// the tip.
LineArrowhead LineArrowheadOf(ArrowStyle style, Segment last, double back, double size, double ratio, bool filled) {
    const Point tip = last.to;
    const double towardsStart = angle(last.to, last.from);
    LineArrowhead head;
    switch (style) {
    case ArrowStyle::Open:
    case ArrowStyle::Closed: {
        const double half = size / 2;
        // With the tip at (0,0), back 0, size 2 and ratio 3, half is 1, e is 1 and f is 0. The
        // base lies at (3,0) and the corners at (3,1) and (3,-1), so the ratio is the length of
        // the head over half its width.
        const double e = half * std::cos(back);
        const double f = half * std::sin(back);
        const Point base = tip + Point{ratio * e, ratio * f};
        const Point first{base.x - f, base.y + e, tip.z};
        const Point second{base.x + f, base.y - e, tip.z};
        const Point middle{(first.x + second.x) / 2, (first.y + second.y) / 2, tip.z};
        // A filled head is one triangle and needs no outline; otherwise the closed head is the
        // open one with a third side.
        if (style == ArrowStyle::Closed && filled) {
            head.triangle = {tip, first, second};
        } else {
            head.lines = {{tip, first}, {tip, second}};
            if (style == ArrowStyle::Closed) head.lines.push_back({first, second});
        }
        if (style == ArrowStyle::Closed) head.segmentEnd = middle;
        break;
    }
    case ArrowStyle::HalfCircle:
        // Size is the radius here, but the diameter for the full circle below. The segment ends
        // where the arc does, at (2,0) for tip (0,0), back 0 and size 2.
        head.arc = Arc{{tip, size}, {back + Pi, back}};
        head.segmentEnd = tip + Point{size * std::cos(back), size * std::sin(back)};
        break;
    case ArrowStyle::Circle:
        head.circle = Circle{tip, size / 2};
        head.segmentEnd = tip + Point{size / 2 * std::cos(towardsStart), size / 2 * std::sin(towardsStart)};
        break;
    case ArrowStyle::EndSegment: {
        // The last stretch of the segment, size long, becomes a piece of its own so that it can
        // have the weight and colour of the head. AddArrowHead relies on the tip being its first
        // point.
        const Point end = tip + Point{size * std::cos(towardsStart), size * std::sin(towardsStart)};
        head.segmentEnd = end;
        head.lines = {{tip, end}};
        break;
    }
    // A symbol has no geometry here, so the head comes back empty.
    case ArrowStyle::Symbol: break;
    }
    return head;
}

namespace {

TDrawingVars& Vars() { return CurrentVars(); }
ArrowVars& Settings() { return CurrentVars().arrows; }

// [General] "TxtScale" FALSE keeps the page keys from stepping the drawing scale.
bool ScaleKeysOff() { return EqualNoCase(Read_Ini_String("General", "TxtScale"), "FALSE"); }

bool HasRatio(ArrowStyle style) { return style == ArrowStyle::Open || style == ArrowStyle::Closed; }
bool MayBeFilled(ArrowStyle style) { return style == ArrowStyle::Closed || style == ArrowStyle::Circle; }

FilePath SymbolFile(const std::string& name) { return FilePath(name + GetMsg(msg::SymbolExtension)); }

void ReportArrowSettings() {
    std::string line = GetMsg(msg::ArrowSizeIs) + cvrllst(Settings().size);
    if (Settings().style == ArrowStyle::Symbol) line += GetMsg(msg::WithArrowSymbol) + Settings().symbol;
    WrtReport(line);
}

void ReportArrowScale() {
    const TDrawingVars& vars = Vars();
    WrtReport(GetMsg(msg::ArrowScaleStart) + cvdisst(vars.text.size * vars.arrows.size, vars.units.distance) +
              GetMsg(msg::ArrowScaleEnd) + ScaleName(vars.lists.scales, vars.plot.scaleIndex));
}

// The style of the pieces of a head.
TEntityStyleRec HeadStyle() {
    TEntityStyleRec style = GetEntityStyle(InitEntity(EntityKind::Line));
    style.weight = Settings().weight;
    style.colour = Settings().colour;
    style.tag = ArrowheadTag;
    return style;
}

lgl_addr CurrentLayer() { return Vars().layers.current; }

bool AddHeadPiece(TEntityRec& ent) {
    if (!AddEntityToLayer(ent, HeadStyle(), CurrentLayer())) return false;
    ent_draw_dl(ent, DrawMode::Draw);
    return true;
}

// Adds the entity with a solid fill in its own colour, and draws it.
bool AddFilledEntity(TEntityRec& ent, const TEntityStyleRec& style) {
    // The entity is put on its layer before the fill is attached to it, and it is drawn last so
    // that the fill shows.
    if (!AddEntityToLayer(ent, style, CurrentLayer())) return false;
    TAttribRec fill = InitSolidFillAttribute(CurrentDrawing(), style.colour, FillPattern::Solid, style.colour);
    SetEntityFill(ent, fill);
    ent_draw_dl(ent, DrawMode::Draw);
    return true;
}

bool AddArrowTriangle(Point tip, Point first, Point second) {
    TEntityRec triangle = InitEntity(EntityKind::Polygon);
    triangle.polygon.count = 3;
    triangle.polygon.vertices[0] = tip;
    triangle.polygon.vertices[1] = first;
    triangle.polygon.vertices[2] = second;
    return AddFilledEntity(triangle, HeadStyle());
}

TEntityRec ZLine(Segment segment) {
    const double z = Vars().z.base;
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {AtZ(segment.from, z), AtZ(segment.to, z)};
    return line;
}

// The head at the end of the last segment of an arrow of lines, whose end may move back to meet it. A piece that its
// layer refuses ends the head there.
void AddArrowHead(TEntityRec segment, double back) {
    ArrowVars& arrows = Settings();
    // A reference, so a ratio of zero is replaced by 1 in the drawing's settings too, where the
    // dimensions read it. Zero would put the corners level with the tip and leave the head without
    // length.
    double& ratio = Vars().dims.terminators.arrowRatio;
    if (ratio == 0) ratio = 1;
    const double size = arrows.size * Vars().text.size;
    const double z = Vars().z.base;
    const LineArrowhead head = LineArrowheadOf(arrows.style, {segment.line.from, segment.line.to}, back, size, ratio,
                                               Vars().dims.terminators.filled);
    if (head.triangle && !AddArrowTriangle((*head.triangle)[0], (*head.triangle)[1], (*head.triangle)[2])) return;
    for (const Segment& piece : head.lines) {
        if (arrows.style == ArrowStyle::EndSegment) continue;  // drawn once the segment has made room
        TEntityRec line = ZLine(piece);
        if (!AddHeadPiece(line)) return;
    }
    if (head.arc) {
        TEntityRec arc = InitEntity(EntityKind::Arc);
        arc.arc = {
            AtZ(head.arc->circle.centre, z), head.arc->circle.radius, head.arc->sweep.start, head.arc->sweep.end, z, z};
        if (!AddHeadPiece(arc)) return;
    }
    if (head.circle) {
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc = {.centre = AtZ(head.circle->centre, z), .radius = head.circle->radius, .baseZ = z, .heightZ = z};
        const bool added = Vars().dims.terminators.filled ? AddFilledEntity(circle, HeadStyle()) : AddHeadPiece(circle);
        if (!added) return;
    }
    if (head.segmentEnd) {
        // Erasing needs the old end, so it comes before the change. `segment` is a copy; the
        // caller's own still has the old end and is dropped after the call.
        ent_draw_dl(segment, DrawMode::Erase);
        segment.line.to = AtZ(*head.segmentEnd, z);
        if (ent_update(segment)) ent_draw_dl(segment, DrawMode::Draw);
    }
    if (arrows.style == ArrowStyle::EndSegment) {
        // The segment now ends short of the tip, and this piece fills the space from there to the
        // tip in the style of the head.
        TEntityRec line = ZLine({segment.line.to, head.lines.front().from});
        AddHeadPiece(line);
    }
}

// Home asks for an arrow in either way, NextPoint goes on with one made of lines, and Styles leads
// back to Home.
class ArrowsState final : public Command {
    enum class Step { Home, NextPoint, Styles };

    Next Prompt() override {
        switch (step_) {
        // asPolyline is read anew each time, so switching it changes both the menu and the way of
        // drawing at the next prompt.
        case Step::Home: return Settings().asPolyline ? AskPolylineArrow() : AskFirstPoint();
        case Step::NextPoint: return AskNextPoint();
        case Step::Styles: return AskStyle();
        }
        return Next::Return();
    }

    void Report() {
        if (!reported_) ReportArrowSettings();
        reported_ = true;
    }

    Next AskPolylineArrow() {
        Report();
        ArrowVars& arrows = Settings();
        const bool symbol = arrows.style == ArrowStyle::Symbol;
        Menu menu(lbl::Arrows);
        menu.Act(
            Key::F7, lbl::ArrowsAsPolylines,
            [] { ToggleWithMsg(Settings().asPolyline, msg::ArrowsAsPolylines, msg::ArrowsAsLines); },
            SwitchLook(arrows.asPolyline));
        // Keys that do not apply to the chosen style are left out: size, weight and colour for a
        // symbol, and the ratio for anything but open and closed heads.
        if (!symbol) menu.Act(Key::F9, lbl::TerminatorSize, AskSize());
        menu.Act(Key::F10, lbl::ArrowShape, [this] { step_ = Step::Styles; });
        if (HasRatio(arrows.style)) menu.Act(Key::ShiftF1, lbl::ArrowRatio, AskRatio());
        if (!symbol) {
            menu.Act(Key::ShiftF2, lbl::ArrowWeight, AskWeight());
            menu.Act(Key::ShiftF3, lbl::ArrowColour, AskArrowColour());
        }
        menu.Toggle(Key::ShiftF4, lbl::ArrowOption, arrows.polylineOption, msg::ArrowOptionOn, msg::ArrowOptionOff);
        menu.Act(
            Key::ShiftF5, lbl::HeadAtStart,
            [] {
                Settings().headAtStart = true;
                WrtReport(msg::HeadAtStart);
            },
            SwitchLook(arrows.headAtStart));
        menu.Act(
            Key::ShiftF6, lbl::HeadAtEnd,
            [] {
                Settings().headAtStart = false;
                WrtReport(msg::HeadAtEnd);
            },
            SwitchLook(!arrows.headAtStart));
        AddScaleKeys(menu);
        menu.Otherwise([](Key key) { return RunQuickCommand(key); });
        menu.Exit();
        return zk::AskPolyline(menu, polyline_, [](const VertexList& vertices) { AddArrowPolyline(vertices); });
    }

    Next AskFirstPoint() {
        Report();
        const ArrowVars& arrows = Settings();
        Menu menu(lbl::Arrows);
        menu.Act(Key::F1, lbl::TerminatorSize, AskSize());
        menu.Act(Key::F2, lbl::ArrowShape, [this] { step_ = Step::Styles; });
        if (HasRatio(arrows.style)) menu.Act(Key::F3, lbl::ArrowRatio, AskRatio());
        menu.Act(Key::F4, lbl::ArrowWeight, AskWeight());
        menu.Act(Key::F5, lbl::ArrowColour, AskArrowColour());
        menu.Act(
            Key::F7, lbl::ArrowsAsPolylines,
            [] { ToggleWithMsg(Settings().asPolyline, msg::ArrowsAsPolylines, msg::ArrowsAsLines); },
            SwitchLook(arrows.asPolyline));
        menu.Exit();
        return AskPoint(menu, msg::ClickArrowPoints, [this](Point p) {
            // Ends the group before, so that the new arrow starts its own, and forgets the last
            // segment, so that it cannot receive this arrow's head.
            StopGroupOnLayer(CurrentLayer());
            previous_ = p;
            segment_.reset();
            step_ = Step::NextPoint;
        });
    }

    Next AskNextPoint() {
        SetRubberLine(previous_);
        Menu menu(lbl::Arrows);
        menu.Exit([this] {
            // The head waits until now because it is not known earlier which segment is the last.
            // After a single click there is no segment, and so no head.
            if (segment_) AddArrowHead(*segment_, back_);
            StopGroupOnLayer(CurrentLayer());
            segment_.reset();
            step_ = Step::Home;
        });
        return AskPoint(menu, msg::ClickArrowNextPoint, [this](Point p) {
            TEntityRec line = ZLine({previous_, p});
            // Taken before previous_ moves on to the new point. From (0,0) to (10,0) it is 180
            // degrees, the way from the tip back along the segment.
            back_ = angle(p, previous_);
            if (!ent_add(line)) return;
            ent_draw_dl(line, DrawMode::Draw);
            segment_ = line;
            previous_ = p;
        });
    }

    Next AskStyle() {
        ArrowVars& arrows = Settings();
        Menu menu(lbl::ArrowShape);
        // Makes the action for one style. The style is captured by value because the action runs
        // after this function has returned.
        const auto choose = [](ArrowStyle style) {
            return [style] {
                Settings().style = style;
                ReportArrowSettings();
            };
        };
        menu.Act(Key::F1, lbl::ArrowOpen, choose(ArrowStyle::Open), SwitchLook(arrows.style == ArrowStyle::Open));
        menu.Act(Key::F2, lbl::ArrowClosed, choose(ArrowStyle::Closed), SwitchLook(arrows.style == ArrowStyle::Closed));
        menu.Act(Key::F3, lbl::ArrowHalfRound, choose(ArrowStyle::HalfCircle),
                 SwitchLook(arrows.style == ArrowStyle::HalfCircle));
        menu.Act(Key::F4, lbl::ArrowRound, choose(ArrowStyle::Circle), SwitchLook(arrows.style == ArrowStyle::Circle));
        menu.Act(Key::F5, lbl::ArrowTick, choose(ArrowStyle::EndSegment),
                 SwitchLook(arrows.style == ArrowStyle::EndSegment));
        // Symbols are offered for polylines only, since an arrow of lines would get no head from
        // them.
        if (arrows.asPolyline) {
            menu.Act(
                Key::F6, lbl::ArrowSymbol, [this] { return AskSymbol(); },
                SwitchLook(arrows.style == ArrowStyle::Symbol));
        }
        if (MayBeFilled(arrows.style)) {
            menu.Act(
                Key::F8, lbl::FilledArrows,
                [] {
                    // The angular dimension reads this flag for its arrowheads too, so switching
                    // it here changes those drawn later.
                    bool& filled = Vars().dims.terminators.filled;
                    filled = !filled;
                    ReportArrowSettings();
                },
                SwitchLook(Vars().dims.terminators.filled));
        }
        menu.Back(step_, Step::Home);
        return AskKey(menu, msg::ChooseArrowStyle);
    }

    // The style is a symbol only once a file has been chosen for it.
    static Next AskSymbol() {
        Lblsinit();
        FileNameArgs question{.use = FileUse::Open,
                              .folder = PathEntry::SymbolInsert,
                              .filter = msg::SymbolFileFilter,
                              .title = msg::ArrowSymbolTitle,
                              .keepExtension = false};
        if (!Settings().symbol.empty()) question.name = FilePath(Settings().symbol);
        return AskFileName(std::move(question), [](const FilePath& name) {
            Settings().symbol = name.string();
            Settings().style = ArrowStyle::Symbol;
            ReportArrowSettings();
        });
    }

    Action<> AskSize() {
        // The question is built when the key is pressed, so it offers the value in force then and
        // not the one from when the menu was made.
        return [] {
            return AskReal(msg::EnterArrowFactor, Settings().size, [](double size) {
                Settings().size = size;
                ReportArrowSettings();
            });
        };
    }
    static Action<> AskRatio() {
        return [] {
            double& ratio = Vars().dims.terminators.arrowRatio;
            return AskReal(msg::EnterArrowRatio, ratio, [&ratio](double value) {
                ratio = value;
                ReportArrowSettings();
            });
        };
    }
    static Action<> AskWeight() {
        return [] {
            return AskInteger(msg::EnterTerminatorWeight, Settings().weight, 3, [](int weight) {
                Settings().weight = weight;
                ReportArrowSettings();
            });
        };
    }
    static Action<> AskArrowColour() {
        return [] { return AskColour(msg::EnterArrowColour, Settings().colour, Into(Settings().colour)); };
    }

    void AddScaleKeys(Menu& menu) const {
        // HeadOf uses the drawing scale only for text sized on paper, so the keys are left out
        // otherwise.
        if (!Vars().text.sizeOnPaper || scaleKeysOff_) return;
        const auto step = [](int by) {
            return [by] {
                Drawing& drawing = CurrentDrawing();
                const int index = drawing.Vars().plot.scaleIndex + by;
                // Scales count from 1. At 1, PageDown asks for 0, which is ignored, and the report
                // repeats the scale in force.
                if (index >= 1 && index <= drawing.Vars().lists.scales.count) SetPlotScaleIndex(drawing, index);
                ReportArrowScale();
            };
        };
        menu.On(Key::PageUp, step(1));
        menu.On(Key::PageDown, step(-1));
    }

    // One polyline, which carries its head in an attribute unless the head is a symbol whose file is missing.
    static void AddArrowPolyline(const VertexList& vertices) {
        Drawing& drawing = CurrentDrawing();
        const TDrawingVars& vars = drawing.Vars();
        const lgl_addr layer = vars.layers.current;
        // Asked before anything is stored, so a refusal leaves nothing to undo.
        if (!MayChangeLayer(drawing, layer)) return;
        StopGroupOnLayer(layer);
        // The vertices are stored first because the polyline has to refer to their chain. If the
        // polyline itself is then refused, the chain is cleared again; otherwise vertices would be
        // left that belong to nothing.
        auto chain = StoreVertices(vertices);
        if (!chain) return;
        TEntityRec polyline = InitEntity(EntityKind::Polyline);
        polyline.matrix = CurrentView(drawing).matrices.inverse;
        polyline.polyline.vertices = *chain;
        polyline.polyline.closed = false;
        polyline.polyline.baseZ = polyline.polyline.heightZ = vars.z.base;
        polyline.plotSized = vars.text.scaleDependent;
        if (!ent_add(polyline)) {
            DbPolyvertClear(drawing, *chain);
            return;
        }
        const ArrowVars& arrows = vars.arrows;
        if (arrows.style != ArrowStyle::Symbol ||
            FileExists(GetPathDir(PathEntry::SymbolInsert) / SymbolFile(arrows.symbol))) {
            // The polyline has to be stored before the attribute is chained to it. It is updated
            // once its chain has changed, and drawn after that so that the head shows.
            TAttribRec attribute = atr_init(AttribKind::LongText, ArrowAttribName);
            attribute.text = arrows.symbol;
            SetArrowhead(attribute, HeadOf(drawing, polyline.plotSized));
            if (AddAtrToChain(polyline, attribute)) ent_update(polyline);
        }
        ent_draw_dl(polyline, DrawMode::Draw);
        StopGroupOnLayer(layer);
    }

    static Arrowhead HeadOf(Drawing& drawing, bool plotSized) {
        const TDrawingVars& vars = drawing.Vars();
        const ArrowVars& arrows = vars.arrows;
        const bool onPaper = vars.text.sizeOnPaper;
        Arrowhead head;
        head.style = arrows.style;
        // Sizes on paper are allowed for in one of two places, not both. A polyline sized for the
        // plot gets the text height in paper size and scale 1; any other keeps the height as set
        // and gets a factor from the drawing scale. Without sizes on paper neither is done.
        head.textSize = plotSized && onPaper ? ToPaperSize(drawing, vars.text.size) : vars.text.size;
        head.weight = arrows.weight;
        head.colour = arrows.colour;
        head.size = arrows.size;
        head.ratio = vars.dims.terminators.arrowRatio;
        // The setting stays on when the style changes, so an open or half-round head is stored as
        // unfilled whatever it says.
        head.filled = MayBeFilled(arrows.style) && vars.dims.terminators.filled ? 1 : 0;
        head.scale = onPaper && !plotSized ? ScaleByDrawingScale(drawing, 1) : 1;
        head.atStart = arrows.headAtStart ? 1 : 0;
        return head;
    }

    const Override<DrawingMode> drawingMode_{Vars().walls.mode, DrawingMode::Lines};
    // Read once when the command is created; a later change of the ini counts from the next time.
    const bool scaleKeysOff_ = ScaleKeysOff();
    Step step_ = Step::Home;
    bool reported_ = false;
    TPlinArgs polyline_{.prompt = GetMsg(msg::ClickArrowPoints),
                        .promptIsNoun = false,
                        .options = {.rectangleKey = false, .runsQuickCommands = false}};
    Point previous_;
    double back_ = 0;
    // The segment stored last in the arrow being drawn, empty until its second point; Exit puts
    // the head on it.
    std::optional<TEntityRec> segment_;
};

}  // namespace

void RegisterArrows() { RegisterState<ArrowsState>(StateId::Arrows); }

}  // namespace zk
