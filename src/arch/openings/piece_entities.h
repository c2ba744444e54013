// Turns the pieces of a door or window into the entities of its object.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "arch/openings/generators/pieces.h"
#include "arch/openings/styles/opening_parts.h"
#include "base/scoped.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/records/symbol.h"

namespace zk {

// The colour of the markers that a door or window hides: of the palette, the nearest to the background. While a
// HiddenMarkersColoured lives on the thread, the colour that it was given.
int HiddenMarkerColour();

// For a build on a thread beside the walk, the colour that the walk's thread found before the threads began: the
// palette keeps the colour that it matched last, which only that thread may write.
class [[nodiscard]] HiddenMarkersColoured : Pinned {
public:
    explicit HiddenMarkersColoured(int colour);

private:
    Override<std::optional<int>> given_;
};

// A piece for which there is no room is left out.
void AddPieces(TZKEntityObj& object, const Pieces& pieces);
// The same, keeping the row of pieces for the next build, which PiecesRoom hands out: a drawing's doors and windows
// take room for their pieces once.
void AddPieces(TZKEntityObj& object, Pieces&& pieces);
Pieces PiecesRoom();

// The drawing's symbol of the name, with or without the extension of a symbol file.
std::optional<TSymbolRec> FindPartSymbol(Drawing& drawing, const PartSymbol& symbol);

// The size of the drawing's symbol of the name, from corner to corner; nothing when there is no such symbol.
std::optional<Point> PartSymbolExtent(Drawing& drawing, std::string_view name);

// A symbol that stands in for the leaves or sashes gives the opening its width and height: `fitted` is the size that
// the style builds around it. What cannot be found is built as if the style asked for no symbol.
void FitToPartSymbols(Drawing& drawing, OpeningStyleRec& style, std::optional<Point> fitted, Point& size);

// Each of the parts' symbols that the drawing has.
void VisitPartSymbols(Drawing& drawing, std::span<const PartSymbol* const> parts,
                      FunctionRef<void(const TSymbolRec&)> visit);

}  // namespace zk
