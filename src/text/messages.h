// The messages and labels of texts, fonts and line types.
#pragma once

#include "base/message.h"
#include "kernel/model/fonts/messages.h"
#include "widgets/messages.h"

namespace zk::msg {

// Named text styles and the font dialog
inline constexpr Msg TrueTypeFontExtension{4789, ".ttf", Msg::Data};
// The dot belongs to the text, so a style name joins it directly: "Notes" gives "Notes.zts".
// Msg::Data marks it, like the other file extensions here, as part of a file name and not as
// wording.
inline constexpr Msg TextStyleExtension{4776, ".zts", Msg::Data};
// The same word as FontNameCaption, under a number of its own, so the title of the window and the
// caption of the field can be worded apart.
inline constexpr Msg FontDialogTitle{3479, "Font"};
inline constexpr Msg FontNameCaption{3640, "Font"};
inline constexpr Msg HeightCaption{3270, "Height"};
inline constexpr Msg AspectCaption{3267, "Width factor"};
inline constexpr Msg SlantCaption{3641, "Slant"};
inline constexpr Msg WeightCaption{3642, "Line weight"};
inline constexpr Msg StyleCaption{3643, "Style"};
inline constexpr Msg FontKindCaption{3644, "Show fonts"};
inline constexpr Msg TrueTypeFontsCaption{3645, "TrueType"};
inline constexpr Msg AllFontsCaption{3647, "All"};
inline constexpr Msg VectorFontsCaption{4775, "Vector (SHX)"};
inline constexpr Msg PreviewCaption{3648, "Preview"};
inline constexpr Msg TrueTypePaintCaption{3649, "TrueType letters"};
inline constexpr Msg PaintFill{3651, "Filled"};
inline constexpr Msg PaintOutline{3652, "Outlined"};
inline constexpr Msg PaintFillAndOutline{3653, "Filled and outlined"};
// The user reads of the entity's colour here and in OutlineInLayerColour, so go by the text and
// not by the name when choosing where to show them.
inline constexpr Msg FillInLayerColour{3655, "Fill in the entity's colour"};
inline constexpr Msg OutlineInLayerColour{3656, "Outline in the entity's colour"};
inline constexpr Msg StyleNormal{3657, "Normal"};
inline constexpr Msg StyleItalic{3658, "Italic"};
inline constexpr Msg StyleBold{3659, "Bold"};
inline constexpr Msg StyleBoldItalic{3660, "Bold Italic"};
// The brackets set this apart from a real value when it stands among real ones; NoTextStyle does
// the same for a missing style.
inline constexpr Msg LeaveUnchanged{4787, "(unchanged)"};
inline constexpr Msg LineFactorCaption{4783, "Line spacing"};
inline constexpr Msg TextStylesCaption{4784, "Text styles"};
inline constexpr Msg MiscCaption{4788, "Options"};
// The label UpsideDown also has the number 1193, and AlignedText shares 1194 with
// TextScaleCaption. Messages and labels are numbered apart, so a number means something only
// together with its type.
inline constexpr Msg AllCapsCaption{1193, "All capitals"};
inline constexpr Msg TextScaleCaption{1194, "Size on paper"};
inline constexpr Msg NoTextStyle{4777, "(none)"};
inline constexpr Msg TextStyleExists{4779, "A text style of that name exists already. Choose another name."};
// These are the characters that Windows refuses in a file name, and a text style is kept as a
// file. The backslash and the quote are escaped in the source; the user sees one of each.
inline constexpr Msg TextStyleNameInvalid{4780, "A style name cannot hold any of the characters \\ / : * ? \" < > |."};
inline constexpr Msg EnterTextStyleName{4781, "Name of the new text style:"};
// The bar parts a short caption from the longer hint. Both halves have to stay, in this order,
// when the wording changes.
inline constexpr Msg AddTextStyleHint{3442, "Add|Keep these settings as a new text style"};
inline constexpr Msg DeleteTextStyleHint{3443, "Delete|Delete the chosen text style"};
inline constexpr Msg UpdateTextStyleHint{3444, "Update|Keep these settings in the chosen text style"};
inline constexpr Msg CopyTextStyleHint{3445, "Copy|Remember these settings, to paste them in another text"};
inline constexpr Msg PasteTextStyleHint{3446, "Paste|Take the settings that were copied last"};
// Ends in a space because the file name follows, as in "Delete the text style file Notes.zts".
inline constexpr Msg ReallyDeleteTextStyle{3411, "Delete the text style file "};
// Ends in a colon, for the names of the wrong entries to follow. It also promises that nothing was
// changed, so it suits a caller that checks the entries before it stores the first of them.
inline constexpr Msg FixTheseEntries{3661, "These entries are not valid, and nothing was changed:"};
inline constexpr Msg SlantName{3266, "Slant"};
// The accepted range is part of the name, so the list under FixTheseEntries also tells the user
// what to enter. It agrees with WeightTooSmall: 1 is the least weight, and 0 or 2.5 is refused.
inline constexpr Msg WeightName{3265, "Line weight (a whole number above 0)"};
inline constexpr Msg LineFactorName{4778, "Line spacing (a number above 0)"};

// The text command
inline constexpr Msg PickTextStart{368, "Click where the text is to start, or choose a setting to change."};
// The first of three clicks: start of the line, end of the line, then a point whose distance from
// that line is the height.
inline constexpr Msg PickBaseLineStart{790, "Click the start of the line that the text is to run along."};
inline constexpr Msg PickBaseLineEnd{791, "Click the end of the line that the text is to run along."};
inline constexpr Msg PickTextHeight{792, "Click a point as high above the line as the letters are to be."};
// A point on the line is at distance 0 from it, which would make letters of no height, so the
// click is asked for again.
inline constexpr Msg HeightOnBaseLine{1652, "That point lies on the line, so it gives no height. Click one above it."};
inline constexpr Msg TypeTextLine{221, "Type the text. Enter starts the next line; Exit ends the text."};
inline constexpr Msg NothingToDelete{222, "There is no character left to delete."};
// The limit is written out in the words and not filled in from a constant, so this text has to
// change together with the limit that it reports.
inline constexpr Msg TextLineFull{
    23861, "A line of text holds 255 characters, and this one is full. Press Enter to go on in the next line."};
// The space at the end keeps the prompt apart from the value that comes after it; the other "Enter
// ..." prompts here end in the same way.
inline constexpr Msg EnterTextAngle{217, "Enter the angle of the text: "};
inline constexpr Msg EnterTextWeight{218, "Enter the line weight of the letters: "};
inline constexpr Msg EnterTextSlant{679, "Enter the slant of the letters: "};
inline constexpr Msg EnterTextAspect{680, "Enter the width factor of the letters (1 is normal width): "};
inline constexpr Msg EnterLineFactor{1213, "Enter the spacing of text lines, as a multiple of the text height: "};
// Text objects ask this as well. There a click is accepted but changes nothing, because the keys
// of the menu make the choice.
inline constexpr Msg ChooseJustification{4350, "Choose how the text lines up with the point that you click."};
inline constexpr Msg FillInAttribute{4324, "Fill in the attribute definition."};
inline constexpr Msg TypingInDrawing{1743, "Text is typed straight into the drawing."};
inline constexpr Msg TypingInLine{1744, "Text is typed in the input line first."};
// Shown after the switch, so it tells the new state. Menu::Toggle takes the text for on before the
// text for off, and swapping them would report the opposite.
inline constexpr Msg AllCapsOn{3148, "New text is written in capitals."};
inline constexpr Msg AllCapsOff{3149, "New text is written as it is typed."};
inline constexpr Msg AttributesOn{4322, "New texts are attribute definitions of a symbol."};
inline constexpr Msg AttributesOff{4323, "New texts are plain texts."};
// The start of a status line. The pieces named With... begin with three spaces, so they can be
// appended without a separator: "Text size: 2.5   Angle: 30   Weight: 1".
inline constexpr Msg TextSizeIs{219, "Text size: "};
inline constexpr Msg WithAngle{846, "   Angle: "};
inline constexpr Msg WithWeight{220, "   Weight: "};
inline constexpr Msg WithSlant{848, "   Slant: "};
inline constexpr Msg WithAspect{847, "   Width: "};
inline constexpr Msg WithFont{1691, "   Font: "};
// Takes the place of TextSizeIs where sizes are meant on paper; AtDrawingScale brings its own
// three spaces and follows the size.
inline constexpr Msg PaperSizeIs{3951, "Text size on paper: "};
inline constexpr Msg AtDrawingScale{3952, "   Drawing scale: "};

// Line types and line styles
inline constexpr Msg ChooseLayerColour{617, "Choose the colour of layer "};
inline constexpr Msg Overshoot{962, "How far lines run past their ends:"};
// Unlike the pieces of the text status line, this one and the three after it have no leading
// spaces, so whoever puts two of them on one line has to add the gap.
inline constexpr Msg LineTypeIs{139, "Line type: "};
inline constexpr Msg SpacingIs{902, "Spacing: "};
inline constexpr Msg PenStyleIs{3428, "Pen line type: "};
inline constexpr Msg PenSpacingIs{3429, "Pen spacing: "};
inline constexpr Msg EnterSpacing{227, "Enter the length over which the line type repeats: "};
inline constexpr Msg WeightTooSmall{1850, "A line weight is a whole number of at least 1. Enter another."};
inline constexpr Msg ChooseOvershootRule{4452, "Choose how far lines run past their ends."};
inline constexpr Msg OvershootOn{5042, "Lines run past their ends."};
inline constexpr Msg OvershootOff{5043, "Lines stop at their ends."};
inline constexpr Msg HatchesOvershootOn{4586, "Hatch lines run past the boundary like other lines."};
inline constexpr Msg HatchesOvershootOff{4587, "Hatch lines stop at the boundary."};
inline constexpr Msg ChoosePenStyle{4720, "Choose the pen line type of new entities."};
inline constexpr Msg EnterPenSpacing{4721, "Enter the length over which the pen line type repeats: "};

// The line-type manager
inline constexpr Msg LineTypeManagerTitle{4390, "Line Types"};
inline constexpr Msg DrawingLineTypes{4387, "In this drawing|The line types that the drawing holds"};
inline constexpr Msg LibraryLineTypes{4388, "In the library|The line-type files that can be loaded"};
inline constexpr Msg ReloadLineType{4384, "Reload|Read the chosen line type again from its file"};
inline constexpr Msg LoadLineTypes{4389, "Load|Load the chosen files into the drawing"};
inline constexpr Msg EndCorrectionCaption{4461,
                                          "End correction|Stretch the pattern so that it ends where the line ends"};
// Capitalised because it stands alone as a choice. EndCorrectionOnText says the same in lower
// case, since it is read after the colon of FileEndCorrectionCaption.
inline constexpr Msg EndCorrectionOnItem{4574, "On"};
inline constexpr Msg EndCorrectionOffItem{4575, "Off"};
// The colon goes before the bar, since it belongs to the caption and not to the hint.
inline constexpr Msg LineTypeFactorCaption{4462, "Spacing:|The length over which the pattern repeats"};
inline constexpr Msg FileEndCorrectionCaption{4552, "End correction:"};
inline constexpr Msg EndCorrectionOnText{4550, "on"};
inline constexpr Msg EndCorrectionOffText{4551, "off"};
inline constexpr Msg ConvertOldLineTypes{4517,
                                         "Convert...|Make a library file of each line type of an old line-type file"};
inline constexpr Msg LineTypesOk{4386, "OK|Apply the changes and close"};
inline constexpr Msg LineTypesApply{4541, "Apply|Apply the changes to the drawing"};
inline constexpr Msg LineTypesCancel{4542, "Cancel|Close without applying the changes"};
inline constexpr Msg SaveLineType{4543, "Save|Write the chosen line type to the library"};
inline constexpr Msg SaveLineTypeAs{4544, "Save As...|Write the chosen line type to a file of your choice"};
inline constexpr Msg PurgeLineTypes{5214, "Purge|Remove the line types that nothing in the drawing uses"};
// The name goes between this text and LoadReplaces, whose leading space and full stop complete the
// sentence: "The drawing holds the line type DASHED already. Loading replaces it."
inline constexpr Msg TheLineType{4561, "The drawing holds the line type "};
inline constexpr Msg LoadReplaces{4562, " already. Loading replaces it."};
// Starts with a space because the sentence begins with the name of the line type.
inline constexpr Msg LineTypeFileMissing{4535, " has no file in the library, so it cannot be reloaded."};
inline constexpr Msg SaveLineTypeTitle{4547, "Save Line Type As"};
// Written without a dot, unlike OldLineTypeExt, so the two cannot be joined to a file name in the
// same way.
inline constexpr Msg LineTypeFileExt{4548, "zlt", Msg::Data};
// Here the bar is the syntax of a file dialog's filter: the words shown, then the pattern that is
// matched. The pattern has to agree with LineTypeFileExt.
inline constexpr Msg LineTypeFilter{4549, "Line types (*.zlt)|*.zlt"};
// A line type counts as used when an entity, a layer or a style refers to it, so one that no
// entity shows can still stay.
inline constexpr Msg ReallyPurgeLineTypes{5212, "Remove every line type that no entity, layer or style uses?"};
inline constexpr Msg PurgeCannotBeUndone{5205, "This cannot be undone."};
inline constexpr Msg OldLineTypeTitle{4510, "Convert an Old Line-Type File"};
inline constexpr Msg OldLineTypeExt{1847, ".lin", Msg::Data};
inline constexpr Msg OldLineTypeFilter{4511, "Old line-type files (*.lin)|*.lin"};

}  // namespace zk::msg

namespace zk::lbl {

// In this block the short captions have at most eight characters and the long ones at most
// fifteen, which is why some are cut, such as "AlignAtt" and "Aligned Attrib.". Keep new ones
// within that length.
inline constexpr Label Text{25, "Text", "Text", "Write text"};
inline constexpr Label TextAngle{89, "Angle", "Text Angle", "Set the angle of the text"};
inline constexpr Label TextSlant{1370, "Slant", "Slant", "Set the slant of the letters"};
inline constexpr Label TextAspect{1369, "Width", "Width Factor", "Set how wide the letters are"};
inline constexpr Label LineFactor{1371, "LineSpc", "Line Spacing", "Set the spacing of text lines"};
inline constexpr Label Font{609, "Font", "Font", "Choose the font and the lettering in a dialog"};
inline constexpr Label TypeInDrawing{691, "Dynamic", "Type in Drawing", "Type text straight into the drawing"};
inline constexpr Label AllCaps{1014, "AllCaps", "All Capitals", "Write new text in capitals"};
inline constexpr Label Arrows{91, "Arrows", "Arrows", "Draw arrows to point at what the text describes"};
inline constexpr Label DrawingScale{943, "Scale", "Drawing Scale",
                                    "Choose the scale at which sizes on paper are meant"};
inline constexpr Label AlignTexts{325, "Align", "Align Texts", "Line texts up along a line"};
inline constexpr Label Justify{1183, "Justify", "Justification", "Choose how the text lines up with its point"};
inline constexpr Label PlainTextObject{1342, "Para", "Paragraph Text", "Write text in a frame, over several lines"};
inline constexpr Label RichTextObject{1343, "Rich", "Rich Text", "Write formatted text in a frame"};
inline constexpr Label Attributes{1155, "Attrib", "Attributes", "Define attributes of a symbol instead of text"};
// Fitting and aligning both run text along a line. Fitted text fills the line at a given height,
// so its width gives way; AlignedText keeps its own size and need not fill the line.
inline constexpr Label FitText{337, "Fit", "Fit Text", "Write text that fills a line, at a height that you give"};
inline constexpr Label FitAttribute{1204, "FitAttr", "Fit Attribute", "Define an attribute that fills a line"};
inline constexpr Label AlignedAttribute{1205, "AlignAtt", "Aligned Attrib.", "Define an attribute along a line"};
inline constexpr Label AlignedText{1194, "Aligned", "Aligned Text", "Write text along a line, at its own size"};
inline constexpr Label JustifyLeft{1184, "Left", "Left", "Make the point the start of the text"};
inline constexpr Label JustifyCentre{1185, "Centre", "Centre", "Make the point the middle of the text"};
inline constexpr Label JustifyRight{1186, "Right", "Right", "Make the point the end of the text"};
inline constexpr Label JustifyTop{1187, "Top", "Top", "Put the point at the top of the letters"};
inline constexpr Label JustifyMiddle{1188, "Middle", "Middle", "Put the point half way up the letters"};
inline constexpr Label JustifyBottom{1189, "Bottom", "Bottom", "Put the point at the foot of the letters"};
inline constexpr Label JustifyAligned{1190, "Aligned", "Aligned", "Run the text between two points at its size"};
inline constexpr Label JustifyFit{1191, "Fit", "Fit", "Fit the text between two points, at a height that you give"};
inline constexpr Label Backwards{1192, "Backward", "Backwards", "Write the text mirrored, from right to left"};
inline constexpr Label UpsideDown{1193, "UpsDown", "Upside Down", "Write the text mirrored, upside down"};
// This label and the two after it repeat the words of TextSlant, TextAspect and LineFactor under
// other numbers, so the same setting can stand in two menus and be reworded in one.
inline constexpr Label SettingsSlant{283, "Slant", "Slant", "Set the slant of the letters"};
inline constexpr Label SettingsAspect{284, "Width", "Width Factor", "Set how wide the letters are"};
inline constexpr Label SettingsLineFactor{576, "LineSpc", "Line Spacing", "Set the spacing of text lines"};

inline constexpr Label ShowOvershoot{410, "OverSht", "Show Overshoot", "Let lines overshoot their ends"};
inline constexpr Label PenStyle{1349, "PenType", "Pen Line Type", "Choose the line type that the pen draws"};
inline constexpr Label LineWeight{96, "Weight", "Line Weight", "Set the weight of new lines"};
inline constexpr Label LineSpacing{98, "Spacing", "Spacing", "Set the length over which the line type repeats"};
inline constexpr Label LineTypeManager{1209, "Manager", "Line Types...", "Load, save and purge line types"};
// Has the same short caption as LineSpacing; just the long caption and the hint tell the pen's
// spacing from that of the line type.
inline constexpr Label PenSpacing{1351, "Spacing", "Pen Spacing",
                                  "Set the length over which the pen line type repeats"};
// The counterpart of UniformOvershoot: here the length comes from the style of the entity, there
// one length holds for them all.
inline constexpr Label OwnOvershoot{1216, "Own", "Each Its Own", "Let every entity overshoot as its style says"};
inline constexpr Label UniformOvershoot{1217, "Uniform", "Uniform", "Let every entity overshoot by the same length"};
inline constexpr Label Overshooting{1405, "OverShot", "Overshoot", "Let lines run past their ends"};
inline constexpr Label OvershootLength{1218, "Length", "Length", "Set how far lines run past their ends"};
inline constexpr Label HatchesOvershoot{1229, "Hatches", "Hatches Too", "Let hatch lines overshoot as well"};

}  // namespace zk::lbl
