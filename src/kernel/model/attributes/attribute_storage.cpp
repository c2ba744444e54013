#include "kernel/model/attributes/attribute_storage.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <utility>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "kernel/store/block_layout.h"
#include "kernel/store/chain_range.h"
#include "kernel/store/links.h"

namespace zk {
namespace {

// The text follows its length byte; an empty one is not stored at all.
int TextBlockCount(std::size_t length) { return length == 0 ? 0 : BlockCountFor(length + 1); }

// A text padded with blanks to `Length`, four characters to every eight bytes. It is spread in place: reading a name
// is most of what a search of an attribute chain does.
template <std::size_t Length, std::size_t N>
void LayoutSpreadText(auto& io, std::size_t position, ShortString<N>& text) {
    static_assert(Length <= N);
    constexpr std::size_t GroupSize = 4;
    std::array<char, Length> padded;
    padded.fill(' ');
    text.view().substr(0, Length).copy(padded.data(), Length);
    std::array<char, GroupSize> group;
    for (std::size_t at = 0; at < Length; at += group.size()) {
        group = {};
        const std::size_t count = std::min(group.size(), Length - at);
        std::copy_n(padded.begin() + at, count, group.begin());
        io.At(position + 2 * at, group);
        std::copy_n(group.begin(), count, padded.begin() + at);
    }
    if constexpr (Reads<decltype(io)>) {
        const std::string_view read(padded.data(), Length);
        text = read.substr(0, read.find_last_not_of(' ') + 1);
    }
}

// What the head block holds: enough to find an attribute by its name and to go on along its chain.
struct AttribHead {
    AttribKind kind = AttribKind::Integer;
    lgl_addr next;
    lgl_addr prev;
    AttribName name;
    bool visible = false;
    bool placed = false;
    bool flag = false;
    std::uint8_t textLength = 0;
    std::int32_t colour = 0;
};

constexpr std::size_t VisiblePosition = 25;

// Of the head block, what a walk along the shown attributes needs of one that is hidden.
struct ShownHead {
    lgl_addr next;
    bool visible = false;
};

void LayoutHead(BlockReader& reader, ShownHead& head) {
    reader.NextBlock();
    reader.At(8, head.next);
    reader.At(VisiblePosition, LowBit(head.visible));
}

// Of a TAttribRec or an AttribHead.
void LayoutHead(auto& io, auto& attribute) {
    io.NextBlock();
    if constexpr (Reads<decltype(io)>) io.At(8, attribute.next, attribute.prev);
    io.At(24, Byte(attribute.kind));
    io.At(VisiblePosition, LowBit(attribute.visible));
    if (attribute.visible) {
        io.At(26, Byte(attribute.colour));
    } else {
        io.At(26, LowBit(attribute.placed));
    }
    io.At(27, LowBit(attribute.flag), attribute.textLength);
    LayoutSpreadText<AttribName::Capacity>(io, 32, attribute.name);
}

void LayoutArticle(auto& io, Article& article) {
    io.At(56, Byte(article.count), Byte(article.secondCount), Zeros<2>);
    io.NextBlock();
    LayoutSpreadText<8>(io, 8, article.number);
    LayoutSpreadText<3>(io, 24, article.variant);
    LayoutSpreadText<16>(io, 32, article.description);
}

// The length byte and the characters follow the head, block after block. A reader reads them over the text that it is
// given, of which what no block reaches is kept, to its last character, with zeros beyond.
void LayoutTextBlocks(auto& io, AttribKind kind, std::uint8_t textLength, ShortString<255>& text) {
    std::array<std::array<char, BlockDataSize>, BlockCountFor(sizeof text)> blocks{};
    const auto bytes = std::as_writable_bytes(std::span(blocks));
    std::ranges::copy(BytesOf(text).first(text.size() + 1), bytes.begin());
    for (auto& block : std::span(blocks).first(TextBlockCount(textLength))) {
        io.NextBlock();
        io.At(8, block);
    }
    if constexpr (Reads<decltype(io)>) {
        const std::size_t limit = kind == AttribKind::Text ? MaxAttribText : textLength;
        std::ranges::copy(bytes.first(sizeof text), WritableBytesOf(text).begin());
        text = text.view().substr(0, limit);
    }
}

// What LayoutTextBlocks reads over an empty text, cut to N characters, read without staging the whole of it twice: a
// search for a font reads one for every text and dimension, into a field shorter than an attribute's text.
template <std::size_t N>
std::optional<ShortString<N>> ReadFreshText(BlockReader& reader, AttribKind kind, std::uint8_t textLength) {
    // The length byte, then the characters.
    std::array<std::array<char, BlockDataSize>, BlockCountFor(sizeof(ShortString<255>))> blocks;
    std::size_t read = 0;
    for (auto& block : std::span(blocks).first(TextBlockCount(textLength))) {
        reader.NextBlock();
        if (!reader.Complete()) break;
        reader.At(8, block);
        ++read;
    }
    if (read == 0) return ShortString<N>();
    const std::string_view bytes(reinterpret_cast<const char*>(std::as_bytes(std::span(blocks)).data()),
                                 read * BlockDataSize);
    const std::size_t limit = kind == AttribKind::Text ? MaxAttribText : textLength;
    const std::size_t length = std::min({static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[0])), limit, N});
    const std::string_view chars = bytes.substr(1, length);
    if (chars.size() == length) return ShortString<N>(chars);
    // A length beyond the blocks that were read runs on in zeros.
    std::string padded(chars);
    padded.resize(length, '\0');
    return ShortString<N>(padded);
}

void LayoutText(auto& io, TAttribRec& attribute) {
    LayoutTextBlocks(io, attribute.kind, attribute.textLength, attribute.text);
}

// It starts in the first block.
void LayoutValue(auto& io, TAttribRec& attribute) {
    using enum AttribKind;
    switch (attribute.kind) {
    case Integer: return io.At(56, attribute.integer);
    case Real:
    case Distance:
    case Angle: return io.At(56, attribute.real);
    case Address: return io.At(56, attribute.address);
    case Point: io.NextBlock(); return io.At(8, attribute.point);
    case Article: return LayoutArticle(io, attribute.article);
    case Text:
    case LongText: return LayoutText(io, attribute);
    }
}

bool HasDisplay(const TAttribRec& attribute) { return attribute.visible || attribute.placed; }

// What follows the head.
void LayoutRest(auto& io, TAttribRec& attribute) {
    LayoutValue(io, attribute);
    if (HasDisplay(attribute)) {
        io.NextBlock();
        io.At(8, attribute.display);
    }
}

void Layout(auto& io, TAttribRec& attribute) {
    LayoutHead(io, attribute);
    LayoutRest(io, attribute);
}

// Along the chain from `first`, each attribute read into a `Head` only as far as its head block, up to the first that
// passes `named`; `rest` reads on from there and gives the answer.
template <class Head, class Answer>
std::optional<Answer> FindByHead(TDrawingStore& store, lgl_addr first, const auto& named, const auto& rest) {
    ChainGuard guard(store);
    for (lgl_addr at = first; at;) {
        guard.Visit(at);
        if (!store.IsAllocated(at)) return std::nullopt;
        BlockReader reader(store, at);
        Head head;
        LayoutHead(reader, head);
        if (named(std::as_const(head))) return rest(at, reader, head);
        at = head.next;
    }
    return std::nullopt;
}

void BringIntoStoredForm(TAttribRec& attribute) {
    if (attribute.kind == AttribKind::Text && attribute.text.size() > MaxAttribText) {
        wrterr(cvintst(std::ssize(attribute.text)) + " -> More than 80 chars in atr.str");
        attribute.text = attribute.text.view().substr(0, MaxAttribText);
    }
    attribute.textLength = IsTextKind(attribute.kind) ? static_cast<std::uint8_t>(attribute.text.size()) : 0;
}

void WriteBlocks(TDrawingStore& store, TAttribRec& attribute) {
    BlockWriter writer(store, attribute.addr);
    Layout(writer, attribute);
    attribute.next = NextRecord(store, attribute.addr);
    attribute.prev = PreviousRecord(store, attribute.addr);
}

// The attribute at the address, as far as `read` reads it from its blocks; nothing where the address leads to no block
// in use.
std::optional<TAttribRec> ReadAttrib(Drawing& drawing, lgl_addr address, const auto& read) {
    if (!drawing.Store().IsAllocated(address)) return std::nullopt;
    TAttribRec attribute;
    attribute.addr = address;
    attribute.drawing = drawing;
    BlockReader reader(drawing.Store(), address);
    read(reader, attribute);
    return attribute;
}

}  // namespace

int AtrBlockCount(const TAttribRec& attribute) {
    if (!IsValidKind(attribute.kind)) RaiseDbError(DbError::InvalidAttributeKind);
    int count = HasDisplay(attribute) ? 2 : 1;
    if (attribute.kind == AttribKind::Point || attribute.kind == AttribKind::Article) ++count;
    if (attribute.kind == AttribKind::Text) count += TextBlockCount(std::min(attribute.text.size(), MaxAttribText));
    if (attribute.kind == AttribKind::LongText) count += TextBlockCount(attribute.text.size());
    return count;
}

std::optional<TAttribRec> DbGetAttrib(Drawing& drawing, lgl_addr address) {
    return ReadAttrib(drawing, address, [](BlockReader& reader, TAttribRec& attribute) {
        Layout(reader, attribute);
        if (!reader.Complete()) attribute.visible = attribute.placed = false;
    });
}

std::optional<TAttribRec> DbGetAttribHead(Drawing& drawing, lgl_addr address) {
    return ReadAttrib(drawing, address,
                      [](BlockReader& reader, TAttribRec& attribute) { LayoutHead(reader, attribute); });
}

// The heads that fail the test are read into the small head alone: most searches pass over several, and a record is
// the size of the largest value.
std::optional<TAttribRec> DbFindAttrib(Drawing& drawing, lgl_addr first,
                                       FunctionRef<bool(std::string_view name)> named) {
    return FindByHead<AttribHead, TAttribRec>(
        drawing.Store(), first, [&](const AttribHead& head) { return named(head.name); },
        [&](lgl_addr at, BlockReader& reader, const AttribHead& head) {
            TAttribRec attribute;
            attribute.addr = at;
            attribute.drawing = drawing;
            attribute.kind = head.kind;
            attribute.next = head.next;
            attribute.prev = head.prev;
            attribute.name = head.name;
            attribute.visible = head.visible;
            attribute.placed = head.placed;
            attribute.flag = head.flag;
            attribute.textLength = head.textLength;
            attribute.colour = head.colour;
            LayoutRest(reader, attribute);
            if (!reader.Complete()) attribute.visible = attribute.placed = false;
            return std::optional(attribute);
        });
}

template <std::size_t N>
std::optional<ShortString<N>> DbFindAttribText(Drawing& drawing, lgl_addr first, std::string_view name) {
    const std::string_view wanted = TrimRight(name);
    return FindByHead<AttribHead, ShortString<N>>(
        drawing.Store(), first, [&](const AttribHead& head) { return EqualNoCase(head.name, wanted); },
        [](lgl_addr, BlockReader& reader, const AttribHead& head) -> std::optional<ShortString<N>> {
            if (!IsTextKind(head.kind)) return std::nullopt;
            return ReadFreshText<N>(reader, head.kind, head.textLength);
        });
}

template std::optional<ShortString<255>> DbFindAttribText(Drawing&, lgl_addr, std::string_view);
template std::optional<ShortString<80>> DbFindAttribText(Drawing&, lgl_addr, std::string_view);

void ForEachVisibleAttrib(Drawing& drawing, lgl_addr first, FunctionRef<void(const TAttribRec&)> visit) {
    TDrawingStore& store = drawing.Store();
    ChainGuard guard(store);
    for (lgl_addr at = first; at;) {
        guard.Visit(at);
        if (!store.IsAllocated(at)) return;
        BlockReader reader(store, at);
        ShownHead head;
        LayoutHead(reader, head);
        // A record whose blocks break off is not shown, though its head says it is.
        if (head.visible) {
            if (const std::optional<TAttribRec> attribute = DbGetAttrib(drawing, at); attribute->visible) {
                visit(*attribute);
            }
        }
        at = head.next;
    }
}

bool AtrWrite(TAttribRec& attribute) {
    TDrawingStore& store = attribute.drawing->Store();
    if (!store.IsAllocated(attribute.addr)) return false;
    BringIntoStoredForm(attribute);
    if (!ResizeBlockChain(store, attribute.addr, AtrBlockCount(attribute))) return false;
    WriteBlocks(store, attribute);
    return true;
}

bool StoreAttribAfter(Drawing& drawing, ChainEnds& chain, lgl_addr previous, TAttribRec& attribute) {
    TDrawingStore& store = drawing.Store();
    if (previous && !store.IsAllocated(previous)) RaiseDbError(DbError::LastAttributeUnreadable);
    BringIntoStoredForm(attribute);
    const std::optional<lgl_addr> address = AllocBlockChain(store, AtrBlockCount(attribute));
    if (!address) return false;

    attribute.addr = *address;
    attribute.drawing = drawing;
    LinkRecordAfter(store, chain, previous, *address);
    WriteBlocks(store, attribute);
    return true;
}

void RemoveAttrib(Drawing& drawing, ChainEnds& chain, lgl_addr attribute) {
    UnlinkRecord(drawing.Store(), chain, attribute, {DbError::AttributeNotFirst, DbError::AttributeNotLast});
    FreeBlockChain(drawing.Store(), attribute);
}

bool RepairSysAttribChain(Drawing& drawing, ChainEnds& chain) {
    TDrawingStore& store = drawing.Store();
    ChainEnds sound;
    bool relinked = false;
    const auto join = [&](lgl_addr later) {
        relinked = true;
        if (!store.IsReadOnly()) JoinRecords(store, sound, sound.last, later);
    };

    std::unordered_set<lgl_addr> seen;
    for (lgl_addr at = chain.first; store.IsAllocated(at) && seen.insert(at).second; at = NextRecord(store, at)) {
        const lgl_addr previous = PreviousRecord(store, at);
        if (previous != sound.last && (previous || sound.last)) join(at);
        sound = {chain.first, at};
    }
    if (sound.last && NextRecord(store, sound.last)) join({});
    return std::exchange(chain, sound) != sound || relinked;
}

bool PurgeBadAttribs(Drawing& drawing, ChainEnds& chain) {
    bool purged = false;
    for (const TAttribRec& attribute : ChainRange<TAttribRec>(drawing, chain.first, DbGetAttrib, &TAttribRec::next)) {
        if (IsValidKind(attribute.kind)) continue;
        RemoveAttrib(drawing, chain, attribute.addr);
        purged = true;
    }
    return purged;
}

}  // namespace zk
