// make-furniture FOLDER TEMPLATES: writes the furniture that the program comes with, a symbol file for each piece drawn
// in plan to its usual size in millimetres, into FOLDER, and a template of them all into TEMPLATES, where the template
// dialog opens. Each piece's base point is its lower left corner, and its "Item" field names it, as the field of a symbol
// that New Symbols files does, so that a report can count the pieces by name. Beside it goes an empty template of rooms,
// whose symbols get an area field for the report of rooms and their areas.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scratch_profile.h"
#include "base/units/formats.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/create/create_symbol.h"
#include "symbols/templates/template_files.h"

namespace zk {
namespace {

constexpr double Millimetre = UnitsPerInch / 25.4;

Point Mm(double x, double y) { return {x * Millimetre, y * Millimetre, 0}; }

void Line(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    if (!ent_add(line)) throw std::runtime_error("A line could not be added.");
}

void Rectangle(double left, double bottom, double right, double top) {
    const Point corners[] = {Mm(left, bottom), Mm(right, bottom), Mm(right, top), Mm(left, top)};
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4]);
}

// Counter-clockwise from the start, in degrees.
void Arc(Point centre, double radiusMm, double startDegrees, double endDegrees) {
    TEntityRec arc = InitEntity(EntityKind::Arc);
    const double toRadians = std::numbers::pi / 180;
    arc.arc.centre = centre;
    arc.arc.radius = radiusMm * Millimetre;
    arc.arc.startAngle = startDegrees * toRadians;
    arc.arc.endAngle = endDegrees * toRadians;
    if (!ent_add(arc)) throw std::runtime_error("An arc could not be added.");
}

// A double bed of 1600 by 2000, its head at the top, with two pillows and the turned-down sheet.
void Bed() {
    Rectangle(0, 0, 1600, 2000);
    Rectangle(100, 1600, 750, 1900);
    Rectangle(850, 1600, 1500, 1900);
    Line(Mm(0, 1450), Mm(1600, 1450));
    Line(Mm(0, 1300), Mm(1600, 1450));
}

// A dining table for six, 1800 by 900.
void Table() { Rectangle(0, 0, 1800, 900); }

// A chair 450 wide and 500 deep, facing down the page: its seat rounded at the front, its back behind.
void Chair() {
    Line(Mm(0, 500), Mm(450, 500));
    Line(Mm(0, 420), Mm(450, 420));
    Line(Mm(0, 500), Mm(0, 50));
    Line(Mm(450, 500), Mm(450, 50));
    Line(Mm(50, 0), Mm(400, 0));
    Arc(Mm(50, 50), 50, 180, 270);
    Arc(Mm(400, 50), 50, 270, 360);
}

// A three-seat sofa of 2000 by 900: its back at the top, its arms at the sides and three cushions.
void Sofa() {
    Rectangle(0, 0, 2000, 900);
    Line(Mm(0, 700), Mm(2000, 700));
    Line(Mm(200, 0), Mm(200, 700));
    Line(Mm(1800, 0), Mm(1800, 700));
    Line(Mm(733, 0), Mm(733, 700));
    Line(Mm(1267, 0), Mm(1267, 700));
}

// A wardrobe 1200 wide and 600 deep, its two doors at the bottom, as a plan crosses a cupboard.
void Wardrobe() {
    Rectangle(0, 0, 1200, 600);
    Line(Mm(0, 0), Mm(1200, 600));
    Line(Mm(0, 600), Mm(1200, 0));
}

struct Piece {
    const char* name;
    const char* item;  // as a schedule names it
    void (*draw)();
};

constexpr Piece Pieces[] = {{"bed", "Bed", Bed},
                            {"table", "Table", Table},
                            {"chair", "Chair", Chair},
                            {"sofa", "Sofa", Sofa},
                            {"wardrobe", "Wardrobe", Wardrobe}};
constexpr const char* TemplateName = "Furniture.ztm";
constexpr const char* RoomsTemplateName = "Rooms.ztm";
constexpr const char* AreaField = "$Area";  // a real field
constexpr int TemplateColumns = 3;
constexpr int TemplateRows = 2;

void WritePiece(const Piece& piece, const FilePath& folder) {
    piece.draw();
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    auto symbol = CreateSymbolFromEntities(all, {}, piece.name, {.deleteSources = true});
    if (!symbol) throw std::runtime_error(std::string("No symbol was made of the ") + piece.name + ".");
    if (!AddAtrToChain(*symbol, TextAttrib("Item", piece.item)))
        throw std::runtime_error(std::string("The ") + piece.name + " has no room for its name.");
    sym_update(*symbol);
    const FilePath file = folder / (std::string(piece.name) + ".zsy");
    if (WriteSymbolFile(*symbol, file) != WriteOutcome::Written)
        throw std::runtime_error("The symbol file " + file.string() + " could not be written.");
    DeleteSymbol(*symbol);
}

int Make(const FilePath& folder, const FilePath& templates) {
    const ScratchProfile profile("make-furniture");
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(templates);
    const FilePath scratch = folder / "furniture-scratch.qaf";
    Drawing& drawing = *OpenOrCreateDrawing(scratch, OpenIntent::New);
    TemplateFile furniture = NewTemplate(TemplateColumns, TemplateRows);
    furniture.freeText = "Furniture";
    for (const Piece& piece : Pieces) {
        WritePiece(piece, folder);
        // Found in the symbol folder, wherever the template lies.
        furniture.entries.push_back(folder.filename().string() + "/" + piece.name);
    }
    ReleaseDrawing(drawing, CloseMode::Discard);
    std::filesystem::remove(scratch);
    if (const Result<> written = WriteTemplateFile(templates / TemplateName, furniture); !written)
        throw std::runtime_error(written.error().text);
    TemplateFile rooms = NewTemplate(TemplateColumns, TemplateRows);
    rooms.freeText = "Rooms";
    rooms.fields = {AreaField};
    if (const Result<> written = WriteTemplateFile(templates / RoomsTemplateName, rooms); !written)
        throw std::runtime_error(written.error().text);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zk

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("Usage: make-furniture FOLDER TEMPLATES");
    return zk::Make(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2]));
} catch (const std::exception& failure) {
    std::fprintf(stderr, "make-furniture: %s\n", failure.what());
    return EXIT_FAILURE;
}
