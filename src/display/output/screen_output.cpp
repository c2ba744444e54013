#include "display/output/screen_output.h"

#include <bit>
#include <cstring>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/settings/program_ini.h"
#include "base/worker_pool.h"
#include "display/screen.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/records/entity.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::uint32_t BatchSize = 1024;  // entities, or items of one
// A batch of plain lines alone grows to so many: a regenerate of 100,000 short lines took a tenth longer in batches
// of 1024, and the lines, arcs and texts of a plan, listed a few hundred of a kind at a time, longer in larger batches.
constexpr std::uint32_t PlainLinesInABatch = 4096;
constexpr std::size_t LongRun = 64;  // plain lines, painted as they are listed
// Below about so many entities, a repair takes longer in bands than on one thread, which needs no hand-over: a whole
// view of about 1,600 entities of the large plan takes half the time in four bands, and one of about 400 the same.
constexpr std::size_t LeastForBands = 1024;
constexpr int LeastRowsOfABand = 32;
// A batch of fewer items to an entity is painted as it is listed, from the cache: painted later, in bands, the lines,
// arcs and texts of a plan took a sixth longer, and the walls, doors and windows of a large plan, of about eight items
// each, a third less.
constexpr std::size_t LeastItemsToWait = 4;

// A point's x and y side by side, so that each step that they go through alike is one instruction for both: a plain
// line's ends are weighed and placed many thousand times in each regenerate.
using XY = double __attribute__((vector_size(16)));

XY Load(const Vertex<double>& vertex) {
    static_assert(sizeof(XY) == sizeof vertex);
    XY xy;
    std::memcpy(&xy, &vertex, sizeof xy);
    return xy;
}

// The line's ends in pixels, as DeviceMapping::PixelNear gives them, step for step.
ThinLine PixelsNear(XY from, XY to, XY scale, XY offset) {
    constexpr XY NoFractionFits{0x1.8p52, 0x1.8p52};
    const XY nearFrom = from * scale + offset + NoFractionFits - NoFractionFits;
    const XY nearTo = to * scale + offset + NoFractionFits - NoFractionFits;
#ifdef __SSE2__
    return std::bit_cast<ThinLine>(_mm_unpacklo_epi64(_mm_cvttpd_epi32(nearFrom), _mm_cvttpd_epi32(nearTo)));
#else
    using PixelXY = std::int32_t __attribute__((vector_size(8)));
    const PixelXY pixelFrom = __builtin_convertvector(nearFrom, PixelXY);
    const PixelXY pixelTo = __builtin_convertvector(nearTo, PixelXY);
    return {{pixelFrom[0], pixelFrom[1]}, {pixelTo[0], pixelTo[1]}};
#endif
}

// A box by its lower left and upper right corners.
struct Corners {
    XY low;
    XY high;

    static Corners Of(const PlanBox& box) { return {XY{box.left, box.bottom}, XY{box.right, box.top}}; }

    // Whether it holds the box of those corners, or touches it; tested without a branch for each edge.
    bool Holds(XY boxLow, XY boxHigh) const { return AtMost(low, boxLow, boxHigh, high); }
    bool Touches(XY boxLow, XY boxHigh) const { return AtMost(low, boxHigh, boxLow, high); }

private:
    // Whether a <= b and c <= d, both in x and in y.
    static bool AtMost(XY a, XY b, XY c, XY d) {
#ifdef __SSE2__
        return _mm_movemask_pd(_mm_and_pd(_mm_cmple_pd(a, b), _mm_cmple_pd(c, d))) == 0b11;
#else
        return (a[0] <= b[0]) & (a[1] <= b[1]) & (c[0] <= d[0]) & (c[1] <= d[1]);
#endif
    }
};

}  // namespace

ScreenOutput::ScreenOutput(Drawing& drawing, Screen& screen, ImageCanvas& picture, Canvas& marks)
    : CanvasOutput(picture, {}, {}),
      drawing_(drawing),
      screen_(screen),
      picture_(picture),
      list_(DisplayListOf(drawing)),
      marksPainter_(marks, {}, {}),
      boxesOnScroll_(Read_Ini_Bool("Display List", "UseBoxOnScroll", true)) {}

void ScreenOutput::Aim(const DeviceMapping& mapping) {
    PaintWaiting();
    painter_.Reset(mapping, {.background = ScreenBackground()});
    marksPainter_.Reset(mapping, {.background = ScreenBackground(), .op = RasterOp::Xor});
}

Painter& ScreenOutput::PainterFor(DrawMode mode) {
    if (mode == DrawMode::Draw || mode == DrawMode::Erase) {
        screen_.EditPicture();
        return painter_;
    }
    screen_.EditMarks();
    return marksPainter_;
}

Detail ScreenOutput::DetailNow() const {
    return {&drawing_.Vars(), screen_.panning, screen_.panning && boxesOnScroll_};
}

void ScreenOutput::BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing) {
    if (recorder_.IsOpen()) {
        CanvasOutput::BeginEntity(pipe, ent, mode, listing);
        if (pipe.nestDepth != 0 && recorder_.kept) NoteScaleLimits(ScalesOfLayer(ent));
        return;
    }
    lastLayerScales_.reset();
    const bool listed = listing == Listing::Listed && !list_.suspended && ent.drawing == Handle<Drawing>(drawing_) &&
                        drawing_.Store().IsAllocated(ent.addr);
    const bool kept = listed && WithoutSolidArcs(mode) == DrawMode::Draw;
    recorder_.RecordInto(kept && list_.TakesRecordInPlace(ent.addr) ? &list_ : nullptr);
    CanvasOutput::BeginEntity(pipe, ent, mode, listing);
    recorder_.kept = kept;
    if (listed && recorder_.mode == DrawMode::Erase) Forget(ent.addr);
}

bool ScreenOutput::KeepsSolidPart(const DrawPipe& pipe, const TEntityRec& part) const {
    return KeepsEntity() && pipe.nestDepth != 0 && !HasPattern(pipe, part);
}

bool ScreenOutput::BeginSolidPart(const DrawPipe& pipe, const TEntityRec& part, std::optional<ScaleRange> scales) {
    if (!KeepsSolidPart(pipe, part)) return false;
    recorder_.Begin(part, LineWidthOf(pipe, part));
    NoteScaleLimits(scales ? *scales : ScalesOfLayer(part));
    return true;
}

bool ScreenOutput::ListSolidPart(const DrawPipe& pipe, const TEntityRec& part, ScaleRange scales,
                                 const Stroke* stroke) {
    if (!KeepsSolidPart(pipe, part)) return false;
    recorder_.AddPart(part, LineWidthOf(pipe, part), stroke).SetScales(scales);
    return true;
}

bool ScreenOutput::ListSolidPart(const DrawPipe& pipe, const TEntityRec& part, ScaleRange scales,
                                 const PlacedMark* mark) {
    if (!KeepsSolidPart(pipe, part)) return false;
    recorder_.AddMarkPart(part, mark).SetScales(scales);
    return true;
}

bool ScreenOutput::ListDimensionLine(const DrawPipe& pipe, const TEntityRec& line, const Stroke* stroke) {
    if (!KeepsEntity() || HasPattern(pipe, line)) return false;
    DLEntity& listed = recorder_.AddPart(line, LineWidthOf(pipe, line), stroke);
    // Only within a symbol does BeginEntity note them.
    if (pipe.nestDepth != 0) listed.SetScales(ScalesOfLayer(line));
    return true;
}

ScaleRange ScreenOutput::ScalesOfLayer(const TEntityRec& ent) {
    if (!lastLayerScales_ || lastLayerScales_->home != ent.drawing || lastLayerScales_->layer != ent.layer)
        lastLayerScales_ = LayerScales{ent.drawing, ent.layer, LayerScalesOf(drawing_, ent)};
    return lastLayerScales_->scales;
}

void ScreenOutput::HoldLayerScales(const TLayerRec& layer) {
    if (lastLayerScales_ && lastLayerScales_->home == layer.drawing && lastLayerScales_->layer == layer.addr) return;
    lastLayerScales_ = LayerScales{layer.drawing, layer.addr, GetLayerScaleRange(layer)};
}

void ScreenOutput::NoteScaleLimits(ScaleRange scales) { recorder_.Innermost().SetScales(scales); }

void ScreenOutput::AddTextBox(const DrawPipe& pipe, const std::array<Point, 4>& corners, const Matrix& matrix) {
    if (!KeepsEntity()) return;
    const auto next = [&](std::size_t i) { return (i + 1) % corners.size(); };
    std::array<Stroke, 4> sides;
    std::size_t count = 0;
    if (!pipe.view.IsPerspective() && !pipe.view.clip.on) {
        // Nothing is clipped, so each corner is placed once for the two sides that meet there, where pipe_clipline
        // would place it for each.
        std::array<Point, 4> placed;
        for (std::size_t i = 0; i < corners.size(); ++i) placed[i] = ProjectUnclipped(pipe, corners[i], matrix);
        for (std::size_t i = 0; i < corners.size(); ++i) sides[count++] = {placed[i], placed[next(i)]};
    } else {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto side = pipe_clipline(pipe, {corners[i], corners[next(i)]}, matrix);
            if (side) sides[count++] = {side->from, side->to};
        }
    }
    recorder_.AddStrokes(std::span(sides).first(count), DLItem::Type::TextBox);
    const double height = distance3(corners.front(), corners.back()) * mat_scalefactor(matrix, Measured::InSpace);
    recorder_.Innermost().textHeight = static_cast<float>(height);
}

bool ScreenOutput::IsReadable(float textHeight) const {
    return textHeight >= drawing_.Vars().display.smallTextPixels * Mapping().PixelSize();
}

// So too within a dimension, a symbol or an object, whose outermost entity is marked as well: it is the one that is
// drawn again.
bool ScreenOutput::SettlesForTextBox(int colour) {
    if (!KeepsEntity() || !list_.IsFull()) return false;
    DLEntity& text = recorder_.Innermost();
    if (text.textHeight <= 0 || IsReadable(text.textHeight)) return false;
    text.lettersLeftOut = true;
    recorder_.Outermost().lettersLeftOut = true;
    for (DLItem& item : std::span(recorder_.Store().items).subspan(text.firstItem)) item.colour = colour;
    return true;
}

void ScreenOutput::CompleteTexts(FunctionRef<void(lgl_addr)> draw) {
    if (!IsReadable(list_.TallestTextWithoutLetters())) return;
    const PlanBox area = VisibleArea();
    const Override undamaged(damage_, damage_);  // the letters take the place of a box that is no longer shown
    for (std::uint32_t slot = 0; slot < list_.SlotCount(); ++slot) {
        const DLEntity* listed = list_.RecordInSlot(slot);
        if (!listed || !listed->lettersLeftOut) continue;
        const float height = list_.Store().TallestWithoutLetters(*listed);
        if (IsReadable(height) && listed->extents.Inflated(height).Overlaps(area)) draw(listed->addr);
    }
}

void ScreenOutput::Finish() {
    if (!recorder_.kept) return CanvasOutput::Finish();
    if (recorder_.RecordsInPlace()) {
        if (const DLEntity* listed = list_.PutRecord(recorder_)) return Show(*listed, *listed, list_.Store(), true);
    }
    Put(recorder_.Store());
}

bool ScreenOutput::TakesRecordedApart(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode,
                                      Listing listing) const {
    // As BeginEntity opens an outermost entity that the list keeps whole, with nothing that the recording lacks.
    return !recorder_.IsOpen() && mode == DrawMode::Draw && listing == Listing::Listed && list_.IsFull() &&
           Holds(ent) && !HasPattern(pipe, ent);
}

void ScreenOutput::PutRecordedApart(ItemStore& recording) {
    lastLayerScales_.reset();
    Put(recording);
}

void ScreenOutput::Put(ItemStore& recording) {
    if (list_.IsFull() && !list_.HasRoomFor(recording)) {
        // What waits to be painted is painted while the list still holds it.
        if (batchStart_) PaintBatch();
        list_.KeepOnlyExtents();
    }
    const DLEntity& drawn = recording.entities.front();
    const bool isNew = !list_.HasSlot(drawn.addr);
    if (!isNew) {  // it belongs under those that came after it
        Forget(drawn.addr);
        damage_.Grow(drawn.extents);
    }
    // What is painted is what the list will erase, in the list's precision.
    Show(list_.Put(recording), drawn, recording, isNew);
}

void ScreenOutput::Show(const DLEntity& listed, const DLEntity& drawn, const ItemStore& recording, bool isNew) {
    const bool whole = list_.IsFull();
    if (batchStart_ && isNew && whole) {
        if (list_.SlotCount() - *batchStart_ >= BatchSize || listed.itemCount >= BatchSize) PaintBatch();
        return;
    }
    overdrawn_.Grow(drawn.extents);
    DLEntityReplay(whole ? list_.Store() : recording, whole ? listed : drawn, PainterFor(DrawMode::Draw),
                   DrawMode::Draw, VisibleArea(), DetailNow());
}

bool ScreenOutput::Holds(const TEntityRec& ent) const {
    return ent.drawing == Handle<Drawing>(drawing_) && drawing_.Store().IsAllocated(ent.addr);
}

std::size_t ScreenOutput::AddThinLines(std::span<const LineInPlace> lines) {
    if (!batchStart_ || recorder_.IsOpen() || !list_.IsFull()) return 0;
    // A long run is painted as soon as it is listed, while what the list holds of it is still in the cache; what is
    // listed before it is painted first, so that the picture keeps the order of the list.
    const bool atOnce = lines.size() >= LongRun && !DetailNow().boxesForSpeed;
    if (atOnce && list_.SlotCount() != *batchStart_) PaintBatch();
    Painter* const painter = atOnce ? &PainterFor(DrawMode::Draw) : nullptr;
    const PlanBox area = VisibleArea();
    std::size_t taken = 0;
    while (taken < lines.size()) {
        // A batch that holds items holds more than plain lines, and may have taken so many lines before them that
        // it is full.
        const std::uint32_t most = list_.Store().items.size() == batchItems_ ? PlainLinesInABatch : BatchSize;
        if (list_.SlotCount() - *batchStart_ >= most) PaintBatch();
        const std::size_t room = most - (list_.SlotCount() - *batchStart_);
        const std::span<const LineInPlace> part = lines.subspan(taken, std::min(room, lines.size() - taken));
        const bool nonePending = list_.SlotCount() == *batchStart_;
        const std::size_t put = list_.PutThinLines(part);
        taken += put;
        // Those outside the safe area are left to the batch, which clips them.
        if (painter && nonePending)
            *batchStart_ +=
                static_cast<std::uint32_t>(PaintPlainRun(list_.LastPlainLines(put), *painter, area, pending_));
        if (list_.SlotCount() - *batchStart_ >= most) PaintBatch();
        if (put < part.size()) break;
    }
    if (painter) PaintPlainLines(*painter, pending_);
    return taken;
}

Break ScreenOutput::InBatches(FunctionRef<Break()> draw) {
    if (!list_.IsFull()) return draw();
    // What waits from work around this comes first; a batch left waiting by a command that fails is not painted, as
    // one that has not been painted yet.
    PaintWaiting();
    const Override nothingWaits(waiting_, std::nullopt);
    const Override batching(batchStart_, list_.SlotCount());
    const Override counted(batchItems_, list_.Store().items.size());
    // Bands pay only where there are threads to paint them.
    const Override waiting(batchesWait_, BandsFor(LeastForBands, Mapping().area) > 1);
    const Override told(list_.beforeChange, std::function<void()>([this] { PaintWaiting(); }));
    const Break outcome = draw();
    PaintBatch();
    PaintWaiting();
    return outcome;
}

void ScreenOutput::PaintBatch() {
    const std::uint32_t first = std::exchange(*batchStart_, list_.SlotCount());
    const Batch batch{first, list_.SlotCount(), VisibleArea(), DetailNow()};
    const std::size_t itemsNow = list_.Store().items.size();
    // A clear of the list on the way leaves fewer items than there were, and fewer slots.
    const std::size_t items = itemsNow - std::min(std::exchange(batchItems_, itemsNow), itemsNow);
    const bool heavy = items >= LeastItemsToWait * (batch.end - std::min(batch.first, batch.end));
    if (!batchesWait_ || !heavy) {
        PaintWaiting();
        PaintSlots(batch.first, batch.end, PainterFor(DrawMode::Draw), batch.area, batch.detail, pending_);
        return;
    }
    // Whatever is painted in the meantime, and whatever changes the list, paints those that wait first.
    const auto follows = [&](const Batch& before) {
        return before.end == batch.first && before.area == batch.area && before.detail == batch.detail;
    };
    if (waiting_ && follows(*waiting_)) {
        waiting_->end = batch.end;
    } else {
        PaintWaiting();
        waiting_ = batch;
    }
    screen_.PictureWillChange();
}

void ScreenOutput::PaintWaiting() {
    if (const std::optional<Batch> batch = std::exchange(waiting_, std::nullopt)) PaintWaitingBatch(*batch);
}

void ScreenOutput::PaintWaitingBatch(const Batch& batch) {
    if (batch.first >= batch.end) return;
    Painter& painter = PainterFor(DrawMode::Draw);
    const int bands = BandsFor(batch.end - batch.first, Mapping().area);
    // The last general record is painted after the bands, on the picture's own painter, and what follows it too, so
    // that the painter goes on from there with the pen and the dashes that one painter would have: each general
    // record begins with dashes afresh, and a plain line leaves none.
    std::uint32_t last = batch.end;
    while (last > batch.first && !list_.RecordInSlot(last - 1)) --last;
    const std::uint32_t tail = last == batch.first ? batch.first : last - 1;
    if (bands > 1 && tail > batch.first) {
        PaintInBands(Mapping().area, bands, batch.area, [&](Painter& own, const PlanBox& band) {
            PendingLines pending;
            PaintSlots(batch.first, tail, own, batch.area, batch.detail, pending, UINT32_MAX, &band);
        });
        PaintSlots(tail, batch.end, painter, batch.area, batch.detail, pending_);
        return;
    }
    PaintSlots(batch.first, batch.end, painter, batch.area, batch.detail, pending_);
}

std::uint32_t ScreenOutput::PaintSlots(std::uint32_t first, std::uint32_t end, Painter& painter, const PlanBox& area,
                                       const Detail& detail, PendingLines& pending, std::uint32_t items,
                                       const PlanBox* band) {
    // A plain line is painted where it touches the band, which lies within the area.
    const PlanBox& linesArea = band ? *band : area;
    std::uint32_t slot = first;
    for (std::uint32_t painted = 0; slot < end && painted < items;) {
        // What DLEntityReplay would do for plain lines that lie in the safe area, without the weighing.
        if (!detail.boxesForSpeed) {
            // Most slots of a plan of walls and openings hold no plain line, and have no run to set up for.
            const std::span<const PlainLine> run =
                list_.PlainRunFrom(slot, slot + std::min(end - slot, items - painted));
            const auto dealt =
                run.empty() ? 0 : static_cast<std::uint32_t>(PaintPlainRun(run, painter, linesArea, pending));
            slot += dealt;
            painted += dealt;
            if (dealt != 0) continue;
        }
        const std::optional<ListedEntity> entity = list_.InSlot(slot++);
        if (!entity) continue;
        painted += entity->ItemCount();
        // Dashes begin afresh with each entity, so one that lies beyond the band can be left out there.
        if (band && !entity->extents.Overlaps(*band)) continue;
        PaintPlainLines(painter, pending);
        ListedReplay(list_, *entity, painter, DrawMode::Draw, area, detail);
    }
    PaintPlainLines(painter, pending);
    return slot;
}

std::size_t ScreenOutput::PaintPlainRun(std::span<const PlainLine> run, Painter& painter, const PlanBox& area,
                                        PendingLines& pending) {
    // Copies, held in registers for the whole run: the lines written below could otherwise be taken to change them.
    const Corners safe = Corners::Of(painter.SafeArea());
    const Corners view = Corners::Of(area);
    const DeviceMapping& mapping = painter.Mapping();
    const XY scale{mapping.scaleX, mapping.scaleY};
    const XY offset{mapping.offsetX, mapping.offsetY};
    const bool areaIsSafe = safe.Holds(view.low, view.high);
    ThinLine* const lines = pending.lines.data();
    std::size_t count = pending.count;
    int colour = pending.colour;
    std::size_t dealt = 0;
    for (const PlainLine& line : run) {
        const XY from = Load(line.from), to = Load(line.to);
        // The line's box, as PlainLine::Extents gives it.
        const XY low = to < from ? to : from;
        const XY high = from < to ? to : from;
        // Within a safe area the box of a line, which is never empty, overlaps it.
        const bool within = areaIsSafe && view.Holds(low, high);
        if (!within && !safe.Holds(low, high)) break;
        ++dealt;
        if (!within && !view.Touches(low, high)) continue;
        if ((line.colour != colour) | (count == PendingLines::AtOnce)) {
            pending.colour = colour;
            pending.count = count;
            PaintPlainLines(painter, pending);
            count = 0;
        }
        colour = line.colour;
        lines[count++] = PixelsNear(from, to, scale, offset);
    }
    pending.colour = colour;
    pending.count = count;
    return dealt;
}

void ScreenOutput::PaintPlainLines(Painter& painter, PendingLines& pending) {
    if (pending.count == 0) return;
    painter.DrawThinLines(DrawMode::Draw, pending.colour, std::span(pending.lines).first(pending.count));
    pending.count = 0;
}

bool ScreenOutput::IsOutOfView(lgl_addr entity) const {
    if (list_.IsFull() || list_.suspended) return false;
    const std::optional<ListedEntity> listed = list_.Find(entity);
    return listed && !listed->extents.Overlaps(VisibleArea());
}

std::optional<std::uint64_t> ScreenOutput::EraseListed(lgl_addr entity) {
    const std::optional<ListedErase> erased = EraseListedEntity(entity);
    return erased ? std::optional(erased->key) : std::nullopt;
}

std::optional<ScreenOutput::ListedErase> ScreenOutput::EraseListedEntity(lgl_addr entity) {
    const std::optional<ListedEntity> listed = list_.IsFull() ? list_.Find(entity) : std::nullopt;
    if (!listed) return std::nullopt;
    if (leavesErasedToRepair) {
        owesPixels_ = true;
    } else {
        ListedReplay(list_, *listed, PainterFor(DrawMode::Erase), DrawMode::Erase, VisibleArea(), DetailNow());
    }
    damage_.Grow(listed->extents);
    // Kept, so that an undo can show it again rather than draw it anew.
    const std::optional<std::uint64_t> key = list_.Hide(entity);
    return key ? std::optional(ListedErase{*key, listed->kind}) : std::nullopt;
}

bool ScreenOutput::ShowKept(lgl_addr entity, std::uint64_t key) {
    const std::optional<ListedEntity> shown = list_.IsFull() ? list_.Show(entity, key) : std::nullopt;
    if (shown) damage_.Grow(shown->extents);
    return shown.has_value();
}

// Most of what an undo brings back is not listed, and there is nothing to take off.
void ScreenOutput::Forget(lgl_addr entity) {
    const std::optional<ListedEntity> listed = list_.Find(entity);
    if (!listed) return;
    damage_.Grow(listed->extents);
    list_.Remove(entity);
}

Break ScreenOutput::DispListReplay() {
    const PlanBox area = VisibleArea();
    const Detail detail = DetailNow();
    const auto pollInterval = static_cast<std::uint32_t>(Prefs().maxEntities);
    for (std::uint32_t slot = 0;;) {
        slot = PaintSlots(slot, list_.SlotCount(), painter_, area, detail, pending_, pollInterval);
        if (slot == list_.SlotCount()) break;
        screen_.EditPicture();  // the poll shows how far it has got
        if (BreakRequested() == Break::Interrupt) return Break::Interrupt;
    }
    screen_.EditPicture();
    return Break::None;
}

std::optional<DeviceRect> ScreenOutput::TakeDamage() { return RectOf(std::exchange(damage_, {})); }

std::optional<DeviceRect> ScreenOutput::RectOf(const PlanBox& area) const {
    const PlanBox damage = WithOverhang(area);
    if (damage.IsEmpty()) return std::nullopt;
    const DevicePoint low = Mapping().PixelAt({damage.left, damage.bottom});
    const DevicePoint high = Mapping().PixelAt({damage.right, damage.top});
    const DeviceRect rect = DeviceRect{low.x, low.y, high.x + 1, high.y + 1}.Within(Mapping().area);
    return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

PlanBox ScreenOutput::Repaint(DeviceRect rect, FunctionRef<void(lgl_addr)> draw) {
    const Point low = Mapping().DeviceToWorld({double(rect.left), double(rect.bottom)});
    const Point high = Mapping().DeviceToWorld({double(rect.right), double(rect.top)});
    const PlanBox area = WithOverhang(PlanBox::Of({low, high}));
    screen_.EditPicture().FillRect(rect, {.colour = ScreenBackground()});
    const bool extentsOnly = list_.KeepsOnlyExtents();
    const std::vector<ListedEntity> near = list_.Near(area);
    const Detail detail = DetailNow();
    // Where only extents are kept, an entity is drawn afresh, which one thread at a time may do.
    const int bands = extentsOnly ? 1 : BandsFor(near.size(), rect);
    if (bands > 1) {
        // Dashes begin afresh with each entity, so one that lies beyond a band can be left out there.
        PaintInBands(rect, bands, area, [&](Painter& painter, const PlanBox& band) {
            for (const ListedEntity& entity : near) {
                if (entity.extents.Overlaps(band)) ListedReplay(list_, entity, painter, DrawMode::Draw, area, detail);
            }
        });
        return area;
    }
    for (const ListedEntity& entity : near) {
        if (extentsOnly && entity.record) {
            draw(entity.addr);
        } else {
            ListedReplay(list_, entity, painter_, DrawMode::Draw, area, detail);
        }
    }
    return area;
}

int ScreenOutput::BandsFor(std::size_t entities, DeviceRect rows) const {
    if (paintBands) return std::max(*paintBands, 1);
    if (entities < LeastForBands || rows.IsEmpty()) return 1;
    return std::clamp((rows.top - rows.bottom) / LeastRowsOfABand, 1, PaintingWorkers().Workers() + 1);
}

void ScreenOutput::PaintInBands(DeviceRect rows, int bands, const PlanBox& area,
                                FunctionRef<void(Painter&, const PlanBox&)> paint) {
    Painter& whole = PainterFor(DrawMode::Draw);
    // Made now, should the profile have changed, so that the bands' pens only read it.
    ThePalette();
    std::mutex imagesInTurn;
    PaintingWorkers().Run(bands, [&](int band) {
        const int height = rows.top - rows.bottom;
        const DeviceRect own{rows.left, rows.bottom + height * band / bands, rows.right,
                             rows.bottom + height * (band + 1) / bands};
        ImageCanvas canvas(picture_, own.bottom, own.top);
        Painter painter(whole, canvas, &imagesInTurn);
        // The band's rows in the plan, widened by what a pen or a mark reaches beyond an entity's extents, and a pixel
        // more for rounding.
        const Point low = Mapping().DeviceToWorld({double(own.left), double(own.bottom)});
        const Point high = Mapping().DeviceToWorld({double(own.right), double(own.top)});
        const PlanBox reach = WithOverhang(PlanBox::Of({low, high})).Inflated(Mapping().PixelSize());
        paint(painter, {std::max(reach.left, area.left), std::max(reach.bottom, area.bottom),
                        std::min(reach.right, area.right), std::min(reach.top, area.top)});
    });
}

SeparateRecording::SeparateRecording(Drawing& drawing) {
    Screen* screen = drawing.Find<Screen>();
    if (!screen) return;
    // The list takes nothing else while a recording lies in its rows.
    screen->Output().recorder_.LeavePlace();
    interrupted_.emplace(screen->Output().recorder_, Recorder{});
}

}  // namespace zk
