// The cost of filling an entity and of checking the spelling of a text, which should not grow with their number.
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/search/search.h"
#include "ratios.h"
#include "text/spelling/entity_texts.h"
#include "text/spelling/speller.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int FewFills = 200, ManyFills = 2'000;

// Closed squares of a foot, in rows.
std::unique_ptr<Drawing> Squares(int count) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    for (int n = 0; n < count; ++n) {
        TEntityRec square = DbInitEntity(*drawing, EntityKind::Polyline);
        square.polyline.closed = true;
        const Point corner{n % 100 * 500.0, n / 100 * 500.0};
        for (const Point at : {corner, corner + Point{384, 0}, corner + Point{384, 384}, corner + Point{0, 384}}) {
            TPolyvertRec vertex = polyvert_init(*drawing);
            vertex.point = at;
            (void)DbPolyvertAdd(*drawing, vertex, square.polyline.vertices);
        }
        ent_add(square);
    }
    drawing->Journal().PlaceStopPoint();
    return drawing;
}

// Each fill starts from memory, and the median of many pairs counts: the few squares, just made, would otherwise still
// lie in the caches, and a moment of another program's work moves a pair by more than the margin.
void SolidFillEachEntity(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, Limit,
        [&](int count) {
            drawing = Squares(count);
            const ScopedDrawing current(*drawing);
            const TAttribRec fill = CurrentFillAttribute(*drawing);
            return ColdCpuMilliseconds([&] { FillSelection(mode_init(*drawing), fill); }) / count;
        },
        FewFills, ManyFills);
}

// Texts of words that the dictionary knows, so that no dialog comes up.
std::unique_ptr<Drawing> Texts(int count) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    constexpr std::string_view Names[] = {"Kitchen and dining room", "Bedroom with a wardrobe", "Hall", "Bathroom"};
    for (int n = 0; n < count; ++n) {
        TEntityRec text = DbInitEntity(*drawing, EntityKind::Text);
        text.text.size = 10;
        text.text.position = {n % 200 * 400.0, n / 200 * 40.0};
        text.text.content.string = Names[n % std::size(Names)];
        ent_add(text);
    }
    drawing->Journal().PlaceStopPoint();
    return drawing;
}

// Each check starts from memory: the few texts, just made, would otherwise still lie in the caches, and the many no
// longer.
void SpellCheckEachText(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    (void)GetSpeller();  // the dictionary is opened once in a run
    TimeInPairs(state, Limit, [&](int count) {
        drawing = Texts(count);
        const ScopedDrawing current(*drawing);
        return ColdCpuMilliseconds([&] {
                   TModeRec mode = mode_init(*drawing);
                   mode.kinds = KindSet{EntityKind::Text};
                   SpellRun run;
                   for (TEntityRec& text : Entities(mode)) CheckEntityTexts(text, run);
               }) /
               count;
    });
}

BENCHMARK(SolidFillEachEntity)->Apply(ManyPairsOfDrawings);
// Over three pairs the same program's spell check moved from 1.02 to 1.22, as a busy moment took one of them.
BENCHMARK(SpellCheckEachText)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
