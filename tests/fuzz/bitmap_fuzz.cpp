#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/system/exception.h"

// Decodes arbitrary bytes as a bitmap: a malformed one throws Exception and leaves the bitmap
// as it was, a good one can be read in every pixel.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    TBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = TNotifyEvent([&changes](TObject*) { ++changes; });
    try {
        bitmap.LoadFromBytes(bytes);
    } catch (const Exception&) {
        if (changes != 0 || !bitmap.Empty()) {
            std::fprintf(stderr, "a refused bitmap changed the picture\n");
            std::abort();
        }
        return 0;
    }
    if (changes != 1 || bitmap.Width() < 0 || bitmap.Height() < 0) {
        std::fprintf(stderr, "a loaded bitmap is %d x %d after %d changes\n", bitmap.Width(),
                     bitmap.Height(), changes);
        std::abort();
    }
    // Every pixel must be there to read; the sanitizer watches the reads.
    volatile uint32_t sink = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            sink = sink ^ bitmap.Pixel(x, y);
    sink = sink ^ static_cast<uint32_t>(bitmap.TransparentColor());
    return 0;
}
