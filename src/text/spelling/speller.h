// Checks the spelling of texts against a dictionary of the desktop, the user's own words and a list of corrections.
// Qt-free: the dialogs that it opens are reached through functions of text/ui.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/spelling/dictionary.h"

namespace zk {

// A word that the dictionary does not know, or one that the list of corrections holds.
struct SpellProblem {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string word;
    std::optional<std::string> correction;  // of the list, which the auto-correction puts in its place
};

class Speller {
public:
    // Opens the dictionary of the settings, unless spell checking is switched off or none is installed.
    Speller();
    ~Speller();

    bool Enabled() const { return dictionary_ != nullptr; }
    // Why the dictionary last asked for could not be opened, as a sentence for the user; empty when it was, or when
    // spell checking is switched off or no dictionary is installed.
    const std::string& WhyNotOpened() const { return whyNotOpened_; }
    const std::string& DictionaryName() const { return dictionaryName_; }
    // Makes it the dictionary of the settings. False, with the old one kept, when it cannot be opened.
    bool UseDictionary(std::string_view name);

    // 0 for a text without a word; otherwise one more than its words, as the old engine counted.
    int CountWords(std::string_view text) const;
    // The first problem of the text that begins at or after `from`.
    std::optional<SpellProblem> NextProblem(std::string_view text, std::size_t from) const;
    std::vector<std::string> Suggestions(std::string_view word) const;

    // Known for the rest of this run.
    void IgnoreAll(std::string_view word);
    // Into the user's word list, which lasts.
    void AddWord(std::string_view word);
    void RemoveWord(std::string_view word);
    const std::set<std::string>& Lexicon() const { return lexicon_; }
    // Forgets every word that the user added.
    void ResetLexicon();
    int LexiconSize() const { return static_cast<int>(lexicon_.size()); }
    bool LexiconGrown() const { return LexiconSize() > lexiconAtStart_; }

    // Each wrong word with the word that replaces it. An empty replacement removes the pair.
    const std::map<std::string, std::string>& Corrections() const { return corrections_; }
    void SetCorrection(std::string_view wrong, std::string_view right);
    bool AutoCorrect() const;
    void SetAutoCorrect(bool on);

    // Silently, or in the spelling dialog, which shows the text around each word when asked to. True when nothing
    // was wrong, or, in the dialog, unless the user cancelled.
    bool CheckText(std::string_view text, bool interactive, bool showContext);
    // After a check in the dialog, with the changes that the user made.
    const std::string& GetCheckedText() const { return checkedText_; }
    // After a check in the dialog both give the words checked; after a silent one, the problems and those among them
    // that the list of corrections mends.
    int WordsChecked() const { return interactive_ ? wordsChecked_ : problems_; }
    int AutoCorrections() const { return interactive_ ? wordsChecked_ : autoCorrections_; }

    void EditLexicons();
    void ShowOptions();

    // What the dialog reports back.
    void TookWords(int checked) { wordsChecked_ = checked; }

private:
    void Open(const std::string& name);
    void SaveLexicon() const;
    void SaveCorrections() const;

    std::unique_ptr<Dictionary> dictionary_;
    std::string dictionaryName_;
    std::string whyNotOpened_;
    std::set<std::string> lexicon_;
    std::set<std::string> ignored_;
    std::map<std::string, std::string> corrections_;
    int lexiconAtStart_ = 0;

    bool interactive_ = false;
    int words_ = 0;
    int problems_ = 0;
    int autoCorrections_ = 0;
    int wordsChecked_ = 0;
    std::string checkedText_;
};

// Made at the first call, and kept until the main window goes.
Speller& GetSpeller();
void FreeSpeller();
// Whether there is a dictionary to check against, without opening it while the speller has not been made: loading a
// dictionary takes longer than starting the program.
bool SpellingAvailable();

}  // namespace zk
