// The dialogs of spell checking: the check of one text word by word, the user's own words, and the options.
#pragma once

#include <string>

namespace zk {

class Speller;

struct SpellingRun {
    std::string text;  // changed as the user changes words
    bool showContext = true;
    int wordsChecked = 0;
};

// False when the user cancelled; what was changed before stays changed. Corrections that the speller makes without
// asking need no dialog, and a text that has no other problem is not shown at all.
bool RunSpellingDialog(Speller& speller, SpellingRun& run);
void RunLexiconDialog(Speller& speller);
void RunSpellOptionsDialog(Speller& speller);

}  // namespace zk
