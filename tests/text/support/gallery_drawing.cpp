/*
 * Fills the current drawing with one example of many kinds of entity, laid out in a grid, and
 * returns each one's name, address and cell. FillWithGallery sets the drawing up and then calls
 * the Hang functions in turn. Each of them makes its entities around the point Easel and passes
 * them to one Showroom, which moves them to the next free cell. Cells and colours follow from the
 * number of items hung so far, so an example put in or taken out shifts those after it. Image and
 * reference files are written to the given folder, where the drawing's own path is set too.
 */
#include "text/support/gallery_drawing.h"

#include "display/support/gallery.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/figures.h"

namespace zk::test {
namespace {

using enum EntityKind;

// Everything is made around this point, as the exhibits are, and then moved to its cell.
constexpr Point Easel{400, 400};
// The largest basic figures, Square and Disc, are 260 across, which leaves 40 free on each side of
// a cell.
constexpr double CellSize = 340;
constexpr int Columns = 14;
constexpr double LetterSize = 24;

// Keeps the list of what has been hung; its length is the only record of which cell comes next.
class Showroom {
public:
    // The entity must already be stored in the drawing, as it is moved and then updated in place
    // and its address is kept.
    void Hang(std::string name, TEntityRec stored) {
        const int place = static_cast<int>(items.size());
        // Cells fill from left to right, and rows go downwards: item 15 is in column 1 of row 1,
        // with its centre at (340, -340).
        const Point centre = Point{1.0 * (place % Columns), -1.0 * (place / Columns)} * CellSize;
        MoveEntity(stored, centre - Easel, Hatch::Follows);
        EXPECT_TRUE(ent_update(stored)) << name;

        const Point half{CellSize / 2, CellSize / 2};
        items.push_back({std::move(name), stored.addr, {centre - half, centre + half}});
        // Sets the colour of the entity made next, not of this one, whose colour was fixed when it
        // was added. The colours run from 10 to 15 and start again.
        CurrentDrawing().Vars().style.colour = 10 + place % 6;
    }

    std::vector<GalleryItem> items;
};

// Square and Disc share their centre, Easel, and their width, so either can carry a fill or hatch
// and fit the same cell.
TEntityRec Square() { return PolygonFigure({{270, 270}, {530, 270}, {530, 530}, {270, 530}}); }
TEntityRec Disc() { return ArcFigure({Easel, 130}, {0, TwoPi}); }

TEntityRec Lettered(EntityKind kind, Point at) {
    TEntityRec ent = InitEntity(kind);
    ent.text.position = at;
    ent.text.size = LetterSize;
    return ent;
}

void HangLineTypes(Showroom& room) {
    for (const std::string& name : GetLoadedLines(CurrentDrawing(), {.withFiles = true})) {
        // The line type and spacing are taken from the current style when the line is added, so
        // both overrides have to be in force before Added runs.
        const Override type(CurrentDrawing().Vars().style.lineType, LoadLineType(CurrentDrawing(), name));
        const Override spacing(CurrentDrawing().Vars().style.spacing, 60.0);
        room.Hang("line type " + name, Added(LineFigure({280, 300}, {520, 500})));
    }
}

void HangHatches(Showroom& room) {
    for (const std::string& name : HatchPatternLibrary().Names()) {
        EXPECT_TRUE(LoadHatchPattern(CurrentDrawing(), name));
        // The number of items hung so far picks the shape, so neighbouring patterns alternate
        // between a disc and a square.
        TEntityRec ent = Added(room.items.size() % 2 ? Square() : Disc());
        // A sixth of the pattern's default scale, so that a figure 260 across shows several
        // repeats. The pattern is loaded into the drawing first, since the lookup here searches
        // the drawing and value() throws when it finds nothing.
        const double scale = FindHatchPattern(CurrentDrawing(), name).value().defaults.scale / 6;
        EXPECT_TRUE(StoreHatchDefinition(ent, {.scale = scale, .pattern = std::string_view(name)}, HatchFollowsOrigin));
        room.Hang("hatch " + name, ent);
    }
}

// 200 by 100 pixels: red on the left, and blue on the right.
std::string FlagImage() {
    // A PCX file begins with a header of 128 bytes. The corners in it are inclusive, so 0xC7 = 199
    // and 99 mean 200 by 100 pixels, stored without compression.
    std::string pcx(128, 0);
    pcx.replace(0, 12, {10, 5, 0, 8, 0, 0, 0, 0, '\xC7', 0, 99, 0});
    // Three colour planes of 0xC8 = 200 bytes per row.
    pcx.replace(65, 2, {3, '\xC8'});
    const std::string full(100, '\xFF');
    // A row holds its red, green and blue planes one after the other, 600 bytes in all. Red is
    // full in its first 100 bytes and blue in its last 100; the 400 zeros between them are the
    // rest of red, all of green and the start of blue.
    for (int row = 0; row < 100; ++row) pcx += full + std::string(400, 0) + full;
    return pcx;
}

void HangFills(Showroom& room, const TempDir& folder) {
    const auto hang = [&](std::string name, const TEntityRec& figure, const TFillRec& fill) {
        TEntityRec ent = Added(figure);
        TAttribRec attribute = FillAttributeFromSettings(CurrentDrawing(), fill);
        attribute.visible = true;
        EXPECT_TRUE(SetEntityFill(ent, attribute));
        room.Hang(std::move(name), ent);
    };
    // Runs through the enumeration by number, DiagonalCross included, so a pattern placed after
    // that one would not be shown.
    for (std::int16_t pattern = 0; FillPattern{pattern} <= FillPattern::DiagonalCross; ++pattern) {
        hang("fill " + std::to_string(pattern), pattern % 2 ? Square() : Disc(), {4, 15, FillPattern{pattern}});
    }
    // The file has to exist before a fill names it. The fills give the bare file name, which lies
    // in the same folder as the path set for the drawing.
    folder.Write("flag.pcx", FlagImage());
    hang("image", Square(), {.isImage = true, .imageFile = "flag.pcx"});
    hang("stretched image", Disc(), {.isImage = true, .keepAspect = false, .imageFile = "flag.pcx"});

    // The colour is given as red, green and blue values here, where Hang sets palette numbers.
    const Override orange(CurrentDrawing().Vars().style.colour, RGBtoZDRKRGB({255, 128, 0}));
    room.Hang("direct colour", Added(Disc()));
}

void HangArrows(Showroom& room) {
    // The last arrow style draws a symbol, so the symbol it is given by name must be defined
    // before the loop.
    SymbolWith("barb", {LineFigure({0, 0}, {-40, 20})});
    for (int style = 0; ArrowStyle{style} <= ArrowStyle::Symbol; ++style) {
        const Arrowhead head{ArrowStyle{style}, LetterSize, 1, 2, 2, 3, static_cast<std::uint8_t>(style % 2), 1};
        const TEntityRec shaft = ChainFigure({{{300, 300}}, {{360, 440}}, {{500, 440}}});
        room.Hang("arrowhead " + std::to_string(style), Exhibit{.ent = WithArrowhead(shaft, head, "barb")}.Add());
    }
}

void HangDimensions(Showroom& room) {
    using Style = DimensionVars&;
    const std::pair<const char*, void (*)(Style)> styles[] = {
        {"ticks", [](Style) {}},
        {"open arrows", [](Style s) { s.terminators.kind = Terminator::Arrow; }},
        {"filled arrows", [](Style s) { s.terminators = {.kind = Terminator::Arrow, .size = 1, .filled = true}; }},
        {"dots", [](Style s) { s.terminators = {.kind = Terminator::Dot, .filled = true}; }},
        {"text in line", [](Style s) { s.text.aboveLine = false; }},
        {"level text", [](Style s) { s.text.horizontalInside = true; }},
        {"tolerances", [](Style s) { s.tolerance = {.show = true, .plus = 64, .minus = 32}; }},
        {"limits", [](Style s) { s.tolerance = {.showLimits = true, .plus = 8, .minus = 4}; }},
        {"DIN", [](Style s) { s.lines.din = true; }},
        {"TrueType", [](Style s) { s.text = {"Arial", FontKind::TrueType, s.text.size, 1, 0, 1, 15, s.text.gap}; }},
    };
    DimensionVars& vars = CurrentDrawing().Vars().dims;
    for (const auto& [name, apply] : styles) {
        // Each pass starts from a whole new set of variables, so what one style changes does not
        // carry over into the next. The order matters: the base set, then the style's change, then
        // calcdim, which makes the dimension from the variables in force.
        const Override small(vars, DimensionVars{.text = {.size = 12, .gap = 6},
                                                 .lines = {.firstOffset = 8, .secondOffset = 8, .extension = 12}});
        apply(vars);
        room.Hang(std::string("dimension with ") + name, Added(calcdim({300, 290}, {540, 360}, {380, 420})));
    }
}

void HangTexts(Showroom& room) {
    for (const bool trueType : {false, true}) {
        TEntityRec text = Lettered(Text, {280, 350});
        text.text.content = {.underline = true, .string = "Living room"};
        text.text.angle = radians(20);
        text.text.trueType = trueType;
        if (trueType) text.text.fontName = "Arial";
        room.Hang(trueType ? "TrueType text" : "vector text", Added(text));
    }

    TEntityRec field = Added(Lettered(AttribText, {300, 400}));
    EXPECT_TRUE(WriteTextBlock(CurrentDrawing(), field.text.field.tag, "ROOM"));
    room.Hang("attribute text", field);
}

void HangParagraphs(Showroom& room) {
    // A centred paragraph is placed at x = 400 with a width of 150, and a left-aligned one at 250
    // with a width of 300, so that it runs from 250 to 550. Both are thus balanced about Easel.
    const auto hang = [&](std::string name, EntityKind kind, std::string content, HorizontalAlign align, bool filled) {
        const bool centred = align == HorizontalAlign::Centre;
        room.Hang(std::move(name),
                  AddParagraph(kind, std::move(content), {centred ? 400.0 : 250, 550}, [&](auto& text) {
                      text.Lettering().size = 20;
                      text.Parameters().margin = 12;
                      text.Parameters().frame = true;
                      text.Parameters().frameFilled = filled;
                      text.Parameters().frameStyle.colour = 9;
                      text.Parameters().flags.horizontal = align;
                      text.SetWidth(centred ? 150 : 300);
                  }));
    };
    const std::string note = "Verify all dimensions on site.\\PDo not scale from this drawing.";
    hang("plain text", PlainText, note, HorizontalAlign::Left, false);
    hang("filled plain text", PlainText, note, HorizontalAlign::Centre, true);
    // The raw string keeps the backslashes of the formatting codes. Braces limit a change of
    // height, font, colour or spacing to the text inside them, and the two \S codes stack a
    // fraction, one with a slash and one with a number sign.
    hang("rich text", RichText,
         R"({\H1.5x;\f|b1;Notes}\PUse {\C2;\f|i1;dry} {\T1.5;studs} at 16{\H0.7x;\S1/2;} or 3{\H0.7x;\S3#4;} in.)",
         HorizontalAlign::Left, false);
}

// The box cuts into the figure on purpose: of one that spans 270 to 530 both ways, x from 340 and
// y up to 450 remain. The changed copy is returned, so callers go on with that one.
TEntityRec Clipped(TEntityRec reference) {
    EXPECT_TRUE(AddAtrToChain(reference, IntegerAttrib(XClipOnAttrib, 1)));
    EXPECT_TRUE(SetXClipBox(reference, {{340, 250, -100}, {550, 450, 100}}));
    return reference;
}

// The figures go to the TestDrawing that lives in this function, not to the gallery, and are saved
// from it before it is destroyed.
FilePath WriteDrawing(const TempDir& folder, const std::string& name, FunctionRef<void()> fill) {
    TestDrawing drawing;
    fill();
    const std::vector<std::byte> bytes = drawing.Save();
    folder.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return folder / name;
}

void HangReferences(Showroom& room, const TempDir& folder) {
    const TSymbolRec chair = SymbolWith("chair", {ArcFigure({{}, 30}, {0, Pi}), LineFigure({-30, 0}, {30, 0})});
    TSymbolRec table = SymbolWith("table", {ArcFigure({{}, 70}, {0, TwoPi})});
    for (int seat = 0; seat < 4; ++seat) {
        // The four chairs stand a quarter turn apart. Their distance of 85 clears the table's
        // radius of 70. The two matrices do not commute: a chair carried out and then turned goes
        // round the table, while one turned first would stay on the same side.
        AddToSymbol(table, ReferenceTo(chair, settran({0, 85}) * setrotate(seat * HalfPi, Axis::Z)));
    }
    // The symbols are drawn around the origin, so the reference carries them to Easel.
    room.Hang("nested symbol", Added(ReferenceTo(table, settran(Easel))));
    room.Hang("clipped symbol", Clipped(Added(ReferenceTo(table, settran(Easel)))));

    const FilePath column = WriteDrawing(folder, "column.qaf", [] { Added(Disc()); });
    // The column's file is written first, because the bay refers to it. At 0.7 about Easel the
    // disc's radius shrinks from 130 to 91 and it stands well inside the square.
    const FilePath bay = WriteDrawing(folder, "bay.qaf", [&] {
        Added(Square());
        AddXRef(column, setscale_about(Easel, {0.7, 0.7, 0.7}));
    });
    room.Hang("nested xref", AddXRef(bay, {}));
    room.Hang("clipped xref", Clipped(AddXRef(bay, {})));
}

}  // namespace

TEntityRec AddXRef(const FilePath& file, const Matrix& matrix) {
    TEntityRec xref = InitEntity(XRef);
    xref.matrix = matrix;
    // The chain stops at the first step that fails: the entity is stored, the file's name is
    // attached to it, and the entity is updated with that attribute.
    EXPECT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(file)) && ent_update(xref));
    // A default XRefTrouble means that the file loaded without trouble; the layer attributes are
    // added after that.
    EXPECT_EQ(LoadXRef(xref), XRefTrouble());
    AddAllXRefLayerAttrs(xref);
    return xref;
}

std::vector<GalleryItem> FillWithGallery(const TempDir& folder) {
    Drawing& drawing = CurrentDrawing();
    drawing.SetPath(folder / "gallery.qaf");
    LoadDrawingPalette(drawing, PaletteChoice::Configured);
    drawing.Vars().z = {};
    drawing.Vars().xrefs.nestingOff = false;

    Showroom room;
    for (const Exhibit& exhibit : Gallery()) {
        // Dimensions among the exhibits are passed over; those in the gallery come from
        // HangDimensions.
        if (exhibit.ent.kind != Dimension) room.Hang(exhibit.name, exhibit.Add());
    }
    HangLineTypes(room);
    HangHatches(room);
    HangFills(room, folder);
    HangArrows(room);
    HangDimensions(room);
    HangTexts(room);
    HangParagraphs(room);
    HangReferences(room, folder);
    // A member of a local object is not moved by a plain return, which would copy the list.
    return std::move(room.items);
}

}  // namespace zk::test
