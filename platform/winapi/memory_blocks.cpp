/*
 * Stores each block as a string in a map under a rising number that serves as its handle, so
 * finding or freeing an unknown handle fails without touching another block.
 */
#include "platform/winapi/memory_blocks.h"

#include <utility>

namespace dw {

HGLOBAL MemoryBlocks::Alloc(size_t bytes) {
    return Adopt(std::string(bytes, '\0'));
}

HGLOBAL MemoryBlocks::Adopt(std::string bytes) {
    const uintptr_t handle = next_++;
    blocks_.emplace(handle, std::move(bytes));
    return reinterpret_cast<HGLOBAL>(handle);
}

std::string* MemoryBlocks::Find(HGLOBAL block) {
    const auto found = blocks_.find(reinterpret_cast<uintptr_t>(block));
    return found != blocks_.end() ? &found->second : nullptr;
}

bool MemoryBlocks::Free(HGLOBAL block) {
    return blocks_.erase(reinterpret_cast<uintptr_t>(block)) > 0;
}

} // namespace dw
