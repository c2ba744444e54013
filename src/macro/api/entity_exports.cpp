// The entries that move, map, copy, draw, mark and group entities, narrow a search to a chain or an attribute, and
// keep the selection sets. Each changes the library's record as the program changes its own; the moving entries leave
// writing the record back to the caller, as the program's commands do.
#include <optional>
#include <string>

#include "base/scoped.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/switches.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/records/drawing.h"
#include "kernel/store/chain_heads.h"
#include "kernel/store/store.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/entity_builtins.h"

namespace zk::api::thunks {
namespace {

constexpr std::size_t AttributeNameLength = 12;

// The user's sets and the program's own, 0 to 15; any other number is none.
std::optional<SelectionSet> SetNumbered(std::int32_t set) {
    if (set < 0 || set >= SelectionSetCount) return std::nullopt;
    return SelectionSet{set};
}

std::int32_t Draw(const TModeRec& search, std::int32_t mode) {
    DrawPipe pipe = pipe_draw(CurrentDrawing());
    return static_cast<std::int32_t>(DrawModeEntities(pipe, search, DrawModeFromMacro(mode)));
}

}  // namespace

// Moving and mapping: each answers 1, and the caller writes the record back.
std::int32_t ent_move(ZkEntityRec* ent, ZkPoint by) {
    return Guard([&] {
        MoveEntity(*EntityIn(ent), FromC(by));
        return 1;
    });
}
std::int32_t ent_enlarge(ZkEntityRec* ent, ZkPoint centre, ZkPoint factors) {
    return Guard([&] {
        EnlargeEntity(*EntityIn(ent), FromC(centre), FromC(factors));
        return 1;
    });
}
std::int32_t ent_rotate(ZkEntityRec* ent, ZkPoint centre, double angle) {
    return Guard([&] {
        RotateEntity(*EntityIn(ent), FromC(centre), angle);
        return 1;
    });
}
void ent_tran(ZkEntityRec* ent, const ZkMatrix* matrix, ZkBool clipBoundary, ZkBool placement) {
    Guard([&] {
        const Matrix copy = FromC(*matrix);
        TransformEntity(*EntityIn(ent), copy, {.clipBoundary = clipBoundary != 0, .placement = placement != 0});
    });
}
ZkBool ent_tranok(ZkEntityRec ent) { return Bool(EntKindTranOk(static_cast<EntityKind>(ent.kind))); }
// Writes the entity even where its layer is locked.
void ent_updates(ZkEntityRec* ent) {
    Guard([&] {
        const Override unlocked(Switches().lockOverride, true);
        (void)ent_update(*EntityIn(ent));
    });
}
// The corners of a text's box, round it from the start of the base line; other kinds leave them as they were.
void txtbox(ZkEntityRec ent, ZkPoint* corner1, ZkPoint* corner2, ZkPoint* corner3, ZkPoint* corner4) {
    Guard([&] {
        if (ent.kind != static_cast<std::uint8_t>(EntityKind::Text)) return;
        const TextCorners box = txt_corners(FromC(ent));
        *corner1 = ToC(box.baseStart);
        *corner2 = ToC(box.baseEnd);
        *corner3 = ToC(box.topEnd);
        *corner4 = ToC(box.topStart);
    });
}
ZkBool ent_copy(ZkEntityRec* source, ZkEntityRec* copy, ZkBool currentLayer, ZkBool selectionSets) {
    return Guard([&] {
        const TEntityRec original = FromC(*source);
        const auto made = zk::ent_copy(original, currentLayer ? CopyTo::CurrentLayer : CopyTo::OwnLayer,
                                       CopyOptions{.selectionSets = selectionSets != 0});
        if (!made) return ZkBool{0};
        *copy = ToC(*made);
        *source = ToC(GetEntityOrFail(original.addr));
        return ZkBool{1};
    });
}

// Drawing and marking.
std::int32_t draw_mode(ZkModeRec* mode, std::uint8_t /*drawMode*/, std::uint8_t /*b*/, std::uint8_t /*c*/,
                       std::int32_t d) {
    return Guard([&] { return Draw(FromC(*mode), d); });
}
std::int32_t ent_drawmode(ZkModeRec mode, std::int32_t value, std::int32_t /*unused*/, std::uint8_t /*drawMode*/) {
    return Guard([&] { return Draw(FromC(mode), value); });
}
void hi_lite(ZkBool on, ZkEntityRec* ent, ZkBool keepInSet, ZkBool redraw) {
    Guard([&] { zk::hi_lite(on != 0, *EntityIn(ent), {.keepInSet = keepInSet != 0, .redraw = redraw != 0}); });
}
void unhilite_all(ZkBool keepInSet, ZkBool redraw, ZkBool recorded) {
    Guard([&] {
        zk::unhilite_all(CurrentDrawing(),
                         {.keepInSet = keepInSet != 0, .redraw = redraw != 0, .recorded = recorded != 0});
    });
}
void ent_setunused(ZkEntityRec* ent, ZkBool unused) {
    Guard([&] { zk::ent_setunused(*EntityIn(ent), unused != 0); });
}
// The record becomes the first entity of its group.
void ent_group(ZkEntityRec* ent) {
    Guard([&] {
        EntityIn in(ent);
        if (const auto first = zk::ent_group(*in)) *in = *first;
    });
}
ZkBool ent_relink(ZkEntityRec* anchor, ZkEntityRec* moved) {
    return Guard([&] {
        EntityIn a(anchor);
        EntityIn b(moved);
        return Bool(zk::ent_relink(*a, *b));
    });
}
// 0 the text's own settings, 1 those of dimensions, 2 those of reports; any other number is 0.
void calctext(ZkEntityRec* ent, std::int32_t source) {
    Guard([&] {
        const bool known =
            source >= static_cast<int>(TextSource::Text) && source <= static_cast<int>(TextSource::Report);
        zk::calctext(*EntityIn(ent), known ? TextSource{source} : TextSource::Text);
    });
}

// Searches.
void mode_ents(ZkModeRec* mode, ZkEntityRec ent) {
    Guard([&] { ModeSetChain(*ModeIn(mode), FromC(ent.addr)); });
}
void mode_sym(ZkModeRec* mode, const ZkSymbolRec* symbol) {
    Guard([&] { ModeSetChain(*ModeIn(mode), Copy<TSymbolRec>(*symbol).entities.first); });
}
void mode_atr(ZkModeRec* mode, const ZkShortString* name) {
    Guard([&] { zk::mode_atr(*ModeIn(mode), In(name).substr(0, AttributeNameLength)); });
}
void mode_atr_C(ZkModeRec* mode, const char* name) {
    Guard([&] { zk::mode_atr(*ModeIn(mode), InC(name).substr(0, AttributeNameLength)); });
}

// Deletes every entity of the layer.
void lyr_clear(ZkAddr layer) {
    Guard([&] {
        Drawing& drawing = CurrentDrawing();
        const lgl_addr at = FromC(layer);
        if (!drawing.Store().IsValidAddr(at)) return;
        if (auto found = DbGetLayer(drawing, at)) (void)zk::lyr_clear(*found);
    });
}

// Selection sets.
ZkBool ssMember(std::int32_t set, const ZkEntityRec* ent) {
    const auto number = SetNumbered(set);
    return Bool(number && zk::ssMember(*number, FromC(*ent)));
}
ZkBool ssAdd(std::int32_t set, ZkEntityRec* ent) {
    return Guard([&] {
        const auto number = SetNumbered(set);
        return Bool(number && zk::ssAdd(*number, *EntityIn(ent)));
    });
}
ZkBool ssDel(std::int32_t set, ZkEntityRec* ent) {
    return Guard([&] {
        const auto number = SetNumbered(set);
        return Bool(number && zk::ssDel(*number, *EntityIn(ent)));
    });
}
void ssDelAll(ZkEntityRec* ent) {
    Guard([&] { (void)zk::ssDelAll(*EntityIn(ent)); });
}
std::int32_t ssLength(std::int32_t set) {
    return Guard([&] {
        const auto number = SetNumbered(set);
        return number ? static_cast<std::int32_t>(zk::ssLength(*number)) : 0;
    });
}
void ssClear(std::int32_t set) {
    Guard([&] {
        if (const auto number = SetNumbered(set)) zk::ssClear(*number);
    });
}

// Every entity that the search finds, by the vector; the answer counts those that were moved.
std::int32_t movemode(ZkModeRec* mode, ZkPoint by) {
    return Guard([&] { return static_cast<std::int32_t>(zk::movemode(*ModeIn(mode), FromC(by))); });
}

}  // namespace zk::api::thunks
