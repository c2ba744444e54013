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
    RandomEditor(Drawing& drawing, PlainDrawing& model, std::mt19937& random)
        : drawing_(drawing), model_(model), random_(random) {}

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

    void EditVertices(ChainEnds& chain, PlainOutline& plain);
    void EditAttributes(AttribOwner owner, PlainAttributes& plain);
    void EditTexts(TEntityRec& ent);

    Drawing& drawing_;
    PlainDrawing& model_;
    std::mt19937& random_;
    int names_ = 0;
};

}  // namespace zk::test
