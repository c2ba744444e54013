// A pipe that a drawer may change at will.
#pragma once

#include "base/scoped.h"
#include "display/dispatch/drawer.h"

namespace zk {

// Only an interruption finds its way back to the pipe that was copied.
class PipeCopy : public DrawPipe, Pinned {
public:
    explicit PipeCopy(DrawPipe& source) : DrawPipe(source), source_(source) {}
    ~PipeCopy() {
        source_.breakCode = breakCode;
        source_.breakCounter = breakCounter;
        source_.membersDrawn = membersDrawn;
        source_.expansionCut = expansionCut;
    }

    // The same context through this pipe, under a matrix that must outlive it.
    DrawContext For(const DrawContext& outer, const Matrix& matrix) { return {*this, outer.mode, matrix, outer.sink}; }

    // Into the coordinates of a polyline, symbol or reference.
    void Descend() {
        ++nestDepth;
        ++xformDepth;
    }

private:
    DrawPipe& source_;
};

}  // namespace zk
