// The drawings that are loaded for the xrefs of an open drawing, nested ones included. An xref holds the number of its
// space. Each works on a private copy of its file, so the file stays free for whoever edits it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/scoped.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/records/drawing.h"

namespace zk {

struct TEntityRec;

// A drawing file, or one that the translator reads, as a reference shows it: from a private copy of the file, with
// the host as the drawing that it belongs to; or why it cannot be read.
Result<std::unique_ptr<Drawing>, ReadRefusal> LoadDrawingCopy(Drawing& host, const FilePath& file);

// All xrefs that agree in the file, its nesting and its time share one.
struct TXRefAddrSpcObject {
    FilePath fileName;
    FilePath fullName;  // of the file, as it was when the space was made
    bool nestingOff = false;
    std::filesystem::file_time_type fileTime;

    int refCount = 0;
    std::unique_ptr<Drawing> drawing;  // null while nothing refers to it
};

class TXRefAddrSpcList;

// One more reference to a loaded space, for as long as it lives, so that its drawing stays as it was loaded whatever
// becomes of its file. It may outlive the list, which has then closed the drawing itself.
class [[nodiscard]] SpaceHold : Pinned {
public:
    SpaceHold(std::weak_ptr<TXRefAddrSpcList*> list, std::int32_t number);
    ~SpaceHold();

    // None once the list has been cleared, or has gone.
    std::optional<std::int32_t> Number() const;

private:
    std::weak_ptr<TXRefAddrSpcList*> list_;
    std::int32_t number_;
};

// A drawing's slot. Spaces are numbered from 1, and a number never changes its meaning.
class TXRefAddrSpcList : Pinned {
public:
    explicit TXRefAddrSpcList(Drawing& host) : host_(host) {}

    // Counts one more reference to the file's space, and returns its number; 0 when the file cannot be loaded.
    [[nodiscard]] std::int32_t AcquireSpace(const FilePath& file, bool nestingOff);
    // Why the last file that AcquireSpace could not load was refused; none when it was not found.
    std::optional<ReadRefusal> LastRefusal() const { return lastRefusal_; }

    // Counts one more reference to a space that is loaded.
    void ShareSpace(std::int32_t number);

    // The last reference closes the drawing, after releasing the xrefs within it. True when it did.
    bool ReleaseSpace(std::int32_t number);

    // Null for a number whose drawing is not loaded.
    std::unique_ptr<SpaceHold> Hold(std::int32_t number);

    // Null for a number that is no space's.
    const TXRefAddrSpcObject* SpaceOf(std::int32_t number) const;
    Drawing* StoreOf(std::int32_t number) const;

    // The holds lose their spaces too.
    void Clear();

    // Whether any xref may show a drawing: one that is loaded now, or the host itself, which an xref has shown at some
    // time since the host was made. Until then, an xref's box is the one that it keeps.
    bool MayShowDrawings() const;
    void NoteHostShown() { hostShown_ = true; }

private:
    std::int32_t FindSpace(const FilePath& file, bool nestingOff);

    Drawing& host_;
    std::vector<TXRefAddrSpcObject> spaces_;
    std::optional<ReadRefusal> lastRefusal_;
    bool hostShown_ = false;
    std::shared_ptr<TXRefAddrSpcList*> self_ = std::make_shared<TXRefAddrSpcList*>(this);  // for the holds
};

// The open drawing for which this one was loaded; itself when it is no xref's.
Drawing& HostOf(Drawing& drawing);

inline TXRefAddrSpcList& XRefSpaces(Drawing& drawing) { return HostOf(drawing).Get<TXRefAddrSpcList>(); }

// Writes the number into the record and the store, unrecorded.
void SetXRefSpace(TEntityRec& xref, std::int32_t space);

// For a drawing that has just come from its file, where the numbers are those of an earlier day. A caller that has
// already gathered the xrefs of the drawing's layers (XRefsOf) passes them, and finds them unbound.
void ForgetStoredSpaces(Drawing& drawing);
void ForgetStoredSpaces(Drawing& drawing, std::span<TEntityRec> xrefs);

// Gives up the xref's drawing, if it has one.
void ReleaseXRefStore(TEntityRec& xref);

}  // namespace zk
