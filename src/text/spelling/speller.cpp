/*
 * Checks texts word by word against an open dictionary, to which the user's own and the ignored
 * words are added, and against a list of corrections. The constructor opens the dictionary first
 * and then loads both lists from their files; a change to a list writes its file anew, while
 * ignored words stay in memory. Without a dictionary the speller is disabled and finds no
 * problems. CheckText either counts the problems silently or hands the text to the dialog, which
 * works on this same speller. GetSpeller makes the speller at its first call.
 */
#include "text/spelling/speller.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "text/spelling/words.h"
#include "text/ui/spelling_dialog.h"

namespace zk {
namespace {

constexpr std::string_view GeneralSection = "General";
constexpr std::string_view SwitchKey = "SpellChecker";
constexpr std::string_view UserSection = "SSCE USer";
constexpr std::string_view AutoCorrectKey = "AutoCorrect";
constexpr std::string_view DictionaryKey = "Dictionary";
constexpr std::string_view LexiconFile = "words.txt";            // a word to a line
constexpr std::string_view CorrectionsFile = "corrections.txt";  // the wrong word, a tab and the right one
// Tried in this order when the settings name no installed dictionary.
constexpr std::string_view PreferredDictionaries[] = {"en_GB", "en_US"};

FilePath SpellingFolder() { return GetPathDir(PathEntry::SpellCheck, CreateFolder::Yes); }

// A file that cannot be read gives no lines. Blank lines are dropped, but the others are kept
// whole, tabs and spaces included.
std::vector<std::string> FileLines(std::string_view name) {
    const Result<std::string> text = ReadFile(SpellingFolder() / name);
    std::vector<std::string> lines;
    if (!text) return lines;
    for (const std::string_view line : SplitLines(*text)) {
        if (!Trim(line).empty()) lines.emplace_back(line);
    }
    return lines;
}

std::string ChosenDictionary(const std::vector<InstalledDictionary>& installed) {
    const auto has = [&](std::string_view name) {
        return std::ranges::any_of(installed, [&](const auto& d) { return EqualNoCase(d.name, name); });
    };
    // A stored name counts only while that dictionary is installed. After that the choice falls to
    // the preferred ones and then to the first one found.
    if (const std::string set = Read_Ini_String(UserSection, DictionaryKey); !set.empty() && has(set)) return set;
    for (const std::string_view name : PreferredDictionaries) {
        if (has(name)) return std::string(name);
    }
    return installed.empty() ? std::string() : installed.front().name;
}

}  // namespace

Speller::Speller() {
    if (!Read_Ini_Bool(GeneralSection, SwitchKey, true)) return;
    // Must come before the lists are read, because their words are added to the open dictionary.
    Open(ChosenDictionary(InstalledDictionaries()));
    if (!Enabled()) return;
    if (Read_Ini_String(UserSection, AutoCorrectKey).empty()) Write_Ini_String(UserSection, AutoCorrectKey, "0");
    for (std::string& word : FileLines(LexiconFile)) {
        // Added before the insert, which moves the word away.
        dictionary_->Add(word);
        lexicon_.insert(std::move(word));
    }
    for (const std::string& line : FileLines(CorrectionsFile)) {
        const std::size_t tab = line.find('\t');
        // The first tab divides the line: in "teh", a tab and "the" it stands at 3. A line without
        // a tab, or with nothing before it, is passed over.
        if (tab != std::string::npos && tab > 0) corrections_[line.substr(0, tab)] = line.substr(tab + 1);
    }
    lexiconAtStart_ = LexiconSize();
}

Speller::~Speller() = default;

// A dictionary that fails to open leaves the old one in use, and a name that is not installed
// changes nothing at all. Nothing is returned, so callers learn the outcome from Enabled() or
// dictionaryName_.
void Speller::Open(const std::string& name) {
    for (const InstalledDictionary& installed : InstalledDictionaries()) {
        if (!EqualNoCase(installed.name, name)) continue;
        Result<std::unique_ptr<Dictionary>> opened = Dictionary::Open(installed.affixFile, installed.wordFile);
        if (!opened) return void(whyNotOpened_ = opened.error().text);
        whyNotOpened_.clear();
        dictionary_ = *std::move(opened);
        dictionaryName_ = installed.name;
        // A newly opened dictionary has not been given the words added to the one before, so both
        // sets are added again.
        for (const std::string& word : lexicon_) dictionary_->Add(word);
        for (const std::string& word : ignored_) dictionary_->Add(word);
        return;
    }
}

bool Speller::UseDictionary(std::string_view name) {
    if (EqualNoCase(name, dictionaryName_) && Enabled()) return true;
    Open(std::string(name));
    if (!EqualNoCase(dictionaryName_, name)) return false;
    Write_Ini_String(UserSection, DictionaryKey, dictionaryName_);
    return true;
}

int Speller::CountWords(std::string_view text) const {
    int count = 0;
    for (auto word = NextWord(text, 0); word; word = NextWord(text, word->at + word->length)) ++count;
    // "one two" has two words and gives 3.
    return count == 0 ? 0 : count + 1;
}

// Corrections come before the dictionary, so a listed word is reported even when the dictionary
// knows it. The lookup is exact: a pair for "teh" does not catch "Teh".
std::optional<SpellProblem> Speller::NextProblem(std::string_view text, std::size_t from) const {
    if (!Enabled()) return std::nullopt;
    for (auto span = NextWord(text, from); span; span = NextWord(text, span->at + span->length)) {
        const std::string word(text.substr(span->at, span->length));
        if (const auto correction = corrections_.find(word); correction != corrections_.end())
            return SpellProblem{span->at, span->length, word, correction->second};
        if (!dictionary_->Knows(word)) return SpellProblem{span->at, span->length, word, std::nullopt};
    }
    return std::nullopt;
}

std::vector<std::string> Speller::Suggestions(std::string_view word) const {
    return Enabled() ? dictionary_->Suggest(word) : std::vector<std::string>{};
}

void Speller::IgnoreAll(std::string_view word) {
    if (!Enabled()) return;
    // Remembered so that Open can give it to the next dictionary too.
    ignored_.emplace(word);
    dictionary_->Add(word);
}

void Speller::AddWord(std::string_view word) {
    if (!Enabled() || Trim(word).empty()) return;
    lexicon_.emplace(word);
    dictionary_->Add(word);
    SaveLexicon();
}

void Speller::RemoveWord(std::string_view word) {
    // A word that is not in the user's list is left alone, so a word that just the dictionary has
    // cannot be taken out here.
    if (!Enabled() || !lexicon_.erase(std::string(word))) return;
    dictionary_->Remove(word);
    SaveLexicon();
}

void Speller::ResetLexicon() {
    if (!Enabled()) return;
    // Done before the clear, which forgets which words to take out.
    for (const std::string& word : lexicon_) dictionary_->Remove(word);
    lexicon_.clear();
    // With zero here the reset is offered again as soon as one word is added, as 1 > 0.
    lexiconAtStart_ = 0;
    SaveLexicon();
}

void Speller::SetCorrection(std::string_view wrong, std::string_view right) {
    if (Trim(wrong).empty()) return;
    if (Trim(right).empty()) {
        corrections_.erase(std::string(wrong));
    } else {
        corrections_[std::string(wrong)] = std::string(right);
    }
    SaveCorrections();
}

bool Speller::AutoCorrect() const { return Read_Ini_Bool(UserSection, AutoCorrectKey, false); }
void Speller::SetAutoCorrect(bool on) { Write_Ini_Bool(UserSection, AutoCorrectKey, on); }

void Speller::SaveLexicon() const {
    std::string text;
    for (const std::string& word : lexicon_) text += word + "\n";
    std::ignore = WriteFile(SpellingFolder() / LexiconFile, text);
}

void Speller::SaveCorrections() const {
    std::string text;
    for (const auto& [wrong, right] : corrections_) text += wrong + "\t" + right + "\n";
    std::ignore = WriteFile(SpellingFolder() / CorrectionsFile, text);
}

// The silent way counts problems and leaves the text as it is. The dialog way takes back the
// changed text and the number of words checked, and problems_ and autoCorrections_ keep their old
// values.
bool Speller::CheckText(std::string_view text, bool interactive, bool showContext) {
    words_ = CountWords(text);
    interactive_ = interactive;
    checkedText_ = text;
    if (interactive) {
        SpellingRun run{.text = std::string(text), .showContext = showContext};
        const bool done = RunSpellingDialog(*this, run);
        checkedText_ = run.text;
        wordsChecked_ = run.wordsChecked;
        return done;
    }
    problems_ = 0;
    autoCorrections_ = 0;
    for (auto problem = NextProblem(text, 0); problem; problem = NextProblem(text, problem->at + problem->length)) {
        ++problems_;
        if (problem->correction) ++autoCorrections_;
    }
    // Words that the list of corrections would mend count too, so a text with just those gives
    // false.
    return problems_ == 0;
}

void Speller::EditLexicons() { RunLexiconDialog(*this); }
void Speller::ShowOptions() { RunSpellOptionsDialog(*this); }

namespace {
ProfileCache<std::unique_ptr<Speller>> theSpeller;
}

Speller& GetSpeller() {
    std::unique_ptr<Speller>& speller = theSpeller.Get();
    if (!speller) speller = std::make_unique<Speller>();
    return *speller;
}

void FreeSpeller() { theSpeller.Get().reset(); }

bool SpellingAvailable() {
    if (const std::unique_ptr<Speller>& speller = theSpeller.Get()) return speller->Enabled();
    // Makes the same choice as the constructor without opening anything, so a dictionary that is
    // installed but would fail to open still counts as available here.
    return Read_Ini_Bool(GeneralSection, SwitchKey, true) && !ChosenDictionary(InstalledDictionaries()).empty();
}

}  // namespace zk
