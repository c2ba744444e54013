// A spreadsheet placed in the drawing: two points and a file. Its sheets are made into a drawing of their own, which
// the object shows as a reference at its first point, turned towards its second.
#pragma once

#include <array>
#include <string>

#include "kernel/model/objects/entity_object.h"
#include "kernel/records/text_format.h"
#include "kernel/store/streamable.h"
#include "text/spreadsheet/sheet_layout.h"
#include "text/styles/text_style.h"

namespace zk {

#pragma pack(push, 1)  // stored byte for byte
struct SpreadsheetSettings {
    std::uint8_t reserved = 0;
    bool ownTextSettings = false;  // the cells take the lettering below instead of the workbook's fonts
    std::array<std::uint8_t, 6> reserved2{};
    double size = 0;
    double slant = 0;
    std::int32_t weight = 1;
    TTextFlags flags;
    std::int32_t reserved3 = 0;
    FontKind fontKind = FontKind::TrueType;
    TTFProperties trueType;
    std::uint8_t reserved4 = 0;
};
#pragma pack(pop)

static_assert(sizeof(SpreadsheetSettings) == 48 && offsetof(SpreadsheetSettings, fontKind) == 36);

class TZKXLS final : public TZKEntityObj {
public:
    explicit TZKXLS(const ObjectOrigin& origin);

    const std::string& FileName() const { return fileName_.value; }
    void SetFileName(std::string name) { fileName_.value = std::move(name); }
    const std::string& FontName() const { return fontName_.value; }

    bool GetOwnTextSettings() const { return settings_.value.ownTextSettings; }
    void SetOwnTextSettings(bool own) { settings_.value.ownTextSettings = own; }

    // The drawing's lettering, taken anew.
    void ResetTextSettings();
    // The font dialog on the object's own lettering, or on the drawing's while the object has fewer than two points.
    void EditTextSettings();
    // The file dialog in the folder of spreadsheets. False when it was cancelled, or the file cannot be read, which the
    // error line then says.
    bool ChooseSpreadsheetFile();

    // Code 1 takes the drawing's lettering and asks for another file.
    bool Refresh(int code) override;
    void FillContextMenu(TZDRKMenuList& list) override;
    void Build(TWalkContext& context) override;
    // Whether its workbook was written after its sheets were made into their drawing, which its next build makes anew.
    bool WorkbookChanged() const;

    // The cells' own font, when the object's lettering stands in for the workbook's.
    SheetLayoutOptions LayoutOptions() const;

private:
    // The workbook where it lies now: under its name, or else in the drawing's folder.
    FilePath SheetFile() const;
    void TakeLettering(const TTextStyleRec& style, const TTFProperties& trueType);

    TStreamableRecordObject<SpreadsheetSettings> settings_;
    TStoreString fileName_;
    TStoreString fontName_;
};

// The point that a click gives a spreadsheet: at the drawing's base height or its top.
Point PlacementPoint(Point picked, bool base);

// The width of a line of text in the desktop's TrueType family, as the cells of a sheet are measured.
double MeasureSheetLine(std::string_view line, const SheetFont& font, double textHeight);

// The drawing file that a spreadsheet is made into, in the folder of references: the drawing's name, a dot and the
// spreadsheet's.
FilePath SpreadsheetDrawingFile(const Drawing& host, const FilePath& spreadsheet);

// Each spreadsheet of the drawing whose workbook has changed since it was built shows the workbook as it is now from
// its next walk on, as a regenerate asks of the references.
void RenewChangedSpreadsheets(Drawing& drawing);

}  // namespace zk
