// Union, intersection and difference of two solids.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/solids/solid.h"

namespace zk {

// The numbers are those that the Boolean command keeps.
enum class BooleanOperation : std::int32_t { Union = 1, Intersection = 2, Difference = 3 };

// Tells the user which operation is running, as well as how far it has come.
class BooleanReporter : public SolidReporter {
public:
    virtual void ShowOperation(BooleanOperation operation) = 0;
};

// Cuts each operand by the other and classifies both; the operands must outlive it.
class TZKBooleanModeller {
public:
    TZKBooleanModeller(TZKObject3D& a, TZKObject3D& b, SolidProgress& progress);

    std::unique_ptr<TZKObject3D> UnionSolid();
    std::unique_ptr<TZKObject3D> IntersectionSolid();
    std::unique_ptr<TZKObject3D> DifferenceSolid();

    // Non-zero once the work was broken off.
    int Status() const { return progress_.Aborted() ? 1 : 0; }

private:
    void Announce(BooleanOperation operation);
    // A's faces in either state, then B's in its state; nothing once the work was broken off.
    std::unique_ptr<TZKObject3D> ComposeResult(FaceState a1, FaceState a2, FaceState b);

    TZKObject3D& solidA_;
    TZKObject3D& solidB_;
    SolidProgress& progress_;
};

// Consumes both operands, either of which may be null, and gives the result. The work runs on the solids scaled down
// by ModellerScale and the result is scaled back; after a break the result has no faces.
std::unique_ptr<TZKObject3D> CombineSolids(BooleanOperation operation, std::unique_ptr<TZKObject3D> a,
                                           std::unique_ptr<TZKObject3D> b, SolidProgress& progress);

inline constexpr double ModellerScale = 0.0001;

}  // namespace zk
