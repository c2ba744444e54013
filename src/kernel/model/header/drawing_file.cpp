/*
 * Makes, opens and updates whole drawings by running the store, defaults and header functions in a
 * fixed order and turning their failures into messages. The page file goes into a store and the
 * store into a Drawing, so a step that fails on the way drops what was built and hands back only
 * an error. One wrapper around each of the three operations catches the database exceptions.
 * Saving runs the other way: the variables go into the header page first, then the changed pages
 * go to the file.
 */
#include "kernel/model/header/drawing_file.h"

#include <fmt/format.h>

#include "base/text/strings.h"
#include "kernel/model/drawing_defaults.h"
#include "kernel/model/header/header_layout.h"
#include "kernel/model/header/header_page.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/layers/layers.h"
#include "kernel/store/db_error.h"
#include "kernel/store/messages.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using DrawingResult = Result<std::unique_ptr<Drawing>>;

constexpr LayerGrid FirstLayerGrid{
    .snapSpacing = {128, 128},
    .firstSpacing = {1536, 1536},
    .secondSpacing = {6144, 6144},
    .snapOn = true,
    .firstShown = true,
    .secondShown = true,
    .angleDivisions = 8,
};

Error Failure(Msg message) { return {GetMsg(message)}; }

Msg MessageFor(OpenError error) {
    if (error == OpenError::CannotOpen) return msg::CannotOpenDrawing;
    return error == OpenError::TooLarge ? msg::FileTooLarge : msg::DrawingCutShort;
}

// Database errors stay quiet while the action runs, and a thrown one becomes an Error in the
// action's own result type. Its number follows the failure text in brackets, so error 7 ends the
// message with "(7)". Exceptions of other types pass through.
template <class Action>
auto CatchingDbErrors(Msg failure, Action action) -> decltype(action()) {
    const QuietDbErrors quiet;
    try {
        return action();
    } catch (const EZandrikInvalidOperation& error) {
        return Error{fmt::format("{} ({})", GetMsg(failure), static_cast<int>(error.Number()))};
    }
}

bool CreateFirstLayer(Drawing& drawing) {
    auto layer = CreateLayer(drawing);
    if (!layer) return false;
    // The count is taken after CreateLayer, and three digits are the least that are written: 1
    // becomes 001.
    layer->name = strpad(fmt::format("{}{:03}", GetMsg(msg::LayerWord), numlayer(drawing)), layer->name.Capacity);
    layer->number = 0;
    layer->grid = FirstLayerGrid;
    DbPutLayer(*layer);
    drawing.Vars().layers.current = layer->addr;
    return true;
}

}  // namespace

DrawingResult NewDrawing(std::unique_ptr<PageFile> file, WindowPixels window, Presets presets) {
    return CatchingDbErrors(msg::CannotCreateDrawing, [&]() -> DrawingResult {
        auto store = TDrawingStore::CreateDrawingStore(std::move(file));
        if (!store) return Failure(msg::CannotCreateDrawing);
        auto drawing = std::make_unique<Drawing>(std::move(store));
        // The header's blobs get their blocks now, so that a drawing which fills its store can still be saved.
        if (LoadDrawingDefaults(*drawing, window, presets) != DefaultsResult::Done || !CreateFirstLayer(*drawing) ||
            !PutHeaderVars(*drawing)) {
            return Failure(msg::CannotCreateDrawing);
        }
        return drawing;
    });
}

DrawingResult OpenDrawing(std::unique_ptr<PageFile> file) {
    return CatchingDbErrors(msg::DrawingCutShort, [&]() -> DrawingResult {
        auto store = TDrawingStore::OpenDrawingStore(std::move(file));
        if (!store) return Failure(MessageFor(store.error()));
        const HeaderResult version = UnpackHeaderText((*store)->HeaderPage());
        if (!version) return Failure(msg::NotADrawing);
        // Checked before the Drawing is made and its variables are read: a header that names 06.00
        // ends here, 11.00 goes on.
        if (!IsVersion11OrLater(*version)) return Failure(msg::DrawingNeedsConverting);

        (*store)->openedFromFile = true;
        auto drawing = std::make_unique<Drawing>(*std::move(store));
        if (!LoadDrawingVars(*drawing)) return Failure(msg::NotADrawing);
        return drawing;
    });
}

Result<> UpdateDrawingFile(Drawing& drawing) {
    Result<> updated = CatchingDbErrors(msg::CannotUpdateDrawing, [&]() -> Result<> {
        if (!SaveDrawingVars(drawing)) return Failure(msg::CannotUpdateDrawing);
        // The header page is one of the store's own pages, so the flush must follow
        // SaveDrawingVars; before it, the new header would stay behind in memory.
        drawing.Store().FlushDirtyPages();
        return {};
    });
    // A page that the disk refused is told by the system's reason, which the store's fault number does not give.
    const std::error_code fault = drawing.Store().LastWriteFault();
    if (!updated && fault) return Error{GetMsg(msg::WorkingCopyNotWritten) + fault.message() + '.', fault};
    return updated;
}

}  // namespace zk
