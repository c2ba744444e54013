// The link of an attribute text to a lookup file, kept in its attribute "*ZKDBLINK" as the file name, "|" and the
// column. A negative column makes the field a key: its value selects the record whose field of that number (counted
// from 1) equals it. A positive one fills the field from that field of the selected record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/tables/delimited_table.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr std::string_view DbLinkAttribName = "*ZKDBLINK";

class TDBLinkInfo {
public:
    TDBLinkInfo() = default;
    TDBLinkInfo(std::string file, int column) : file_(std::move(file)), column_(column) {}
    // A text without "|", or whose column is not a number, is no link.
    static TDBLinkInfo FromText(std::string_view stored);
    // The link of an attribute text; none for other kinds.
    static TDBLinkInfo FromEntity(const TEntityRec& ent);

    const std::string& File() const { return file_; }
    int Column() const { return column_; }
    void Clear();
    std::string AsText() const;

    bool IsLinked() const { return !file_.empty() && column_ != 0; }
    bool IsFillField() const { return IsLinked() && column_ > 0; }
    bool IsLookupField() const { return IsLinked() && column_ < 0; }

    // Adds, rewrites or, for no link, removes the entity's attribute, and writes the entity back in place. False when
    // the store is full.
    bool StoreInEntity(TEntityRec& ent) const;

    // The file is read once while the link lives; a failed read is tried again at the next use. A changed file name
    // does not read it again.
    const DelimitedTable* EnsureLoaded();
    // The first record whose key field equals the key exactly. Nothing for a field that is no key.
    std::optional<TableRow> FindRecord(std::string_view key);

private:
    std::string file_;
    int column_ = 0;
    std::optional<DelimitedTable> table_;
};

// What a key field offers: the key of every record with more than one field, each followed, with all fields shown,
// by the record's other fields, each after TAB and a blank.
enum class LookupItems : bool { KeysOnly, AllFields };
std::vector<std::string> LookupChoices(const DelimitedTable& table, int keyColumn, LookupItems items);
// An item as chosen: with all fields shown, the part before the first TAB and blank.
std::string_view LookupKeyOf(std::string_view item, LookupItems items);

}  // namespace zk
