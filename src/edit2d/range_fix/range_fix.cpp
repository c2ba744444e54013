/*
 * Walks the drawing one entity at a time, stops at each with a field outside the range, and writes
 * back what the user changed. The address of the following entity is fetched before the present
 * one is shown, so that deleting the present one cannot break the walk. fields_ and rows_ go by
 * the same index, fields first and texts after them. An edit changes the record in memory at once,
 * but reaches the drawing only when the walk moves on.
 */
#include "edit2d/range_fix/range_fix.h"

#include "base/scoped.h"
#include "base/units/distance_entry.h"
#include "base/units/distance_text.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/switches.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"

namespace zk {

CoordinateRangeFix::CoordinateRangeFix(Drawing& drawing) : drawing_(drawing), mode_(mode_init(drawing)) {
    Restart();
    // Decided once, by what the first walk finds; a later Restart leaves it as it is.
    restartEnabled_ = !rows_.empty();
}

double CoordinateRangeFix::Distance(std::string_view text) const {
    return todis(text, drawing_.Vars().units.distance.unitSystem).value_or(0);
}

// Reading a new bound does not list the entity in view again; the bound counts from the next
// entity that the walk examines.
void CoordinateRangeFix::LeaveMinimum() {
    const auto read = todis(minimumText, drawing_.Vars().units.distance.unitSystem);
    minimum_ = read.value_or(0);
    if (!read) minimumText = tostr(minimum_, drawing_.Vars().units.distance);
}

void CoordinateRangeFix::LeaveMaximum() {
    const auto read = todis(maximumText, drawing_.Vars().units.distance.unitSystem);
    maximum_ = read.value_or(0);
    if (!read) maximumText = tostr(maximum_, drawing_.Vars().units.distance);
}

void CoordinateRangeFix::Restart() {
    minimum_ = Distance(minimumText);
    maximum_ = Distance(maximumText);
    // Emptied before the walk begins, so that ApplyFieldEdits finds no rows and pending edits are
    // dropped, not written.
    ClearList();
    count_ = 0;
    mode_ = mode_init(drawing_);
    mode_lyr(mode_, Scan::AllLayers);
    const ScopedDrawing scope(drawing_);
    next_ = ent_first(mode_);
    NextOutOfRange(false);
}

void CoordinateRangeFix::ClearList() {
    fields_.clear();
    rows_.clear();
}

void CoordinateRangeFix::NextOutOfRange(bool deleteCurrent) {
    const ScopedDrawing scope(drawing_);
    if (deleteCurrent) {
        ent_del(current_);
        ClearList();
    } else {
        ApplyFieldEdits();
    }
    // Tested after the write or the deletion above, so that the last entity is dealt with too.
    if (!next_) {
        ShowMsgDlg("No more entities", BoxKind::Information);
        nextEnabled_ = false;
        DeliverPendingEvents();
        return;
    }
    while (!!next_) {
        auto ent = DbGetEntity(drawing_, next_);
        if (!ent) break;  // the end, as far as the walk can tell
        current_ = *ent;
        next_ = ent_next(current_, mode_);
        if (ListOutOfRangeFields()) break;
    }
    nextEnabled_ = !rows_.empty();
}

void CoordinateRangeFix::ApplyFieldEdits() {
    if (rows_.empty()) return;
    {
        // Repairs reach entities on locked layers too.
        const Override unlocked(Switches().lockOverride, true);
        ent_update(current_);
    }
    ClearList();
    updated_ = true;
    ++count_;
    caption_ = "Updated : " + std::to_string(count_);
}

bool CoordinateRangeFix::ListOutOfRangeFields() {
    ClearList();
    const DistanceFormat& format = drawing_.Vars().units.distance;
    for (const RangeField& field : RangeFieldsOf(current_)) {
        const double value = field.Value();
        // A value equal to a bound is in range.
        if (!(value < minimum_ || value > maximum_)) continue;
        fields_.push_back(field);
        rows_.push_back({.name = field.name, .value = SignedDisText(value, format)});
    }
    // Tested before the texts are added, so that an entity is never listed for its texts alone.
    if (rows_.empty()) {
        layerText_.clear();
        return false;
    }
    layerText_ = "Layer: " + GetLayerNameAt(drawing_, current_.layer);
    for (const RangeField& text : RangeTextsOf(current_, drawing_.Vars())) {
        fields_.push_back(text);
        rows_.push_back({.name = text.name, .value = text.text, .readOnly = true});
    }
    return true;
}

void CoordinateRangeFix::SetFromText(std::size_t row, std::string_view text, bool byUser) {
    if (row >= fields_.size() || fields_[row].ReadOnly()) return;
    const auto read = todis(text, drawing_.Vars().units.distance.unitSystem);
    fields_[row].Set(read.value_or(0));
    // Text that the user typed and that reads stays as typed; otherwise the cell shows the field's
    // new value, so an unreadable entry becomes a formatted 0.
    if (!read || !byUser)
        rows_[row].value = tostr(fields_[row].Value(), drawing_.Vars().units.distance);
    else
        rows_[row].value = std::string(text);
}

// A read-only row answers its old value, which undoes the typing in the cell.
std::string CoordinateRangeFix::EditCell(std::size_t row, std::string_view text) {
    if (row >= rows_.size()) return std::string(text);
    SetFromText(row, text, true);
    return rows_[row].value;
}

void CoordinateRangeFix::ReplaceAllAndNext() {
    if (rows_.empty()) return;
    // The texts below the fields have no field behind them, and are left alone.
    for (std::size_t row = 0; row < rows_.size(); ++row) SetFromText(row, defaultText, false);
    NextOutOfRange(false);
}

// Ends because nextEnabled_ is true only while rows are listed, and each round moves the walk on
// or clears the flag.
void CoordinateRangeFix::FixAll() {
    while (nextEnabled_) ReplaceAllAndNext();
}

void CoordinateRangeFix::Close() {
    // Restart sets count_ back to 0 but not updated_, so changes made before a restart still count
    // here.
    if (!updated_) return;
    const Override unlocked(Switches().lockOverride, true);
    minmax_fixall(drawing_);
}

}  // namespace zk
