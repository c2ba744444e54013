/*
 * Keeps hatch patterns in the drawing's store as a chain of records, each with its own chain of
 * line records. A THatchHeader is a copy of a record: changes to it take effect when
 * WriteHatchHeader or RenameHatchPattern writes them back, and an older copy does not see them.
 * Functions that add records report a full store through their result and undo what they had
 * begun. FindHatchPatternLines keeps lines by name for repeated use and drops them as soon as the
 * store changes.
 */
#include "kernel/model/hatches/patterns.h"

#include <algorithm>
#include <cmath>

#include "base/text/code_page.h"
#include "kernel/store/blob.h"
#include "kernel/store/chains.h"
#include "kernel/store/links.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t LongestName = 255;
constexpr std::size_t InlineName = 32;

// A pattern and each of its lines take two blocks, whose data these describe.
#pragma pack(push, 1)
struct StoredPattern {
    lgl_addr next;
    lgl_addr prev;
    // The first and last line record, both nil for a pattern without lines.
    ChainEnds lines;
    double scale = 0;
    double angle = 0;
    std::uint8_t displayScale = 0;
    std::array<std::byte, 7> unused{};

    // The second block starts here, as the assertion below checks.
    std::uint32_t nameLength = 0;
    std::array<std::byte, 12> zero{};
    // Holds what follows the first 32 characters: a name of 40 has 8 of them here.
    lgl_addr nameOverflow;
    std::array<char, InlineName> name{};
};

struct StoredLine {
    lgl_addr next;
    lgl_addr prev;
    double angle = 0;
    double originX = 0;
    double originY = 0;
    double offsetX = 0;
    double offsetY = 0;

    std::int32_t dashCount = 0;
    std::int32_t zero = 0;
    double dashes[THatchLineRec::MaxDashes] = {};  // a gap is negative
};
#pragma pack(pop)

constexpr int RecordBlocks = 2;
// The structures are copied to and from the blocks byte for byte, so a field added or resized must
// leave these sizes and the start of the second block as they are.
static_assert(sizeof(StoredPattern) == RecordBlocks * BlockDataSize && sizeof(StoredLine) == sizeof(StoredPattern));
static_assert(offsetof(StoredPattern, nameLength) == BlockDataSize && offsetof(StoredLine, dashCount) == BlockDataSize);

template <class Stored>
std::optional<Stored> ReadRecord(Drawing& drawing, lgl_addr address) {
    TDrawingStore& store = drawing.Store();
    // Both blocks must be allocated, since the read below spans them.
    if (!store.IsAllocated(address) || !store.IsAllocated(store.GetBlockPtr(address)->next)) return std::nullopt;
    Stored stored;
    ReadChainData(store, address, WritableBytesOf(stored));
    return stored;
}

// Reads the record, lets the caller change some fields and writes it all back. The links to its
// neighbours thus come from the store and not from the header, where they may be out of date.
void ChangeStored(const THatchHeader& pattern, auto change) {
    std::optional<StoredPattern> stored = ReadRecord<StoredPattern>(*pattern.drawing, pattern.addr);
    if (!stored) RaiseDbError(DbError::NilAddress);
    change(*stored);
    WriteChainData(pattern.drawing->Store(), pattern.addr, BytesOf(*stored));
}

std::optional<lgl_addr> AppendRecord(TDrawingStore& store, ChainEnds& chain, const auto& stored) {
    const std::optional<lgl_addr> address = AllocBlockChain(store, RecordBlocks);
    if (!address) return std::nullopt;
    // Written before it is linked, because the data includes the record's own links, still nil
    // here, and would wipe out those that LinkRecordAfter sets.
    WriteChainData(store, *address, BytesOf(stored));
    // Updates the ends in the caller's chain. For a pattern's lines that is a copy in memory,
    // which WriteHatchHeader must still store.
    LinkRecordAfter(store, chain, chain.empty() ? lgl_addr{} : chain.last, *address);
    return address;
}

ChainRange<StoredLine> StoredLines(const THatchHeader& pattern) {
    return {*pattern.drawing, pattern.lines.first, ReadRecord<StoredLine>, &StoredLine::next};
}

StoredLine ToStored(const THatchLineRec& line) {
    StoredLine stored{.angle = line.angle,
                      .originX = line.origin.x,
                      .originY = line.origin.y,
                      .offsetX = line.offset.x,
                      .offsetY = line.offset.y,
                      .dashCount = std::min<int>(line.dashCount, THatchLineRec::MaxDashes)};
    for (int i = 0; i < stored.dashCount; ++i) stored.dashes[i] = line.SignedDash(i);
    return stored;
}

THatchLineRec FromStored(const StoredLine& stored) {
    THatchLineRec line{
        .angle = stored.angle, .origin = {stored.originX, stored.originY}, .offset = {stored.offsetX, stored.offsetY}};
    // The limit keeps a stored count that is too large from reading past the array, and a negative
    // one gives no dashes. The plus sign makes a copy, as std::min takes references and the field
    // is packed.
    for (int i = 0; i < std::min(+stored.dashCount, THatchLineRec::MaxDashes); ++i) line.AddDash(stored.dashes[i]);
    return line;
}

// The header is left as it is.
void FreeLines(const THatchHeader& pattern) {
    lgl_addr at = pattern.lines.first;
    // All lines are read before the first is freed, since the links to follow are in the records
    // themselves. A record does not hold its own address, so that is carried along from the link
    // before.
    for (const StoredLine& line : StoredLines(pattern).ToVector()) {
        FreeChainChecked(pattern.drawing->Store(), at);
        at = line.next;
    }
}

}  // namespace

std::optional<THatchHeader> ReadHatchHeader(Drawing& drawing, lgl_addr address) {
    const std::optional<StoredPattern> stored = ReadRecord<StoredPattern>(drawing, address);
    if (!stored) return std::nullopt;

    const std::size_t length = std::min<std::size_t>(stored->nameLength, LongestName);
    // For a name that fits inline the stored address is ignored.
    const lgl_addr overflow = length > InlineName ? stored->nameOverflow : lgl_addr{};
    // All 32 inline characters are taken, padding included, and the length cuts the result below:
    // 5 keeps five of them, 40 adds eight from the overflow.
    const std::string name = std::string(stored->name.data(), InlineName) + ReadBlobText(drawing.Store(), overflow);
    // At least 1, because std::clamp needs an upper bound that is not below the lower.
    const int scaleCount = std::max(drawing.Vars().lists.scales.count, 1);
    return THatchHeader{
        .drawing = drawing,
        .addr = address,
        .next = stored->next,
        .prev = stored->prev,
        .name = name.substr(0, length),
        .nameOverflow = overflow,
        .lines = stored->lines,
        .defaults = {stored->scale, stored->angle, std::clamp<int>(stored->displayScale, 1, scaleCount)},
    };
}

ChainRange<THatchHeader> HatchPatterns(Drawing& drawing) {
    return {drawing, drawing.Store().heads.hatches.first, ReadHatchHeader, &THatchHeader::next};
}

std::optional<THatchHeader> FindHatchPattern(Drawing& drawing, std::string_view name) {
    return HatchPatterns(drawing).Find([&](const THatchHeader& pattern) { return EqualNoCase(pattern.name, name); });
}

std::vector<THatchLineRec> HatchPatternLines(const THatchHeader& pattern) {
    std::vector<THatchLineRec> lines;
    for (const StoredLine& stored : StoredLines(pattern)) lines.push_back(FromStored(stored));
    // The mark is not stored but follows from the position in the chain.
    if (!lines.empty()) lines.front().isFirstLine = true;
    return lines;
}

namespace {

// The lines of the patterns that were asked for by name since the store last changed.
struct KeptPatternLines {
    // The serial tells one store from another, and the count of changes tells whether this one is
    // still as it was.
    std::uint64_t store = 0;  // its serial
    std::uint64_t changes = 0;
    std::vector<std::pair<std::string, PatternLines>> byName;
};

}  // namespace

PatternLines FindHatchPatternLines(Drawing& drawing, std::string_view name) {
    const TDrawingStore& store = drawing.Store();
    KeptPatternLines& kept = drawing.Get<KeptPatternLines>();
    if (kept.store != store.Serial() || kept.changes != store.Changes()) {
        // Any change to the store empties the list, even one that has nothing to do with hatches.
        // Callers that still hold lines keep them, as they are shared.
        kept.byName.clear();
        kept.store = store.Serial();
        kept.changes = store.Changes();
    }
    // Compares exactly, while the search in the drawing ignores case, so "Brick" and "BRICK" get
    // an entry each with equal lines.
    const auto found =
        std::ranges::find(kept.byName, name, [](const auto& entry) { return std::string_view(entry.first); });
    if (found != kept.byName.end()) return found->second;

    const std::optional<THatchHeader> pattern = FindHatchPattern(drawing, name);
    PatternLines lines =
        pattern ? std::make_shared<const std::vector<THatchLineRec>>(HatchPatternLines(*pattern)) : nullptr;
    // A name that is not found is kept as null, which spares searching the chain again.
    kept.byName.emplace_back(std::string(name), lines);
    return lines;
}

std::optional<THatchHeader> CreateHatchPattern(Drawing& drawing, std::string_view name, const HatchDefaults& defaults) {
    TDrawingStore& store = drawing.Store();
    // The record goes into the chain empty, because renaming and writing the header both change a
    // record that exists. Whether the name is already taken is not checked here.
    const std::optional<lgl_addr> address = AppendRecord(store, store.heads.hatches, StoredPattern{});
    if (!address) return std::nullopt;

    THatchHeader pattern = ReadHatchHeader(drawing, *address).value();
    if (!RenameHatchPattern(pattern, name)) {
        // No room for the rest of a long name: the empty record is taken out again.
        DeleteHatchPattern(pattern);
        return std::nullopt;
    }
    pattern.defaults = defaults;
    WriteHatchHeader(pattern);
    return pattern;
}

std::optional<THatchHeader> CreateHatchPattern(Drawing& drawing, std::string_view name, const HatchDefaults& defaults,
                                               std::span<const THatchLineRec> lines) {
    std::optional<THatchHeader> pattern = CreateHatchPattern(drawing, name, defaults);
    if (pattern && !SetHatchPatternLines(*pattern, lines)) {
        DeleteHatchPattern(*pattern);
        return std::nullopt;
    }
    return pattern;
}

// Stores the lines' ends and the defaults but not the name, which goes through RenameHatchPattern.
// The display scale is kept in one byte.
void WriteHatchHeader(const THatchHeader& pattern) {
    ChangeStored(pattern, [&](StoredPattern& stored) {
        stored.lines = pattern.lines;
        stored.scale = pattern.defaults.scale;
        stored.angle = pattern.defaults.angle;
        stored.displayScale = static_cast<std::uint8_t>(pattern.defaults.displayScale);
    });
}

bool RenameHatchPattern(THatchHeader& pattern, std::string_view name) {
    TDrawingStore& store = pattern.drawing->Store();
    name = name.substr(0, LongestName);
    if (name.size() <= InlineName) {
        FreeChainChecked(store, pattern.nameOverflow);
    } else if (!WriteBlobChain(store, pattern.nameOverflow, name.substr(InlineName))) {
        // Returns before the name or the record is changed.
        return false;
    }
    pattern.name = std::string(name);
    ChangeStored(pattern, [&](StoredPattern& stored) {
        stored.nameLength = static_cast<std::uint32_t>(pattern.name.size());
        stored.nameOverflow = pattern.nameOverflow;
        // Clears what a longer old name would leave behind the new one.
        stored.name = {};
        pattern.name.copy(stored.name.data(), InlineName);
    });
    return true;
}

bool AppendHatchPatternLine(THatchHeader& pattern, const THatchLineRec& line) {
    if (!AppendRecord(pattern.drawing->Store(), pattern.lines, ToStored(line))) return false;
    WriteHatchHeader(pattern);
    return true;
}

void ClearHatchPatternLines(THatchHeader& pattern) {
    FreeLines(pattern);
    // The ends must be reset and stored, or the record would still point to freed blocks.
    pattern.lines = {};
    WriteHatchHeader(pattern);
}

bool SetHatchPatternLines(THatchHeader& pattern, std::span<const THatchLineRec> lines) {
    // The new lines are chained apart until all have found room, so that a full store leaves the old ones.
    THatchHeader fresh = pattern;
    // The copy has the same address but a chain of its own, so freeing its lines on failure does
    // not touch the pattern's. Until the old lines go, the store needs room for both sets.
    fresh.lines = {};
    for (const THatchLineRec& line : lines) {
        if (!AppendRecord(pattern.drawing->Store(), fresh.lines, ToStored(line))) {
            FreeLines(fresh);
            return false;
        }
    }
    FreeLines(pattern);
    pattern.lines = fresh.lines;
    // Also stores the defaults held in the header, on which LoadHatchPattern relies.
    WriteHatchHeader(pattern);
    return true;
}

void DeleteHatchPattern(THatchHeader pattern) {
    TDrawingStore& store = pattern.drawing->Store();
    ClearHatchPatternLines(pattern);
    // The neighbours are read from the store, as the header's links may be old, and before the
    // record that holds them is freed. The caller's header is of no use afterwards.
    JoinRecords(store, store.heads.hatches, PreviousRecord(store, pattern.addr), NextRecord(store, pattern.addr));
    FreeChainChecked(store, pattern.nameOverflow);
    FreeChainChecked(store, pattern.addr);
}

bool CopyHatchPattern(const THatchHeader& source, Drawing& target) {
    std::optional<THatchHeader> copy = FindHatchPattern(target, source.name);
    if (!copy) return CreateHatchPattern(target, source.name, source.defaults, HatchPatternLines(source)).has_value();
    // A pattern of that name in the target gets the new lines but keeps its own defaults.
    return SetHatchPatternLines(*copy, HatchPatternLines(source));
}

}  // namespace zk
