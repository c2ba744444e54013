/*
 * Pairs a symbol's edit window with the drawing that the symbol came from, in one list that lasts
 * as long as the program. Opening writes the symbol to a working file, records the pair and opens
 * that file under the window's name. Saving arrives through a hook, makes a temporary symbol of
 * the window's entities, sends it to the source drawing or to a symbol file, and deletes it again.
 * RegisterEditSessions connects saving, titles and closing drawings to the list, so it has to run
 * before they are needed.
 */
#include "fileio/edit_sessions.h"

#include <fmt/format.h>
#include <algorithm>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "fileio/crunch/reduced_copy.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "fileio/hooks.h"
#include "fileio/messages.h"
#include "fileio/opening.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/events.h"
#include "kernel/store/messages.h"
#include "kernel/store/store.h"
#include "symbols/create/create_symbol.h"
#include "symbols/hooks.h"

namespace zk {
namespace {

// Holds paths and no Drawing pointer: the source is looked up again at the time of saving, so one
// that has closed is simply not found.
struct SymbolEdit {
    FilePath window;  // the symbol's name with the extension of symbol files, in the folder of working files
    FilePath source;  // the drawing that it came from
};

std::vector<SymbolEdit>& SymbolEdits() {
    static std::vector<SymbolEdit> edits;
    return edits;
}

// The pointer goes into the list itself, so it must not be used after an edit has been added or
// erased.
const SymbolEdit* FindEdit(const FilePath& window) {
    const auto found = std::ranges::find_if(
        SymbolEdits(), [&](const SymbolEdit& edit) { return SameFileName(edit.window.native(), window.native()); });
    return found == SymbolEdits().end() ? nullptr : &*found;
}

// A folder in the symbol's name is dropped and its extension replaced, so one symbol gives the
// same window name at each call. EditSymbolInWindow relies on that to find a window that is open
// already.
FilePath EditWindowName(const TSymbolRec& symbol) {
    FilePath name(std::string(symbol.name));
    name.replace_extension(GetMsg(msg::SymbolExtension));
    return GetPathDir(PathEntry::Swap) / name.filename();
}

// The first of base0, base1, ... that is no file yet.
FilePath FreeWorkingName(const TSymbolRec& symbol) {
    const std::string stem = FilePath(std::string(symbol.name)).stem().native();
    const FilePath folder = GetPathDir(PathEntry::Swap);
    // With DOOR0 and DOOR1 in the folder, DOOR2 is returned.
    for (int n = 0;; ++n) {
        FilePath candidate = folder / fmt::format("{}{}", stem, n);
        if (!FileExists(candidate)) return candidate;
    }
}

}  // namespace

bool WriteSymbolToFile(const TSymbolRec& symbol, const FilePath& file) {
    if (auto written = SymbolToDrawing(symbol, file); !written) {
        wrterr(written.error().text);
        return false;
    }
    return true;
}

void EditSymbolInWindow(const TSymbolRec& symbol) {
    const FilePath window = EditWindowName(symbol);
    if (Drawing* open = FindOpenDrawing(window)) {
        ActivateDrawing(open);
        return;
    }
    const FilePath source = symbol.drawing->Path();
    const FilePath working = FreeWorkingName(symbol);
    if (!WriteSymbolToFile(symbol, working)) return;
    // A pair left from an earlier edit under this window name would be found first and lead the
    // save to the old source.
    std::erase_if(SymbolEdits(), [&](const SymbolEdit& edit) { return edit.window == window; });
    // Recorded before the window opens, so that a title asked for during the opening finds its
    // source.
    SymbolEdits().push_back({window, source});
    (void)OpenEditSession(working, window);
}

std::string GetSymbolEditSource(const FilePath& window) {
    const SymbolEdit* edit = FindEdit(window);
    return edit ? UpperCase(edit->source.filename().native()) : std::string();
}

WriteBack WriteSymbolBack(const FilePath& window, bool toFile) {
    Drawing& edited = CurrentDrawing();
    // The temporary symbol is no step of the user's. This guard lasts to the end of the function
    // and so covers its deletion too.
    const Unrecorded quiet(edited);
    TModeRec all = mode_init(edited);
    mode_lyr(all, Scan::AllLayers);
    const std::string name = FilePath(window).replace_extension().filename().native();
    const auto made = MakeSymbolFromEntities(all, {}, name);
    if (!made) return WriteBack::NotWritten;
    const TSymbolRec* symbol = &made->symbol;
    if (!made->whole) {
        // A symbol that lacks some of the entities would replace the whole one.
        wrterri(msg::DrawingFull);
        DeleteSymbol(*symbol);
        return WriteBack::NotWritten;
    }

    WriteBack result = WriteBack::NotWritten;
    // Without a pair, with the source closed or with a refused copy, the result stays NotWritten,
    // but the temporary symbol is still deleted below.
    if (toFile) {
        if (WriteSymbolFile(*symbol, window) == WriteOutcome::Written) result = WriteBack::ToFile;
    } else if (const SymbolEdit* edit = FindEdit(window)) {
        if (Drawing* source = FindOpenDrawing(edit->source)) {
            if (CopySymbolToDrawing(*symbol, *source, Nested::All, OldAttributes::Clear)) {
                if (Prefs().symbolEditorUpdatesMaterials)
                    (void)CopyMaterialsBetweenDrawings(edited, *source, SameMaterial::Replace);
                RedrawAll(*source);
                TemplateChanged(*source);
                // An extra copy for debugging, whose failure does not change the result.
                if (Read_Ini_Bool("Debug", "Write Symbol", false)) (void)WriteSymbolFile(*symbol, window);
                result = WriteBack::IntoSource;
            }
        }
    }
    // Read again by its address, because the record in `made` dates from before the writing.
    if (const auto stored = sym_get(symbol->addr)) DeleteSymbol(*stored);
    // The browser keeps a picture of its page, which would go on showing the old symbol.
    if (result != WriteBack::NotWritten) RefreshBrowser();
    return result;
}

void ForgetSymbolEdit(const FilePath& file) {
    // The file may stand on either side of a pair: a closing window drops its own edit, a closing
    // source all the edits taken from it.
    std::erase_if(SymbolEdits(), [&](const SymbolEdit& edit) {
        return SameFileName(edit.window.native(), file.native()) || SameFileName(edit.source.native(), file.native());
    });
}

void RegisterEditSessions() {
    // Once the source has closed, its pair is gone, so saving the window writes a symbol file even
    // if the user was not to be asked.
    FileHooks().writeBackEditSession = [](Drawing&, const FilePath& name, AskUser ask) {
        // A window saved under a name of its own writes to that symbol file from then on.
        const WriteBack result = WriteSymbolBack(name, ask == AskUser::Yes || !FindEdit(name));
        if (result == WriteBack::NotWritten) wrterri(msg::SymbolNotWrittenBack);
        return result != WriteBack::NotWritten;
    };
    FileHooks().editSessionTitle = [](Drawing& drawing) { return GetSymbolEditSource(drawing.Path()); };
    // Static, so the subscription outlives this call, and a second call does not listen twice.
    static const Subscription closing =
        Events().drawingClosing.Listen([](Drawing& drawing) { ForgetSymbolEdit(drawing.Path()); });
}

}  // namespace zk
