// Which properties the change command gives the dimensions that it is shown, and how each reaches a record.
#pragma once

#include <bitset>

#include "kernel/records/entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

enum class TextChange {
    Size,
    Weight,
    Slant,
    Aspect,
    HorizontalInside,
    HorizontalOutside,
    Above,
    Gap,
    Font,
    Colour,
    TrueType,
    Count
};
enum class LineChange {
    SuppressFirst,
    SuppressSecond,
    Offset,
    Extension,
    Increment,
    Overshoot,
    Limits,
    Tolerances,
    Count
};
enum class TerminatorChange { Kind, Size, RatioOrWeight, Colour, Filled, Count };

template <class E>
class ChangeFlags {
public:
    bool operator[](E flag) const { return bits_[static_cast<std::size_t>(flag)]; }
    void Set(E flag, bool on) { bits_[static_cast<std::size_t>(flag)] = on; }
    void Flip(E flag) { bits_.flip(static_cast<std::size_t>(flag)); }
    void SetAll(bool on) { on ? bits_.set() : bits_.reset(); }
    bool Any() const { return bits_.any(); }

private:
    std::bitset<static_cast<std::size_t>(E::Count)> bits_;
};

struct DimChanges {
    bool text = false;  // the groups, each of which its flags say what it changes
    bool lines = false;
    bool terminators = false;
    bool toDrawingSize = false;  // a dimension sized on paper gets its sizes in the drawing for good
    ChangeFlags<TextChange> textFlags;
    ChangeFlags<LineChange> lineFlags;
    ChangeFlags<TerminatorChange> terminatorFlags;
    TTFProperties trueType;  // that the font dialog chose
};

// The flagged properties take the drawing's dimension settings. Where a dimension stacked in a run moves, its text
// moves with its line.
void ApplyDimChanges(TEntityRec& dimension, const DimChanges& changes, const TDrawingVars& vars);

}  // namespace zk
