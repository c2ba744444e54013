/*
 * Runs work on a drawing under a guard that turns an invalid-operation exception into false, and
 * uses that guard to compare each layer's entities with the layer's own count.
 */
#include "fileio/load/damage.h"

#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/store/db_error.h"

namespace zk {

// What the step did before it threw is not undone, and other kinds of exception pass through to
// the caller.
bool SurviveDamage(FunctionRef<void()> step) {
    const QuietDbErrors quiet;
    try {
        step();
        return true;
    } catch (const EZandrikInvalidOperation&) {
        return false;
    }
}

bool IsWhole(Drawing& drawing) {
    bool complete = true;
    const auto count = [&] {
        for (const TLayerRec& layer : Layers(drawing)) complete &= Entities(layer).Count() >= layer.entCount;
        complete &= numlayer(drawing) > 0;
    };
    return SurviveDamage(count) && complete;
}

}  // namespace zk
