/*
 * Sorts the boxes of faces into a binary tree and answers which of them a box or a ray meets. The
 * constructor copies the boxes, and Build then halves order_, a permutation of the face indices,
 * so that each leaf is a run within it. Both queries go through Collect, which differs between
 * them just in its test and skips a subtree as soon as its box fails. Results are candidates by
 * box, and the caller still has to test the faces themselves.
 */
#include "geometry/solids/face_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/solids/solid.h"
#include "geometry/solids/tolerances.h"

namespace zk {
namespace {

constexpr int LeafSize = 4;
constexpr int MostDepth = 64;

double Axis(Point p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The slab test of a ray against a box grown by the tolerance.
bool RayMeetsBox(Point origin, Point direction, const Box& box) {
    // Starting slightly below zero keeps a box that ends just behind the origin, such as that of a
    // face the ray starts on.
    double near = -SolidTolerance;
    double far = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const double o = Axis(origin, axis);
        const double d = Axis(direction, axis);
        const double low = Axis(box.min, axis) - SolidTolerance;
        const double high = Axis(box.max, axis) + SolidTolerance;
        // A ray parallel to the slab never crosses its planes, so the origin alone decides, and
        // the division by almost nothing is avoided.
        if (std::abs(d) < std::numeric_limits<double>::min()) {
            if (o < low || o > high) return false;
            continue;
        }
        double t1 = (low - o) / d;
        double t2 = (high - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    return true;
}

}  // namespace

bool BoxesOverlap(const Box& a, const Box& b) {
    const auto overlap = [](double aMin, double aMax, double bMin, double bMax) {
        return aMax + SolidTolerance >= bMin && aMin - SolidTolerance <= bMax;
    };
    return overlap(a.min.x, a.max.x, b.min.x, b.max.x) && overlap(a.min.y, a.max.y, b.min.y, b.max.y) &&
           overlap(a.min.z, a.max.z, b.min.z, b.max.z);
}

FaceTree::FaceTree(const std::vector<const TZKFace*>& faces) {
    boxes_.reserve(faces.size());
    for (const TZKFace* face : faces) boxes_.push_back(face->bounds);
    order_.resize(faces.size());
    for (int i = 0; i < static_cast<int>(order_.size()); ++i) order_[i] = i;
    if (!order_.empty()) Build(0, static_cast<int>(order_.size()), 0);
}

int FaceTree::Build(int first, int count, int depth) {
    // The node is reached by index throughout, because the recursion appends to nodes_ and may
    // move its elements.
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Box box;
    Box centres;
    for (int i = first; i < first + count; ++i) {
        box.Grow(boxes_[order_[i]]);
        centres.Grow(boxes_[order_[i]].Centre());
    }
    nodes_[index].box = box;
    if (count <= LeafSize || depth >= MostDepth) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }
    // The split runs across the axis on which the centres spread most. Halving by count rather
    // than by position leaves neither side empty: 9 faces give 4 and 5.
    const Point size = centres.Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const int half = count / 2;
    std::nth_element(order_.begin() + first, order_.begin() + first + half, order_.begin() + first + count,
                     [&](int a, int b) { return Axis(boxes_[a].Centre(), axis) < Axis(boxes_[b].Centre(), axis); });
    // The right side of an assignment is evaluated first, so nodes_[index] is looked up after the
    // subtree has been appended.
    nodes_[index].first = Build(first, half, depth + 1);
    const int second = Build(first + half, count - half, depth + 1);
    nodes_[index].second = second;
    return index;
}

template <class Test>
std::vector<int> FaceTree::Collect(Test&& meets) const {
    std::vector<int> found;
    if (nodes_.empty()) return found;
    std::vector<int> pending{0};
    while (!pending.empty()) {
        const Node& node = nodes_[pending.back()];
        pending.pop_back();
        if (!meets(node.box)) continue;
        // A leaf holds at least one face, so a count of 0 marks an inner node.
        if (node.count > 0) {
            for (int i = node.first; i < node.first + node.count; ++i) {
                if (meets(boxes_[order_[i]])) found.push_back(order_[i]);
            }
        } else {
            pending.push_back(node.first);
            pending.push_back(node.second);
        }
    }
    // The walk takes second children first and order_ is shuffled by the build, so the promised
    // ascending order has to be restored here.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<int> FaceTree::Overlapping(const Box& box) const {
    return Collect([&](const Box& other) { return BoxesOverlap(box, other); });
}

std::vector<int> FaceTree::AlongRay(Point origin, Point direction) const {
    return Collect([&](const Box& other) { return RayMeetsBox(origin, direction, other); });
}

}  // namespace zk
