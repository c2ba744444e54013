// What the window tests have worked out of texts and dimensions, kept so that the next window need not read one whole
// and lay out its text again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "base/scoped.h"
#include "base/signal.h"
#include "geometry/box.h"
#include "kernel/journal/address_changes.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/events.h"
#include "kernel/store/block.h"
#include "kernel/store/block_rows.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

struct DrawPipe;

// A dimension's boxes as the window tests of a plain plan judge it: the box of its points, and its plain extents,
// which lay out its text and are measured only for a window that holds its points.
struct DimensionBoxes {
    Box points;
    std::optional<Box> extents;
};

// The corners of a text's frame, as TextFrame gives them for the hit pipe.
using TextFrameCorners = std::array<Point, 4>;

// Kept by address, each until its entity is changed or deleted, and all of them until anything changes that the layout
// of a text reads: the drawing's variables, the scale that a text is shown at, the leading zero of metres, the font
// table and the plot stamps' prefix. The store announces every change of an entity, as the display list, which keeps
// the strokes of texts and dimensions, also relies on. A text whose stamps would show values is not kept.
//
// What is kept of an entity that the journal takes out of the drawing goes along with the record that it keeps, and
// is kept again where the journal brings that record back, as it was, into the drawing.
//
// Each entry is found in a row for its address's page, by the block's place in it: an erase and its undo meet the
// entities a page at a time, so the entries that they look for one after another are found beside one another. An
// address that is not a block of a page keeps nothing. Most entities that an edit announces are neither texts nor
// dimensions, and a bit for each place tells that theirs holds nothing without a read of the row.
class KeptAnnotationBoxes : Pinned {
    // An entry that the journal has brought back is not used until the return is announced.
    struct Entry {
        std::variant<DimensionBoxes, TextFrameCorners> boxes;
        TrackedAddress returning;  // what the journal brought back, until then
    };
    using Held = std::unique_ptr<Entry>;

public:
    // What goes along with a record that the journal keeps.
    struct Carried {
        Held entry;                       // empty where nothing was kept
        std::uint64_t circumstances = 0;  // the count of those that it was worked out in
    };

    explicit KeptAnnotationBoxes(Drawing& drawing);

    // Forgets everything where what it was worked out with has changed since the last call. A walk that changes
    // nothing calls it, with its hit pipe, before it finds or keeps any.
    void Check(const DrawPipe& hitPipe);

    std::optional<DimensionBoxes> FindDimension(lgl_addr dimension) const;
    void KeepDimension(lgl_addr dimension, const DimensionBoxes& boxes) { Keep(dimension, boxes); }
    std::optional<TextFrameCorners> FindFrame(lgl_addr text) const;
    // Of a text as it is stored, which may not be the frame of what it shows in another time or place.
    void KeepFrame(const TEntityRec& text, const TextFrameCorners& frame);

    // Only texts and dimensions are kept.
    static bool MayKeep(EntityKind kind) { return kind == EntityKind::Text || kind == EntityKind::Dimension; }

    // Of an entity whose record the journal takes, before the entity is announced deleted.
    Carried TakeAway(lgl_addr entity);
    // Of an entity that the journal has brought back whole, as `tracked`, from the record that it took away with: kept
    // again once its return is announced, unless anything else is announced of that address first or the entity has
    // left it. What no announcement has settled by the end of the walk, or by the next search, is dropped.
    void BringBack(lgl_addr entity, TrackedAddress tracked, Carried carried);

private:
    // What texts are laid out with, beside their records.
    struct Circumstances {
        std::uint64_t store = 0;  // the store's serial
        int profile = 0;          // its switches: the preferences and the font table go with the profile
        int fontTable = 0;        // its restarts
        bool leadingZero = false;
        double shownScale = 0;  // of a text that is sized for the plot, in its extents
        double hitScale = 0;    // and for the hit pipe
        StampMark stamps;
        TDrawingVars vars;

        bool operator==(const Circumstances&) const = default;
    };

    Circumstances Now(const DrawPipe& hitPipe) const;
    void Announced(lgl_addr entity, EntityChange change);
    // Out of line, so that the announcement of an entity that keeps nothing is told so without saving registers.
    [[gnu::noinline]] void AnnouncedOfHeld(lgl_addr entity, EntityChange change);
    void DropUnsettled();

    void Keep(lgl_addr entity, std::variant<DimensionBoxes, TextFrameCorners> boxes);
    // Where the row of the address's page holds its entry: null for an address that keeps nothing, and where the row
    // has not been made and `make` does not ask for it.
    Held* Slot(lgl_addr entity, bool make);
    const Entry* Found(lgl_addr entity) const;
    // Whether the address's place may hold an entry: it does only where its bit is set, which each entry's making sets.
    bool MayHold(lgl_addr entity) const;
    void SetMayHold(lgl_addr entity, bool may);

    Drawing& drawing_;
    std::optional<Circumstances> circumstances_;
    std::uint64_t circumstancesCount_ = 0;  // of those that the rows have been emptied for
    BlockRows<Held> rows_;
    // A bit for each place of each page's row, by page number, in a sixty-fourth of the room of the rows.
    static constexpr std::size_t PlacesInWord = 64;
    static_assert(BlocksPerPage % PlacesInWord == 0);
    std::vector<std::array<std::uint64_t, BlocksPerPage / PlacesInWord>> mayHold_;
    std::vector<lgl_addr> returned_;  // where entries wait for the announcement of a return
    Subscription edits_, walks_, clearings_;
};

}  // namespace zk
