// Articles: catalogue references that a drawing keeps under a key, and hands on to entities as attributes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "kernel/records/attribute.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

enum class MakeActive : bool { No, Yes };

// The drawing's own. False when the store is full.
bool SetActArticle(Drawing& drawing, std::string_view key, const Article& article, MakeActive active);
std::optional<Article> GetActArticle(Drawing& drawing, std::string_view key);
std::optional<Article> GetActArticle(Drawing& drawing);  // under the active key

// An entity's, under the active key. The setters write the entity back.
bool SetEntArticle(TEntityRec& ent, const Article& article);
bool SetEntArticleFromActive(TEntityRec& ent);
std::optional<Article> GetEntArticle(const TEntityRec& ent);

FilePath GetArticleFileName();
// The group that the article file gives for a key. Each line has a key of 8 characters, a separator and the group.
std::optional<std::string> LookupArticle(std::string_view key);

}  // namespace zk
