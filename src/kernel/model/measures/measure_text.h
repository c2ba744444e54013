// Areas and volumes as text, in the drawing's units for areas.
#pragma once

#include <string>

#include "base/text/special_chars.h"

namespace zk {

struct AreaVars;
struct TDrawingVars;

enum class Quantity : bool { Area, Volume };

// The value is in square or cubic drawing units. An unknown unit system gives the empty text.
std::string cvmeasst(const TDrawingVars& vars, Quantity quantity, double value);
inline std::string cvareast(const TDrawingVars& vars, double area) { return cvmeasst(vars, Quantity::Area, area); }
inline std::string cvvolst(const TDrawingVars& vars, double volume) { return cvmeasst(vars, Quantity::Volume, volume); }

// The number alone.
std::string cvrealst(const AreaVars& format, double value);

// Gives the raised 2 or 3 of such a text the code that it has in a kind of font.
std::string unitmark_replace(std::string text, MapTowards font, Quantity quantity);

}  // namespace zk
