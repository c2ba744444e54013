// What spell checking tells the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The spell check of drawing texts
inline constexpr Msg SelectToSpellCheck{3155, "check for spelling"};  // ends "Select the entity to ..."
// Told when framing is switched on with zooming already on, or when zooming itself is switched on.
inline constexpr Msg FramedAndZoomed{3178, "Each text is framed and zoomed to while it is checked."};
// Also the answer when zooming is switched off, since the framing goes on without it.
inline constexpr Msg FramedOnly{3156, "Each text is framed while it is checked."};
// A check then does not zoom either, whatever the stored zoom setting says.
inline constexpr Msg NotFramed{3157, "Texts are checked where they are, without being framed."};
// A no leaves the word list as it is and leads back to the selection.
inline constexpr Msg ReallyResetLexicon{3158, "Forget every word that you added to your own words?"};
inline constexpr Msg LexiconReset{3161, "Your own words are forgotten. The dictionary's are all that count now."};
inline constexpr Msg CheckWholeDrawing{3179, "Check the spelling of every text of the drawing?"};
// Starts with a space because the count stands right before it.
inline constexpr Msg SpellCheckedOutcome{3164, " checked for spelling."};  // after "3 entities"
// The speller has no reason of its own to give in these cases; where it has one, that is shown
// instead of this.
inline constexpr Msg SpellingUnavailable{
    3163, "Spell checking is switched off, or no dictionary is installed, so nothing was checked."};
// The space at the end keeps the file's name apart from the colon.
inline constexpr Msg DictionaryFileUnreadable{
    17410, "Spelling cannot be checked, because this dictionary file cannot be read: "};  // then the file
inline constexpr Msg SpellingModuleNotLoaded{
    17411,
    "Zandrik could not load its spelling module, so spelling cannot be checked until it is installed again. "
    "The reason: "};

// The spelling dialog
inline constexpr Msg SpellingTitle{3180, "Spelling"};
inline constexpr Msg NotInDictionary{3181, "Not in the dictionary:"};
inline constexpr Msg ChangeToCaption{3182, "Change to:"};
inline constexpr Msg SuggestionsCaption{3183, "Suggestions:"};
inline constexpr Msg ContextCaption{3165, "In the text:"};
inline constexpr Msg IgnoreWord{3184, "Ignore|Leave this word as it is"};
// Such words are kept in memory and given to a newly chosen dictionary too, but they are written
// to no file.
inline constexpr Msg IgnoreAllWords{3185,
                                    "Ignore All|Leave this word as it is wherever it comes, until the program ends"};
// Unlike an ignored word, this one is written to the user's word file at once.
inline constexpr Msg AddToLexicon{3186, "Add|Add this word to your own words"};
inline constexpr Msg ChangeWord{3187, "Change|Put the word of the box in its place"};
inline constexpr Msg ChangeAllWords{3166,
                                    "Change All|Put the word of the box in its place wherever it comes in this check"};

// Your own words and the options
inline constexpr Msg LexiconTitle{3190, "Your Words"};
inline constexpr Msg OwnWordsCaption{3191, "Your own words|Words that count as right, beside those of the dictionary"};
// A word listed here is reported even when the dictionary knows it, because the corrections are
// looked up first.
inline constexpr Msg CorrectionsCaption{3192, "Corrections|Words that are replaced by others"};
inline constexpr Msg AddOwnWord{3193, "Add|Add the word of the box to your own words"};
inline constexpr Msg RemoveOwnWord{3194, "Remove|Remove the chosen word from your own words"};
inline constexpr Msg WrongWordCaption{3195, "Wrong:"};
inline constexpr Msg RightWordCaption{3196, "Right:"};
// A pair for a wrong word that has one already replaces its right word.
inline constexpr Msg AddCorrection{3159, "Add Correction|Replace the wrong word by the right one from now on"};
inline constexpr Msg RemoveCorrection{3160, "Remove Correction|Forget the chosen correction"};
inline constexpr Msg SpellOptionsTitle{3197, "Spelling Options"};
inline constexpr Msg DictionaryCaption{3198, "Dictionary:"};
inline constexpr Msg AutoCorrectCaption{3199, "Replace the words of the corrections without asking"};
// Fits UseDictionary, which leaves the open dictionary and the stored setting alone when it
// returns false.
inline constexpr Msg DictionaryUnusable{3162, "That dictionary cannot be opened, so the one before is kept."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label SpellCheck{1018, "Spelling", "Spell Check", "Check the spelling of texts"};
inline constexpr Label SpellWholeDrawing{1148, "Drawing", "Whole Drawing", "Check every text of the drawing"};
inline constexpr Label SpellLexicons{1016, "Words", "Your Words", "Edit your own words and the corrections"};
inline constexpr Label SpellOptions{1017, "Options", "Spell Options", "Choose the dictionary and how to correct"};
inline constexpr Label SpellDynamic{1015, "Show", "Show Each Text", "Frame each text while it is checked"};
// Offered just while framing is on, as a check zooms to a text only when it also frames it.
inline constexpr Label SpellAutoZoom{1020, "AutoZoom", "Zoom to Texts", "Zoom to each text while it is checked"};
// Offered when the user has more own words than when the speller was made or last reset.
inline constexpr Label ResetOwnWords{1142, "Reset", "Reset Words", "Forget the words that you added"};

}  // namespace zk::lbl
