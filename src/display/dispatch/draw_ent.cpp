#include "display/dispatch/draw_ent.h"

#include <climits>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "display/dispatch/solid_part_look.h"
#include "display/drawers/simple_drawers.h"
#include "display/fills/entity_fill.h"
#include "display/fills/entity_hatch.h"
#include "display/messages.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/texts/attribute_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using enum EntityKind;

bool IsNested(const DrawPipe& pipe) { return pipe.inReference || pipe.nestDepth > 0; }

// The drawing whose settings decide how an entity looks, although that may come from another.
Drawing& Viewer(const TEntityRec& ent) {
    Drawing* current = FindCurrentDrawing();
    return current ? *current : *ent.drawing;
}

void InvalidateObject(const TEntityRec& ent) {
    if (IsObjectEntityKind(ent.kind)) ObjectIndex(*ent.drawing).InvalidateEntity(ent.addr);
}

void RebuildText(const TEntityRec& ent) {
    if (TZKEntityObj* object = ObjectOf(ent)) object->ClearGeometry(Clearing::ThisObject);
}

bool FollowsPlotScale(const DrawPipe& pipe, const TEntityRec& ent) {
    return ent.plotSized && IsTextObjectKind(ent.kind) && (pipe.plotOutput || Viewer(ent).Get<PlotState>().inProgress);
}

TEntityRec WithReferenceStyle(const DrawPipe& pipe, TEntityRec ent) {
    if (pipe.refHilite && pipe.refColour != 0) ent.colour = pipe.refColour;
    if (pipe.refHilite && pipe.refLineType != 0) {
        ent.lineType = pipe.refLineType;
        if (pipe.refSpacing != 0) ent.spacing = pipe.refSpacing;
    } else {
        ent.spacing *= pipe.refSpacingScale;
    }
    return ent;
}

// The parts of these kinds have colours of their own, and are tested one by one.
bool IsPrinted(const PictureOutput& plot, const TEntityRec& ent) {
    return IsOneOf(ent.kind, Dimension, SymbolRef, XRef) || plot.Prints(ent.colour) || EntHasArrows(ent);
}

void DrawHatchLine(const DrawContext& context, const TEntityRec& line) {
    DrawPipe& pipe = context.pipe;
    if (!pipe.fillsOn) return;
    const Override overshoot(pipe.endExtendOn, HatchOvershoots(pipe, line));
    DrawerOf(line.kind)(context, line);
}

// As a line without length, so that it gets the width of its pen.
void PlotDot(const DrawContext& context, TEntityRec marker) {
    const Override overshoot(context.pipe.fixedExtendOn, Viewer(marker).Vars().display.hatchOvershoot);
    const Point at = marker.marker.position;
    marker.kind = Line;
    marker.line = {at, at};
    DrawerOf(Line)(context, marker);
}

}  // namespace

void CountForBreak(DrawPipe& pipe, int everyEntities) {
    if (!pipe.countBreaks || pipe.Stopped() || ++pipe.breakCounter < everyEntities) return;
    pipe.breakCounter = 0;
    pipe.breakCode = BreakRequested();
}

namespace {

// The lines and markers that an object generates for the screen, each listed as a part of its own, as draw_ent would
// list it: what draw_ent decides alike for every such part is decided once for the object, and each goes straight to
// the pen. On a plot, the lines of a solid pen go to the plot as its plain lines.
class SolidParts {
public:
    explicit SolidParts(const DrawContext& context)
        : screen_(Applies(context) ? dynamic_cast<ScreenOutput*>(context.pipe.output) : nullptr),
          plotted_(context.mode == DrawMode::Draw && &context.sink == &StyledSink() && context.pipe.plotOutput),
          breakEvery_(Prefs().maxEntities) {}

    // False when the part is left to draw_ent.
    bool Draw(const TEntityRec& part, const TWalkContext& walk) const {
        if (plotted_) return PlotLine(part, walk);
        if (!screen_ || walk.drawMode != DrawMode::Draw) return false;
        ToScreen to{*this, part, walk};
        return looks_.List(part, walk, to);
    }

    // A part left to draw_ent that lies on the layer that the walk holds takes its scales from there, as those that
    // Draw lists do: a door's swing would have the object's new private layer read from the store again.
    void HoldLayerOf(const TEntityRec& part, const TWalkContext& walk) const {
        const TLayerRec* layer = walk.generatedLayer;
        if (screen_ && layer && part.layer == layer->addr && part.drawing == layer->drawing)
            screen_->HoldLayerScales(*layer);
    }

private:
    // As draw_ent would plot a line with nothing on it, whose pen draws it as one solid stroke: what does not print is
    // left out, and the stroke goes to the plot as its own entity's would.
    static bool PlotLine(const TEntityRec& part, const TWalkContext& walk) {
        DrawPipe& pipe = walk.pipe;
        if (part.kind != Line || walk.drawMode != DrawMode::Draw || part.tag == HatchLineTag ||
            !part.attributes.empty() || pipe.Stopped() || pipe.inReference || pipe.undoTrack || pipe.highlightStyle ||
            pipe.countBreaks || (pipe.lineTypesOn && part.penStyle != SolidWinLineType))
            return false;
        // As LineWithHeight draws a line without a height of its own.
        LinePart line = part.line;
        if (ShowsHeights(pipe, walk.matrix)) {
            if (std::abs(line.to.z - line.from.z) > Fuzz) return false;
            line.to = AtZ(line.to, line.from.z);
        }
        const std::optional<PlotLineStrokes> strokes = PlotLineStrokes::Of(pipe, walk.matrix);
        PictureOutput* plot = FindPicture(pipe);
        if (!strokes || !plot || !strokes->IsSolid(part.lineType)) return false;
        if (part.noPrint || !plot->Prints(part.colour)) return true;
        if (pipe.nestDepth == 0) {
            pipe.membersDrawn = 0;
            pipe.expansionCut = false;
        }
        return plot->AddPlainLine(pipe, part.weight, strokes->StrokeOf(line, part.colour, part.weight));
    }

    // What draw_ent would do otherwise for a line or a marker within the object, or what their drawers would.
    static bool Applies(const DrawContext& context) {
        const DrawPipe& pipe = context.pipe;
        return context.mode == DrawMode::Draw && &context.sink == &StyledSink() && !pipe.plotOutput &&
               !pipe.inReference && pipe.dragMode == 0;
    }

    // As OutputEntity brackets what `draw` puts out, and draw_ent counts the part.
    bool Put(DrawPipe& pipe, const TEntityRec& part, std::optional<ScaleRange> scales, const auto& draw) const {
        if (!screen_->BeginSolidPart(pipe, part, scales)) return false;
        try {
            draw();
        } catch (...) {
            screen_->DropEntity();
            throw;
        }
        screen_->EndEntity();
        CountForBreak(pipe, breakEvery_);
        return true;
    }

    // Where SolidPartLooks::List hands a part.
    struct ToScreen {
        const SolidParts& parts;
        const TEntityRec& part;
        const TWalkContext& walk;

        bool Stroke(ScaleRange scales, const zk::Stroke* stroke) const {
            return parts.Listed(walk.pipe, parts.screen_->ListSolidPart(walk.pipe, part, scales, stroke));
        }
        bool Mark(ScaleRange scales, const PlacedMark* mark) const {
            return parts.Listed(walk.pipe, parts.screen_->ListSolidPart(walk.pipe, part, scales, mark));
        }
        bool Piped(std::optional<ScaleRange> scales, const PenStyle& pen, Point to) const {
            DrawPipe& pipe = walk.pipe;
            if (part.kind == Marker) {
                return parts.Put(pipe, part, scales, [&] {
                    if (pipe.pointsOn)
                        pipe_drawmark(pipe, part.marker.position, part.marker.style, walk.matrix, pen, DrawMode::Draw);
                });
            }
            return parts.Put(pipe, part, scales, [&] {
                pipe_drawstyled(pipe, part.line.from, to, walk.matrix, pen, DrawMode::Draw, *part.drawing);
            });
        }
    };

    // Counts a part that the screen listed, as draw_ent counts it.
    bool Listed(DrawPipe& pipe, bool listed) const {
        if (listed) CountForBreak(pipe, breakEvery_);
        return listed;
    }

    ScreenOutput* screen_;
    bool plotted_;  // its lines may take the short way of a plot
    int breakEvery_;
    SolidPartLooks looks_;
};

void DrawObjectEntity(const DrawContext& context, const TEntityRec& ent, Listing listing) {
    const SolidParts parts(context);
    DrawObject(ent, context.pipe, context.mode, context.matrix,
               [&](const TEntityRec& generated, const TWalkContext& walk) {
                   if (parts.Draw(generated, walk)) return;
                   parts.HoldLayerOf(generated, walk);
                   draw_ent({walk.pipe, walk.drawMode, walk.matrix, context.sink}, generated, listing);
               });
}

void DrawOutline(const DrawContext& context, const TEntityRec& ent, Listing listing) {
    DrawPipe& pipe = context.pipe;
    if (IsLineKind(ent.kind) && ent.tag == HatchLineTag) return DrawHatchLine(context, ent);
    if (ent.kind == Marker && ent.marker.style == MarkStyle::Dot && pipe.plotOutput) return PlotDot(context, ent);

    const bool isObject = IsObjectEntityKind(ent.kind);
    const bool exempt = ent.clipExempt && !IsNested(pipe) && (isObject || IsOneOf(ent.kind, Dimension, SymbolRef));
    const Override clipping(pipe.view.clip.on, pipe.view.clip.on && !exempt);
    if (isObject) return DrawObjectEntity(context, ent, listing);
    if (const Drawer drawer = DrawerOf(ent.kind)) drawer(context, ent);
}

// Its fill and its hatch. False when they stand without the outline.
bool DrawInside(const DrawContext& context, const TEntityRec& ent) {
    if (!ent.addr || ent.attributes.empty()) return true;
    DrawPipe& pipe = context.pipe;
    bool outline = DrawEntityFill(context, ent);
    const auto hatch = pipe.fillsOn && ent.hatched ? GetHatchDefinition(ent) : std::nullopt;
    if (hatch && hatch->kind == THatchDefRec::Associative) {
        const Override overshoot(pipe.endExtendOn, HatchOvershoots(pipe, ent));
        DrawEntityHatch(context, ent, *hatch);
        if (context.mode != DrawMode::Unlisted) PictureOf(pipe).CloseHatch();
        outline = hatch->boundaryVisible != 0;
    }
    return outline || Viewer(ent).Get<ForceOutline>().on;
}

void DrawContents(const DrawContext& context, const TEntityRec& ent, Listing listing) {
    if (!context.pipe.Stopped() && DrawInside(context, ent)) DrawOutline(context, ent, listing);
    if (context.pipe.attribsOn && !ent.attributes.empty())
        DrawEntityAttribs(context, *ent.drawing, ent.attributes.first);
}

// What the display list did with the entity: nothing, and it must be drawn; or it dealt with it, and for an erase kept
// what it had drawn under a key (0 for none).
std::optional<std::uint64_t> DealtWith(const DrawContext& context, PictureOutput& picture, const TEntityRec& ent) {
    if (context.mode != DrawMode::Erase) return picture.IsOutOfView(ent.addr) ? std::optional(0) : std::nullopt;
    if (context.pipe.dlEraseOff || ent.drawing.get() != &Viewer(ent)) return std::nullopt;
    const std::optional<std::uint64_t> kept = picture.EraseListed(ent.addr);
    if (kept) InvalidateObject(ent);
    return kept;
}

void DrawStyled(const DrawContext& context, const TEntityRec& ent, Listing listing) {
    DrawPipe& pipe = context.pipe;
    PictureOutput& picture = PictureOf(pipe);
    if (pipe.plotOutput && !IsPrinted(picture, ent)) return;

    if (pipe.nestDepth == 0) {
        const bool listed = listing == Listing::Listed;
        const std::optional<std::uint64_t> dealtWith = listed ? DealtWith(context, picture, ent) : std::nullopt;
        // Once the list has kept what an erase takes, so that the record can show it again.
        if (pipe.undoTrack) {
            Viewer(ent).Journal().RecordDrawEnt(ent, static_cast<int>(context.mode), listed, dealtWith.value_or(0));
        }
        if (dealtWith) return;
    }

    const bool topLevel = pipe.nestDepth == 0;
    if (topLevel) {
        pipe.membersDrawn = 0;
        pipe.expansionCut = false;
    }
    std::optional<Override<std::optional<double>>> periods;  // the members of a symbol count for their reference
    if (topLevel) periods.emplace(pipe.dashPeriodsDrawn, 0.0);
    if (context.mode == DrawMode::Unlisted) {
        DrawContents(context, ent, listing);
    } else {
        OutputEntity(picture, pipe, ent, context.mode, listing, [&] { DrawContents(context, ent, listing); });
    }
    if (topLevel && pipe.expansionCut) wrterri(msg::DrawnInPart);
    CountForBreak(pipe, Prefs().maxEntities);
}

}  // namespace

void draw_ent(const DrawContext& context, const TEntityRec& ent, Listing listing) {
    const DrawPipe& pipe = context.pipe;
    if (context.mode == DrawMode::RebuildText && IsTextObjectKind(ent.kind) && IsNested(pipe)) return RebuildText(ent);
    if (pipe.plotOutput && ent.noPrint) return;
    if (FollowsPlotScale(pipe, ent)) InvalidateObject(ent);

    if (pipe.inReference) return DrawStyled(context, WithReferenceStyle(pipe, ent), listing);
    DrawStyled(context, ent, listing);
}

void DrawEntityAttribs(const DrawContext& context, Drawing& drawing, lgl_addr firstAttribute) {
    ForEachVisibleAttrib(drawing, firstAttribute, [&](const TAttribRec& attribute) {
        if (const auto text = AttribToTextEntity(drawing, attribute)) draw_ent(context, *text);
    });
}

TopLevelRun::TopLevelRun(DrawPipe& pipe, DrawMode mode, Listing listing)
    : pipe_(pipe), breakEvery_(Prefs().maxEntities) {
    const bool clipsToBox = pipe.clipIsBox || !pipe.clipPolygon || pipe.clipPolygon->TotalVertexCount() == 0;
    const bool plainScreen = mode == DrawMode::Draw && listing == Listing::Listed && !pipe.plotOutput &&
                             !pipe.clipboardOutput && !pipe.UsesPlotTransform() && !pipe.undoTrack;
    const bool plainPlan = pipe.view.IsPlan() && !pipe.view.clip.on && pipe.xformDepth == 0 && !pipe.endExtendOn &&
                           !ShowsHeights(pipe, pipe.view.matrices.entity);
    if (plainScreen && plainPlan && clipsToBox && !IsNested(pipe)) screen_ = dynamic_cast<ScreenOutput*>(pipe.output);
}

bool TopLevelRun::DrawThinLine(const TEntityRec& ent) {
    const std::optional<LineInPlace> line = InPlace(ent);
    return line && DrawThinLines({&*line, 1}) == 1;
}

std::optional<LineInPlace> TopLevelRun::InPlace(const TEntityRec& ent) const {
    if (!screen_ || ent.kind != Line || !screen_->Holds(ent)) return std::nullopt;
    LineInPlace line{.addr = ent.addr,
                     .line = ent.line,
                     .colour = ent.colour,
                     .lineType = ent.lineType,
                     .selectionBits = ent.selectionBits,
                     .weight = ent.weight,
                     .tag = ent.tag,
                     .penStyle = ent.penStyle,
                     .hasAttributes = !ent.attributes.empty(),
                     .noPrint = ent.noPrint};
    Summarize(line);
    return line;
}

std::size_t TopLevelRun::PlainLines(std::span<const LineInPlace> lines) const {
    const bool anyWeight = !pipe_.lineWeightsOn, anyType = !pipe_.lineTypesOn, anyColour = !pipe_.colourFilter;
    std::size_t plain = 0;
    for (const LineInPlace& line : lines) {
        // Nearly every line passes the first test. For the others every test is made, rather than the first that
        // fails ending them: a branch for each cost more than the tests.
        const bool plainPen =
            line.plainPen || (line.drawnAlone & (anyWeight | line.thinPen) & (anyType | line.solidPen));
        if (!plainPen || !(anyColour || pipe_.PassesColour(line.colour))) break;
        ++plain;
    }
    return plain;
}

std::size_t TopLevelRun::DrawThinLines(std::span<const LineInPlace> lines) {
    if (!screen_) return 0;
    std::size_t drawn = 0;
    while (drawn < lines.size() && !pipe_.Stopped()) {
        // As many as come before the next look at the input, which CountForBreak would take after the last of them.
        const int toBreak = pipe_.countBreaks ? std::max(1, breakEvery_ - pipe_.breakCounter) : INT_MAX;
        const std::span<const LineInPlace> part =
            lines.subspan(drawn, std::min<std::size_t>(lines.size() - drawn, static_cast<std::size_t>(toBreak)));
        const std::size_t added = screen_->AddThinLines(part.first(PlainLines(part)));
        if (added == 0) break;

        drawn += added;
        pipe_.highlightStyle = false;
        pipe_.membersDrawn = 0;
        pipe_.expansionCut = false;
        if (pipe_.countBreaks) pipe_.breakCounter += static_cast<int>(added);
        if (pipe_.countBreaks && pipe_.breakCounter >= breakEvery_) {
            pipe_.breakCounter = 0;
            pipe_.breakCode = BreakRequested();
        }
        if (added < part.size()) break;
    }
    return drawn;
}

bool HatchOvershoots(const DrawPipe& pipe, const TEntityRec& ent) {
    return pipe.fixedExtendOn ? Viewer(ent).Vars().display.hatchOvershoot : pipe.endExtendOn;
}

}  // namespace zk
