// The chains of saved views: `vars.views.saved`, which the user lists and goes to, and `vars.views.multiViews`.
#pragma once

#include <optional>
#include <string_view>

#include "base/result.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/store/chain_range.h"

namespace zk {

struct TSymbolRec;

inline constexpr std::size_t MaxViewName = 80;

// Hidden ones included.
ChainRange<SavedViewRec> SavedViews(Drawing& drawing);
ChainRange<SavedViewRec> SavedViews(Drawing& drawing, const ChainEnds& chain);

bool IsViewNameChar(char c);
Result<> CheckViewName(std::string_view name);

enum class WithLayers : bool { No, Yes };

// Stores the record at the end of a chain of its drawing, with the layers that are on now if asked. False when the
// store is full; AddSavedView also refuses a bad name, without a word.
[[nodiscard]] bool NewSavedView(SavedViewRec& view, ChainEnds& chain, WithLayers layers);
[[nodiscard]] bool AddSavedView(SavedViewRec& view, ChainEnds& chain, WithLayers layers);
[[nodiscard]] bool InsertSavedViewBefore(SavedViewRec& view, ChainEnds& chain, lgl_addr before);

// A layer list that is not deleted with its view stays with the record, to be stored again with it.
void DeleteSavedView(SavedViewRec& view, ChainEnds& chain, InformReferences inform = InformReferences::Yes,
                     WithLayers layers = WithLayers::Yes);

// A record ready to be stored, with attributes and layers of its own. Nothing when the store is full.
std::optional<SavedViewRec> CopySavedView(const SavedViewRec& source, WithLayers layers);

// These pass over hidden views, and ignore case. They differ in the blanks that they ignore: none, those around the
// stored name, and those that end either name.
std::optional<SavedViewRec> FindSavedView(Drawing& drawing, std::string_view name);
std::optional<SavedViewRec> FindSavedViewTrimmed(Drawing& drawing, std::string_view name);
std::optional<SavedViewRec> SavedViewNameExists(Drawing& drawing, std::string_view name);
std::optional<SavedViewRec> SavedViewNumberExists(Drawing& drawing, int number);  // from 1

// The view that a symbol's text attribute "GTV-NAME" names: the view whose hidden lines the symbol holds.
std::optional<SavedViewRec> SymbolViewOf(Drawing& drawing, const TSymbolRec& symbol);

// If the drawing links details to views, those made from this view take its layers and its clip cube.
void SyncLinkedViews(const SavedViewRec& view);

// Makes the views of a chain forget a layer that has left the drawing. A view that listed no other goes with it.
void views_droplayer(Drawing& drawing, lgl_addr layer, ChainEnds& chain);

}  // namespace zk
