// Where an object keeps the entities that it has generated.
#pragma once

#include <optional>
#include <string_view>

#include "base/scoped.h"
#include "geometry/box.h"
#include "geometry/matrix.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"

namespace zk {

inline constexpr std::string_view TextureOriginAttribute = "ZK_TEXORIGIN";

// A layer in the private drawing that all objects of one drawing share. It takes no room until it is needed.
class PrivateLayer : Pinned {
public:
    explicit PrivateLayer(Drawing& owner) : owner_(owner) {}
    ~PrivateLayer();

    // The private drawing.
    Drawing& Store();

    // Whether anything has been generated since the last Clear.
    bool IsValid() const { return valid_; }
    // Nothing until an entity has been added.
    std::optional<TLayerRec> Record() const;

    // The entity takes the style's representation, and its material under the private drawing's number.
    bool Add(TEntityRec& ent, TEntityStyleRec style);
    void Clear();

    // Given to every entity that is added for the model alone.
    std::optional<Point> textureOrigin;

    // The box of the entities under the placement that it was measured with, until they change.
    struct Measured {
        Matrix placement;
        Box box;
    };
    std::optional<Measured> extents;

private:
    Handle<Drawing> owner_;
    Handle<Drawing> store_;
    lgl_addr layer_;
    bool valid_ = false;
};

}  // namespace zk
