/*
 * Registers the text classes, commands and states in one call. RegisterText enters the two text
 * entity kinds itself, leaves each feature to its own function, and finally gives the spelling
 * code a way to check a text object's content.
 */
#include "text/register.h"

#include "engine/machine/state_id.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/messages.h"
#include "text/columns/column_text.h"
#include "text/command/align_texts.h"
#include "text/command/states.h"
#include "text/fills/states.h"
#include "text/hatch/states.h"
#include "text/linetypes/line_styles.h"
#include "text/objects/placement_state.h"
#include "text/objects/text_object.h"
#include "text/spelling/entity_texts.h"
#include "text/spelling/states.h"
#include "text/spreadsheet/register.h"
#include "text/styles/style_library_state.h"

namespace zk {

void RegisterText() {
    // Each entry ties an entity kind to the function that makes its object, its class message and
    // its state.
    RegisterEntClass({EntityKind::PlainText, MakeObject<TZKPlainText>, msg::ClassPlainText, StateId::PlainText});
    RegisterEntClass({EntityKind::RichText, MakeObject<TZKRTFText>, msg::ClassRichText, StateId::RichText});
    RegisterTextCommand();
    RegisterTextObjectPlacement();
    RegisterColumnText();
    RegisterTextStyleLibrary();
    RegisterTextSettings();
    RegisterFontName();
    RegisterAlignTexts();
    RegisterTextToFile();
    RegisterLineStyles();
    RegisterHatchCommand();
    RegisterHatchPatternChoice();
    RegisterSolidFill();
    RegisterImagePlacement();
    RegisterSpellCheck();
    RegisterSpreadsheets();
    // The callback keeps the spelling code apart from the result type nested in TZKRTFText: it
    // copies the two flags into the type that code expects.
    SetTextObjectSpellEdit([](TZKRTFText& object) {
        const TZKRTFText::SpellCheckEdit check = object.SpellCheckContent();
        return TextObjectSpellCheck{.changed = check.changed, .cancelled = check.cancelled};
    });
}

}  // namespace zk
