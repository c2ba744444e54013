// The entries of materials, line types and fills: an entity's or a layer's material, the names that lists offer, a
// colour from the palette, and a fill attribute ready to add.
#include <string>
#include <vector>

#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/rendered_material.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"
#include "kernel/records/material.h"
#include "macro/api/api_records.h"
#include "macro/api/messages.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "widgets/dialogs/colour_dialog.h"

namespace zk::api {

static_assert(sizeof(ZkMaterialRec) == sizeof(TMaterialRec));
static_assert(offsetof(ZkMaterialRec, transparency) == offsetof(TMaterialRec, transparency));
static_assert(offsetof(ZkMaterialRec, textureSize) == offsetof(TMaterialRec, textureSize));
static_assert(offsetof(ZkMaterialRec, twoSided) == offsetof(TMaterialRec, twoSided));
static_assert(offsetof(ZkMaterialRec, textureFile) == offsetof(TMaterialRec, textureFile));
static_assert(offsetof(ZkMaterialRec, name) == offsetof(TMaterialRec, name));
static_assert(offsetof(ZkMaterialRec, file) == offsetof(TMaterialRec, file));
static_assert(offsetof(ZkMaterialRec, number) == offsetof(TMaterialRec, number));

namespace thunks {
namespace {

// The library's list is emptied and takes the names in order.
void Fill(ZkStringList* list, const std::vector<std::string>& names) {
    if (!list || !list->add) return;
    if (list->clear) list->clear(list->owner);
    for (const std::string& name : names) {
        char text[LongestText + 1];
        OutC(text, name);
        list->add(list->owner, text);
    }
}

FillPattern PatternOf(std::int32_t number) {
    // A number that names no pattern fills solid, as an unknown pattern of a stored fill does.
    if (number < 0 || number > static_cast<std::int32_t>(FillPattern::DiagonalCross)) return FillPattern::Solid;
    return static_cast<FillPattern>(number);
}

void SolidFill(std::int32_t fillColour, std::int32_t pattern, std::int32_t patternColour, ZkAttribRec* attribute) {
    const TAttribRec made = zk::InitSolidFillAttribute(CurrentDrawing(), fillColour, PatternOf(pattern), patternColour);
    *attribute = Copy<ZkAttribRec>(made);
}

}  // namespace

// A layer without a material of the drawing's gets the plain white one, under a name that says so.
void GetLayerMaterial(ZkLayerRec layer, ZkMaterialRec* material) {
    Guard([&] {
        const MaterialNumber number = layer.material;
        auto found = number != NoMaterial ? FindMaterialByIndex(CurrentDrawing(), number) : std::nullopt;
        if (!found) {
            found = TMaterialRec{};
            found->name = GetMsg(msg::LayerWithoutMaterial);
        }
        *material = Copy<ZkMaterialRec>(*found);
    });
}

void GetEntityMaterial(ZkEntityRec ent, ZkBool entityFirst, ZkBool layerFirst, ZkMaterialRec* material) {
    Guard([&] {
        const TEntityRec record = FromC(ent);
        const MaterialSources sources{.entityFirst = entityFirst != 0, .layerFirst = layerFirst != 0};
        *material =
            Copy<ZkMaterialRec>(zk::GetEntityMaterial(CurrentDrawing(), GetEntityStyle(record), record.layer, sources));
    });
}

void GetLoadedMaterials(ZkStringList* list, ZkBool sorted, ZkBool /*unused*/, ZkBool withNone) {
    Guard([&] {
        Fill(list, zk::GetLoadedMaterials(CurrentDrawing(), {.sorted = sorted != 0, .withNone = withNone != 0}));
    });
}

void GetLoadedLines(ZkStringList* list, ZkBool sorted, ZkBool withFiles) {
    Guard([&] {
        Fill(list, zk::GetLoadedLines(CurrentDrawing(), {.sorted = sorted != 0, .withFiles = withFiles != 0}));
    });
}

void GetLoadedWinLines(ZkStringList* list, ZkBool sorted, ZkBool /*unused*/) {
    Guard([&] { Fill(list, zk::GetLoadedWinLines(CurrentDrawing(), sorted != 0)); });
}

ZkBool GetColorIndex(std::int32_t* colour) {
    return Guard([&] { return Bool(zk::GetColorIndex(colour)); });
}

void InitSolidFillAttribute(ZkAttribRec* attribute, std::int32_t fillColour, std::int32_t pattern,
                            std::int32_t patternColour) {
    Guard([&] { SolidFill(fillColour, pattern, patternColour, attribute); });
}
void InitSolidFillAttribute_C(std::int32_t fillColour, std::int32_t pattern, std::int32_t patternColour,
                              ZkAttribRec* attribute) {
    Guard([&] { SolidFill(fillColour, pattern, patternColour, attribute); });
}

}  // namespace thunks
}  // namespace zk::api
