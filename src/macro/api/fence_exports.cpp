// The entries of fences along walls and of articles: catalogue references of the drawing and of its entities.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geometry/regions/wall_fences.h"
#include "kernel/model/articles/articles.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

// The fence goes over the first points of the library's polygon; the points beyond keep what they held.
std::int32_t PutFence(const FenceOutline& fence, ZkPoint* result, std::int32_t* count) {
    std::ranges::transform(fence.points, result, [](Point p) { return ToC(p); });
    if (count) *count = static_cast<std::int32_t>(fence.points.size());
    return Bool(fence.lastCornerCrossed);
}

WallOutline Outline(ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint p5, ZkPoint p6) {
    return {FromC(p1), FromC(p2), FromC(p3), FromC(p4), FromC(p5), FromC(p6)};
}

Arc ArcOf(ZkPoint centre, double radius, double start, double end) { return {{FromC(centre), radius}, {start, end}}; }

// An article's texts as the drawing stores them: codes of 8 characters and a description of 80.
constexpr std::int32_t CodeLength = 8;
constexpr std::int32_t DescriptionLength = 80;

Article ArticleOf(const ZkShortString* number, const ZkShortString* variant, const ZkShortString* description,
                  std::int32_t count) {
    Article article;
    article.number = In(number);
    article.variant = In(variant);
    article.description = In(description);
    article.count = count;
    return article;
}

// Empty texts when no article was found; the count keeps what it held.
ZkBool PutArticle(const std::optional<Article>& article, ZkShortString* number, ZkShortString* variant,
                  ZkShortString* description, std::int32_t* count) {
    Out(number, CodeLength, article ? article->number.view() : "");
    Out(variant, CodeLength, article ? article->variant.view() : "");
    Out(description, DescriptionLength, article ? article->description.view() : "");
    if (article && count) *count = article->count;
    return Bool(article.has_value());
}

}  // namespace

std::int32_t MakeFence(const ZkPoint* points, std::int32_t count, ZkPoint* result, double distance) {
    return Guard([&] {
        if (count < 1 || count > ZK_FENCE_POINTS || !points || !result) {
            wrterri(msg::LibraryPolygonCount);
            return std::int32_t{0};
        }
        std::vector<Point> polygon(static_cast<std::size_t>(count));
        std::transform(points, points + count, polygon.begin(), [](ZkPoint p) { return FromC(p); });
        return PutFence(zk::MakeFence(polygon, distance), result, nullptr);
    });
}

std::int32_t Plane_Wall_Fence(ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint p5, ZkPoint p6, ZkPoint* result,
                              std::int32_t* count) {
    return Guard([&] { return PutFence(zk::Plane_Wall_Fence(Outline(p1, p2, p3, p4, p5, p6)), result, count); });
}

std::int32_t Round_Wall_Fence(ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint p5, ZkPoint p6, ZkPoint centre1,
                              double radius1, double start1, double end1, ZkPoint centre2, double radius2,
                              double start2, double end2, ZkPoint* result, std::int32_t* count) {
    return Guard([&] {
        const FenceOutline fence =
            zk::Round_Wall_Fence(Outline(p1, p2, p3, p4, p5, p6), ArcOf(centre1, radius1, start1, end1),
                                 ArcOf(centre2, radius2, start2, end2), CurrentDrawing().Vars().z.base);
        return PutFence(fence, result, count);
    });
}

ZkBool SetActArticle(const ZkShortString* key, const ZkShortString* number, const ZkShortString* variant,
                     const ZkShortString* description, std::int32_t count, ZkBool makeActive) {
    return Guard([&] {
        const Article article = ArticleOf(number, variant, description, count);
        return Bool(
            zk::SetActArticle(CurrentDrawing(), In(key), article, makeActive ? MakeActive::Yes : MakeActive::No));
    });
}

ZkBool GetActArticle(const ZkShortString* key, ZkShortString* number, ZkShortString* variant,
                     ZkShortString* description, std::int32_t* count, ZkBool useActive) {
    return Guard([&] {
        Drawing& drawing = CurrentDrawing();
        const auto article = useActive ? zk::GetActArticle(drawing) : zk::GetActArticle(drawing, In(key));
        return PutArticle(article, number, variant, description, count);
    });
}

ZkBool SetEntArticle(ZkEntityRec* ent, const ZkShortString* number, const ZkShortString* variant,
                     const ZkShortString* description, std::int32_t count) {
    return Guard([&] {
        EntityIn record(ent);
        // A record that holds no entity holds no article.
        if (!IsValidKind((*record).kind)) return ZkBool{0};
        return Bool(zk::SetEntArticle(*record, ArticleOf(number, variant, description, count)));
    });
}

ZkBool GetEntArticle(const ZkEntityRec* ent, ZkShortString* number, ZkShortString* variant, ZkShortString* description,
                     std::int32_t* count) {
    return Guard([&] {
        const TEntityRec record = FromC(*ent);
        const auto article = IsValidKind(record.kind) ? zk::GetEntArticle(record) : std::nullopt;
        return PutArticle(article, number, variant, description, count);
    });
}

}  // namespace zk::api::thunks
