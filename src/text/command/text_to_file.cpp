// Writes the strings of the texts that the user selects into a plain text file, a line each, every text once.
#include <set>

#include "base/files/file_errors.h"
#include "base/files/file_system.h"
#include "base/files/record_file.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_file.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/highlight.h"
#include "kernel/model/search/search.h"
#include "text/columns/messages.h"
#include "text/command/messages.h"
#include "text/command/states.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr std::size_t LongestName = 80;

// Goes round from file name to selection and back to the name, with a question in between when the
// file exists. One file is open at a time, and only during the selection step. Giving no name ends
// the command.
class TextToFileState final : public Command {
public:
    // Covers a command that ends while a selection is still being made; lines already written stay
    // in the file.
    ~TextToFileState() override { CloseFile(); }

private:
    enum class Step { File, Selection, Replace };

    Next Prompt() override {
        switch (step_) {
        case Step::File: {
            FileNameArgs question{.use = FileUse::Save,
                                  .folder = PathEntry::PlotFiles,
                                  .filter = msg::ColumnTextExtension,
                                  .title = msg::TextFileTitle,
                                  .maxLength = LongestName};
            return Ask(StateId::GetFileName, std::move(question), [this](FileNameArgs& answer) -> std::optional<Next> {
                if (!answer.name) return Next::Return();
                name_ = *answer.name;
                if (!FileExists(name_)) return Create();
                step_ = Step::Replace;
                // An empty result keeps the command running, and Prompt goes on with the step just
                // set.
                return std::nullopt;
            });
        }
        case Step::Replace: {
            const std::string question = GetMsg(msg::TheFile) + FromUtf8(name_.native()) + GetMsg(msg::IsThereAlready) +
                                         GetMsg(msg::ReplaceTextFile);
            return AskAnswer(question, [this](bool replace) -> std::optional<Next> {
                // Set before the answer is looked at, so that a refusal and a failed removal both
                // lead back to the file name. Create moves on to the selection only when it
                // succeeds.
                step_ = Step::File;
                if (!replace) return std::nullopt;
                if (const Result<> removed = RemoveFile(name_); !removed) {
                    wrterr(removed.error().text);
                    return std::nullopt;
                }
                return Create();
            });
        }
        case Step::Selection:
            return AskSelection(Menu().Exit([this] { EndSelection(); }), msg::SelectToWrite,
                                [this](const Selection& selection) { Write(selection); });
        }
        return Next::Return();
    }

    std::optional<Next> Create() {
        if (const FileCode code = f_create(file_, name_, FileForm::Text); code != FileCode::Ok) {
            WrtFileError(code, name_);
            step_ = Step::File;
            return std::nullopt;
        }
        // Texts are counted once per file, so a text written to the previous file may be written
        // to this one again.
        written_.clear();
        step_ = Step::Selection;
        return std::nullopt;
    }

    // May run several times for one file, adding to it each time. Entities other than texts are
    // dropped from a copy of the selection.
    void Write(const Selection& selection) {
        TModeRec texts = selection;
        mode_enttype(texts, EntityKind::Text);
        for (const TEntityRec& ent : Entities(texts)) {
            // Insertion fails for an address already in the set. Selecting texts A and B, then B
            // and C, writes three lines: A, B, C.
            if (!written_.insert(ent.addr).second) continue;
            shown_.Add(ent.addr);
            if (const FileCode code = f_wrstrln(file_, ent.text.content.string); code != FileCode::Ok) {
                WrtFileError(code, name_);
                // The file is closed here, so the loop must not go on to the next text. What was
                // written before the error stays on disk, and the user is asked for a name again.
                CloseFile();
                step_ = Step::File;
                return;
            }
        }
    }

    // With no text written, the file goes again.
    void EndSelection() {
        // Has to be read before CloseFile, which clears the set; afterwards every file would count
        // as empty and be removed.
        const bool empty = written_.empty();
        CloseFile();
        if (empty) std::ignore = RemoveFile(name_);
        step_ = Step::File;
    }

    // Also called when no file is open, as by the destructor after the name question was left
    // unanswered, hence the test of the handle. The highlight goes together with the set, since
    // both stand for the texts of the open file.
    void CloseFile() {
        if (file_.handle != FileRec::Closed) f_close(file_);
        written_.clear();
        shown_.Clear();
    }

    Step step_ = Step::File;
    FilePath name_;
    FileRec file_;
    std::set<lgl_addr> written_;
    Highlight shown_;
};

}  // namespace

void RegisterTextToFile() { RegisterState<TextToFileState>(StateId::TextToFile); }

}  // namespace zk
