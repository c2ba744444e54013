#include "plot/layout/detail_rects.h"

#include "base/text/strings.h"
#include "base/units/formats.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/messages.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

constexpr double HintMarginPixels = 3;

}  // namespace

std::vector<DetailRect> DetailRects(Drawing& drawing) {
    std::vector<DetailRect> rects;
    for (const SavedViewRec& detail : SheetDetails(drawing, drawing.Vars().plot.currentSheet)) {
        const int scale = detail.scaleIndex;
        const Point corner{detail.originX, detail.originY};
        const auto linked = AtrFindInChain(detail, "DetailLinked");
        rects.push_back({.box = {corner, corner + SheetWindowSize(drawing, scale)},
                         .view = detail.addr,
                         .name = std::string(Trim(detail.name.view())),
                         .scaleIndex = scale,
                         .linkedView = linked ? std::string(Trim(linked->text.view())) : std::string()});
    }
    return rects;
}

std::optional<DetailHint> DetailHintAt(Drawing& drawing, Point at) {
    if (!drawing.Vars().plot.layoutMode) return std::nullopt;
    const std::vector<DetailRect> rects = DetailRects(drawing);
    const std::optional<lgl_addr> picked = PickDetailAt(rects, at);
    if (!picked) return std::nullopt;
    const DetailRect& rect = *std::ranges::find(rects, *picked, &DetailRect::view);
    std::string text =
        "\"" + rect.name + "\"" + GetMsg(msg::DetailAtScale) + ScaleName(drawing.Vars().lists.scales, rect.scaleIndex);
    if (!rect.linkedView.empty()) text += GetMsg(msg::DetailFollows) + "\"" + rect.linkedView + "\"";
    const double margin = HintMarginPixels / std::max(drawing.Vars().view.zoom, 1e-9);
    const Box grown{rect.box.min - Point{margin, margin}, rect.box.max + Point{margin, margin}};
    return DetailHint{
        .detail = rect.view,
        .text = std::move(text),
        .corners = {grown.min, Point{grown.max.x, grown.min.y}, grown.max, Point{grown.min.x, grown.max.y}}};
}

}  // namespace zk
