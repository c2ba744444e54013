// Editing a drawing's lists of presets. Every edit leaves its list sorted: scales from large to small, values from
// small to large. Entries are numbered from 1, and a number beyond the list changes nothing.
#pragma once

#include <string_view>

#include "base/result.h"
#include "kernel/vars/list_vars.h"

namespace zk {

class Drawing;

// Macros know the lists by these numbers.
enum class ListKind { Scales, Angles, Distances, Numbers };

// Of any kind but Scales.
ValueList& ValuesOf(ListVars& lists, ListKind kind);

// An error when the list has no room for another entry.
Result<> CheckRoom(ListVars& lists, ListKind kind);

Result<> AddValue(ListVars& lists, ListKind kind, double value);
void ChangeValue(ValueList& list, int number, double value);
void DeleteValue(ValueList& list, int number);

// Length on paper over length in the drawing.
double ScaleOfEntry(const ScaleEntry& entry);

// Names an entry, or the one behind the last, and gives it a scale. It neither sorts nor looks at the view.
Result<> PutScale(ScaleList& scales, int number, std::string_view name, double scale);

// After these, a view that was at a listed scale is at the nearest that is listed now, about the same centre.
Result<> AddScale(Drawing& drawing, std::string_view name, double scale);
Result<> ChangeScale(Drawing& drawing, int number, std::string_view name, double scale);
void DeleteScale(Drawing& drawing, int number);
void ReplaceScales(Drawing& drawing, ScaleList scales);

}  // namespace zk
