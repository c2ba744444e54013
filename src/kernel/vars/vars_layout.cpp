// The records and texts that are stored beside the two areas.
#include "kernel/vars/vars_layout.h"

#include <cmath>

namespace zk {
namespace {

// The modes are named one by one, so the check does not rely on their values being consecutive.
constexpr auto IsJoinMode = OneOf(WallJoinMode::Mitre, WallJoinMode::Butt, WallJoinMode::Unjoined);

// Field tests only plain doubles and points for being finite and lets a record pass, so the
// numbers inside a style are tested here. One that is not finite refuses the whole style.
bool IsUsableStyle(const TEntityStyleRec& style) {
    return std::isfinite(style.spacing) && std::isfinite(style.overshoot) && std::isfinite(style.penFactor);
}

// The count follows the entries. When it is out of range the old count stays, though the entries
// are still taken.
Layout ValueListFields(ValueList& list) { return Join({Each(list.entries), {Field(144, list.count, IsListPosition)}}); }

// The current view lies around the scale list, whose count is in the main area.
Layout ScaleTableFields(TDrawingVars& v) {
    // Offsets count from the start of the table. Zooms, factors and names lie in three parallel
    // arrays, with room for 18 entries: 16 + 18 * 8 = 160, 160 + 18 * 8 = 304, and 304 + 18 * 12 =
    // 520, where the origin begins. The entry at index 2 has its zoom at 32, its factor at 176 and
    // its name at 328. A zoom in the list may be 0, but the current zoom and the factors must be
    // above it.
    auto& scales = v.lists.scales.entries;
    return Join({
        {
            Field(520, v.view.originX),
            Field(528, v.view.originY),
            Field(4, v.view.zoom, Positive),
            Field(12, v.view.scaleIndex, IsListPosition),
        },
        At(16, Each(scales, 8, [](ScaleEntry& e) { return Layout{Field(0, e.zoom, AtLeast(0.0))}; })),
        At(160, Each(scales, 8, [](ScaleEntry& e) { return Layout{Field(0, e.factor, Positive)}; })),
        At(304, Each(scales, 12, [](ScaleEntry& e) { return Layout{PaddedText(0, e.name, ScaleNameLength)}; })),
    });
}

}  // namespace

// Offsets are relative, so the same rows serve wherever the flags lie; in the object defaults,
// which shift them by 18, `horizontal` is at 20.
Layout TextFlagFields(TTextFlags& flags) {
    return {
        Field(0, flags.backwards),
        Field(1, flags.upsideDown),
        Field(2, flags.horizontal, UpTo(HorizontalAlign::Fit)),
        Field(3, flags.vertical, UpTo(VerticalAlign::Top)),
    };
}

// These rows need the whole page and not one of its areas. They start before the main area at 512
// or after the second, which ends at 3392 + 1600 = 4992.
Layout PageRecordsLayout(TDrawingVars& v) {
    return Join({
        {Field(472, v.layers.erased), Field(5504, v.style, IsUsableStyle)},
        At(ScaleTableInPage, ScaleTableFields(v)),
        At(7232, ValueListFields(v.lists.angles)),
        At(7424, ValueListFields(v.lists.distances)),
        At(7616, ValueListFields(v.lists.numbers)),
    });
}

// The fields are packed without alignment, such as `margin` at 22 and `rotationStep` at 111, which
// works because Field copies with memcpy.
Layout ObjectDefaultsLayout(TObjectDefaultsRec& defaults) {
    return Join({
        {
            Field(14, defaults.text.frame),
            Field(15, defaults.text.wrap),
            Field(16, defaults.text.plain),
            Field(22, defaults.text.margin),
            Field(30, defaults.text.lineFactor),
            Field(38, defaults.text.frameFilled),
            Field(39, defaults.text.angle),
            Field(0, defaults.styleIndex),
            Field(8, defaults.joinWalls),
            Field(9, defaults.capWalls),
            Field(13, defaults.joinMode, IsJoinMode),
            Field(11, defaults.doorBySill),
            Field(12, defaults.windowBySill),
            Field(119, defaults.capCutOuts),
            Field(111, defaults.rotationStep, Positive),
            Field(47, defaults.text.frameStyle, IsUsableStyle),
        },
        At(18, TextFlagFields(defaults.text.flags)),
    });
}

// The text blob has no offsets, so the order of the rows is its format: a new text goes last,
// because a row put in between would shift all that follow. That is why offset 3065 stands at the
// end. The capacity leaves out the length byte, as in 3146 + 1 + 255 = 3402. All offsets lie past
// the 2880 bytes of the main area that page 0 holds.
std::vector<StoredText> TextLayout(TDrawingVars& v) {
    return {
        {3146, 255, &v.hatch.pattern},
        {3402, 255, &v.project.lastMacro},
        {3658, 255, &v.browser.symbol},
        {3914, 255, &v.templates.name},
        {4170, 7, &v.project.employee},
        {4178, 9, &v.project.name},
        {4188, 11, &v.project.password},
        {4200, 255, &v.spareTexts[0]},
        {4456, SetNameLength, &v.sets.names[0]},
        {4465, SetNameLength, &v.sets.names[1]},
        {4474, SetNameLength, &v.sets.names[2]},
        {4483, SetNameLength, &v.sets.names[3]},
        {4492, SetNameLength, &v.sets.names[4]},
        {4501, SetNameLength, &v.sets.names[5]},
        {4510, SetNameLength, &v.sets.names[6]},
        {4519, SetNameLength, &v.sets.names[7]},
        {4528, 80, &v.text.font},
        {4609, 80, &v.dims.text.font},
        {4690, 80, &v.text.reportFont},
        {4771, 80, &v.symbols.current},
        {4852, 80, &v.templates.symbolFolder},
        {4933, 81, &v.textSearch.contents},
        {5015, 9, &v.spareTexts[1]},
        {5025, 81, &v.textSearch.font},
        {5107, 81, &v.dims.styleDescription},
        {5189, 8, &v.layers.menuMask},
        {5198, 9, &v.article.key},
        {5208, 17, &v.article.description},
        {5226, 17, &v.article.number},
        {5244, 9, &v.article.group},
        {7302, 255, &v.templates.path},
        {5254, 255, &v.walls.style},
        {5510, 255, &v.doors.style},
        {5766, 255, &v.windows.style},
        {6022, 255, &v.viewer.groundPlaneMaterialFile},
        {6278, 255, &v.viewer.backgroundBitmap},
        {6534, 255, &v.browser.folder},
        {6790, 255, &v.browser.templateFile},
        {7046, 255, &v.arrows.symbol},
        {3065, 80, &v.templates.lastSymbolName},
    };
}

}  // namespace zk
