/*
 * Parses the binary set file of the older kind and rebuilds its layers, views, sheets and settings
 * in a drawing. LoadOlderLayerSet has the whole file read into an OlderLayerSet and looks for the
 * layer files before it changes anything. The parsing goes through one RecordReader whose failure
 * flag stays set, so the single readers may run on over spoiled input and ReadOlderLayerSet judges
 * the result at the end. Layers are loaded before views, because views and layer states find their
 * layers by name. The state saved with the set is applied after the views, so that it is the one
 * left in force.
 */
#include "fileio/crunch/older_layer_sets.h"

#include <cstring>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "fileio/crunch/layer_sets.h"
#include "fileio/crunch/messages.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

inline constexpr int ProjectionViews = 4;
inline constexpr std::uint8_t SheetFlag = 1;
// The name field has this fixed width in the file, whatever the length byte before it says.
inline constexpr std::size_t ViewNameLength = 8;

// Reads forward through the file; a read past its end, or a count that it cannot hold, spoils the whole.
class RecordReader {
public:
    // The reader only looks at the bytes; their owner must outlive it.
    explicit RecordReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    bool Good() const { return good_; }
    std::size_t Left() const { return bytes_.size() - at_; }

    // T must be trivially copyable. The copy goes through memcpy because the fields follow each
    // other without padding and may lie unaligned. After the first failure each read gives a zero
    // value and the position stays where it was.
    template <class T>
    T Plain() {
        T value{};
        if (!good_ || Left() < sizeof(T)) {
            good_ = false;
            return value;
        }
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    std::int32_t Integer() { return Plain<std::int32_t>(); }
    double Real() { return Plain<double>(); }
    bool Boolean() {
        const auto value = Plain<std::uint8_t>();
        if (value > 1) good_ = false;
        return value == 1;
    }
    Point ReadPoint() {
        const double x = Real();
        const double y = Real();
        return {x, y, Real()};
    }
    std::string Text(std::size_t length) {
        // Checked before the string is made, so that a huge length in a damaged file allocates
        // nothing.
        if (!good_ || Left() < length) {
            good_ = false;
            return {};
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }
    // A count that at least `each` bytes follow for every one of.
    std::optional<int> Count(std::size_t each) {
        const std::int32_t count = Integer();
        // Dividing the bytes left, in place of multiplying the count, cannot overflow. With 1000
        // bytes after the count and 668 for each, 1000 / 668 = 1, so a count of 2 is refused
        // before anything is read for it. `each` must not be zero.
        if (!good_ || count < 0 || static_cast<std::size_t>(count) > Left() / each) {
            good_ = false;
            return std::nullopt;
        }
        return count;
    }
    void Fail() { good_ = false; }

private:
    std::span<const std::byte> bytes_;
    std::size_t at_ = 0;
    bool good_ = true;
};

// What ReadView takes at the least: 659 bytes in ReadViewRecord, of which 512 are the four
// matrices, then 1 for the flag that a layer list follows and 4 + 4 for the two integers. It must
// follow any change to those reads.
constexpr std::size_t ViewRecordSize = 668;
constexpr std::size_t LeastStateBlock = 4 + 1 + 4;

// A name of the layer-state block: its length as an integer, and again as the byte before its characters.
std::string StateName(RecordReader& reader) {
    const std::int32_t length = reader.Integer();
    const auto again = reader.Plain<std::uint8_t>();
    // The second length is one byte, so a name above 255 characters can never pass: a length of
    // 300 has no equal there.
    if (length < 0 || length != again) {
        reader.Fail();
        return {};
    }
    return reader.Text(static_cast<std::size_t>(length));
}

SavedViewRec ReadViewRecord(RecordReader& reader) {
    // Starts from the defaults, so that fields without a place in the file still hold usable
    // values.
    SavedViewRec view = view_init(CurrentDrawing());
    view.drawing = {};
    const auto nameLength = reader.Plain<std::uint8_t>();
    std::string name = reader.Text(ViewNameLength);
    // The length byte cuts first and a zero character cuts again: length 5 with "PLAN", a zero and
    // three more characters gives "PLAN".
    name.resize(std::min<std::size_t>(nameLength, ViewNameLength));
    view.name = name.substr(0, name.find('\0'));
    const std::int32_t kind = reader.Integer();
    // The reading goes on after a bad kind. The cast value is never used, as ReadOlderLayerSet
    // refuses a spoiled reader.
    if (kind < 0 || kind > static_cast<std::int32_t>(ProjectionKind::Back)) reader.Fail();
    view.kind = static_cast<ProjectionKind>(kind);
    for (Matrix* matrix : {&view.entityMatrix, &view.clipViewMatrix, &view.fullMatrix, &view.invMatrix}) {
        for (auto& row : matrix->cell) {
            for (double& cell : row) cell = reader.Real();
        }
    }
    view.byConeAngle = reader.Boolean();
    view.clipOn = reader.Boolean();
    view.clipMin = reader.ReadPoint();
    view.clipMax = reader.ReadPoint();
    view.originX = reader.Real();
    view.originY = reader.Real();
    view.scale = reader.Real();
    view.scaleIndex = reader.Integer();
    view.centrePoint = reader.ReadPoint();
    view.targetPoint = reader.ReadPoint();
    view.perspValue = reader.Real();
    return view;
}

LayerStateBlock ReadLayerStateBlock(RecordReader& reader) {
    LayerStateBlock block;
    block.active = StateName(reader);
    // A name takes at least its four-byte length and the repeated byte, with no characters after
    // them.
    const auto count = reader.Count(4 + 1);
    for (int n = 0; count && n < *count; ++n) block.on.push_back(StateName(reader));
    return block;
}

OlderView ReadView(RecordReader& reader) {
    OlderView older{.view = ReadViewRecord(reader)};
    const bool listed = reader.Boolean();
    const auto flags = static_cast<std::uint8_t>(reader.Integer());
    older.view.ownerNumber = static_cast<std::uint8_t>(reader.Integer());
    older.view.hidden = (flags & SheetFlag) != 0;
    // The block is in the file only when the flag is set; reading it regardless would shift
    // everything after it.
    if (listed) older.layers = ReadLayerStateBlock(reader);
    return older;
}

std::optional<std::vector<OlderView>> ReadViews(RecordReader& reader) {
    const auto count = reader.Count(ViewRecordSize);
    if (!count) return std::nullopt;
    std::vector<OlderView> views;
    // Stops as soon as the reader is spoiled. The short list still goes back, and the check of
    // Good() at the end refuses it.
    for (int n = 0; n < *count && reader.Good(); ++n) views.push_back(ReadView(reader));
    return views;
}

// Exactly, with case and inner blanks.
lgl_addr LayerNamed(Drawing& drawing, std::string_view name) {
    // The first layer in the order of the drawing wins when two have the same name.
    for (const TLayerRec& layer : Layers(drawing)) {
        if (GetFullLayerName(layer) == name) return layer.addr;
    }
    return {};
}

void ApplyLayerStates(Drawing& drawing, const LayerStateBlock& block) {
    const lgl_addr active = LayerNamed(drawing, block.active);
    for (TLayerRec layer : Layers(drawing)) {
        // Every layer but the active one goes off first, so that afterwards just the listed ones
        // are on beside it. When the active name is not found, all go off and the current layer
        // stays as it is.
        layer.on = layer.addr == active;
        DbPutLayer(layer);
    }
    if (active) SetCurrentLayer(drawing, active);
    for (const std::string& name : block.on) {
        const lgl_addr shown = LayerNamed(drawing, name);
        if (!shown) continue;
        // Read afresh, because the loop above has rewritten the record.
        TLayerRec layer = GetLayerChecked(drawing, shown);
        layer.on = true;
        DbPutLayer(layer);
    }
}

bool AddView(Drawing& drawing, OlderView older) {
    // The layer states are put in force before the view is saved with its layers.
    if (older.layers) ApplyLayerStates(drawing, *older.layers);
    older.view.drawing = drawing;
    return NewSavedView(older.view, drawing.Vars().views.saved, older.layers ? WithLayers::Yes : WithLayers::No);
}

std::optional<std::string> HeaderName(const FilePath& layerFile) {
    LayerFileHeader header;
    auto file = File::Open(layerFile);
    if (!file || !file->ReadAt(FileHeaderOffset, std::as_writable_bytes(std::span(&header, 1)))) return std::nullopt;
    // The name may fill its array without a closing zero, hence strnlen. Blanks at the end are cut
    // next: "WALLS   " has its last other character at 4, so 5 characters stay. For a name of
    // blanks alone the search gives npos, and npos + 1 is 0, an empty name.
    const std::string name(header.name.data(), strnlen(header.name.data(), header.name.size()));
    return std::string(name.substr(0, name.find_last_not_of(' ') + 1));
}

}  // namespace

std::optional<OlderLayerSet> ReadOlderLayerSet(std::span<const std::byte> file) {
    RecordReader reader(file);
    OlderLayerSet set;
    set.layerFiles = reader.Integer();
    if (set.layerFiles < 0 || set.layerFiles > MaxLayers) return std::nullopt;
    (void)reader.Integer();  // the projection that was current
    for (OlderView& projection : set.projections) projection = ReadView(reader);
    auto views = ReadViews(reader);
    auto sheets = views ? ReadViews(reader) : std::nullopt;
    if (!sheets) return std::nullopt;
    set.views = *std::move(views);
    set.sheets = *std::move(sheets);
    set.layerStates = ReadView(reader);
    const std::int32_t trailer = reader.Integer();
    // Loading relies on `layerStates.layers` being there and reads it without a further check.
    if (!reader.Good() || !set.layerStates.layers || trailer < 0 || static_cast<std::size_t>(trailer) >= file.size()) {
        return std::nullopt;
    }
    set.trailerOffset = static_cast<std::size_t>(trailer);
    return set;
}

Result<int> LoadOlderLayerSet(Drawing& drawing, const FilePath& setFile) {
    const Result<std::string> content = ReadFile(setFile);
    if (!content) return content.error();
    const auto bytes = std::as_bytes(std::span(*content));
    const auto set = ReadOlderLayerSet(bytes);
    const auto settings = set ? ReadSettingsTrailer(bytes, set->trailerOffset, CurrentSettings(drawing)) : std::nullopt;
    if (!settings) return Error{.text = GetMsg(msg::LayerSetUnreadable)};
    // From here to the end of the next loop the drawing is still only read; each check that can be
    // made beforehand belongs above the first CreateLayer.
    if (numlayer(drawing) + set->layerFiles > MaxLayers) return Error{.text = GetMsg(msg::LayerSetTooManyLayers)};
    std::vector<FilePath> members;
    for (int k = 1; k <= set->layerFiles; ++k) {
        members.push_back(LayerSetMember(setFile, k, 1));
        if (!FileExists(members.back())) {
            return Error{.text = GetMsg(msg::LayerSetMemberMissing) + members.back().native()};
        }
    }

    const lgl_addr wasCurrent = drawing.Vars().layers.current;
    std::vector<lgl_addr> made;
    for (const FilePath& member : members) {
        const auto fail = [&](Msg why) -> Result<int> {
            // The old current layer comes back first, so that no layer about to be deleted is the
            // current one.
            SetCurrentLayer(drawing, wasCurrent);
            for (const lgl_addr each : made) (void)lyr_unlink(drawing, each, LayerStorage::Delete);
            return Error{.text = GetMsg(why)};
        };
        auto layer = CreateLayer(drawing);
        if (!layer) return fail(msg::LayerSetTooManyLayers);
        made.push_back(layer->addr);
        const auto name = HeaderName(member);
        if (!name || LoadLayerFile(drawing, member, layer->addr, {.redraw = false}) != LayerReadOutcome::Read ||
            !StoreLayerNameAt(drawing, layer->addr, *name)) {
            return fail(msg::LayerSetUnreadable);
        }
    }

    for (OlderView projection : set->projections) {
        if (projection.layers) ApplyLayerStates(drawing, *projection.layers);
        projection.view.drawing = drawing;
        view_setcurr(projection.view, Redraw::No);
    }
    // A view or sheet that cannot be added is passed over, and the load still counts as done.
    for (const OlderView& view : set->views) (void)AddView(drawing, view);
    for (const OlderView& sheet : set->sheets) (void)AddView(drawing, sheet);
    // The view and the layer states of the set are in force, without a view of their own in the drawing.
    OlderView states = set->layerStates;
    ApplyLayerStates(drawing, *states.layers);
    states.view.drawing = drawing;
    view_setcurr(states.view, Redraw::Yes);
    ApplySettingsBlock(drawing, *settings);
    return static_cast<int>(made.size());
}

}  // namespace zk
