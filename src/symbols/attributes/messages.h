// The messages and labels of attribute definitions, attribute values and lookup files.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The values of one reference
inline constexpr Msg AttributeValuesTitle{4282, "Attribute Values"};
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
inline constexpr Msg AttributePreset{4292, "Preset: the default is taken without asking"};
inline constexpr Msg AttributeConstant{4291, "Constant: the same in every placement"};
inline constexpr Msg LookupGroup{4608, "Lookup file"};
inline constexpr Msg NoLookup{4605, "No lookup"};
inline constexpr Msg LookupKeyField{4606, "Its value selects a record of the file"};
inline constexpr Msg LookupFilledField{4607, "It is filled from the selected record"};
inline constexpr Msg LookupFileCaption{4601, "File"};
inline constexpr Msg LookupFieldCaption{4600, "Field of the file"};
inline constexpr Msg AddAnotherAttribute{4293, "Add another attribute after this one"};
inline constexpr Msg AttributeTagMissing{4214, "An attribute needs a tag."};
inline constexpr Msg AttributeTagHint{4215, "Type the name under which reports list its values."};

// Lookup files
inline constexpr Msg ChooseLookupFileTitle{4602, "Choose Lookup File"};
inline constexpr Msg LookupFileExtension{5023, "csv", Msg::Data};
inline constexpr Msg LookupFileFilter{5024,
                                      "Lookup files (*.csv, *.txt)|*.csv;*.txt|Comma-separated (*.csv)|*.csv|"
                                      "Tab-separated (*.txt)|*.txt|",
                                      Msg::Data};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label AttributeValuesMenu{1222, "Values", "Attribute Values", "Edit the attribute values of a symbol"};

}  // namespace zk::lbl
