// Telling which of a solid's faces lie inside another, outside it, or on its surface.
#include <cmath>
#include <limits>

#include "geometry/solids/face_tree.h"
#include "geometry/solids/solid.h"
#include "geometry/solids/tolerances.h"

namespace zk {
namespace {

// A ray that keeps running in the plane of a face is turned this often before that face is passed over.
constexpr int MostJitters = 32;

}  // namespace

void TZKObject3D::ClassifyByObject(SolidProgress& progress, int pass, const TZKObject3D& other) {
    for (const auto& face : faces_) {
        face->c1->AddNeighbour(*face->c2);
        face->c1->AddNeighbour(*face->c3);
        face->c2->AddNeighbour(*face->c1);
        face->c2->AddNeighbour(*face->c3);
        face->c3->AddNeighbour(*face->c1);
        face->c3->AddNeighbour(*face->c2);
    }
    std::vector<const TZKFace*> otherFaces;
    otherFaces.reserve(other.faces_.size());
    for (const auto& face : other.faces_) otherFaces.push_back(face.get());
    const FaceTree tree(otherFaces);

    for (int index = 0; index < FaceCount(); ++index) {
        progress.Report(pass, static_cast<double>(index) / FaceCount());
        if (progress.Aborted()) return;
        TZKFace& face = *faces_[index];
        if (face.StateFromVertices()) continue;
        face.state = ClassifyByRay(face, other, tree);
        // Only inside and outside spread to the corners; a face on the other surface says nothing of its neighbours
        // beyond that their shared corners lie on it too.
        VertexState to = VertexState::Unclassified;
        if (face.state == FaceState::Inside) to = VertexState::Inside;
        if (face.state == FaceState::Outside) to = VertexState::Outside;
        if (face.state == FaceState::Same) to = VertexState::Boundary;
        if (to == VertexState::Unclassified) continue;
        for (TZKVertex* corner : {face.c1, face.c2, face.c3}) {
            if (corner->state == VertexState::Unclassified) corner->Mark(to);
        }
    }
}

// The nearest face of the other solid in front of the face, along its normal, tells on which side it lies.
FaceState TZKObject3D::ClassifyByRay(const TZKFace& face, const TZKObject3D& other, const FaceTree& tree) {
    TZKLine ray(face.centre, face.normal);
    const TZKFace* closest = nullptr;
    double closestDistance = std::numeric_limits<double>::max();
    for (int attempt = 0;; ++attempt) {
        const bool mayJitter = attempt < MostJitters;
        bool restart = false;
        bool passedOver = false;
        closest = nullptr;
        closestDistance = std::numeric_limits<double>::max();
        for (const int index : tree.AlongRay(ray.point, ray.direction)) {
            const TZKFace& target = *other.faces_[index];
            const auto crossing = ray.IntersectPlane(target.normal, target.c1->position);
            if (!crossing) continue;
            const double distance = ray.SignedDistance(*crossing);
            const double dot = std::abs(vec_dot(target.normal, ray.direction));
            if (std::abs(distance) < SolidTolerance && dot < SolidTolerance) {
                if (mayJitter) {
                    restart = true;
                    break;
                }
                passedOver = true;
                continue;
            }
            if (std::abs(distance) < SolidTolerance && target.Contains(*crossing)) {
                closest = &target;
                closestDistance = 0;
                break;
            }
            if (dot > SolidTolerance && distance > SolidTolerance && distance < closestDistance &&
                target.Contains(*crossing)) {
                closest = &target;
                closestDistance = distance;
            }
        }
        if (!restart) {
            if (passedOver) ++trouble_.unsettledRays;
            break;
        }
        ray.Jitter(random_);
    }
    if (!closest) return FaceState::Outside;
    const double facing = vec_dot(closest->normal, ray.direction);
    if (closestDistance < SolidTolerance) {
        if (facing > SolidTolerance) return FaceState::Same;
        if (facing < -SolidTolerance) return FaceState::Opposite;
        return FaceState::Outside;
    }
    if (facing > SolidTolerance) return FaceState::Inside;
    return FaceState::Outside;
}

}  // namespace zk
