// Makes random edits to a drawing, and the same to a plain model of it.
#pragma once

#include <optional>
#include <random>

#include "kernel/journal/plain_model.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/records/layer.h"

namespace zk::test {

class RandomEditor {
public:
    // Makes the one symbol layer on which the entities of symbols lie, which outlives every undo, as such layers do.
    RandomEditor(Drawing& drawing, PlainDrawing& model, std::mt19937& random);

    // An edit that finds nothing to work on does nothing.
    void Edit();

private:
    // One entity, in the drawing and in the model.
    struct Picked {
        TEntityRec ent;
        std::vector<PlainEntity>& siblings;
        int index;

        PlainEntity& Plain() const { return siblings[index]; }
        PlainEntity TakeOut() const;
    };

    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    int Size() { return 1 + Below(999); }
    TLayerRec LayerAt(int index) const;
    std::optional<Picked> Pick(std::initializer_list<EntityKind> kinds = {});

    // Of any kind that an edit may add, but the one given, with what the model holds of it.
    TEntityRec NewEntity(PlainEntity& plain, EntityKind besides = EntityKind::None);
    void AddEntity();
    void ChangeEntity();
    void DeleteEntity();
    void CopyEntity();
    void MoveToLayer();
    void MoveBehind();
    void EndGroup();
    void ToggleSet();
    void EditOutline();
    void EditVoids();
    void EditEntityAttributes();
    void EditOtherAttributes();
    void AddLayer();
    void ChangeLayer();
    void RemoveLayer();
    void RedefineSymbol();

    void EditVertices(ChainEnds& chain, PlainOutline& plain);
    void EditAttributes(AttribOwner owner, PlainAttributes& plain);
    void EditTexts(TEntityRec& ent);

    Drawing& drawing_;
    PlainDrawing& model_;
    std::mt19937& random_;
    int names_ = 0;
    lgl_addr symbolLayer_;
};

}  // namespace zk::test
