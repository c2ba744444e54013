#include "layers/layer_files.h"

#include "base/files/file_errors.h"
#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/layers/ask_layer.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/settings_block.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/messages.h"
#include "widgets/messages.h"

namespace zk {
namespace {

FilePath WithLayerFileExtension(FilePath name) { return name.replace_extension(GetMsg(msg::LayerFileExtension)); }

std::string TrimmedName(lgl_addr layer) {
    return std::string(Trim(GetFullLayerName(GetLayerChecked(CurrentDrawing(), layer))));
}

class WriteLayerFileState final : public Command {
    enum class Step { Layer, Name, Replace };

    Next Prompt() override {
        wrtlvli(lbl::WriteLayerFile);
        switch (step_) {
        case Step::Layer:
            return AskLayer(place_, msg::LayerToWrite, [this](lgl_addr layer) {
                layer_ = layer;
                step_ = Step::Name;
            });
        case Step::Name: {
            FileNameArgs question{.use = FileUse::Save,
                                  .folder = PathEntry::LayerFiles,
                                  .filter = msg::LayerFileExtension,
                                  .title = msg::WriteLayerFileTitle,
                                  .name = FilePath(TrimmedName(layer_))};
            return Ask(StateId::GetFileName, std::move(question), [this](FileNameArgs& answer) -> std::optional<Next> {
                if (!answer.name) {
                    step_ = Step::Layer;
                    return std::nullopt;
                }
                name_ = WithLayerFileExtension(*answer.name);
                if (FileExists(name_)) {
                    step_ = Step::Replace;
                    return std::nullopt;
                }
                return Write();
            });
        }
        case Step::Replace:
            wrterr(GetMsg(msg::TheFile) + name_.native() + GetMsg(msg::IsThereAlready));
            return AskAnswer(msg::ReplaceLayerFile, [this](bool replace) -> std::optional<Next> {
                step_ = Step::Layer;
                if (replace) return Write();
                return std::nullopt;
            });
        }
        return Next::Return();
    }

    Next Write() {
        step_ = Step::Layer;
        WrtReport(GetMsg(msg::WritingLayer) + name_.native() + GetMsg(msg::WritingLayerEnd));
        return Ask(StateId::WriteGivenLayerFile, WriteGivenLayerFileArgs{.layer = layer_, .name = name_},
                   [](WriteGivenLayerFileArgs& written) -> std::optional<Next> {
                       switch (written.outcome) {
                       case WriteOutcome::Written:
                           WrtReport(GetMsg(msg::LayerFileWritten) + written.name.native());
                           break;
                       case WriteOutcome::Workspace: wrterri(msg::WorkspaceLayerNotWritten); break;
                       case WriteOutcome::NotInDrawing:
                       case WriteOutcome::CannotCreate:
                       case WriteOutcome::CopyFailed: break;  // the writer has said why
                       }
                       return std::nullopt;
                   });
    }

    Step step_ = Step::Layer;
    LayerMenuPlace place_;
    lgl_addr layer_;
    FilePath name_;
};

class ReadLayerFileState final : public Command {
    enum class Step { Replace, Name };

    Next Prompt() override {
        wrtlvli(lbl::ReadLayerFile);
        switch (step_) {
        case Step::Replace:
            return AskAnswerOrExit(
                GetMsg(msg::EmptyLayerFirst) + TrimmedName(CurrentLayerRec().addr) + GetMsg(msg::EmptyLayerFirstEnd),
                [this](bool replace) {
                    replace_ = replace;
                    step_ = Step::Name;
                });
        case Step::Name: {
            FileNameArgs question{.use = FileUse::Open,
                                  .folder = PathEntry::LayerFiles,
                                  .filter = msg::LayerFileExtension,
                                  .title = msg::ReadLayerFileTitle,
                                  .name = FilePath(TrimmedName(CurrentLayerRec().addr))};
            return Ask(StateId::GetFileName, std::move(question), [this](FileNameArgs& answer) -> std::optional<Next> {
                if (!answer.name) return Next::Return();
                if (!FileExists(*answer.name)) {
                    WrtFileError(FileCode::FileNotFound, *answer.name);
                    return std::nullopt;
                }
                return Read(*answer.name);
            });
        }
        }
        return Next::Return();
    }

    Next Read(const FilePath& name) {
        return Ask(StateId::ReadGivenLayerFile, ReadGivenLayerFileArgs{.name = name, .replace = replace_},
                   [](ReadGivenLayerFileArgs& read) -> std::optional<Next> {
                       switch (read.outcome) {
                       case LayerReadOutcome::Read: WrtReport(GetMsg(msg::LayerFileRead) + read.name.native()); break;
                       case LayerReadOutcome::Locked: wrterri(msg::LayerLockedNotRead); break;
                       case LayerReadOutcome::CopyFailed: wrterri(msg::LayerFileReadInPart); break;
                       case LayerReadOutcome::NotFound: WrtFileError(FileCode::FileNotFound, read.name); break;
                       case LayerReadOutcome::Unreadable: break;  // the reader has said why
                       }
                       return Next::Return();
                   });
    }

    Step step_ = Step::Replace;
    bool replace_ = false;
};

// For the commands above and for macros: the work without questions.
class WriteGivenLayerFileState final : public Command {
public:
    explicit WriteGivenLayerFileState(WriteGivenLayerFileArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        args_.outcome = WriteLayerFile(CurrentDrawing(), args_.layer, args_.name);
        if (args_.outcome != WriteOutcome::Written) return Next::Return();
        // The layer is written whole already; only the settings that go with it are missing.
        if (auto appended = SaveDrawingSettingsBlock(CurrentDrawing(), WithLayerFileExtension(args_.name)); !appended) {
            wrterr(GetMsg(msg::LayerSettingsNotWritten) + appended.error().text);
        }
        return Next::Return();
    }

    WriteGivenLayerFileArgs& args_;
};

class ReadGivenLayerFileState final : public Command {
public:
    explicit ReadGivenLayerFileState(ReadGivenLayerFileArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        Drawing& drawing = CurrentDrawing();
        args_.outcome = LoadLayerFile(drawing, args_.name, drawing.Vars().layers.current, {.replace = args_.replace});
        if (args_.outcome == LayerReadOutcome::Read) (void)LoadDrawingSettingsBlock(drawing, args_.name);
        return Next::Return();
    }

    ReadGivenLayerFileArgs& args_;
};

}  // namespace

void RegisterLayerFiles() {
    RegisterState<WriteLayerFileState>(StateId::WriteLayerFile);
    RegisterState<ReadLayerFileState>(StateId::ReadLayerFile);
    RegisterState<WriteGivenLayerFileState, WriteGivenLayerFileArgs>(StateId::WriteGivenLayerFile);
    RegisterState<ReadGivenLayerFileState, ReadGivenLayerFileArgs>(StateId::ReadGivenLayerFile);
}

}  // namespace zk
