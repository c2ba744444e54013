/*
 * Reads what an xref is from its record and its attributes: the drawing that it shows, the file
 * that it names and its highlighting. A stored name is first made absolute, then looked for on
 * disk, and only then compared in full with the names of other files. The entities handed out are
 * copies, and the attributes built here belong to no entity yet, so the caller has to store
 * whatever it changes.
 */
#include "kernel/model/xrefs/xref.h"

#include <cstring>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/bits.h"
#include "base/files/file_path.h"
#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/xrefs/address_spaces.h"

namespace zk {
namespace {

// The extension is copied first, because `replace_extension()` without an argument strips it from
// `file` itself.
std::string NumberedName(FilePath file, int number) {
    const FilePath extension = file.extension();
    return fmt::format("{}({}){}", file.replace_extension().native(), number, extension.native());
}

}  // namespace

std::vector<TEntityRec> XRefsOf(Drawing& drawing) {
    std::vector<TEntityRec> xrefs;
    // The heads tell the kind, so only the records of xrefs are read. One that cannot be read is
    // left out.
    for (const EntityHead& head : EntityHeads(drawing)) {
        if (head.kind != EntityKind::XRef) continue;
        if (auto xref = DbGetEntity(drawing, head.addr)) xrefs.push_back(*std::move(xref));
    }
    return xrefs;
}

Drawing* GetEntityDrawing(const TEntityRec& xref) {
    if (xref.kind != EntityKind::XRef) return nullptr;
    // A nested xref gets the host drawing here, not the loaded drawing that holds it.
    if (xref.xref.space == XRefPart::HostDrawing) return &HostOf(*xref.drawing);
    return XRefSpaces(*xref.drawing).StoreOf(xref.xref.space);
}

std::optional<FilePath> GetXRefFileName(const TEntityRec& xref) {
    const auto stored = AtrFindInChain(xref, XRefFileAttrib);
    if (!stored) return std::nullopt;
    return MakePathAbsolute(PathEntry::XrefBase, stored->text.str());
}

// The counterpart of GetXRefFileName: both must use the same base folder, or a name would read
// back as another file.
TAttribRec XRefFileAttribute(const FilePath& file) {
    TAttribRec attribute = atr_init(AttribKind::LongText, XRefFileAttrib);
    attribute.text = MakePathRelative(PathEntry::XrefBase, file).native();
    return attribute;
}

namespace {

// In the folder of a drawing: the file's name with as many of the folders that it was stored in as lie there, the
// most first, so that a reference into a folder of a project that was moved or copied follows the project.
std::optional<FilePath> FindBeside(const FilePath& drawing, const FilePath& file) {
    if (drawing.empty()) return std::nullopt;
    // The root has to go: appending a part that is a root would replace the folder built so far.
    const FilePath stored = WithSlashes(file).relative_path();
    const std::vector<FilePath> parts(stored.begin(), stored.end());
    // With /jobs/a/plans/x.qaf stored and the drawing in /new/a, this tries
    // /new/a/jobs/a/plans/x.qaf, /new/a/a/plans/x.qaf, /new/a/plans/x.qaf and last /new/a/x.qaf.
    for (std::size_t first = 0; first < parts.size(); ++first) {
        FilePath beside = drawing.parent_path();
        for (std::size_t part = first; part < parts.size(); ++part) beside /= parts[part];
        if (FileExists(beside)) return ResolveName(beside);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FilePath> LocateXRefFile(const Drawing& host, const FilePath& file, const Drawing* holder) {
    if (FileExists(file)) return ResolveName(file);
    // A holder that is the host itself would only have the same folder searched twice.
    if (holder && holder != &host) {
        if (auto found = FindBeside(holder->Path(), file)) return found;
    }
    return FindBeside(host.Path(), file);
}

FilePath FullFileName(const FilePath& file) {
    if (file.empty()) return {};
    std::error_code ignored;
    // The name is made absolute first, since weakly_canonical leaves a relative name relative
    // where no part of it exists.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(ResolveName(file), ignored), ignored);
}

bool IsSameFile(const FilePath& a, const FilePath& b) {
    // Two drawings without a file both have an empty name, which must not make them the same.
    return !a.empty() && !b.empty() && FullFileName(a) == FullFileName(b);
}

bool IsDrawingFile(const Drawing& host, const FilePath& file) {
    // A name that is found nowhere is compared as it stands.
    return IsSameFile(LocateXRefFile(host, file).value_or(file), host.Path());
}

bool IsSelfXRef(const TEntityRec& xref) {
    const auto file = GetXRefFileName(xref);
    return file && IsDrawingFile(HostOf(*xref.drawing), *file);
}

bool SameXRefFile(const TEntityRec& a, const TEntityRec& b) {
    const auto first = AtrFindInChain(a, XRefFileAttrib);
    const auto second = AtrFindInChain(b, XRefFileAttrib);
    // Only the stored texts are compared, without a look at the disk, so two spellings of one file
    // differ. Two xrefs without a name are not the same either.
    return first && second && first->text == second->text;
}

bool ShowsNestedXRefs(const TEntityRec& xref) { return !xref.nestingOff && Prefs().allowXRefNesting; }

std::string GetXRefDisplayName(const TEntityRec& xref) {
    std::vector<std::string> taken;
    const auto isTaken = [&taken](const std::string& name) {
        return std::ranges::any_of(taken, [&name](const std::string& other) { return SameFileName(other, name); });
    };
    // The numbers depend on the order of the xrefs, so the names of all earlier ones are worked
    // out again. An xref without a stored name is passed over and gets an empty result.
    for (const TEntityRec& each : XRefsOf(*xref.drawing)) {
        const auto file = GetXRefFileName(each);
        if (!file) continue;
        std::string name = file->native();
        // Each try starts from the plain file name, so the third xref to plan.qaf becomes
        // plan(2).qaf and not plan(1)(2).qaf.
        for (int number = 1; isTaken(name); ++number) name = NumberedName(*file, number);
        if (each.addr == xref.addr) return name;
        taken.push_back(std::move(name));
    }
    return {};
}

XRefHilite GetXRefHilite(const TEntityRec& xref) {
    XRefHilite hilite;
    const auto switches = AtrFindInChain(xref, XRefHiliteAttrib);
    // Without the switches the defaults stand, even if a colour or a spacing is stored.
    if (!switches) return hilite;
    hilite.on = bittest(switches->integer, 0);
    if (const auto colour = AtrFindInChain(xref, XRefColourAttrib)) hilite.colour = colour->integer;
    if (const auto spacing = AtrFindInChain(xref, XRefSpacingAttrib)) hilite.spacing = spacing->real;
    hilite.lineType = GetXRefLineType(xref).value_or(0);
    return hilite;
}

std::optional<int> GetXRefLineType(const TEntityRec& xref) {
    const auto stored = AtrFindInChain(xref, XRefLineTypeAttrib);
    // A number outside the known slots counts as no line type, which GetXRefHilite turns into 0.
    if (!stored || stored->integer < SolidLineType || stored->integer > LastLineTypeSlot) return std::nullopt;
    return int{stored->integer};
}

TAttribRec XRefMatrixAttrib(std::string_view name, const Matrix& matrix) {
    std::string value(sizeof(Matrix), '\0');
    std::memcpy(value.data(), &matrix, sizeof(Matrix));
    // Byte 1 of the matrix becomes character 0 and byte 127 becomes character 126; the zero added
    // at the end keeps the length at 128.
    value.erase(0, 1);
    value.push_back('\0');
    TAttribRec attribute = atr_init(AttribKind::LongText, name);
    attribute.text = value;
    return attribute;
}

}  // namespace zk
