/*
 * Writes layers to files, reads them back, and shows a file or a layer by itself. The interactive
 * commands gather their answers step by step: Prompt goes by step_, a callback moves it on, and
 * Prompt runs again until a Next leads elsewhere. Writing and reading are handed to a second pair
 * of states that ask nothing; these put the outcome into the record they were given, and the
 * command that asked turns it into words. The two showing commands share a base class with a menu,
 * and their options live outside both, so a setting made in one holds in the other.
 */
#include "layers/layer_files.h"

#include "base/files/file_errors.h"
#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "engine/layers/ask_layer.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/status_line.h"
#include "kernel/model/header/settings_block.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_views.h"
#include "layers/messages.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Replaces an extension instead of adding a second one, so applying this twice gives the same name
// as applying it once.
FilePath WithLayerFileExtension(FilePath name) { return name.replace_extension(GetMsg(msg::LayerFileExtension)); }

// Serves as the file name offered in the dialogs, and as the layer's name in the question about
// emptying it.
std::string TrimmedName(lgl_addr layer) {
    return std::string(Trim(GetFullLayerName(GetLayerChecked(CurrentDrawing(), layer))));
}

// Goes from the layer to the file name and, if that file exists, to the question whether to
// replace it. After each file it starts again with the next layer.
class WriteLayerFileState final : public Command {
    enum class Step { Layer, Name, Replace };

    Next Prompt() override {
        wrtlvli(lbl::WriteLayerFile);
        switch (step_) {
        case Step::Layer:
            return AskLayer(place_, msg::LayerToWrite, [this](lgl_addr layer) {
                // The callback returns nothing, so Prompt runs again and finds the next step.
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
                // No name means that the dialog was left: back to the choice of layer, not out of
                // the command.
                if (!answer.name) {
                    step_ = Step::Layer;
                    return std::nullopt;
                }
                // The extension is put on before the test for an existing file, so that the test
                // is made on the very name that will be written.
                name_ = WithLayerFileExtension(*answer.name);
                if (FileExists(name_)) {
                    step_ = Step::Replace;
                    return std::nullopt;
                }
                return Write();
            });
        }
        case Step::Replace:
            wrterr(GetMsg(msg::TheFile) + FromUtf8(name_.native()) + GetMsg(msg::IsThereAlready));
            return AskAnswer(msg::ReplaceLayerFile, [this](bool replace) -> std::optional<Next> {
                // Set for both answers: a "no" writes nothing and starts over with the choice of a
                // layer.
                step_ = Step::Layer;
                if (replace) return Write();
                return std::nullopt;
            });
        }
        return Next::Return();
    }

    Next Write() {
        // Set before the writing is asked for, because Prompt runs again as soon as that is done,
        // whatever came of it.
        step_ = Step::Layer;
        WrtReport(GetMsg(msg::WritingLayer) + FromUtf8(name_.native()) + GetMsg(msg::WritingLayerEnd));
        // The record travels to the writing state and comes back with its outcome filled in. The
        // callback reads everything from that record and needs nothing of this command.
        return Ask(StateId::WriteGivenLayerFile, WriteGivenLayerFileArgs{.layer = layer_, .name = name_},
                   [](WriteGivenLayerFileArgs& written) -> std::optional<Next> {
                       switch (written.outcome) {
                       case WriteOutcome::Written:
                           if (!written.withSettings) break;  // the writer has said what the file lacks
                           WrtReport(GetMsg(msg::LayerFileWritten) + FromUtf8(written.name.native()) +
                                     GetMsg(msg::EndAfterName));
                           break;
                       // The one failure that the writer leaves to the caller to explain.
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

// Asks first whether to empty the current layer, then for the file, and returns after one reading.
// The layer read into is the current one at the time of the reading.
class ReadLayerFileState final : public Command {
    enum class Step { Replace, Name };

    Next Prompt() override {
        wrtlvli(lbl::ReadLayerFile);
        switch (step_) {
        case Step::Replace:
            return AskAnswerOrExit(
                GetMsg(msg::EmptyLayerFirst) + TrimmedName(CurrentLayerRec().addr) + GetMsg(msg::EmptyLayerFirstEnd),
                [this](bool replace) {
                    // Only noted here. Nothing is emptied until a file has been chosen and the
                    // reading begins, so leaving the dialog loses nothing.
                    replace_ = replace;
                    step_ = Step::Name;
                });
        case Step::Name: {
            FileNameArgs question{.use = FileUse::Open,
                                  .folder = PathEntry::LayerFiles,
                                  .filter = msg::LayerFileReadExtension,
                                  .title = msg::ReadLayerFileTitle,
                                  .name = FilePath(TrimmedName(CurrentLayerRec().addr))};
            return Ask(StateId::GetFileName, std::move(question), [this](FileNameArgs& answer) -> std::optional<Next> {
                if (!answer.name) return Next::Return();
                // The step stays at the name, so a file that is not there brings the dialog up
                // again.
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
        return Ask(
            StateId::ReadGivenLayerFile, ReadGivenLayerFileArgs{.name = name, .replace = replace_},
            [](ReadGivenLayerFileArgs& read) -> std::optional<Next> {
                // Each outcome gets one message at most, and the command ends after any of them,
                // failures included.
                switch (read.outcome) {
                case LayerReadOutcome::Read:
                    WrtReport(GetMsg(msg::LayerFileRead) + FromUtf8(read.name.native()) + GetMsg(msg::EndAfterName));
                    break;
                case LayerReadOutcome::Locked: wrterri(msg::LayerLockedNotRead); break;
                case LayerReadOutcome::CopyFailed: wrterri(msg::LayerFileReadInPart); break;
                // The file was there when it was chosen, but it can have gone by the time it is
                // read.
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
        // The layer comes first, since the settings are added to the file that this makes. Any
        // outcome but Written ends the work here, and the settings are not tried.
        args_.outcome = WriteLayerFile(CurrentDrawing(), args_.layer, args_.name);
        if (args_.outcome != WriteOutcome::Written) return Next::Return();
        // The layer is written whole already; only the settings that go with it are missing.
        if (auto appended = SaveDrawingSettingsBlock(CurrentDrawing(), WithLayerFileExtension(args_.name)); !appended) {
            wrterr(GetMsg(msg::LayerSettingsNotWritten) + appended.error().text);
            // The outcome remains Written. This flag alone tells the asking command to leave out
            // its report of success, which would otherwise follow the error.
            args_.withSettings = false;
        }
        return Next::Return();
    }

    // A reference to the asker's record and not a copy: it is how the outcome gets back.
    WriteGivenLayerFileArgs& args_;
};

class ReadGivenLayerFileState final : public Command {
public:
    explicit ReadGivenLayerFileState(ReadGivenLayerFileArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        Drawing& drawing = CurrentDrawing();
        args_.outcome = LoadLayerFile(drawing, args_.name, drawing.Vars().layers.current, {.replace = args_.replace});
        // Settings are taken only with a layer that was read in full. Whether they could be loaded
        // is ignored on purpose, so the outcome stays Read even without them.
        if (args_.outcome == LayerReadOutcome::Read) (void)LoadDrawingSettingsBlock(drawing, args_.name);
        return Next::Return();
    }

    ReadGivenLayerFileArgs& args_;
};

// What the two commands that show things by themselves share: F1 chooses what to show, the other keys how to show it.
class ShowAloneState : public Command {
protected:
    enum class Step { Menu, Choose, Percentage };

    ShowAloneState(Label title, Msg help, Label choose) : title_(title), help_(help), choose_(choose) {
        double& percentage = TheLayerViewOptions().percentage;
        // A percentage of zero counts as not yet set and becomes the largest one allowed. The
        // comparison leaves a tiny margin because the value is a double.
        if (std::abs(percentage) < 1e-12) percentage = MostViewPercentage;
    }

    // Called at each prompt while step_ is Choose. The derived class decides when to set step_
    // back to Menu; until it does, the choice is offered again.
    virtual Next Choose() = 0;

    Next Prompt() override {
        wrtlvli(title_);
        switch (step_) {
        case Step::Menu: return AskPoint(Options(), help_, [](Point) {});  // a click shows nothing: F1 chooses
        case Step::Choose: return Choose();
        case Step::Percentage:
            return AskReal(msg::EnterViewPercentage, TheLayerViewOptions().percentage, [this](double percentage) {
                // The menu comes next whether or not the number is accepted. A refused one leaves
                // the old percentage in force.
                step_ = Step::Menu;
                if (percentage < LeastViewPercentage || percentage > MostViewPercentage) {
                    wrterri(msg::ViewPercentageRefused);
                    return;
                }
                TheLayerViewOptions().percentage = percentage;
            });
        }
        return Next::Return();
    }

    Menu Options() {
        // A reference, so that the switches below change the shared options themselves. The menu
        // is built anew at each prompt and so follows them.
        LayerViewOptions& options = TheLayerViewOptions();
        Menu menu = Menu(title_)
                        .Act(Key::F1, choose_, [this] { step_ = Step::Choose; })
                        .Toggle(Key::F3, lbl::FitToShown, options.fit, msg::ViewFitOn, msg::ViewFitOff)
                        .Toggle(Key::F4, lbl::ClearBeforeShowing, options.clear, msg::ViewClearOn, msg::ViewClearOff)
                        .Toggle(Key::F6, lbl::ViewMargin, options.margin, msg::ViewMarginOn, msg::ViewMarginOff);
        // The percentage matters only with a margin, so F7 appears and disappears with the F6
        // switch.
        if (options.margin) menu.Act(Key::F7, lbl::ViewPercentage, [this] { step_ = Step::Percentage; });
        return menu.Exit([] {
            wrtscl();
            return Next::Return();
        });
    }

    // As the switches stand: without the margin, what is shown fills the view.
    static double Percentage() {
        // The stored percentage is not touched: with 80 stored and the margin off, the largest one
        // is used, and 80 counts again once the margin is back on.
        const LayerViewOptions& options = TheLayerViewOptions();
        return options.margin ? options.percentage : MostViewPercentage;
    }

    // Protected, because the derived classes move it from their own callbacks.
    Step step_ = Step::Menu;

private:
    const Label title_;
    const Msg help_;
    const Label choose_;
};

class ViewLayerFileState final : public ShowAloneState {
public:
    ViewLayerFileState() : ShowAloneState(lbl::ViewLayerFile, msg::ViewLayerFileHelp, lbl::ChooseLayerFileToView) {}

private:
    Next Choose() override {
        FileNameArgs question{.use = FileUse::Open,
                              .folder = PathEntry::LayerFiles,
                              .filter = msg::LayerFileExtension,
                              .title = msg::ViewLayerFileTitle,
                              .name = last_};
        return Ask(StateId::GetFileName, std::move(question), [this](FileNameArgs& answer) {
            // Leaving the dialog and showing a file both lead back to the menu, where the options
            // can be changed before the next file.
            step_ = Step::Menu;
            if (!answer.name) return;
            // Remembered with its extension and offered as the name the next time. Until a file
            // has been chosen there is nothing to offer.
            last_ = WithLayerFileExtension(*answer.name);
            WrtReport(GetMsg(msg::ShowingLayerFile) + last_->native() + GetMsg(msg::EndAfterName));
            const LayerViewOptions& options = TheLayerViewOptions();
            ViewLayerFile(CurrentDrawing(), *last_, options.fit, options.clear, Percentage());
        });
    }

    std::optional<FilePath> last_;
};

// For macros: shows the file as the record says, and returns.
class ViewGivenLayerFileState final : public Command {
public:
    explicit ViewGivenLayerFileState(ViewGivenLayerFileArgs& args) : args_(args) {}

private:
    Next Prompt() override {
        // Fit, clearing and percentage come from the record and not from the shared options, so a
        // macro neither depends on the menu's switches nor changes them.
        ViewLayerFile(CurrentDrawing(), args_.name, args_.fit, args_.clear, args_.percentage);
        return Next::Return();
    }

    ViewGivenLayerFileArgs& args_;
};

class ViewLayersState final : public ShowAloneState {
public:
    ViewLayersState() : ShowAloneState(lbl::ViewEachLayer, msg::ViewLayersHelp, lbl::ChooseLayerToView) {}

private:
    Next Choose() override {
        // An empty answer is allowed because it has a meaning here: show the next layer.
        TLayerPickArgs question{
            .place = &place_, .prompt = GetMsg(msg::ChooseLayerToView), .promptIsPurpose = true, .emptyAllowed = true};
        return Ask(StateId::GetLayer, std::move(question), [this](const TLayerPickArgs& answer) {
            // A picked layer is shown. An answer with neither layer nor key shows the next one, or
            // the first if none has been shown yet. In both cases step_ stays at Choose, so the
            // list returns and one can step through the drawing; Shift+F10 goes back to the menu.
            if (answer.layer) return Show(answer.layer);
            if (!answer.key) return Show(next_ ? next_ : LyrFirstAddr(CurrentDrawing()));
            if (answer.key == Key::ShiftF10) step_ = Step::Menu;
        });
    }

    // The layer after it is shown next, and the first after the last.
    void Show(lgl_addr address) {
        Drawing& drawing = CurrentDrawing();
        const auto layer = DbGetLayer(drawing, address);
        // The address may be one kept from an earlier showing, so the record is looked up again
        // before use.
        if (!layer) return;
        // With three layers, picking the second makes the third next; after the third comes the
        // first again.
        next_ = layer->next ? layer->next : LyrFirstAddr(drawing);
        WrtReport(GetMsg(msg::ShowingLayer) + std::string(Trim(GetFullLayerName(*layer))) + GetMsg(msg::EndAfterName));
        const LayerViewOptions& options = TheLayerViewOptions();
        ViewLayer(drawing, address, options.fit, options.clear, Percentage());
    }

    LayerMenuPlace place_;
    // Nil until a layer has been shown.
    lgl_addr next_;
};

}  // namespace

// The states that work without questions are registered with the type of their record, from which
// they are built; the interactive ones start with nothing.
void RegisterLayerFiles() {
    RegisterState<WriteLayerFileState>(StateId::WriteLayerFile);
    RegisterState<ReadLayerFileState>(StateId::ReadLayerFile);
    RegisterState<WriteGivenLayerFileState, WriteGivenLayerFileArgs>(StateId::WriteGivenLayerFile);
    RegisterState<ReadGivenLayerFileState, ReadGivenLayerFileArgs>(StateId::ReadGivenLayerFile);
    RegisterState<ViewLayerFileState>(StateId::ViewLayerFile);
    RegisterState<ViewGivenLayerFileState, ViewGivenLayerFileArgs>(StateId::ViewGivenLayerFile);
    RegisterState<ViewLayersState>(StateId::ViewLayers);
}

}  // namespace zk
