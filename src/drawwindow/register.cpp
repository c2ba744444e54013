/*
 * Connects lower layers to the windows: busy-cursor changes reach QApplication, and file code gets
 * a preview writer whose failure goes to wrterr and is not returned to the caller.
 */
#include "drawwindow/register.h"

#include <QApplication>

#include "base/text/lines.h"
#include "display/busy_cursor.h"
#include "drawwindow/hooks.h"
#include "drawwindow/window_image.h"
#include "fileio/hooks.h"
#include "platform/desktop.h"

namespace zk {
namespace {

void ShowBusyCursor(bool busy) {
    if (!HasDesktop()) return;
    // Popping before pushing keeps repeated busy calls from stacking cursors.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WritePreview(Drawing& drawing, const FilePath& savedAs) {
    if (const Result<> saved = SaveDrawingThumbnail(drawing, savedAs); !saved) wrterr(saved.error().text);
}

}  // namespace

void RegisterDrawWindow() {
    DrawWindowHooks() = {};  // until a main window serves them
    // Static, so the subscription outlives this call.
    static const Subscription busyCursor = BusyCursorChanged().Listen(ShowBusyCursor);
    FileHooks().writePreview = WritePreview;
}

}  // namespace zk
