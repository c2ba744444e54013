// From a text object's content to the entities that show it.
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/readable.h"
#include "kernel/model/texts/true_type.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/hooks.h"
#include "text/objects/text_object.h"

namespace zk {
namespace {

// The scale is that of the drawing on show, which need not be the one that holds the text.
double EnlargementOf(const TEntityRec& ent, ScaleOf scale) {
    Drawing* viewer = FindCurrentDrawing();
    // Falls back on the entity's own drawing when none is on show. A text that is not plot-sized
    // keeps its size.
    return ent.plotSized ? ScaleByDrawingScale(viewer ? *viewer : *ent.drawing, 1, scale) : 1;
}

Point CentreOf(const TextCorners& box) { return pnt_mean(box.baseStart, box.topEnd); }

void Attach(TEntityRec& generated, TAttribRec attribute) {
    // The entity is already stored when it gets its attribute, so its header is stored again to
    // keep the link to the chain.
    if (AddAtrToChain(generated, attribute)) StoreEntityHeaderNoUndo(generated);
}

}  // namespace

// Turns about the layout's origin first and then moves. With a quarter turn and the insertion
// point at (10, 0), the layout's (5, 0) goes to (0, 5) and then to (10, 5).
Matrix TZKRTFText::LayoutMatrix() const { return setrotate(Parameters().angle, Axis::Z) * settran(Insertion()); }

TextLayout TZKRTFText::LayOut(double enlargement, TextPurpose purpose) const {
    const TextObjectParameters& block = Parameters();
    const TextObjectLettering& lettering = Lettering();
    TRTFText text =
        TRTFText::Parse(GetContent(), {GetFontName(), lettering.fontKind}, lettering.size, GetStyle().colour);
    for (auto& [string, format] : text.runs) {
        // Done before the layout, because the expanded string decides how long the line gets.
        if (const auto& expand = Hooks().expandTextTokens)
            string = expand(Owner(), string, StampContext::Drawing, purpose == TextPurpose::Plot);
        // Heights, width and margin all take the same factor, so the proportions of the block stay
        // as they are. The line factor is a ratio and is left alone.
        format.height *= enlargement;
        if (!block.plain) continue;
        format.slant = lettering.slant;
        format.aspect = lettering.aspect;
        format.weight = lettering.weight;
    }

    // A width of 30 gives a centred text 60 to wrap in, and any other 30. A width of 0 stays 0
    // either way.
    const double sides = block.flags.horizontal == HorizontalAlign::Centre ? CentredSides : 1;
    return LayoutTextObject(text.runs, {.width = sides * Width() * enlargement,
                                        .margin = block.margin * enlargement,
                                        .lineFactor = block.lineFactor,
                                        .horizontal = block.flags.horizontal,
                                        .vertical = block.flags.vertical});
}

TextCorners TZKRTFText::GetTextCorners() const {
    // An object that has no entity address yet is measured without enlargement.
    const auto ent = EntityAddr() ? DbGetEntity(Owner(), EntityAddr(), ObjectLoad::None) : std::nullopt;
    const double enlargement = ent ? EnlargementOf(*ent, ScaleOf::Plot) : 1;
    return LayOut(enlargement, TextPurpose::Screen).frame.Transformed(LayoutMatrix() * Placement());
}

// A text that is kept level or readable turns or flips by itself when it is drawn, on the spot. So that the paragraph
// does the same as a whole, its pieces are put where that would take them.
void TZKRTFText::Build(TWalkContext& context) {
    if (Points().Count() != 1) return;
    const TEntityRec& owner = context.owner;
    const bool plotting = context.pipe.plotOutput;
    // The bool becomes the purpose directly, which relies on true converting to TextPurpose::Plot.
    const TextLayout layout =
        LayOut(EnlargementOf(owner, plotting ? ScaleOf::View : ScaleOf::Plot), TextPurpose{plotting});

    Matrix place = LayoutMatrix();
    Matrix flip;
    if (owner.fixedText) {
        // Takes out the matrix's rotation in advance: with 30 degrees in the matrix and an own
        // angle of 20, the block is put at -10 and ends up at 20.
        place *= setrot_about(Insertion(), Axis::Z, -mat_rotangle(context.matrix));
    } else if (owner.keepReadable) {
        // The flip is about the centre of the whole block, not of a single piece. Fixed text goes
        // first, so a text with both settings gets no flip.
        flip = ReadableFlip(CentreOf(layout.frame.Transformed(place)), Parameters().angle, context.matrix);
    }

    if (HasFrame()) AddFrame(layout.frame.Transformed(place));  // first, so that its fill lies behind
    const TEntityStyleRec style = GetStyle();
    for (TextPiece piece : layout.pieces) {
        piece.start = xform_pnt(piece.start, place);
        TEntityRec text = TextOf(piece);
        if (!mat_isident(flip)) {
            const Point centre = CentreOf(txt_corners(text));
            // Moves the piece by as much as its centre moves, and leaves its angle to the drawing
            // of the text. With a half turn about (10, 0), a piece from 2 to 6 has its centre go
            // from 4 to 16, so it starts at 14 and turns there on the spot.
            text.text.position = piece.start + xform_pnt(centre, flip) - centre;
        }
        AddText(text, piece.format, style);
    }
    for (const Segment& bar : layout.bars) {
        TEntityRec line = DbInitEntity(Geometry().Store(), EntityKind::Line);
        // Lines do not flip by themselves when drawn, so their ends take the full flip here.
        line.line = {xform_pnt(bar.from, place * flip), xform_pnt(bar.to, place * flip)};
        AddGeometryEntity(line, style);
    }
}

TEntityRec TZKRTFText::TextOf(const TextPiece& piece) {
    const TMTextFormatRec& format = piece.format;
    TEntityRec ent = DbInitEntity(Geometry().Store(), EntityKind::Text);
    TextPart& text = ent.text;
    text.position = text.second = piece.start;
    text.baseZ = text.heightZ = piece.start.z;
    // The object's own angle even for fixed or flipped text, since such a text turns by itself
    // when drawn. Build adjusts just the position.
    text.angle = Parameters().angle;
    text.size = format.height;
    text.slant = format.slant;
    text.aspect = format.aspect;
    text.fontName = format.font.name;
    text.trueType = format.font.kind == FontKind::TrueType;
    text.fontSlot = FontIndexByName(format.font.name, format.font.kind);
    // Rich text has no use for these properties of the lettering, so they are passed on for plain
    // text alone.
    if (Parameters().plain) text.ttf = Lettering().trueType;
    text.content.underline = format.underline;
    text.content.overline = format.overline;
    text.content.string = piece.text;
    return ent;
}

// The style is a copy, so one piece's colour and weight do not carry over to the next.
void TZKRTFText::AddText(TEntityRec text, const TMTextFormatRec& format, TEntityStyleRec style) {
    style.colour = format.colour;
    style.weight = std::max(format.weight, 1);
    // A tracking of 1 is normal spacing and needs no attribute. The text must have been added
    // first, as the attribute hangs on the stored entity.
    if (AddGeometryEntity(text, style) && format.tracking != 1) {
        Attach(text, RealAttrib(CharSpacingAttrib, format.tracking));
    }
}

void TZKRTFText::AddFrame(const TextCorners& corners) {
    TEntityRec frame = DbInitEntity(Geometry().Store(), EntityKind::Polygon);
    frame.polygon.count = 4;
    std::ranges::copy(corners.Ring(), frame.polygon.vertices.begin());
    if (!AddGeometryEntity(frame, Parameters().frameStyle) || !Parameters().frameFilled) return;

    // Both colours are the entity's, so the fill follows the colour of the frame.
    TAttribRec fill = InitSolidFillAttribute(Geometry().Store(), EntityColour, FillPattern::Solid, EntityColour);
    fill.visible = true;
    Attach(frame, fill);
}

}  // namespace zk
