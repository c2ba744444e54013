/*
 * Turns template files into the pieces that a new symbol needs. Standard and own field lines
 * become TemplateField records, which TemplateFieldReader hands out in order and
 * AddTemplateAttribute turns into attributes on the symbol. The symbol's file is entered
 * separately, by reading the whole template, adding one line and writing it all back. The folder
 * helpers work on paths alone and share no state with the rest.
 */
#include "symbols/templates/template_symbols.h"

#include <algorithm>

#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/templates/messages.h"

namespace zk {
namespace {

constexpr std::size_t FieldNameLength = 12;
constexpr Msg StandardFields[] = {msg::ItemNameField, msg::DescriptionField, msg::MakerField,
                                  msg::ArticleField,  msg::PriceField,       msg::UnitField};

// The first character is taken as the type and is dropped even when it stands for plain text.
// "#Quantity on hand" gives an integer field named "Quantity on ", cut at 12. An empty line gives
// a text field without a name.
TemplateField ParseField(std::string_view line) {
    TemplateField field{.kind = TemplateFieldKind(line.empty() ? ' ' : line.front())};
    if (!line.empty()) line.remove_prefix(1);
    field.name = std::string(line.substr(0, std::min(line.size(), FieldNameLength)));
    return field;
}

TAttribRec BlankAttribute(const TemplateField& field) {
    if (field.kind == AttribKind::Integer) return IntegerAttrib(field.name, 0);
    if (field.kind == AttribKind::Real) return RealAttrib(field.name, 0);
    return TextAttrib(field.name, "");
}

}  // namespace

AttribKind TemplateFieldKind(char type) {
    if (type == '#') return AttribKind::Integer;
    if (type == '$') return AttribKind::Real;
    return AttribKind::Text;
}

bool IsFieldLine(std::string_view line) { return !line.empty() && line.front() != '*'; }

std::vector<TemplateField> TemplateFields(const TemplateFile& file) {
    std::vector<TemplateField> fields;
    for (const Msg standard : StandardFields) fields.push_back(ParseField(GetMsg(standard)));
    for (const std::string& line : file.fields) {
        // The first empty or "*" line ends the fields for good; later lines are not looked at,
        // even if they would pass.
        if (!IsFieldLine(line)) break;
        fields.push_back(ParseField(line));
    }
    return fields;
}

std::optional<TemplateField> TemplateFieldReader::NextTemplateField() {
    // The counter stops one past the last field, so further calls keep returning nothing: with six
    // fields it ends at 7.
    if (counter_ > static_cast<int>(fields_.size())) return std::nullopt;
    return fields_[static_cast<std::size_t>(counter_++ - 1)];
}

std::optional<std::string> AddTemplateAttribute(const TemplateField& field, TSymbolRec& symbol, int counter,
                                                int entryIndex) {
    TAttribRec attribute = BlankAttribute(field);
    if (!AddAtrToChain(symbol, attribute)) return std::nullopt;
    sym_update(symbol);
    // The counter is the reader's value after the field was taken, so 2 means the first field.
    if (counter != 2 || entryIndex < 0) return std::nullopt;
    const std::string value = attribute.kind == AttribKind::Text ? attribute.text.str() : std::string();
    if (value.empty()) return std::nullopt;
    return value;
}

std::string TemplateSymbolLine(const FilePath& symbolFile, const FilePath& symbolsFolder) {
    const std::string file = symbolFile.generic_string();
    std::string folder = symbolsFolder.generic_string();
    // The closing slash keeps a folder from matching a longer name beside it: "/lib/sym" takes
    // "/lib/sym/a" to "a" but leaves "/lib/symbols/a" whole.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (folder.size() > 1 && file.size() > folder.size() && StartsWithFileName(file, folder)) {
        return file.substr(folder.size());
    }
    return file;
}

Result<int> AppendSymbolToTemplate(const FilePath& templateFile, const FilePath& symbolFile,
                                   const FilePath& symbolsFolder) {
    Result<TemplateFile> file = ReadTemplateFile(templateFile);
    if (!file) return file.error();
    // Taken before the entry is added, so it is the new entry's index from 0: a template with
    // three entries returns 3.
    const int index = static_cast<int>(file->entries.size());
    file->entries.push_back(TemplateSymbolLine(symbolFile, symbolsFolder));
    if (const Result<> written = WriteTemplateFile(templateFile, *file); !written) return written.error();
    return index;
}

bool EnsureFolder(const FilePath& folder) { return !folder.empty() && (FolderExists(folder) || ForceDirs(folder)); }

FolderCheck CheckSymbolFolder(const FilePath& folder) {
    return !folder.empty() && FolderExists(folder) ? FolderCheck::Exists : FolderCheck::Missing;
}

FilePath FolderAbove(const FilePath& folder) {
    FilePath trimmed = folder;
    // A closing slash counts as a level of its own in a path, so it goes first: "/a/b/" becomes
    // "/a/b", and the result is "/a/".
    if (trimmed.has_filename() == false && trimmed.has_parent_path()) trimmed = trimmed.parent_path();
    if (!trimmed.has_parent_path() || trimmed.parent_path() == trimmed) return folder;
    return trimmed.parent_path() / "";
}

}  // namespace zk
