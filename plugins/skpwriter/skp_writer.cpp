// The export run: binds the program's functions, opens the model, converts the drawing (skp_walk.cpp), sets the
// model's units, shadows and camera, and saves it.
#include "skpwriter/skp_writer.h"

#include <ctime>
#include <exception>
#include <memory>

#include "skpwriter/skp_exporter.h"

namespace skp {
namespace {

// The drawing's unit mode to the model's length format and unit; any other mode is decimal inches.
struct UnitRow {
    std::int32_t mode, format, unit;
};
// Mode 7 gives format 0 and unit 2. A mode without a row, such as 4, keeps the 0 and 1 that
// SetOptions starts from.
constexpr UnitRow UnitRows[] = {{0, 1, 2}, {1, 1, 1}, {3, 0, 4}, {6, 0, 3}, {7, 0, 2}};

// The town whose sun lights the model unless the settings name another.
constexpr const char* DefaultCity = "Boulder (CO)";
constexpr double DefaultLatitude = 40.017;
constexpr double DefaultLongitude = -105.283;

// The camera looks at the middle of the drawing from a fixed offset, above and to the south-east.
constexpr Point EyeOffset{793.838 - 567.977, -1262.6 - 338.199, 2603.16 - 398.932};
// A unit vector at right angles to EyeOffset, which is also the line of sight, so a change to the
// offset needs a new up vector.
constexpr Point CameraUp{-0.112657, 0.798459, 0.591415};

// A group of options is written only if the model has its provider. Each shadow setting falls back
// by itself: settings that name another city but no latitude still light the model from
// DefaultLatitude, so a town has to be given together with its position and time offset.
void SetOptions(SkpExporter& exporter, ModelSink& sink) {
    const HostFunctions& host = exporter.Host();
    if (sink.HasOptionProvider("UnitsOptions")) {
        const auto mode = VarAt<std::int32_t>(host.PGSavevar(), ZK_SAVEVAR_UNIT_SYSTEM);
        std::int32_t format = 0, unit = 1;
        for (const UnitRow& row : UnitRows)
            if (row.mode == mode) format = row.format, unit = row.unit;
        sink.SetOption("UnitsOptions", "LengthFormat", format);
        sink.SetOption("UnitsOptions", "LengthUnit", unit);
    }
    if (!sink.HasOptionProvider("ShadowOptions")) return;
    const auto text = [&](const char* key, const char* fallback) {
        char value[256] = {};  // the header's size of a C string out
        host.Read_Ini_String_C("SketchUp", key, fallback, value);
        return std::string(value);
    };
    const auto integer = [&](const char* key, int fallback) {
        return host.Read_Ini_Integer_C("SketchUp", key, fallback);
    };
    // The comparison yields a real bool, so the OptionValue holds its bool alternative and not an
    // integer.
    const auto boolean = [&](const char* key, bool fallback) {
        return host.Read_Ini_Bool_C("SketchUp", key, fallback) != 0;
    };
    sink.SetOption("ShadowOptions", "City", text("City", DefaultCity));
    sink.SetOption("ShadowOptions", "Country", text("Country", "USA"));
    sink.SetOption("ShadowOptions", "Latitude", host.Read_Ini_aFloat_C("SketchUp", "Latitude", DefaultLatitude));
    sink.SetOption("ShadowOptions", "Longitude", host.Read_Ini_aFloat_C("SketchUp", "Longitude", DefaultLongitude));
    // Kept in a variable because the hour of ShadowTime is shifted by it too: the defaults give 12
    // + -5 = 7.
    const std::int32_t offset = integer("TZOffset", -5);
    sink.SetOption("ShadowOptions", "TZOffset", offset);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The clock supplies the year alone. Month, day, hour and minute come from the settings, with
    // 21 June as the default date.
    localtime_r(&now, &local);
    sink.SetOption("ShadowOptions", "ShadowTime",
                   DateTime{local.tm_year + 1900, integer("ShadowTimeMonth", 6), integer("ShadowTimeDate", 21),
                            integer("ShadowTimeHour", 12) + offset, integer("ShadowTimeMin", 0), 0});
    sink.SetOption("ShadowOptions", "DaylightSavings", boolean("DaylightSavings", false));
    sink.SetOption("ShadowOptions", "DisplayShadows", boolean("DisplayShadows", true));
    sink.SetOption("ShadowOptions", "EdgesCastShadows", boolean("EdgesCastShadows", false));
}

void SetCamera(SkpExporter& exporter, ModelSink& sink) {
    const HostFunctions& host = exporter.Host();
    Point centre, eye, target;
    host.meanpnt(exporter.extentsMin, exporter.extentsMax, &centre);
    host.addpnt(centre, EyeOffset, &eye);
    host.mulpnt(eye, exporter.unitScale, &eye);
    host.mulpnt(centre, exporter.unitScale, &target);
    sink.SetCamera(eye, target, CameraUp);
}

// The model must be open before Convert fills it, and the camera needs the extents that Convert
// finds. A failure in Open or Convert returns at once, so no file is saved then.
std::int32_t Run(SkpExporter& exporter, ModelSink& sink, std::int32_t mode, const char* file) {
    if (const int opened = sink.Open(); opened != 0) return opened;
    sink.SetDocumentText("Zandrik Export");
    sink.SetDocumentSwitch(1);
    if (!exporter.Convert(mode)) return SkpHostIncomplete;
    SetOptions(exporter, sink);
    SetCamera(exporter, sink);
    sink.SetDocumentSwitch(0);
    sink.Finish();
    // Whatever the save throws ends here as a message and a return code, and does not travel on
    // through the extern "C" entry point.
    try {
        sink.Save(file, -1);
    } catch (const SinkError& error) {
        sink.ShowBox(error.what());
        return SkpSaveFailed;
    } catch (...) {
        sink.ShowBox("Unknown Exception!");
        return SkpSaveFailed;
    }
    if (exporter.Host().Read_Ini_Bool_C("SketchUp", "LaunchOnExport", 0) != 0) sink.Launch(file);
    return SkpWritten;
}

// Open answers with the code for the missing library, and Run returns on it before it calls
// anything else. The other answers are neutral: no object is made, a definition counts as empty
// and there are no materials.
class NoWriterSdk final : public ModelSink {
public:
    int Open() override { return SkpNoWriterLibrary; }
    void SetDocumentText(const std::string&) override {}
    void SetDocumentSwitch(int) override {}
    std::optional<Id> FindLayer(const std::string&) override { return std::nullopt; }
    std::optional<Id> AddLayer(const std::string&) override { return std::nullopt; }
    void AddLayerToModel(Id, bool) override {}
    Id ModelEntities() override { return 0; }
    std::optional<Id> FindDefinition(const std::string&) override { return std::nullopt; }
    std::optional<Id> AddDefinition(const std::string&) override { return std::nullopt; }
    Id DefinitionEntities(Id) override { return 0; }
    bool DefinitionIsEmpty(Id) override { return true; }
    void FinishDefinitions() override {}
    std::optional<Id> AddGroup(Id) override { return std::nullopt; }
    Id GroupEntities(Id) override { return 0; }
    std::optional<Id> AddInstance(Id, Id, const std::array<double, 16>&) override { return std::nullopt; }
    void SetElementLayer(Id, Id) override {}
    void SetElementSwitches(Id) override {}
    std::optional<Id> AddFace(Id, const std::vector<Point>&) override { return std::nullopt; }
    void AddInnerLoop(Id, const std::vector<Point>&) override {}
    void ReverseFace(Id) override {}
    std::vector<std::vector<std::pair<Point, Point>>> FaceLoops(Id) override { return {}; }
    void HideEdges(Id) override {}
    void SoftenEdges(Id) override {}
    int MaterialCount() override { return 0; }
    std::string MaterialName(int) override { return {}; }
    Id MaterialAt(int) override { return 0; }
    std::optional<Id> AddMaterial() override { return std::nullopt; }
    void SetMaterialName(Id, const std::string&) override {}
    void SetMaterialColour(Id, std::array<std::uint8_t, 4>) override {}
    void SetMaterialOpacity(Id, double) override {}
    void SetMaterialTexture(Id, const std::string&, double) override {}
    void ApplyMaterial(Id, Id, Side, const TexturePlacement&) override {}
    void FinishMaterials() override {}
    void SetCamera(Point, Point, Point) override {}
    bool HasOptionProvider(const std::string&) override { return false; }
    void SetOption(const std::string&, const std::string&, const OptionValue&) override {}
    void Finish() override {}
    void Save(const std::string&, int) override {}
    void Launch(const std::string&) override {}
    void ShowBox(const std::string&) override {}
};

}  // namespace

ModelSink& ShippedModelSink() {
    // One object serves all calls, because the class holds no state; it is made on the first call.
    static NoWriterSdk none;
    return none;
}

// A table smaller than the one this code is built with is refused, since its later members might
// not be there. After false, functions may be filled in part and must not be used.
bool BindHost(const ZkHostTable* host, HostFunctions& functions) {
    if (!host || !host->find || host->size < sizeof(ZkHostTable)) return false;
    bool all = true;
// The name serves as the member, as part of its type and as the text that the program is asked
// for. A missing function does not stop the binding of the rest, but the result stays false.
#define SKP_BIND_(name)                                                                                                \
    functions.name = reinterpret_cast<zk_##name##_fn>(host->find(#name));                                              \
    all = all && functions.name != nullptr;
    SKP_HOST_CALLS(SKP_BIND_)
#undef SKP_BIND_
    return all;
}

}  // namespace skp

// Binding comes first, so an incomplete host leaves the sink untouched. The exporter keeps a
// reference to functions, which is declared before it and so outlives it. A null file becomes an
// empty name.
std::int32_t WriteSketchUpFileWith(skp::ModelSink& sink, const ZkHostTable* host, std::int32_t mode, const char* file) {
    skp::HostFunctions functions{};
    if (!skp::BindHost(host, functions)) return SkpHostIncomplete;
    skp::SkpExporter exporter(functions, sink);
    return skp::Run(exporter, sink, mode, file ? file : "");
}

extern "C" std::int32_t WriteSketchUpFile(const ZkHostTable* host, std::int32_t mode, const char* file) {
    return WriteSketchUpFileWith(skp::ShippedModelSink(), host, mode, file);
}
