/*
 * Repairs the records of a drawing, one kind of fault to a function, with no function relying on
 * another having run. The entity repairs walk one or two kinds on all layers, change the record in
 * hand and store it with ent_update, without which the change would be lost. The others work on
 * symbols, attribute chains and saved views in the same way, with their own update calls. Where a
 * deletion could disturb a walk over symbols or attributes, the addresses or records are gathered
 * first and deleted afterwards.
 */
#include "fileio/load/repairs.h"

#include <cmath>
#include <set>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/search/search.h"
#include "kernel/model/switches.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "text/objects/text_object.h"

namespace zk {
namespace {

EntityRange AllOfKind(Drawing& drawing, auto... kinds) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::AllLayers);
    mode_enttype(mode, kinds...);
    return Entities(mode);
}

// The next save stamps the drawing with the current version: a conversion that a locked layer missed would never come.
Override<bool> IncludingLockedLayers() { return {Switches().lockOverride, true}; }

// The length is worked out anew from the two foot points, so whatever dmdis held before is
// overwritten.
void Remeasure(DimensionPart& dim) {
    const DimensionPoints points = dimlin_points(dim);
    dim.dmdis = distance2(points.firstFoot, points.secondFoot);
}

// Stores each dimension after the callback, whether or not it changed anything. The callback is
// used only during the call, so a temporary lambda will do.
void ChangeDimensions(Drawing& drawing, FunctionRef<void(DimensionPart&)> change) {
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::Dimension)) {
        change(ent.dim);
        ent_update(ent);
    }
}

bool StandsForOwnDrawing(const TSymbolRec& symbol) {
    const auto isMarker = [](const TEntityRec& ent) {
        // Compared whole and exactly. The text is stored inside drawings, so changing it here
        // would stop their symbols from being recognised.
        return ent.kind == EntityKind::Text && ent.text.content.string.view() == "Zandrik Self XRef - DO NOT MODIFY";
    };
    return SymbolEntities(symbol).Find(isMarker).has_value();
}

}  // namespace

void StraightenTexts(Drawing& drawing) {
    const auto unlocked = IncludingLockedLayers();
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::Text)) {
        // The turn on paper is the sum of both angles: 80 degrees in the matrix and 80 in the text
        // make 160, upside down although neither is so alone.
        if (ang_upsidedown(MatrixScaleRotation(ent.matrix).angle + ent.text.angle)) {
            // The exchange gives the entity a fresh matrix before the transform runs, so the old
            // one ends up in the text's fields and is not applied a second time.
            TransformEntityByKind(ent, std::exchange(ent.matrix, Matrix()));
        }
        // Looks at the matrix as the step above left it, not as it was on entry.
        if (mat_mirrors(ent.matrix)) TransformTextEntity(ent, std::exchange(ent.matrix, Matrix()));
        ent_update(ent);
    }
}

void FoldTextMatrices(Drawing& drawing) {
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::Text, EntityKind::AttribText)) {
        const Point shift = MatrixScaleRotation(ent.matrix).origin;
        // Mirrored texts are left to StraightenTexts. The comparison with 0 is exact, so even the
        // smallest shift in x or y is folded in.
        if (mat_mirrors(ent.matrix) || (shift.x == 0 && shift.y == 0)) continue;
        TransformEntityByKind(ent, std::exchange(ent.matrix, Matrix()));
        ent_update(ent);
    }
}

void HalveCentredTextWidths(Drawing& drawing) {
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::PlainText, EntityKind::RichText)) {
        auto* text = dynamic_cast<TZKRTFText*>(ObjectOf(ent));
        // The cast also gives null when there is no object or it is of another class, and such an
        // entity is passed over.
        if (!text || text->Parameters().flags.horizontal != HorizontalAlign::Centre) continue;
        // Must run once per drawing, since nothing marks a width as halved: 80 becomes 40, and a
        // second run would make it 20.
        text->SetWidth(text->Width() / 2);
        ent_update(ent);
    }
}

void RemeasureDimensions(Drawing& drawing) {
    // Has to live until the function returns, so that it covers the whole walk and its updates.
    const auto unlocked = IncludingLockedLayers();

    ChangeDimensions(drawing, [](DimensionPart& dim) { Remeasure(dim); });
}

void RepairDimensions(Drawing& drawing) {
    ChangeDimensions(drawing, [](DimensionPart& dim) {
        Remeasure(dim);
        // An accuracy of 0 becomes 1, while 3 stays 3. Dimensions with dmunits below OwnUnits keep
        // theirs.
        if (dim.dmunits >= DimensionPart::OwnUnits && dim.dmaccur < 1) dim.dmaccur = 1;
    });
}

void ResetDimensionUnits(Drawing& drawing) {
    ChangeDimensions(drawing, [](DimensionPart& dim) { dim.dmunits = 0; });
}

void FlattenFilledPolygons(Drawing& drawing) {
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::Polygon)) {
        if (!FindFillAttribute(ent)) continue;
        // The first vertex sets the height: z values of 2, 5 and 7 become 2, 2 and 2.
        for (Point& vertex : ent.polygon.Vertices()) vertex.z = ent.polygon.vertices.front().z;
        ent_update(ent);
    }
}

void DeleteOrphanedReferences(Drawing& drawing) {
    std::vector<lgl_addr> symbols;
    // Gathered once, so that the walk below can test each reference against a plain list instead
    // of reading the symbols again.
    for (const TSymbolRec& symbol : Symbols(drawing)) symbols.push_back(symbol.addr);
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::SymbolRef)) {
        if (std::ranges::find(symbols, lgl_addr(ent.symbolRef.symbol)) == symbols.end()) ent_del(ent);
    }
}

void DeleteSelfReferences(Drawing& drawing) {
    std::vector<TSymbolRec> doomed;
    for (TEntityRec& ent : AllOfKind(drawing, EntityKind::SymbolRef)) {
        const auto symbol = SymbolOf(ent);
        if (!symbol || !StandsForOwnDrawing(*symbol)) continue;
        ent_del(ent);
        // Several references may name one symbol; it is listed once, so that it is not deleted
        // twice.
        if (std::ranges::find(doomed, *symbol) == doomed.end()) doomed.push_back(*symbol);
    }
    // The references are gone by now. The symbol is read again by its address, as the listed
    // record dates from before those deletions.
    for (const TSymbolRec& symbol : doomed) DeleteSymbol(GetSymbolOrFail(drawing, symbol.addr));
}

void RewriteSymbolsWithDuplicateAttribs(Drawing& drawing) {
    for (TSymbolRec symbol : Symbols(drawing)) {
        const FilePath file = SymbolFileName(std::string_view(symbol.name));
        // The removal stands left of the &&, so it also happens for a symbol without a file. A
        // file is rewritten only if it exists and something was removed.
        if (RemoveDuplicateSymbolAttribs(symbol) && FileExists(file)) WriteSymbolFile(symbol, file);
    }
}

void RemoveDuplicateAttribs(AttribOwner owner, std::string_view repeatable) {
    // Ignores case, so "Width" and "WIDTH" count as one name and the later one is a duplicate.
    std::set<std::string, LessNoCase> seen;
    std::vector<lgl_addr> duplicates;
    for (const TAttribRec& attribute : Attributes(owner)) {
        if (!repeatable.empty() && EqualNoCase(attribute.name, repeatable)) continue;
        if (!seen.emplace(std::string_view(attribute.name)).second) duplicates.push_back(attribute.addr);
    }
    // Deleting waits until the walk along the chain is over. Each attribute is fetched again by
    // address, and one that is no longer found is skipped.
    for (const lgl_addr address : duplicates) {
        if (const auto attribute = DbGetAttrib(owner.drawing, address)) DelAtrFromChain(owner, *attribute);
    }
}

void ConvertLightIntensities(Drawing& drawing) {
    constexpr std::string_view Converted = "ZK_GlLtCvAtr";
    constexpr int LightCount = 7;
    constexpr int GreyStep = 0x010101;

    // The mark is needed because a colour can look like a percentage: 0x000032 is 50 and would
    // pass the range test below.
    if (AtrFindInChain(drawing, Converted)) return;
    for (int light = 1; light <= LightCount; ++light) {
        auto intensity = AtrFindInChain(drawing, "glLtIntsty" + std::to_string(light));
        if (!intensity || intensity->kind != AttribKind::Integer) continue;
        if (intensity->integer < 0 || intensity->integer > 100) continue;
        // The same share of 255 goes into all three colour bytes: 50 gives 127.5, rounded to 128,
        // and so 0x808080; 100 gives 0xFFFFFF.
        intensity->integer = static_cast<int>(std::nearbyint(intensity->integer / 100.0 * 255)) * GreyStep;
        atr_update(*intensity);
    }
    AddAtrToChain(drawing, IntegerAttrib(Converted, 1));
}

void CopyPrinterNames(Drawing& drawing) {
    for (const auto& [earlier, present] : {std::pair("ZK-PrnName", "ZK-Printer"), {"ZK-PrnNameTo", "ZK-PrinterTo"}}) {
        const auto name = AtrFindInChain(drawing, earlier);
        // A name already stored under the present attribute wins, and the earlier attribute stays
        // in the drawing either way.
        if (name && IsTextKind(name->kind) && !AtrFindInChain(drawing, present)) {
            AddAtrToChain(drawing, TextAttrib(present, name->text));
        }
    }
}

void LinkDetailViews(Drawing& drawing) {
    constexpr std::string_view Link = "DetailLinked";
    for (SavedViewRec detail : SavedViews(drawing)) {
        if (!detail.hidden || AtrFindInChain(detail, Link)) continue;
        for (const SavedViewRec& view : SavedViews(drawing)) {
            // The detail carries an attribute whose name is the checksum of its view's name, so
            // each visible view's name is hashed and looked up until one fits.
            if (view.hidden || !AtrFindInChain(detail, StrCrc16Text(view.name))) continue;
            if (AddAtrToChain(detail, TextAttrib(Link, view.name))) view_update(detail);
            break;
        }
    }
}

}  // namespace zk
