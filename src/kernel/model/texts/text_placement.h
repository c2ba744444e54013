// Where a text lies, read and set alike for texts, attribute texts and text objects.
#pragma once

#include <optional>
#include <string>

#include "kernel/model/texts/text_box.h"
#include "kernel/records/entity.h"

namespace zk {

struct TextPlacement {
    Point position;
    Point second;
    TTextFlags flags;
    double size = 0;
    double angle = 0;
    double baseZ = 0;
    double heightZ = 0;
};

// A second base for the classes of text objects, through which they are searched and placed like texts.
class PlacedText {
public:
    virtual const std::string& GetContent() const = 0;
    virtual const std::string& GetFontName() const = 0;
    virtual TextPlacement GetTextPlacement() const = 0;
    virtual TextCorners GetTextCorners() const = 0;

    // The object's other sizes change in proportion to `size`.
    virtual void SetTextPlacement(const TextPlacement& placement) = 0;

protected:
    ~PlacedText() = default;
};

// Null for any other entity.
PlacedText* TextObjectOf(const TEntityRec& ent);

// Nothing for other entities, which the rest leave unchanged.
std::optional<TextPlacement> GetTextPlacement(const TEntityRec& ent);
void SetTextPlacement(TEntityRec& ent, const TextPlacement& placement);

}  // namespace zk
