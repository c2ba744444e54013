/*
 * Keeps one loaded drawing for each combination of file, nesting switch and file time, with a
 * count of the references to it. A space's number is its index in the vector plus one, and entries
 * leave the vector only when Clear empties it, so a closed space keeps its number and can be
 * loaded again under it. AcquireSpace finds or makes the entry, loads its drawing if need be and
 * counts; ReleaseSpace counts down and closes. Drawings loaded for xrefs carry their host in a
 * slot, so xrefs nested in them use the host's list too.
 */
#include "kernel/model/xrefs/address_spaces.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/store/db_error.h"

namespace zk {
namespace {

// The slot of a drawing that was loaded for an xref.
struct LoadedFor {
    Handle<Drawing> host;
};

}  // namespace

Result<std::unique_ptr<Drawing>, ReadRefusal> LoadDrawingCopy(Drawing& host, const FilePath& file) {
    auto read = LoadFileForReading(file, {.pages = ReadPages::WorkingCopy});
    if (!read) return read.error();
    std::unique_ptr<Drawing> drawing = std::move(read->drawing);
    drawing->SetPath(file);
    drawing->Get<LoadedFor>().host = host;

    const QuietDbErrors quiet;
    try {
        // Numbers stored in the file would be taken for indexes into the host's list, so they are
        // unbound before the drawing is handed out. If that walk throws, the whole file is
        // refused.
        ForgetStoredSpaces(*drawing);
    } catch (const EZandrikInvalidOperation&) {
        return ReadRefusal::Damaged;
    }
    return drawing;
}

std::int32_t TXRefAddrSpcList::FindSpace(const FilePath& file, bool nestingOff) {
    const auto time = InspectFile(file).value_or(FileInfo{}).modified;
    const FilePath full = FullFileName(file);
    const auto found = std::ranges::find_if(spaces_, [&](const TXRefAddrSpcObject& space) {
        // An empty full name matches no entry, not even another empty one.
        return space.nestingOff == nestingOff && space.fileTime == time && !full.empty() && space.fullName == full;
    });
    // The index is taken before push_back, which may move the vector and invalidate `found`. With
    // two spaces and no match it is 2, and the new space gets number 3.
    const auto index = found - spaces_.begin();
    if (found == spaces_.end()) {
        spaces_.push_back({.fileName = file, .fullName = full, .nestingOff = nestingOff, .fileTime = time});
    }
    return static_cast<std::int32_t>(index + 1);
}

std::int32_t TXRefAddrSpcList::AcquireSpace(const FilePath& file, bool nestingOff) {
    lastRefusal_.reset();
    const auto located = LocateXRefFile(host_, file);
    if (!located) return XRefPart::Unbound;
    const std::int32_t number = FindSpace(*located, nestingOff);
    // This is also the way back for a space that was closed: its entry is still there with a count
    // of 0.
    if (!StoreOf(number)) {
        auto copy = LoadDrawingCopy(host_, *located);
        if (copy) {
            spaces_[number - 1].drawing = std::move(*copy);
        } else {
            lastRefusal_ = copy.error();
        }
    }
    // After a failed load this counts nothing. The entry stays without a drawing, and the next
    // call for the file tries again.
    ShareSpace(number);
    return StoreOf(number) ? number : XRefPart::Unbound;
}

void TXRefAddrSpcList::ShareSpace(std::int32_t number) {
    if (StoreOf(number)) ++spaces_[number - 1].refCount;
}

bool TXRefAddrSpcList::ReleaseSpace(std::int32_t number) {
    if (!StoreOf(number) || --spaces_[number - 1].refCount > 0) return false;
    // Moving the drawing out first makes the space read as closed, so a nested xref that leads
    // back to this number ends the recursion. The local pointer keeps the nested records' drawing
    // alive through the loop.
    const std::unique_ptr<Drawing> closing = std::move(spaces_[number - 1].drawing);
    for (const TEntityRec& nested : XRefsOf(*closing)) ReleaseSpace(nested.xref.space);
    return true;
}

std::unique_ptr<SpaceHold> TXRefAddrSpcList::Hold(std::int32_t number) {
    if (!StoreOf(number)) return nullptr;
    return std::make_unique<SpaceHold>(self_, number);
}

SpaceHold::SpaceHold(std::weak_ptr<TXRefAddrSpcList*> list, std::int32_t number)
    : list_(std::move(list)), number_(number) {
    if (const auto spaces = list_.lock()) (*spaces)->ShareSpace(number_);
}

std::optional<std::int32_t> SpaceHold::Number() const {
    return list_.expired() ? std::nullopt : std::optional(number_);
}

SpaceHold::~SpaceHold() {
    if (const auto spaces = list_.lock()) (*spaces)->ReleaseSpace(number_);
}

void TXRefAddrSpcList::Clear() {
    // Replacing the pointer expires what the holds keep. Otherwise a hold destroyed later would
    // count down whichever new space had been given its number.
    self_ = std::make_shared<TXRefAddrSpcList*>(this);
    spaces_.clear();
}

const TXRefAddrSpcObject* TXRefAddrSpcList::SpaceOf(std::int32_t number) const {
    return number >= 1 && number <= std::ssize(spaces_) ? &spaces_[number - 1] : nullptr;
}

bool TXRefAddrSpcList::MayShowDrawings() const {
    return hostShown_ ||
           std::ranges::any_of(spaces_, [](const TXRefAddrSpcObject& space) { return space.drawing != nullptr; });
}

Drawing* TXRefAddrSpcList::StoreOf(std::int32_t number) const {
    const TXRefAddrSpcObject* space = SpaceOf(number);
    return space ? space->drawing.get() : nullptr;
}

Drawing& HostOf(Drawing& drawing) {
    const LoadedFor* loaded = drawing.Find<LoadedFor>();
    return loaded ? *loaded->host : drawing;
}

void SetXRefSpace(TEntityRec& xref, std::int32_t space) {
    if (space == XRefPart::HostDrawing) XRefSpaces(*xref.drawing).NoteHostShown();
    xref.xref.space = space;
    // The caller's record may differ from the stored one in other fields, so the number alone is
    // changed, in a fresh reading of it.
    auto stored = DbGetEntity(*xref.drawing, xref.addr);
    if (!stored || stored->xref.space == space) return;
    stored->xref.space = space;
    StoreEntityNoUndo(*stored);
}

void ForgetStoredSpaces(Drawing& drawing) {
    std::vector<TEntityRec> xrefs = XRefsOf(drawing);
    ForgetStoredSpaces(drawing, xrefs);
}

void ForgetStoredSpaces(Drawing& drawing, std::span<TEntityRec> xrefs) {
    for (TEntityRec& xref : xrefs) SetXRefSpace(xref, XRefPart::Unbound);
    // XRefsOf gathers from the layers, so xrefs inside symbols need this walk of their own.
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        for (TEntityRec ent : SymbolEntities(symbol)) {
            if (ent.kind == EntityKind::XRef) SetXRefSpace(ent, XRefPart::Unbound);
        }
    }
}

void ReleaseXRefStore(TEntityRec& xref) {
    if (!IsEntityDrawingLoaded(xref)) return;
    // The release needs the number that the next line wipes from the record.
    XRefSpaces(*xref.drawing).ReleaseSpace(xref.xref.space);
    SetXRefSpace(xref, XRefPart::Unbound);
}

}  // namespace zk
