// Importing a SketchUp model as a symbol: the reader library reads the file into plain records, and these turn them
// into entities. Faces become polygons with their holes as voids, loose edges 3D lines, and components and groups
// nested symbols placed by their matrices. This system has no SketchUp SDK, so its reader reads no file, and says so.
#pragma once

#include <memory>
#include <string>

#include <skpreader/skp_records.h>
#include "base/files/file_path.h"
#include "kernel/records/symbol.h"

namespace zk {

class Drawing;

// Model coordinates are inches; drawing units are 1/32 inch.
inline constexpr double SkpScale = 32.0;

// The file begins with "SketchUp Model", in one byte or two to a character. With `report`, a file that does not
// says so after its name on the error line.
bool IsSketchUpFile(const FilePath& file, bool report);

// The settings of the import dialogs: kind is the dialog's path entry, O2cObjects or SketchUp.
SkpImportOptions ReadSkpImportSettings(int kind);
void WriteSkpImportSettings(int kind, const SkpImportOptions& options);

// The reader library's two entries. Tests put a reader of their own in its place.
struct SkpReaderEntries {
    int (*open)(const char* file, SkpImportOptions options, SkpImportResult* result) = OpenSketchUpFile;
    int (*close)(SkpImportResult* result) = CloseSketchUpFile;
};
SkpReaderEntries& TheSkpReader();

// Reads the file into a symbol of `store` named after it, without its extension. False, with the error line saying
// why where there is a reason to give, when nothing was imported.
bool ImportSketchUpFile(const FilePath& file, SkpImportOptions options, TSymbolRec& symbol, Drawing& store);

// The symbol of the file in the current drawing: the one of its name that is there, or one imported into the current
// drawing or, unless `intoCurrent`, into a scratch store made for it, which is handed to the caller.
bool LoadSkpAsSymbol(const FilePath& file, const SkpImportOptions& options, TSymbolRec& symbol,
                     std::unique_ptr<Drawing>& scratch, bool intoCurrent);

// The conversion itself, for a result that was read. The symbol is named `name` with "\" for "/" and without its
// extension, or with "#" and a number after it when that name is taken; layers and materials are named after
// `prefix`. False when the model held nothing that became an entity.
bool BuildSkpSymbol(SkpImportResult& result, TSymbolRec& symbol, const std::string& name, const std::string& prefix,
                    Drawing& store, double scale = SkpScale);

}  // namespace zk
