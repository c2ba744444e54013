// The common steps of the conversion: layers, colours, adding entities, and blocks that become symbols.
#include "fileio/import/converter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/messages.h"
#include "base/text/strings.h"
#include "fileio/import/messages.h"
#include "geometry/space/ocs.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"

namespace zk {
namespace {

constexpr std::size_t LongestLayerName = 88;  // after the "|" of an external reference's layer

// The pen weight whose line comes nearest to a line weight in hundredths of a millimetre: a line of weight w is w
// pixels of 1/96 inch wide on a screen that shows the sheet at its true size, and plots so too, the pen's own width
// of 0.25 mm counting as the first.
int PenWeightOfLineWeight(int hundredthsOfMm) {
    // One pixel is 2540 / 96, about 26.46 hundredths of a millimetre. A weight of 50 gives 1.89
    // and so pen 2, 100 gives 3.78 and so pen 4. Weight 0 rounds to 0, which the lower bound lifts
    // to pen 1.
    constexpr double HundredthsOfMmPerPixel = 2540.0 / 96;
    return std::max(1, static_cast<int>(std::lround(hundredthsOfMm / HundredthsOfMmPerPixel)));
}

// Characters that layer names of the program do not take become "@".
std::string CleanLayerName(std::string_view name) {
    // The replacement goes byte by byte, so a character stored in two bytes above 127 becomes
    // "@@". Different names can become equal here; CreateLayer then gives them one layer, unless
    // they are too long.
    std::string clean(Trim(name));
    for (char& c : clean) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code > 127) c = '@';
    }
    return clean;
}

// The nearest of the palette's colours 1..255 to a true colour.
std::int32_t NearestPaletteColour(Rgb colour) {
    const Palette& palette = ThePalette();
    int best = 1;
    // A negative distance means that no entry has been measured yet. Distances are squared: from
    // (250, 10, 0) to an entry (255, 0, 0) it is 25 + 100 + 0 = 125. Of equally near entries the
    // lowest number wins, and entry 0 is never tried.
    int bestDistance = -1;
    for (int n = 1; n < PaletteSize; ++n) {
        const Rgb entry = palette[n].colour;
        const int dr = entry.red - colour.red, dg = entry.green - colour.green, db = entry.blue - colour.blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) best = n, bestDistance = distance;
    }
    return best;
}

bool IsSpaceBlock(std::string_view name) {
    // Only the beginning is compared, so numbered spaces such as "*Paper_Space0" count as well.
    return StartsWithNoCase(name, "*Model_Space") || StartsWithNoCase(name, "*Paper_Space");
}

}  // namespace

DxfConverter::DxfConverter(Drawing& drawing, const DxfInFile& file, DxfImportOptions options)
    : drawing_(drawing), file_(file), options_(std::move(options)) {
    target_.offset = -options_.shift;
    // Of two layers of one name, the last counts.
    for (const DxfInLayer& layer : file_.layers) {
        layerLineTypes_.insert_or_assign(std::string(Trim(layer.name)), layer.lineType);
        // A negative weight is not a width but a special value, so it is not stored; WeightOf
        // takes pen 1 for a layer that has no entry here.
        if (layer.lineWeight >= 0) layerLineWeights_.insert_or_assign(std::string(Trim(layer.name)), layer.lineWeight);
    }
    target_.blockColour = options_.colours[0];
    style_ = InitEntityStyle();
}

// Locks are set only now because entities are added to the layers during the whole conversion.
// Layers of the drawing that were unlocked for it get their lock back, and new layers get the one
// the file asks for. The drawing must therefore outlive the converter.
DxfConverter::~DxfConverter() {
    for (const lgl_addr layer : relock_) DbLockLayer(drawing_, layer);
    for (const auto& [name, entry] : layers_)
        if (entry.lockAtEnd && entry.layer) DbLockLayer(drawing_, entry.layer);
}

// Layers

Result<> DxfConverter::ConvertLayers() {
    for (const TLayerRec& layer : Layers(drawing_)) {
        const std::string name = GetFullLayerName(layer);
        // The 7 is not the layer's real colour: ColourOf reads that from the stored layer record
        // when it first needs it.
        layers_.emplace(name, LayerEntry{layer.addr, 7, false, layer.on, false});
        // The layer's last entity at the start is kept as the place at which AddConvertedEntity
        // puts paper-space entities.
        paperEnds_[layer.addr] = layer.entities.last;
        if (layer.lock != LayerLock::Unlocked && DbUnlockLayer(drawing_, layer.addr)) relock_.push_back(layer.addr);
    }
    for (const DxfInLayer& layer : file_.layers) {
        const std::string original(Trim(layer.name));
        // A layer that the drawing already has is used as it is; the file changes neither its
        // colour nor whether it is on.
        if (original.empty() || layers_.contains(original)) continue;
        const bool reference = original.find('|') != std::string::npos;
        if (reference) {
            // Such a layer is not made in the drawing, so its address stays null. The entry serves
            // to recognise the name, and to tell ExternalReference which of the reference's layers
            // are on.
            layers_.emplace(original, LayerEntry{{}, layer.colour, true, layer.on, false});
            continue;
        }
        const lgl_addr made = CreateLayer(original, layer.colour, layer.on);
        if (!made) return Error{GetMsg(msg::NoMoreLayers)};
        layers_[original] = LayerEntry{made, layer.colour, false, layer.on, layer.locked};
    }
    return {};
}

// Returns the address of a layer for the name, which may be one that exists already, or a null
// address when no layer can be made. The name that is stored can differ from the original, so
// callers file the result under the original name.
lgl_addr DxfConverter::CreateLayer(const std::string& original, int colour, bool on) {
    std::string name = CleanLayerName(original);
    const std::size_t bar = name.find('|');
    const std::size_t longest = (bar == std::string::npos ? 0 : bar) + LongestLayerName;
    if (name.size() > longest) {
        // The last characters become a running number, as short as will make the name free: 0 to 9, then 00 to 99.
        name.resize(longest);
        // Each try cuts from the untouched stem, so the numbers do not pile up. With a longest
        // length of 88, the tries 0 to 9 keep 87 characters of the stem, and 00 to 99 keep 86. A
        // shortened name never reuses a layer: the loop looks for one that is free.
        const std::string stem = name;
        for (int digits = 1, limit = 10, number = 0; digits <= 6; ++number) {
            if (number == limit) digits += 1, limit *= 10, number = 0;
            const std::string suffix = fmt::format("{:0{}}", number, digits);
            name = stem.substr(0, longest - std::min<std::size_t>(longest, suffix.size())) + suffix;
            if (!DbFindLayer(drawing_, name)) break;
        }
    } else if (const lgl_addr existing = DbFindLayer(drawing_, name)) {
        // A name of fitting length that is already in the drawing is shared, with its settings
        // unchanged.
        return existing;
    }
    auto layer = zk::CreateLayer(drawing_);
    if (!layer) return {};
    // The current layer's settings are the starting point, so the colour, on state, lock and
    // number must be set after this copy.
    CopyLayerSettings(CurrentLayerRec(drawing_), *layer);
    layer->colour = options_.colours[std::clamp(colour, 0, 255)];
    layer->on = on;
    // A new layer stays open until the destructor, even if the file has it locked, as its entities
    // are still to come.
    layer->lock = LayerLock::Unlocked;
    layer->number = numlayer(drawing_) - 1;
    DbPutLayer(*layer);
    StoreLayerName(*layer, name);
    return layer->addr;
}

// A small table of recent names stands before the map, as consecutive entities often repeat a
// layer. Both tables compare the name exactly as written, blanks included. The table keeps
// pointers into spellings_, so the entries of that map must not move or be removed while the
// converter lives.
DxfConverter::Spelling& DxfConverter::LookUpSpelling(std::string_view name) {
    // Names that differ mostly in their length or their last character, as layers' names do, find different places.
    const std::size_t place = name.empty() ? 0
                                           : name.size() * 31 + static_cast<unsigned char>(name.front()) * 7 +
                                                 static_cast<unsigned char>(name.back());
    // For "WALL1" the place is 5 * 31 + 87 * 7 + 49 = 813, and for "WALL2" it is 814. A name that
    // falls on a place in use just replaces the older one, which is still in the map.
    RecentSpelling& recent = recentSpellings_[place % recentSpellings_.size()];
    if (recent.spelling && name == recent.name) return *recent.spelling;
    auto spelt = spellings_.find(name);
    if (spelt == spellings_.end()) spelt = spellings_.emplace(std::string(name), Spelling{}).first;
    recent = {spelt->first, &spelt->second};
    return spelt->second;
}

DxfConverter::LayerEntry* DxfConverter::FindKnownLayer(std::string_view name, Spelling& spelling) {
    // A layer that is not known yet may be made next.
    const std::string_view trimmed = Trim(name);
    // A blank name stands for layer "0". Only a hit is remembered in the spelling; after a miss
    // the next call searches again.
    const auto found = layers_.find(trimmed.empty() ? std::string_view("0") : trimmed);
    if (found != layers_.end()) spelling.known = &found->second;
    return spelling.known;
}

// Called with the entry that was found, or null for none. If no layer can be made, the entity goes
// to the current layer instead of being lost.
lgl_addr DxfConverter::LayerOfUnknownOrReference(std::string_view name, const LayerEntry* known) {
    if (known) return CurrentLayerRec(drawing_).addr;  // a layer of an external reference
    // A layer that the table does not list is made all the same.
    const std::string original(Trim(name));
    const lgl_addr made = CreateLayer(original.empty() ? "0" : original, 7, true);
    if (!made) return CurrentLayerRec(drawing_).addr;
    layers_[original] = LayerEntry{made, 7, false, true, false};
    return made;
}

// A true colour goes before everything else, then by block, by layer and the plain number. The
// result is a colour of the drawing, so numbers of the file pass through options_.colours, while
// the palette's match and the colour of a stored layer are returned without it.
std::int32_t DxfConverter::ColourOf(const DxfInCommon& common) {
    if (common.trueColour) return NearestPaletteColour(*common.trueColour);
    // Outside a block there is nothing to inherit from, and the entry for colour 0 is used.
    if (common.colour == AciByBlock) return target_.byBlock ? target_.blockColour : options_.colours[0];
    if (common.colour == AciByLayer) {
        LayerEntry* entry = KnownLayer(common.layer);
        if (entry && !entry->reference && entry->layer) {
            if (entry->drawingColour) return *entry->drawingColour;
            // The record is read once for each layer and its colour kept in the entry, as this
            // runs for each entity by layer.
            if (const auto layer = DbGetLayer(drawing_, entry->layer)) return *(entry->drawingColour = layer->colour);
        }
        // Reached for layers of external references, for unknown layers and for records that
        // cannot be read.
        return options_.colours[7];
    }
    // Numbers out of range are pulled to the nearest end: 300 counts as 255, and a negative one
    // that has no special meaning as 1.
    return options_.colours[std::clamp(common.colour, 1, 255)];
}

// The result is a slot number, with 1 as the fallback for a name that is missing or not known. The
// slot that a layer gives is kept in its spelling, so the search by name is done once for each way
// of writing the layer.
int DxfConverter::LineTypeOf(const DxfInCommon& common) {
    const std::string_view own = common.lineType;
    if (EqualNoCase(own, "BYBLOCK")) return target_.byBlock ? target_.blockLineType : 1;
    if (!own.empty() && !EqualNoCase(own, "BYLAYER")) return LineTypeSlot(own);
    Spelling& spelling = SpellingOf(common.layer);
    if (!spelling.lineTypeByLayer) {
        const auto found = layerLineTypes_.find(Trim(common.layer));
        spelling.lineTypeByLayer = LineTypeSlot(found == layerLineTypes_.end() ? std::string_view() : found->second);
    }
    return *spelling.lineTypeByLayer;
}

int DxfConverter::WeightOf(const DxfInCommon& common) {
    if (common.lineWeight >= 0) return PenWeightOfLineWeight(common.lineWeight);
    if (common.lineWeight == DxfLineWeightByBlock) return target_.byBlock ? target_.blockWeight : 1;
    // Any other negative value has no meaning here and gives the thinnest pen.
    if (common.lineWeight != DxfLineWeightByLayer) return 1;
    Spelling& spelling = SpellingOf(common.layer);
    if (!spelling.weightByLayer) {
        const auto found = layerLineWeights_.find(Trim(common.layer));
        spelling.weightByLayer = found == layerLineWeights_.end() ? 1 : PenWeightOfLineWeight(found->second);
    }
    return *spelling.weightByLayer;
}

int DxfConverter::LineTypeSlot(std::string_view name) const {
    // A layer can carry "BYBLOCK" as its line type too, which has no block to refer to here.
    if (name.empty() || EqualNoCase(name, "BYBLOCK")) return 1;
    const auto found = options_.lineTypes.find(std::string(name));
    return found == options_.lineTypes.end() ? 1 : found->second;
}

// Turns coordinates of an entity's own plane into those of the drawing. Points are row vectors, so
// the translation is in row 3. With a scale of 25.4, the point (1, 0, 0) lands 25.4 along the
// plane's x axis from the converted origin of the file.
Matrix DxfConverter::OcsMatrix(Point extrusion) const {
    Matrix m = OcsToWcsMatrix(extrusion);
    const Point origin = P({0, 0, 0});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) m.cell[row][column] *= options_.scale;
    m.cell[3][0] = origin.x, m.cell[3][1] = origin.y, m.cell[3][2] = origin.z;
    return m;
}

// Adding

TEntityRec DxfConverter::InitConvertedEntity(EntityKind kind) const { return DbInitEntity(drawing_, kind); }

// The single way into the drawing for converted entities. It writes to the symbol being built, to
// paper space or to model space, as target_ and paper_ say. False means that nothing was added,
// either because the entity is out of range, which is counted in the report, or because the store
// is full, which ends the conversion.
bool DxfConverter::AddConvertedEntity(TEntityRec& ent, const DxfInCommon& common, std::int32_t weight) {
    if (full_) return false;
    // The flag is cleared as it is read, so one bad coordinate drops one record and is counted
    // once.
    if (std::exchange(outOfRange_, false)) {
        ++report_.skipped[GetMsg(msg::OutOfRange)];
        return false;
    }
    TEntityStyleRec style = style_;
    style.colour = ColourOf(common);
    // The caller's weight can only make the line thicker than the entity's own.
    style.weight = std::max(weight, WeightOf(common));
    style.lineType = LineTypeOf(common);
    if (common.lineTypeScale > 0) style.spacing = DefaultLineSpacing * common.lineTypeScale;
    ent.layer = layer_;
    bool added = false;
    if (target_.symbol) {
        // Entities in a symbol are on the symbol's own copy of the layer, which has to exist
        // before the entity is added.
        const auto symbolLayer = FindOrCopyEntityLayer(drawing_, ent);
        added = symbolLayer && DbAddEntity({*target_.symbol, symbolLayer->addr}, ent, style);
    } else if (paper_) {
        // This is a reference into the table, so the assignment below moves the end on to the new
        // entity. A layer without an entry gets a null address here.
        lgl_addr& paperEnd = paperEnds_[layer_];  // a layer that the import made starts with paper space
        added = AddEntityToLayer(drawing_, ent, style, layer_, paperEnd);
        if (added) paperEnd = ent.addr;
    } else {
        added = AddEntityToLayer(drawing_, ent, style, layer_);
    }
    // Each failure to add is taken as a full store. With full_ set, this method refuses everything
    // that follows, and the loops above it stop.
    if (!added) full_ = report_.storeFull = true;
    if (added) ++added_;
    return added;
}

void DxfConverter::RewriteConvertedEntity(TEntityRec& ent) {
    if (!StoreEntityRecord(ent)) full_ = report_.storeFull = true;
}

bool DxfConverter::AddAttribute(TEntityRec& ent, TAttribRec attribute) {
    // An entity that has not been added has no address, and no chain can hang from it.
    if (!ent.addr) return false;
    // Attribute names are cut to 13 characters.
    if (std::string_view(attribute.name.view()).size() > 13) attribute.name = attribute.name.view().substr(0, 13);
    // The assignment yields true, so the negation sets both flags and returns false in one step.
    if (!AddAtrToChain(AttribOwner(ent), attribute)) return !(full_ = report_.storeFull = true);
    StoreEntityHeader(ent);  // which holds the ends of the chain
    return true;
}

// Builds a symbol that holds only this entity, then adds a reference to it with the given matrix
// and origin. The entity must be given in the symbol's own coordinates, as the inner target has no
// offset.
bool DxfConverter::WrapInSymbol(TEntityRec& ent, const DxfInCommon& common, const Matrix& placement, Point origin) {
    const std::string_view word = ent.kind == EntityKind::Circle     ? "ZK_CIRCLE"
                                  : ent.kind == EntityKind::Arc      ? "ZK_ARC"
                                  : ent.kind == EntityKind::Ellipse  ? "ZK_ELLIPSE"
                                  : ent.kind == EntityKind::Polyline ? "ZK_POLYLINE"
                                                                     : "ZK_UNKNOWN";
    std::string name;
    // The counter goes on from the last generated name, and numbers that the drawing already uses
    // are passed over: if "ZK_ARC_1" exists, the next is "ZK_ARC_2".
    do name = std::string(word) + "_" + std::to_string(++generated_);
    while (FindSymbolAddr(drawing_, name));
    auto symbol = AddSymbolToDrawing(drawing_, name);
    if (!symbol) return !(full_ = report_.storeFull = true);
    // Colour, weight and line type are worked out before target_ changes, so "by block" still
    // means the outer block. They then become the block values inside the symbol. The outer target
    // must be back before the reference is added, or the symbol would contain itself.
    const Target outer = std::exchange(
        target_, Target{&*symbol, {}, ColourOf(common), WeightOf(common), LineTypeOf(common), true, target_.layerZero});
    const bool added = AddConvertedEntity(ent, common);
    target_ = outer;
    if (!added) {
        // Without its only entity the symbol would stay behind empty.
        DeleteSymbol(*symbol);
        return false;
    }
    (void)AddAtrToChain(AttribOwner(*symbol), IntegerAttrib(word, 1));
    symbol->name = name;
    if (!sym_update(*symbol)) return !(full_ = report_.storeFull = true);
    TEntityRec reference = InitConvertedEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = name;
    reference.matrix = placement;
    reference.matrix.cell[3][0] = origin.x, reference.matrix.cell[3][1] = origin.y,
    reference.matrix.cell[3][2] = origin.z;
    // The entity inside already has the line type and its scale. With an empty name the reference
    // takes the line type of its layer, and with scale 1 the default spacing.
    DxfInCommon plain = common;
    plain.lineType.clear();
    plain.lineTypeScale = 1;
    if (!AddConvertedEntity(reference, plain)) return false;
    // Symbol and reference carry the same attribute, named after the kind of shape.
    return AddAttribute(reference, IntegerAttrib(word, 1));
}

// The walk

namespace {

// The name in the file of an entity that was read.
std::string DxfNameOf(const DxfInShape& shape) {
    // The names must stand in the order of the variant's alternatives, as index() picks them. The
    // assertion below compares only the number of them, so a changed order would give wrong names
    // without an error.
    static constexpr std::string_view Names[] = {"LINE",       "POINT",  "CIRCLE", "ARC",   "ELLIPSE", "SOLID",
                                                 "3DFACE",     "TEXT",   "ATTDEF", "MTEXT", "INSERT",  "POLYLINE",
                                                 "LWPOLYLINE", "SPLINE", "LEADER", "MLINE", "HATCH",   "DIMENSION"};
    static_assert(std::size(Names) == std::variant_size_v<DxfInShape>);
    return std::string(Names[shape.index()]);
}

}  // namespace

void DxfConverter::ConvertEntities(const Progress& progress) {
    const int total = static_cast<int>(file_.entities.size());
    int done = 0;
    for (const DxfInEntity& entity : file_.entities) {
        // Progress is reported before each entity, so done runs from 0 to total - 1. When the
        // callback returns false, what was added so far stays in the drawing.
        if (progress && !progress(done, total)) {
            report_.stopped = true;
            return;
        }
        ++done;
        if (!Convert(entity)) return;
    }
}

bool DxfConverter::Convert(const DxfInEntity& entity) {
    if (full_) return false;
    const Override spelt(convertedSpelling_, {entity.common.layer, &SpellingOf(entity.common.layer)});
    layer_ = LayerFor(entity.common.layer);
    paper_ = entity.common.paperSpace;
    // One entity may add several records or none, so success is told by comparing the counters
    // before and after.
    const int addedBefore = added_;
    const int skippedBefore = SkippedCount();
    ConvertShape(entity.common, entity.shape);
    if (!target_.symbol) {
        ++report_.entities;
        if (added_ > addedBefore && !full_) ++report_.added;
        // This is the entity's number counted from 1, at which the store was full.
        if (full_) report_.fullAt = report_.entities;
    }
    // An entity that makes no sense is left out by its converter without a word; the user hears of it here.
    if (!full_ && added_ == addedBefore && SkippedCount() == skippedBefore) ++report_.skipped[DxfNameOf(entity.shape)];
    return !full_;
}

int DxfConverter::SkippedCount() const {
    // Long texts have a counter of their own. They are included so that an entity already reported
    // that way is not counted again as left out.
    int count = report_.longTexts;
    for (const auto& [name, skipped] : report_.skipped) count += skipped;
    return count;
}

void DxfConverter::ConvertShape(const DxfInCommon& common, const DxfInShape& shape) {
    // A flag left over from an earlier shape must not drop this one.
    outOfRange_ = false;
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, DxfInLine>)
                Line(common, s);
            else if constexpr (std::is_same_v<S, DxfInPoint>)
                Marker(common, s);
            else if constexpr (std::is_same_v<S, DxfInCircle>)
                Circle(common, s.centre, s.radius, 0, TwoPi, true);
            else if constexpr (std::is_same_v<S, DxfInArc>)
                Circle(common, s.centre, s.radius, s.startAngle, s.endAngle, false);
            else if constexpr (std::is_same_v<S, DxfInEllipse>)
                Ellipse(common, s);
            else if constexpr (std::is_same_v<S, DxfInSolid>)
                Solid(common, s);
            else if constexpr (std::is_same_v<S, DxfInFace>)
                Face(common, s);
            else if constexpr (std::is_same_v<S, DxfInText>)
                Text(common, s);
            else if constexpr (std::is_same_v<S, DxfInAttribute>)
                AttributeDefinition(common, s);
            else if constexpr (std::is_same_v<S, DxfInMText>)
                MText(common, s);
            else if constexpr (std::is_same_v<S, DxfInInsert>)
                Insert(common, s);
            else if constexpr (std::is_same_v<S, DxfInPolyline>)
                Polyline(common, s);
            else if constexpr (std::is_same_v<S, DxfInLwPolyline>)
                LwPolyline(common, s);
            else if constexpr (std::is_same_v<S, DxfInSpline>)
                Spline(common, s);
            else if constexpr (std::is_same_v<S, DxfInLeader>)
                Leader(common, s);
            else if constexpr (std::is_same_v<S, DxfInMLine>)
                MLine(common, s);
            else if constexpr (std::is_same_v<S, DxfInHatch>)
                Hatch(common, s);
            else if constexpr (std::is_same_v<S, DxfInDimension>)
                Dimension(common, s);
        },
        shape);
}

// Blocks

void DxfConverter::ConvertBlockEntities(const DxfInBlock& block, Point at, const Placement& placement) {
    // Adds the block's entities straight into the present target, without a symbol. The whole
    // target and the layer are saved first and put back at the end, so calls can nest. The offsets
    // of nested blocks add up.
    const Target outer = target_;
    target_.offset = target_.offset + at;
    target_.blockColour = placement.colour, target_.blockWeight = placement.weight;
    target_.blockLineType = placement.lineType, target_.byBlock = true;
    target_.layerZero = placement.layer;
    const lgl_addr layer = layer_;
    DxfInCommon moved;
    for (const DxfInEntity& entity : block.entities) {
        if (full_) break;
        // The reference may point into moved, which the next round overwrites, so it holds for
        // this entity only.
        const DxfInCommon& common = InBlock(entity.common, moved);
        layer_ = LayerFor(common.layer);
        ConvertShape(common, entity.shape);
    }
    layer_ = layer;
    target_ = outer;
}

namespace {

bool OnLayerZero(const DxfInCommon& common) {
    const std::string_view layer = Trim(common.layer);
    return layer.empty() || layer == "0";
}

}  // namespace

const DxfInCommon& DxfConverter::InBlock(const DxfInCommon& common, DxfInCommon& moved) const {
    // Only entities on layer "0" or without a layer follow the block's reference; with no layer
    // given for them they too stay as they are.
    if (target_.layerZero.empty() || !OnLayerZero(common)) return common;
    moved = common;
    moved.layer = target_.layerZero;
    return moved;
}

// Tells whether the block looks different from one placement to another: something in it is on
// layer "0" or has a colour, weight or line type by block, or a block nested in it does.
// SymbolForBlock decides by this whether one symbol is enough.
bool DxfConverter::TakesFromReference(const DxfInBlock& block) {
    // The entry is made with false before the walk, so that a block which contains itself finds it
    // and the recursion ends.
    const auto [known, fresh] = takesFromReference_.try_emplace(&block, false);
    if (!fresh) return known->second;  // also for a block that places itself, which is reported as it is met
    bool takes = false;
    for (const DxfInEntity& entity : block.entities) {
        const DxfInCommon& common = entity.common;
        takes = OnLayerZero(common) || (common.colour == AciByBlock && !common.trueColour) ||
                common.lineWeight == DxfLineWeightByBlock || EqualNoCase(common.lineType, "BYBLOCK");
        if (!takes)
            if (const auto* insert = std::get_if<DxfInInsert>(&entity.shape))
                if (const DxfInBlock* inner = file_.FindBlock(insert->block);
                    inner && !(inner->flags & DxfInBlock::External))
                    takes = TakesFromReference(*inner);
        if (takes) break;
    }
    // The entry is looked up again because nested calls may have added others to the table since.
    return takesFromReference_[&block] = takes;
}

// Returns the name of the symbol that stands for the block in this placement, making it if needed,
// or nothing if there is none to place. Results are kept by key: "DOOR" for a block that takes
// nothing, or "DOOR", "WALLS" and "3 2 1" on three lines for one placed on WALLS with colour 3,
// weight 2 and line type 1.
std::optional<std::string> DxfConverter::SymbolForBlock(const DxfInBlock& block, const Placement& placement) {
    const std::string name(Trim(block.name).substr(0, 255));
    // A block that takes nothing from its references is one symbol; one that does, one for each placement.
    const bool takes = TakesFromReference(block);
    const std::string key = !takes ? name
                                   : name + '\n' + std::string(Trim(placement.layer)) + '\n' +
                                         std::to_string(placement.colour) + ' ' + std::to_string(placement.weight) +
                                         ' ' + std::to_string(placement.lineType);
    if (const auto made = symbols_.find(key); made != symbols_.end())
        return made->second.empty() ? std::nullopt : std::optional(made->second);
    // blockPath_ holds the blocks being built at this moment. Meeting one of them again means that
    // the block contains itself, and it is reported once.
    if (std::find_if(blockPath_.begin(), blockPath_.end(),
                     [&](const std::string& b) { return EqualNoCase(b, name); }) != blockPath_.end()) {
        if (std::find(report_.recursiveBlocks.begin(), report_.recursiveBlocks.end(), name) ==
            report_.recursiveBlocks.end())
            report_.recursiveBlocks.push_back(name);
        return std::nullopt;
    }
    // The drawing's own symbol of the name stands for the block, in every placement.
    const std::string placed = name + '\n';  // the keys of the block's placements begin so, and follow it in order
    const auto other = symbols_.lower_bound(placed);
    // While no placement of the block has been made, a symbol of its name can only be the
    // drawing's own. Later it may be one that this import made, so drawingsOwn_ remembers the
    // first finding.
    const bool first = !takes || other == symbols_.end() || other->first.size() < placed.size() ||
                       !EqualNoCase(std::string_view(other->first).substr(0, placed.size()), placed);
    if ((first && FindSymbolAddr(drawing_, name)) || drawingsOwn_.contains(name)) {
        drawingsOwn_.insert(name);
        return symbols_[key] = name;
    }
    // Deeper symbols would not be drawn, and a walk through them would run out of stack.
    if (blockPath_.size() >= MaxNesting) {
        if (report_.deepBlocks.empty()) report_.deepBlocks = name;
        return std::nullopt;
    }
    std::string symbolName = name;
    // Further placements of "DOOR" become "DOOR_2", "DOOR_3" and so on. Cutting the name to 250
    // characters leaves room for the underscore and four digits within 255.
    for (int variant = 2; !first && FindSymbolAddr(drawing_, symbolName); ++variant)
        symbolName = name.substr(0, 250) + "_" + std::to_string(variant);

    // The blocks that it uses are made first, so that one symbol is built at a time; they are placed as this
    // block's entities stand in this placement.
    const Target inside{nullptr, -block.base,    placement.colour, placement.weight, placement.lineType,
                        true,    placement.layer};
    // Must be on the path before the nested calls, which check it for recursion and depth, and is
    // taken off once below.
    blockPath_.push_back(name);
    DxfInCommon moved;
    for (const DxfInEntity& entity : block.entities)
        if (const auto* insert = std::get_if<DxfInInsert>(&entity.shape))
            if (const DxfInBlock* inner = file_.FindBlock(insert->block);
                inner && !(inner->flags & DxfInBlock::External)) {
                // The inner target is set only while the placement is worked out, so that "by
                // block" and layer "0" mean this block's values. The key then equals the one that
                // Insert asks for later, and it finds the symbol ready.
                const Target outer = std::exchange(target_, inside);
                const Placement placed = PlacementOf(InBlock(entity.common, moved));
                target_ = outer;
                SymbolForBlock(*inner, placed);
            }
    std::optional<std::string> result;
    if (auto symbol = AddSymbolToDrawing(drawing_, symbolName)) {
        Target within = inside;
        within.symbol = &*symbol;
        const Target outer = std::exchange(target_, within);
        const lgl_addr layer = layer_;
        // All attribute definitions are numbered from 1, constant ones too. Insert counts in the
        // same way, and the two must agree for values to reach their texts.
        int attributeNumber = 0;
        for (const DxfInEntity& entity : block.entities) {
            if (full_) break;
            const DxfInCommon& common = InBlock(entity.common, moved);
            layer_ = LayerFor(common.layer);
            if (const auto* definition = std::get_if<DxfInAttribute>(&entity.shape)) {
                AttributeDefinition(common, *definition, ++attributeNumber);
            } else {
                ConvertShape(common, entity.shape);
            }
        }
        layer_ = layer;
        target_ = outer;
        // A symbol in which nothing could be placed is removed, and the empty result makes Insert
        // add no reference.
        if (symbol->entCount == 0) {
            DeleteSymbol(*symbol);
        } else {
            symbol->name = symbolName;
            if (!sym_update(*symbol)) full_ = report_.storeFull = true;
            result = symbolName;
        }
    } else {
        full_ = report_.storeFull = true;
    }
    blockPath_.pop_back();
    symbols_[key] = result.value_or("");
    return result;
}

// Places a block as references to its symbol, one for each cell of the grid, with the attribute
// values attached to each. Unknown blocks and the blocks of model and paper space add nothing; for
// an entity outside blocks, Convert then reports it as left out.
void DxfConverter::Insert(const DxfInCommon& common, const DxfInInsert& insert) {
    const DxfInBlock* block = file_.FindBlock(insert.block);
    if (!block || IsSpaceBlock(block->name)) return;
    if (block->flags & DxfInBlock::External) return ExternalReference(common, insert, *block);
    const auto name = SymbolForBlock(*block, PlacementOf(common));
    if (!name) return;

    // The values of the reference, by the numbers of the symbol's attribute texts.
    std::string values;
    int number = 0;
    std::size_t nextInOrder = 0;
    for (const DxfInEntity& entity : block->entities) {
        const auto* definition = std::get_if<DxfInAttribute>(&entity.shape);
        if (!definition) continue;
        ++number;
        if (definition->flags & DxfInAttribute::Constant) continue;
        const DxfInAttribute* value = nullptr;
        for (const DxfInAttribute& attribute : insert.attributes)
            if (EqualNoCase(attribute.tag, definition->tag)) value = &attribute;
        // Without a matching tag the value is taken by position among the definitions that are not
        // constant. With definitions A, B (constant) and C and values X and C, A gets the value of
        // X under number 1, and C gets its own under number 3.
        if (!value && nextInOrder < insert.attributes.size()) value = &insert.attributes[nextInOrder];
        ++nextInOrder;
        if (value) values += FormatAttValueMarker(number) + value->text.text + '\0';
    }

    // With 2 rows, 3 columns and spacings of 4 and 5, six references are added, the last one at
    // step (10, 4, 0).
    for (int row = 0; row < insert.rows; ++row) {
        for (int column = 0; column < insert.columns; ++column) {
            const Matrix m =
                ReferenceMatrix(common, insert, {column * insert.columnSpacing, row * insert.rowSpacing, 0});
            TEntityRec reference = InitConvertedEntity(EntityKind::SymbolRef);
            reference.symbolRef.name = *name;
            reference.matrix = m;
            // The reference keeps its own line type, as any entity does; its line-type scale is its x scale.
            DxfInCommon plain = common;
            // A mirrored insert has a negative x scale, which AddConvertedEntity ignores in favour
            // of the default spacing.
            plain.lineTypeScale = insert.scale.x;
            if (!AddConvertedEntity(reference, plain)) return;
            if (insert.clip) Clip(reference, *insert.clip, block->base);
            if (!values.empty()) {
                // Writing the texts fills in valueBlock in the copy held here, so the stored
                // record has to be written again. Each reference gets a text block of its own.
                if (!WriteTextBlock(drawing_, reference.symbolRef.valueBlock, values))
                    full_ = report_.storeFull = true;
                else
                    RewriteConvertedEntity(reference);
            }
        }
    }
}

// With row vectors the factors apply from left to right: scale, rotation about z, then the
// entity's plane. The step is turned but not scaled: a quarter turn makes (10, 0, 0) into (0, 10,
// 0). Unlike in OcsMatrix, options_.scale is not multiplied into the axes.
Matrix DxfConverter::ReferenceMatrix(const DxfInCommon& common, const DxfInInsert& insert, Point step) const {
    const Matrix ocs = OcsToWcsMatrix(common.extrusion);
    const Matrix turn = setrotate(insert.rotation, Axis::Z);
    Matrix m = setscale(insert.scale) * turn * mat_cleartran(ocs);
    const Point at = P(xform_pnt(insert.insertion + xform_pnt(step, turn), ocs));
    m.cell[3][0] = at.x, m.cell[3][1] = at.y, m.cell[3][2] = at.z;
    return m;
}

void DxfConverter::Clip(TEntityRec& reference, const DxfInClip& clip, Point base) {
    // The boundary is given in the block's coordinates; the drawing keeps it in those of the reference's owner.
    std::vector<Point> corners;
    // The boundary is taken relative to the block's base point, as the symbol's origin lies there,
    // and scaled before the reference's matrix is applied.
    for (const Point p : clip.boundary)
        corners.push_back(xform_pnt((p - AtZ(base, 0)) * options_.scale, reference.matrix));
    if (corners.size() == 2) {
        const Point a = corners[0], b = corners[1];
        corners = {a, {b.x, a.y, 0}, b, {a.x, b.y, 0}};
    }
    // Fewer than three corners enclose nothing, and the reference stays unclipped.
    if (corners.size() < 3) return;
    Box box;
    for (Point& corner : corners) {
        corner.z = 0;
        // The box limits x and y only; its z range reaches as far as a box can.
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y), -Box::Far};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y), Box::Far};
    }
    Tgpc_polygon polygon;
    polygon.AddContour(corners);
    // The steps stop at the first that fails, which counts as a full store.
    const bool stored = SetXClipPolygon(reference, polygon) && SetXClipBox(reference, box) &&
                        PutAttrib(reference, IntegerAttrib(XClipOnAttrib, 1)) &&
                        PutAttrib(reference, IntegerAttrib(XClipNoZAttrib, 1));
    if (!stored) full_ = report_.storeFull = true;
}

// A relative name is taken from the folder of the DXF file. An absolute one is used as written if
// the file exists; otherwise the same file name is looked for beside the DXF file, so
// "C:/jobs/plan.dxf" becomes "D:/in/plan.dxf" for a file in "D:/in". Without a folder the written
// name stands.
FilePath ReferencedFile(const FilePath& dxfFolder, std::string_view written) {
    const FilePath name = WithSlashes(std::string(Trim(written)));
    if (!IsAbsoluteName(name)) return ResolveName(MakeAbsoluteTo(dxfFolder, name).lexically_normal());
    const FilePath asWritten = ResolveName(name);
    return FileExists(asWritten) || dxfFolder.empty() ? asWritten : ResolveName(dxfFolder / name.filename());
}

// Keeps the subfolders of a file that lies below the folder and drops the path of any other: with
// folder "/out", "/out/a/plan.dxf" stays in "/out/a", while "/other/plan.dxf" goes to "/out".
// Without a folder the drawing lies beside the referenced file. The extension is replaced in each
// case.
FilePath DrawingOfReferencedFile(const FilePath& folder, const FilePath& referenced) {
    const FilePath below = folder.empty() ? FilePath{} : referenced.lexically_relative(folder);
    const bool inside = !below.empty() && *below.begin() != "..";
    FilePath drawing = folder.empty() ? referenced : inside ? folder / below : folder / referenced.filename();
    return drawing.replace_extension("." + GetMsg(msg::DrawingExtension));
}

void DxfConverter::ExternalReference(const DxfInCommon& common, const DxfInInsert& insert, const DxfInBlock& block) {
    const FilePath source = ReferencedFile(options_.fileFolder, block.xrefPath);
    const FilePath drawingFile = DrawingOfReferencedFile(options_.folder, source);
    TEntityRec xref = InitConvertedEntity(EntityKind::XRef);
    xref.xref.name = FilePath(std::string(Trim(block.name))).replace_extension(drawingFile.extension()).native();
    xref.matrix = ReferenceMatrix(common, insert, {});
    DxfInCommon plain = common;
    plain.lineType.clear();
    // The entity must be in the drawing before the attributes below, as AddAttribute needs its
    // address.
    if (!AddConvertedEntity(xref, plain)) return;
    if (!AddAttribute(xref, XRefFileAttribute(drawingFile))) return void(full_ = report_.storeFull = true);
    // The layers of the reference that are on.
    const std::string prefix = UpperCase(Trim(block.name)) + "|";
    for (const auto& [name, entry] : layers_) {
        if (!entry.reference || !entry.on || !StartsWithNoCase(name, prefix)) continue;
        // The prefix is cut off, so "PLAN|WALLS" is stored as "WALLS", with at most 81 characters.
        // One attribute is added for each layer that is on.
        if (!AddAttribute(xref, TextAttrib(XRefLayerAttrib, name.substr(prefix.size(), 81)))) break;
    }
    // A failed load is not an error here; the next test asks whether the drawing is there and
    // reports the file if not.
    if (FileExists(drawingFile)) (void)LoadXRef(xref);
    if (!IsEntityDrawingLoaded(xref) &&
        std::find(report_.externalFiles.begin(), report_.externalFiles.end(), source) == report_.externalFiles.end()) {
        // Each source is listed once, however many references use it. It counts as missing only if
        // the source itself does not exist, and is then listed under the name written in the file.
        report_.externalFiles.push_back(source);
        if (!FileExists(source)) report_.missingFiles.push_back(std::string(Trim(block.xrefPath)));
    }
    if (insert.clip) Clip(xref, *insert.clip, block.base);
}

}  // namespace zk
