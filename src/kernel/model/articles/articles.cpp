/*
 * Stores articles as attributes, on the drawing or on an entity, each under a name made from a
 * prefix and the key. Drawing and entity go through the same lookup and the same write. The
 * drawing's variables hold the active key, with shortened texts of its article, and entity calls
 * use that key alone, so a change of key makes them look for another attribute. Groups come from a
 * text file that is read anew at each lookup.
 */
#include "kernel/model/articles/articles.h"

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/attributes/messages.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t KeyLength = 8;
constexpr std::size_t GroupLength = 8;
constexpr std::size_t ActiveTextLength = 16;

// Keys that agree in their first 8 characters share one attribute.
AttribName NameFor(std::string_view key) { return GetMsg(msg::ArticlePrefix).append(key.substr(0, KeyLength)); }

std::optional<Article> GetArticle(AttribChain owner, std::string_view key) {
    const std::optional<TAttribRec> attribute = AtrFindInChain(owner, NameFor(key));
    if (!attribute || attribute->kind != AttribKind::Article) return std::nullopt;
    return attribute->article;
}

// An article that is there already keeps the way in which it is displayed.
bool PutArticle(AttribOwner owner, std::string_view key, const Article& article) {
    const AttribName name = NameFor(key);
    TAttribRec attribute = AtrFindInChain(owner, name).value_or(atr_init(AttribKind::Article, name));
    attribute.kind = AttribKind::Article;
    attribute.article = article;
    // An address means that the search found a stored attribute, which is overwritten where it
    // lies.
    return attribute.addr ? atr_update(attribute) : AddAtrToChain(owner, attribute);
}

void Activate(ArticleVars& active, std::string_view key, const Article& article) {
    active.key = key.substr(0, KeyLength);
    active.description = article.description.view().substr(0, ActiveTextLength);
    // Needs the key set just above, which stands in when no line matches.
    active.group = LookupArticle(key).value_or(active.key);
    // Number "4711" and variant "02" give "4711.02".
    active.number = (article.number.str() + '.' + article.variant.str()).substr(0, ActiveTextLength);
}

// Blanks fill a short key up to its column.
std::string_view KeyColumn(std::string_view text) { return TrimRight(text.substr(0, KeyLength)); }

}  // namespace

bool SetActArticle(Drawing& drawing, std::string_view key, const Article& article, MakeActive active) {
    if (!PutArticle(drawing, key, article)) return false;
    if (active == MakeActive::Yes) Activate(drawing.Vars().article, key, article);
    return true;
}

std::optional<Article> GetActArticle(Drawing& drawing, std::string_view key) { return GetArticle(drawing, key); }

std::optional<Article> GetActArticle(Drawing& drawing) { return GetArticle(drawing, drawing.Vars().article.key); }

bool SetEntArticle(TEntityRec& ent, const Article& article) {
    if (!MayChangeLayer(*ent.drawing, ent.layer)) return false;
    const ChainEnds before = ent.attributes;
    if (!PutArticle(ent, ent.drawing->Vars().article.key, article)) return false;
    // A new attribute can move the ends of the chain, which the entity's record holds; an
    // overwritten one leaves them alone and saves the write.
    return ent.attributes == before || ent_update(ent);
}

bool SetEntArticleFromActive(TEntityRec& ent) {
    const std::optional<Article> article = GetActArticle(*ent.drawing);
    return article && SetEntArticle(ent, *article);
}

std::optional<Article> GetEntArticle(const TEntityRec& ent) { return GetArticle(ent, ent.drawing->Vars().article.key); }

FilePath GetArticleFileName() { return GetPathDir(PathEntry::Support) / "ZDRK.ART"; }

std::optional<std::string> LookupArticle(std::string_view key) {
    const Result<std::string> file = ReadFile(GetArticleFileName());
    if (!file) return std::nullopt;
    // The built-in line comes first and so wins over a line of the file with the same key.
    const std::string text = GetMsg(msg::FirstArticleLine) + '\n' + *file;
    for (const std::string_view line : SplitLines(text)) {
        if (line.empty() || KeyColumn(line) != KeyColumn(key)) continue;
        // The group starts at offset 9, behind key and separator. A line that ends sooner gives an
        // empty group, not nullopt; the min keeps substr from throwing.
        return std::string(TrimRight(line.substr(std::min(line.size(), KeyLength + 1), GroupLength)));
    }
    return std::nullopt;
}

}  // namespace zk
