// A tree of boxes over a solid's faces, so that a face or a ray meets only the faces near it.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "geometry/point.h"

namespace zk {

class TZKFace;

class FaceTree {
public:
    // The faces must not change while the tree is used.
    explicit FaceTree(const std::vector<const TZKFace*>& faces);

    // The indices of the faces whose boxes overlap the box within the solids' tolerance, in ascending order.
    std::vector<int> Overlapping(const Box& box) const;
    // Those whose boxes the ray from the origin meets, from just behind the origin on, in ascending order.
    std::vector<int> AlongRay(Point origin, Point direction) const;

private:
    struct Node {
        Box box;
        std::int32_t first = 0;  // a leaf's faces in order_, or the index of the first child
        std::int32_t count = 0;  // 0 for an inner node, whose second child follows the first's subtree
        std::int32_t second = 0;
    };

    int Build(int first, int count, int depth);
    template <class Test>
    std::vector<int> Collect(Test&& meets) const;

    std::vector<Box> boxes_;
    std::vector<int> order_;
    std::vector<Node> nodes_;
};

// Whether two boxes touch or overlap within the solids' tolerance.
bool BoxesOverlap(const Box& a, const Box& b);

}  // namespace zk
