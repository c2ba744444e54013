/*
 * Shows a spreadsheet in a host drawing as a reference to a second drawing, converted from the
 * workbook and kept in the swap folder. Choosing a file stores its name and clears the object's
 * geometry; Build then converts the workbook if its file is newer than the converted drawing, and
 * places the reference by the object's two points. File times are the only link between workbook
 * and conversion, and RenewChangedSpreadsheets uses the same test to mark objects for rebuilding.
 * The object carries its own lettering, which can replace the workbook's fonts during conversion.
 */
#include "text/spreadsheet/spreadsheet_object.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/properties/messages.h"
#include "kernel/model/properties/property_items.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/font_outlines.h"
#include "text/messages.h"
#include "text/spreadsheet/messages.h"
#include "text/spreadsheet/sheet_drawing.h"
#include "text/spreadsheet/workbook.h"
#include "text/ui/font_dialog.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

constexpr std::string_view GeneralSection = "General";
constexpr std::string_view DrawingFontKey = "Excel Uses Drawing Font";
// The layout multiplies points by 32 again, so a text size of 320 becomes 10 points here and a
// text height of 320 there.
constexpr double PointsOfOwnFont = 1.0 / UnitsPerPoint;  // the drawing's text size is in drawing units
constexpr double StandInAdvance = 0.6;                   // of a character, in ems, where no family is installed

// The outlines of each family and weight that a sheet was measured in, loaded once.
const FontOutlines* OutlinesOf(const SheetFont& font) {
    // A family that fails to load is kept as an empty entry, so it is not tried again. Map entries
    // stay where they are when others are added, so the pointers returned remain valid. Italic is
    // not part of the key: a slanted text is measured like an upright one.
    static std::map<std::pair<std::string, bool>, std::optional<FontOutlines>> loaded;
    const auto key = std::pair(font.name, font.bold);
    auto found = loaded.find(key);
    if (found == loaded.end()) {
        found =
            loaded.emplace(key, LoadFontOutlines(font.name, font.bold ? FontWeight::Bold : FontWeight::Normal)).first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace

// Adds up the advances byte by byte and scales the sum by the text height. Without outlines, five
// characters at a height of 320 measure 5 * 0.6 * 320 = 960.
double MeasureSheetLine(std::string_view line, const SheetFont& font, double textHeight) {
    const FontOutlines* outlines = OutlinesOf(font);
    double ems = 0;
    for (const char c : line) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        ems += outlines ? (*outlines)[static_cast<unsigned char>(c)].advance : StandInAdvance;
    }
    return ems * textHeight;
}

// A host plan and a spreadsheet costs.xls give plan.costs.qaf; a host that has no path yet counts
// as "drawing". Build and WorkbookChanged must both get the name from here, or the time test would
// look at another file than the one converted.
FilePath SpreadsheetDrawingFile(const Drawing& host, const FilePath& spreadsheet) {
    const FilePath folder = GetPathDir(PathEntry::Swap, CreateFolder::Yes);
    const std::string base = host.Path().empty() ? std::string("drawing") : host.Path().stem().string();
    return folder / (base + "." + spreadsheet.stem().string() + ".qaf");
}

// A point prompt gives points in the drawing's coordinates in every view, so only the height is the spreadsheet's.
Point PlacementPoint(Point picked, bool base) {
    const ElevationVars& z = CurrentDrawing().Vars().z;
    picked.z = base ? z.base : z.height;
    return picked;
}

TZKXLS::TZKXLS(const ObjectOrigin& origin) : TZKEntityObj(origin) {
    AddStreamObject(settings_);
    AddStreamObject(fileName_);
    AddStreamObject(fontName_);
    Points().SetClosable(false);
    ResetTextSettings();
}

// Copies the drawing's current style into the object, so later changes of that style do not reach
// it until this runs again.
void TZKXLS::ResetTextSettings() {
    const Drawing& drawing = Owner();
    TakeLettering(GetCurrentTextStyle(drawing, true, true), drawing.Vars().text.trueType);
    settings_.value.flags = drawing.Vars().text.flags;
}

// The text flags are left alone, because the font dialog's style does not carry them;
// ResetTextSettings sets them itself.
void TZKXLS::TakeLettering(const TTextStyleRec& style, const TTFProperties& trueType) {
    SpreadsheetSettings& own = settings_.value;
    fontName_.value = style.fontName;
    own.fontKind = style.fontKind;
    own.size = style.size;
    own.slant = style.slant;
    own.weight = style.weight;
    own.trueType = trueType;
}

// With fewer than two points the dialog works on the drawing's current text style, which the
// object then copies afresh. Once both are set, it edits the object's own lettering and the
// drawing's style is only the starting record that the object's values overwrite.
void TZKXLS::EditTextSettings() {
    Drawing& drawing = Owner();
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
    if (Points().Count() < 2) {
        TTFProperties trueType = drawing.Vars().text.trueType;
        if (RunFontDialog(FontDialogMode::CurrentText, style, trueType)) ResetTextSettings();
        return;
    }
    const SpreadsheetSettings& own = settings_.value;
    style.fontName = fontName_.value;
    style.fontKind = own.fontKind;
    style.size = own.size;
    style.slant = own.slant;
    style.weight = own.weight;
    TTFProperties trueType = own.trueType;
    if (!RunFontDialog(FontDialogMode::Object, style, trueType)) return;
    TakeLettering(style, trueType);
    ClearGeometry(Clearing::Stale);
}

bool TZKXLS::ChooseSpreadsheetFile() {
    if (Points().Count() == 0) return false;
    const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Open,
                                           .title = GetMsg(msg::SpreadsheetFileTitle),
                                           .filter = GetMsg(msg::SpreadsheetFileFilter),
                                           .extension = GetMsg(msg::SpreadsheetFileExtension),
                                           .folder = GetPathDir(PathEntry::Spreadsheets, CreateFolder::Yes),
                                           .plain = true});
    if (choice.names.empty()) return false;
    const FilePath& chosen = choice.names.front();
    // Read here only to find out whether it can be read: the workbook is dropped, and Build reads
    // the file again. On failure the former file name stays.
    if (const Result<Workbook> book = ReadWorkbook(chosen, ','); !book) {
        wrterr(book.error().text);
        return false;
    }
    SetFileName(chosen.string());
    // The next file dialog opens in this folder.
    SetPathDir(chosen.parent_path(), PathEntry::Spreadsheets);
    ClearGeometry(Clearing::Stale);
    return true;
}

// Codes other than 1 succeed without doing anything; with 1, a cancelled or unreadable choice
// gives false, though the lettering has been reset by then.
bool TZKXLS::Refresh(int code) {
    if (code != 1) return true;
    ResetTextSettings();
    return ChooseSpreadsheetFile();
}

void TZKXLS::FillContextMenu(TZDRKMenuList& list) {
    AddMenuItemValue(list, msg::OwnTextSettingsRow, &settings_.value.ownTextSettings, {});
    AddEntityMenuItemEx(
        list, msg::FontNameCaption, msg::EditButton, [this](const TZDRKMenuItem&) { return GetOwnTextSettings(); },
        [this](TZKEntityObj*, TZDRKMenuItem&) { EditTextSettings(); }, this);
    AddEntityMenuItemEx(
        list, msg::SpreadsheetFileRow, msg::EditButton, {},
        [this](TZKEntityObj*, TZDRKMenuItem&) { ChooseSpreadsheetFile(); }, this);
}

// Empty options leave each cell its workbook font. Otherwise one font stands in for all of them,
// so the cells' own bold, underline and colour are not shown either. Whatever the slant's angle,
// it only switches italic on.
SheetLayoutOptions TZKXLS::LayoutOptions() const {
    const bool drawingFont = Read_Ini_Bool(GeneralSection, DrawingFontKey, false);
    if (!GetOwnTextSettings() && !drawingFont) return {};
    const SpreadsheetSettings& own = settings_.value;
    return {.ownFont = SheetFont{.name = fontName_.value.empty() ? DefaultTrueTypeFontName() : fontName_.value,
                                 .points = own.size * PointsOfOwnFont,
                                 .bold = own.weight > 1,
                                 .italic = own.slant != 0}};
}

// If the search finds nothing, the stored name is returned as it is, so the path may name no
// existing file.
FilePath TZKXLS::SheetFile() const {
    FilePath sheet(FileName());
    if (const auto located = LocateXRefFile(Owner(), sheet)) sheet = *located;
    return sheet;
}

// A workbook that cannot be inspected counts as unchanged, which keeps an earlier conversion in
// use. A missing conversion counts as changed, equal times do not.
bool TZKXLS::WorkbookChanged() const {
    if (Points().Count() != 2) return false;
    const FilePath sheet = SheetFile();
    const auto sheetInfo = InspectFile(sheet);
    const auto madeInfo = InspectFile(SpreadsheetDrawingFile(Owner(), sheet));
    return sheetInfo && (!madeInfo || madeInfo->modified < sheetInfo->modified);
}

void TZKXLS::Build(TWalkContext&) {
    if (Points().Count() != 2) return;
    Drawing& host = Owner();
    const FilePath sheet = SheetFile();
    const FilePath drawingFile = SpreadsheetDrawingFile(host, sheet);

    if (WorkbookChanged()) {
        const Result<Workbook> book = ReadWorkbook(sheet, ',');
        // Without the drawing file an outdated sheet is not shown as current, and WorkbookChanged
        // stays true, so the next build tries again.
        if (!book || !ConvertSpreadsheet(*book, sheet, drawingFile, MeasureSheetLine, LayoutOptions())) {
            (void)RemoveFile(drawingFile);
        }
    }

    const Point first = Points().GetPoint(0);
    const Point second = Points().GetPoint(1);
    TEntityRec xref = DbInitEntity(Geometry().Store(), EntityKind::XRef);
    // The first point gives the place and the second only the direction: from (0, 0), both (100,
    // 100) and (200, 200) turn the sheet by 45 degrees, and neither scales it.
    xref.matrix = cattran(setrotate(angle(first, second), Axis::Z), first);
    if (!AddGeometryEntity(xref, GetStyle())) return;
    // LoadXRef is given nothing but the entity, so the file's name has to be attached before it.
    PutAttrib(xref, XRefFileAttribute(drawingFile));
    if (FileExists(drawingFile)) (void)LoadXRef(xref);
    // Clears the layer list, so that it holds just the two layers added below.
    DelAtrsNamed(xref, XRefLayerAttrib);
    // The grid takes the spreadsheet's colour, so that it can be told from the drawing's own lines.
    const std::string gridLayer = SheetGridLayerName(sheet);
    if (AddXRefLayerAttr(xref, SheetTextLayerName(sheet)) && AddXRefLayerAttr(xref, gridLayer)) {
        if (auto listed = FindXRefLayerAttr(xref, gridLayer)) {
            SetXRefLayerHilite(*listed, {.on = true, .colour = GetStyle().colour});
            atr_update(*listed);
        }
    }
    DbWriteEntity(xref, xref.addr);
}

// Only marks the objects; the conversion itself waits for Build, which repeats the time test.
void RenewChangedSpreadsheets(Drawing& drawing) {
    TSmartEntityObjectList& objects = ObjectIndex(drawing);
    for (const Handle<TZKEntityObj>& object : objects.Objects()) {
        const auto* spreadsheet = dynamic_cast<const TZKXLS*>(object.get());
        if (spreadsheet && spreadsheet->WorkbookChanged()) objects.InvalidateEntity(spreadsheet->EntityAddr());
    }
}

}  // namespace zk
