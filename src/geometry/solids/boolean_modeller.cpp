/*
 * Builds a Boolean of two solids out of whole faces, once each solid has been cut along the other.
 * Constructing the modeller does the heavy work: both operands are split, then their faces are
 * classified against each other. The operation methods afterwards pick faces by state through
 * ComposeResult. CombineSolids wraps these steps in the scaling and deals with missing operands.
 */
#include "geometry/solids/boolean_modeller.h"

#include <utility>

namespace zk {

TZKBooleanModeller::TZKBooleanModeller(TZKObject3D& a, TZKObject3D& b, SolidProgress& progress)
    : solidA_(a), solidB_(b), progress_(progress) {
    if (progress_.Aborted()) return;
    // Both cuts come before both classifications, since a state holds for a whole face and an
    // uncut one could lie partly inside and partly outside.
    a.SplitByObject(progress_, 1, b);
    if (progress_.Aborted()) return;
    b.SplitByObject(progress_, 2, a);
    if (progress_.Aborted()) return;
    a.ClassifyByObject(progress_, 3, b);
    if (progress_.Aborted()) return;
    b.ClassifyByObject(progress_, 4, a);
}

void TZKBooleanModeller::Announce(BooleanOperation operation) {
    if (auto* reporter = dynamic_cast<BooleanReporter*>(progress_.Reporter())) reporter->ShowOperation(operation);
}

std::unique_ptr<TZKObject3D> TZKBooleanModeller::UnionSolid() {
    Announce(BooleanOperation::Union);
    // Where the two surfaces coincide, A's face alone is taken, so the shared part does not enter
    // the result twice.
    return ComposeResult(FaceState::Outside, FaceState::Same, FaceState::Outside);
}

std::unique_ptr<TZKObject3D> TZKBooleanModeller::IntersectionSolid() {
    Announce(BooleanOperation::Intersection);
    return ComposeResult(FaceState::Inside, FaceState::Same, FaceState::Inside);
}

// B's part inside A becomes a face of the result that looks into what was A.
std::unique_ptr<TZKObject3D> TZKBooleanModeller::DifferenceSolid() {
    Announce(BooleanOperation::Difference);
    // The flip changes B itself, so it must precede the copying, and it is repeated afterwards to
    // turn the same faces back.
    solidB_.FlipInsideFaces();
    auto result = ComposeResult(FaceState::Outside, FaceState::Opposite, FaceState::Inside);
    solidB_.FlipInsideFaces();
    return result;
}

std::unique_ptr<TZKObject3D> TZKBooleanModeller::ComposeResult(FaceState a1, FaceState a2, FaceState b) {
    auto result = std::make_unique<TZKObject3D>();
    result->NoteTrouble(solidA_.Trouble());
    result->NoteTrouble(solidB_.Trouble());
    // Trouble has been passed on by now, so even the empty result of a broken-off run carries it.
    if (Status() != 0) return result;
    for (int i = 0; i < solidA_.FaceCount(); ++i) {
        const TZKFace& face = *solidA_.GetFace(i);
        if (face.state == a1 || face.state == a2) result->CopyFaceIn(face);
    }
    for (int i = 0; i < solidB_.FaceCount(); ++i) {
        const TZKFace& face = *solidB_.GetFace(i);
        if (face.state == b) result->CopyFaceIn(face);
    }
    return result;
}

std::unique_ptr<TZKObject3D> CombineSolids(BooleanOperation operation, std::unique_ptr<TZKObject3D> a,
                                           std::unique_ptr<TZKObject3D> b, SolidProgress& progress) {
    // With one operand missing the other comes back unscaled, whatever the operation; with both
    // missing the result is null.
    if (!a) return b;
    if (!b) return a;
    a->ScaleBy(ModellerScale);
    b->ScaleBy(ModellerScale);
    std::unique_ptr<TZKObject3D> result;
    {
        TZKBooleanModeller modeller(*a, *b, progress);
        switch (operation) {
        case BooleanOperation::Union: result = modeller.UnionSolid(); break;
        case BooleanOperation::Intersection: result = modeller.IntersectionSolid(); break;
        case BooleanOperation::Difference: result = modeller.DifferenceSolid(); break;
        }
        // A number from elsewhere that names no operation asks for the difference.
        if (!result) result = modeller.DifferenceSolid();
    }
    result->ScaleBy(1 / ModellerScale);
    return result;
}

}  // namespace zk
