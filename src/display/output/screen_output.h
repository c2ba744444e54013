// The output target of a drawing's screen. It keeps what is drawn in the display list, and paints from there.
#pragma once

#include <utility>

#include "display/list/display_list.h"
#include "display/list/replay.h"
#include "display/output/canvas_output.h"
#include "platform/canvas/image_canvas.h"

namespace zk {

class Screen;

class ScreenOutput final : public CanvasOutput {
public:
    ScreenOutput(Drawing& drawing, Screen& screen, ImageCanvas& picture, Canvas& marks);

    void Aim(const DeviceMapping& mapping);
    const DeviceMapping& Mapping() const { return painter_.Mapping(); }

    void BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing) override;
    bool KeepsEntity() const override { return recorder_.IsOpen() && recorder_.kept; }
    void KeepsPatternsOnlyWithin(const Box& area) override { list_.LimitPatternsTo(area); }
    bool HasRoomBeyondWindow() const override { return list_.HasRoomBeyondWindow(); }
    void AddTextBox(const DrawPipe& pipe, const std::array<Point, 4>& corners, const Matrix& matrix) override;
    bool SettlesForTextBox(int colour) override;
    bool IsOutOfView(lgl_addr entity) const override;
    std::optional<std::uint64_t> EraseListed(lgl_addr entity) override;
    // As EraseListed, with the kind of the entity as the list holds it, which spares reading its record.
    struct ListedErase {
        std::uint64_t key;
        EntityKind kind;
    };
    std::optional<ListedErase> EraseListedEntity(lgl_addr entity);
    // While on, EraseListed paints nothing over what it takes off the list, and leaves its pixels to a repair, which
    // then owes them (see TakeOwedPixels).
    bool leavesErasedToRepair = false;
    // Whether an erase has left pixels since the last asking, which the next repair must mend even without the list.
    bool TakeOwedPixels() { return std::exchange(owesPixels_, false); }
    // Puts back what the list kept of an erased entity under the key (see ZKDispList::Hide), to be painted with the
    // next repair; false when the list no longer keeps it.
    bool ShowKept(lgl_addr entity, std::uint64_t key);

    // Lists and paints lines of the drawing, each drawn on its own with a thin solid pen, as BeginEntity, its one
    // stroke and EndEntity would. How many it took, in order, before the first for which those would do more: none
    // outside a batch or within another entity, and none from a line listed already or not at all.
    std::size_t AddThinLines(std::span<const LineInPlace> lines);
    // Whether the record is of an entity in this drawing's store, as a line for AddThinLine must be.
    bool Holds(const TEntityRec& ent) const;

    // Within an entity that the list keeps, a part that it generates with a pen of no pattern, opened as BeginEntity
    // would open it; EndEntity, or DropEntity, closes it. False, having opened nothing, within any other entity or for
    // a pen with a pattern.
    // Where the scales of the part's layer are given, they are not looked up.
    bool BeginSolidPart(const DrawPipe& pipe, const TEntityRec& part, std::optional<ScaleRange> scales = {});
    // Lists a part that is drawn as the stroke, or as none, as BeginSolidPart, the stroke and EndEntity would.
    bool ListSolidPart(const DrawPipe& pipe, const TEntityRec& part, ScaleRange scales, const Stroke* stroke);
    // The same for a part that is drawn as the mark, or as none.
    bool ListSolidPart(const DrawPipe& pipe, const TEntityRec& part, ScaleRange scales, const PlacedMark* mark);
    // Lists a line within a dimension that the list keeps, drawn as the stroke or as none, as BeginEntity, the stroke
    // and EndEntity would. False, having done nothing, within any other entity or for a pen with a pattern.
    bool ListDimensionLine(const DrawPipe& pipe, const TEntityRec& line, const Stroke* stroke);
    // The layer that the parts drawn next lie on, as the walk that hands them on holds it: their scales are then taken
    // from it, rather than read again from the store for the first of them.
    void HoldLayerScales(const TLayerRec& layer);

    // Takes an entity off the list, and leaves its pixels to the next repair.
    void Forget(lgl_addr entity);

    // Whether an entity met at the top level would be opened, and listed whole, as a recording made apart from the
    // screen holds it: one of this drawing that is drawn and listed while the list keeps whole entities, with a pen of
    // no pattern, and no entity open.
    bool TakesRecordedApart(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing) const;
    // Lists and paints such an entity from that recording, its outermost entity first, as EndEntity would have listed
    // and painted what BeginEntity and its parts recorded.
    void PutRecordedApart(ItemStore& recording);

    // Runs work that draws many entities, and paints those that are new to the list in batches. That is much faster
    // than painting each between the reading of two others. Where the painting pool has threads, the batches of
    // objects, of several items to an entity, wait until something else is to be painted, the list is to change or
    // the picture is to be read, and are then painted in bands of the rows at once, to the pixels that painting each
    // as it came would give.
    Break InBatches(FunctionRef<Break()> draw);
    // Paints the batches that wait.
    void PaintWaiting();

    // Has those texts in view drawn again that were listed without their letters, and can now be read.
    void CompleteTexts(FunctionRef<void(lgl_addr)> draw);
    // Paints the whole list. Only Break::Interrupt stops it.
    Break DispListReplay();

    // For tests: the bands of rows that every repair from the list takes, however much or little it holds.
    std::optional<int> paintBands;

    // Where the picture may differ from what a replay would paint. Asking counts as mending it.
    std::optional<DeviceRect> TakeDamage();
    void AddDamage(const PlanBox& area) { damage_.Grow(area); }
    // Where entities were painted since the grid was last drawn over them all, as a regeneration draws it, and now
    // lie over its marks. Asking counts as mending it.
    std::optional<DeviceRect> TakeOverdrawn() { return RectOf(std::exchange(overdrawn_, {})); }
    // Blanks a rectangle, to which the picture must be confined, and paints it from the list, or where the list keeps
    // only an entity's extents, has `draw` draw the entity. A rectangle of many entities is painted in bands of its
    // rows, each on a thread of its own, to the pixels that one painter gives. Returns the part of the view from which
    // something can reach into it.
    PlanBox Repaint(DeviceRect rect, FunctionRef<void(lgl_addr)> draw);

private:
    friend class SeparateRecording;

    Painter& PainterFor(DrawMode mode) override;
    void Finish() override;
    // What Finish does with a recording in the recorder's own rows, or one made apart.
    void Put(ItemStore& recording);
    // Paints what the list has taken, or has it wait for its batch; `drawn` and `recording`, what it was given, are
    // painted where the list keeps only extents.
    void Show(const DLEntity& listed, const DLEntity& drawn, const ItemStore& recording, bool isNew);

    // Plain lines in pixels, all of one colour, of which the first `count` wait to be painted. The canvas is given few
    // enough at once that they stay in the cache.
    struct PendingLines {
        static constexpr std::size_t AtOnce = 4096;
        std::vector<ThinLine> lines = std::vector<ThinLine>(AtOnce);
        std::size_t count = 0;
        int colour = 0;
    };
    // Slots that a regenerate has listed, to be painted as one batch.
    struct Batch {
        std::uint32_t first;
        std::uint32_t end;
        PlanBox area;
        Detail detail;
    };

    void PaintBatch();
    // Paints the listed entities of a range of slots, plain lines many at a time, and stops after the entity that
    // brings their items to `items`. Returns the slot after the last that it has looked at. Where `band` is given,
    // only what touches it is painted.
    std::uint32_t PaintSlots(std::uint32_t first, std::uint32_t end, Painter& painter, const PlanBox& area,
                             const Detail& detail, PendingLines& pending, std::uint32_t items = UINT32_MAX,
                             const PlanBox* band = nullptr);
    // Paints those plain lines of a run from the flat row that touch the area, up to the first that does not lie in
    // the painter's safe area. Returns how many it has dealt with.
    static std::size_t PaintPlainRun(std::span<const PlainLine> run, Painter& painter, const PlanBox& area,
                                     PendingLines& pending);
    static void PaintPlainLines(Painter& painter, PendingLines& pending);
    // Paints a batch that waited, in bands of the view's rows where it is large enough.
    void PaintWaitingBatch(const Batch& batch);
    // How many bands of the rows a repaint of so many entities is to be painted in.
    int BandsFor(std::size_t entities, DeviceRect rows) const;
    // Has `paint` paint the picture in bands of the rows, at once on the painting threads, and returns when all are
    // done. Each is given a painter of its own, which starts as the picture's stands and paints only its band, and
    // the part of `area` beyond which nothing reaches into the band.
    void PaintInBands(DeviceRect rows, int bands, const PlanBox& area,
                      FunctionRef<void(Painter&, const PlanBox&)> paint);
    Detail DetailNow() const;
    PlanBox WithOverhang(const PlanBox& box) const { return box.Inflated(list_.Overhang() * Mapping().PixelSize()); }
    PlanBox VisibleArea() const { return WithOverhang(PlanBox::Of(Mapping().window)); }
    bool IsReadable(float textHeight) const;
    // Those of the entity's layer, which the entities within an outermost one mostly share.
    ScaleRange ScalesOfLayer(const TEntityRec& ent);
    // Whether a part of the entity being drawn goes to the list as BeginSolidPart and ListSolidPart take it.
    bool KeepsSolidPart(const DrawPipe& pipe, const TEntityRec& part) const;
    void NoteScaleLimits(ScaleRange scales);

    Drawing& drawing_;
    Screen& screen_;
    ImageCanvas& picture_;
    ZKDispList& list_;
    Painter marksPainter_;
    // The pixels of the area and what a pen reaches beyond it, within the view.
    std::optional<DeviceRect> RectOf(const PlanBox& area) const;

    PlanBox damage_;
    PlanBox overdrawn_;
    std::optional<std::uint32_t> batchStart_;  // the first slot that waits to be painted
    std::size_t batchItems_ = 0;               // of the list's store, where the batch began
    bool batchesWait_ = false;                 // for PaintWaiting, which paints them in bands
    std::optional<Batch> waiting_;
    PendingLines pending_;
    bool boxesOnScroll_;
    bool owesPixels_ = false;
    // The scales of the layer that the last entity within the one being drawn lay on: an object's parts share a few.
    struct LayerScales {
        Handle<Drawing> home;  // compared as it stands, which spares looking the drawing up for each part
        lgl_addr layer;
        ScaleRange scales;
    };
    std::optional<LayerScales> lastLayerScales_;
};

// While one lives, entities are drawn on their own, and not as parts of the one that is being drawn. A wall needs this
// to redraw its neighbours.
class [[nodiscard]] SeparateRecording {
public:
    explicit SeparateRecording(Drawing& drawing);

private:
    std::optional<Override<Recorder>> interrupted_;
};

}  // namespace zk
