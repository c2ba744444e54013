// The messages and labels of attribute definitions, attribute values and lookup files.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The values of one reference
inline constexpr Msg AttributeValuesTitle{4282, "Attribute Values"};
// The header over AttValueRow::prompt, which falls back to the tag where the prompt is blank, so
// the column has a name in either case.
inline constexpr Msg AttributePromptHeader{4283, "Field"};
inline constexpr Msg AttributeValueHeader{4284, "Value"};
inline constexpr Msg AttributesAllCaps{5049, "Type in capitals"};
inline constexpr Msg ClickReferenceForValues{4566, "Click the symbol whose attribute values you want to edit."};

// One definition
inline constexpr Msg NewAttributeTitle{4285, "New Attribute"};
inline constexpr Msg EditAttributeTitle{4348, "Edit Attribute"};
inline constexpr Msg AttributeTagCaption{4286, "Tag"};
inline constexpr Msg AttributePromptCaption{4287, "Prompt"};
inline constexpr Msg AttributeDefaultCaption{4288, "Default value"};
inline constexpr Msg AttributeModeGroup{4289, "Mode"};
inline constexpr Msg AttributeInvisible{4290, "Invisible"};
inline constexpr Msg AttributeVariable{4349, "Asked for at each placement"};
// The wording for PresetAttribFlag. When every field is preset and asking is off,
// EditInstanceAttributes goes on without its dialog.
inline constexpr Msg AttributePreset{4292, "Preset: the default is taken without asking"};
// A constant attribute gets no AttValueRow, so its value is not among those a single reference can
// change.
inline constexpr Msg AttributeConstant{4291, "Constant: the same in every placement"};
inline constexpr Msg LookupGroup{4608, "Lookup file"};
inline constexpr Msg NoLookup{4605, "No lookup"};
// FillFromLookups starts from such a key field; a value that selects no record fills nothing.
inline constexpr Msg LookupKeyField{4606, "Its value selects a record of the file"};
// Filled only when it names the same file as the key field, compared in any case, and the selected
// record has the field.
inline constexpr Msg LookupFilledField{4607, "It is filled from the selected record"};
inline constexpr Msg LookupFileCaption{4601, "File"};
inline constexpr Msg LookupFieldCaption{4600, "Field of the file"};
inline constexpr Msg PromptForMoreAttributes{4293, "Prompt for more attributes"};
inline constexpr Msg AttributeTagMissing{4214, "An attribute needs a tag."};
inline constexpr Msg AttributeTagHint{4215, "Type the name under which reports list its values."};

// Lookup files
inline constexpr Msg ChooseLookupFileTitle{4602, "Choose Lookup File"};
inline constexpr Msg LookupFileExtension{5023, "csv", Msg::Data};
// Captions and patterns alternate between the bars, and a semicolon joins two patterns under one
// caption. A new file type needs its own pair and a place in the first, combined pattern.
inline constexpr Msg LookupFileFilter{5024,
                                      "Lookup files (*.csv, *.txt)|*.csv;*.txt|Comma-separated (*.csv)|*.csv|"
                                      "Tab-separated (*.txt)|*.txt|",
                                      Msg::Data};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label AttributeValuesMenu{1222, "Values", "Attribute Values", "Edit the attribute values of a symbol"};

}  // namespace zk::lbl

namespace zk::msg {

// The fields of a symbol
inline constexpr Msg SymbolFieldsTitle{4294, "Symbol Fields"};
// NewFieldName() adds a number of three digits, as in "Field001". A field name holds at most 12
// characters, so the prefix may have no more than 9.
inline constexpr Msg NewFieldName{4295, "Field", Msg::Data};
inline constexpr Msg FieldNameColumn{4296, "Name"};
inline constexpr Msg FieldKindColumn{4297, "Type"};
inline constexpr Msg FieldValueColumn{4298, "Value"};
inline constexpr Msg NewFieldButton{4299, "New"};
inline constexpr Msg DeleteFieldButton{4300, "Delete"};
inline constexpr Msg IntegerField{3401, "Whole number"};
inline constexpr Msg RealField{3402, "Number"};
inline constexpr Msg TextField{3403, "Text"};
// Its first character is dropped: the rest names the item attribute of a symbol that has none.
inline constexpr Msg ItemNameField{1182, "*Item", Msg::Data};
inline constexpr Msg ItemNameCaption{9371, "Item name"};
inline constexpr Msg ChooseSymbolForFields{397, "Choose the symbol whose fields you want to edit."};
inline constexpr Msg ChooseSymbolsToList{97, "Choose a symbol; its name is shown, and you can choose the next."};
inline constexpr Msg ChosenSymbol{9372, "You chose the symbol "};  // followed by its name and EndAfterName

// Purging
inline constexpr Msg PurgeSymbolsQuestion{118, "Delete every symbol that the drawing does not use?"};
// Joined straight to the number, so the leading space has to stay: 1 gives "1 symbol was deleted."
inline constexpr Msg SymbolPurged{430, " symbol was deleted."};  // after the count
// Taken for every count but 1, zero included: "0 symbols were deleted."
inline constexpr Msg SymbolsPurged{431, " symbols were deleted."};
// Handed to the journal's ConfirmClear, before the first symbol goes.
inline constexpr Msg PurgeClearsUndo{2971, "Purge Symbols"};

}  // namespace zk::msg

namespace zk::msg {

// The attribute report
inline constexpr Msg AttributeReportTitle{4596, "Symbol Attributes"};
inline constexpr Msg ReportLayersGroup{4181, "Symbols on"};
inline constexpr Msg ReportActiveLayer{4182, "The active layer"};
inline constexpr Msg ReportLayersOn{4183, "The layers that are on"};
inline constexpr Msg ReportAllLayers{4184, "All layers"};
inline constexpr Msg ReportQuantities{4598, "Count equal rows"};
inline constexpr Msg ReportWithLayers{4420, "Show the layer of each symbol"};
inline constexpr Msg ReportQuantityColumn{4597, "Quantity"};

}  // namespace zk::msg

namespace zk::msg {

// Comparing a drawing's symbols with their files
inline constexpr Msg CompareSymbolsTitle{4486, "Compare Symbols"};
inline constexpr Msg SaveSymbolButton{4489, "Save Symbol..."};
// Reloads the selected symbol after a question; the button for all of them asks nothing.
inline constexpr Msg ReloadSymbolButton{4490, "Reload"};
inline constexpr Msg ReloadAllButton{4491, "Reload All"};
// "All" means every placement of the selected symbol on unlocked layers, not every symbol in the
// list.
inline constexpr Msg ReplaceAllButton{4492, "Replace All..."};
inline constexpr Msg CompareIsometric{4493, "Isometric"};
inline constexpr Msg ReloadSymbolTitle{4481, "Reload Symbol"};
// The question is put together from three parts, so the space at the end is needed: "Read the
// symbol " + "bolt" + " again from its file?"
inline constexpr Msg ReloadSymbolQuestion{4482, "Read the symbol "};              // before its name
// With its two partners below it gives "Replace every placement of bolt by nut?"; the spaces
// around the names come from these texts.
inline constexpr Msg ReplaceSymbolQuestion{4483, "Replace every placement of "};  // before the old name
inline constexpr Msg ReplaceSymbolBy{4484, " by "};                               // between the names
// Ends the replace question only; the reload question has an ending of its own.
inline constexpr Msg SymbolQuestionEnd{4485, "?"};
inline constexpr Msg ReloadFromFileQuestionEnd{9373, " again from its file?"};
// The title of the file dialog. The stem of the chosen file becomes the name of the new symbol.
inline constexpr Msg ChooseReplacementTitle{9375, "Choose the Symbol to Place Instead"};

}  // namespace zk::msg
