/*
 * Answers what the base opening asks of a door or window from the record of its style, and turns
 * that record into the pieces of a frame. Nearly every member goes through WithStyle, so one
 * without a style of its kind works from the kind's defaults. A build runs from FramePieces
 * through FrameIn, which settles points, size and symbols, to the kind's Generate; BuildFrame adds
 * the result. NoteBuiltStyle and StyleAsBuilt are a pair: the first keeps the style that a build
 * found, the second compares it with the present one before a move is followed.
 */
#include "arch/openings/opening_body.h"

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "arch/openings/door.h"
#include "arch/openings/generators/frame.h"
#include "arch/openings/opening_frame.h"
#include "arch/openings/piece_entities.h"
#include "arch/openings/window.h"
#include "arch/styles/door_style.h"
#include "arch/styles/window_style.h"
#include "kernel/records/symbol.h"
#include "kernel/store/object_header.h"

namespace zk {
namespace {

// Clamped before it is narrowed, as a bare cast would wrap: 300 gives 255 and not 44, and -5 gives
// 0.
std::uint8_t AsSwitch(int open) { return static_cast<std::uint8_t>(std::clamp(open, 0, 255)); }

}  // namespace

// The class of the style is final, so the type alone tells, and much sooner than a search of the bases would.
template <class KindTable>
template <class Read>
auto TZKOpeningBody<KindTable>::WithStyle(const Read& read) {
    using StyleObject = typename KindTable::StyleObject;
    static_assert(std::is_final_v<StyleObject>);
    if (const TStyleStringListObject* style = GetStyleObject(); style && typeid(*style) == typeid(StyleObject))
        return read(static_cast<const StyleObject*>(style)->record);
    // A style object of another kind ends here too, the same as none at all.
    return read(KindTable::Defaults(Owner()));
}

template <class KindTable>
typename KindTable::Style TZKOpeningBody<KindTable>::GetStyleRecord() {
    return WithStyle([](const Style& style) { return style; });
}

namespace {

// The styles that the last builds of doors or windows found, each kept once, for the openings built with it to share.
template <class Style>
struct NotedStyles {
    // The ninth different style takes the place of the first. Openings that hold the replaced one
    // keep it alive through their own pointer.
    static constexpr std::size_t Kept = 8;
    std::array<std::shared_ptr<const Style>, Kept> recent;
    std::size_t next = 0;  // the place of the next to be kept, in turn
};

}  // namespace

// Looks first at the opening's own note, then among the recent ones, and copies the style only
// when both fail, so that openings of equal style point to one record.
template <class KindTable>
void TZKOpeningBody<KindTable>::NoteBuiltStyle() {
    WithStyle([this](const Style& style) {
        if (builtStyle_ && *builtStyle_ == style) return;
        NotedStyles<Style>& noted = Owner().Get<NotedStyles<Style>>();
        for (const std::shared_ptr<const Style>& kept : noted.recent) {
            if (kept && *kept == style) {
                builtStyle_ = kept;
                return;
            }
        }
        builtStyle_ = noted.recent[noted.next] = std::make_shared<const Style>(style);
        noted.next = (noted.next + 1) % NotedStyles<Style>::Kept;
    });
}

template <class KindTable>
bool TZKOpeningBody<KindTable>::StyleAsBuilt() {
    // Compared by value: an edit within the same style object is noticed, while another style with
    // an equal record still passes. Before the first note the answer is false, which leads to a
    // build.
    return builtStyle_ && WithStyle([this](const Style& style) { return style == *builtStyle_; });
}

template <class KindTable>
double TZKOpeningBody<KindTable>::GetFixedWidth() {
    // The span runs short of the style's width by the overlap: a width of 900 with an overlap of
    // 50 gives 850.
    return WithStyle([](const Style& style) { return style.fixedWidth - KindTable::JambOverlap(style); });
}

template <class KindTable>
double TZKOpeningBody<KindTable>::GetJambCutEnd() {
    return GetCutSizes().jambCutEnd;
}

template <class KindTable>
TZKArchOpening::CutSizes TZKOpeningBody<KindTable>::GetCutSizes() {
    // Both ends are cut by the protrusion, except that a plan symbol that leaves the wall lines
    // takes the cut from the end: a protrusion of 20 gives 20 and 20, or 20 and 0. GetJambCutStart
    // reads the protrusion by itself and has to agree with this.
    return WithStyle([](const Style& style) {
        const double protrusion = style.jambs.Protrusion();
        return CutSizes{style.height, protrusion,
                        KindTable::PlanSymbolLeavesWallLines && style.symbol2d.on ? 0 : protrusion};
    });
}

template <class KindTable>
double TZKOpeningBody<KindTable>::PlacementHeight() {
    const bool bySill = Record().bySill != 0;
    return WithStyle([bySill](const Style& style) { return bySill ? style.sillHeight : style.headHeight; });
}

namespace {

// The hole that an opening fills, with its style as the frame builds it: the symbols that it lacks left out.
template <class KindTable>
struct FramedOpening {
    OpeningFrame frame;
    typename KindTable::Style style;
};

// Where the points give a frame. A style that names no symbol looks none up here.
template <class KindTable>
std::optional<FramedOpening<KindTable>> FrameIn(TZKOpeningBody<KindTable>& opening, Point a, Point b, Point c,
                                                double baseZ) {
    const std::optional<FramePoints> points = ArrangeFramePoints(a, b, c);
    if (!points) return std::nullopt;

    // A copy, since the symbols that the drawing lacks are dropped from it below, and the stored
    // style must stay as it is.
    typename KindTable::Style style = opening.GetStyleRecord();
    const OpeningSwitches& switches = opening.Record();
    OpeningFrame frame{
        .planZ = baseZ, .open2d = switches.open2d, .open3d = switches.open3d, .showMarker = switches.showMarker != 0};
    if (KindTable::Rows.turnsOver) {
        // Where arranging the points swapped the ends, the flag is turned round so that the hinge
        // stays at its jamb: flipped and swapped together give an unflipped frame. Kinds that do
        // not turn over ignore both switches.
        frame.hingeFlipped = (switches.hingeFlipped != 0) != points->swapped;
        frame.mirrored = switches.mirrored != 0;
    }

    frame.size = {KindTable::SpanWidth(points->start, points->end), points->depth, style.height};
    Drawing& drawing = opening.Owner();
    // A 3D symbol that is on but not found gives no size, just as one that is off.
    FitToPartSymbols(
        drawing, style,
        style.symbol3d.on ? OpeningSymbolSize<KindTable>(style.symbol3d.name, style, drawing) : std::nullopt,
        frame.size);
    KindTable::DropMissingSymbols(drawing, style);

    // Takes the height from the frame's size and not from the style, so it stays after the
    // fitting, which is handed that size.
    frame.placement = FramePlacement(*points, frame.size.z, switches.bySill != 0);
    return FramedOpening<KindTable>{frame, std::move(style)};
}

}  // namespace

template <class KindTable>
bool TZKOpeningBody<KindTable>::BuildFrame(Point a, Point b, Point c, double baseZ, bool generate) {
    // Only asks whether the points give a frame: nothing is generated or added, and Makes3d is not
    // called.
    if (!generate) return FrameIn(*this, a, b, c, baseZ).has_value();
    std::optional<Pieces> pieces = FramePieces(
        a, b, c, baseZ, [this] { return Makes3d(); }, nullptr);
    if (!pieces) return false;
    AddPieces(*this, std::move(*pieces));
    return true;
}

template <class KindTable>
std::optional<Pieces> TZKOpeningBody<KindTable>::FramePieces(Point a, Point b, Point c, double baseZ,
                                                             FunctionRef<bool()> makes3d, ModelBox* boxed) {
    std::optional<FramedOpening<KindTable>> framed = FrameIn(*this, a, b, c, baseZ);
    if (!framed) return std::nullopt;
    // Asked only once there is a frame, so a caller can tell from the call not being made that the
    // points gave none.
    framed->frame.model = makes3d();
    if (!framed->frame.model) framed->frame.modelBox = boxed;
    return KindTable::Generate(framed->style, framed->frame);
}

template <class KindTable>
bool TZKOpeningBody<KindTable>::LooksUpSymbols() {
    // Counts a symbol that is switched on even if the drawing has none of that name, since finding
    // that out would itself be a lookup.
    return WithStyle([](const Style& style) {
        return std::ranges::any_of(KindTable::PartSymbols(style), [](const PartSymbol* part) { return part->on; });
    });
}

template <class KindTable>
bool TZKOpeningBody<KindTable>::SaveToEntity(TEntityRec& ent) {
    // The limit is written to the live switches as well as to the entity: one open at 120 whose
    // type allows 90 stands at 90 from then on, even if a later style allows more.
    const int widest = WithStyle([](const Style& style) { return KindTable::WidestOpen(style); });
    Record().open2d = AsSwitch(std::min<int>(Record().open2d, widest));
    Record().open3d = AsSwitch(std::min<int>(Record().open3d, widest));
    return TZKArchOpening::SaveToEntity(ent);
}

// An opening read from a drawing that did not keep how far it stands open stands as open as its style says.
template <class KindTable>
bool TZKOpeningBody<KindTable>::ResetHeader(TEntityRec& ent) {
    // The stored version decides, not a value of zero, because a closed opening has zero too.
    if (!KindTable::KeepsItsOpening(StoredVersion())) {
        const Style style = GetStyleRecord();
        Record().open2d = AsSwitch(style.open2d);
        Record().open3d = AsSwitch(style.open3d);
    }
    return TZKArchOpening::ResetHeader(ent);
}

template <class KindTable>
void TZKOpeningBody<KindTable>::EnumSymbols(FunctionRef<void(const TSymbolRec&)> visit) {
    // Held in a local because the parts are passed on as pointers, which must stay good throughout
    // the visit.
    const Style style = GetStyleRecord();
    VisitPartSymbols(Owner(), KindTable::PartSymbols(style), visit);
}

template <class KindTable>
void TZKOpeningBody<KindTable>::FillContextMenu(TZDRKMenuList& items) {
    AddOpeningRows(items, *this, KindTable::Rows);
}

template <class KindTable>
std::optional<Point> OpeningSymbolSize(std::string_view name, const typename KindTable::Style& style,
                                       Drawing& drawing) {
    const std::optional<Point> extent = PartSymbolExtent(drawing, name);
    if (!extent) return std::nullopt;
    return KindTable::SizeAround(style, *extent);
}

// The templates are defined in this source file, so a further kind needs its own lines here, one
// for the class and one for the free function, or its users will not link.
template class TZKOpeningBody<DoorKind>;
template class TZKOpeningBody<WindowKind>;
template std::optional<Point> OpeningSymbolSize<DoorKind>(std::string_view, const TDoorStyleRec&, Drawing&);
template std::optional<Point> OpeningSymbolSize<WindowKind>(std::string_view, const TWindowStyleRec&, Drawing&);

}  // namespace zk
