#include "arch/openings/generators/plan_turn.h"

#include <array>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/space/transforms.h"

namespace zk {
namespace {

// Far more than an angle from the ends of a line along an axis, or from a whole number of degrees, is rounded by.
constexpr double RightAngleRounding = 1e-12;

}  // namespace

Matrix PlanTurn(double angle) {
    const double quarters = angle / HalfPi;
    const double whole = std::nearbyint(quarters);
    if (!(std::abs(quarters - whole) <= RightAngleRounding)) return setrotate(angle, Axis::Z);
    constexpr std::array<double, 4> cosines{1, 0, -1, 0};
    constexpr std::array<double, 4> sines{0, 1, 0, -1};
    const auto quarter = static_cast<std::size_t>(((static_cast<long long>(whole) % 4) + 4) % 4);
    const double c = cosines[quarter];
    const double s = sines[quarter];
    return {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

Matrix PlanTurnAbout(Point centre, double angle) { return settran(-centre) * PlanTurn(angle) * settran(centre); }

}  // namespace zk
