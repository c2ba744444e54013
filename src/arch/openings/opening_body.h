// Doors and windows: one body, an opening in a wall that is built from a style of its kind. What tells the kinds
// apart is a table of their own (`DoorKind` in door.h, `WindowKind` in window.h).
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "arch/openings/opening.h"
#include "arch/openings/styles/opening_parts.h"
#include "base/message.h"

namespace zk {

// The rows of its properties dialog.
struct OpeningRows {
    Msg style;
    Msg openInPlan;
    Msg openIn3d;
    bool turnsOver;  // it opens to either face, and its hinge goes to either jamb
};

template <class KindTable>
class TZKOpeningBody final : public TZKArchOpening {
public:
    using Style = typename KindTable::Style;

    explicit TZKOpeningBody(const ObjectOrigin& origin) : TZKArchOpening(origin) {}

    // Of its style, or the defaults when it has none.
    Style GetStyleRecord();
    std::pair<int, int> StyleOpen() override {
        return WithStyle([](const Style& style) { return std::pair(style.open2d, style.open3d); });
    }

    double GetHeight() override {
        return WithStyle([](const Style& style) { return style.height; });
    }
    bool HasFixedWidth() override {
        return WithStyle([](const Style& style) { return style.hasFixedWidth; });
    }
    double GetFixedWidth() override;
    double GetJambCutStart() override {
        return WithStyle([](const Style& style) { return style.jambs.Protrusion(); });
    }
    double GetJambCutEnd() override;
    CutSizes GetCutSizes() override;
    double GetHeadCut() override {
        return WithStyle([](const Style& style) { return style.HeaderDrop(); });
    }

    bool BuildFrame(Point a, Point b, Point c, double baseZ, bool generate) override;
    std::optional<Pieces> FramePieces(Point a, Point b, Point c, double baseZ, FunctionRef<bool()> makes3d,
                                      ModelBox* boxed) override;
    bool LooksUpSymbols() override;

    // It opens no further than its type allows.
    [[nodiscard]] bool SaveToEntity(TEntityRec& ent) override;
    bool ResetHeader(TEntityRec& ent) override;
    void EnumSymbols(FunctionRef<void(const TSymbolRec&)> visit) override;
    void FillContextMenu(TZDRKMenuList& items) override;

private:
    // What `read` gives of the record of its style, or of the defaults when it has none. The record is read where the
    // style keeps it, since those that read a size or two of it do so several times in each build.
    template <class Read>
    auto WithStyle(const Read& read);

    void BuildGeometry() override { BuildInFrame(); }
    bool FollowsMoves() const override { return true; }
    bool FollowRetired() override { return FollowInFrame(); }
    void NoteBuiltStyle() override;
    bool StyleAsBuilt() override;

    // As the last build in its wall found it: shared by the openings whose builds found it so, since a plan's
    // thousands of doors and windows have a few styles.
    std::shared_ptr<const Style> builtStyle_;
    double PlacementHeight() override;
};

// The width, depth and height of an opening whose leaves or sashes are the symbol; nothing when there is no such
// symbol.
template <class KindTable>
std::optional<Point> OpeningSymbolSize(std::string_view name, const typename KindTable::Style& style, Drawing& drawing);

// Adds the rows of a door or window to its properties dialog.
void AddOpeningRows(TZDRKMenuList& items, TZKArchOpening& opening, const OpeningRows& rows);

}  // namespace zk
