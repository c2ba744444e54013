/*
 * Holds the texts for running macros and playing aliases, as constants that pair a number with its
 * wording. A text that ends in a colon and a blank expects its continuation right behind it; one
 * that ends in "Position:" has no blank, because the blank comes with the position. MacroStack
 * raises two of them through MacroMemory::Raise, where only the first fault counts.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg TypeAlias{3167, "Type an alias, or ? for a list of them:"};
// Then the alias.
inline constexpr Msg AliasCallsItself{9640, "Nothing was played, because this alias ends up calling itself: "};
// Then what was given.
inline constexpr Msg NoCommandNumber{9641, "Nothing was played, because this is not the number of a command: "};
// Then the name that was typed.
inline constexpr Msg NoSuchAlias{9677, "Nothing was played, because there is no alias of this name: "};

// Why a macro stopped. Each is followed by a blank and the position in the macro's source.
inline constexpr Msg MacroStackFull{76, "The macro stopped, because its stack is full. Position:"};
// PopBlock and PopTo raise this one when the pointer stands at the base; PushBlock, PushFrom and a
// growing Move raise MacroStackFull. The comments of MacroStack cite both by number, 76 and 77, so
// a renumbering has to reach them too.
inline constexpr Msg MacroStackEmpty{77,
                                     "The macro stopped, because it took more from its stack than it put. Position:"};
inline constexpr Msg MacroIndexOutOfRange{80, "The macro stopped, because an index lies outside its array. Position:"};
inline constexpr Msg MacroCodeOutOfRange{81, "The macro stopped, because it ran beyond its code. Position:"};
inline constexpr Msg MacroUnknownOp{82, "The macro stopped at an instruction that this version lacks. Position:"};
// The macro's own stop; MacroBroken is the one for a stop by the user.
inline constexpr Msg MacroStopped{1228, "The macro stopped itself. Position:"};
inline constexpr Msg MacroUnknownVariable{
    1322, "The macro stopped: it asked for a system variable that is not known. Position:"};
inline constexpr Msg MacroTangentInfinite{
    1539, "The macro stopped, because it asked for the tangent of a right angle. Position:"};
inline constexpr Msg MacroRealDivisionByZero{1540,
                                             "The macro stopped, because it divided a real number by 0. Position:"};
inline constexpr Msg MacroWholeDivisionByZero{9660,
                                              "The macro stopped, because it divided a whole number by 0. Position:"};
// Only the name says that the remainder was of real numbers; the text does not.
inline constexpr Msg MacroRealRemainderByZero{9663, "The macro stopped, because it took a remainder by 0. Position:"};
inline constexpr Msg MacroBroken{9664, "You stopped the macro. What it had done stays in the drawing. Position:"};
// Unlike MacroBroken, this is a finished sentence without "Position:", so no position belongs
// behind it.
inline constexpr Msg MacroLibraryBroken{9679, "You stopped the macro library. What it had done stays in the drawing."};
inline constexpr Msg MacroServiceMissing{9666,
                                         "The macro stopped: this version cannot yet ask what it asked. Position:"};
// No position here either. The 8 MB in the wording is MacroMemory::Size, 8 * 1024 * 1024 bytes,
// and must change along with it.
inline constexpr Msg MacroFileTooLarge{9662,
                                       "That macro is larger than the 8 MB that a macro may hold, so it was not run."};
inline constexpr Msg MacroEntityKindUnknown{
    1276, "The macro stopped, because it tried to add an entity of a kind that does not exist. Position:"};
// The wording fits the answer CountRefused of MacroToEntity, which a count below 0 gets as well.
inline constexpr Msg MacroEntityCountTooLarge{
    9670, "The macro stopped, because an entity of it counts more points than the entity can hold. Position:"};
inline constexpr Msg MacroMessageTooLong{
    1455, "The macro stopped, because a text of its message file is longer than its variable. Position:"};
inline constexpr Msg MacroOutputTitle{9671, "Macro Output"};
inline constexpr Msg MacroAlreadyRunning{9675, "A macro is running. Let it end, or stop it, before you start another."};
inline constexpr Msg MacroNotAText{
    1476, "The macro stopped, because it asked for the corners of an entity that is not a text. Position:"};
// Starts in lower case and ends in a blank, because it stands in the middle: another message goes
// before it and the number of the question behind it.
inline constexpr Msg MacroQuestion{9667, "the question that the macro asks, number "};  // after NotAvailable
// The one entry here built with Msg::Data: its text is a name, not a sentence for the user.
inline constexpr Msg MacroHatchPattern{9668, "*ZKALHATCH", Msg::Data};
inline constexpr Msg MacroHatchPatternMissing{
    9669, "The macro's hatching was not done, because there is no hatch pattern of this name: "};
inline constexpr Msg MacroOutsideMemory{9661, "The macro stopped, because it reached outside its memory. Position:"};

// Running a macro
inline constexpr Msg MacroLayerLocked{
    2497, "The current layer is locked, so no macro was run. Unlock it, or choose another layer."};
inline constexpr Msg MacroHeaderWrong{1578,
                                      "That file is not a compiled macro that this version can run. Choose another."};
inline constexpr Msg ChooseMacro{4615, "Choose the macro to run."};
// The leading blank parts the sentence from the path, which is joined directly before it.
inline constexpr Msg MacroUnreadable{3923, " cannot be read, so the macro was not run."};  // after the file's path
inline constexpr Msg MacroUnreadableHelp{3924, "Check that the file is yours to read, then choose it again."};
// Bars part each description from its patterns, and semicolons part the patterns of one choice.
// Both are syntax and have to survive a rewording; so do the patterns themselves, which are
// repeated in the description only to be read.
inline constexpr Msg MacroFileFilter{1154, "Macros (*.zmc;*.zmx)|*.zmc;*.zmx|All files (*)|*"};
inline constexpr Msg MacroLibraryNotLoaded{9672, "The macro library could not be loaded, so nothing was run: "};
inline constexpr Msg MacroLibraryWithoutMain{
    9673, "That file is a macro library without the entry Main, so nothing was run."};
inline constexpr Msg MacroLibraryOutside{
    9674, "A macro library runs only from the macro folder, or when you choose it. Nothing was run: "};
inline constexpr Msg MacroQueuedMissing{
    9676, "The macro that was to run next is not there, so it was not run. File: "};  // then the file's path

inline constexpr Msg AliasList{5503, "Aliases"};
inline constexpr Msg AliasManager{3168, "Alias Manager"};
// The ampersand marks the letter that reaches the control from the keyboard. The five alias texts
// that have one use l, m, k, a and d, so no two of them compete; keep them distinct when a wording
// changes.
inline constexpr Msg AliasName{3169, "A&lias:"};
inline constexpr Msg AliasComment{3170, "Co&mment:"};
inline constexpr Msg AliasKeys{3171, "&Keys:"};
inline constexpr Msg AliasNeedsName{3172, "Give the alias a name, without square brackets."};
inline constexpr Msg AliasNeedsKeys{3173, "Type the keys that the alias is to play."};
inline constexpr Msg ReplaceAlias{3174, "There is an alias of that name already. Replace it?"};
// The blank at the end is needed, since the alias follows without one of its own.
inline constexpr Msg ReallyDeleteAlias{3175, "Delete the alias "};  // then the alias and a question mark
inline constexpr Msg AddAlias{3176, "&Add"};
inline constexpr Msg DeleteAlias{3177, "&Delete"};
inline constexpr Msg CloseAliases{4494, "OK"};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label Macros{511, "Macros", "Macros", "Run a macro"};  // the title of Macros, and its key in the root
// As with Macros, the two short names are the same and the last text tells what the entry does.
inline constexpr Label Aliases{1019, "Alias", "Alias", "Play a sequence of keys by its name"};
}  // namespace zk::lbl
