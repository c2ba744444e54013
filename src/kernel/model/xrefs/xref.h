// External references: entities that show another drawing. The file and the settings of one are its attributes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "geometry/matrix.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr std::string_view XRefFileAttrib = "ZK-XREF";     // relative to the base folder, if it lies below
inline constexpr std::string_view XRefLocatedAttrib = "ZK_FILE";  // where the file was last found
inline constexpr std::string_view XRefDisplayNameAttrib = "DISPNAME";
inline constexpr std::string_view XRefLastViewAttrib = "LastView";
inline constexpr std::string_view XRefHiliteAttrib = "XREF-HILITE";
inline constexpr std::string_view XRefColourAttrib = "XREF-COLOR";
inline constexpr std::string_view XRefLineTypeAttrib = "XREF-LTYPE";
inline constexpr std::string_view XRefSpacingAttrib = "XREF-SPACING";

// A symbol that stands for an xref keeps the view that it was made in, and the xref's own matrix.
inline constexpr std::string_view XRefViewMatrixAttrib = "XREF-EMAT";
inline constexpr std::string_view XRefPlacementMatrixAttrib = "XREF-MATRIX";
// In the reference to such a symbol.
inline constexpr std::uint8_t SymbolRefFromXRef = 2;

// The matrix as such attributes hold it: a text of 128 characters that are the matrix's bytes, whose first byte has
// given way to the length.
TAttribRec XRefMatrixAttrib(std::string_view name, const Matrix& matrix);

// In a layer file, it marks an xref to the drawing that the layer came from.
inline constexpr std::string_view XRefToHostAttrib = "ZK-CIRCXREF";

// The xrefs on all layers, in order.
std::vector<TEntityRec> XRefsOf(Drawing& drawing);

// The drawing that an xref shows; null while it is not loaded, and for other kinds.
Drawing* GetEntityDrawing(const TEntityRec& xref);
inline bool IsEntityDrawingLoaded(const TEntityRec& xref) { return GetEntityDrawing(xref) != nullptr; }

// The stored name, made absolute.
std::optional<FilePath> GetXRefFileName(const TEntityRec& xref);

// The attribute that stores a name.
TAttribRec XRefFileAttribute(const FilePath& file);

// The file, or else its namesake in the folder of the drawing that holds the reference (a nested one lies in the
// drawing of another reference), or else in that of the host drawing. A namesake within folders of the stored name's
// own is looked for first: a project moved or copied elsewhere keeps the places of its drawings to each other.
std::optional<FilePath> LocateXRefFile(const Drawing& host, const FilePath& file, const Drawing* holder = nullptr);

// The name that two names of one file share: absolute, and with links and dots resolved as far as the file exists.
// Empty for an empty name, which is no file. Each costs a look at every folder of the name.
FilePath FullFileName(const FilePath& file);
bool IsSameFile(const FilePath& a, const FilePath& b);
bool IsDrawingFile(const Drawing& host, const FilePath& file);

// Whether the xref names the file of the open drawing in which it is, directly or through other xrefs.
bool IsSelfXRef(const TEntityRec& xref);

// Whether the two store the very same name.
bool SameXRefFile(const TEntityRec& a, const TEntityRec& b);

// Whether the xrefs within this one are loaded and measured.
bool ShowsNestedXRefs(const TEntityRec& xref);

// Its file name, numbered when earlier xrefs of the drawing have the same: plan.qaf, plan(1).qaf.
std::string GetXRefDisplayName(const TEntityRec& xref);

// What replaces the style of the entities that an xref shows. A colour or line type of 0 replaces nothing.
struct XRefHilite {
    bool on = false;
    int colour = 0;
    int lineType = 0;
    double spacing = DefaultLineSpacing;

    bool operator==(const XRefHilite&) const = default;
};

XRefHilite GetXRefHilite(const TEntityRec& xref);

// The line type of that highlighting, if it has one.
std::optional<int> GetXRefLineType(const TEntityRec& xref);

}  // namespace zk
