/*
 * Serves two groups of macro operations through one table, the fences and the articles. The fence
 * operations read points from macro memory, let the geometry code build an outline and write it
 * back over the start of the macro's polygon. The article operations share PopArticleVars for
 * their common arguments, then look up or store an article of the drawing or of an entity
 * variable. Results go into variables by address first, and what is pushed comes last.
 */
#include "macro/builtins/fence_builtins.h"

#include <algorithm>
#include <optional>
#include <string>

#include "geometry/regions/wall_fences.h"
#include "kernel/model/articles/articles.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using M = MacroMachine;

MacroAddr PopVar(M& m) { return m.Stack().PopAddr(); }
Point GetPoint(M& m, MacroAddr at) { return MacroGetPnt(m.Memory(), at); }

// Writes the fence over the first points of the macro's polygon; the points beyond keep what they held.
void PutFence(M& m, MacroAddr polygon, const FenceOutline& fence) {
    // The whole polygon is read first because all of it is written back; this is what preserves
    // the points beyond the fence.
    MacroPolygon all = MacroGetPoly(m.Memory(), polygon);
    std::ranges::copy(fence.points, all.begin());
    MacroPutPoly(m.Memory(), polygon, all);
}

// The six corners of a wall, pushed first to last and so popped last to first.
WallOutline PopOutline(M& m) {
    WallOutline outline;
    for (auto corner = outline.rbegin(); corner != outline.rend(); ++corner) *corner = GetPoint(m, PopVar(m));
    return outline;
}

void OffsetPolygon(M& m) {
    const double distance = m.Stack().PopReal();
    const MacroAddr out = PopVar(m);
    const int count = m.Stack().PopInt();
    const MacroAddr in = PopVar(m);
    // The count must lie between 1 and FencePoints. The test follows all four pops, so a refused
    // call leaves none of its arguments behind.
    if (count < 1 || count > static_cast<int>(FencePoints)) {
        m.MacroError(msg::MacroPolygonCount);
        return;
    }
    const MacroPolygon points = MacroGetPoly(m.Memory(), in);
    // No count is handed back here, unlike PutWallFence. The input is read before the output is
    // written, so both may be the same variable.
    PutFence(m, out, MakeFence(std::span(points).first(static_cast<std::size_t>(count)), distance));
}

void PutWallFence(M& m, MacroAddr out, MacroAddr count, const FenceOutline& fence) {
    PutFence(m, out, fence);
    m.Memory().PutInt(count, static_cast<std::int16_t>(fence.points.size()));
}

void PlaneWallFence(M& m) {
    const MacroAddr count = PopVar(m);
    const MacroAddr out = PopVar(m);
    // The two result addresses lie above the six corners, so they must be popped before PopOutline
    // runs.
    PutWallFence(m, out, count, Plane_Wall_Fence(PopOutline(m)));
}

Arc PopArc(M& m) {
    const double end = m.Stack().PopReal();
    const double start = m.Stack().PopReal();
    const double radius = m.Stack().PopReal();
    // Initialisers in braces run left to right, and the centre is the only one that pops. It comes
    // as an address, while the radius and angles come as values.
    return {{GetPoint(m, PopVar(m)), radius}, {start, end}};
}

void RoundWallFence(M& m) {
    const MacroAddr count = PopVar(m);
    const MacroAddr out = PopVar(m);
    const Arc second = PopArc(m);
    const Arc first = PopArc(m);
    const WallOutline outline = PopOutline(m);
    PutWallFence(m, out, count, Round_Wall_Fence(outline, first, second, CurrentDrawing().Vars().z.base));
}

// The strings of this family are bare addresses: codes of 8 characters and texts of 80.
constexpr std::size_t CodeLength = 8;
constexpr std::size_t TextLength = 80;

// The arguments that describe one article: the number is a plain value, the other three are
// addresses of strings, used for reading or for writing depending on the operation.
struct ArticleVars {
    int number = 0;
    MacroAddr text = 0;
    MacroAddr code2 = 0;
    MacroAddr code1 = 0;
};

ArticleVars PopArticleVars(M& m) {
    ArticleVars vars;
    vars.number = m.Stack().PopInt();
    vars.text = PopVar(m);
    vars.code2 = PopVar(m);
    vars.code1 = PopVar(m);
    return vars;
}

// What the macro finds in its variables when no article was found: empty codes and text.
void PutArticle(M& m, const ArticleVars& vars, const std::optional<Article>& article) {
    m.Memory().PutStr(vars.code1, article ? article->number.view() : "");
    m.Memory().PutStr(vars.code2, article ? article->variant.view() : "");
    m.Memory().PutStr(vars.text, article ? article->description.view() : "");
}

void PushFound(M& m, const ArticleVars& vars, const std::optional<Article>& article) {
    // Without an article the macro gets its own number back: pushed with 3, it finds 3 below a
    // false. The flag ends up on top.
    m.Stack().PushInt(static_cast<std::int16_t>(article ? article->count : vars.number));
    m.Stack().PushBool(article.has_value());
}

std::optional<Article> PopDrawingArticle(M& m, ArticleVars& vars) {
    const bool active = m.Stack().PopBool();
    vars = PopArticleVars(m);
    // The key is popped even when the active article is wanted and the key goes unused, because
    // its address is on the stack in both cases.
    const std::string key = m.Memory().MacroGetStr(PopVar(m), CodeLength);
    return active ? GetActArticle(CurrentDrawing()) : GetActArticle(CurrentDrawing(), key);
}

void DrawingArticle(M& m) {
    ArticleVars vars;
    const std::optional<Article> article = PopDrawingArticle(m, vars);
    PutArticle(m, vars, article);
    PushFound(m, vars, article);
}

// Takes the same arguments as DrawingArticle but writes none of the variables; only the flag comes
// back.
void HasDrawingArticle(M& m) {
    ArticleVars vars;
    m.Stack().PushBool(PopDrawingArticle(m, vars).has_value());
}

void EntityArticle(M& m) {
    const ArticleVars vars = PopArticleVars(m);
    const EntityVar entity = PopEntity(m);
    // A variable that holds no entity holds no article.
    const std::optional<Article> article = IsValidKind(entity.ent.kind) ? GetEntArticle(entity.ent) : std::nullopt;
    PutArticle(m, vars, article);
    PutBack(m, entity);
    PushFound(m, vars, article);
}

void SetEntityArticle(M& m) {
    const ArticleVars vars = PopArticleVars(m);
    EntityVar entity = PopEntity(m);
    Article article;
    article.number = m.Memory().MacroGetStr(vars.code1, CodeLength);
    article.variant = m.Memory().MacroGetStr(vars.code2, CodeLength);
    article.description = m.Memory().MacroGetStr(vars.text, TextLength);
    article.count = vars.number;
    // An invalid kind short-circuits to false, so SetEntArticle is not called for it. The entity
    // goes back to its variable either way.
    const bool stored = IsValidKind(entity.ent.kind) && SetEntArticle(entity.ent, article);
    PutBack(m, entity);
    m.Stack().PushBool(stored);
}

constexpr OpTable E224 = OpTable::Escape224;

constexpr BuiltinOp Ops[] = {
    {E224, 146, OffsetPolygon},    {E224, 147, PlaneWallFence},    {E224, 148, RoundWallFence},
    {E224, 140, DrawingArticle},   {E224, 141, HasDrawingArticle}, {E224, 142, EntityArticle},
    {E224, 143, SetEntityArticle},
};

}  // namespace

// Ops has static storage, so the span stays valid for the life of the program.
std::span<const BuiltinOp> MacroFenceOps() { return Ops; }

}  // namespace zk
