/*
 * Runs the import and export of 3DS models from the user's side: asks for the file, leaves the
 * conversion to Read3dsFile, AddModel, DrawingModel and ThreeDsBytes, and reports the outcome. An
 * import starts either in the command state, which shows a file dialog, or in ImportModelFile,
 * which puts a file in a static slot and sends the command. The state's factory empties that slot,
 * so the two must agree on it. Import and export both open their dialog in the Transfer folder and
 * store the folder of the file chosen there.
 */
#include "view3d/models/model_commands.h"

#include <fmt/format.h>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/regenerate.h"
#include "engine/command.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/prompts/ask_key.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "view3d/models/messages.h"
#include "view3d/models/model_import.h"
#include "widgets/file_dialog.h"

namespace zk {
namespace {

// A 3DS file chosen in File > Import, which the 3DS import then reads without asking for one.
std::optional<FilePath>& ChosenModelFile() {
    static std::optional<FilePath> file;
    return file;
}

FileRequest ModelFileRequest(FilePurpose purpose) {
    return {.purpose = purpose,
            .title = GetMsg(purpose == FilePurpose::Open ? msg::ModelOpenTitle : msg::ModelSaveTitle),
            .filter = GetMsg(msg::ModelFileFilter),
            .extension = GetMsg(msg::ModelFileExtension),
            .folder = GetPathDir(PathEntry::Transfer, CreateFolder::Yes),
            .plain = true};
}

void ReportImport(const ModelImport& import) {
    // The later parts begin with a full stop of their own, so one is added only at the end: 12
    // polygons on 2 new layers with no face skipped end in "added: 12. New layers: 2."
    std::string report = GetMsg(msg::ModelPolygonsAdded) + std::to_string(import.polygons);
    if (import.layers > 0) report += GetMsg(msg::ModelLayersAdded) + std::to_string(import.layers);
    if (import.skippedFaces > 0) report += GetMsg(msg::ModelFacesSkipped) + std::to_string(import.skippedFaces);
    WrtReport(report + ".");
}

void Import3ds(const FilePath& file, ModelUnit unit) {
    Drawing& drawing = CurrentDrawing();
    Result<Model> model = [&] {
        const BusyCursor busy;
        return Read3dsFile(file);
    }();
    if (!model) {
        wrterr(model.error().text);
        return;
    }
    const Result<ModelImport> added = AddModel(drawing, *model, unit);
    // Comes before the check for an error, since AddModel can find the drawing full after it has
    // added some of the polygons, and those must be shown too.
    if (HasDesktop()) RegenerateAndRedraw(drawing, [&] { ZoomToExtents(drawing, Remeasure::Yes); });
    if (!added) {
        wrterr(added.error().text);
        return;
    }
    ReportImport(*added);
}

// The import of a model of another program, by its kind: only 3DS files are read here. A 3DS file is chosen, and
// then the unit of its numbers.
class ImportModelState final : public Command {
public:
    ImportModelState(ModelKind kind, std::optional<FilePath> file) : kind_(kind), file_(std::move(file)) {}

private:
    Next Prompt() override {
        // ChooseFile calls Prompt again once file_ is set, so the second pass goes on to the menu
        // of units.
        if (!file_) return ChooseFile();
        Menu menu(lbl::ModelImportTitle);
        const auto unitKey = [&](Key key, Label label, ModelUnit unit) {
            menu.Act(key, label, [this, unit] {
                Import3ds(*file_, unit);
                return Next::Return();
            });
        };
        unitKey(Key::F1, lbl::ModelInMillimetres, ModelUnit::Millimetres);
        unitKey(Key::F2, lbl::ModelInCentimetres, ModelUnit::Centimetres);
        unitKey(Key::F3, lbl::ModelInMetres, ModelUnit::Metres);
        unitKey(Key::F4, lbl::ModelInInches, ModelUnit::Inches);
        unitKey(Key::F5, lbl::ModelInFeet, ModelUnit::Feet);
        menu.Exit();
        return AskKey(menu, GetMsg(msg::ChooseModelUnit));
    }

    Next ChooseFile() {
        // The kind is looked at only here: a state that was given its file never comes this way.
        switch (kind_) {
        case ModelKind::ThreeDs: break;
        case ModelKind::O2c:
        case ModelKind::Objects: NotAvailable("Importing o2c models"); return Next::Return();
        case ModelKind::SketchUp: NotAvailable("Importing SketchUp models"); return Next::Return();
        }
        const FileChoice choice = ChooseFiles(ModelFileRequest(FilePurpose::Open));
        if (choice.names.empty()) return Next::Return();
        file_ = choice.names.front();
        SetPathDir(file_->parent_path(), PathEntry::Transfer);
        return Prompt();
    }

    ModelKind kind_;
    std::optional<FilePath> file_;
};

}  // namespace

void Export3dsCommand(Drawing& drawing) {
    const FileChoice choice = ChooseFiles(ModelFileRequest(FilePurpose::Save));
    if (choice.names.empty()) return;
    const FilePath& file = choice.names.front();
    SetPathDir(file.parent_path(), PathEntry::Transfer);
    const BusyCursor busy;
    // The unit is not asked for: a metric drawing is written in millimetres, any other in inches,
    // and the same unit must be chosen to read the file back at its size.
    const Model model = DrawingModel(drawing, ProposedModelUnit(drawing.Vars().units.distance.unitSystem));
    // Checked before WriteFile, so a drawing without faces leaves a file of that name as it was.
    if (model.meshes.empty()) {
        wrterri(msg::ModelHasNoFaces);
        return;
    }
    if (const Result<> written = WriteFile(file, ThreeDsBytes(model)); !written) {
        wrterr(GetMsg(msg::ModelNotWritten) + FromUtf8(file.native()) + ". " + written.error().text);
        return;
    }
    WrtReport(GetMsg(msg::ModelWritten) + FromUtf8(file.native()) + ".");
}

void RegisterModelImport() {
    RegisterState(StateId::ImportModel, [](const std::any& args) {
        const ModelKind kind = args.has_value() ? std::any_cast<ImportModelArgs*>(args)->kind : ModelKind::O2c;
        // Taking the file out of the slot lets the next import ask for one again.
        return std::make_unique<ImportModelState>(kind, std::exchange(ChosenModelFile(), std::nullopt));
    });
}

bool ImportModelFile(const FilePath& file) {
    if (!EqualNoCase(file.extension().native(), "." + GetMsg(msg::ModelFileExtension))) return false;
    // The slot is filled before the command is sent, as the state takes the file when it is made.
    ChosenModelFile() = file;
    SendCommand(cmd::Import3ds);
    return true;
}

}  // namespace zk
