/*
 * Backs the properties dialog for one entity or for the entities of one symbol. TakeFromDrawing
 * reads the stored record, and TakeCopies puts values that the rows do not edit in the record into
 * copies_, with an equal set in taken_ to compare against. BuildItems makes rows that point into
 * the record or into copies_. ApplyChanges stores the record first, then its font, hatch, arrow,
 * fill and linked view, and reads everything again. An entity's object is guarded by a byte
 * snapshot, which Forget must use before a new one is taken.
 */
#include "drawwindow/properties/object_properties.h"

#include <algorithm>

#include "arch/ui/messages.h"
#include "arch/walls/wall.h"
#include "base/settings/preferences.h"
#include "base/text/label_files.h"
#include "base/text/strings.h"
#include "commands/settings/drawing/messages.h"
#include "display/regenerate.h"
#include "drawwindow/properties/messages.h"
#include "engine/selection/editing.h"
#include "engine/values/expression_context.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/properties/messages.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "text/fills/fill_settings.h"

namespace zk {
namespace {

// The attribute holds the name of the view, while copies_.linkedView holds its address. TakeCopies
// and ApplyChanges translate between the two.
constexpr std::string_view LinkedViewAttrib = "ZK-LVIEW";
constexpr int FewestDivisions = 4, MostDivisions = 36;
constexpr std::size_t LongestText = 255;

// Which of the general rows a kind has.
enum GeneralRow : int {
    // The plain numbers in GeneralRowsOf are sums of these bits, so a changed value here means
    // working them out again there.
    ColourBit = 1,
    LineTypeBit = 2,
    SpacingBit = 4,
    PenStyleBit = 8,
    OvershootBit = 16,
    PenFactorBit = 32,
    WeightBit = 64,
    MaterialBit = 128,
};

int GeneralRowsOf(EntityKind kind) {
    using enum EntityKind;
    // 127 is all the bits below 128: every general row but the material.
    if (IsOneOf(kind, Bezier, Line3d, BSpline, Contour)) return 127;
    if (IsOneOf(kind, Marker, Dimension, SymbolRef, XRef)) return ColourBit;
    // 193 = 128 + 64 + 1: material, weight and colour. The 65 below is the same without the
    // material.
    if (kind == Text) return 193;
    if (IsOneOf(kind, AttribText, PlainText, RichText)) return 65;
    if (IsOneOf(kind, Spreadsheet, Door, Window, CutOut)) return 0;
    return 255;
}

bool HasMatrixRows(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, SymbolRef, XRef, Arc3d, Cylinder, Cone, Torus, Dome, TruncatedCone);
}

// Must agree with the kinds for which AddKindRows offers the size on paper. ApplyChanges asks here
// first, so a row offered for another kind would have no effect.
bool CarriesScaledFlag(const TEntityRec& ent) {
    using enum EntityKind;
    return IsOneOf(ent.kind, Text, AttribText, PlainText, RichText) ||
           (ent.kind == SymbolRef && Prefs().lockScaleForSymbols) || (ent.kind == Polyline && FindArrowAttrib(ent));
}

// Divisions stay where a solid can still be drawn, and not so fine that it gets slow.
void ClampDivisions(TZDRKMenuItem& item) {
    // The value is read as a 32-bit integer, so this belongs on Integer rows. An entry of 2
    // becomes 4, and one of 50 becomes 36.
    auto& value = item.ValueAs<std::int32_t>();
    value = std::clamp(value, FewestDivisions, MostDivisions);
}

// Keeps nothing of the old matrix but its origin. The scales and the turns about X, Y and Z come
// from the rows, and the factors do not commute: another order would give another placement for
// the same six numbers.
Matrix RebuildMatrix(const Matrix& old, Point scales, Point rotations) {
    return setscale(scales) * setrotate(rotations.x, Axis::X) * setrotate(rotations.y, Axis::Y) *
           setrotate(rotations.z, Axis::Z) * settran(mat_origin(old));
}

std::vector<std::string> Texts(std::initializer_list<Label> labels) {
    std::vector<std::string> texts;
    for (const Label label : labels) texts.push_back(LblGetText(label));
    return texts;
}

}  // namespace

// No snapshot exists yet, so the Forget that runs inside this first Select finds nothing to
// restore.
ObjectProperties::ObjectProperties(const TEntityRec& ent) : entities_{ent} { Select(0); }

ObjectProperties::ObjectProperties(const TSymbolRec& symbol) : symbolMode_(true) {
    for (const TEntityRec& ent : SymbolEntities(symbol)) entities_.push_back(ent);
    // A symbol without entities leaves nothing selected and no copies taken.
    if (!entities_.empty()) Select(0);
}

ObjectProperties::~ObjectProperties() = default;

void ObjectProperties::Select(int index) {
    // An index out of range lands on the nearest entity: of three entities, 7 selects index 2. The
    // list must not be empty, because std::clamp requires an upper bound that is not below the
    // lower one.
    selected_ = std::clamp(index, 0, static_cast<int>(entities_.size()) - 1);
    Reread();
}

// Forget comes first because TakeFromDrawing ends with a new snapshot. In the other order the
// edited object would itself become the state to return to.
void ObjectProperties::Reread() {
    Forget();
    TakeFromDrawing();
}

void ObjectProperties::TakeFromDrawing() {
    TEntityRec& ent = Current();
    // An entity without an address, or one that can no longer be read, keeps the record in hand.
    // Otherwise the stored record overwrites it, which also drops the edits that rows made
    // directly in it.
    if (ent.addr) {
        if (const auto stored = ent_get(ent.addr)) ent = *stored;
    }
    TakeCopies();
}

std::string ObjectProperties::TypeName(int index) const {
    // at() throws for an index outside the list, unlike Select, which clamps it.
    return std::string(Trim(GetEntTypeName(entities_.at(index), NameLength::Long)));
}

std::string ObjectProperties::Title() const { return TypeName(selected_) + GetMsg(msg::PropertiesTitle); }

// An entity without an object gets an empty snapshot, which Forget takes to mean that there is
// nothing to restore.
void ObjectProperties::SnapshotObject() {
    const TZKEntityObj* object = ObjectOf(Current());
    objectSnapshot_ = object ? object->SaveToStream() : Bytes{};
}

void ObjectProperties::Forget() {
    TZKEntityObj* object = ObjectOf(Current());
    // Compares the serialised bytes, so an object that was not edited is neither loaded again nor
    // loses its geometry.
    if (!object || objectSnapshot_.empty() || object->SaveToStream() == objectSnapshot_) return;
    object->LoadFromStream(objectSnapshot_);
    object->ClearGeometry(Clearing::Stale);  // what was generated from the edits
}

// Gathers what the rows cannot edit in place: flags stored the other way round, values derived
// from others, and values kept in attributes, the hatch definition or the object. The set is
// filled in a local, so values that do not apply to this kind keep their defaults and nothing
// remains from the entity before.
void ObjectProperties::TakeCopies() {
    TEntityRec& ent = Current();
    Drawing& drawing = *ent.drawing;
    Copies copies;
    hatch_ = GetHatchDefinition(ent);
    if (hatch_) {
        copies.hatchPattern = std::string(hatch_->pattern.view());
        copies.hatchScale = hatch_->scale;
        copies.hatchAngle = hatch_->angle;
        copies.hatchBoundary = hatch_->boundaryVisible != 0;
        copies.hatchFollowsOrigin = ent.hatchFollows & HatchFollowsOrigin;
        copies.hatchFollowsAngle = ent.hatchFollows & HatchFollowsAngle;
        copies.hatchFollowsScale = ent.hatchFollows & HatchFollowsScale;
    }
    if (ent.kind == EntityKind::Dimension) {
        // The record says what to leave out, the rows say what to show. Each of these flags is
        // turned round here and back again in ApplyChanges.
        copies.dimUnitMarks = !ent.dim.dmunitmark;
        copies.dimFirstExtension = !ent.dim.dimse1;
        copies.dimSecondExtension = !ent.dim.dimse2;
    }
    if (ent.kind == EntityKind::XRef) copies.xrefNested = !ent.nestingOff;
    const auto fill = FindFillAttribute(ent);
    // Without a fill attribute the rows start from the drawing's current fill settings, so ticking
    // the box gives a complete fill at once. hasFill remembers which of the two cases it was.
    copies.hasFill = fill.has_value();
    copies.fillUnder = fill ? fill->visible : drawing.Vars().hatch.boundaryVisible;
    copies.fill = fill ? FillRecFromAttribute(*fill, CurrentFill(drawing)) : CurrentFill(drawing);
    copies.scales = mat_scales(ent.matrix);
    copies.rotations = mat_angles(ent.matrix);
    // A top of 350 over a base of 100 gives 250. ApplyChanges adds it to the base again, for a
    // polyline whose matrix is not the identity.
    if (ent.kind == EntityKind::Polyline) copies.thickness = ent.polyline.heightZ - ent.polyline.baseZ;
    if (const auto* wall = dynamic_cast<const TZKWalls*>(ObjectOf(ent))) {
        copies.wallBase = wall->GetBaseZ();
        copies.wallHeight = wall->Height();
    }
    copies.scaled = ent.plotSized;
    if (const auto arrow = FindArrowAttrib(ent)) {
        copies.arrow = ArrowheadOf(*arrow);
        // The style row edits a 32-bit integer and the filled row a bool, so both are held beside
        // the arrowhead. WriteArrow puts them back into it.
        copies.arrowStyle = static_cast<std::int32_t>(copies.arrow->style);
        copies.arrowFilled = copies.arrow->filled != 0;
        copies.arrowSymbol = std::string(arrow->text);
    }
    if (const auto view = AtrFindInChain(ent, LinkedViewAttrib)) {
        // A name that matches no saved view leaves linkedView at its default in both sets. They
        // then compare equal, and the attribute stays as it is until the user picks a view.
        if (const auto found = FindSavedView(drawing, view->text)) copies.linkedView = found->addr;
    }
    if (IsTextKind(ent.kind) || ent.kind == EntityKind::Dimension) {
        copies.font = TextStyleFromEntity(ent, copies.trueType);
    }
    if (ent.kind == EntityKind::Text) {
        copies.text = std::string(ent.text.content.string.view());
        copies.underline = ent.text.content.underline;
        copies.overline = ent.text.content.overline;
    }
    // Both sets must start equal, since each later comparison of copies_ with taken_ reads a
    // difference as an edit by the user.
    copies_ = taken_ = copies;
    SnapshotObject();
}

// Rows

void ObjectProperties::BuildItems() {
    // The rows keep pointers into the current record and into copies_. Which rows there are
    // depends on values at this moment, such as the units of a dimension or the style of an
    // arrowhead, so an edit of one of those shows its effect on the list after the next build.
    items_.Clear();
    entries_.clear();
    TEntityRec& ent = Current();
    items_.context = ExprContextOf(*ent.drawing);
    // In symbol mode the layer is not offered.
    if (!symbolMode_) AddEntityMenuItem(items_, ItemKind::Layer, msg::LayerRow, {}, &ent.layer);
    AddGeneralRows(GeneralRowsOf(ent.kind));
    AddEntityMenuItem(items_, ItemKind::SavedView, msg::LinkedViewRow, {}, &copies_.linkedView);
    if (hatch_) AddHatchRows();
    AddElevationRows();
    // A polyline with an arrow attribute gets arrow rows instead of a fill, and an entity with an
    // object gets whatever rows the object adds below.
    if (!IsObjectEntityKind(ent.kind) && !copies_.arrow && (IsPolygonKind(ent.kind) || EntCanHoldImage(ent))) {
        AddFillRows();
    }
    AddKindRows();
    if (HasMatrixRows(ent.kind)) AddMatrixRows();
    if (TZKEntityObj* object = ObjectOf(ent)) object->FillContextMenu(items_);
}

// The rows appear in the order of these lines, not of the bits: the weight comes before the pen
// factor although its bit is higher.
void ObjectProperties::AddGeneralRows(int mask) {
    TEntityRec& ent = Current();
    if (mask & ColourBit) AddEntityMenuItem(items_, ItemKind::Colour, msg::ColourRow, {}, &ent.colour);
    if (mask & LineTypeBit) AddEntityMenuItem(items_, ItemKind::LineType, msg::LineWallLineType, {}, &ent.lineType);
    if (mask & SpacingBit) AddEntityMenuItem(items_, ItemKind::Distance, msg::SpacingRow, {}, &ent.spacing);
    if (mask & PenStyleBit) AddEntityMenuItem(items_, ItemKind::WinLineType, msg::PenStyleRow, {}, &ent.penStyle);
    if (mask & OvershootBit) AddEntityMenuItem(items_, ItemKind::Distance, msg::OvershootRow, {}, &ent.overshoot);
    if (mask & WeightBit) AddEntityMenuItem(items_, ItemKind::Byte, msg::LineWallWeight, {}, &ent.weight);
    if (mask & PenFactorBit) AddEntityMenuItem(items_, ItemKind::Real, msg::PenFactorRow, {}, &ent.penFactor);
    if (mask & MaterialBit) {
        Drawing& drawing = *ent.drawing;
        const auto material = FindMaterialByIndex(drawing, ent.material);
        // The entry for no material comes first, ahead of the names. The callback and the
        // rewording below both rely on its being entry 0.
        std::vector<std::string> names = GetLoadedMaterials(drawing, {.sorted = true, .withNone = true});
        TZDRKMenuItem& row = AddMenuItemList(
            items_, msg::MaterialRow, names, {}, true,
            [this](TZDRKMenuList&, int index, const std::string& name) {
                // Goes by the index for the first entry, because its text may have been replaced
                // by one of the two phrases below and would match no material. A name that is not
                // found also ends as NoMaterial.
                const auto chosen = index == 0 ? std::nullopt : FindMaterialByName(*Current().drawing, name);
                Current().material = chosen ? chosen->number : NoMaterial;
            },
            material ? std::string(material->name.view()) : std::string());
        // An entity without a material passes an empty name, which may match no entry; the row
        // then falls back to the first one.
        if (row.selected < 0) row.selected = 0;
        // Without a material of its own, the entity shows one by its colour or by its layer.
        const auto layer = DbGetLayer(drawing, ent.layer);
        if (drawing.Vars().viewer.objectsByMaterial) {
            // The colour number is looked up as a material number. The range is tested before the
            // cast, because a larger colour would be cut down to the number of some other
            // material.
            if (ent.colour > 0 && ent.colour <= std::numeric_limits<MaterialNumber>::max() &&
                FindMaterialByIndex(drawing, static_cast<MaterialNumber>(ent.colour))) {
                row.entries[0] = GetMsg(msg::MaterialByColour);
            }
        } else if (layer && layer->material != NoMaterial) {
            row.entries[0] = GetMsg(msg::MaterialByLayer);
        }
    }
}

void ObjectProperties::AddHatchRows() {
    std::vector<std::string> patterns = ListHatchPatterns(*Current().drawing, {.sorted = true, .withFiles = true});
    // The entity may use a pattern that is neither loaded nor in the files. It is put at the
    // front, outside the sorting, so that the row can show the present pattern instead of none.
    if (std::find(patterns.begin(), patterns.end(), copies_.hatchPattern) == patterns.end()) {
        patterns.insert(patterns.begin(), copies_.hatchPattern);
    }
    AddMenuItemList(
        items_, msg::HatchPatternRow, patterns, {}, true,
        [this](TZDRKMenuList&, int, const std::string& name) { copies_.hatchPattern = name; }, copies_.hatchPattern);
    AddEntityMenuItem(items_, ItemKind::Real, msg::HatchScaleRow, {}, &copies_.hatchScale);
    AddAngleMenuItem(items_, msg::HatchAngleRow, &copies_.hatchAngle, {}, 0, true);
    AddMenuItemValue(items_, msg::HatchBoundaryRow, &copies_.hatchBoundary, {});
    AddMenuItemValue(items_, msg::HatchFollowsOriginRow, &copies_.hatchFollowsOrigin, {});
    AddMenuItemValue(items_, msg::HatchFollowsAngleRow, &copies_.hatchFollowsAngle, {});
    AddMenuItemValue(items_, msg::HatchFollowsScaleRow, &copies_.hatchFollowsScale, {});
}

void ObjectProperties::AddElevationRows() {
    TEntityRec& ent = Current();
    // Takes references because the rows store the addresses; a value passed by copy would be gone
    // when the user edits it.
    const auto both = [&](double& base, double& height) {
        AddEntityMenuItem(items_, ItemKind::Distance, msg::BaseRow, {}, &base);
        AddEntityMenuItem(items_, ItemKind::Distance, msg::HeightRow, {}, &height);
    };
    using enum EntityKind;
    switch (ent.kind) {
    case Line: both(ent.line.from.z, ent.line.to.z); break;
    case Marker: AddEntityMenuItem(items_, ItemKind::Distance, msg::BaseRow, {}, &ent.marker.position.z); break;
    case Circle:
    case Arc: both(ent.arc.baseZ, ent.arc.heightZ); break;
    case Bezier:
    case BSpline: both(ent.curve.baseZ, ent.curve.heightZ); break;
    case Ellipse: both(ent.ellipse.baseZ, ent.ellipse.heightZ); break;
    case Text:
    case AttribText: both(ent.text.baseZ, ent.text.heightZ); break;
    case Dimension: both(ent.dim.disbase, ent.dim.dishite); break;
    case Polyline:
        // Under the identity matrix the two z values are elevations in the drawing and are edited
        // directly in the record. Under another matrix they lie in the polyline's own system, so
        // the rows offer the difference between them, through copies_.
        if (mat_isident(ent.matrix)) {
            AddEntityMenuItem(items_, ItemKind::Distance, msg::BaseRow, {}, &ent.polyline.baseZ);
            if (!copies_.arrow)
                AddEntityMenuItem(items_, ItemKind::Distance, msg::HeightRow, {}, &ent.polyline.heightZ);
        } else if (!copies_.arrow) {
            AddEntityMenuItem(items_, ItemKind::Distance, msg::ThicknessRow, {}, &copies_.thickness);
        }
        break;
    default: break;
    }
}

void ObjectProperties::AddFillRows() {
    AddMenuItemValue(items_, msg::HasFillRow, &copies_.hasFill, {});
    // Reads copies_ when it is called, not when the rows are built, so the two rows below follow
    // the box as it is ticked.
    const ItemPredicate hasFill = [this](const TZDRKMenuItem&) { return copies_.hasFill; };
    AddEntityMenuItem(items_, ItemKind::Fill, msg::FillRow, hasFill, &copies_.fill);
    AddMenuItemValue(items_, msg::FillAttributeRow, &copies_.fillUnder, hasFill);
}

void ObjectProperties::AddRadius(double& radius) {
    AddEntityMenuItem(items_, ItemKind::Distance, msg::RadiusRow, {}, &radius);
}

// A null second means a kind that is divided in one direction. Both numbers are clamped by the
// same limits.
void ObjectProperties::AddDivisions(std::int32_t& divisions, std::int32_t* second) {
    if (!second) {
        AddEntityMenuItemNotify(items_, ItemKind::Integer, msg::DivisionsRow, {}, &divisions, ClampDivisions);
        return;
    }
    AddEntityMenuItemNotify(items_, ItemKind::Integer, msg::FirstDivisionsRow, {}, &divisions, ClampDivisions);
    AddEntityMenuItemNotify(items_, ItemKind::Integer, msg::SecondDivisionsRow, {}, second, ClampDivisions);
}

void ObjectProperties::AddAnglePair(double& start, double& end, Msg first, Msg last) {
    // Each row is given the message number of the other, which is how the two angles of a pair
    // know of each other.
    AddAngleMenuItem(items_, first, &start, {}, last.number, true);
    AddAngleMenuItem(items_, last, &end, {}, first.number, false);
}

void ObjectProperties::AddClosed(bool& closed) { AddMenuItemValue(items_, msg::ClosedRow, &closed, {}); }

void ObjectProperties::AddKindRows() {
    TEntityRec& ent = Current();
    const auto scaledRow = [&] { AddMenuItemValue(items_, msg::ScaledRow, &copies_.scaled, {}); };
    const auto pair = [&](double& start, double& end) {
        AddAnglePair(start, end, msg::StartAngleRow, msg::EndAngleRow);
    };
    using enum EntityKind;
    switch (ent.kind) {
    case Text:
    case AttribText:
        AddFontMenuItem(items_, msg::FontRow, msg::EditButton, {}, &copies_.trueType, &copies_.font);
        if (ent.kind == Text) {
            AddTextMenuItem(items_, msg::TextRow, msg::EditButton, {}, LongestText, &copies_.text);
            AddMenuItemValue(items_, msg::UnderlineRow, &copies_.underline, {});
            AddMenuItemValue(items_, msg::OverlineRow, &copies_.overline, {});
        }
        scaledRow();
        break;
    case Dimension: {
        AddFontMenuItem(items_, msg::FontRow, msg::EditButton, {}, &copies_.trueType, &copies_.font);
        AddEntityMenuItem(items_, ItemKind::Colour, msg::DimTextColourRow, {}, &ent.dim.dimtxtclr);
        AddEntityMenuItem(items_, ItemKind::Colour, msg::DimTickColourRow, {}, &ent.dim.dimticclr);
        // The codes and the texts are two parallel lists of twelve, matched by position and not in
        // the order of the codes: 103 stands eighth and so means metres. A new unit has to go into
        // both lists at the same place.
        AddGroupMenuItem(items_, msg::DimUnitsRow, &ent.dim.dmunits, {}, GroupSize::Int32,
                         {0, 100, 101, 102, 104, 105, 108, 103, 106, 107, 109, 110},
                         Texts({lbl::DimDrawingUnits, lbl::ArchitecturalUnits, lbl::EngineeringUnits, lbl::DecimalFeet,
                                lbl::FractionalInches, lbl::DecimalInches, lbl::AutomaticMetric, lbl::Metres,
                                lbl::Centimetres, lbl::Millimetres, lbl::MetresMillimetres, lbl::GroupedMillimetres}));
        // Taken from the record as it is now. The rows below fit these units, not ones chosen
        // later in the same list.
        const int units = ent.dim.dmunits;
        if (units == 100 || units == 104) AddMenuItemValue(items_, msg::DimStackedRow, &ent.dim.dmstack, {});
        // Left out for plain drawing units and for the two forms that are built from millimetres,
        // 109 and 110.
        if (units != 0 && units != 109 && units != 110) {
            AddMenuItemValue(items_, msg::DimUnitMarksRow, &copies_.dimUnitMarks, {});
        }
        // The codes that count in decimals: feet, metres, inches, centimetres and millimetres. The
        // number of places is offered when the dimension has a setting of its own.
        if ((units == 102 || units == 103 || (units >= 105 && units <= 107))) {
            AddMenuItemValue(items_, msg::DimOwnDecimalsRow, &ent.dim.dmshowdec, {});
            if (ent.dim.dmshowdec) {
                AddEntityMenuItem(items_, ItemKind::Integer, msg::DimDecimalsRow, {}, &ent.dim.dmdecimals);
            }
        }
        AddMenuItemValue(items_, msg::DimFirstExtensionRow, &copies_.dimFirstExtension, {});
        AddMenuItemValue(items_, msg::DimSecondExtensionRow, &copies_.dimSecondExtension, {});
        break;
    }
    case SymbolRef:
        // The same preference as in CarriesScaledFlag. If the two differed, the row would appear
        // and its change would be ignored, or the other way round.
        if (Prefs().lockScaleForSymbols) scaledRow();
        break;
    case XRef: AddMenuItemValue(items_, msg::XrefRow, &copies_.xrefNested, {}, msg::SwitchOff, msg::SwitchOn); break;
    case Ellipse:
        AddAngleMenuItem(items_, msg::RotationRow, &ent.ellipse.rotation, {}, 0, true);
        pair(ent.ellipse.startAngle, ent.ellipse.endAngle);
        break;
    case Arc3d:
        AddRadius(ent.arc3d.radius);
        pair(ent.arc3d.startAngle, ent.arc3d.endAngle);
        AddDivisions(ent.arc3d.divisions);
        AddClosed(ent.arc3d.closed);
        break;
    case Cylinder:
        AddEntityMenuItem(items_, ItemKind::Distance, msg::CylinderHeightRow, {}, &ent.cylinder.height);
        AddRadius(ent.cylinder.radius);
        pair(ent.cylinder.startAngle, ent.cylinder.endAngle);
        AddDivisions(ent.cylinder.divisions);
        AddClosed(ent.cylinder.closed);
        break;
    case Cone:
        // A cone stores its apex and no height, so the height row edits the z of that point and
        // leaves its x and y alone.
        AddEntityMenuItem(items_, ItemKind::Distance, msg::ConeHeightRow, {}, &ent.cone.apex.z);
        AddRadius(ent.cone.radius);
        pair(ent.cone.startAngle, ent.cone.endAngle);
        AddDivisions(ent.cone.divisions);
        AddClosed(ent.cone.closed);
        break;
    case Contour:
        AddEntityMenuItem(items_, ItemKind::Real, msg::StiffnessRow, {}, &ent.contour.stiffness);
        AddDivisions(ent.contour.divisions);
        break;
    case Torus:
        AddEntityMenuItem(items_, ItemKind::Distance, msg::TorusRadiusRow, {}, &ent.torus.radius);
        AddEntityMenuItem(items_, ItemKind::Distance, msg::TubeRadiusRow, {}, &ent.torus.tubeRadius);
        AddAnglePair(ent.torus.startAngle, ent.torus.endAngle, msg::AroundStartRow, msg::AroundEndRow);
        AddAnglePair(ent.torus.tubeStartAngle, ent.torus.tubeEndAngle, msg::TubeStartRow, msg::TubeEndRow);
        AddDivisions(ent.torus.divisions, &ent.torus.tubeDivisions);
        break;
    case Dome:
        AddRadius(ent.dome.radius);
        AddAnglePair(ent.dome.startAngle, ent.dome.endAngle, msg::AroundStartRow, msg::AroundEndRow);
        AddAnglePair(ent.dome.startElevation, ent.dome.endElevation, msg::UpStartRow, msg::UpEndRow);
        AddDivisions(ent.dome.divisions, &ent.dome.elevationDivisions);
        AddClosed(ent.dome.closed);
        break;
    case TruncatedCone:
        AddEntityMenuItem(items_, ItemKind::Distance, msg::ConeHeightRow, {}, &ent.truncatedCone.topCentre.z);
        AddEntityMenuItem(items_, ItemKind::Distance, msg::BottomRadiusRow, {}, &ent.truncatedCone.bottomRadius);
        AddEntityMenuItem(items_, ItemKind::Distance, msg::TopRadiusRow, {}, &ent.truncatedCone.topRadius);
        pair(ent.truncatedCone.startAngle, ent.truncatedCone.endAngle);
        AddDivisions(ent.truncatedCone.divisions);
        AddClosed(ent.truncatedCone.closed);
        break;
    case RevSurface:
        pair(ent.revSurface.startAngle, ent.revSurface.endAngle);
        AddDivisions(ent.revSurface.divisions, &ent.revSurface.arcDivisions);
        break;
    case Polyline:
        // The arrow attribute decides, not the kind: a polyline that carries one is offered its
        // arrowhead, and neither surface nor closed.
        if (copies_.arrow) {
            AddArrowRows();
        } else {
            AddMenuItemValue(items_, msg::SurfaceRow, &ent.polyline.surface, {}, msg::SwitchOff, msg::SwitchOn);
            AddClosed(ent.polyline.closed);
        }
        break;
    case PlainText:
    case RichText: scaledRow(); break;
    case Wall:
        // Both values are copies, because they belong to the wall's object and not to the record.
        // ApplyChanges passes them on to the object when they have changed.
        AddEntityMenuItem(items_, ItemKind::Distance, msg::BaseRow, {}, &copies_.wallBase);
        AddEntityMenuItem(items_, ItemKind::Distance, msg::WallHeightRow, {}, &copies_.wallHeight);
        break;
    default: break;
    }
}

void ObjectProperties::AddArrowRows() {
    // Needs copies_.arrow to be set, which AddKindRows has tested. The rows point into that
    // arrowhead, so the reference must not be replaced by a copy.
    Arrowhead& head = *copies_.arrow;
    AddEntityMenuItem(items_, ItemKind::Distance, msg::ArrowSizeRow, {}, &head.textSize);
    AddEntityMenuItem(items_, ItemKind::Real, msg::ArrowFactorRow, {}, &head.size);
    AddEntityMenuItem(items_, ItemKind::Real, msg::ArrowRatioRow, {}, &head.ratio);
    AddEntityMenuItem(items_, ItemKind::Integer, msg::ArrowWeightRow, {}, &head.weight);
    AddEntityMenuItem(items_, ItemKind::Colour, msg::ArrowColourRow, {}, &head.colour);
    AddMenuItemValue(items_, msg::ScaledRow, &copies_.scaled, {});
    AddEntityMenuItem(items_, ItemKind::Arrow, msg::ArrowStyleRow, {}, &copies_.arrowStyle);
    const auto style = static_cast<ArrowStyle>(copies_.arrowStyle);
    // The other styles get no filled row, but arrowFilled keeps its value and WriteArrow still
    // writes it.
    if (style == ArrowStyle::Closed || style == ArrowStyle::Circle) {
        AddMenuItemValue(items_, msg::ArrowFilledRow, &copies_.arrowFilled, {});
    }
    // The last resort of WriteArrow, for a symbol arrowhead that has no name from the list or from
    // before.
    items_.defaultArrowSymbol = Current().drawing->Vars().arrows.symbol;
}

void ObjectProperties::WriteArrow(TEntityRec& stored) {
    // Looks the attribute up in the record just stored, not in the one held by the dialog. If it
    // is gone, there is nothing to write.
    auto attribute = FindArrowAttrib(stored);
    if (!attribute) return;
    Arrowhead head = *copies_.arrow;
    head.style = static_cast<ArrowStyle>(copies_.arrowStyle);
    head.filled = copies_.arrowFilled ? 1 : 0;
    if (head.style == ArrowStyle::Symbol) {
        const std::string& chosen = items_.arrowSymbol;
        // The symbol picked in the list wins, then the one the arrow had before, then the
        // drawing's default. Choosing the symbol style without picking a symbol therefore still
        // gives a name, provided the drawing has a default.
        attribute->text = !chosen.empty()                ? chosen
                          : !copies_.arrowSymbol.empty() ? copies_.arrowSymbol
                                                         : items_.defaultArrowSymbol;
    }
    SetArrowhead(*attribute, head);
    // The entity is erased while the drawing still holds the old attribute, and drawn once the new
    // one is stored. Erased after the update, it would be taken off in its new shape and could
    // leave the old arrowhead on the screen.
    EraseFromScreen(stored, Redraw::Yes);
    atr_update(*attribute);
    DrawOnScreen(stored, Redraw::Yes);
}

void ObjectProperties::AddMatrixRows() {
    AddEntityMenuItem(items_, ItemKind::Real, msg::ScaleXRow, {}, &copies_.scales.x);
    AddEntityMenuItem(items_, ItemKind::Real, msg::ScaleYRow, {}, &copies_.scales.y);
    AddEntityMenuItem(items_, ItemKind::Real, msg::ScaleZRow, {}, &copies_.scales.z);
    AddAngleMenuItem(items_, msg::RotationXRow, &copies_.rotations.x, {}, 0, true);
    AddAngleMenuItem(items_, msg::RotationYRow, &copies_.rotations.y, {}, 0, true);
    AddAngleMenuItem(items_, msg::RotationZRow, &copies_.rotations.z, {}, 0, true);
}

// Applying

bool ObjectProperties::ApplyChanges() {
    TEntityRec& ent = Current();
    // An entity that is not stored in the drawing has nothing to update.
    if (!ent.addr) return false;
    Drawing& drawing = *ent.drawing;
    drawing.Journal().SetStopLabel(Title());

    // Works on a second record, so that ent still holds the values from before storing. The hatch
    // flags are compared with them further down.
    TEntityRec edited = ent;
    // The sizes are converted when the flag has changed and not on every apply, or each further
    // apply would convert them once more.
    if (CarriesScaledFlag(edited) && copies_.scaled != taken_.scaled) {
        if (IsTextKind(edited.kind)) {
            edited.text.size = copies_.scaled ? ToPaperSize(drawing, edited.text.size)
                                              : ScaleByDrawingScale(drawing, edited.text.size);
        }
        const auto convert = [&](double& size) {
            size = copies_.scaled ? ToPaperSize(drawing, size) : ScaleByDrawingScale(drawing, size);
        };
        if (copies_.arrow) convert(copies_.arrow->size);
        // These texts keep their size in a placement that is read and written as a whole, not in
        // the text part of the record. Without a placement the flag alone changes.
        if (IsTextObjectKind(edited.kind)) {
            if (auto text = GetTextPlacement(edited)) {
                convert(text->size);
                SetTextPlacement(edited, *text);
            }
        }
        edited.plotSized = copies_.scaled;
    }
    if (edited.kind == EntityKind::Dimension) {
        edited.dim.dmunitmark = !copies_.dimUnitMarks;
        edited.dim.dimse1 = !copies_.dimFirstExtension;
        edited.dim.dimse2 = !copies_.dimSecondExtension;
    }
    if (edited.kind == EntityKind::XRef) edited.nestingOff = !copies_.xrefNested;
    // Plain Text is the one kind with rows for its content. An AttribText shares the font row, but
    // its content must not be overwritten from the empty copies.
    if (edited.kind == EntityKind::Text) {
        edited.text.content.string = copies_.text;
        edited.text.content.underline = copies_.underline;
        edited.text.content.overline = copies_.overline;
    }
    // Decomposing and composing again would lose a shear, so an untouched matrix stays as it was.
    if (HasMatrixRows(edited.kind) && (copies_.scales != taken_.scales || copies_.rotations != taken_.rotations)) {
        edited.matrix = RebuildMatrix(edited.matrix, copies_.scales, copies_.rotations);
    }
    if (edited.kind == EntityKind::Polyline && !mat_isident(edited.matrix) && copies_.thickness != taken_.thickness) {
        // The base stays and the top moves: with a base of 100, a thickness changed from 250 to
        // 300 puts the top at 400.
        edited.polyline.heightZ = edited.polyline.baseZ + copies_.thickness;
    }
    if (auto* wall = dynamic_cast<TZKWalls*>(ObjectOf(edited))) {
        // The two values are tested apart, so a change of the height does not also set the base
        // again.
        if (copies_.wallBase != taken_.wallBase) wall->SetBaseZ(copies_.wallBase);
        if (copies_.wallHeight != taken_.wallHeight) wall->Record().height = copies_.wallHeight;
    }

    // The entities of a symbol are seen only through its references, which are all drawn again at the end.
    if (symbolMode_) {
        if (!ent_update(edited)) return false;
    } else if (!Modify(ent.addr, [&](TEntityRec& stored) { stored = edited; })) {
        return false;
    }
    // From here on the work is done on the record as the drawing now holds it, since the steps
    // below change its attributes and definitions in the drawing.
    auto stored = ent_get(ent.addr);
    if (!stored) return false;

    // A changed style or a changed trueType is enough by itself. For kinds without a font both
    // still equal what was taken, so neither branch runs.
    if ((IsTextKind(stored->kind) || stored->kind == EntityKind::Dimension) && copies_.font != taken_.font) {
        ApplyTextStyleToEntity(copies_.font, copies_.trueType, *stored, true);
    } else if (copies_.trueType != taken_.trueType) {
        ApplyTextStyleToEntity(copies_.font, copies_.trueType, *stored, true);
    }
    if (hatch_) {
        THatchDefRec hatch = *hatch_;
        // A pattern that cannot be loaded is not taken over: the hatch keeps its old pattern,
        // while scale, angle and the other values still apply.
        if (copies_.hatchPattern != taken_.hatchPattern && LoadHatchPattern(drawing, copies_.hatchPattern)) {
            hatch.pattern = copies_.hatchPattern;
        }
        hatch.scale = copies_.hatchScale;
        hatch.angle = copies_.hatchAngle;
        hatch.boundaryVisible = copies_.hatchBoundary ? 1 : 0;
        // Packs the three boxes into the one byte that TakeCopies took apart. It lies in the
        // record and not in the hatch definition, hence the two comparisons below.
        stored->hatchFollows = static_cast<std::uint8_t>((copies_.hatchFollowsOrigin ? HatchFollowsOrigin : 0) |
                                                         (copies_.hatchFollowsAngle ? HatchFollowsAngle : 0) |
                                                         (copies_.hatchFollowsScale ? HatchFollowsScale : 0));
        // Replacing the definition redraws the entity, so it is skipped when neither the
        // definition nor the flags differ.
        if (hatch != *hatch_ || stored->hatchFollows != ent.hatchFollows) {
            ReplaceHatchDefinition(*stored, hatch, Redraw::Yes);
        }
    }
    if (copies_.arrow) WriteArrow(*stored);
    // A fill edited while the box is off does not count. Taking the tick away passes nothing as
    // the fill.
    if (copies_.hasFill != taken_.hasFill || (copies_.hasFill && copies_.fill != taken_.fill)) {
        SetEntityFill(*stored,
                      copies_.hasFill ? std::optional(FillAttributeFromSettings(drawing, copies_.fill)) : std::nullopt,
                      {.eraseBefore = Redraw::Yes, .drawAfter = Redraw::Yes});
    }
    // Comes after SetEntityFill, so that the attribute of a newly made fill is already in the
    // chain. A new fill enters here even if the outline box was not touched, because the attribute
    // has yet to receive its value.
    if (copies_.hasFill && (copies_.hasFill != taken_.hasFill || copies_.fillUnder != taken_.fillUnder)) {
        for (const std::string_view name : {FillAttrib, ProportionalImageAttrib}) {
            if (auto attribute = AtrFindInChain(*stored, name)) {
                attribute->visible = copies_.fillUnder;
                atr_update(*attribute);
            }
        }
    }
    if (copies_.linkedView != taken_.linkedView) {
        // The old links go first, so changing the view cannot leave two of them. With no view
        // chosen, this removal is all that happens.
        DelAtrsNamed(*stored, LinkedViewAttrib);
        if (const auto view = ReadSavedView(drawing, copies_.linkedView); view && copies_.linkedView) {
            AddAtrToChain(*stored, TextAttrib(LinkedViewAttrib, view->name.view()));
        }
    }

    // The references show the symbol's entities from many places, so the whole drawing is drawn
    // again instead of one entity.
    if (symbolMode_) RedrawAll(drawing);
    // Stands after the last write, so that the record, font, hatch, arrow, fill and link all lie
    // before the same stop point.
    drawing.Journal().PlaceStopPoint();
    // Not Reread: its Forget would find the object different from the old snapshot and load that
    // back, undoing a wall height that has just been applied. TakeFromDrawing takes the new state
    // as the one to compare with next.
    TakeFromDrawing();
    return true;
}

}  // namespace zk
