// The thunks behind the header's entries that are built, one declaration for each row of the list of exports, so
// that each family can be defined in a file of its own.
#pragma once

#include "macro/api/zandrik_api.h"

namespace zk::api::thunks {

#define ZK_DECLARE_THUNK_(result, name, arguments) result name arguments;
#define ZK_SKIP_PENDING_(name)
ZK_API_EXPORTS(ZK_DECLARE_THUNK_, ZK_SKIP_PENDING_)
#undef ZK_DECLARE_THUNK_
#undef ZK_SKIP_PENDING_

}  // namespace zk::api::thunks
