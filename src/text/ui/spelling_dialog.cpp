// The spelling dialogs. Each word that the speller questions is shown with the dictionary's suggestions.
#include "text/ui/spelling_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <map>

#include "base/text/code_page.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/spelling/messages.h"
#include "text/spelling/speller.h"
#include "text/spelling/words.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// The label has no parent yet; the layout it is added to places it in the dialog. As the buddy,
// the given widget gets the focus when the shortcut key of the caption is pressed.
QLabel* CaptionLabel(Msg caption, QWidget* buddy) {
    auto* label = new QLabel;
    SetCaption(*label, caption);
    label->setBuddy(buddy);
    return label;
}

// The words of one text that the user is to see, one at a time; the others are mended on the way.
class SpellingWalk {
public:
    SpellingWalk(Speller& speller, SpellingRun& run) : speller_(speller), run_(run) {}

    // On to the next problem that the user is to see. False at the end.
    bool Advance() {
        // The search restarts at position_ after each silent replacement, so a mended word is not
        // looked at again. A word the user chose to change everywhere is looked up first and so
        // wins over the speller's own correction.
        for (problem_ = speller_.NextProblem(run_.text, position_); problem_;
             problem_ = speller_.NextProblem(run_.text, position_)) {
            const auto changed = changeAll_.find(problem_->word);
            if (changed != changeAll_.end()) {
                Replace(changed->second);
            } else if (problem_->correction && speller_.AutoCorrect()) {
                Replace(*problem_->correction);
            } else {
                return true;
            }
        }
        // Reached only when the text has no further problem. The words are counted in the changed
        // text, and a walk that is broken off leaves wordsChecked as it was.
        run_.wordsChecked = speller_.CountWords(run_.text);
        return false;
    }

    // Empty once Advance has returned false. Skip and the two replacing methods dereference it
    // unchecked, so they may be called only while there is a problem.
    const std::optional<SpellProblem>& Problem() const { return problem_; }
    const std::string& Text() const { return run_.text; }
    bool ShowsContext() const { return run_.showContext; }
    Speller& TheSpeller() const { return speller_; }

    void Skip() { position_ = problem_->at + problem_->length; }
    // The search goes on behind the new word, whatever its length: "teh" at 10 replaced by "them"
    // gives position 14, where the old length would give 13, inside the new word. Afterwards
    // problem_ still describes the old text, so Advance must come before the next answer.
    void Replace(const std::string& word) {
        run_.text.replace(problem_->at, problem_->length, word);
        position_ = problem_->at + word.size();
    }
    // Takes effect from this occurrence onwards; Advance applies it to the later ones, and text
    // already passed is not revisited. The key is matched exactly, so "Teh" and "teh" are separate
    // entries.
    void ReplaceEverywhere(const std::string& word) {
        changeAll_[problem_->word] = word;
        Replace(word);
    }

private:
    Speller& speller_;
    // The caller's run, changed in place: replacements made before a cancel stay in its text.
    SpellingRun& run_;
    std::size_t position_ = 0;
    std::optional<SpellProblem> problem_;
    std::map<std::string, std::string> changeAll_;
};

// Puts the problems of a walk to the user one by one. The walk must already stand on a problem,
// because the constructor shows it at once. Each button answers the current problem through Next,
// which moves the walk on and either shows the next one or closes the dialog.
class SpellingDialog {
public:
    explicit SpellingDialog(SpellingWalk& walk) : walk_(walk) {
        Build();
        Show();
    }

    bool Run() { return dialog_.Run(); }

private:
    void Build() {
        auto* grid = new QGridLayout;
        dialog_.Body().addLayout(grid);
        word_->setReadOnly(true);
        grid->addWidget(CaptionLabel(msg::NotInDictionary, word_), 0, 0);
        grid->addWidget(word_, 0, 1);
        grid->addWidget(CaptionLabel(msg::ChangeToCaption, changeTo_), 1, 0);
        grid->addWidget(changeTo_, 1, 1);
        grid->addWidget(CaptionLabel(msg::SuggestionsCaption, suggestions_), 2, 0, Qt::AlignTop);
        grid->addWidget(suggestions_, 2, 1);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(NewButton(msg::IgnoreWord, [this] { Next([this] { walk_.Skip(); }); }));
        buttons->addWidget(NewButton(msg::IgnoreAllWords, [this] {
            Next([this] {
                // The speller keeps the ignored word, whereas the words to change everywhere are
                // kept in the walk. Skip is still needed to move past this occurrence.
                walk_.TheSpeller().IgnoreAll(walk_.Problem()->word);
                walk_.Skip();
            });
        }));
        buttons->addWidget(NewButton(msg::AddToLexicon, [this] {
            Next([this] {
                walk_.TheSpeller().AddWord(walk_.Problem()->word);
                walk_.Skip();
            });
        }));
        buttons->addWidget(NewButton(msg::ChangeWord, [this] { Next([this] { walk_.Replace(Typed()); }); }));
        buttons->addWidget(
            NewButton(msg::ChangeAllWords, [this] { Next([this] { walk_.ReplaceEverywhere(Typed()); }); }));
        buttons->addStretch();
        grid->addLayout(buttons, 0, 2, 3, 1);
        context_->setReadOnly(true);
        context_->setMaximumHeight(90);
        QLabel* contextCaption = CaptionLabel(msg::ContextCaption, context_);
        grid->addWidget(contextCaption, 3, 0, Qt::AlignTop);
        grid->addWidget(context_, 3, 1, 1, 2);
        // Without context the two widgets are only hidden, so Show can fill them in either case.
        contextCaption->setVisible(walk_.ShowsContext());
        context_->setVisible(walk_.ShowsContext());

        QObject::connect(suggestions_, &QListWidget::currentTextChanged,
                         [this](const QString& text) { changeTo_->setText(text); });
        // Enter takes the word of the box, as Change does, and the dialog closes when no word is left.
        dialog_.mayAccept = [this] {
            // At the end of the walk there is no problem to replace, and Replace would dereference
            // an empty one.
            if (!walk_.Problem()) return true;
            walk_.Replace(Typed());
            if (walk_.Advance()) {
                Show();
                return false;
            }
            return true;
        };
    }

    std::string Typed() const { return FromQString(changeTo_->text()); }

    // The answer must run before Advance, since it moves the position; otherwise the search would
    // start again at the same word.
    void Next(const std::function<void()>& answer) {
        answer();
        if (walk_.Advance()) return Show();
        dialog_.done(QDialog::Accepted);
    }

    void Show() {
        // Refers to the problem inside the walk, so it holds only until the next Advance.
        const SpellProblem& problem = *walk_.Problem();
        word_->setText(ToQString(problem.word));
        suggestions_->clear();
        std::vector<std::string> offered;
        // The correction comes first and becomes the proposal. It turns up here only with
        // automatic correction off, as Advance applies it otherwise.
        if (problem.correction) offered.push_back(*problem.correction);
        for (std::string& suggestion : walk_.TheSpeller().Suggestions(problem.word))
            offered.push_back(std::move(suggestion));
        for (const std::string& suggestion : offered) suggestions_->addItem(ToQString(suggestion));
        if (!offered.empty()) suggestions_->setCurrentRow(0);
        // Set after the list is filled, because clearing the list and choosing a row also write to
        // this box through the signal. Without suggestions it holds the questioned word itself, so
        // Change then leaves the text as it is.
        changeTo_->setText(ToQString(offered.empty() ? problem.word : offered.front()));
        const std::string& text = walk_.Text();
        // The offsets count bytes of the std::string, so the text is cut before it is converted.
        // Each piece is escaped on its own: a "<" in the text appears as a character, and only the
        // tags added here mark the word.
        const QString before = ToQString(text.substr(0, problem.at));
        const QString after = ToQString(text.substr(problem.at + problem.length));
        context_->setHtml(before.toHtmlEscaped() + "<b><u>" + ToQString(problem.word).toHtmlEscaped() + "</u></b>" +
                          after.toHtmlEscaped());
        // With the whole proposal selected, typing replaces it and Enter takes it.
        changeTo_->setFocus();
        changeTo_->selectAll();
    }

    SpellingWalk& walk_;
    Dialog dialog_{"SpellingDialog", msg::SpellingTitle};
    QLineEdit* word_ = new QLineEdit;
    QLineEdit* changeTo_ = new QLineEdit;
    QListWidget* suggestions_ = new QListWidget;
    QTextEdit* context_ = new QTextEdit;
};

// Edits the speller's own words and its corrections. Each button changes the speller at once and
// then calls List to refill both lists, so closing the dialog has nothing left to apply.
class LexiconDialog {
public:
    explicit LexiconDialog(Speller& speller) : speller_(speller) {
        auto* columns = new QHBoxLayout;
        dialog_.Body().addLayout(columns);

        auto* own = new QGroupBox;
        SetCaption(*own, msg::OwnWordsCaption);
        // The name is taken from the title, so the caption has to be set first.
        words_->setObjectName(own->title());
        auto* left = new QGridLayout(own);
        left->addWidget(words_, 0, 0, 1, 2);
        newWord_->setObjectName("New word");
        left->addWidget(newWord_, 1, 0, 1, 2);
        left->addWidget(NewButton(msg::AddOwnWord, [this] { AddWord(); }), 2, 0);
        left->addWidget(NewButton(msg::RemoveOwnWord, [this] { RemoveWord(); }), 2, 1);
        columns->addWidget(own);

        auto* corrections = new QGroupBox;
        SetCaption(*corrections, msg::CorrectionsCaption);
        corrections_->setObjectName(corrections->title());
        auto* right = new QGridLayout(corrections);
        right->addWidget(corrections_, 0, 0, 1, 2);
        right->addWidget(CaptionLabel(msg::WrongWordCaption, wrong_), 1, 0);
        right->addWidget(wrong_, 1, 1);
        right->addWidget(CaptionLabel(msg::RightWordCaption, right_), 2, 0);
        right->addWidget(right_, 2, 1);
        auto* correctionButtons = new QHBoxLayout;
        correctionButtons->addWidget(NewButton(msg::AddCorrection, [this] { AddCorrection(); }));
        correctionButtons->addWidget(NewButton(msg::RemoveCorrection, [this] { RemoveCorrection(); }));
        right->addLayout(correctionButtons, 3, 0, 1, 2);
        columns->addWidget(corrections);
        QObject::connect(corrections_, &QListWidget::currentRowChanged, [this](int row) {
            // The row is -1 when the list has no current item, as after a clear. Otherwise it
            // indexes pairs_, which has the order of the list.
            if (row < 0 || row >= static_cast<int>(pairs_.size())) return;
            wrong_->setText(ToQString(pairs_[static_cast<std::size_t>(row)].first));
            right_->setText(ToQString(pairs_[static_cast<std::size_t>(row)].second));
        });
        List();
    }

    void Run() { dialog_.Run(); }

private:
    void List() {
        words_->clear();
        for (const std::string& word : speller_.Lexicon()) words_->addItem(ToQString(word));
        corrections_->clear();
        // The pairs are kept beside the displayed lines so that a chosen row gives back both words
        // without taking its text apart.
        pairs_.assign(speller_.Corrections().begin(), speller_.Corrections().end());
        for (const auto& [wrong, right] : pairs_) corrections_->addItem(ToQString(wrong + " \xBB " + right));
    }

    void AddWord() {
        const std::string word = FromQString(newWord_->text().trimmed());
        // A box that is empty or holds only blanks adds nothing.
        if (word.empty()) return;
        speller_.AddWord(word);
        newWord_->clear();
        List();
    }
    void RemoveWord() {
        if (const QListWidgetItem* item = words_->currentItem()) speller_.RemoveWord(FromQString(item->text()));
        List();
    }
    void AddCorrection() {
        speller_.SetCorrection(FromQString(wrong_->text().trimmed()), FromQString(right_->text().trimmed()));
        List();
    }
    void RemoveCorrection() {
        // Goes by the wrong-word box, which choosing a row fills, and not by the row itself. An
        // empty right word asks for the removal, so AddCorrection with an empty right box makes
        // the same call.
        speller_.SetCorrection(FromQString(wrong_->text().trimmed()), "");
        List();
    }

    Speller& speller_;
    std::vector<std::pair<std::string, std::string>> pairs_;
    Dialog dialog_{"LexiconDialog", msg::LexiconTitle, {.buttons = DialogButtons::OkOnly}};
    QListWidget* words_ = new QListWidget;
    QLineEdit* newWord_ = new QLineEdit;
    QListWidget* corrections_ = new QListWidget;
    QLineEdit* wrong_ = new QLineEdit;
    QLineEdit* right_ = new QLineEdit;
};

}  // namespace

bool RunSpellingDialog(Speller& speller, SpellingRun& run) {
    SpellingWalk walk(speller, run);
    // When nothing is left for the user to decide, no dialog opens and the result is true, though
    // the text may have been mended on the way.
    if (!walk.Advance()) return true;
    return SpellingDialog(walk).Run();
}

void RunLexiconDialog(Speller& speller) { LexiconDialog(speller).Run(); }

void RunSpellOptionsDialog(Speller& speller) {
    Dialog dialog("SpellOptions", msg::SpellOptionsTitle);
    auto* rows = new QFormLayout;
    dialog.Body().addLayout(rows);
    auto* dictionaries = new QComboBox;
    for (const InstalledDictionary& installed : InstalledDictionaries()) {
        dictionaries->addItem(ToQString(installed.name));
    }
    // A name that is not in the list changes nothing, and the first dictionary stays selected.
    dictionaries->setCurrentText(ToQString(speller.DictionaryName()));
    rows->addRow(CaptionLabel(msg::DictionaryCaption, dictionaries), dictionaries);
    auto* autoCorrect = new QCheckBox;
    SetCaption(*autoCorrect, msg::AutoCorrectCaption);
    autoCorrect->setChecked(speller.AutoCorrect());
    rows->addRow(autoCorrect);
    if (!dialog.Run()) return;
    // Nothing reaches the speller before the dialog is confirmed. This setting stays even when the
    // dictionary below cannot be used.
    speller.SetAutoCorrect(autoCorrect->isChecked());
    // The text is empty when no dictionary is installed; the speller is then not asked to change
    // and no error appears.
    if (!dictionaries->currentText().isEmpty() && !speller.UseDictionary(FromQString(dictionaries->currentText()))) {
        ShowMsgDlg(GetMsg(msg::DictionaryUnusable), BoxKind::Error);
    }
}

}  // namespace zk
