// How finely an arc in plan is cut into chords: a chord length that grows more slowly than the radius, made finer
// where its chords would stray too far from the curve.
#pragma once

#include "kernel/model/pipe/pipe.h"

namespace zk {

// In pixels. Chords grow more slowly than the radius, so that a larger circle has more of them.
double ChordLength(double radiusInPixels, double fineness);

// In radians: the step of chords of that length, made finer where they would stray further than allowed (on screen,
// then finer still by the fineness that the chord length has taken in).
double RoundStep(const DrawPipe& pipe, double radiusInPixels, double chordPixels, double fineness);

// RoundStep for the chord length of that radius and fineness, to the bit; on the screen it skips the chord length
// where the stray alone decides.
double ChordStep(const DrawPipe& pipe, double radiusInPixels, double fineness);

}  // namespace zk
