// The bytes of page 0 that are not drawing variables: the header text and the heads of the store's chains.
#pragma once

#include <span>

#include "kernel/model/header/file_version.h"
#include "kernel/store/store.h"

namespace zk {

using PageBytes = std::span<std::byte, PageSize>;
using ConstPageBytes = std::span<const std::byte, PageSize>;

void PackHeaderText(FileKind kind, PageBytes page);
// Only the text's length and its version are looked at.
HeaderResult UnpackHeaderText(ConstPageBytes page);

// The version of the drawing variables in a file of this kind.
int VarsVersionOf(FileKind kind);

// The layer count is for other readers of the file; it is never read back.
void PackChainHeads(const ChainHeads& heads, int layerCount, PageBytes page);
// Chains that the version of the variables did not have yet are empty.
ChainHeads UnpackChainHeads(ConstPageBytes page, int varsVersion);

// Zeroes all that came after version 11.
void ClearNewerAreas(PageBytes page);

}  // namespace zk
