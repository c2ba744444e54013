// What the hatch command, its pattern choice and the hatch identify menu tell the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

// A sentence tail: it starts in lower case and brings its own full stop, because other text comes
// before it.
inline constexpr Msg SelectToHatch{439, "hatch"};  // ends "Select the entity to ..."
inline constexpr Msg ClickHatchOrigin{793, "Click the origin of new hatches."};
inline constexpr Msg ChooseHatchBoundary{2107, "Choose whether new associative hatches show their boundary."};
inline constexpr Msg EnterHatchAngle{435, "Enter the angle of new hatches:"};
// Another tail that closes a longer sentence, so the full stop belongs here and not in the opening
// part.
inline constexpr Msg TheHatchBoundary{1678, "the boundary to hatch."};  // ends "Click the first point of ..."
inline constexpr Msg EnterPreviewSize{3826, "Enter the size of pattern previews, in pixels:"};
inline constexpr Msg TypePatternName{433, "Type the name of a hatch pattern, or choose one."};
// LoadPatternToHatch writes this when the load fails with PatternTrouble::Missing. A full drawing
// is a different failure and does not use this text.
inline constexpr Msg HatchPatternNotFound{
    440, "That hatch pattern is neither in the drawing nor in the pattern folder. Nothing was hatched."};
inline constexpr Msg Hatching{441, "Hatching. Press End to stop."};
inline constexpr Msg BoundaryRefused{1589, "The drawing is full: no more boundaries can be selected."};
// The two literals are joined at compile time with nothing between them. The space after "meet" is
// what keeps the words apart, so it must survive any new line break.
inline constexpr Msg NothingEnclosed{
    23862,
    "What was selected encloses no area, so nothing was hatched. Select closed entities, or lines that meet "
    "around an area."};
// Speaks of an entity that stays without a hatch. The next message is its counterpart for removal,
// where the entity keeps the hatch it had.
inline constexpr Msg BoundaryNotHatched{
    23620,
    "An entity could not be hatched: its layer is locked, or it can no longer be stored as it is. It was left "
    "unhatched."};
inline constexpr Msg HatchNotRemoved{
    23621,
    "A hatch could not be removed: its entity's layer is locked, or the entity can no longer be stored as it "
    "is. It keeps its hatch."};
inline constexpr Msg HatchOutlineShown{3762, "Boundaries are shown while they are drawn."};
inline constexpr Msg HatchOutlineHidden{3763, "Boundaries are not shown while they are drawn."};
// This and the next text report the state after the switch in the pattern choice has been flipped,
// not the state before it.
inline constexpr Msg ScaleToViewOn{3820, "Patterns are previewed at the scale that fits the view."};
inline constexpr Msg ScaleToViewOff{3819, "Patterns are previewed at a scale of the drawing's list."};

// The status line: "Pattern: BRICK   Scale: 2   Angle: 45°   Islands: every other island is hatched."
inline constexpr Msg StatusPattern{3822, "Pattern: "};
// The three leading spaces part this caption from the value written before it. Without them the
// example above would read "BRICKScale: 2".
inline constexpr Msg StatusScale{3823, "   Scale: "};
inline constexpr Msg StatusAngle{3824, "   Angle: "};
// One of the three rule texts below completes this caption and ends the line with its full stop.
inline constexpr Msg StatusIslands{3825, "   Islands: "};
// The rule texts serve two sentences, the status line and the options. They start in lower case
// because a caption ending in a colon and a space comes first, as in "Islands: " followed by
// "islands are ignored."
inline constexpr Msg RuleEveryOtherIsland{3465, "every other island is hatched."};
inline constexpr Msg RuleOutermostOnly{3466, "only the outermost area is hatched."};
inline constexpr Msg RuleIgnoresIslands{3467, "islands are ignored."};

// The options: "Islands: only the outermost area is hatched. The boundary of new hatches is shown."
inline constexpr Msg IslandRuleIs{3464, "Islands: "};
// The leading space follows the full stop of the island rule, and the trailing one precedes
// "shown." or "hidden.", so the parts join without further spacing.
inline constexpr Msg BoundaryIs{3468, " The boundary of new hatches is "};
inline constexpr Msg BoundaryIsShown{3469, "shown."};
inline constexpr Msg BoundaryIsHidden{3470, "hidden."};
// The shorter of two prompts for the options. The next one also names the boundary, so the choice
// between them must match what the menu offers.
inline constexpr Msg ChooseIslandRule{3471, "Choose how islands are hatched, and what new hatches follow."};
inline constexpr Msg ChooseBoundaryToo{
    3472, "Choose how islands are hatched, whether the boundary shows, and what hatches follow."};

// Joined with the pattern's name in capitals: "Scale of the pattern BRICK: "
inline constexpr Msg ScaleOfPattern{3805, "Scale of the pattern "};
// Joined with the pattern's name: "Choose the scale at which to preview BRICK."
inline constexpr Msg PreviewScaleOf{3821, "Choose the scale at which to preview "};

inline constexpr Msg HatchesAssociative{2083, "New hatches follow their boundary."};
// This text and the next speak of one existing hatch, unlike the lines around them, which tell
// what new hatches will do.
inline constexpr Msg HatchBoundaryShown{2105, "This hatch shows its boundary."};
inline constexpr Msg HatchBoundaryHidden{2106, "This hatch hides its boundary."};
// From here on the texts come in pairs, on before off, for moving, turning and growing with the
// boundary. Each states the resulting behaviour in full, so it can be read without knowing the
// switch.
inline constexpr Msg HatchFollowsOriginOn{4649, "New hatches move with their boundary."};
inline constexpr Msg HatchFollowsOriginOff{4650, "New hatches stay in place when their boundary moves."};
inline constexpr Msg HatchFollowsAngleOn{4651, "New hatches turn with their boundary."};
inline constexpr Msg HatchFollowsAngleOff{4652, "New hatches keep their angle when their boundary turns."};
inline constexpr Msg HatchFollowsScaleOn{4653, "New hatches grow with their boundary."};
inline constexpr Msg HatchFollowsScaleOff{4654, "New hatches keep their scale when their boundary grows."};

// The hatch pattern manager
inline constexpr Msg PatternManagerTitle{4465, "Hatch Patterns"};
// The bar splits the text into a short caption and a longer explanation. The captions below follow
// the same form, so a bar inside either half would split it in the wrong place.
inline constexpr Msg DrawingPatterns{4463, "In this drawing|The hatch patterns that the drawing holds"};
inline constexpr Msg LibraryPatterns{4464, "In the library|The pattern files that can be loaded"};
inline constexpr Msg ReloadPattern{4468, "Reload|Read the chosen pattern again from its file"};
inline constexpr Msg LoadPatterns{4469, "Load|Load the chosen files into the drawing"};
inline constexpr Msg PatternsOk{4467, "OK|Apply the changes and close"};
inline constexpr Msg PatternsApply{4539, "Apply|Apply the changes to the drawing"};
inline constexpr Msg PatternsCancel{4540, "Cancel|Close without applying the changes"};
inline constexpr Msg SavePattern{4466, "Save|Write the chosen pattern to the library"};
inline constexpr Msg SavePatternAs{4518, "Save As...|Write the chosen pattern to a file of your choice"};
inline constexpr Msg PatternScaleCaption{4471, "Scale:|The scale at which new hatches of the pattern start"};
inline constexpr Msg PatternAngleCaption{4472, "Angle:|The angle at which new hatches of the pattern start"};
inline constexpr Msg PatternDisplayScaleCaption{
    4473, "Preview at:|The scale of the drawing's list at which the pattern is previewed"};
inline constexpr Msg ConvertOldPatterns{4516,
                                        "Convert File|Make a library file of each pattern of an old pattern file"};
inline constexpr Msg PurgePatterns{5217, "Purge|Remove the patterns that nothing in the drawing uses"};
// Ends in a space because the pattern's name follows directly.
inline constexpr Msg TheHatchPattern{4560, "The drawing holds the hatch pattern "};  // joined with LoadReplaces
inline constexpr Msg ReallyPurgePatterns{5215, "Remove every hatch pattern that no hatch or style uses?"};
inline constexpr Msg OldPatternTitle{4514, "Convert an Old Pattern File"};
// The bare extension, without dot or star. The filter below names the same extension as a mask, so
// a change to one needs the same change in the other.
inline constexpr Msg OldPatternExt{4515, "pat", Msg::Data};
// Descriptions and masks alternate between the bars: "Old pattern files" goes with *.pat, and "All
// files" with *.*. Dropping one part would shift the pairs after it.
inline constexpr Msg OldPatternFilter{4513, "Old pattern files|*.pat|All files|*.*|"};
inline constexpr Msg SavePatternTitle{4537, "Save Hatch Pattern As"};
// Has to agree with the mask in PatternFilter, which lists files of this extension alone.
inline constexpr Msg PatternFileExt{4538, "zhp", Msg::Data};
inline constexpr Msg PatternFilter{4536, "Hatch patterns|*.zhp|"};

}  // namespace zk::msg

namespace zk::lbl {

// A label holds a number, a short name, a fuller name and an explanation. The two names may be
// equal, as here, or differ, as "Outer" and "Outermost" do below.
inline constexpr Label Hatch{7, "Hatch", "Hatch", "Fill areas with patterns"};
// The three island rules and the associative label share one explanation, so their names alone
// tell them apart.
inline constexpr Label HatchNormal{117, "Normal", "Normal", "Make this kind of hatch current"};
inline constexpr Label HatchOutermost{118, "Outer", "Outermost", "Make this kind of hatch current"};
inline constexpr Label HatchIgnore{119, "Ignore", "Ignore Islands", "Make this kind of hatch current"};
inline constexpr Label HatchAssociative{803, "Assoc", "Associative", "Make this kind of hatch current"};
inline constexpr Label ScaleKey{123, "Scale", "Scale", "Choose the scale"};
inline constexpr Label HatchAngleKey{124, "Angle", "Hatch Angle", "Make a hatch angle current"};
inline constexpr Label HatchOriginKey{338, "Origin", "Hatch Origin", "Make a hatch origin current"};
// In this label and the four after it, "It" stands for the hatch, so the explanations need a
// context that makes this clear.
inline constexpr Label HatchBoundaryOn{809, "Boundary", "Boundary Shown", "It shows its boundary"};
inline constexpr Label HatchBoundaryOff{810, "NoBound", "Boundary Hidden", "It hides its boundary"};
inline constexpr Label HatchMoves{1268, "Moves", "Moves Along", "It moves with its boundary"};
inline constexpr Label HatchTurns{1269, "Turns", "Turns Along", "It turns with its boundary"};
inline constexpr Label HatchGrows{1270, "Grows", "Grows Along", "It grows with its boundary"};
inline constexpr Label Begin{125, "Begin", "Begin", "Go ahead with all that is chosen"};

inline constexpr Label PatternManager{1219, "Patterns", "Pattern Manager", "Load, change and save hatch patterns"};
inline constexpr Label DrawBoundary{494, "Boundary", "Draw Boundaries", "Draw the outline of an area to hatch"};
inline constexpr Label HatchOptions{121, "Options", "Hatch Options", "Choose the island rule and what hatches follow"};
inline constexpr Label HatchPattern{122, "Pattern", "Hatch Pattern", "Choose the pattern of new hatches"};
// Shares its short name with PreviewAtScale below. The fuller names differ: this one sets a size
// in pixels, the other a scale.
inline constexpr Label PreviewSize{1102, "Preview", "Preview Size", "Set the size of pattern previews"};
inline constexpr Label SolidFillKey{1072, "Solid", "Solid Fill", "Fill areas with a colour instead"};
inline constexpr Label RemoveHatching{807, "Remove", "Remove Hatching", "Remove the hatching of what you select"};
inline constexpr Label ClearBoundaries{1141, "Clear", "Clear Boundaries", "Forget the boundaries selected so far"};
inline constexpr Label ShowOutline{1090, "Outline", "Show Outline", "Show a boundary while it is drawn"};
// Labels the switch on Shift+F8 in the pattern choice. While it is on, the key for PreviewAtScale
// is not offered there.
inline constexpr Label ScaleToView{1100, "ToView", "Scale to View", "Preview patterns at the scale that fits the view"};
inline constexpr Label PreviewAtScale{1101, "Preview", "Preview", "Preview the pattern at a scale of the list"};

}  // namespace zk::lbl
