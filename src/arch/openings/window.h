// The window object: an opening in a wall, built from a window style.
#pragma once

#include "arch/openings/opening.h"
#include "arch/openings/styles/window_style_rec.h"

namespace zk {

class TZKWindow final : public TZKArchOpening {
public:
    explicit TZKWindow(const ObjectOrigin& origin);

    // Of its style, or the defaults when it has none.
    TWindowStyleRec GetStyleRecord();

    double GetHeight() override { return GetStyleRecord().height; }
    bool HasFixedWidth() override { return GetStyleRecord().hasFixedWidth; }
    double GetFixedWidth() override { return GetStyleRecord().fixedWidth; }
    double GetJambCutStart() override;
    // A window drawn in plan by a symbol leaves the wall's lines at its end.
    double GetJambCutEnd() override;
    double GetHeadCut() override;

    bool BuildFrame(Point a, Point b, Point c, double baseZ, bool generate) override;

    bool ResetHeader(TEntityRec& ent) override;
    void EnumSymbols(FunctionRef<void(const TSymbolRec&)> visit) override;
    void FillContextMenu(TZDRKMenuList& items) override;

private:
    void BuildGeometry() override { BuildInFrame(); }
    double PlacementHeight() override;
};

// The width, depth and height of a window whose sashes are the symbol; nothing when there is no such symbol.
std::optional<Point> WindowSymbolSize(std::string_view name, const TWindowStyleRec& style, Drawing& drawing);

}  // namespace zk
