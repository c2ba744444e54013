/*
 * Moves saved views between their record and a chain of ten blocks in the store. A head block and
 * a window block come first, then two pairs of points and two matrices, and reading and writing
 * must step through them in the same order because one cursor moves along the chain. The head
 * block has room for eight characters of the name; the rest lives in an attribute of the view,
 * which is joined on again when reading. An update checks the whole chain, offers the old state to
 * the journal, settles the name and only then writes the blocks.
 */
#include "kernel/model/views/view_storage.h"

#include <utility>

#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/operation.h"
#include "kernel/records/events.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int ViewBlockCount = 10;
constexpr std::size_t HeadNameLength = 8;
constexpr std::string_view RestOfNameAttribute = "*ZKVIEWNAMEX";
// The data fills the tail of a block. What lies before it is not covered by the structs below and
// is left alone by the writes.
constexpr std::size_t DataStart = BlockSize - BlockDataSize;

// The first two blocks. The clip cube, the two points and the two matrices follow.
#pragma pack(push, 1)
struct HeadBlock {
    // These two link the view to its neighbours in a chain of views. They are not the links
    // between the view's own ten blocks, which HoldsWholeView follows.
    lgl_addr next;
    lgl_addr prev;
    ChainEnds attributes;
    std::array<char, HeadNameLength> name{};
    std::uint8_t kind = 0;
    std::uint8_t clipOn = 0;
    std::int8_t scaleIndex = 0;
    std::uint8_t spareFlag = 0;
    std::uint8_t hidden = 0;
    std::uint8_t ownerNumber = 0;
    std::uint8_t clipIgnoresZ = 0;
    std::uint8_t unused = 0;
    double coneAngle = 0;
};

struct WindowBlock {
    double originX = 0;
    double originY = 0;
    double scale = 0;
    double perspValue = 0;
    ChainEnds layers;
    lgl_addr curLayer;
};
#pragma pack(pop)

// Each struct must fill the data of its block exactly, so a new field has to take its bytes from
// an existing one.
static_assert(sizeof(HeadBlock) == BlockDataSize && sizeof(WindowBlock) == BlockDataSize);

// Only the lowest bit of a stored flag counts: a byte of 3 reads as on, a byte of 2 as off.
constexpr bool LowBit(std::uint8_t byte) { return (byte & 1) != 0; }

// Each block is checked before its link is followed, so a broken chain is noticed without reading
// through a bad address. The link of the tenth block is not tested, and a longer chain passes as
// well.
bool HoldsWholeView(TDrawingStore& store, lgl_addr at) {
    for (int block = 0; block < ViewBlockCount; ++block) {
        if (!store.IsAllocated(at)) return false;
        at = store.GetBlockPtr(at)->next;
    }
    return true;
}

void Unpack(const HeadBlock& head, SavedViewRec& view) {
    view.next = head.next;
    view.prev = head.prev;
    view.attributes = head.attributes;
    view.shortName = std::string_view(head.name.data(), head.name.size());
    // This is the name only as far as the head block has it. ReadSavedView adds the rest once the
    // attribute chain is known.
    view.name = view.shortName.view();
    view.kind = ProjectionKind{head.kind};
    view.clipOn = LowBit(head.clipOn);
    view.scaleIndex = head.scaleIndex;
    view.spareFlag = LowBit(head.spareFlag);
    view.hidden = LowBit(head.hidden);
    view.ownerNumber = head.ownerNumber;
    view.clipIgnoresZ = LowBit(head.clipIgnoresZ);
    view.coneAngle = FixConeAngle(head.coneAngle);
}

void Unpack(const WindowBlock& window, SavedViewRec& view) {
    view.originX = window.originX;
    view.originY = window.originY;
    view.scale = window.scale;
    view.perspValue = window.perspValue;
    view.layers = window.layers;
    view.curLayer = window.curLayer;
}

HeadBlock HeadOf(const SavedViewRec& view) {
    HeadBlock head{
        .next = view.next,
        .prev = view.prev,
        .attributes = view.attributes,
        .kind = static_cast<std::uint8_t>(view.kind),
        .clipOn = view.clipOn,
        .scaleIndex = static_cast<std::int8_t>(view.scaleIndex),
        .spareFlag = view.spareFlag,
        .hidden = view.hidden,
        .ownerNumber = view.ownerNumber,
        .clipIgnoresZ = view.clipIgnoresZ,
        .coneAngle = view.coneAngle,
    };
    // Copies eight characters at most. StoreRestOfName has padded the name by then, so the field
    // is filled to its end.
    view.name.view().copy(head.name.data(), head.name.size());
    return head;
}

// Pads a short name, and keeps what a long one has beyond the head block in an attribute.
bool StoreRestOfName(SavedViewRec& view) {
    const Unrecorded pause(*view.drawing);
    view.shortName = view.name.view();
    // The padding also keeps the `substr` below valid, since that throws when the start lies
    // beyond the end. "Ground floor" leaves "loor" for the attribute; a name of up to eight
    // characters leaves nothing.
    view.name = strpad(view.name, HeadNameLength);
    const std::string_view rest = view.name.view().substr(HeadNameLength);
    if (!rest.empty()) return PutAttrib(view, TextAttrib(RestOfNameAttribute, rest));
    // A remainder from an earlier, longer name must go, or the next read would append it to the
    // short one.
    DelAtrsNamed(view, RestOfNameAttribute);
    return true;
}

}  // namespace

SavedViewRec view_init(Drawing& drawing) {
    SavedViewRec view;
    view.drawing = drawing;
    view.coneAngle = drawing.Vars().perspective.coneAngle;
    return view;
}

std::optional<SavedViewRec> ReadSavedView(Drawing& drawing, lgl_addr address) {
    Begin(ViewOperation::Read);
    if (!HoldsWholeView(drawing.Store(), address)) return std::nullopt;

    SavedViewRec view = view_init(drawing);
    view.addr = address;
    BlockCursor cursor(drawing.Store(), address);
    // Each Read takes the next block of the chain, so these calls cannot change places.
    Unpack(cursor.Read().Get<HeadBlock>(DataStart), view);
    Unpack(cursor.Read().Get<WindowBlock>(DataStart), view);
    const PointPair cube = ReadPointPairBlock(cursor);
    view.clipMin = cube.first;
    view.clipMax = cube.second;
    const PointPair points = ReadPointPairBlock(cursor);
    view.targetPoint = points.first;
    view.centrePoint = points.second;
    view.entityMatrix = ReadMatrixBlocks(cursor, MatrixForm::General);
    view.clipViewMatrix = ReadMatrixBlocks(cursor, MatrixForm::General);
    // Needs the attribute links that the head block has just supplied.
    if (const auto rest = AtrFindInChain(view, RestOfNameAttribute)) view.name = view.name.str() + rest->text.str();
    return view;
}

SavedViewRec ViewGetOrFail(Drawing& drawing, lgl_addr address) {
    if (const auto view = ReadSavedView(drawing, address)) return *view;
    Begin(ViewOperation::Require);
    RaiseDbError(DbError::ViewUnreadable);
}

void JournalSavedView(const SavedViewRec& view) {
    Drawing& drawing = *view.drawing;
    if (!drawing.Journal().IsRecording() || !view.addr) return;
    TDrawingStore& store = drawing.Store();
    ChainGuard guard(store);
    // Looks for the view in the drawing's own chain, which ends at the first address that is not
    // allocated. A match records the whole list of saved views, not just this one.
    for (lgl_addr at = drawing.Vars().views.saved.first; store.IsAllocated(at); at = stored::Next.Get(store, at)) {
        guard.Visit(at);
        if (at == view.addr) return drawing.Journal().RecordSavedViews();
    }
}

void JournalSavedViews(Drawing& drawing, const ChainEnds& chain) {
    // Compares the address of the chain ends, not their contents. The caller must pass the
    // drawing's own `views.saved`; a copy with equal links would not match.
    if (&chain == &drawing.Vars().views.saved) drawing.Journal().RecordSavedViews();
}

bool view_update(SavedViewRec& view, InformReferences inform) {
    TDrawingStore& store = view.drawing->Store();
    Begin(ViewOperation::Write);
    if (!HoldsWholeView(store, view.addr)) RaiseDbError(DbError::ViewUnreadable);
    JournalSavedView(view);
    // Comes before the head block is written, because storing or deleting the attribute can change
    // the attribute links that HeadOf puts there. When it fails, no block of the view has been
    // written, though the name in the record is already padded.
    if (!StoreRestOfName(view)) return false;

    BlockCursor cursor(store, view.addr);
    cursor.Write().Put(DataStart, HeadOf(view));
    cursor.Write().Put(
        DataStart, WindowBlock{view.originX, view.originY, view.scale, view.perspValue, view.layers, view.curLayer});
    WritePointPairBlock(cursor, {view.clipMin, view.clipMax});
    WritePointPairBlock(cursor, {view.targetPoint, view.centrePoint});
    WriteMatrixBlocks(cursor, view.entityMatrix, MatrixForm::General);
    WriteMatrixBlocks(cursor, view.clipViewMatrix, MatrixForm::General);
    if (inform == InformReferences::Yes) Events().viewUsed(view, ViewUse::Saved);
    return true;
}

bool StoreNewView(SavedViewRec& view) {
    TDrawingStore& store = view.drawing->Store();
    const std::optional<lgl_addr> blocks = AllocBlockChain(store, ViewBlockCount);
    if (!blocks) return false;
    // view_update writes to `view.addr`, so the new blocks must be in the record first. The
    // neighbours named by its links are not touched here.
    view.addr = *blocks;
    if (view_update(view)) return true;
    // Clears the address while handing the old one over, so that the record does not keep pointing
    // at freed blocks.
    FreeBlockChain(store, std::exchange(view.addr, {}));
    return false;
}

// An angle of 0 or Pi gets the default, and so does one that is not a number, since it fails both
// comparisons.
double FixConeAngle(double angle) { return angle >= Fuzz && angle <= Pi - Fuzz ? angle : DefaultConeAngle; }

}  // namespace zk
