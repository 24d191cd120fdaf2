#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/winapi/handles.h"

namespace dw {

// The memory blocks of GlobalAlloc, which the clipboard's data travels in. A block never moves,
// so locking one only hands out its bytes; a handle is never used again once freed.
class MemoryBlocks {
public:
    HGLOBAL Alloc(size_t bytes);
    // A block that holds `bytes`.
    HGLOBAL Adopt(std::string bytes);
    // The bytes of a block; nullptr for a handle that is none (or no longer one).
    std::string* Find(HGLOBAL block);
    bool Free(HGLOBAL block);

private:
    static constexpr uintptr_t kFirstHandle = 0x30000;
    uintptr_t next_ = kFirstHandle;
    std::unordered_map<uintptr_t, std::string> blocks_;
};

} // namespace dw
