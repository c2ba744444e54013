// Shading what a view shows: every face that the entities turn into, lit by the drawing's lamps, in the colour of the
// material that the rendering preferences give it, nearer faces hiding farther ones.
#pragma once

#include "display/shading/zbuffer.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

struct View;

enum class ShadeOutcome { Done, Interrupted };

// A buffer of the viewport's size, in the screen's background colour.
ZBuffer ViewBuffer(const View& view);

// Into a buffer of the view's viewport; other sizes take the part of the view that fits.
ShadeOutcome ShadeView(Drawing& drawing, const View& view, TModeRec mode, ZBuffer& buffer);
void ShadeEntity(Drawing& drawing, const View& view, const TEntityRec& ent, ZBuffer& buffer);

}  // namespace zk
