// Choosing a symbol: by a click on one of its references, or by the name of its file.
#include "symbols/insert/choose_symbol.h"

#include "engine/machine/state_table.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/editing.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/filter.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/insert/drawing_symbol.h"
#include "symbols/insert/insert_symbol.h"
#include "symbols/insert/place_symbol.h"
#include "symbols/messages.h"
#include "symbols/shared_messages.h"
#include "symbols/states.h"
#include "symbols/templates/template_files.h"

namespace zk {

// The drawing's own symbol wins: for "parts/door.zsy" a symbol "door" in the drawing is returned
// and the file is not opened. Callers that must tell the user about a different file use
// OwnSymbolWarning.
std::optional<TSymbolRec> SymbolNamed(const FilePath& name) {
    Drawing& drawing = CurrentDrawing();
    if (auto symbol = FindSymbolByName(drawing, name.stem().string())) return symbol;
    // A missing file, or a name without an extension, fails this test and goes on to the symbol
    // reader below.
    if (IsDrawingForSymbol(name)) return SymbolOfDrawing(drawing, name);
    // A file that is refused has already said why.
    auto read = ReadSymbolFile(drawing, name, name.stem().string());
    if (read) return *read;
    return std::nullopt;
}

namespace {

// A drawing is made into a symbol in a drawing of its own for the comparison, so that the user's drawing is not
// touched.
bool DiffersFromFile(const TSymbolRec& placed, const FilePath& chosen) {
    if (IsDrawingForSymbol(chosen)) {
        const Result<std::unique_ptr<Drawing>> scratch = NewDrawing();
        // What cannot be compared counts as not different, so no warning is given.
        if (!scratch) return false;
        const std::optional<TSymbolRec> made = SymbolOfDrawing(**scratch, chosen);
        // The made symbol lives in the scratch drawing, so it has to be compared before that
        // drawing goes out of scope.
        return made && !DrawAlike(*made, placed);
    }
    const Result<SymbolFile> file = LoadSymbolFile(chosen);
    return file && !DrawAlike(file->symbol, placed);
}

}  // namespace

// The drawing places its own symbol of a file's name, as it always has.
std::string OwnSymbolWarning(const TSymbolRec& placed, const FilePath& chosen) {
    // The names are compared first because the second test has to load the file. DrawAlike looks
    // at kinds, boxes and words, in order, with a tolerance of 0.01: a box corner at 10.005
    // instead of 10 gives no warning, one at 10.02 does.
    if (!SymbolNamesMatch(placed.name.str(), chosen.stem().string()) || !DiffersFromFile(placed, chosen)) return {};
    return GetMsg(msg::OwnSymbolPlaced) + placed.name.str() + GetMsg(msg::AfterOwnSymbolName);
}

std::optional<TSymbolRec> SymbolAtPoint(Point at) {
    // A template cell goes before the drawing. When its symbol cannot be had, the answer is
    // nothing, and no reference under the point is tried.
    if (const auto name = TemplateSymbolAt(at)) return SymbolNamed(*name);
    const auto reference = Pick(at, KindSet{EntityKind::SymbolRef});
    if (!reference) return std::nullopt;
    return SymbolOf(*reference);
}

Next AskSymbol(const Menu& menu, const PromptText& prompt, Action<const TSymbolRec&> then) {
    // `then` is captured by value because the click arrives after this function has returned. A
    // click that finds no symbol gives no next step, which keeps the question open.
    return AskPoint(menu, prompt,
                    [then](Point at) -> std::optional<Next> {
                        const auto symbol = SymbolAtPoint(at);
                        if (!symbol) return std::nullopt;
                        return then(*symbol);
                    },
                    {.forSymbol = true});
}

namespace {

class ChooseSymbolState final : public Command {
public:
    explicit ChooseSymbolState(ChooseSymbolArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        // A key ends the state with `symbol` unset, which is how the caller tells a key from a
        // click.
        const Menu keys = Menu().Otherwise([this](Key key) {
            args_.key = key;
            return Next::Return();
        });
        return AskPoint(keys, msg::ClickSymbol,
                        [this](Point at) -> std::optional<Next> {
                            // Only references count here; unlike SymbolAtPoint, this does not look
                            // at template cells.
                            const auto reference = Pick(at, KindSet{EntityKind::SymbolRef});
                            if (!reference) return std::nullopt;
                            args_.symbol = SymbolOf(*reference);
                            // A reference whose symbol is not found leaves the answer empty and
                            // the question open, so a return by click always carries a symbol.
                            if (!args_.symbol) return std::nullopt;
                            return Next::Return();
                        },
                        {.forSymbol = true});
    }

    ChooseSymbolArgs& args_;
};

// Asks for a symbol file or a drawing, and places its symbol.
class SymbolByFileNameState final : public Command {
    Next Prompt() override {
        FileNameArgs question{.use = FileUse::Open,
                              .folder = PathEntry::Symbols,
                              .filter = msg::SymbolOrDrawingFilter,
                              .title = msg::InsertSymbolTitle};
        return Ask(StateId::GetFileName, std::move(question), [](const FileNameArgs& answer) -> std::optional<Next> {
            // No name means that no file was chosen, and the command ends without placing
            // anything.
            if (!answer.name) return Next::Return();
            const auto symbol = SymbolNamed(*answer.name);
            if (!symbol) return std::nullopt;
            // The symbol may be the drawing's own rather than the file's, so the warning is worked
            // out from both and handed over with it. Once the placing is done this command ends
            // too, so one run places the symbol of one file.
            return Ask(StateId::PlaceSymbol,
                       PlaceSymbolArgs{.symbol = *symbol,
                                       .source = SymbolSource::File,
                                       .warning = OwnSymbolWarning(*symbol, *answer.name)},
                       [](const PlaceSymbolArgs&) { return Next::Return(); });
        });
    }
};

}  // namespace

void RegisterChooseSymbol() {
    RegisterState<ChooseSymbolState, ChooseSymbolArgs>(StateId::ChooseSymbol);
    RegisterState<SymbolByFileNameState>(StateId::InsertSymbol);
}

}  // namespace zk
