/*
 * Writes a workbook out as a drawing file. ConvertSpreadsheet creates a drawing under a temporary
 * name, with one layer for texts and one for grid lines, and turns each text and segment of the
 * sheet layout into an entity on its layer. The layer records are then put back and the file
 * updated, and only a finished file takes the final name. Code that refers to the result finds its
 * layers through the same two name functions.
 */
#include "text/spreadsheet/sheet_drawing.h"

#include <numbers>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "display/screen.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "text/spreadsheet/messages.h"

namespace zk {
namespace {

constexpr Rgb GridColour{192, 192, 192};
constexpr std::int32_t BoldWeight = 3;

std::optional<TLayerRec> NamedLayer(Drawing& drawing, const std::string& name) {
    auto layer = CreateLayer(drawing);
    if (!layer) return std::nullopt;
    if (!StoreLayerName(*layer, name)) return std::nullopt;
    return *layer;
}

// The layout has already moved a text's x to the left, middle or right anchor of its cell, so this
// flag has to follow the same alignment or the text would stand beside its place.
TTextFlags FlagsOf(TextAlign align) {
    TTextFlags flags;
    switch (align) {
    case TextAlign::Left: flags.horizontal = HorizontalAlign::Left; break;
    case TextAlign::Centre: flags.horizontal = HorizontalAlign::Centre; break;
    case TextAlign::Right: flags.horizontal = HorizontalAlign::Right; break;
    }
    return flags;
}

bool AddTexts(Drawing& drawing, TLayerRec& layer, const std::vector<SheetText>& texts) {
    const TEntityStyleRec style = drawing.Vars().style;
    for (const SheetText& text : texts) {
        TEntityRec ent = DbInitEntity(drawing, EntityKind::Text);
        ent.text.position = text.position;
        // The layout hands over half the text height: a 10 point font has a height of 10 * 32 =
        // 320 and a size of 160.
        ent.text.size = text.size;
        ent.text.flags = FlagsOf(text.align);
        ent.text.content.string = text.text;
        ent.text.content.underline = text.font.underline;
        ent.text.fontName = text.font.name;
        ent.text.trueType = true;
        if (text.font.italic) ent.text.slant = std::numbers::pi / 6;
        // A text in the colour of the drawing area is painted in its style colour, the nearest of the palette.
        ent.text.ttf.fillColour = text.font.colour == ScreenBackground() ? -1 : RGBtoZDRKRGB(text.font.colour);
        // A fresh copy for each text keeps one cell's colour and bold weight from carrying over to
        // the next.
        TEntityStyleRec own = style;
        own.colour = ThePalette().NearestColorNum(text.font.colour);
        if (text.font.bold) own.weight = BoldWeight;
        if (!DbAddEntity(layer, ent, own)) return false;
    }
    return true;
}

bool AddLines(Drawing& drawing, TLayerRec& layer, const std::vector<Segment>& lines) {
    TEntityStyleRec style = drawing.Vars().style;
    style.colour = ThePalette().NearestColorNum(GridColour);
    for (const Segment& segment : lines) {
        TEntityRec ent = DbInitEntity(drawing, EntityKind::Line);
        ent.line = {segment.from, segment.to};
        if (!DbAddEntity(layer, ent, style)) return false;
    }
    return true;
}

}  // namespace

// Only the stem counts: costs.xls gives "costs" and the suffix, whatever its folder.
std::string SheetTextLayerName(const FilePath& spreadsheet) {
    return spreadsheet.stem().string() + GetMsg(msg::SheetTextLayerSuffix);
}

std::string SheetGridLayerName(const FilePath& spreadsheet) {
    return spreadsheet.stem().string() + GetMsg(msg::SheetGridLayerSuffix);
}

Result<> ConvertSpreadsheet(const Workbook& book, const FilePath& spreadsheet, const FilePath& drawingFile,
                            const MeasureLine& measure, const SheetLayoutOptions& options) {
    const Error failed{GetMsg(msg::SpreadsheetNotConverted) + FromUtf8(drawingFile.native())};
    // A workbook without sheets is refused, but one whose sheets are all empty still becomes a
    // drawing, with nothing on its layers.
    if (book.sheets.empty()) return failed;
    FilePath partial = drawingFile;
    partial += ".part";
    {
        // This block ends the drawing's life before its file is renamed below.
        auto file = CreateStoreFile(partial);
        if (!file) return failed;
        auto drawing = NewDrawing(std::move(file));
        if (!drawing) return drawing.error();
        Drawing& sheetDrawing = **drawing;
        auto texts = NamedLayer(sheetDrawing, SheetTextLayerName(spreadsheet));
        auto grid = texts ? NamedLayer(sheetDrawing, SheetGridLayerName(spreadsheet)) : std::nullopt;
        // The second layer was linked in after the first, whose record is read again.
        if (grid) texts = GetLayerChecked(sheetDrawing, texts->addr);
        const SheetLayout layout = LayoutWorkbook(book, measure, options);
        // The grid layer is tried for only once the text layer exists, so testing it covers the
        // making of both.
        const bool made =
            grid && AddTexts(sheetDrawing, *texts, layout.texts) && AddLines(sheetDrawing, *grid, layout.lines);
        if (made) {
            DbPutLayer(*texts);
            DbPutLayer(*grid);
        }
        if (!made || !UpdateDrawingFile(sheetDrawing)) {
            drawing->reset();
            (void)RemoveFile(partial);
            return failed;
        }
    }
    (void)RemoveFile(drawingFile);
    // The removal above may find no older file, as on a first conversion, so its result is ignored
    // and the rename alone decides.
    if (const Result<> renamed = RenameFile(partial, drawingFile); !renamed) {
        (void)RemoveFile(partial);
        return renamed.error();
    }
    return {};
}

}  // namespace zk
