// The door object: an opening in a wall, built from a door style.
#pragma once

#include "arch/openings/opening.h"
#include "arch/openings/styles/door_style_rec.h"

namespace zk {

class TZKDoor final : public TZKArchOpening {
public:
    explicit TZKDoor(const ObjectOrigin& origin);

    // Of its style, or the defaults when it has none.
    TDoorStyleRec GetStyleRecord();

    double GetHeight() override { return GetStyleRecord().height; }
    bool HasFixedWidth() override { return GetStyleRecord().hasFixedWidth; }
    double GetFixedWidth() override;
    double GetJambCutStart() override;
    double GetJambCutEnd() override { return GetJambCutStart(); }
    double GetHeadCut() override;

    bool BuildFrame(Point a, Point b, Point c, double baseZ, bool generate) override;

    // Only hinged doors open further than square.
    [[nodiscard]] bool SaveToEntity(TEntityRec& ent) override;
    bool ResetHeader(TEntityRec& ent) override;
    void EnumSymbols(FunctionRef<void(const TSymbolRec&)> visit) override;
    void FillContextMenu(TZDRKMenuList& items) override;

private:
    void BuildGeometry() override { BuildInFrame(); }
    double PlacementHeight() override;
};

// The width, depth and height of a door whose leaves are the symbol; nothing when there is no such symbol.
std::optional<Point> DoorSymbolSize(std::string_view name, const TDoorStyleRec& style, Drawing& drawing);

}  // namespace zk
