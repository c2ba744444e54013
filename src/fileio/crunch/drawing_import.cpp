/*
 * Opens the file as a separate drawing in memory, lets the user choose from it, and brings the
 * choice into the target, which is redrawn only after success. The opened drawing must live until
 * the import is done, because the choices refer to it.
 */
#include "fileio/crunch/drawing_import.h"

#include "base/text/lines.h"
#include "display/regenerate.h"
#include "fileio/crunch/crunch_choices.h"
#include "fileio/crunch/messages.h"
#include "fileio/ui/reduced_copy_dialog.h"
#include "kernel/records/hooks.h"

namespace zk {

bool ImportOwnDrawing(Drawing& target, const FilePath& file) {
    auto opened = OpenDrawingCopy(file);
    if (!opened) {
        wrterr(GetMsg(msg::DrawingNotImported) + opened.error().text);
        return false;
    }
    Drawing& source = **opened;
    CrunchChoices choices(source, false);
    const auto options = AskImportChoices(choices);
    // No choice made is not an error, so nothing is written and the target is untouched.
    if (!options) return false;
    const BusyCursor busy;
    const auto imported = ImportIntoDrawing(source, target, *options);
    if (!imported) {
        wrterr(GetMsg(msg::DrawingNotImported) + imported.error().text);
        return false;
    }
    RegenerateAndRedraw(target);
    WrtReport(GetMsg(msg::DrawingImported) + std::to_string(*imported));
    return true;
}

}  // namespace zk
