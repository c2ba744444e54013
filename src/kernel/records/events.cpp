/*
 * Makes the one KernelEvents that callers share, on first use.
 */
#include "kernel/records/events.h"

namespace zk {

KernelEvents& Events() {
    static KernelEvents events;
    return events;
}

}  // namespace zk
