// The rows of the properties dialog, described without any control: what each row edits, where the value lives,
// and how a change is read back into it. The dialog builds the rows of the plain kinds; an object adds its own
// through TZKEntityObj::FillContextMenu.
//
//     TZDRKMenuList items;
//     AddEntityMenuItem(items, ItemKind::Distance, msg::Radius, {}, &edited.arc.radius);
//     MenuItemControlChanged(*items.Find(msg::Radius.number), {.text = "2'"});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/message.h"
#include "base/units/expression.h"
#include "base/units/formats.h"
#include "kernel/model/properties/entries.h"

namespace zk {

class TZKEntityObj;
class TZDRKMenuList;
class TZDRKMenuItem;

// What a row shows, and what its value is. The numbers are those that object classes hand over.
enum class ItemKind : std::uint8_t {
    Boolean = 0,       // two texts to choose from, the true one first; bool
    Byte = 1,          // std::uint8_t
    Integer = 2,       // std::int32_t
    Distance = 3,      // double, in drawing units
    Real = 4,          // double
    Angle = 5,         // double, radians; it may have a partner with which it forms an arc
    Text = 6,          // std::string, edited in the text editor behind a button
    Group = 7,         // a number among fixed texts, of GroupSize
    Layer = 8,         // lgl_addr
    LineType = 9,      // std::int32_t: a line type's slot
    WinLineType = 10,  // std::uint8_t: a Windows line type's slot
    Colour = 11,       // std::int32_t: a palette colour
    Heading = 12,      // a caption only
    CopiedValue = 13,  // a caption and a text that cannot be changed
    Caption = 14,
    Font = 15,             // the dialog's font records, edited in the font dialog behind a button
    Fill = 16,             // TFillRec, behind a button
    Action = 17,           // a button that runs `action`
    ActionWithValue = 18,  // the same
    List = 19,             // texts to choose from; the choice is handed to `onSelect`
    SavedView = 20,        // lgl_addr of a saved view; nil for none
    Arrow = 21,            // std::int32_t: an ArrowStyle
};

// How a fixed value is stored.
enum class GroupSize : std::uint8_t { Byte = 0, Int32 = 1, Int16 = 2, Int16Too = 3 };

using ItemPredicate = std::function<bool(const TZDRKMenuItem&)>;
using ItemNotify = std::function<void(TZDRKMenuItem&)>;
// Runs a button's action on the object of the item.
using ItemAction = std::function<void(TZKEntityObj*, TZDRKMenuItem&)>;
// The index and text chosen in a list row.
using ListSelect = std::function<void(TZDRKMenuList&, int index, const std::string& text)>;

// What the user did to a row's control.
struct ItemInput {
    std::string text;                        // an edit row's text; the text editor's result for a text row
    int index = -1;                          // the entry chosen in a drop-down; -1 for none
    const TPropertyObject* entry = nullptr;  // the chosen entry of a layer, view or arrow row
    std::int32_t number = 0;                 // the line type or colour that a combo shows
    bool button = false;                     // the row's button was clicked, rather than its drop-down changed
    bool confirmed = false;                  // a button's dialog was confirmed; for an arrow row, its file dialog
    std::string file;                        // the arrow symbol file that was chosen
};

class TZDRKMenuItem {
public:
    TZDRKMenuItem(TZDRKMenuList& owner, ItemKind kind, Msg caption, void* value);

    TZDRKMenuList& Owner() const { return *owner_; }
    ItemKind Kind() const { return kind_; }
    Msg Caption() const { return caption_; }
    void* Value() const { return value_; }
    template <class T>
    T& ValueAs() const {
        return *static_cast<T*>(value_);
    }
    // In bytes: 1, 4, 8 or 256.
    std::uint16_t ValueSize() const { return valueSize_; }

    bool changed = false;  // since the dialog was last told
    ItemNotify onChange;   // after every write-back
    ItemPredicate enabled;
    Msg buttonCaption;

    Msg trueText, falseText;  // of a Boolean row
    int partnerCaption = 0;   // of an angle row: the caption number of the other end of its arc; 0 for none
    bool orderFlag = false;   // an angle first in its pair; a list whose choice counts as a change
    std::size_t maxLength = 255;
    std::vector<TGroupItemsInt> groups;
    GroupSize groupSize = GroupSize::Byte;
    std::string copied;      // of a row of kind 13
    void* second = nullptr;  // a font row's second record
    ItemAction action;       // of a button row
    TZKEntityObj* object = nullptr;
    std::vector<std::string> entries;  // of a list row
    int selected = -1;
    ListSelect onSelect;

private:
    TZDRKMenuList* owner_;
    ItemKind kind_;
    Msg caption_;
    void* value_;
    std::uint16_t valueSize_;
};

// The rows in order. It owns its items.
class TZDRKMenuList {
public:
    TZDRKMenuList() = default;
    TZDRKMenuList(const TZDRKMenuList&) = delete;
    TZDRKMenuList& operator=(const TZDRKMenuList&) = delete;

    TZDRKMenuItem& Add(ItemKind kind, Msg caption, void* value);
    int Count() const { return static_cast<int>(items_.size()); }
    TZDRKMenuItem& operator[](int index) const { return *items_.at(index); }
    void Clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    ExprContext context;             // for what is typed in
    std::function<void()> onDirty;   // a row has changed since the dialog was last told
    std::string arrowSymbol;         // chosen in an arrow row's file dialog; empty while none was
    std::string defaultArrowSymbol;  // the drawing's

private:
    std::vector<std::unique_ptr<TZDRKMenuItem>> items_;
};

bool AlwaysEnabled(const TZDRKMenuItem&);

// Creating rows. Each adds its item to the list and returns it; a predicate that is empty means AlwaysEnabled.
TZDRKMenuItem& AddEntityMenuItem(TZDRKMenuList& list, ItemKind kind, Msg caption, ItemPredicate enabled, void* value);
TZDRKMenuItem& AddEntityMenuItemNotify(TZDRKMenuList& list, ItemKind kind, Msg caption, ItemPredicate enabled,
                                       void* value, ItemNotify notify);
// Messages of number 0 stand for Yes and No.
TZDRKMenuItem& AddMenuItemValue(TZDRKMenuList& list, Msg caption, bool* value, ItemPredicate enabled,
                                Msg falseText = {}, Msg trueText = {});
TZDRKMenuItem& AddAngleMenuItem(TZDRKMenuList& list, Msg caption, double* value, ItemPredicate enabled,
                                int partnerCaption, bool first);
// None when the values and the texts differ in number: a fault of the caller, which a message box reports.
TZDRKMenuItem* AddGroupMenuItem(TZDRKMenuList& list, Msg caption, void* value, ItemPredicate enabled, GroupSize size,
                                const std::vector<std::int32_t>& values, const std::vector<std::string>& texts);
TZDRKMenuItem& AddMenuItemList(TZDRKMenuList& list, Msg caption, const std::vector<std::string>& entries,
                               ItemPredicate enabled, bool choiceIsChange, ListSelect onSelect,
                               const std::string& selected);
TZDRKMenuItem& AddTextMenuItem(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled,
                               std::size_t maxLength, std::string* value);
TZDRKMenuItem& AddFontMenuItem(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled, void* second,
                               void* font);
TZDRKMenuItem& AddEntityMenuItemEx(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled,
                                   ItemAction action, TZKEntityObj* object);
TZDRKMenuItem& AddEntityMenuItemEx2(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled,
                                    ItemAction action, TZKEntityObj* object);

// Queries
TZDRKMenuItem* MenuItemAt(const TZDRKMenuList& list, int index);
TZDRKMenuItem* FindMenuItemByCaption(const TZDRKMenuList& list, int caption);
std::string MenuItemCaption(const TZDRKMenuItem& item);
bool MenuItemEnabled(const TZDRKMenuItem& item);

// Reads what the user did into the item's value. Buttons that open a dialog are run by the dialog, which has
// written the new value by then and sets `input.confirmed`. Text that does not convert leaves all as it was.
void MenuItemControlChanged(TZDRKMenuItem& item, const ItemInput& input);
// An edit row's text was typed in, and is read when the row is left.
void MenuItemEditChanged(TZDRKMenuItem& item);
// A list row's selection moved.
void MenuItemListSelect(TZDRKMenuItem& item, int index);

// The fixed entries that a group row with this value selects; -1 for none.
int GroupIndexOf(const TZDRKMenuItem& item);
// The text that an edit row shows for its value.
std::string MenuItemText(const TZDRKMenuItem& item, const UnitFormats& units);

// The name under which the dialog tells itself that a row has changed.
inline constexpr std::string_view PropertiesDirtyNotice = "ZKEntityPropertiesFormDirty";

}  // namespace zk
