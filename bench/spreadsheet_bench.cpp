// What a spreadsheet costs to place, a cell at a time: reading its file, laying out its texts and grid, and writing its
// drawing, which should not grow with the size of the sheet.
#include <filesystem>

#include "base/files/safe_writer.h"
#include "kernel/model/header/drawing_file.h"
#include "ratios.h"
#include "run_folder.h"
#include "text/spreadsheet/sheet_drawing.h"
#include "text/spreadsheet/workbook.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int Columns = 10;

double FixedPitch(std::string_view line, const SheetFont&, double textHeight) {
    return static_cast<double>(line.size()) * textHeight * 0.6;
}

void SpreadsheetCells(benchmark::State& state) {
    const FilePath folder = RunFolder() / "spreadsheet";
    std::filesystem::create_directories(folder);
    auto current = NewDrawing();
    const ScopedDrawing scoped(**current);
    TimeInPairs(
        state, Limit,
        [&](int cells) {
            std::string csv;
            for (int cell = 0; cell < cells; ++cell) {
                csv += "Room " + std::to_string(cell);
                csv += (cell + 1) % Columns == 0 ? "\r\n" : ",";
            }
            const FilePath sheet = folder / ("rooms" + std::to_string(cells) + ".csv");
            if (!WriteFile(sheet, csv)) state.SkipWithError("the sheet could not be written");
            bool converted = true;
            const double ms = CpuMilliseconds([&] {
                const Result<Workbook> book = ReadWorkbook(sheet, ',');
                converted = book && ConvertSpreadsheet(*book, sheet, folder / "rooms.qaf", FixedPitch);
            });
            if (!converted) state.SkipWithError("the sheet was not converted");
            return ms / cells;
        },
        1'000, 10'000);
    std::filesystem::remove_all(folder);
}

BENCHMARK(SpreadsheetCells)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
