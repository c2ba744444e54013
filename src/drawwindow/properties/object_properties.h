// What the properties dialog edits: copies of one entity, or of the entities of one symbol, as rows of property
// items, and how the changes reach the drawing as one undo step. It works without the dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/units/expression.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/properties/property_items.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"
#include "kernel/store/streamable.h"
#include "text/styles/text_style.h"

namespace zk {

class ObjectProperties {
public:
    explicit ObjectProperties(const TEntityRec& ent);
    // Every entity of the symbol, to be edited one at a time.
    explicit ObjectProperties(const TSymbolRec& symbol);
    ~ObjectProperties();

    bool SymbolMode() const { return symbolMode_; }
    const std::vector<TEntityRec>& Entities() const { return entities_; }
    int Selected() const { return selected_; }
    TEntityRec& Current() { return entities_.at(selected_); }
    // Drops what was edited, and takes the entity afresh from the drawing.
    void Select(int index);
    void Reread();

    // The kind's name and "Properties"; the name of the step that Apply makes.
    std::string Title() const;
    std::string TypeName(int index) const;

    // The rows of the current entity, its object's last.
    void BuildItems();
    TZDRKMenuList& Items() { return items_; }
    // The entries of the drop-down rows, which the dialog shows and owns through this.
    std::vector<std::unique_ptr<TPropertyObject>>& EntryObjects() { return entries_; }

    // Writes the changes into the drawing as one undo step. False when the entity could not be written.
    bool ApplyChanges();
    // Gives the object back the parameters it had when the dialog opened, or was last applied.
    void Forget();

    // The dialog's own copies, which rows edit in place of the record.
    struct Copies {
        std::string hatchPattern;
        double hatchScale = 1, hatchAngle = 0;
        bool hatchBoundary = true, hatchFollowsOrigin = false, hatchFollowsAngle = false, hatchFollowsScale = false;
        bool dimUnitMarks = true, dimFirstExtension = true, dimSecondExtension = true;  // stored inverted
        bool xrefNested = true;                                                         // stored inverted
        bool hasFill = false;
        bool fillUnder = false;  // the fill keeps its outline
        TFillRec fill;
        Point scales{1, 1, 1}, rotations;
        double thickness = 0;
        double wallBase = 0, wallHeight = 0;
        bool scaled = false;
        lgl_addr linkedView;
        TTextStyleRec font;
        TTFProperties trueType;
        std::string text;
        bool underline = false, overline = false;
        std::optional<Arrowhead> arrow;  // of a polyline that has arrowheads
        std::int32_t arrowStyle = 0;
        bool arrowFilled = false;
        std::string arrowSymbol;
    };
    Copies& Edited() { return copies_; }

private:
    void TakeFromDrawing();
    void TakeCopies();
    void AddGeneralRows(int mask);
    void AddHatchRows();
    void AddElevationRows();
    void AddFillRows();
    void AddKindRows();
    void AddMatrixRows();
    void AddArrowRows();
    void WriteArrow(TEntityRec& stored);
    void AddRadius(double& radius);
    void AddDivisions(std::int32_t& divisions, std::int32_t* second = nullptr);
    void AddAnglePair(double& start, double& end, Msg first, Msg last);
    void AddClosed(bool& closed);
    void SnapshotObject();

    std::vector<TEntityRec> entities_;
    int selected_ = 0;
    bool symbolMode_ = false;
    TZDRKMenuList items_;
    std::vector<std::unique_ptr<TPropertyObject>> entries_;
    Copies copies_, taken_;
    std::optional<THatchDefRec> hatch_;
    Bytes objectSnapshot_;
};

}  // namespace zk
