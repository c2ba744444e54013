#include "plot/record/pen_sorter.h"

#include "base/units/formats.h"
#include "display/fills/entity_fill.h"
#include "display/output/picture_sink.h"
#include "geometry/plan/clip.h"
#include "geometry/scalar.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/polylines/arrow.h"
#include "plot/record/area_marks.h"

namespace zk {
namespace {

constexpr int FillsFirstPass = NonPrintingPen - 1;
constexpr int FillsLastPass = TrueColourPass + 1;

// Of new lines: about what a text's letters take.
constexpr std::size_t FirstRoomForPoints = 128;
constexpr std::size_t FirstRoomForPolylines = 32;

bool IsFilled(const TEntityRec& ent) { return !ent.attributes.empty() && (EntHasImage(ent) || EntHasArrows(ent)); }

bool StartsWithHatch(const DrawPipe& pipe, const TEntityRec& ent) {
    const auto hatch = pipe.fillsOn && ent.hatched ? GetHatchDefinition(ent) : std::nullopt;
    return hatch && hatch->kind == THatchDefRec::Associative;
}

// Bold letters are drawn several times over, and the parts of the other kinds have weights of their own.
bool PassesOnWeight(EntityKind kind) {
    using enum EntityKind;
    return !IsOneOf(kind, Text, AttribText, Marker, Dimension, SymbolRef, XRef);
}

// A pattern too fine for the printer is none. One that ends in a dash runs on into its first.
LinePattern Printable(LinePattern pattern) {
    if (pattern.dashes.size() % 2 != 0) pattern.dashes.push_back(0);
    if (std::ranges::all_of(pattern.dashes, [](int length) { return length == 0; })) pattern.dashes.clear();
    return pattern;
}

double SquaredDistance(DevicePoint a, DevicePoint b) { return std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2); }

std::vector<DeviceContour> OnPaper(Tgpc_polygon region, const DeviceMapping& mapping) {
    region.ClipToBox(mapping.window);
    std::vector<DeviceContour> contours;
    for (const Tgpc_polygon::Contour& contour : region.Contours()) {
        DeviceContour dots;
        for (const Point p : contour) dots.push_back(mapping.PixelAt(p));
        dots.erase(std::unique(dots.begin(), dots.end()), dots.end());
        if (!dots.empty()) contours.push_back(std::move(dots));
    }
    return contours;
}

}  // namespace

// In room taken once: a large plot's commands, grown one by one, would leave the room of every smaller size behind.
std::vector<PlotCommand> PenSorter::TakeCommands(std::vector<PlotCommand> before) {
    std::size_t count = before.size();
    for (const auto& [pass, commands] : passes_) count += commands.size();
    before.reserve(count);
    lastLines_ = {};
    for (auto& [pass, commands] : std::exchange(passes_, {})) std::ranges::move(commands, std::back_inserter(before));
    return before;
}

void PenSorter::BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode, Listing) {
    OpenEntity entity{.kind = ent.kind,
                      .colour = ent.colour,
                      .ink = inks_.Of(ent.colour),
                      .hatching = StartsWithHatch(pipe, ent),
                      .fillPass = FillPassOf(ent)};
    if (pipe.lineWeightsOn && PassesOnWeight(ent.kind)) entity.width = PlotPenWidth(pipe, ent.weight);
    if (pipe.lineTypesOn && ent.penStyle != SolidWinLineType) {
        const int period = real_to_int16(options_.lineTypeFactor * ent.penFactor / UnitsPerInch);
        const TWinLineDesc& type = WinLineTypeOfDrawing(*ent.drawing, ent.penStyle);
        entity.pattern = patterns_.AddUnique(Printable(ScaledPattern(type, period)));
    }
    startsAfresh_ = entity.pattern != nullptr;
    dashes_.Restart();
    open_.push_back(entity);
}

// What the general way comes to for a solid line that goes on from the pen's last point, as most strokes of a plot do.
// Once a stroke has gone into solid lines that join, the next of the same run finds them as the general way left them.
inline void PenSorter::PlotLineTo(PlotLines& lines, DevicePoint from, DevicePoint to, bool intoJoinedSolid) {
    const bool joinsSolid =
        intoJoinedSolid || (dashedInto_ == &lines && !startsAfresh_ && JoinsSolid(lines) && !lines.points.empty());
    if (joinsSolid && lines.points.back() == from) {
        if (from != to) lines.points.push_back(to);
        return;
    }
    StartOrJoinLine(lines, from, to);
}

// A point of the mapping's window is rounded without the clamping where no point of the window could be clamped, as
// none is unless the window is too thin for its scale.
inline DevicePoint PenSorter::PixelOnSheet(Point p) const {
    return windowWithinReach_ ? options_.mapping.PixelNear(p) : options_.mapping.PixelAt(p);
}

// Most runs of strokes go on with the lines of the run before, which is worth knowing without a call.
inline PlotLines& PenSorter::LinesOf(const Ink& ink, int width, const LinePattern* pattern) {
    const LastLines asked{
        .passNumber = PassNumberOf(ink), .layer = layer_, .colour = ink.line, .width = width, .pattern = pattern};
    const LastLines& last = lastLines_;
    if (last.pass && last.pass->size() == last.index + 1 && last.passNumber == asked.passNumber &&
        last.layer == asked.layer && last.colour == asked.colour && last.width == asked.width &&
        last.pattern == asked.pattern) {
        return std::get<PlotLines>(last.pass->back().mark);
    }
    return OtherLines(ink, asked);
}

// A single stroke, as a line or a chord of a curve comes, is a run of its own without looking for where that ends.
void PenSorter::AddStroke(const Stroke& stroke) { AddRun(std::span(&stroke, 1)); }

// The strokes of one colour and width in a row are a run, which shares its ink and its lines.
void PenSorter::AddStrokes(std::span<const Stroke> strokes) {
    while (!strokes.empty()) {
        const Stroke& first = strokes.front();
        const auto alike = std::ranges::find_if(strokes, [&](const Stroke& stroke) {
            return stroke.colour != first.colour || stroke.width != first.width;
        });
        AddRun(std::span(strokes.begin(), alike));
        strokes = std::span(alike, strokes.end());
    }
}

inline void PenSorter::AddRun(std::span<const Stroke> run) {
    const OpenEntity& entity = open_.back();
    const Stroke& first = run.front();
    // Most strokes are in their entity's own colour, whose ink it has looked up already.
    const Ink ink = first.colour == entity.colour ? entity.ink : inks_.Of(first.colour);
    AddRunInk(run, ink, entity.hatching ? 1 : entity.width, entity.hatching ? nullptr : entity.pattern);
}

// Such a line has the width of its weight, no pattern and no hatch, and the pass of its owner, which is where a line
// that is not filled takes its pass from.
bool PenSorter::AddPlainLine(const DrawPipe& pipe, int weight, const std::optional<Stroke>& stroke) {
    startsAfresh_ = false;
    dashes_.Restart();
    if (!stroke) return true;
    const int width = pipe.lineWeightsOn && PassesOnWeight(EntityKind::Line) ? PlotPenWidth(pipe, weight) : 1;
    AddRunInk(std::span(&*stroke, 1), inks_.Of(stroke->colour), width, nullptr);
    return true;
}

inline void PenSorter::AddRunInk(std::span<const Stroke> run, const Ink& ink, int entityWidth,
                                 const LinePattern* pattern) {
    if (!ink.Shows()) return;
    const Stroke& first = run.front();
    // The line of a true colour is a hairline, whatever its weight.
    const int weight = ink.pass == TrueColourPass ? 1 : std::max(first.width, entityWidth);
    PlotLines* lines = nullptr;
    const DeviceMapping& mapping = options_.mapping;
    const Box& window = mapping.window;
    // Most strokes start where the one before ended, whose pixel is that of their start. Where that stroke lay wholly
    // on the sheet, so does this one's start.
    std::optional<std::pair<Point, DevicePoint>> lastEnd;
    bool lastEndOnSheet = false;
    for (const Stroke& stroke : run) {
        const bool runsOn = lastEnd && lastEnd->first == stroke.from;
        // Most strokes of a plot lie wholly on the sheet, which is what clipping them would find first.
        const bool whole =
            ((runsOn && lastEndOnSheet) || window.ContainsInPlan(stroke.from)) && window.ContainsInPlan(stroke.to);
        DevicePoint from;
        if (whole) {
            from = runsOn ? lastEnd->second : PixelOnSheet(stroke.from);
            lastEnd.emplace(stroke.to, PixelOnSheet(stroke.to));
        } else {
            const std::optional<Segment> inside = clip({stroke.from, stroke.to}, window);
            if (!inside) continue;
            from = lastEnd && lastEnd->first == inside->from ? lastEnd->second : mapping.PixelAt(inside->from);
            lastEnd.emplace(inside->to, mapping.PixelAt(inside->to));
        }
        lastEndOnSheet = whole;
        const bool intoJoinedSolid = lines && JoinsSolid(*lines);
        if (!lines) lines = &LinesOf(ink, ink.width + weight - 1, pattern);
        PlotLineTo(*lines, from, lastEnd->second, intoJoinedSolid);
    }
}

void PenSorter::AddArea(FilledArea area, DrawMode) {
    std::vector<DeviceContour> contours = OnPaper(std::move(area.region), options_.mapping);
    if (contours.empty()) return;
    area.outline ? AddOutlinedShape(area, contours) : AddFill(area, std::move(contours));
}

// Its words go with the pass of its letters, so that they keep the place of those among the other marks.
void PenSorter::AddTextRun(const DrawPipe& pipe, std::string_view text, const std::array<Point, 4>& corners,
                           const Matrix& matrix) {
    const Ink& ink = open_.back().ink;
    if (!ink.Shows()) return;
    std::array<DevicePoint, 4> dots;
    Box seen;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<Point> at = pipe_xformpnt(pipe, corners[i], matrix);
        if (!at) return;
        seen.Grow(*at);
        dots[i] = options_.mapping.PixelAt(*at);
    }
    if (!seen.OverlapsInPlan(options_.mapping.window) || dots[0] == dots[1]) return;
    PassOf(ink).push_back({PageText{std::string(text), dots[0], dots[1], dots[3]}, layer_});
}

// The backdrop of a paragraph comes first whatever the table says, or it could hide its own letters.
std::optional<int> PenSorter::FillPassOf(const TEntityRec& ent) const {
    const OpenEntity& owner = open_.back();
    if (owner.fillPass || !IsFilled(ent)) return owner.fillPass;
    if (options_.fillOrder == FillPlotOrder::First || IsTextObjectKind(owner.kind)) return FillsFirstPass;
    return options_.fillOrder == FillPlotOrder::Last ? std::optional(FillsLastPass) : std::nullopt;
}

std::vector<PlotCommand>& PenSorter::PassOf(const Ink& ink) { return passes_[PassNumberOf(ink)]; }

// The same pattern is the same pen: the patterns are kept once each.
PlotLines& PenSorter::OtherLines(const Ink& ink, const LastLines& asked) {
    const int width = asked.width;
    const LinePattern* pattern = asked.pattern;
    PagePen pen{ink.line, width};
    if (pattern) pen = {ink.line, width, pattern->cap, pattern->dashes};
    std::vector<PlotCommand>& pass = passes_[asked.passNumber];
    lastLines_ = asked;
    lastLines_.pass = &pass;
    if (!pass.empty() && pass.back().layer == layer_ && pass.back().clip.empty()) {
        if (auto* lines = std::get_if<PlotLines>(&pass.back().mark); lines && lines->pen == pen) {
            lastLines_.index = pass.size() - 1;
            return *lines;
        }
    }
    // Most lines are the letters of one text, which room grown a step at a time would take a dozen steps to hold.
    PlotLines lines{std::move(pen)};
    lines.points.reserve(FirstRoomForPoints);
    lines.starts.reserve(FirstRoomForPolylines);
    pass.push_back({std::move(lines), layer_});
    lastLines_.index = pass.size() - 1;
    return std::get<PlotLines>(pass.back().mark);
}

// A dashed line that starts where one of the entity's last few ended goes on with its dashes, as on the screen.
void PenSorter::StartOrJoinLine(PlotLines& lines, DevicePoint from, DevicePoint to) {
    const bool dashed = !lines.pen.dashes.empty();
    if (std::exchange(dashedInto_, &lines) != &lines) dashes_.Restart();
    if (!std::exchange(startsAfresh_, false) && options_.joining != Joining::Never && !lines.points.empty()) {
        const DevicePoint pen = lines.points.back();
        if (options_.joining == Joining::FromNearerEnd && SquaredDistance(pen, from) > SquaredDistance(pen, to)) {
            std::swap(from, to);
        }
        if (pen == from) {
            if (pen != to) lines.points.push_back(to);
            if (dashed) dashes_.Extended(to);
            return;
        }
    }
    lines.starts.push_back(lines.points.size());
    // One at a time: a list of two would take the general way of inserting a range.
    lines.points.push_back(from);
    lines.points.push_back(to);
    if (!dashed) return;
    const double start = dashes_.StartAt(from);
    if (start != 0) {
        lines.dashStarts.resize(lines.starts.size());
        lines.dashStarts.back() = start;
    }
    const DevicePoint ends[] = {from, to};
    dashes_.Ended(ends, start);
}

// It goes with the pen of its entity, whatever its own colours are.
void PenSorter::AddFill(const FilledArea& area, std::vector<DeviceContour> contours) {
    const Ink& owner = open_.back().ink;
    if (!owner.Shows()) return;

    std::vector<PlotCommand>& pass = PassOf(owner);
    if (area.paintImage) {
        if (auto image = ImageOf(area, options_.mapping)) pass.push_back({*std::move(image), layer_, contours});
        return;
    }
    pass.push_back({PlotFill{inks_.Of(area.fillColour).fill, contours}, layer_});
    if (!area.brush || area.brush->pattern == BrushPattern::Solid) return;
    PlotLines lines = PatternLines(area.brush->pattern, inks_.Of(area.lineColour).fill, contours, options_.dpi);
    pass.push_back({std::move(lines), layer_, std::move(contours)});
}

// A letter or an arrowhead is part of the line work, and takes the colour of its pen throughout. The pen's width would
// clog a letter, unless that has an outline in a colour of its own.
void PenSorter::AddOutlinedShape(const FilledArea& area, const std::vector<DeviceContour>& contours) {
    const Ink edge = inks_.Of(area.lineColour);
    if (!edge.Shows()) return;
    PassOf(edge).push_back({PlotFill{inks_.Of(area.fillColour).line, contours}, layer_});
    if (IsTextKind(open_.back().kind) && area.fillColour == area.lineColour) return;

    PlotLines& lines = LinesOf(edge, edge.width, nullptr);
    for (const DeviceContour& contour : contours) {
        lines.starts.push_back(lines.points.size());
        lines.points.insert(lines.points.end(), contour.begin(), contour.end());
        lines.points.push_back(contour.front());
    }
}

}  // namespace zk
