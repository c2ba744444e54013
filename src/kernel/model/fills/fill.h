// The fill of a closed entity: a colour, a brush pattern or an image, kept in one attribute.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/short_string.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"

namespace zk {

struct AttribChain;

inline constexpr std::string_view FillAttrib = "ZK_FILL";
inline constexpr std::string_view ProportionalImageAttrib = "ZK_IMG_1";
inline constexpr std::string_view StretchedImageAttrib = "ZK_IMG_2";

// In place of a colour number.
inline constexpr std::int32_t EntityColour = -1;

enum class FillPattern : std::int16_t {
    Solid,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackDiagonal,
    Cross,
    DiagonalCross
};

#pragma pack(push, 1)
// A fill as the user chooses it.
struct TFillRec {
    std::int32_t fillColour = 1;
    std::int32_t patternColour = 1;
    FillPattern pattern = FillPattern::Solid;
    bool isImage = false;
    bool fillColourFromEntity = false;
    bool patternColourFromEntity = false;
    bool keepAspect = true;
    ShortString<255> imageFile;

    bool operator==(const TFillRec&) const = default;
};
#pragma pack(pop)

// The value of the attribute, byte for byte.
struct TZKFillData {
    // Bytes that are missing read as 0, and any beyond the record are passed over.
    static TZKFillData CreateFromText(std::string_view text);
    std::string ToText() const;

    std::uint16_t version = 1;
    std::uint16_t reserved = 0;
    std::int32_t fillColour = 0;
    std::int32_t pattern = 0;  // FillPattern
    std::int32_t patternColour = 0;
};

static_assert(sizeof(TFillRec) == 270 && sizeof(TZKFillData) == 16);

// What the fill tool applies. The drawing keeps it in two attributes of its own, which are read at the first call.
TFillRec& CurrentFill(Drawing& drawing);
// A full drawing is saved with the settings that it had.
void SaveFillDefaults(Drawing& drawing);

// Records that are ready to add. They are `visible` when the drawing's new fills keep their outlines.
TAttribRec InitSolidFillAttribute(Drawing& drawing, std::int32_t fillColour, FillPattern pattern,
                                  std::int32_t patternColour);
TAttribRec ImageFillAttribute(Drawing& drawing, const TFillRec& fill);
TAttribRec FillAttributeFromSettings(Drawing& drawing, const TFillRec& fill);
TAttribRec CurrentFillAttribute(Drawing& drawing);

// Circles, arcs, ellipses and polylines; polygons and slabs that lie flat.
bool EntCanHoldImage(const TEntityRec& ent);
// Of whatever kind the entity is. A fill comes before an image.
std::optional<TAttribRec> FindFillAttribute(const TEntityRec& ent);
std::optional<TAttribRec> FindFillAttribute(const AttribChain& owner);
// Whether the entity may paint a fill or an image: it holds one, or it is a symbol, reference or object, which may
// hold entities that do.
bool MayShowFill(const TEntityRec& ent);

struct FillRedraw {
    Redraw eraseBefore = Redraw::No;
    Redraw drawAfter = Redraw::No;
};

// Replaces the entity's fill, and writes it back. It is left without one when none is given or it can hold none.
// False when its layer is locked or the store is full.
bool SetEntityFill(TEntityRec& ent, const std::optional<TAttribRec>& fill, FillRedraw redraw = {});
// The same, on the screen too, for the entities of a mode that are on unlocked layers.
void FillSelection(TModeRec mode, const std::optional<TAttribRec>& fill);

}  // namespace zk
