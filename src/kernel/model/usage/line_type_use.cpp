/*
 * Works out which custom line types nothing refers to by marking slots in a set, from the entities
 * and then from the object styles, and testing each custom definition against it. The set is
 * rebuilt from the whole drawing at every query, so asking slot by slot repeats the full walk.
 */
#include "kernel/model/usage/line_type_use.h"

#include "base/text/numbers.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/usage/every_entity.h"
#include "kernel/model/xrefs/xref.h"
#include "platform/boxes.h"

namespace zk {
namespace {

std::vector<int> UnusedSlots(Drawing& drawing) {
    const Set256 used = UsedLineTypes(drawing);
    std::vector<int> unused;
    for (const line_desc* desc : LineTypes(drawing).Custom()) {
        if (!used.Test(desc->slot)) unused.push_back(desc->slot);
    }
    return unused;
}

}  // namespace

void MarkLineTypesOf(const TEntityRec& ent, Set256& slots) {
    slots.Add(ent.lineType);
    if (ent.kind != EntityKind::XRef) return;
    const std::optional<TAttribRec> highlight = AtrFindInChain(ent, XRefLineTypeAttrib);
    // A number above the last slot names no line type, so it is dropped instead of being added to
    // the set.
    if (highlight && highlight->integer <= LastLineTypeSlot) slots.Add(highlight->integer);
}

Set256 UsedLineTypes(Drawing& drawing) {
    Set256 slots;
    ForEveryEntity(drawing, [&](const TEntityRec& ent) { MarkLineTypesOf(ent, slots); });
    Styles(drawing).ForEachStyle([&](const TStyleStringListObject& style) {
        for (const int slot : style.LineTypesUsed()) slots.Add(slot);
    });
    return slots;
}

bool HasUnusedLineTypes(Drawing& drawing) { return !UnusedSlots(drawing).empty(); }

int PurgeUnusedLineTypes(Drawing& drawing, bool report) {
    // The slots are collected before the first Free, so the custom line types do not change while
    // they are walked.
    const std::vector<int> unused = UnusedSlots(drawing);
    for (const int slot : unused) LineTypes(drawing).Free(slot);
    const int count = static_cast<int>(unused.size());
    if (report) ShowMsgDlg(cvintst(count) + GetMsg(msg::LineTypesPurged), BoxKind::Information);
    return count;
}

}  // namespace zk
