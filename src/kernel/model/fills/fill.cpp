/*
 * Turns the fill tool's settings into attributes and puts them on closed entities. The settings
 * live in a FillTool that the drawing holds, filled from its attributes on first use and written
 * back by SaveFillDefaults. FillAttributeFromSettings makes one attribute of them, under a name
 * that tells a colour fill from the two kinds of image. SetEntityFill swaps that attribute for the
 * one FindFillAttribute finds on an entity, and FillSelection does so for a whole mode.
 */
#include "kernel/model/fills/fill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/text/code_page.h"
#include "geometry/space/plane.h"
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/store/block.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::string_view DefaultImageAttrib = "ZK_IMG";
// The fields of TFillRec before imageFile are stored as raw bytes: 4 + 4 + 2 for the colours and
// pattern, then four switches at bytes 10 to 13. To reorder or resize them changes what stored
// drawings mean.
constexpr std::size_t FirstSwitch = offsetof(TFillRec, isImage);
constexpr std::size_t SettingsSize = offsetof(TFillRec, imageFile);

TFillRec LoadFillDefaults(Drawing& drawing) {
    TFillRec fill;
    const auto settings = WritableBytesOf(fill).first<SettingsSize>();
    GetAtrBytes(drawing, FillAttrib, settings);
    // A stored switch may be any byte, but a bool may hold only 0 or 1, so a 255 becomes 1 here
    // before anything reads it as a bool.
    for (std::byte& flag : settings.subspan(FirstSwitch)) flag = std::byte{flag != std::byte{0}};
    const std::optional<TAttribRec> image = AtrFindInChain(drawing, DefaultImageAttrib);
    if (image && IsTextKind(image->kind)) fill.imageFile = image->text;
    return fill;
}

struct FillTool {
    explicit FillTool(Drawing& drawing) : fill(LoadFillDefaults(drawing)) {}
    TFillRec fill;
};

TAttribRec NewFillAttribute(Drawing& drawing, AttribKind kind, std::string_view name, std::string_view value) {
    TAttribRec attribute = atr_init(kind, name);
    attribute.visible = drawing.Vars().hatch.boundaryVisible;
    attribute.text = value;
    return attribute;
}

bool LiesFlat(std::span<const Point> vertices) {
    // The slope is measured against the normal's height, so the size of the polygon does not
    // matter, nor which way round it runs. A normal of (0, 0.001, 1) is too steep. A zero normal
    // fails as well, since 0 < 0 is false.
    constexpr double MostSlope = 1e-6;
    const Point normal = poly_normal(vertices);
    return std::hypot(normal.x, normal.y) < MostSlope * std::abs(normal.z);
}

}  // namespace

TZKFillData TZKFillData::CreateFromText(std::string_view text) {
    // The version defaults to 1, so it is cleared first: an empty text then gives version 0. A
    // text of 6 bytes fills version, reserved and the first two bytes of fillColour.
    TZKFillData data{.version = 0};
    text.copy(reinterpret_cast<char*>(&data), sizeof data);
    return data;
}

std::string TZKFillData::ToText() const { return {reinterpret_cast<const char*>(this), sizeof *this}; }

TFillRec& CurrentFill(Drawing& drawing) { return drawing.Get<FillTool>().fill; }

void SaveFillDefaults(Drawing& drawing) {
    // Find does not create the tool, so where nobody asked for the settings there is nothing to
    // write.
    const FillTool* tool = drawing.Find<FillTool>();
    if (!tool) return;
    const Unrecorded pause(drawing);
    PutAttrib(drawing, TextAttrib(FillAttrib, {reinterpret_cast<const char*>(&tool->fill), SettingsSize}));
    PutAtrBytes(drawing, DefaultImageAttrib, std::as_bytes(std::span(tool->fill.imageFile.view())));
}

TAttribRec InitSolidFillAttribute(Drawing& drawing, std::int32_t fillColour, FillPattern pattern,
                                  std::int32_t patternColour) {
    const TZKFillData data{
        .fillColour = fillColour, .pattern = static_cast<std::int32_t>(pattern), .patternColour = patternColour};
    return NewFillAttribute(drawing, AttribKind::Text, FillAttrib, data.ToText());
}

TAttribRec ImageFillAttribute(Drawing& drawing, const TFillRec& fill) {
    const std::string_view name = fill.keepAspect ? ProportionalImageAttrib : StretchedImageAttrib;
    return NewFillAttribute(drawing, AttribKind::LongText, name, fill.imageFile);
}

TAttribRec FillAttributeFromSettings(Drawing& drawing, const TFillRec& fill) {
    if (fill.isImage) return ImageFillAttribute(drawing, fill);
    // The + makes a plain value of the field, so that the conditional does not refer into the
    // packed record, where a field may lie unaligned.
    return InitSolidFillAttribute(drawing, fill.fillColourFromEntity ? EntityColour : +fill.fillColour, fill.pattern,
                                  fill.patternColourFromEntity ? EntityColour : +fill.patternColour);
}

TAttribRec CurrentFillAttribute(Drawing& drawing) { return FillAttributeFromSettings(drawing, CurrentFill(drawing)); }

bool EntCanHoldImage(const TEntityRec& ent) {
    using enum EntityKind;
    if (IsOneOf(ent.kind, Polygon, Slab)) return LiesFlat(ent.polygon.Vertices());
    return IsOneOf(ent.kind, Circle, Arc, Ellipse, Polyline);
}

std::optional<TAttribRec> FindFillAttribute(const TEntityRec& ent) { return FindFillAttribute(AttribChain(ent)); }

// Of each name the first, and of the names the one that wins: each search after the first goes on behind the last one
// found, for a name that would beat it.
std::optional<TAttribRec> FindFillAttribute(const AttribChain& owner) {
    constexpr std::array winning{FillAttrib, ProportionalImageAttrib, StretchedImageAttrib};
    // The place of the name among the first `below` winning names, or `below` itself where it is
    // none of them.
    const auto rankOf = [&](std::string_view name, std::size_t below) {
        return static_cast<std::size_t>(
            std::ranges::find_if(winning.begin(), winning.begin() + below,
                                 [&](std::string_view each) { return EqualNoCase(name, each); }) -
            winning.begin());
    };
    std::optional<TAttribRec> found;
    std::size_t rank = winning.size();
    // For a chain of ZK_IMG_2, ZK_IMG_1, ZK_FILL the rank falls from 3 to 2, 1 and 0, where
    // nothing can beat it and the search ends. A second ZK_IMG_2 is passed over, as its rank is no
    // longer below.
    for (lgl_addr from = owner.first; from && rank > 0;) {
        const std::optional<TAttribRec> better =
            DbFindAttrib(owner.drawing, from, [&](std::string_view name) { return rankOf(name, rank) < rank; });
        if (!better) break;
        rank = rankOf(better->name, rank);
        from = better->next;
        found = better;
    }
    return found;
}

bool MayShowFill(const TEntityRec& ent) {
    return IsOneOf(ent.kind, EntityKind::SymbolRef, EntityKind::XRef) || IsObjectEntityKind(ent.kind) ||
           FindFillAttribute(ent).has_value();
}

bool SetEntityFill(TEntityRec& ent, const std::optional<TAttribRec>& fill, FillRedraw redraw) {
    if (!MayWriteBack(ent)) return false;
    // Erased while the entity still has its old fill, which is what the screen shows.
    EraseFromScreen(ent, redraw.eraseBefore);
    if (const auto old = FindFillAttribute(ent)) DelAtrFromChain(ent, *old);
    // Having nothing to add counts as success. The fill is copied because the caller's is const
    // and may serve many entities. If adding fails, the old fill is gone already, and the entity
    // is still written and redrawn.
    const bool added = !fill || !EntCanHoldImage(ent) || AddAtrToChain(ent, TAttribRec(*fill));
    const bool written = ent_update(ent);
    DrawOnScreen(ent, redraw.drawAfter);
    return added && written;
}

void FillSelection(TModeRec mode, const std::optional<TAttribRec>& fill) {
    // The filter must be set before the mode is moved into the walk.
    mode_lyrlocked(mode, LockFilter::Unlocked);
    for (TEntityRec& ent : Entities(std::move(mode))) SetEntityFill(ent, fill, {Redraw::Yes, Redraw::Yes});
}

}  // namespace zk
