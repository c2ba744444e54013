// What the report window works on: the forms of the forms folder, the symbols of the drawing with their checks, the
// layers searched, and the report that these give. It needs no window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/drawing.h"
#include "symbols/reports/report_form.h"

namespace zk {

struct ReportListEntry {
    std::string name;
    bool checked = false;
    bool enabled = false;  // it has a reference in the layers searched
};

class ReportSession {
public:
    explicit ReportSession(Drawing& drawing);

    // The forms folder's forms, by name without extension, sorted. The first is chosen; none when there is none.
    void FillFormList();
    // Lists every symbol of the drawing, sorted, unchecked, and enables those that the layers searched use.
    void FillSymbolList();
    // Enables those that the layers searched use, and leaves the checks as they are.
    void EnableUsedSymbols();

    // Makes the report afresh. A form that is missing, or no checked symbol, leaves it empty and says why.
    void Run();

    void SetSearch(Scan search);
    void SetFormsFolder(const FilePath& folder);
    void ChooseForm(std::optional<std::size_t> index) { form_ = index; }
    void CheckAll(bool checked);
    void Check(std::size_t index, bool checked) { symbols_.at(index).checked = checked; }

    Scan Search() const { return search_; }
    // The names of the forms' files without their extension, as the file system spells them.
    const std::vector<std::string>& Forms() const { return forms_; }
    std::optional<std::size_t> ChosenForm() const { return form_; }
    const std::vector<ReportListEntry>& Symbols() const { return symbols_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    bool HasReport() const { return !lines_.empty(); }
    Drawing& OfDrawing() const { return drawing_; }

private:
    std::vector<ReportSymbol> Reported() const;

    Drawing& drawing_;
    Scan search_ = Scan::LayersOn;
    std::vector<std::string> forms_;
    std::optional<std::size_t> form_;
    std::vector<ReportListEntry> symbols_;
    std::vector<std::string> lines_;
};

// The form file of that name in the forms folder.
FilePath ReportFormFile(std::string_view name);

}  // namespace zk
