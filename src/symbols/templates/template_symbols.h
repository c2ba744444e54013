// Filing new symbols into a template: the fields that each one receives as attributes, the template's new entry, and
// the folder that the symbol files go to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/attribute.h"
#include "kernel/records/symbol.h"
#include "symbols/templates/template_files.h"

namespace zk {

// "#" an integer field, "$" a real one, anything else text.
AttribKind TemplateFieldKind(char type);
// A field line of a template: anything up to the first empty line or the line that begins with "*".
bool IsFieldLine(std::string_view line);

struct TemplateField {
    AttribKind kind = AttribKind::Text;
    std::string name;  // at most the 12 characters of an attribute's name
};

// The fields that a template gives each of its symbols: the six standard fields, then the template's own.
std::vector<TemplateField> TemplateFields(const TemplateFile& file);

// Reads the fields one at a time, as new symbols take them. Nothing once they are finished.
class TemplateFieldReader {
public:
    explicit TemplateFieldReader(const TemplateFile& file) : fields_(TemplateFields(file)) {}
    std::optional<TemplateField> NextTemplateField();
    int Counter() const { return counter_; }  // from 1; 2 after the first field

private:
    std::vector<TemplateField> fields_;
    int counter_ = 1;
};

// Adds the field to the symbol as an attribute of its kind, with a blank or zero value, and writes the symbol back.
// Returns the attribute's value as text for the template's caption when this is the first field of an entry, and
// that value is not blank.
std::optional<std::string> AddTemplateAttribute(const TemplateField& field, TSymbolRec& symbol, int counter,
                                                int entryIndex);

// The line that names a symbol file in a template: relative to the symbols folder when it lies inside it, else the
// full path; in either case with the case of its letters.
std::string TemplateSymbolLine(const FilePath& symbolFile, const FilePath& symbolsFolder);

// Adds the symbol file as the template's last entry, through a temporary beside it, so that a failure leaves the
// template as it was. Returns the new entry's index.
Result<int> AppendSymbolToTemplate(const FilePath& templateFile, const FilePath& symbolFile,
                                   const FilePath& symbolsFolder);

// The folder made, if need be. False when it cannot be; the folder is then left as it was.
bool EnsureFolder(const FilePath& folder);

enum class FolderCheck { Exists = 1, Missing = 3 };
FolderCheck CheckSymbolFolder(const FilePath& folder);

// The folder one level up; a folder at the top of the tree stays as it is.
FilePath FolderAbove(const FilePath& folder);

}  // namespace zk
