// Transforming texts so that they can still be read. All of it serves texts, attribute texts and text objects.
#pragma once

#include "kernel/model/texts/text_placement.h"

namespace zk {

inline bool HasFixedAngle(const TEntityRec& ent) { return ent.kind == EntityKind::Text && ent.fixedText; }

// For a matrix that mirrors: the text fills the mirrored box and reads from the left, and its justification changes
// to keep the insertion point. A text of fixed angle is only enlarged and moved to its new place, and lies level.
void TransformTextEntity(TEntityRec& ent, const Matrix& matrix);

// Likewise for a matrix that does not mirror. A text of fixed angle is only turned back by what the matrix turns.
void TransformTextKeepReadable(TEntityRec& ent, const Matrix& matrix);

// For a text or attribute text, which may end up upside down, but never in mirror writing.
void TransformTextFreely(TEntityRec& ent, const Matrix& matrix);

}  // namespace zk
