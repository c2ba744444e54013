// Exporting the drawing as a SketchUp model: the writer walks the drawing through the program's functions, found by
// name. External references may go as components: they are bound as symbols for the while of the export, and their
// symbol references and symbols are taken away again after it. This system has no SketchUp SDK, so its writer writes
// no file, and says so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <skpwriter/skp_writer.h>

#include "base/files/file_path.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk {

// The writer's part of a call: given the program's table of functions, it answers the writer's result.
using SkpWriterCall = std::function<std::int32_t(const ZkHostTable* host)>;

struct SkpWriterEntries {
    std::int32_t (*write)(const ZkHostTable* host, std::int32_t mode, const char* file) = WriteSketchUpFile;
    // Makes the call with the table that the program's libraries get, as one call into a library: the drawing
    // variables that PGSavevar and PGSv hand out are copied out before it and read back after it. Until the macro
    // libraries are registered, the table finds no function.
    std::function<std::int32_t(const SkpWriterCall& call)> withHost;
    // Makes a symbol of that name of what the reference shows.
    std::function<std::optional<TSymbolRec>(const TEntityRec& xref, const std::string& name)> bindXRefAsSymbol;
};
SkpWriterEntries& TheSkpWriter();

// The symbol references made for an export, and the names of their symbols.
struct XRefSymbols {
    std::vector<lgl_addr> references;
    SymbolNames names;
};

// A symbol reference in the place of each external reference on a layer that is on.
void PrepareXRefSymbols(Drawing& drawing, XRefSymbols& made);
// Deletes them, and those of their symbols that nothing else uses.
void RemoveXRefSymbols(Drawing& drawing, XRefSymbols& made);

// False, with the reason on the error line, when the model was not written.
bool ExportSketchUpFile(const FilePath& file, bool xrefsAsSymbols);

}  // namespace zk
