#pragma once

#include <X11/Xlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <new>
#include <string_view>

namespace dw {

// What XGetWindowProperty hands back, freed with it.
struct X11Property {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;

    X11Property() = default;
    X11Property(const X11Property&) = delete;
    X11Property& operator=(const X11Property&) = delete;
    ~X11Property() {
        if (data != nullptr)
            XFree(data);
    }
    // Deletes the property once it has been read whole. Throws std::bad_alloc when Xlib has
    // no memory for it.
    bool Get(Display* display, Window window, Atom property, size_t most_bytes, bool take) {
        const long longs = static_cast<long>(std::min<size_t>(most_bytes / 4 + 1, LONG_MAX / 4));
        const int status =
            XGetWindowProperty(display, window, property, 0, longs, take ? True : False,
                               AnyPropertyType, &type, &format, &items, &after, &data);
        if (status == BadAlloc)
            throw std::bad_alloc();
        return status == Success && type != None;
    }
    std::string_view Bytes() const {
        if (format != 8 || data == nullptr)
            return {};
        return {reinterpret_cast<const char*>(data), items};
    }
};

} // namespace dw
