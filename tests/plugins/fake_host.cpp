#include "plugins/fake_host.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace skp::test {

FakeDrawing*& CurrentFake() {
    static FakeDrawing* current = nullptr;
    return current;
}

namespace {

FakeDrawing& D() { return *CurrentFake(); }

struct FakeMode {
    std::int32_t scope;
    std::int32_t layer;
    std::int32_t position;
};

FakeMode ReadMode(const ZkModeRec* mode) {
    FakeMode read;
    std::memcpy(&read, mode->state, sizeof read);
    return read;
}
void WriteMode(ZkModeRec* mode, FakeMode state) { std::memcpy(mode->state, &state, sizeof state); }

bool InScope(const FakeLayer& layer, std::int32_t scope) { return scope != 1 || layer.rec.on; }

// The next entity of the walk from where the mode stands, or nil.
lgl_addr Advance(ZkModeRec* mode) {
    FakeMode state = ReadMode(mode);
    while (state.layer < static_cast<int>(D().layers.size())) {
        const FakeLayer& layer = D().layers[state.layer];
        if (InScope(layer, state.scope) && state.position < static_cast<int>(layer.entities.size())) {
            const lgl_addr found = D().entities[layer.entities[state.position]].rec.addr;
            ++state.position;
            WriteMode(mode, state);
            return found;
        }
        ++state.layer;
        state.position = 0;
    }
    WriteMode(mode, state);
    return {};
}

// Those of page 2 lie at their place; the parts of objects are looked for.
FakeEntity* EntityAt(lgl_addr address) {
    std::vector<FakeEntity>& entities = D().entities;
    if (address.page == 2 && address.offset >= 1 && address.offset <= static_cast<std::int32_t>(entities.size()) &&
        entities[address.offset - 1].rec.addr == address)
        return &entities[address.offset - 1];
    for (FakeEntity& ent : entities)
        if (ent.rec.addr == address) return &ent;
    return nullptr;
}

FakeSymbol* SymbolNamed(const std::string& name) {
    for (FakeSymbol& symbol : D().symbols)
        if (symbol.rec.name.str() == name) return &symbol;
    return nullptr;
}

void MarkUsed(const std::string& name, int depth) {
    FakeSymbol* symbol = SymbolNamed(name);
    if (!symbol || depth > 8) return;
    symbol->rec.used = true;
    for (const int index : symbol->entities)
        if (D().entities[index].rec.kind == EntityKind::SymbolRef)
            MarkUsed(D().entities[index].rec.symbolRef.name.str(), depth + 1);
}

std::string Ini(const char* section, const char* key) {
    const auto found = D().ini.find(std::string(section) + "/" + key);
    return found == D().ini.end() ? std::string() : found->second;
}

void CopyText(const std::string& text, char* into, std::int32_t size) {
    const std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(into, text.data(), length);
    into[length] = '\0';
}

int poly3_ent(TEntityRec* ent, const Matrix* matrix, ZkPolyWalk* walk) {
    const FakeEntity* fake = EntityAt(ent->addr);
    if (!fake) return 0;
    for (const std::vector<Point>& corners : fake->polygons) {
        TEntityRec polygon;
        polygon.kind = EntityKind::Polygon;
        polygon.polygon.count = static_cast<std::int32_t>(corners.size());
        std::copy(corners.begin(), corners.end(), polygon.polygon.vertices.begin());
        walk->polygon(walk, &polygon, matrix);
    }
    return 1;
}

void pipe_init(ZkPipe* pipe, void* user) { *pipe = {user, 0, nullptr}; }

void draw_ent(TEntityRec* ent, std::int32_t, const Matrix*, ZkPipe* pipe) {
    const FakeEntity* fake = EntityAt(ent->addr);
    if (!fake) return;
    for (const std::vector<Point>& piece : fake->pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (i == 0) pipe->pieceStarts = 1;
            pipe->segment(pipe, piece[i], piece[(i + 1) % piece.size()]);
        }
    }
}

void setident(Matrix* matrix) { *matrix = Matrix{}; }
void setpoint(Point* point, double x, double y, double z) { *point = {x, y, z}; }
void setnil(lgl_addr* address) { *address = {}; }
int eq_lgl_addr(lgl_addr a, lgl_addr b) { return a == b; }
lgl_addr lyr_first_C() { return D().layers.empty() ? lgl_addr() : D().layers.front().rec.addr; }
int lyr_get(lgl_addr address, TLayerRec* layer) {
    for (const FakeLayer& fake : D().layers)
        if (fake.rec.addr == address) {
            *layer = fake.rec;
            return 1;
        }
    return 0;
}
void getlyrname_C(const TLayerRec* layer, char* name, std::int32_t size) {
    for (const FakeLayer& fake : D().layers)
        if (fake.rec.addr == layer->addr) CopyText(fake.name, name, size);
}
void minmax_xyz(Point* min, Point* max, Point p) {
    *min = {std::min(min->x, p.x), std::min(min->y, p.y), std::min(min->z, p.z)};
    *max = {std::max(max->x, p.x), std::max(max->y, p.y), std::max(max->z, p.z)};
}
void meanpnt(Point a, Point b, Point* mean) { *mean = (a + b) * 0.5; }
void addpnt(Point a, Point b, Point* sum) { *sum = a + b; }
void subpnt(Point a, Point b, Point* difference) { *difference = a - b; }
void mulpnt(Point p, double factor, Point* product) { *product = p * factor; }
void xformpt(Point p, const Matrix* m, Point* placed) {
    const auto& c = m->cell;
    *placed = {p.x * c[0][0] + p.y * c[1][0] + p.z * c[2][0] + c[3][0],
               p.x * c[0][1] + p.y * c[1][1] + p.z * c[2][1] + c[3][1],
               p.x * c[0][2] + p.y * c[1][2] + p.z * c[2][2] + c[3][2]};
}
int samepnt3(Point a, Point b) {
    return std::abs(a.x - b.x) <= 1e-6 && std::abs(a.y - b.y) <= 1e-6 && std::abs(a.z - b.z) <= 1e-6;
}
void mode_init(ZkModeRec* mode) { WriteMode(mode, {0, 0, 0}); }
void mode_lyr(ZkModeRec* mode, std::int32_t scope) { WriteMode(mode, {scope, 0, 0}); }
void sym_clearRef() {
    for (FakeSymbol& symbol : D().symbols) symbol.rec.used = false;
}
void sym_ref(ZkModeRec* mode) {
    ZkModeRec walk = *mode;
    for (lgl_addr at = Advance(&walk); at; at = Advance(&walk))
        if (const FakeEntity* ent = EntityAt(at); ent && ent->rec.kind == EntityKind::SymbolRef)
            MarkUsed(ent->rec.symbolRef.name.str(), 0);
}
lgl_addr sym_first_C() { return D().symbols.empty() ? lgl_addr() : D().symbols.front().rec.addr; }
int sym_get(lgl_addr address, TSymbolRec* symbol) {
    for (const FakeSymbol& fake : D().symbols)
        if (fake.rec.addr == address) {
            *symbol = fake.rec;
            return 1;
        }
    return 0;
}
lgl_addr ent_first_C(ZkModeRec* mode) {
    FakeMode state = ReadMode(mode);
    state.layer = state.position = 0;
    WriteMode(mode, state);
    return Advance(mode);
}
lgl_addr ent_next_C(const TEntityRec*, ZkModeRec* mode) { return Advance(mode); }
int ent_get(lgl_addr address, TEntityRec* ent) {
    const FakeEntity* fake = EntityAt(address);
    if (!fake) return 0;
    *ent = fake->rec;
    return 1;
}
void ent_init(TEntityRec* ent, std::int32_t kind) {
    *ent = TEntityRec();
    ent->kind = static_cast<EntityKind>(kind);
}
void SmartEntity2RegularEntities(const TEntityRec* object, void* user,
                                 void (*part)(void* user, TEntityRec* part, const Matrix* matrix)) {
    FakeEntity* fake = EntityAt(object->addr);
    if (!fake) return;
    const Matrix identity;
    for (TEntityRec& piece : fake->parts) part(user, &piece, &identity);
}
int GetEntityMaterial(const TEntityRec* ent, std::int32_t, std::int32_t, TMaterialRec* material) {
    if (const auto found = D().materialsByColour.find(ent->colour); found != D().materialsByColour.end()) {
        *material = found->second;
        return 1;
    }
    *material = TMaterialRec();
    material->name = fmt::format("Colour {}", ent->colour);
    material->colour = {static_cast<std::uint8_t>(ent->colour * 10), 20, 30};
    return 1;
}
void GetEntityTextureOrigin(const TEntityRec*, double, Point* origin) { *origin = {}; }
int GetTextureUV(Point* positions, std::int32_t count, double size, Point) {
    for (std::int32_t i = 0; i < count; ++i) positions[i] = {positions[i].x / size, positions[i].y / size, 0};
    return 1;
}
int ImgFileExists(const char* file) { return std::string(file) != "missing.png" && file[0] != '\0'; }
void GetInfoText_C(std::int32_t message, char* text, std::int32_t size) {
    CopyText(message == -1796 ? "Symbol: " : "Exporting: ", text, size);
}
void wrterr_C(const char* text) { D().errorLines.push_back(text); }
const ZkStateView* PGSv() {
    static ZkStateView state;
    state.materialSwitch = D().materialSwitch;
    return &state;
}
const ZkSettingsView* PGSavevar() {
    static ZkSettingsView settings;
    settings.unitMode = D().unitMode;
    return &settings;
}
int Read_Ini_Bool_C(const char* section, const char* key, int fallback) {
    const std::string text = Ini(section, key);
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
void Read_Ini_String_C(const char* section, const char* key, const char* fallback, char* value, std::int32_t size) {
    const std::string text = Ini(section, key);
    CopyText(text.empty() ? fallback : text, value, size);
}

void* Find(const char* name) {
    static const std::map<std::string, void*> functions{
        {"poly3_ent", reinterpret_cast<void*>(&poly3_ent)},
        {"pipe_init", reinterpret_cast<void*>(&pipe_init)},
        {"draw_ent", reinterpret_cast<void*>(&draw_ent)},
        {"setident", reinterpret_cast<void*>(&setident)},
        {"setpoint", reinterpret_cast<void*>(&setpoint)},
        {"setnil", reinterpret_cast<void*>(&setnil)},
        {"eq_lgl_addr", reinterpret_cast<void*>(&eq_lgl_addr)},
        {"lyr_first_C", reinterpret_cast<void*>(&lyr_first_C)},
        {"lyr_get", reinterpret_cast<void*>(&lyr_get)},
        {"getlyrname_C", reinterpret_cast<void*>(&getlyrname_C)},
        {"minmax_xyz", reinterpret_cast<void*>(&minmax_xyz)},
        {"meanpnt", reinterpret_cast<void*>(&meanpnt)},
        {"addpnt", reinterpret_cast<void*>(&addpnt)},
        {"subpnt", reinterpret_cast<void*>(&subpnt)},
        {"mulpnt", reinterpret_cast<void*>(&mulpnt)},
        {"xformpt", reinterpret_cast<void*>(&xformpt)},
        {"samepnt3", reinterpret_cast<void*>(&samepnt3)},
        {"mode_init", reinterpret_cast<void*>(&mode_init)},
        {"mode_lyr", reinterpret_cast<void*>(&mode_lyr)},
        {"sym_clearRef", reinterpret_cast<void*>(&sym_clearRef)},
        {"sym_ref", reinterpret_cast<void*>(&sym_ref)},
        {"sym_first_C", reinterpret_cast<void*>(&sym_first_C)},
        {"sym_get", reinterpret_cast<void*>(&sym_get)},
        {"ent_first_C", reinterpret_cast<void*>(&ent_first_C)},
        {"ent_next_C", reinterpret_cast<void*>(&ent_next_C)},
        {"ent_get", reinterpret_cast<void*>(&ent_get)},
        {"ent_init", reinterpret_cast<void*>(&ent_init)},
        {"SmartEntity2RegularEntities", reinterpret_cast<void*>(&SmartEntity2RegularEntities)},
        {"GetEntityMaterial", reinterpret_cast<void*>(&GetEntityMaterial)},
        {"GetEntityTextureOrigin", reinterpret_cast<void*>(&GetEntityTextureOrigin)},
        {"GetTextureUV", reinterpret_cast<void*>(&GetTextureUV)},
        {"ImgFileExists", reinterpret_cast<void*>(&ImgFileExists)},
        {"GetInfoText_C", reinterpret_cast<void*>(&GetInfoText_C)},
        {"wrterr_C", reinterpret_cast<void*>(&wrterr_C)},
        {"PGSv", reinterpret_cast<void*>(&PGSv)},
        {"PGSavevar", reinterpret_cast<void*>(&PGSavevar)},
        {"Read_Ini_Bool_C", reinterpret_cast<void*>(&Read_Ini_Bool_C)},
        {"Read_Ini_Integer_C", reinterpret_cast<void*>(&Read_Ini_Integer_C)},
        {"Read_Ini_aFloat_C", reinterpret_cast<void*>(&Read_Ini_aFloat_C)},
        {"Read_Ini_String_C", reinterpret_cast<void*>(&Read_Ini_String_C)},
    };
    if (std::find(D().missing.begin(), D().missing.end(), name) != D().missing.end()) return nullptr;
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

}  // namespace

ZkHostApi FakeDrawing::Api() {
    CurrentFake() = this;
    return {1, sizeof(ZkHostApi), &Find};
}

}  // namespace skp::test
