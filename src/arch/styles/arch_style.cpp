/*
 * Loads, saves, compares and stores a style by walking the table that Fields() returns, so a
 * derived class mostly supplies that table. The entries point into the style itself: reading a
 * file or a record through them changes the style at once. Style files pass through ReadFile and
 * WriteFile, which a class may override, while drawings keep the same fields as a packed record.
 */
#include "arch/styles/arch_style.h"

#include "arch/styles/messages.h"
#include "base/files/file_system.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbols.h"
#include "platform/boxes.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

// A symbol of that name already in the target is kept, even if the source's differs.
void BringSymbol(const std::string& name, Drawing& source, Drawing& target) {
    if (name.empty() || FindSymbolAddr(target, name)) return;
    // Without the symbol, the part that it stands for is merely missing.
    if (const auto symbol = FindSymbolByName(source, name)) std::ignore = CopySymbolToDrawing(*symbol, target);
}

}  // namespace

bool ArchStyle::LoadFromIniFile(const FilePath& file, TExternalLoadedFiles* loaded) {
    // A file that cannot be loaded counts as an empty one: its mark reads as -1, which limits of,
    // say, 1 to 3 refuse with the usual message.
    TZKIniFile ini = TZKIniFile::Load(file).value_or({});
    const int mark = ini.ReadInteger("General", files_.key, -1);
    if (mark < files_.limits.lowest || mark > files_.limits.highest) {
        ShowMsgNum(files_.refusal);
        // Without `loaded`, a refused file leaves the style's values as they were.
        if (loaded) SetDefaults();
        return false;
    }
    ReadFile(ini, file, loaded);
    return true;
}

void ArchStyle::ReadFile(TZKIniFile& ini, const FilePath&, TExternalLoadedFiles* loaded) {
    ReadFields(Fields(), ini, Owner(), loaded);
}

void ArchStyle::WriteFile(TZKIniFile& ini) const { WriteFields(FieldsToRead(), ini, Owner()); }

// Failing to load, to get write access and to save all end in the same message and false.
bool ArchStyle::Save(Result<TZKIniFile> ini, const FilePath& file) const {
    if (ini) WriteFile(*ini);
    if (ini && CanWriteFile(file) && ini->Save(file)) return true;
    ShowMsgNum(msg::StyleFileNotWritten);
    return false;
}

bool ArchStyle::SaveToIniFile(const FilePath& file) const { return Save(TZKIniFile::Load(file), file); }

std::optional<FilePath> ArchStyle::SaveToChosenFile(const FilePath& suggested) const {
    const std::vector<FilePath> names = ChooseFiles({.purpose = FilePurpose::Save,
                                                     .title = GetMsg(files_.saveTitle),
                                                     .filter = GetMsg(files_.saveFilter),
                                                     .folder = suggested.parent_path(),
                                                     .proposal = suggested.filename()})
                                            .names;
    if (names.empty()) return std::nullopt;
    FilePath chosen = names.front();
    // Done before the check for an existing file, so that the question is about the file really
    // written: with a suggested extension of .ini, "oak.txt" becomes "oak.ini".
    chosen.replace_extension(suggested.extension());
    if (FileExists(chosen) && !ConfirmYesNo(GetMsg(msg::ReplaceStyleFile))) return std::nullopt;
    // The old file stays whole until the new one has taken its place.
    if (!Save(TZKIniFile(), chosen)) return std::nullopt;
    return chosen;
}

bool ArchStyle::SameAs(const ArchStyle& other) const { return SameValues(FieldsToRead(), other.FieldsToRead()); }

std::vector<TEntityStyleRec> ArchStyle::Looks() const {
    std::vector<TEntityStyleRec> looks;
    for (const StyleField& field : FieldsToRead()) {
        // The field holds a pointer to the look, and get_if gives a pointer to that, hence the
        // double dereference.
        if (const auto* look = std::get_if<TEntityStyleRec*>(&field.value)) looks.push_back(**look);
    }
    return looks;
}

std::vector<int> ArchStyle::LineTypesUsed() const {
    std::vector<int> lineTypes;
    // One entry for each look, so a line type used twice is listed twice.
    for (const TEntityStyleRec& look : Looks()) lineTypes.push_back(look.lineType);
    return lineTypes;
}

void ArchStyle::SaveKindPart(StreamWriter& stream) const {
    Bytes record(recordSize_);
    PackFields(FieldsToRead(), record);
    WriteSizedPart(stream, record);
}

void ArchStyle::LoadKindPart(StreamReader& stream) {
    Bytes record(recordSize_);
    // The record starts out with the present values, so bytes that the stored part does not fill
    // unpack to what the style already had instead of to zero.
    PackFields(Fields(), record);
    ReadSizedPart(stream, record);
    UnpackFields(Fields(), record);
}

void ArchStyle::MapReferences(Drawing& source) {
    for (const StyleField& field : Fields()) {
        if (const auto* look = std::get_if<TEntityStyleRec*>(&field.value)) {
            // Line types and materials are referred to by numbers that hold within one drawing, so
            // they are translated; symbols are referred to by name, so the name stays and the
            // symbol is brought over.
            MapLineTypesToDrawing(source, Owner(), **look);
            (*look)->material = TranslateMaterialIndex(source, Owner(), (*look)->material);
        } else if (const auto* symbol = std::get_if<SymbolField>(&field.value)) {
            BringSymbol(symbol->symbol->name, source, Owner());
        }
    }
}

}  // namespace zk
