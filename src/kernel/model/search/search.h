// Walking the entities that a search mode lets through.
//
//     TModeRec mode = mode_init1();
//     mode_enttype(mode, EntityKind::Line, EntityKind::Arc);
//     for (TEntityRec& ent : Entities(mode)) {
//         ent.colour = 3;
//         ent_update(ent);
//     }
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "base/function_ref.h"
#include "kernel/model/search/line_in_place.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"

namespace zk {

// One step at a time, for walks that outlast a call. Nil is the end.
lgl_addr ent_first(TModeRec& mode);
lgl_addr ent_next(const TEntityRec& current, TModeRec& mode);

// The walk has found the next entity before it hands out a record, so the body of a loop may change that record,
// delete its entity, or take it off its layer or out of its set. A loop that deletes other entities goes over
// Addresses(), and one that adds to a layer being walked wants mode_stp.
class EntityRange : public std::ranges::view_base {
public:
    class Iterator {
    public:
        using value_type = TEntityRec;
        using difference_type = std::ptrdiff_t;

        Iterator(TModeRec mode, bool readOver);

        TEntityRec& operator*() const { return current_; }
        TEntityRec* operator->() const { return &current_; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return finished_; }

    private:
        TModeRec mode_;
        Drawing* drawing_;  // the mode's, looked up once
        lgl_addr next_;
        mutable TEntityRec current_;
        bool readOver_;  // DbGetEntityOver
        bool finished_ = false;
    };

    explicit EntityRange(TModeRec mode, bool readOver = false) : mode_(std::move(mode)), readOver_(readOver) {}

    Iterator begin() const { return Iterator(mode_, readOver_); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<lgl_addr> Addresses() const;
    std::vector<TEntityRec> ToVector() const;
    int Count() const { return static_cast<int>(Addresses().size()); }
    std::optional<TEntityRec> First() const;

private:
    TModeRec mode_;
    bool readOver_;
};

// Walks what a mode lets through, as EntitiesToLookAt does, but hands out the lines that follow each other as a run,
// each read in place from its blocks, a page checked once for the blocks that come from it in a row. What is no line
// comes whole, one at a time. A run ends at its length too, and the line after it is better taken in the next run than
// read whole:
//
//     LineRunWalk walk(mode);
//     for (;;) {
//         for (std::span<const LineInPlace> lines; !(lines = walk.Lines()).empty();)
//             for (const LineInPlace& line : lines) Draw(line);
//         const TEntityRec* ent = walk.Entity();
//         if (!ent) break;
//         Draw(*ent);
//     }
//
// A mode that looks at more than the layers' chains (kinds, sets, areas, filters) gets no runs, only whole records.
// The body may change the drawing only where an EntitiesToLookAt loop may.
struct LooseLineTrail;
struct EntityRoute;

class LineRunWalk {
public:
    explicit LineRunWalk(TModeRec mode);
    ~LineRunWalk();
    LineRunWalk(const LineRunWalk&) = delete;
    LineRunWalk& operator=(const LineRunWalk&) = delete;

    // The lines from here on, up to the first entity that is anything else and at most a run's length; none when the
    // next entity is no line. Good until the next call, or until the drawing changes: they may be read where the walk
    // keeps them.
    std::span<const LineInPlace> Lines();
    // The layer of each line that Lines gave last, in the same order; good as long as they are.
    std::span<const lgl_addr> Layers();
    // The entity from here on, whole; null at the end of the walk. Good until the next call.
    const TEntityRec* Entity();

private:
    TModeRec mode_;
    Drawing* drawing_;  // the mode's, looked up once
    lgl_addr next_;
    TEntityRec current_;
    std::vector<LineInPlace> lines_;    // of a run's length, the run's first, unless it is read in place
    std::vector<lgl_addr> lineLayers_;  // beside lines_
    std::size_t runLength_ = 0;         // of the lines that Lines gave last
    // Where those were read in place, the one layer of them all, which Layers lays beside them only when asked: a
    // regenerate never asks.
    std::optional<lgl_addr> runLayer_;
    bool inRuns_;
    // The walk stands on an entity that only Entity reads: a run ended there, and the caller's next call finds no line.
    bool atWholeRead_ = false;
    // What the walk learns, as it goes, of where the lines that its pages' copies hold lie.
    std::unique_ptr<LooseLineTrail> looseTrail_;
    // The order in which the open found the entities, while the walk follows it, and the place in it after the entity
    // that the walk last read from its blocks.
    std::shared_ptr<const EntityRoute> route_;
    std::size_t routeAt_ = 0;

    void AskForEntityAhead();
};

inline EntityRange Entities(TModeRec mode) { return EntityRange(std::move(mode)); }
// For a loop that only looks at each record, which it must leave as it is: many lines are read much faster.
inline EntityRange EntitiesToLookAt(TModeRec mode) { return EntityRange(std::move(mode), true); }

// The common modes, without further conditions.
EntityRange Entities(const TLayerRec& layer);
EntityRange Entities(Drawing& drawing, SelectionSet set);
EntityRange Entities(Drawing& drawing, Scan scan = Scan::AllLayers);

// The walk as one TimeStampUpdate, for steps that copy objects. It ends when a step answers true.
void ModeForEach(TModeRec mode, FunctionRef<bool(TEntityRec&)> step);

}  // namespace zk

template <>
inline constexpr bool std::ranges::enable_borrowed_range<zk::EntityRange> = true;
