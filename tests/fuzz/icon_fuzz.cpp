#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/graphics/icon.h"
#include "platform/system/exception.h"

// Decodes arbitrary bytes as an icon file: a malformed one throws Exception and leaves the
// icon as it was, a good one gives every picture whole, at any size asked for.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    TIcon icon;
    int changes = 0;
    icon.OnChange = TNotifyEvent([&changes](TObject*) { ++changes; });
    try {
        icon.LoadFromBytes(bytes);
    } catch (const Exception&) {
        if (changes != 0 || icon.ImageCount() != 0) {
            std::fprintf(stderr, "a refused icon changed the picture\n");
            std::abort();
        }
        return 0;
    }
    if (changes != 1) {
        std::fprintf(stderr, "a loaded icon notified %d times\n", changes);
        std::abort();
    }
    for (const int want : {0, 16, 32, 48, 256}) {
        int width = -1;
        int height = -1;
        const std::vector<uint32_t> argb = icon.ToArgb(width, height, want);
        if (width < 0 || height < 0 ||
            argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
            std::fprintf(stderr, "a %d x %d picture came with %zu pixels\n", width, height,
                         argb.size());
            std::abort();
        }
    }
    (void)icon.Width();
    (void)icon.Height();
    return 0;
}
