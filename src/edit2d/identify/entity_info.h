// The information lines of an identified entity: its style values or text facts on the error line, its measures in the
// coordinate bar.
#pragma once

#include <string>

#include "edit2d/identify/identify_traits.h"

namespace zk {

// Both lines for the entity.
void ShowEntityInfo(const TEntityRec& ent, const IdentifyTraits& traits);

// The style values alone, as the error line shows them: spacing, weight, overshoot and elevations.
std::string StyleValuesText(const TEntityRec& ent, const IdentifyTraits& traits);

// The measures of a line, or the radius of a circle or an arc, in the coordinate bar.
void ShowLineInfo(const TEntityRec& ent, const IdentifyTraits& traits);

// "left / bottom" and so on, for a text, an attribute text or a plain-text object.
std::string AlignmentDescription(const TEntityRec& ent);
std::string AlignmentDescription(const TTextFlags& alignment);

// The name under which an external reference is listed: a second one of the same file gets a number.
std::string XRefDisplayText(const TEntityRec& xref);

}  // namespace zk
