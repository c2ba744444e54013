/*
 * Moves the drawing variables between memory and their stored forms: page 0 with its text blob,
 * the blob of object defaults, and the image. Both directions walk the same layouts. Reading lays
 * stored values over what the caller passes in, so fields that are missing or refused keep the
 * caller's values. The Adopt functions drop the rows of addresses first, and UnpackHeaderVars also
 * fills in what old drawings lack.
 */
#include "kernel/vars/vars_storage.h"

#include <algorithm>

#include "base/scoped.h"
#include "kernel/vars/vars_layout.h"

namespace zk {
namespace {

constexpr std::size_t SecondAreaSize = sizeof(VarsImage::second);

// A style from before pen styles, or one that was never given any, gets the solid pen.
void CompleteStyle(TEntityStyleRec& style, int version) {
    const TEntityStyleRec plain;
    const bool isOld = version < FirstObjectsVarsVersion;
    // The factor belongs to the pen style, so the two are replaced together.
    if (isOld || style.penStyle == 0) {
        style.penStyle = plain.penStyle;
        style.penFactor = plain.penFactor;
    }
    // A newer style without a pen keeps its own material and part; only an old one has them
    // replaced.
    if (isOld) {
        style.material = plain.material;
        style.objectPart = plain.objectPart;
        style.reserved = plain.reserved;
    }
}

void CompleteSpacings(TDrawingVars& vars) {
    for (WallLineVars* line : {&vars.walls.centreLine, &vars.walls.innerLines}) {
        // A spacing of 0 stands for none, and the line takes that of the current style.
        if (line->spacing == 0) line->spacing = vars.style.spacing;
    }
}

// Read ahead of everything else, because the version decides how much of the areas may be read.
int StoredVersion(std::span<const std::byte> mainArea) {
    int version = 0;
    ReadFields({Field(VersionOffset, version)}, mainArea);
    return version;
}

// Addresses mean nothing outside their store.
Layout WithoutAddresses(Layout layout) {
    // With its row gone, an address keeps its present value. The flag is set only on rows made
    // directly from an lgl_addr, so one inside a larger record needs its own row to be dropped.
    std::erase_if(layout, [](const StoredField& field) { return field.isAddress; });
    return layout;
}

}  // namespace

// A layout refers to variables that it can change, so the packers lay out a copy.

void PackHeaderVars(const TDrawingVars& vars, std::span<std::byte, HeaderPageSize> page) {
    TDrawingVars copy = vars;
    WriteFields(MainAreaLayout(copy), page.subspan(MainAreaInPage, MainAreaSizeInPage));
    WriteFields(SecondAreaLayout(copy), page.subspan(SecondAreaInPage, SecondAreaSize));
    WriteFields(PageRecordsLayout(copy), page);
    // The table's first four bytes belong to no row, as the zoom starts at 4, and would otherwise
    // keep what the page held.
    std::ranges::fill(page.subspan(ScaleTableInPage, sizeof(std::int32_t)), std::byte{0});
}

void UnpackHeaderVars(std::span<const std::byte, HeaderPageSize> page, TDrawingVars& vars) {
    const bool isOld = StoredVersion(page.subspan(MainAreaInPage)) < FirstObjectsVarsVersion;
    ReadFields(MainAreaLayout(vars), page.subspan(MainAreaInPage, isOld ? OldMainAreaSize : MainAreaSizeInPage));
    ReadFields(SecondAreaLayout(vars), page.subspan(SecondAreaInPage, isOld ? OldSecondAreaSize : SecondAreaSize));
    ReadFields(PageRecordsLayout(vars), page);
    // Both steps come after the page records, which bring in `vars.style`; the spacings are copied
    // from it.
    CompleteStyle(vars.style, vars.version);
    CompleteSpacings(vars);
}

std::string PackVarTexts(const TDrawingVars& vars) {
    TDrawingVars copy = vars;
    std::string blob;
    for (const StoredText& row : TextLayout(copy)) {
        // The zero byte ends a text in the blob, so a text is cut at its first one; otherwise the
        // rest would be read as the next row. Without one, find gives npos and the capacity
        // decides.
        blob.append(*row.text, 0, std::min(row.text->find('\0'), row.capacity));
        blob += '\0';
    }
    return blob;
}

void UnpackVarTexts(std::string_view blob, TDrawingVars& vars) {
    for (const StoredText& row : TextLayout(vars)) {
        const std::string_view text = blob.substr(0, blob.find('\0'));
        *row.text = text.substr(0, row.capacity);
        // The last text may lack its zero byte, hence the limit. From "A", zero, "B" the first row
        // takes A and the second B; all later rows become empty and do not keep their old texts.
        blob.remove_prefix(std::min(text.size() + 1, blob.size()));
    }
    if (vars.templates.path.empty()) vars.templates.path = vars.templates.name;
}

void PackObjectDefaults(const TObjectDefaultsRec& defaults, std::span<std::byte, ObjectDefaultsSize> blob) {
    TObjectDefaultsRec copy = defaults;
    WriteFields(ObjectDefaultsLayout(copy), blob);
}

void UnpackObjectDefaults(std::span<const std::byte, ObjectDefaultsSize> blob, TObjectDefaultsRec& defaults) {
    ReadFields(ObjectDefaultsLayout(defaults), blob);
}

void PackVarsImage(const TDrawingVars& vars, VarsImage& image) {
    TDrawingVars copy = vars;
    WriteFields(MainAreaLayout(copy), image.main);
    WriteFields(SecondAreaLayout(copy), image.second);
}

void UnpackVarsImage(const VarsImage& image, TDrawingVars& vars) {
    ReadFields(MainAreaLayout(vars), image.main);
    ReadFields(SecondAreaLayout(vars), image.second);
}

void AdoptHeaderVars(std::span<const std::byte, HeaderPageSize> page, TDrawingVars& vars) {
    ReadFields(WithoutAddresses(MainAreaLayout(vars)), page.subspan(MainAreaInPage, MainAreaSizeInPage));
    ReadFields(WithoutAddresses(SecondAreaLayout(vars)), page.subspan(SecondAreaInPage, SecondAreaSize));
    ReadFields(WithoutAddresses(PageRecordsLayout(vars)), page);
}

void AdoptVarsImage(const VarsImage& image, TDrawingVars& vars) {
    // The reads below overwrite the count and the accuracy, and the two guards put them back on
    // return, so they must be made first.
    const Override keepScaleCount(vars.lists.scales.count, vars.lists.scales.count);
    const Override keepAccuracy(vars.units.accuracy, vars.units.accuracy);
    ReadFields(WithoutAddresses(MainAreaLayout(vars)), image.main);
    ReadFields(WithoutAddresses(SecondAreaLayout(vars)), image.second);
}

}  // namespace zk
