/*
 * Edits the preset lists: values directly in the list they are given, scales through a copy. A
 * value edit writes its slot and sorts again at once. A scale edit copies the list out of the
 * drawing, changes the copy and hands it to ReplaceScales, which sorts it, stores it and then
 * calls the scalesReplaced hook. A refused scale therefore leaves both the drawing's list and the
 * view alone.
 */
#include "kernel/model/lists/preset_lists.h"

#include <algorithm>
#include <cmath>

#include "base/text/strings.h"
#include "kernel/model/lists/list_hooks.h"
#include "kernel/model/lists/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

template <class Entry>
bool Holds(const PresetList<Entry>& list, int number) {
    return number >= 1 && number <= list.count;
}

template <class Entry>
void Remove(PresetList<Entry>& list, int number) {
    if (!Holds(list, number)) return;
    // With four entries and number 2, entries 3 and 4 move to places 2 and 3; the fourth slot is
    // then blanked and the count becomes 3.
    std::shift_left(list.Used().begin() + number - 1, list.Used().end(), 1);
    list.entries[--list.count] = {};
}

void Sort(ValueList& list) { std::ranges::stable_sort(list.Used()); }

Result<> PutAndSort(Drawing& drawing, int number, std::string_view name, double scale) {
    ScaleList scales = drawing.Vars().lists.scales;
    Result<> put = PutScale(scales, number, name, scale);
    if (put) ReplaceScales(drawing, scales);
    return put;
}

}  // namespace

ValueList& ValuesOf(ListVars& lists, ListKind kind) {
    if (kind == ListKind::Angles) return lists.angles;
    return kind == ListKind::Distances ? lists.distances : lists.numbers;
}

Result<> CheckRoom(ListVars& lists, ListKind kind) {
    const bool ofScales = kind == ListKind::Scales;
    // ValuesOf must not be asked about Scales, as it would answer with the list of numbers.
    if ((ofScales ? lists.scales.count : ValuesOf(lists, kind).count) < MaxListEntries) return {};
    if (ofScales) return Error{GetMsg(msg::ScaleListFull)};
    return Error{GetMsg(kind == ListKind::Angles ? msg::AngleListFull : msg::ValueListFull)};
}

Result<> AddValue(ListVars& lists, ListKind kind, double value) {
    if (Result<> room = CheckRoom(lists, kind); !room) return room;
    ValueList& list = ValuesOf(lists, kind);
    // The count grows first, because ChangeValue ignores a number beyond it.
    ChangeValue(list, ++list.count, value);
    return {};
}

void ChangeValue(ValueList& list, int number, double value) {
    if (!Holds(list, number)) return;
    list.entries[number - 1] = value;
    Sort(list);
}

void DeleteValue(ValueList& list, int number) {
    Remove(list, number);
    Sort(list);
}

double ScaleOfEntry(const ScaleEntry& entry) { return UnitsPerInch / entry.factor; }

Result<> PutScale(ScaleList& scales, int number, std::string_view name, double scale) {
    if (number > MaxListEntries) return Error{GetMsg(msg::ScaleListFull)};
    // Both refusals come before the count or a slot is touched. NaN and infinity are refused as
    // well as anything up to Fuzz.
    if (!std::isfinite(scale) || scale <= Fuzz) return Error{GetMsg(msg::ScaleNotPositive)};
    // With 5 entries, number 6 adds one, while 0 or 7 ends in success with nothing changed.
    if (number == scales.count + 1) ++scales.count;
    if (!Holds(scales, number)) return {};
    scales.entries[number - 1].name = strpad(name.substr(0, ScaleNameLength), ScaleNameLength);
    SetScaleEntry(scales, number, scale);
    return {};
}

Result<> AddScale(Drawing& drawing, std::string_view name, double scale) {
    return PutAndSort(drawing, drawing.Vars().lists.scales.count + 1, name, scale);
}

Result<> ChangeScale(Drawing& drawing, int number, std::string_view name, double scale) {
    return Holds(drawing.Vars().lists.scales, number) ? PutAndSort(drawing, number, name, scale) : Result<>{};
}

void DeleteScale(Drawing& drawing, int number) {
    ScaleList scales = drawing.Vars().lists.scales;
    Remove(scales, number);
    ReplaceScales(drawing, scales);
}

void ReplaceScales(Drawing& drawing, ScaleList scales) {
    // A scale is UnitsPerInch over the factor, so rising factors give falling scales.
    std::ranges::stable_sort(scales.Used(), {}, &ScaleEntry::factor);
    // The list is stored before the hook runs, so that the hook finds the new scales in the
    // drawing.
    drawing.Vars().lists.scales = std::move(scales);
    ListFloorHooks().scalesReplaced(drawing);
}

}  // namespace zk
