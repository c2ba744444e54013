/*
 * Answers the writer's host calls from the lists of a FakeDrawing. Api() makes one drawing current
 * and hands out a table whose lookup is Find; Find turns a name into one of the functions below,
 * and those that need the drawing reach it through D(). So Api() must run before any of them, and
 * the drawing must outlive the calls. Entity walks keep their place in the caller's ZkModeRec,
 * while the marks on used symbols, the error lines and the two static save records stay between
 * calls.
 */
#include "plugins/fake_host.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace skp::test {

FakeDrawing*& CurrentFake() {
    static FakeDrawing* current = nullptr;
    return current;
}

namespace {

FakeDrawing& D() { return *CurrentFake(); }

constexpr Address Nil{-1, 0};

// The fake keeps its walk in the mode's own fields: the scan, the layer it stands on and the place on it.
bool InScope(const FakeLayer& layer, std::int32_t scan) { return scan != 1 || layer.rec.on; }

// The next entity of the walk from where the mode stands, or nil.
Address Advance(ZkModeRec* mode) {
    // memberSlot is the index of the layer and steps that of the next entity on it. With layers of
    // 2 and 1 entities, the third call finds slot 0 used up, moves to slot 1 with steps back at 0
    // and gives the last entity; the fourth answers nil, and so do later ones until the walk
    // restarts.
    while (mode->memberSlot < static_cast<int>(D().layers.size())) {
        const FakeLayer& layer = D().layers[mode->memberSlot];
        if (InScope(layer, mode->scan) && mode->steps < static_cast<int>(layer.entities.size())) {
            mode->found = D().entities[layer.entities[mode->steps]].rec.addr;
            ++mode->steps;
            return mode->found;
        }
        ++mode->memberSlot;
        mode->steps = 0;
    }
    return Nil;
}

// Those of page 2 lie at their place; the parts of objects are looked for.
FakeEntity* EntityAt(Address address) {
    std::vector<FakeEntity>& entities = D().entities;
    // Address {2, 5} is tried at index 4 first, and the record there must carry that same address.
    // The pointer returned goes into the vector, so adding an entity can invalidate it.
    if (address.page == 2 && address.offset >= 1 && address.offset <= static_cast<std::int32_t>(entities.size()) &&
        entities[address.offset - 1].rec.addr == address)
        return &entities[address.offset - 1];
    for (FakeEntity& ent : entities)
        if (ent.rec.addr == address) return &ent;
    return nullptr;
}

FakeSymbol* SymbolNamed(const std::string& name) {
    for (FakeSymbol& symbol : D().symbols)
        if (Text(symbol.rec.name) == name) return &symbol;
    return nullptr;
}

void MarkUsed(const std::string& name, int depth) {
    FakeSymbol* symbol = SymbolNamed(name);
    // The depth limit ends the descent when symbols contain each other; without it such a ring
    // would recurse for ever. Depths 0 to 8 are marked.
    if (!symbol || depth > 8) return;
    symbol->rec.used = 1;
    for (const int index : symbol->entities)
        if (D().entities[index].rec.kind == ZK_SYMBOL_REF)
            MarkUsed(Text(D().entities[index].rec.part.symbolRef.name), depth + 1);
}

// An absent key and a key with empty text both come back empty, so the readers below take their
// fallback for either.
std::string Ini(const char* section, const char* key) {
    const auto found = D().ini.find(std::string(section) + "/" + key);
    return found == D().ini.end() ? std::string() : found->second;
}

// Into a C string out of the header's size.
void CopyText(const std::string& text, char* into) {
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    std::memcpy(into, text.data(), length);
    into[length] = '\0';
}

ZkPoint Plus(ZkPoint a, ZkPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
ZkPoint Times(ZkPoint p, double factor) { return {p.x * factor, p.y * factor, p.z * factor}; }

std::int32_t poly3_ent(const ZkEntityRec* ent, const ZkMatrix* matrix, ZkPolyWalk* walk) {
    const FakeEntity* fake = EntityAt(ent->addr);
    if (!fake) return 0;
    // The matrix is handed on and not applied, so placing the corners is left to the callback.
    for (const std::vector<Point>& corners : fake->polygons) {
        ZkEntityRec polygon = Entity(ZK_POLYGON);
        polygon.part.polygon.count = static_cast<std::int32_t>(corners.size());
        std::copy(corners.begin(), corners.end(), polygon.part.polygon.vertices);
        walk->polygon(walk, &polygon, matrix);
    }
    return static_cast<std::int32_t>(fake->polygons.size());
}

// Everything but user goes back to its default, so callbacks must be set after this call.
void pipe_init(ZkPipe* pipe, void* user) { *pipe = ZkPipe{.user = user}; }

void draw_ent(const ZkEntityRec* ent, ZkPipe* pipe, std::int32_t, const ZkMatrix*) {
    const FakeEntity* fake = EntityAt(ent->addr);
    if (!fake) return;
    for (const std::vector<Point>& piece : fake->pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            // Raised for the first segment of each piece and not lowered here; the callback has to
            // clear it to tell the pieces apart.
            if (i == 0) pipe->pieceStarts = 1;
            pipe->segment(pipe, piece[i], piece[(i + 1) % piece.size()]);
        }
    }
}

void setident(ZkMatrix* matrix) {
    *matrix = {};
    for (int i = 0; i < 4; ++i) matrix->cell[i][i] = 1;
}
void setpoint(ZkPoint* point, double value) { *point = {value, value, value}; }
void setnil(Address* address) { *address = Nil; }
ZkBool eq_lgl_addr(Address a, Address b) { return a == b; }
void lyr_first_C(Address* layer) { *layer = D().layers.empty() ? Nil : D().layers.front().rec.addr; }
ZkBool lyr_get(Address address, ZkLayerRec* layer) {
    for (const FakeLayer& fake : D().layers)
        if (fake.rec.addr == address) {
            *layer = fake.rec;
            return 1;
        }
    return 0;
}
void getlyrname_C(Address layer, char* name) {
    name[0] = '\0';
    for (const FakeLayer& fake : D().layers)
        if (fake.rec.addr == layer) CopyText(fake.name, name);
}
void minmax_xyz(ZkPoint* min, ZkPoint* max, ZkPoint p) {
    *min = {std::min(min->x, p.x), std::min(min->y, p.y), std::min(min->z, p.z)};
    *max = {std::max(max->x, p.x), std::max(max->y, p.y), std::max(max->z, p.z)};
}
void meanpnt(ZkPoint a, ZkPoint b, ZkPoint* mean) { *mean = Times(Plus(a, b), 0.5); }
void addpnt(ZkPoint a, ZkPoint b, ZkPoint* sum) { *sum = Plus(a, b); }
void subpnt(ZkPoint a, ZkPoint b, ZkPoint* difference) { *difference = Plus(a, Times(b, -1)); }
void mulpnt(ZkPoint p, double factor, ZkPoint* product) { *product = Times(p, factor); }
void xformpt(ZkPoint p, const ZkMatrix* m, ZkPoint* placed) {
    // Points are row vectors, and cell[3] holds the shift: an identity with cell[3][0] = 100 takes
    // (1,2,3) to (101,2,3). The fourth column is not read.
    const auto& c = m->cell;
    *placed = {p.x * c[0][0] + p.y * c[1][0] + p.z * c[2][0] + c[3][0],
               p.x * c[0][1] + p.y * c[1][1] + p.z * c[2][1] + c[3][1],
               p.x * c[0][2] + p.y * c[1][2] + p.z * c[2][2] + c[3][2]};
}
ZkBool samepnt3(ZkPoint a, ZkPoint b, double tolerance) {
    // Each axis is compared by itself and the limit counts as equal: with tolerance 1, (0,0,0) and
    // (1,1,1) are the same point though they lie about 1.73 apart.
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}
void mode_init(ZkModeRec* mode) { *mode = ZkModeRec{.scan = 2}; }
void mode_lyr(ZkModeRec* mode, std::int32_t scan) { mode->scan = scan; }
void sym_clearRef() {
    for (FakeSymbol& symbol : D().symbols) symbol.rec.used = 0;
}
void sym_ref(const ZkModeRec* mode) {
    // Works on a copy, so the caller's own walk keeps its place while its scan still decides which
    // layers count. Marks are only added here; sym_clearRef has to come first for a fresh result.
    ZkModeRec walk = *mode;
    walk.memberSlot = walk.steps = 0;
    for (Address at = Advance(&walk); !(at == Nil); at = Advance(&walk))
        if (const FakeEntity* ent = EntityAt(at); ent && ent->rec.kind == ZK_SYMBOL_REF)
            MarkUsed(Text(ent->rec.part.symbolRef.name), 0);
}
void sym_first_C(Address* symbol) { *symbol = D().symbols.empty() ? Nil : D().symbols.front().rec.addr; }
ZkBool sym_get(ZkSymbolRec* symbol, Address address) {
    for (const FakeSymbol& fake : D().symbols)
        if (fake.rec.addr == address) {
            *symbol = fake.rec;
            return 1;
        }
    return 0;
}
void ent_first_C(ZkModeRec* mode, Address* address) {
    mode->memberSlot = mode->steps = 0;
    *address = Advance(mode);
}
void ent_next_C(const ZkEntityRec*, ZkModeRec* mode, Address* address) { *address = Advance(mode); }
ZkBool ent_get(ZkEntityRec* ent, Address address, ZkBool) {
    const FakeEntity* fake = EntityAt(address);
    if (!fake) return 0;
    *ent = fake->rec;
    return 1;
}
void ent_init(ZkEntityRec* ent, std::int32_t kind) { *ent = Entity(static_cast<ZkEntityKind>(kind)); }
void SmartEntity2RegularEntities(ZkExplodeWalk walk) {
    FakeEntity* fake = EntityAt(walk.ent.addr);
    // Parts are delivered for a 3D walk alone, each as a pointer to the drawing's own record and
    // not to a copy.
    if (!fake || !walk.in3d) return;
    ZkMatrix identity;
    setident(&identity);
    for (ZkEntityRec& piece : fake->parts) walk.part(walk.user, &piece, &identity);
}
void GetEntityMaterial(ZkEntityRec ent, ZkBool, ZkBool, ZkMaterialRec* material) {
    // A colour set up by the test wins; others get values that can be worked out: colour 3 becomes
    // "Colour 3" with red 30. Red is cut to a byte, so colour 26 gives 4.
    if (const auto found = D().materialsByColour.find(ent.colour); found != D().materialsByColour.end()) {
        *material = found->second;
        return;
    }
    *material = ZkMaterialRec{};
    SetText(material->name, fmt::format("Colour {}", ent.colour));
    material->red = static_cast<std::uint8_t>(ent.colour * 10);
    material->green = 20;
    material->blue = 30;
    material->transparency = 1;
}
void GetEntityTextureOrigin(const ZkEntityRec*, const ZkMatrix*, double, ZkPoint* origin) { *origin = {}; }
ZkBool GetTextureUV(ZkPoint* positions, std::int32_t count, double size, ZkPoint) {
    for (std::int32_t i = 0; i < count; ++i) positions[i] = {positions[i].x / size, positions[i].y / size, 0};
    return 1;
}
// A texture that is not where it is named is found beside the drawing, under the folder "beside/".
ZkBool ImgFileExists(ZkShortString* name) {
    ZkShortString(&text)[256] = *reinterpret_cast<ZkShortString(*)[256]>(name);
    const std::string file = Text(text);
    if (file.empty()) return 0;
    if (file == "missing.png") return 0;
    // substr(6) drops "moved/", so "moved/a.png" comes back as "beside/a.png", written into the
    // caller's own string.
    if (file.starts_with("moved/")) SetText(text, "beside/" + file.substr(6));
    return 1;
}
void GetInfoText_C(std::int32_t message, char* text) {
    CopyText(message == -1796 ? "Symbol: " : message == -1797 ? "Exporting: " : "No such message", text);
}
void wrterr_C(const char* text, ZkBool) { D().errorLines.push_back(text); }
void* PGSv() {
    static std::array<std::byte, 1600> record;
    record.fill(std::byte{0x5A});  // what the writer does not read is noise
    record[ZK_SV_OBJECTS_BY_MATERIAL] = static_cast<std::byte>(D().objectsByMaterial);
    return record.data();
}
void* PGSavevar() {
    static std::array<std::byte, 7570> record;
    record.fill(std::byte{0x5A});
    std::memcpy(record.data() + ZK_SAVEVAR_UNIT_SYSTEM, &D().unitSystem, sizeof D().unitSystem);
    return record.data();
}
ZkBool Read_Ini_Bool_C(const char* section, const char* key, ZkBool fallback) {
    const std::string text = Ini(section, key);
    // An exact match: "true" or "1" reads as false and does not take the fallback.
    return text.empty() ? fallback : text == "TRUE";
}
std::int32_t Read_Ini_Integer_C(const char* section, const char* key, std::int32_t fallback) {
    const std::string text = Ini(section, key);
    return text.empty() ? fallback : std::stoi(text);
}
double Read_Ini_aFloat_C(const char* section, const char* key, double fallback) {
    const std::string text = Ini(section, key);
    return text.empty() ? fallback : std::stod(text);
}
void Read_Ini_String_C(const char* section, const char* key, const char* fallback, char* value) {
    const std::string text = Ini(section, key);
    CopyText(text.empty() ? fallback : text, value);
}

// Each entry is checked against the header's type of its name as it is listed.
void* Find(const char* name) {
#define FAKE_ENTRY_(entry) {#entry, reinterpret_cast<void*>(static_cast<zk_##entry##_fn>(&entry))},
    static const std::map<std::string, void*> functions{SKP_HOST_CALLS(FAKE_ENTRY_)};
#undef FAKE_ENTRY_
    // Asked on every call, since the map is built once but the missing names belong to the current
    // drawing. It comes before the lookup so that a test can hide a function that exists.
    if (std::find(D().missing.begin(), D().missing.end(), name) != D().missing.end()) return nullptr;
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

}  // namespace

ZkHostTable FakeDrawing::Api() {
    // The functions hold no drawing of their own, so a table taken earlier from another drawing
    // now serves this one.
    CurrentFake() = this;
    return {ZK_API_VERSION, sizeof(ZkHostTable), &Find};
}

}  // namespace skp::test
