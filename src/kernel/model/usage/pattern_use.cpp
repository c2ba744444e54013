/*
 * Decides which hatch patterns can go by gathering the pattern names that entities and object
 * styles mention and listing the drawing's patterns that are not among them. Patterns are matched
 * by name alone, through a set ordered without regard to case. Each query and each purge builds
 * that set again.
 */
#include "kernel/model/usage/pattern_use.h"

#include <set>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "kernel/model/hatches/messages.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/usage/every_entity.h"
#include "platform/boxes.h"

namespace zk {
namespace {

std::set<std::string, LessNoCase> UsedNames(Drawing& drawing) {
    std::set<std::string, LessNoCase> names;
    ForEveryEntity(drawing, [&](const TEntityRec& ent) {
        if (const auto hatch = GetHatchDefinition(ent)) names.insert(hatch->pattern.str());
    });
    Styles(drawing).ForEachStyle([&](const TStyleStringListObject& style) {
        for (std::string& name : style.HatchPatternsUsed()) names.insert(std::move(name));
    });
    return names;
}

std::vector<THatchHeader> UnusedPatterns(Drawing& drawing) {
    const auto used = UsedNames(drawing);
    // This is a list of its own, so erasing the used patterns from it deletes nothing from the
    // drawing.
    std::vector<THatchHeader> patterns = HatchPatterns(drawing).ToVector();
    std::erase_if(patterns, [&](const THatchHeader& pattern) { return used.contains(pattern.name); });
    return patterns;
}

}  // namespace

bool HatchPatternInUse(Drawing& drawing, std::string_view name) { return UsedNames(drawing).contains(name); }

bool HasUnusedHatchPatterns(Drawing& drawing) { return !UnusedPatterns(drawing).empty(); }

int PurgeHatchPatterns(Drawing& drawing, bool report) {
    const std::vector<THatchHeader> unused = UnusedPatterns(drawing);
    for (const THatchHeader& pattern : unused) DeleteHatchPattern(pattern);
    const int count = static_cast<int>(unused.size());
    if (report) ShowMsgDlg(cvintst(count) + GetMsg(msg::HatchPatternsPurged), BoxKind::Information);
    return count;
}

bool CopyEntityHatchPattern(const TEntityRec& ent, Drawing& target) {
    // True does not mean that a copy was made: an unhatched entity, or one that is already in the
    // target, needs none.
    if (!ent.hatched || &*ent.drawing == &target) return true;
    const std::optional<THatchDefRec> hatch = GetHatchDefinition(ent);
    if (!hatch || HatchPatternExists(target, hatch->pattern)) return true;
    // A hatch whose pattern its own drawing does not define has nothing to copy and counts as
    // success, so false comes only from a failed CopyHatchPattern.
    const std::optional<THatchHeader> pattern = FindHatchPattern(*ent.drawing, hatch->pattern);
    return !pattern || CopyHatchPattern(*pattern, target);
}

}  // namespace zk
