#include "view3d/models/face_winding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace zk {
namespace {

constexpr std::uint32_t NoTriangle = std::numeric_limits<std::uint32_t>::max();
// A piece encloses a volume when it is more than this share of the cube on its box's diagonal: a flat one gives a
// volume of rounding alone.
constexpr double LeastVolumeShare = 1e-9;
// A piece whose faces, added up as vectors, leave more than this share of their area is a sheet open on one side.
constexpr double MostOpenShare = 0.5;
// A ray that runs along a triangle's plane, or starts on it, does not cross it.
constexpr double RayTolerance = 1e-9;
// Where a ray starts in a triangle, by the weights of its corners, and how far it leans off the triangle's normal, of
// unit length: none of them lines up with what a drawing holds, so that the rays meet faces inside, not on their
// edges, where the two triangles of a face of four corners would each count the ray.
struct Ray {
    std::array<double, 3> weights;
    std::array<double, 3> tilt;
};
constexpr std::array<Ray, 3> Rays{{{{0.2113, 0.3419, 0.4468}, {0.0123, 0.0071, 0.0097}},
                                   {{0.4877, 0.1709, 0.3414}, {-0.0089, 0.0131, 0.0043}},
                                   {{0.3061, 0.5237, 0.1702}, {0.0057, -0.0103, 0.0117}}}};
// Of a ray against a triangle, for the flat pieces of one body: beyond them, as in a symbol of many loose faces, the
// pieces left keep their way.
constexpr std::size_t MostRayTests = std::size_t{1} << 22;

std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
    const auto [low, high] = std::minmax(a, b);
    return std::uint64_t{low} << 32 | high;
}

class Winding {
public:
    Winding(std::span<const std::array<double, 3>> corners, std::span<const Triangle3> triangles,
            std::span<const std::uint32_t> faces)
        : corners_(corners),
          triangles_(triangles),
          turned_(triangles.size(), false),
          across_(3 * triangles.size(), NoTriangle),
          faceStart_(triangles.size()),
          faceEnd_(triangles.size()) {
        for (std::uint32_t first = 0, next = 0; first < triangles.size(); first = next) {
            next = first + 1;
            if (faces.size() == triangles.size())
                while (next < triangles.size() && faces[next] == faces[first]) ++next;
            std::fill(faceStart_.begin() + first, faceStart_.begin() + next, first);
            std::fill(faceEnd_.begin() + first, faceEnd_.begin() + next, next);
        }
        // The edges of the triangles by their two corners, whichever way round, each with its place in its triangle.
        std::vector<std::pair<std::uint64_t, std::uint32_t>> edges;
        edges.reserve(3 * triangles.size());
        for (std::uint32_t t = 0; t < triangles.size(); ++t) {
            for (std::uint32_t k = 0; k < 3; ++k) {
                const std::uint32_t from = triangles[t][k], to = triangles[t][(k + 1) % 3];
                if (from != to) edges.emplace_back(EdgeKey(from, to), 3 * t + k);
            }
        }
        std::ranges::sort(edges);
        for (std::size_t first = 0, next = 0; first < edges.size(); first = next) {
            while (next < edges.size() && edges[next].first == edges[first].first) ++next;
            if (next - first != 2) continue;
            across_[edges[first].second] = edges[first + 1].second / 3;
            across_[edges[first + 1].second] = edges[first].second / 3;
        }
    }

    std::vector<bool> Turns() {
        std::vector<std::uint32_t> pieceOf(triangles_.size(), NoTriangle);
        // The triangles piece by piece, and where each piece begins among them.
        std::vector<std::uint32_t> walked;
        std::vector<std::size_t> pieceStarts;
        walked.reserve(triangles_.size());
        for (std::uint32_t start = 0; start < triangles_.size(); ++start) {
            if (pieceOf[start] != NoTriangle) continue;
            const auto number = static_cast<std::uint32_t>(pieceStarts.size());
            pieceStarts.push_back(walked.size());
            // A triangle joins the piece with the others of its face, which keep their way to it.
            const auto join = [&](std::uint32_t triangle, bool turned) {
                for (std::uint32_t mate = faceStart_[triangle]; mate < faceEnd_[triangle]; ++mate) {
                    turned_[mate] = turned;
                    pieceOf[mate] = number;
                    walked.push_back(mate);
                }
            };
            join(start, false);
            // The piece grows as it is walked: each triangle reached is turned to suit the one it was reached from.
            for (std::size_t next = pieceStarts.back(); next < walked.size(); ++next) {
                const std::uint32_t t = walked[next];
                for (std::uint32_t k = 0; k < 3; ++k) {
                    const std::uint32_t neighbour = across_[3 * t + k];
                    if (neighbour == NoTriangle || pieceOf[neighbour] != NoTriangle) continue;
                    std::uint32_t from = triangles_[t][k], to = triangles_[t][(k + 1) % 3];
                    if (turned_[t]) std::swap(from, to);
                    join(neighbour, Runs(neighbour, from, to));
                }
            }
        }
        pieceStarts.push_back(walked.size());
        std::size_t raysLeft = MostRayTests / Rays.size() / std::max<std::size_t>(triangles_.size(), 1);
        for (std::uint32_t number = 0; number + 1 < pieceStarts.size(); ++number) {
            const std::span<const std::uint32_t> piece =
                std::span(walked).subspan(pieceStarts[number], pieceStarts[number + 1] - pieceStarts[number]);
            bool insideOut = false;
            if (const std::optional<bool> enclosing = EnclosesInsideOut(piece)) {
                insideOut = *enclosing;
            } else if (raysLeft > 0) {
                --raysLeft;
                insideOut = LooksIntoTheRest(piece, number, pieceOf);
            }
            if (insideOut)
                for (const std::uint32_t t : piece) turned_[t] = !turned_[t];
        }
        return std::move(turned_);
    }

private:
    // The k-th corner of a triangle as it is turned now, counted round from its first.
    std::uint32_t Corner(std::uint32_t triangle, int k) const {
        static constexpr std::array<int, 3> Over{0, 2, 1};
        const int at = k % 3;
        return triangles_[triangle][static_cast<std::size_t>(turned_[triangle] ? Over[at] : at)];
    }

    bool Runs(std::uint32_t triangle, std::uint32_t from, std::uint32_t to) const {
        for (int k = 0; k < 3; ++k) {
            if (Corner(triangle, k) == from && Corner(triangle, k + 1) == to) return true;
        }
        return false;
    }

    using Vector = std::array<double, 3>;

    Vector At(std::uint32_t triangle, int k) const { return corners_[Corner(triangle, k)]; }

    static Vector Minus(const Vector& a, const Vector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
    static Vector Cross(const Vector& a, const Vector& b) {
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    static double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

    // Whether the volume that the piece's triangles enclose, measured from its middle, is negative, as it is where they
    // look inwards; none when they enclose none. A flat piece encloses none, and nor does a sheet that is open on one
    // side, as a valley or a dome of a terrain is: its faces, added up as vectors, leave most of their area, where a
    // closed body's leave none, and a body that is open at both ends, as a wall whose ends are not capped, little.
    std::optional<bool> EnclosesInsideOut(std::span<const std::uint32_t> piece) const {
        Vector middle{}, low, high;
        low.fill(std::numeric_limits<double>::infinity());
        high.fill(-std::numeric_limits<double>::infinity());
        Vector areas{};
        double area = 0;
        for (const std::uint32_t t : piece) {
            const Vector normal = Normal(t);
            area += std::sqrt(Dot(normal, normal));
            for (std::size_t axis = 0; axis < 3; ++axis) areas[axis] += normal[axis];
            for (int k = 0; k < 3; ++k) {
                const Vector corner = At(t, k);
                for (std::size_t axis = 0; axis < 3; ++axis) {
                    middle[axis] += corner[axis];
                    low[axis] = std::min(low[axis], corner[axis]);
                    high[axis] = std::max(high[axis], corner[axis]);
                }
            }
        }
        if (std::sqrt(Dot(areas, areas)) > MostOpenShare * area) return std::nullopt;
        for (double& coordinate : middle) coordinate /= 3.0 * static_cast<double>(piece.size());
        double volume = 0;
        for (const std::uint32_t t : piece) {
            volume += Dot(Minus(At(t, 0), middle), Cross(Minus(At(t, 1), middle), Minus(At(t, 2), middle)));
        }
        const double diagonal = std::hypot(high[0] - low[0], high[1] - low[1], high[2] - low[2]);
        if (std::abs(volume) <= LeastVolumeShare * diagonal * diagonal * diagonal) return std::nullopt;
        return volume < 0;
    }

    // A piece that encloses no volume, as the side of a wall that meets the faces around it only part of the way along
    // their edges, looks into the body when rays from its largest triangle, the way that triangle looks, pass through
    // the rest of the body's faces an odd number of times; of three rays, as most say.
    bool LooksIntoTheRest(std::span<const std::uint32_t> piece, std::uint32_t number,
                          std::span<const std::uint32_t> pieceOf) const {
        std::uint32_t largest = piece.front();
        double largestArea = -1;
        for (const std::uint32_t t : piece) {
            const double area = Dot(Normal(t), Normal(t));
            if (area > largestArea) {
                largest = t;
                largestArea = area;
            }
        }
        if (largestArea <= 0) return false;
        const Vector normal = Normal(largest);
        const double length = std::sqrt(largestArea);
        int inwards = 0;
        for (const auto& [weights, tilt] : Rays) {
            Vector from{}, towards{};
            for (std::size_t axis = 0; axis < 3; ++axis) {
                for (int k = 0; k < 3; ++k) from[axis] += weights[static_cast<std::size_t>(k)] * At(largest, k)[axis];
                towards[axis] = normal[axis] / length + tilt[axis];
            }
            int crossings = 0;
            for (std::uint32_t t = 0; t < triangles_.size(); ++t) {
                if (pieceOf[t] != number && Crosses(t, from, towards)) ++crossings;
            }
            inwards += crossings % 2;
        }
        return 2 * inwards > static_cast<int>(Rays.size());
    }

    Vector Normal(std::uint32_t triangle) const {
        return Cross(Minus(At(triangle, 1), At(triangle, 0)), Minus(At(triangle, 2), At(triangle, 0)));
    }

    // Whether the ray from `from` along `towards` passes through the triangle ahead of its start.
    bool Crosses(std::uint32_t triangle, const Vector& from, const Vector& towards) const {
        const Vector a = At(triangle, 0);
        const Vector ab = Minus(At(triangle, 1), a), ac = Minus(At(triangle, 2), a);
        const Vector across = Cross(towards, ac);
        const double determinant = Dot(ab, across);
        if (std::abs(determinant) <= RayTolerance * std::sqrt(Dot(ab, ab) * Dot(across, across))) return false;
        const Vector start = Minus(from, a);
        const double u = Dot(start, across) / determinant;
        if (u < 0 || u > 1) return false;
        const Vector up = Cross(start, ab);
        const double v = Dot(towards, up) / determinant;
        if (v < 0 || u + v > 1) return false;
        return Dot(ac, up) / determinant > RayTolerance;
    }

    std::span<const std::array<double, 3>> corners_;
    std::span<const Triangle3> triangles_;
    std::vector<bool> turned_;
    // For the k-th edge of each triangle, from its k-th corner: the one other triangle that has it.
    std::vector<std::uint32_t> across_;
    // The triangles of the face of each, from the first to past the last.
    std::vector<std::uint32_t> faceStart_, faceEnd_;
};

}  // namespace

std::vector<bool> OutwardTurns(std::span<const std::array<double, 3>> corners, std::span<const Triangle3> triangles,
                               std::span<const std::uint32_t> faces) {
    return Winding(corners, triangles, faces).Turns();
}

}  // namespace zk
