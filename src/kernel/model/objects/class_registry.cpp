/*
 * Keeps one row per kind in a vector searched from the front, and makes objects through the row
 * found. A kind must be registered before it is looked up, or the first row serves it.
 */
#include "kernel/model/objects/class_registry.h"

#include <algorithm>

#include "kernel/model/objects/messages.h"

namespace zk {

TZKEntClassRegistry& EntClassRegistry() {
    static TZKEntClassRegistry rows{{EntityKind::Object, MakeObject<TZKEntityObj>, msg::ClassObject}};
    return rows;
}

void RegisterEntClass(const TZKEntClassRegObj& row) {
    TZKEntClassRegistry& rows = EntClassRegistry();
    const auto found = std::ranges::find(rows, row.kind, &TZKEntClassRegObj::kind);
    // Adding a row may move the others, so a reference from LookupEntClass does not outlast it.
    if (found == rows.end()) return rows.push_back(row);
    *found = row;
}

const TZKEntClassRegObj& LookupEntClass(EntityKind kind) {
    const TZKEntClassRegistry& rows = EntClassRegistry();
    const auto found = std::ranges::find(rows, kind, &TZKEntClassRegObj::kind);
    return found == rows.end() ? rows.front() : *found;
}

std::string GetEntClassCaption(const TZKEntClassRegObj& row) {
    const std::string name = GetMsg(row.name);
    return name.substr(0, name.find('='));
}

std::string GetEntClassHint(const TZKEntClassRegObj& row) {
    const std::string name = GetMsg(row.name);
    const std::size_t separator = name.find('=');
    // A name without a separator serves whole as both caption and hint.
    return separator == std::string::npos ? name : name.substr(separator + 1);
}

std::unique_ptr<TZKEntityObj> NewObject(Drawing& drawing, EntityKind kind) {
    const TZKEntClassRegObj& row = LookupEntClass(kind);
    // The row's kind is passed on, so an unregistered kind yields an object of kind Object.
    return row.create({drawing, row.kind});
}

}  // namespace zk
