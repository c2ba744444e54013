#include "arch/openings/door.h"

#include "arch/openings/generators/door_generator.h"
#include "arch/openings/opening_frame.h"
#include "arch/openings/piece_entities.h"
#include "arch/styles/door_style.h"
#include "kernel/records/symbol.h"

namespace zk {
namespace {

std::uint8_t AtMostSquare(std::uint8_t open) { return std::min<std::uint8_t>(open, SquareOpen); }

}  // namespace

TZKDoor::TZKDoor(const ObjectOrigin& origin) : TZKArchOpening(origin) {}

TDoorStyleRec TZKDoor::GetStyleRecord() {
    if (const auto* style = dynamic_cast<TDoorStyleObj*>(GetStyleObject())) return style->record;
    return DoorStyleDefaults(Owner());
}

double TZKDoor::GetFixedWidth() {
    const TDoorStyleRec style = GetStyleRecord();
    return style.fixedWidth - DoorJambOverlap(style);
}

double TZKDoor::GetJambCutStart() { return GetStyleRecord().jambs.Protrusion(); }

double TZKDoor::GetHeadCut() { return GetStyleRecord().HeaderDrop(); }

double TZKDoor::PlacementHeight() {
    const TDoorStyleRec style = GetStyleRecord();
    return Record().bySill ? style.sillHeight : style.headHeight;
}

bool TZKDoor::BuildFrame(Point a, Point b, Point c, double baseZ, bool generate) {
    const std::optional<FramePoints> points = ArrangeFramePoints(a, b, c);
    if (!points) return false;

    TDoorStyleRec style = GetStyleRecord();
    const OpeningSwitches& switches = Record();
    OpeningFrame frame{.planZ = baseZ,
                       .open2d = switches.open2d,
                       .open3d = switches.open3d,
                       .showMarker = switches.showMarker != 0,
                       .hingeFlipped = (switches.hingeFlipped != 0) != points->swapped,
                       .mirrored = switches.mirrored != 0};

    frame.size = {distance3(points->start, points->end), points->depth, style.height};
    FitToPartSymbols(Owner(), style,
                     style.symbol3d.on ? DoorSymbolSize(style.symbol3d.name, style, Owner()) : std::nullopt,
                     frame.size);
    // Nor is a knob whose symbol cannot be found.
    style.knob.symbol.on = style.knob.symbol.on && FindPartSymbol(Owner(), style.knob.symbol);

    frame.placement = FramePlacement(*points, frame.size.z, switches.bySill != 0);
    if (generate) AddPieces(*this, GenerateDoor(style, frame));
    return true;
}

bool TZKDoor::SaveToEntity(TEntityRec& ent) {
    if (!IsHinged(GetStyleRecord().type)) {
        Record().open2d = AtMostSquare(Record().open2d);
        Record().open3d = AtMostSquare(Record().open3d);
    }
    return TZKArchOpening::SaveToEntity(ent);
}

// Doors stored before their opening was kept with them open as their style says.
bool TZKDoor::ResetHeader(TEntityRec& ent) {
    if (StoredVersion() < DefaultHeaderVersion(EntityKind::Door)) {
        const TDoorStyleRec style = GetStyleRecord();
        Record().open2d = static_cast<std::uint8_t>(std::clamp(style.open2d, 0, 255));
        Record().open3d = static_cast<std::uint8_t>(std::clamp(style.open3d, 0, 255));
    }
    return TZKArchOpening::ResetHeader(ent);
}

void TZKDoor::EnumSymbols(FunctionRef<void(const TSymbolRec&)> visit) {
    const TDoorStyleRec style = GetStyleRecord();
    VisitPartSymbols(Owner(), {&style.symbol3d, &style.symbol2d, &style.knob.symbol}, visit);
}

std::optional<Point> DoorSymbolSize(std::string_view name, const TDoorStyleRec& style, Drawing& drawing) {
    const std::optional<Point> extent = PartSymbolExtent(drawing, name);
    if (!extent) return std::nullopt;
    return DoorSizeAround(style, *extent);
}

}  // namespace zk
