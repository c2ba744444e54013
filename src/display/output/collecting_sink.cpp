/*
 * Turns what an entity draws into plain segments for a callback, each moved by the matrix it
 * arrives with.
 */
#include "display/output/collecting_sink.h"

#include "display/dispatch/draw_ent.h"
#include "geometry/matrix.h"

namespace zk {

void CollectingSink::AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                                Drawing&) {
    take_(xform_pnt(from, xform), xform_pnt(to, xform));
}

DrawPipe InitExplodePipe(Drawing& drawing) {
    DrawPipe pipe = pipe_initplain(drawing);
    // With no target, FindPicture answers null for this pipe, so marks, areas and brackets meant
    // for a picture go nowhere.
    pipe.output = nullptr;
    pipe.visibleOutput = false;
    pipe.lineTypesOn = false;
    pipe.lineWeightsOn = false;
    pipe.endExtendOn = false;
    return pipe;
}

void CollectSegments(DrawPipe& pipe, const TEntityRec& ent, CollectingSink& sink) {
    const Matrix identity;
    draw_ent({pipe, DrawMode::Unlisted, identity, sink}, ent);
}

}  // namespace zk
