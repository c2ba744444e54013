// Placing a symbol at the points that the user clicks, as often as wanted, with the settings on the function keys.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keys.h"
#include "kernel/records/symbol.h"

namespace zk {

// Where the symbol was chosen. A template and a folder of the browser may say how symbols are scaled.
enum class SymbolSource { Drawing, File, Template, Browser };

// What a paste places: the clipboard's content, read into a store of its own as a symbol.
class PasteSource {
public:
    virtual ~PasteSource() = default;

    // Nothing when the clipboard is empty.
    virtual std::optional<TSymbolRec> Symbol() = 0;
    // Where the entities lay when they were copied, in the coordinates of the symbol.
    virtual Point CopiedAt() const = 0;

    // The earlier contents that the clipboard keeps, by name, and the loading of one of them in its place. False when
    // it could not be read.
    virtual std::vector<std::string> Entries() const = 0;
    virtual bool Load(std::string_view entry) = 0;
    // Deletes the files of all of them.
    virtual void DeleteAll() = 0;
    // Empties the desktop's clipboard, once its content has become a symbol of the drawing.
    virtual void ClearDesktop() = 0;
};

// The record of StateId::PlaceSymbol. Started without one, it places the symbol that was placed last.
struct PlaceSymbolArgs {
    TSymbolRec symbol;
    Point basePoint;
    SymbolSource source = SymbolSource::Drawing;
    std::shared_ptr<PasteSource> paste;  // set for a paste, which places copies of the clipboard's entities
    bool asNamedSymbol = false;          // the paste makes a symbol of the clipboard's content, and places that
    std::string warning;                 // shown in the place of the settings line as the placing begins

    Key endKey = Key::None;  // the key that ended the placing; none when it ended by itself
};

}  // namespace zk
