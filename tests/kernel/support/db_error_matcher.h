// EXPECT_THAT([&] { store.FreeBlock(address); }, RaisesDbError(DbError::BlockAlreadyFree));
#pragma once

#include <gmock/gmock.h>

#include "kernel/store/db_error.h"

namespace zk {

MATCHER_P(RaisesDbError, number, "raises database error " + std::to_string(static_cast<int>(number))) {
    const QuietDbErrors quiet;
    try {
        static_cast<void>(arg());
    } catch (const EZandrikInvalidOperation& error) {
        *result_listener << "raises " << static_cast<int>(error.Number());
        return error.Number() == number;
    }
    *result_listener << "raises nothing";
    return false;
}

}  // namespace zk
