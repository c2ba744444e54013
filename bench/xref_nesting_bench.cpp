// Loading references within references pays for each drawing once: a chain of 20 against a chain of 2.
#include <filesystem>

#include <fmt/format.h>

#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/store/store.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

// Times the loading of nested references on a host drawing whose one reference leads into a chain
// of files, each referring to the next. The files of both chains are written to the run folder
// before the timing and removed after it. The cost is given per drawing, so the two chain lengths
// can be compared directly.
constexpr int ShortChain = 2, LongChain = 20;
constexpr int LinesEach = 2000;

// The chain length is part of the name, so nest-2-1.qaf and nest-20-1.qaf lie side by side in the
// run folder.
FilePath LinkFile(int chain, int link) { return RunFolder() / fmt::format("nest-{}-{}.qaf", chain, link); }

void AddXRefTo(const FilePath& file) {
    TEntityRec xref = InitEntity(EntityKind::XRef);
    (void)ent_add(xref);
    AddAtrToChain(xref, XRefFileAttribute(file));
    (void)ent_update(xref);
}

// Each link holds lines and an xref to the next; the last holds lines only.
void WriteChain(int chain) {
    for (int link = 1; link <= chain; ++link) {
        const std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        for (int i = 0; i < LinesEach; ++i) {
            TEntityRec line = InitEntity(EntityKind::Line);
            // Lines are 6 long and start 12 apart, and each link has its own height: the first
            // line of link 1 runs from (0, 24) to (6, 24), that of link 2 from (0, 48) to (6, 48).
            line.line = {{12.0 * i, 24.0 * link, 0}, {12.0 * i + 6, 24.0 * link, 0}};
            (void)ent_add(line);
        }
        // The file named here is written only in the next turn of the loop. In a chain of 2, link
        // 1 refers to nest-2-2.qaf and link 2 refers to nothing, which ends the nesting.
        if (link < chain) AddXRefTo(LinkFile(chain, link + 1));
        (void)UpdateDrawingFile(*drawing);
        const std::vector<std::byte> bytes = drawing->Store().Image();
        (void)WriteFile(LinkFile(chain, link), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
}

// Milliseconds per drawing of the chain.
double OpenChain(int chain) {
    const std::unique_ptr<Drawing> host = std::move(*NewDrawing());
    const ScopedDrawing current(*host);
    AddXRefTo(LinkFile(chain, 1));
    // Only the loading is timed; making the host and its reference stays outside.
    const double milliseconds = CpuMilliseconds([&] { (void)LoadAllXRefs(*host); });
    return milliseconds / chain;
}

void NestedXRefsPerDrawing(benchmark::State& state) {
    WriteChain(ShortChain);
    WriteChain(LongChain);
    TimeInPairs(state, 1.5, OpenChain, ShortChain, LongChain);
    for (const int chain : {ShortChain, LongChain}) {
        for (int link = 1; link <= chain; ++link) std::filesystem::remove(LinkFile(chain, link));
    }
}

BENCHMARK(NestedXRefsPerDrawing)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
