/*
 * Turns the symbols of a drawing and a chosen form file into the lines of a report. The
 * constructor lists the forms and then the symbols, and listing the symbols also counts their
 * references. A new search counts again, and a new folder lists the forms again. Run gives
 * RunReport the form's lines and the symbols that are both checked and enabled. Counts and marks
 * are kept in the drawing's own symbol records, where Reported reads them back, so a count has to
 * come before a report.
 */
#include "symbols/reports/report_session.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/reports/messages.h"

namespace zk {
namespace {

std::string FormExtension() { return GetMsg(msg::ReportFormExtension); }

std::vector<ReportAttribute> ReportAttributes(const TSymbolRec& symbol) {
    std::vector<ReportAttribute> attributes;
    for (const TAttribRec& attribute : Attributes(symbol)) {
        const std::string name(attribute.name.view());
        // Other kinds are no value to a form; naming one is an error there, as naming a missing one is.
        switch (attribute.kind) {
        case AttribKind::Integer: attributes.push_back({name, attribute.integer}); break;
        case AttribKind::Real: attributes.push_back({name, attribute.real}); break;
        case AttribKind::Text: attributes.push_back({name, std::string(attribute.text.view())}); break;
        case AttribKind::Distance:
        case AttribKind::Angle:
        case AttribKind::Point:
        case AttribKind::Address:
        case AttribKind::Article:
        case AttribKind::LongText: break;
        }
    }
    return attributes;
}

// Counts the references of every symbol among the layers searched, and marks those that have any.
void CountReferences(Drawing& drawing, Scan search) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, search);
    sym_count(mode);
    sym_clearRef(drawing);
    // The loop works on a copy of the record, so a mark reaches the drawing only through
    // sym_update. A symbol without references is not written back and keeps what sym_clearRef
    // left.
    for (TSymbolRec symbol : Symbols(drawing)) {
        if (symbol.refCount <= 0) continue;
        symbol.used = true;
        sym_update(symbol);
    }
}

}  // namespace

FilePath ReportFormFile(std::string_view name) {
    return GetPathDir(PathEntry::ReportForms) / (std::string(name) + FormExtension());
}

ReportSession::ReportSession(Drawing& drawing) : drawing_(drawing) {
    FillFormList();
    FillSymbolList();
}

void ReportSession::FillFormList() {
    forms_.clear();
    const std::string extension = FormExtension();
    for (const FileInfo& file : ListFolder(GetPathDir(PathEntry::ReportForms, CreateFolder::Yes), "*" + extension)) {
        if (file.isFolder) continue;
        std::string name = file.name.filename().native();
        // Cuts the extension off by its length: with one of four characters, a name of nine keeps
        // its first five. The min stops the unsigned subtraction from wrapping when the name is
        // the shorter of the two.
        name.resize(name.size() - std::min(name.size(), extension.size()));
        const bool known = std::ranges::any_of(forms_, [&](const std::string& form) { return form == name; });
        if (!known) forms_.push_back(std::move(name));
    }
    std::ranges::sort(forms_, LessNoCase{});
    // Refilling drops the earlier choice, since its index may mean another form in the new list.
    form_ = forms_.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

void ReportSession::FillSymbolList() {
    symbols_.clear();
    for (const TSymbolRec& symbol : zk::Symbols(drawing_))
        symbols_.push_back({.name = std::string(symbol.name.view())});
    // Stable, so names that differ only in case stay in the drawing's order.
    std::ranges::stable_sort(symbols_, LessNoCase{}, &ReportListEntry::name);
    EnableUsedSymbols();
}

void ReportSession::EnableUsedSymbols() {
    CountReferences(drawing_, search_);
    for (ReportListEntry& entry : symbols_) {
        // The list holds names and no records, so each is looked up again. A symbol that has gone
        // from the drawing is disabled rather than removed from the list.
        const std::optional<TSymbolRec> symbol = FindSymbolByName(drawing_, entry.name);
        entry.enabled = symbol && symbol->used;
    }
}

void ReportSession::SetSearch(Scan search) {
    search_ = search;
    EnableUsedSymbols();
}

void ReportSession::SetFormsFolder(const FilePath& folder) {
    SetPathDir(folder, PathEntry::ReportForms);
    FillFormList();
}

void ReportSession::CheckAll(bool checked) {
    for (ReportListEntry& entry : symbols_) entry.checked = checked;
}

std::vector<ReportSymbol> ReportSession::Reported() const {
    std::vector<ReportSymbol> reported;
    for (const ReportListEntry& entry : symbols_) {
        // A check outlives the loss of enabled: a symbol checked under a wide search is left out
        // under a narrow one, and reported again once the search is widened.
        if (!entry.checked || !entry.enabled) continue;
        const std::optional<TSymbolRec> symbol = FindSymbolByName(drawing_, entry.name);
        if (!symbol) continue;
        reported.push_back({.name = entry.name,
                            .refCount = symbol->refCount,
                            .attributes = ReportAttributes(*symbol),
                            .inSearch = symbol->used});
    }
    return reported;
}

void ReportSession::Run() {
    lines_.clear();
    const std::vector<ReportSymbol> reported = Reported();
    // ChooseForm stores its index untested, so the range is tested here before the index is used.
    if (!form_ || *form_ >= forms_.size()) {
        wrterri(msg::NoReportForms);
        return;
    }
    if (reported.empty()) {
        wrterri(msg::NoSymbolChecked);
        return;
    }
    wrterr("");
    const FilePath file = ReportFormFile(forms_[*form_]);
    const Result<std::string> content = ReadFile(file);
    if (!content) {
        wrterr(GetMsg(msg::ReportFormUnreadable) + FromUtf8(file.native()));
        return;
    }
    std::vector<std::string> form;
    for (const std::string_view line : SplitLines(*content)) form.emplace_back(line);
    lines_ = RunReport(form, reported);
}

}  // namespace zk
