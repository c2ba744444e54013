// The spell check of the texts that entities hold: texts, attribute texts, symbols and text objects.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "kernel/records/entity.h"

namespace zk {

class TZKRTFText;

// What lasts through one run over many entities.
struct SpellRun {
    bool dynamic = false;   // each text is framed, and the view follows it
    bool autoZoom = false;  // and zooms to it
    bool firstText = true;
    bool cancelled = false;
    bool viewMoved = false;
    std::set<lgl_addr> checkedSymbols;  // whose definitions were checked in this run
};

// Writes back what the user changed, and shows it. True when anything changed.
bool CheckEntityTexts(TEntityRec& ent, SpellRun& run);

// How a text object's content is checked: the editor of formatted text gives its spell-check mode here. It works on
// the object itself, whose colour, font and height the content's runs are read against, and changes its content.
// Until one is given, the words of plain text objects are checked as any drawing text is, and formatted ones are
// passed over.
// A Cancel in the check ends the run.
struct TextObjectSpellCheck {
    bool changed = false;
    bool cancelled = false;
};
using TextObjectSpellEdit = std::function<TextObjectSpellCheck(TZKRTFText& object)>;
void SetTextObjectSpellEdit(TextObjectSpellEdit edit);

}  // namespace zk
