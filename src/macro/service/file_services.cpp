// The services that ask for a file name, and those that read, write, view or drop a layer file.
#include "base/text/code_page.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_file.h"
#include "kernel/model/symbols/messages.h"
#include "layers/layer_commands.h"
#include "layers/layer_files.h"
#include "macro/run/macro_session.h"
#include "macro/service/macro_service.h"
#include "macro/service/services.h"

namespace zk {
namespace {

FileUse NextFileUse() {
    return CurrentDrawing().Get<MacroSession>().TakeFileDialog() == MacroHost::FileDialog::Save ? FileUse::Save
                                                                                                : FileUse::Open;
}

// 2015: a file name. A holds the name, B the folder and C the filter; the answer goes to A, B and D, which receives
// the whole path. True when a file was chosen.
class FileNameService final : public MacroService {
    Next Start(MacroCall& call) override {
        const bool keepExtension = call.Bool();
        const MacroAddr name = call.Var();
        const MacroAddr folder = call.Var();
        const MacroAddr filter = call.Var();
        const MacroAddr path = call.Var();
        Lblsinit();
        FileNameInFolderArgs args{.use = NextFileUse(),
                                  .folder = FilePath(ToUtf8(call.GetStr(folder))),
                                  .filter = call.GetStr(filter),
                                  .keepExtension = keepExtension,
                                  .maxLength = MacroCall::StringLength};
        if (const std::string offered = call.GetStr(name); !offered.empty()) {
            args.name = FilePath(ToUtf8(offered));
        }
        return AskFor<FileNameInFolderArgs>(
            StateId::GetFileNamePreset, args,
            [name, folder, path](MacroCall& c, FileNameInFolderArgs& answer) {
                if (!answer.name) {
                    c.PushBool(false);
                    return true;
                }
                c.PutStr(name, FromUtf8(answer.name->filename().string()));
                c.PutStr(folder, FromUtf8(answer.name->parent_path().string()));
                c.PutStr(path, FromUtf8(answer.name->string()));
                c.PushBool(true);
                return true;
            },
            [](MacroCall& c) { c.PushBool(false); });
    }
};

// 2025: a file name, starting in a folder of the path table. C holds the name offered and gets the one chosen, B
// the filter, and A the folder that was chosen.
class FileInFolderService final : public MacroService {
    Next Start(MacroCall& call) override {
        const bool keepExtension = call.Bool();
        const MacroAddr folder = call.Var();
        const MacroAddr filter = call.Var();
        const auto entry = static_cast<PathEntry>(call.Int());
        const MacroAddr name = call.Var();
        Lblsinit();
        FileNameInFolderArgs args{.use = NextFileUse(),
                                  .folder = PathKeyName(entry).empty() ? FilePath() : GetPathDir(entry),
                                  .filter = call.GetStr(filter),
                                  .keepExtension = keepExtension,
                                  .maxLength = MacroCall::StringLength};
        if (const std::string offered = call.GetStr(name); !offered.empty()) {
            args.name = FilePath(ToUtf8(offered));
        }
        return AskFor<FileNameInFolderArgs>(
            StateId::GetFileNamePreset, args,
            [name, folder](MacroCall& c, FileNameInFolderArgs& answer) {
                if (!answer.name) {
                    c.PushBool(false);
                    return true;
                }
                c.PutStr(name, FromUtf8(answer.name->string()));
                c.PutStr(folder, FromUtf8(answer.name->parent_path().string()));
                c.PushBool(true);
                return true;
            },
            [](MacroCall& c) { c.PushBool(false); });
    }
};

// A layer file's name as the macro gives it, with the extension of layer files.
FilePath LayerFileName(MacroCall& call, MacroAddr var) {
    FilePath name(call.GetStr(var));
    if (!name.has_extension()) {
        name += GetMsg(msg::LayerFileExtension);
    }
    return name;
}

// 2032 and 2047: reads a layer file into the current layer; pushes what became of it.
class ReadLayerFileService final : public MacroService {
    Next Start(MacroCall& call) override {
        const bool replace = call.Bool();
        call.Bool();
        ReadGivenLayerFileArgs args{.name = LayerFileName(call, call.Var()), .replace = replace};
        call.EntAddr();  // the current layer is read into
        return AskFor<ReadGivenLayerFileArgs>(
            StateId::ReadGivenLayerFile, args,
            [](MacroCall& c, ReadGivenLayerFileArgs& answer) {
                c.PushInt(static_cast<int>(answer.outcome));
                return true;
            },
            [](MacroCall& c) { c.PushInt(static_cast<int>(LayerReadOutcome::Unreadable)); });
    }
};

// 2033: writes a layer to a layer file; pushes what became of it.
class WriteLayerFileService final : public MacroService {
    Next Start(MacroCall& call) override {
        const FilePath name = LayerFileName(call, call.Var());
        const WriteGivenLayerFileArgs args{.layer = call.EntAddr(), .name = name};
        return AskFor<WriteGivenLayerFileArgs>(
            StateId::WriteGivenLayerFile, args,
            [](MacroCall& c, WriteGivenLayerFileArgs& answer) {
                c.PushInt(static_cast<int>(answer.outcome));
                return true;
            },
            [](MacroCall& c) { c.PushInt(static_cast<int>(WriteOutcome::CannotCreate)); });
    }
};

// 2034: deletes a layer, without asking.
class DropLayerService final : public MacroService {
    Next Start(MacroCall& call) override {
        const DropLayerArgs args{.layer = call.EntAddr()};
        return AskFor<DropLayerArgs>(StateId::DropLayer, args, [](MacroCall&, DropLayerArgs&) { return true; });
    }
};

// 2038: shows a layer file in the view, without reading it into the drawing.
class ViewLayerFileService final : public MacroService {
    Next Start(MacroCall& call) override {
        ViewGivenLayerFileArgs args;
        args.percentage = call.Real();
        args.fit = call.Bool();
        args.clear = call.Bool();
        args.name = LayerFileName(call, call.Var());
        return AskFor<ViewGivenLayerFileArgs>(StateId::ViewGivenLayerFile, args,
                                              [](MacroCall&, ViewGivenLayerFileArgs&) { return true; });
    }
};

}  // namespace

void RegisterFileServices() {
    RegisterState<FileNameService>(StateId::MacroGetFileName);
    RegisterState<FileInFolderService>(StateId::MacroGetFileInFolder);
    RegisterState<ReadLayerFileService>(StateId::MacroReadLayerFile);
    RegisterState<ReadLayerFileService>(StateId::MacroReadLayerFileAgain);
    RegisterState<WriteLayerFileService>(StateId::MacroWriteLayerFile);
    RegisterState<DropLayerService>(StateId::MacroDropLayer);
    RegisterState<ViewLayerFileService>(StateId::MacroViewLayerFile);
}

}  // namespace zk
