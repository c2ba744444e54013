#include "kernel/model/properties/property_items.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "base/text/label_files.h"
#include "base/text/numbers.h"
#include "base/units/distance_entry.h"
#include "base/units/typed_values.h"
#include "geometry/angles.h"
#include "geometry/shapes.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/properties/messages.h"
#include "kernel/records/address.h"
#include "platform/boxes.h"

namespace zk {
namespace {

constexpr std::size_t MaxTypedLength = 80;
constexpr double SameReal = 1e-20;

std::uint16_t SizeOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::Boolean:
    case ItemKind::Byte:
    case ItemKind::WinLineType: return 1;
    case ItemKind::Integer:
    case ItemKind::LineType:
    case ItemKind::Colour:
    case ItemKind::Group:
    case ItemKind::Arrow: return 4;
    case ItemKind::Distance:
    case ItemKind::Real:
    case ItemKind::Angle:
    case ItemKind::Layer:
    case ItemKind::SavedView: return 8;
    default: return 256;
    }
}

TZDRKMenuItem& Made(TZDRKMenuItem& item, ItemPredicate enabled) {
    if (enabled) item.enabled = std::move(enabled);
    return item;
}

template <class T>
bool Store(void* where, T value) {
    T& stored = *static_cast<T*>(where);
    if (stored == value) return false;
    stored = value;
    return true;
}

bool StoreReal(void* where, double value) {
    double& stored = *static_cast<double*>(where);
    const bool differs = std::abs(stored - value) > SameReal;
    stored = value;
    return differs;
}

std::int32_t GroupValue(const TZDRKMenuItem& item) {
    switch (item.groupSize) {
    case GroupSize::Byte: return item.ValueAs<std::uint8_t>();
    case GroupSize::Int32: return item.ValueAs<std::int32_t>();
    case GroupSize::Int16:
    case GroupSize::Int16Too: return item.ValueAs<std::int16_t>();
    }
    return 0;
}

bool StoreGroupValue(const TZDRKMenuItem& item, std::int32_t value) {
    switch (item.groupSize) {
    case GroupSize::Byte: return Store(item.Value(), static_cast<std::uint8_t>(value));
    case GroupSize::Int32: return Store(item.Value(), value);
    case GroupSize::Int16:
    case GroupSize::Int16Too: return Store(item.Value(), static_cast<std::int16_t>(value));
    }
    return false;
}

std::string Typed(const std::string& text) { return text.substr(0, MaxTypedLength); }

// The arc that an angle row forms with its partner stays an arc that runs anticlockwise from its start.
bool PairWithPartner(TZDRKMenuItem& item) {
    TZDRKMenuItem* partner =
        item.partnerCaption == 0 ? nullptr : FindMenuItemByCaption(item.Owner(), item.partnerCaption);
    double& own = item.ValueAs<double>();
    if (!partner || partner->Kind() != ItemKind::Angle) {
        own = NormalizeAngle(own);
        return false;
    }
    double& other = partner->ValueAs<double>();
    const Sweep fixed = item.orderFlag ? fixangs({own, other}) : fixangs({other, own});
    own = item.orderFlag ? fixed.start : fixed.end;
    return StoreReal(&other, item.orderFlag ? fixed.end : fixed.start);
}

// What a change of the row wrote; nullopt when it could not be read.
std::optional<bool> WriteBack(TZDRKMenuItem& item, const ItemInput& input) {
    const ExprContext& context = item.Owner().context;
    switch (item.Kind()) {
    case ItemKind::Boolean:
        if (input.index < 0) return std::nullopt;
        return Store(item.Value(), input.index == 0);
    case ItemKind::Byte: {
        const auto typed = Str2ParserInteger(Typed(input.text), MaxTypedLength, context);
        if (!typed || *typed < 0 || *typed > 255) return std::nullopt;
        return Store(item.Value(), static_cast<std::uint8_t>(*typed));
    }
    case ItemKind::Integer: {
        const auto typed = Str2ParserInteger(Typed(input.text), MaxTypedLength, context);
        if (!typed) return std::nullopt;
        return Store(item.Value(), *typed);
    }
    case ItemKind::Distance: {
        const auto typed = Str2ParserDis(Typed(input.text), context);
        if (!typed) return std::nullopt;
        return StoreReal(item.Value(), *typed);
    }
    case ItemKind::Real: {
        const auto typed = Str2ParserReal(Typed(input.text), MaxTypedLength, context);
        if (!typed) return std::nullopt;
        return StoreReal(item.Value(), *typed);
    }
    case ItemKind::Angle: {
        const auto typed = Str2ParserAng(Typed(input.text), AngleKind::Absolute, context);
        if (!typed) return std::nullopt;
        const bool own = StoreReal(item.Value(), *typed);
        const bool partner = PairWithPartner(item);
        return own || partner;
    }
    case ItemKind::Text:
        if (!input.confirmed) return std::nullopt;
        return Store(item.Value(), input.text.substr(0, item.maxLength));
    case ItemKind::Group:
        if (input.index < 0 || input.index >= static_cast<int>(item.groups.size())) return std::nullopt;
        return StoreGroupValue(item, item.groups[input.index].value);
    case ItemKind::Layer: {
        const auto* layer = dynamic_cast<const TLayerObj*>(input.entry);
        if (!layer) return std::nullopt;
        return Store(item.Value(), layer->Address());
    }
    case ItemKind::SavedView: {
        const auto* view = dynamic_cast<const TGTVObj*>(input.entry);
        if (!view) return std::nullopt;
        return Store(item.Value(), view->Address());
    }
    case ItemKind::LineType:
    case ItemKind::Colour: return Store(item.Value(), input.number);
    case ItemKind::WinLineType: return Store(item.Value(), static_cast<std::uint8_t>(input.number));
    case ItemKind::Heading:
    case ItemKind::CopiedValue:
    case ItemKind::Caption: return false;
    case ItemKind::Font:
    case ItemKind::Fill: return input.confirmed;
    case ItemKind::Action:
    case ItemKind::ActionWithValue:
        if (item.action) item.action(item.object, item);
        return true;
    case ItemKind::List: {
        if (input.index < 0 || input.index >= static_cast<int>(item.entries.size()) || !item.onSelect) {
            return false;
        }
        const std::string& text = item.entries[input.index];
        if (!item.orderFlag) {
            item.selected = input.index;
            item.onSelect(item.Owner(), input.index, text);
            return false;
        }
        item.onSelect(item.Owner(), input.index, text);
        return Store(&item.selected, input.index);
    }
    case ItemKind::Arrow: {
        std::int32_t& style = item.ValueAs<std::int32_t>();
        const std::int32_t before = style;
        if (input.index >= 0 && input.index < ArrowStyleCount) style = input.index;
        bool changed = style != before;
        if (input.button || (changed && style == SymbolArrowStyle)) {
            TZDRKMenuList& list = item.Owner();
            if (input.confirmed) {
                list.arrowSymbol = std::filesystem::path(input.file).stem().string();
                if (!changed) changed = list.arrowSymbol != list.defaultArrowSymbol;
            } else if (changed) {
                style = before;
                changed = false;
            }
        }
        return changed;
    }
    }
    return std::nullopt;
}

}  // namespace

TZDRKMenuItem::TZDRKMenuItem(TZDRKMenuList& owner, ItemKind kind, Msg caption, void* value)
    : enabled(AlwaysEnabled),
      buttonCaption(msg::EditButton),
      owner_(&owner),
      kind_(kind),
      caption_(caption),
      value_(value),
      valueSize_(SizeOf(kind)) {}

TZDRKMenuItem& TZDRKMenuList::Add(ItemKind kind, Msg caption, void* value) {
    items_.push_back(std::make_unique<TZDRKMenuItem>(*this, kind, caption, value));
    return *items_.back();
}

bool AlwaysEnabled(const TZDRKMenuItem&) { return true; }

TZDRKMenuItem& AddEntityMenuItem(TZDRKMenuList& list, ItemKind kind, Msg caption, ItemPredicate enabled, void* value) {
    return Made(list.Add(kind, caption, value), std::move(enabled));
}

TZDRKMenuItem& AddEntityMenuItemNotify(TZDRKMenuList& list, ItemKind kind, Msg caption, ItemPredicate enabled,
                                       void* value, ItemNotify notify) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, kind, caption, std::move(enabled), value);
    item.onChange = std::move(notify);
    return item;
}

TZDRKMenuItem& AddMenuItemValue(TZDRKMenuList& list, Msg caption, bool* value, ItemPredicate enabled, Msg falseText,
                                Msg trueText) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, ItemKind::Boolean, caption, std::move(enabled), value);
    item.trueText = trueText.number == 0 ? msg::ItemYes : trueText;
    item.falseText = falseText.number == 0 ? msg::ItemNo : falseText;
    return item;
}

TZDRKMenuItem& AddAngleMenuItem(TZDRKMenuList& list, Msg caption, double* value, ItemPredicate enabled,
                                int partnerCaption, bool first) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, ItemKind::Angle, caption, std::move(enabled), value);
    item.partnerCaption = partnerCaption;
    item.orderFlag = first;
    return item;
}

TZDRKMenuItem* AddGroupMenuItem(TZDRKMenuList& list, Msg caption, void* value, ItemPredicate enabled, GroupSize size,
                                const std::vector<std::int32_t>& values, const std::vector<std::string>& texts) {
    if (values.size() != texts.size()) {
        ShowMsgText(GetMsg(msg::DropDownLengthsDiffer));
        return nullptr;
    }
    TZDRKMenuItem& item = AddEntityMenuItem(list, ItemKind::Group, caption, std::move(enabled), value);
    item.groupSize = size;
    for (std::size_t i = 0; i < values.size(); ++i) item.groups.push_back({texts[i], values[i]});
    return &item;
}

TZDRKMenuItem& AddMenuItemList(TZDRKMenuList& list, Msg caption, const std::vector<std::string>& entries,
                               ItemPredicate enabled, bool choiceIsChange, ListSelect onSelect,
                               const std::string& selected) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, ItemKind::List, caption, std::move(enabled), nullptr);
    item.entries = entries;
    item.orderFlag = choiceIsChange;
    item.onSelect = std::move(onSelect);
    const auto found = std::find(entries.begin(), entries.end(), selected);
    item.selected = found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    return item;
}

TZDRKMenuItem& AddTextMenuItem(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled,
                               std::size_t maxLength, std::string* value) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, ItemKind::Text, caption, std::move(enabled), value);
    item.buttonCaption = button;
    item.maxLength = maxLength;
    return item;
}

TZDRKMenuItem& AddFontMenuItem(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled, void* second,
                               void* font) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, ItemKind::Font, caption, std::move(enabled), font);
    item.buttonCaption = button;
    item.second = second;
    return item;
}

namespace {

TZDRKMenuItem& AddAction(TZDRKMenuList& list, ItemKind kind, Msg caption, Msg button, ItemPredicate enabled,
                         ItemAction action, TZKEntityObj* object) {
    TZDRKMenuItem& item = AddEntityMenuItem(list, kind, caption, std::move(enabled), nullptr);
    item.buttonCaption = button;
    item.action = std::move(action);
    item.object = object;
    return item;
}

}  // namespace

TZDRKMenuItem& AddEntityMenuItemEx(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled,
                                   ItemAction action, TZKEntityObj* object) {
    return AddAction(list, ItemKind::Action, caption, button, std::move(enabled), std::move(action), object);
}

TZDRKMenuItem& AddEntityMenuItemEx2(TZDRKMenuList& list, Msg caption, Msg button, ItemPredicate enabled,
                                    ItemAction action, TZKEntityObj* object) {
    return AddAction(list, ItemKind::ActionWithValue, caption, button, std::move(enabled), std::move(action), object);
}

TZDRKMenuItem* MenuItemAt(const TZDRKMenuList& list, int index) {
    return index >= 0 && index < list.Count() ? &list[index] : nullptr;
}

TZDRKMenuItem* FindMenuItemByCaption(const TZDRKMenuList& list, int caption) {
    for (const auto& item : list) {
        if (item->Caption().number == caption) return item.get();
    }
    return nullptr;
}

std::string MenuItemCaption(const TZDRKMenuItem& item) { return GetMsg(item.Caption()); }

bool MenuItemEnabled(const TZDRKMenuItem& item) { return item.enabled && item.enabled(item); }

void MenuItemControlChanged(TZDRKMenuItem& item, const ItemInput& input) {
    const std::optional<bool> wrote = WriteBack(item, input);
    if (!wrote) return;
    if (*wrote) item.changed = true;
    if (item.onChange) item.onChange(item);
    TZDRKMenuList& list = item.Owner();
    if (item.changed && list.onDirty) {
        item.changed = false;
        list.onDirty();
    }
}

void MenuItemEditChanged(TZDRKMenuItem& item) { item.changed = true; }

void MenuItemListSelect(TZDRKMenuItem& item, int index) {
    if (index >= -1 && index < static_cast<int>(item.entries.size())) item.selected = index;
}

int GroupIndexOf(const TZDRKMenuItem& item) {
    const std::int32_t value = GroupValue(item);
    for (std::size_t i = 0; i < item.groups.size(); ++i) {
        if (item.groups[i].value == value) return static_cast<int>(i);
    }
    return -1;
}

std::string MenuItemText(const TZDRKMenuItem& item, const UnitFormats& units) {
    switch (item.Kind()) {
    case ItemKind::Byte: return std::to_string(item.ValueAs<std::uint8_t>());
    case ItemKind::Integer: return std::to_string(item.ValueAs<std::int32_t>());
    case ItemKind::Distance: return tostr(item.ValueAs<double>(), units.distance).substr(0, MaxTypedLength);
    case ItemKind::Real: return cvrllst(item.ValueAs<double>());
    case ItemKind::Angle: return ang2str(item.ValueAs<double>(), AngleKind::Absolute, units);
    case ItemKind::CopiedValue: return item.copied;
    default: return {};
    }
}

// Entries

std::string TLayerObj::GetText() const { return GetFullLayerName(layer_); }

std::string TGTVObj::GetText() const { return isView_ ? std::string(view_.name.view()) : GetMsg(msg::NoSavedView); }

std::string TArrowObj::GetText() const {
    static constexpr Label Styles[ArrowStyleCount] = {lbl::ArrowOpen,  lbl::ArrowClosed, lbl::ArrowHalfRound,
                                                      lbl::ArrowRound, lbl::ArrowTick,   lbl::ArrowSymbol};
    return LblGetText(Styles[std::clamp(style_, 0, ArrowStyleCount - 1)]);
}

}  // namespace zk
