// The texts of filing symbols into templates.
#pragma once

#include "base/message.h"
#include "symbols/attributes/messages.h"  // the item field, the first of the standard fields

namespace zk::msg {

// The standard fields of every template's symbols after the item: a type character, then the attribute's name.
inline constexpr Msg DescriptionField{1183, "SDescription", Msg::Data};
inline constexpr Msg MakerField{1184, "SMaker", Msg::Data};
inline constexpr Msg ArticleField{1185, "SArticle", Msg::Data};
inline constexpr Msg PriceField{1186, "$Price", Msg::Data};
inline constexpr Msg UnitField{1187, "SUnit", Msg::Data};

// Making symbols for a template
inline constexpr Msg TrialFileExtension{72, ".$$$", Msg::Data};  // of the file that tries whether a folder is writable
inline constexpr Msg NewSymbolsGoTo{1555, "New symbols go into the folder "};  // then the folder and a full stop
inline constexpr Msg NoWriteAccess{2481, "That folder cannot be written to. Choose another one."};
inline constexpr Msg FolderIsMissing{1245, "The folder "};  // then the folder, and the next
inline constexpr Msg AskMakeFolder{1246, " does not exist. Shall it be made?"};
inline constexpr Msg SymbolHasEntities{1482, "Entities are selected for the symbol already."};
inline constexpr Msg SelfReferenceLeftOut{1485,
                                          "A symbol cannot hold a reference to itself. That reference was left out."};
inline constexpr Msg NewSymbolFileTitle{14256, "Save the New Symbol As"};
inline constexpr Msg NoTemplateForSymbols{23618,
                                          "No template is open for the new symbols to go into. Open a template "
                                          "first. Nothing was changed."};
inline constexpr Msg NothingSelectedForSymbol{14250,
                                              "Nothing is selected for the symbol yet. Select its entities first."};

}  // namespace zk::msg
