/*
 * Turns the group codes of a dimension style into assignments to the fields of DxfInDimStyle. One
 * constant table pairs each code with a pointer to a member, and the type of that pointer decides
 * which form of the incoming value is taken and how it is converted. The same table gives the list
 * of codes, so a new row extends both the lookup and the list. Handles are stored as text like
 * names; turning a text style's handle into its name is a separate step.
 */
#include "fileio/dxf/dim_style_fields.h"

#include <algorithm>
#include <array>
#include <variant>

#include "base/text/code_page.h"
#include "fileio/dxf/writer.h"

namespace zk {
namespace {

// A setting that is one bit of the code's value.
struct BitOf {
    bool DxfInDimStyle::*field;
    // A mask, not a position: it is ANDed with the whole value.
    int bit;
};

using Field = std::variant<double DxfInDimStyle::*, bool DxfInDimStyle::*, int DxfInDimStyle::*,
                           std::string DxfInDimStyle::*, BitOf>;

struct Setting {
    DimStyleCode code;
    Field field;
};

// DIMUNIT comes before DIMLUNIT, which takes its place in the files that give both.
constexpr Setting Settings[] = {
    {DimStyleCode::DimScale, &DxfInDimStyle::scale},
    {DimStyleCode::DimAsz, &DxfInDimStyle::arrowSize},
    {DimStyleCode::DimTxt, &DxfInDimStyle::textHeight},
    {DimStyleCode::DimExo, &DxfInDimStyle::extensionOffset},
    {DimStyleCode::DimExe, &DxfInDimStyle::extensionBeyond},
    {DimStyleCode::DimGap, &DxfInDimStyle::textGap},
    {DimStyleCode::DimDle, &DxfInDimStyle::lineExtension},
    {DimStyleCode::DimTsz, &DxfInDimStyle::tickSize},
    {DimStyleCode::DimTp, &DxfInDimStyle::plusTolerance},
    {DimStyleCode::DimTm, &DxfInDimStyle::minusTolerance},
    {DimStyleCode::DimTol, &DxfInDimStyle::tolerances},
    {DimStyleCode::DimLim, &DxfInDimStyle::limits},
    {DimStyleCode::DimTih, &DxfInDimStyle::textInsideHorizontal},
    {DimStyleCode::DimToh, &DxfInDimStyle::textOutsideHorizontal},
    {DimStyleCode::DimSe1, &DxfInDimStyle::suppressFirst},
    {DimStyleCode::DimSe2, &DxfInDimStyle::suppressSecond},
    {DimStyleCode::DimTad, &DxfInDimStyle::textAbove},
    {DimStyleCode::DimDec, &DxfInDimStyle::decimals},
    {DimStyleCode::DimZin, BitOf{&DxfInDimStyle::trailingZerosHidden, DxfDimZinTrailingZeros}},
    {DimStyleCode::DimPost, &DxfInDimStyle::valueSuffix},
    {DimStyleCode::DimLfac, &DxfInDimStyle::lengthFactor},
    {DimStyleCode::DimUnit, &DxfInDimStyle::linearUnits},
    {DimStyleCode::DimLunit, &DxfInDimStyle::linearUnits},
    {DimStyleCode::DimTxsty, &DxfInDimStyle::textStyle},
    {DimStyleCode::DimClrt, &DxfInDimStyle::textColour},
    {DimStyleCode::DimBlk, &DxfInDimStyle::arrowBlock},
    {DimStyleCode::DimBlk1, &DxfInDimStyle::firstArrowBlock},
    {DimStyleCode::DimSah, &DxfInDimStyle::separateArrows},
    {DimStyleCode::DimBlkRecord, &DxfInDimStyle::arrowBlockHandle},
    {DimStyleCode::DimBlk1Record, &DxfInDimStyle::firstArrowBlockHandle},
};

// Codes without a row give null, even those that the enum names, such as DimClrd (176). The cast
// is valid for any int, as the enum's underlying type is fixed.
const Setting* Find(int code) {
    const auto found = std::ranges::find(Settings, DimStyleCode{code}, &Setting::code);
    return found == std::end(Settings) ? nullptr : &*found;
}

// Clamps rather than wraps: 3000000000 becomes 2147483647.
int Whole(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

std::span<const DimStyleCode> DimStyleSettingCodes() {
    // Static, because the span returned refers to this array and must outlive the call.
    static const auto codes = [] {
        std::array<DimStyleCode, std::size(Settings)> all{};
        std::ranges::transform(Settings, all.begin(), &Setting::code);
        return all;
    }();
    return codes;
}

bool SetDimStyleSetting(DxfInDimStyle& style, const DxfInStyleOverride& setting) {
    const Setting* row = Find(setting.code);
    if (!row) return false;
    // The member pointer's type picks the overload, so a new alternative in Field does not compile
    // until it has one here.
    struct Set {
        DxfInDimStyle& style;
        const DxfInStyleOverride& value;
        void operator()(double DxfInDimStyle::*field) const { style.*field = value.real; }
        void operator()(bool DxfInDimStyle::*field) const { style.*field = value.integer != 0; }
        void operator()(int DxfInDimStyle::*field) const { style.*field = Whole(value.integer); }
        void operator()(std::string DxfInDimStyle::*field) const { style.*field = value.text; }
        // The value's other bits are ignored.
        void operator()(BitOf bit) const { style.*bit.field = (value.integer & bit.bit) != 0; }
    };
    std::visit(Set{style, setting}, row->field);
    return true;
}

std::string TextStyleName(std::span<const DxfInTextStyle> styles, const std::string& handle) {
    const auto named = std::ranges::find_if(styles, [&](const DxfInTextStyle& style) {
        // A style without a handle must not match an empty one, which would otherwise give that
        // style's name.
        return !style.handle.empty() && EqualNoCase(style.handle, handle);
    });
    return named != styles.end() ? named->name : handle;
}

DxfInDimStyle WithSettings(DxfInDimStyle style, std::span<const DxfInStyleOverride> settings) {
    // Here the list's order decides, not the table's: 277 followed by 270 leaves the value of 270.
    // Unknown codes are passed over.
    for (const DxfInStyleOverride& setting : settings) SetDimStyleSetting(style, setting);
    return style;
}

}  // namespace zk
