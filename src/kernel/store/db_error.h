// The exception that a broken drawing store raises, and the numbers that it is reported with.
#pragma once

#include <stdexcept>
#include <string>

#include "base/scoped.h"

namespace zk {

// Users quote these numbers, so they never change; a few faults share one.
enum class DbError {
    BlockAlreadyUsed = 2,
    BlockAlreadyFree = 3,
    NilAddress = 9,
    PageOutOfRange = 10,
    LayerUnreadable = 11,
    LayerWithoutAddress = 12,
    SizingInvalidKind = 13,
    WritingInvalidKind = 14,
    StoreNotOpen = 17,
    FreeingInvalidAddress = 18,
    OffsetOutOfRange = 19,
    FlushFailed = 21,
    DeletedEntityNotFirst = 27,
    DeletedEntityNotLast = 28,
    MovedEntityNotFirst = 32,
    MovedEntityNotLast = 33,
    NotInSelectionSet = 35,
    PageLoadFailed = 36,
    SymbolUnreadable = 38,
    LastAttributeUnreadable = 39,
    InvalidAttributeKind = 40,
    AttributeNotFirst = 42,
    AttributeNotLast = 43,
    SymbolNotFirst = 44,
    SymbolNotLast = 45,
    LastSymbolUnreadable = 47,
    SetBlockNotFirst = 47,
    SetBlockNotLast = 48,
    RelinkedEntityNotLast = 49,
    RelinkedEntityNotFirst = 50,
    AnchorNotLast = 51,
    ChainLoops = 60,
    CountOutOfRange = 61,  // a stored count or length that its record cannot hold
    NestedTooDeeply = 62,
    ChangedWhileShared = 63,  // a write, a load or a kept copy while other threads may read the store
    EntityUnreadable = 301,
    LastVertexUnreadable = 701,
    ViewLayerBlockNotFirst = 702,
    ViewLayerBlockNotLast = 703,
    VertexUnreadable = 704,
    LastVoidUnreadable = 731,
    VoidUnreadable = 738,
    ViewLayerBlockUnreadable = 804,
    ViewUnreadable = 820,
};

class EZandrikInvalidOperation : public std::runtime_error {
public:
    EZandrikInvalidOperation(DbError number, const std::string& text);

    DbError Number() const { return number_; }
    // Whether the user has been told already.
    bool Shown() const { return shown_; }

private:
    DbError number_;
    bool shown_;
};

// Tells the user, on the error line and in a box, and throws.
[[noreturn]] void RaiseDbError(DbError number);

// Names the operation under way in the errors that follow; 0 names none.
void SetLastOperationCode(int code);

// While one lives, errors are thrown without being shown: for callers that deal with the failure themselves.
class [[nodiscard]] QuietDbErrors {
public:
    QuietDbErrors();

private:
    Override<bool> quiet_;
};

}  // namespace zk
