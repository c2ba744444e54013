/*
 * Installs the hook that runs SketchUp writer calls as library calls.
 */
#include "macro/api/skp_writer_host.h"

#include "fileio/skp/skp_export.h"
#include "macro/api/exports.h"
#include "macro/api/saved_vars.h"

namespace zk::api {

void RegisterSkpWriterHost() {
    TheSkpWriter().withHost = [](const SkpWriterCall& call) {
        // Named, so that its destructor reads changed variables back only after the call.
        const LibraryCallVars vars;
        return call(&HostTable());
    };
}

}  // namespace zk::api
