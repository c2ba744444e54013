/*
 * Writes a symbol to a file of its own and reads it back. Going out, an empty drawing collects the
 * symbol and what it uses, and its store is saved under a SymbolFileHeader that holds the
 * addresses of the chains. Coming in, the file is loaded as a drawing, the header is turned back
 * into table heads and a symbol record, and a trial copy has to succeed. ReadSymbolFile then
 * copies the symbol from that drawing into the caller's.
 */
#include "kernel/model/symbols/symbol_files.h"

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/extensions.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/objects/relink.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/file_hooks.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/chains.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::string_view ClipbookSuffix = ".clipbook";

Msg TitleOf(SymbolFileKind kind) {
    return kind == SymbolFileKind::Symbol ? msg::SymbolFileTitle : msg::ClipboardFileTitle;
}

// A dot in the name of a symbol, as in "Door 2.10", begins no extension.
FilePath WithoutSymbolExt(FilePath name) {
    return IsSymbolFileExt(name.extension().native()) ? name.replace_extension() : name;
}

// Earlier versions can read a symbol that has no text objects.
FileVersion VersionFor(const TSymbolRec& symbol, SymbolFileKind kind) {
    const auto isTextObject = [](const TEntityRec& ent) { return IsTextObjectKind(ent.kind); };
    // Only a symbol file is searched for text objects; a clipboard file is V11 whatever it holds.
    const bool needsNew = kind == SymbolFileKind::Symbol && SymbolEntities(symbol).Find(isTextObject);
    return needsNew ? FileVersion::V13 : FileVersion::V11;
}

// The record of the symbol in an empty drawing, which also gets all that it uses.
std::optional<TSymbolRec> FillFile(Drawing& file, const TSymbolRec& symbol) {
    // Old marks must go first. The walk does not enter a symbol that is marked already, so the
    // symbols nested in it could stay unmarked and be left out of the file.
    sym_clearRef(*symbol.drawing);
    ForEachSymbolEntity(symbol, &MarkSymbolUsed);
    TSymbolRec copy = InitSymbolRecord(file);
    // The contents are copied only when the used symbols have been. If either step fails there is
    // no record, and WriteSymbolFile reports CopyFailed.
    const bool whole = CopyUsedSymbols(*symbol.drawing, file, Redefine::No) && CopySymbolContents(symbol, copy);
    return whole ? std::optional(copy) : std::nullopt;
}

// Puts the heads of the resource tables into a block chain and returns its address, which is all
// that the header carries of them. It has to run after FillFile, since it takes the heads as the
// copying left them.
std::optional<lgl_addr> StoreResources(Drawing& file) {
    TDrawingStore& store = file.Store();
    const auto styles = StoreFileTables(file);
    const auto chain = AllocBlockChain(store, BlockCountFor(sizeof(SymbolFileResources)));
    if (!styles || !chain) return std::nullopt;
    const SymbolFileResources resources{.lineTypes = store.heads.lineTypes,
                                        .hatches = store.heads.hatches,
                                        .materials = store.heads.materials,
                                        .penStyles = store.heads.penStyles,
                                        .styles = *styles};
    WriteChainData(store, *chain, BytesOf(resources));
    return chain;
}

// The counterpart of StoreResources. With a nil chain the resources keep their initial values, and
// the table heads are set from those.
void LoadResources(TSymbolRec& symbol, lgl_addr chain) {
    Drawing& file = *symbol.drawing;
    TDrawingStore& store = file.Store();
    SymbolFileResources resources;
    if (chain) {
        // ChainLength counts blocks, so a chain of 2 gives 2 * BlockDataSize bytes. The smaller of
        // the stored size and the struct's size is read: a short chain leaves the last fields at
        // their initial values, and a long one cannot write past the struct.
        const std::size_t stored = ChainLength(store, chain) * std::size_t{BlockDataSize};
        ReadChainData(store, chain, WritableBytesOf(resources).first(std::min(stored, sizeof resources)));
    }
    symbol.auxAddr = resources.auxAddr;
    store.heads.lineTypes = resources.lineTypes;
    store.heads.hatches = resources.hatches;
    store.heads.materials = resources.materials;
    store.heads.penStyles = resources.penStyles;

    Styles(file).LoadFromDrawing(resources.styles);
    LoadLineTypesOfDrawing(file, {.entityChain = symbol.entities.first});
}

// The record that comes back has chains that lie in the store of `file`, so it is good only as
// long as that drawing lives. It is given no address and is not linked into the symbol table.
TSymbolRec ReadSymbolFileHeader(Drawing& file, const SymbolFileHeader& header) {
    SymbolTableHead& table = file.Store().heads.symbolTable;
    table = {.symbols = header.symbols, .layers = header.symbolLayers};
    // The header holds no count, so the symbols are counted along their chain. That needs the
    // chain ends, which the line above has just set.
    table.count = Symbols(file).Count();

    TSymbolRec symbol = InitSymbolRecord(file);
    symbol.entities = header.entities;
    symbol.attributes = header.attributes;
    symbol.entCount = header.entCount;
    symbol.extState = header.extState;
    symbol.minPnt = header.minPnt;
    symbol.maxPnt = header.maxPnt;
    LoadResources(symbol, header.resources);
    RelinkSymbolSmartEntities(symbol, LiveObjects::Drop);
    return symbol;
}

// Follows the entity chain and looks for the entity that the record names as its last. If the
// chain should run A, B, C but the link after B is lost, the walk ends at B, C is not met, and the
// result is false. An empty chain passes.
bool ReachesItsEnd(const TSymbolRec& symbol) {
    const auto isLast = [&](const TEntityRec& ent) { return ent.addr == symbol.entities.last; };
    return symbol.entities.empty() || SymbolEntities(symbol).Find(isLast);
}

// A trial copy meets whatever is damaged before a drawing does.
bool IsWhole(const TSymbolRec& symbol) {
    Drawing trial;
    TSymbolRec copy = InitSymbolRecord(trial);
    // The chains of the symbol and of all symbols in the file's table are followed to their ends
    // before anything is copied. The first test that fails ends the check, so a broken chain is
    // not handed to the copying.
    return ReachesItsEnd(symbol) && !Symbols(*symbol.drawing).Find(std::not_fn(ReachesItsEnd)) &&
           CopyMissingSymbols(*symbol.drawing, trial) && CopySymbolContents(symbol, copy);
}

Error Refusal(Msg why, const FilePath& name) { return {GetMsg(why) + FromUtf8(name.native())}; }

// The switch has no default, so a compiler can warn when ReadRefusal gains a value that has no
// message here.
Msg RefusalFor(ReadRefusal refusal) {
    switch (refusal) {
    case ReadRefusal::NotItsKind: return msg::NotASymbolFile;
    case ReadRefusal::TooOld: return msg::SymbolFileTooOld;
    case ReadRefusal::CannotOpen:
    case ReadRefusal::Damaged:
    case ReadRefusal::TooLarge: return msg::SymbolFileDamaged;
    }
    return msg::SymbolFileDamaged;  // a value that no refusal has
}

// The result owns the loaded drawing, and its symbol refers to that drawing, so the two have to be
// kept together.
Result<SymbolFile> OpenSymbolFile(const FilePath& name, SymbolFileKind kind) {
    auto read = LoadFileForReading(name, {.title = TitleOf(kind)});
    if (!read) {
        // What the system says of a file that cannot be opened says more than that it is damaged.
        if (read.error() == ReadRefusal::CannotOpen) {
            // This second attempt serves only to get the system's error. If it succeeds after all,
            // control goes on to the general refusal, which calls the file damaged.
            if (auto file = File::Open(name); !file) return file.error();
        }
        return Refusal(RefusalFor(read.error()), name);
    }
    SymbolFile file{std::move(read->drawing)};
    SymbolFileHeader header;
    // The symbol's header lies in the first page of the loaded store, from FileHeaderOffset on,
    // and is copied out byte by byte into a struct of its own.
    std::ranges::copy(file.drawing->Store().HeaderPage().subspan(FileHeaderOffset, sizeof header),
                      WritableBytesOf(header).begin());
    file.symbol = ReadSymbolFileHeader(*file.drawing, header);
    // The name is the path as it was given, folders included, less a symbol extension.
    // ReadSymbolFile replaces it when its caller gives a name.
    file.symbol.name = WithoutSymbolExt(name).native();
    if (!IsWhole(file.symbol)) return Refusal(msg::SymbolFileDamaged, name);
    return file;
}

// The drawing's own file, or a symbol file of its name: while a symbol is being edited, its window is a drawing of
// the same name.
bool IsOwnFile(const Drawing& drawing, const FilePath& name) {
    // Both paths lose their extension before they are compared, so a drawing and a symbol file
    // that differ in nothing else count as the same. A drawing that was not opened from a file
    // matches nothing.
    return drawing.Store().openedFromFile &&
           FilePath(drawing.Path()).replace_extension() == ResolveName(name).replace_extension();
}

}  // namespace

// A symbol extension is replaced by the current one. Any other ending is kept, so "Door 2.10" gets
// the extension after its ".10".
FilePath SymbolFileName(FilePath name) { return WithoutSymbolExt(std::move(name)) += GetMsg(msg::SymbolExtension); }

std::string SymbolFileExtNoDot() {
    const std::string extension = GetMsg(msg::SymbolExtension);
    // The message may hold the extension with or without its dot; the result is the same.
    return extension.starts_with('.') ? extension.substr(1) : extension;
}

std::optional<FilePath> FindSymbolFile(const FilePath& name) {
    // The extension is the outer loop, so a file with the current extension in the last folder is
    // preferred to one with an older extension at the name itself.
    for (const Msg extension : {msg::SymbolExtension, msg::OlderSymbolExtension, msg::OldestSymbolExtension}) {
        // A symbol extension in the name is dropped first, so it does not decide which kind of
        // file is found.
        const FilePath file = WithoutSymbolExt(WithSlashes(name)) += GetMsg(extension);
        if (FileExists(file)) return std::filesystem::absolute(ResolveName(file));
        // Joining an absolute name to a folder gives the absolute name again, so the folders could
        // only repeat the test just made.
        if (IsAbsoluteName(file)) continue;
        for (const PathEntry entry : {PathEntry::Install, PathEntry::Symbols, PathEntry::SymbolBase}) {
            const FilePath inFolder = GetPathDir(entry, CreateFolder::Yes) / file;
            if (FileExists(inFolder)) return ResolveName(inFolder);
        }
    }
    return std::nullopt;
}

bool SymbolAvailable(Drawing& drawing, const FilePath& name) {
    return FindSymbolAddr(drawing, WithoutSymbolExt(name).native()) || FindSymbolFile(name);
}

// The drawing of the symbol gets its used marks made afresh here, although the symbol is const.
// Afterwards they tell what this symbol uses, so a pass that needs other marks has to set them
// again.
WriteOutcome WriteSymbolFile(const TSymbolRec& symbol, const FilePath& name, SymbolFileKind kind) {
    if (!symbol.drawing) return WriteOutcome::NotInDrawing;
    Drawing file;
    const auto copy = FillFile(file, symbol);
    // Resources are stored only if the copy succeeded, so the one test below covers both steps.
    const auto resources = copy ? StoreResources(file) : std::nullopt;
    if (!resources) return WriteOutcome::CopyFailed;

    const SymbolTableHead& table = file.Store().heads.symbolTable;
    // Every address in the header belongs to the new store, not to the source drawing. The header
    // is therefore made last, when copying no longer moves the ends of the chains.
    const SymbolFileHeader header{.text = MakeHeaderText(TitleOf(kind), VersionFor(symbol, kind)),
                                  .entities = copy->entities,
                                  .attributes = copy->attributes,
                                  .symbols = table.symbols,
                                  .entCount = copy->entCount,
                                  .extState = copy->extState,
                                  .resources = *resources,
                                  .minPnt = copy->minPnt,
                                  .maxPnt = copy->maxPnt,
                                  .symbolLayers = table.layers};
    return SaveWithHeader(file.Store(), BytesOf(header), name);
}

// Works on the bytes of the clipbook file without loading it as a drawing. Only the text of the
// header is replaced, and only in memory, so the clipbook file itself stays as it was.
Result<> SaveClipbookCopy(const TSymbolRec& symbol, const FilePath& name) {
    const FilePath clipbook = symbol.name.str().append(ClipbookSuffix);
    auto content = ReadFile(clipbook);
    if (!content) return content.error();
    // The header text goes into the first page, so content shorter than a page is refused before
    // anything is written into it.
    if (content->size() < PageSize) return Refusal(msg::SymbolFileDamaged, clipbook);
    std::ranges::copy(MakeHeaderText(msg::SymbolFileTitle, FileVersion::V13), content->begin() + FileHeaderOffset);
    return WriteFile(name, *content);
}

Result<SymbolFile> LoadSymbolFile(const FilePath& name, SymbolFileKind kind) {
    // When the search finds nothing, the name itself is passed on, so that the attempt to open it
    // yields the error to report.
    const FilePath file = FileExists(name) ? name : FindSymbolFile(name).value_or(name);
    // Stays in force until the return. An EZandrikInvalidOperation raised on the way becomes a
    // refusal that the caller can show or drop.
    const QuietDbErrors quiet;
    try {
        Result<SymbolFile> opened = OpenSymbolFile(file, kind);
        // Hatches are upgraded in the file's own drawing, before a caller can copy the symbol
        // elsewhere. An invalid operation raised here is reported as damage too.
        if (opened) SymbolFileFloorHooks().upgradeHatches(*opened->drawing, opened->symbol.entities.first);
        return opened;
    } catch (const EZandrikInvalidOperation&) {
        return Refusal(msg::SymbolFileDamaged, file);
    }
}

Result<TSymbolRec, SymbolReadError> ReadSymbolFile(Drawing& drawing, const FilePath& name, std::string_view symbolName,
                                                   Redefine redefine) {
    if (IsOwnFile(drawing, name)) {
        ShowMsgNum(msg::SymbolIsThisDrawing);
        return SymbolReadError::Unreadable;
    }
    auto file = LoadSymbolFile(name);
    if (!file) {
        wrterr(file.error().text);
        return SymbolReadError::Unreadable;
    }
    // The name has to be settled before the search below, since it decides which symbol counts as
    // present. The file has been read by then, so an unreadable file is an error even when the
    // drawing has the symbol.
    if (!symbolName.empty()) file->symbol.name = symbolName;
    const auto present = FindSymbolByName(drawing, file->symbol.name);
    if (present && redefine == Redefine::No) return *present;

    // The setting is looked up only for a redefinition. In every other case just the nested
    // symbols that are missing are brought along.
    const bool reloadsNested = redefine == Redefine::Yes && Read_Ini_Bool("General", "Reload Nested Symbols", false);
    // Taken before the copy to be compared after it. If it goes from 3 to 4, the store has refused
    // room and the general message is left out; if it is still 3, the copy failed for another
    // reason and the message is shown.
    const std::uint64_t refused = drawing.Store().AllocationsRefused();
    const auto copy = CopySymbolToDrawing(file->symbol, drawing, reloadsNested ? Nested::All : Nested::Missing);
    if (copy) return *copy;
    // A drawing without room has said so, which tells the user more.
    if (drawing.Store().AllocationsRefused() == refused) wrterri(msg::NotCompleted);
    return SymbolReadError::CopyFailed;
}

std::optional<std::string> ReadStyleSymbol(Drawing& drawing, const FilePath& name, ReadNow read) {
    if (name.empty()) return std::nullopt;
    const FilePath full = MakePathAbsolute(PathEntry::SymbolBase, name);
    // The drawing may know the symbol by the name as given or by its full path, and the form that
    // matches is returned.
    for (const FilePath& known : {name, full}) {
        if (FindSymbolAddr(drawing, known.native())) return known.native();
    }
    const auto file = FindSymbolFile(full);
    // With ReadNow::No it is enough that a file exists, and the returned name is not in the
    // drawing yet. A symbol that is read gets the full path as its name, not that of the file
    // found, so a later call finds it in the loop above.
    if (!file || (read == ReadNow::Yes && !ReadSymbolFile(drawing, *file, full.native()))) return std::nullopt;
    return full.native();
}

}  // namespace zk
