#pragma once

#include <memory>
#include <vector>

#include "platform/system/geometry.h"
#include "platform/winapi/window_record.h"

namespace dw {

// The records of all windows, their parent-child links and z-order, and the geometry that
// follows from them. It sends no messages.
class WindowTree {
public:
    WindowRecord& Create();
    WindowRecord* Find(HWND hwnd) const;
    // Frees the record of an unlinked window; its handle never comes back.
    void Free(WindowRecord& window);
    void Clear();

    // Puts a window on top of its new parent's children (nullptr: among the top-level windows).
    void Link(WindowRecord& window, WindowRecord* parent);
    void Unlink(WindowRecord& window);
    // Moves a window in its siblings' z-order: HWND_TOP, HWND_BOTTOM or just below a sibling.
    // Returns whether the order changed.
    bool Reorder(WindowRecord& window, HWND insert_after);
    const std::vector<WindowRecord*>& TopLevels() const { return top_levels_; }
    const std::vector<WindowRecord*>& Siblings(const WindowRecord& window) const;

    static WindowRecord& Root(WindowRecord& window);
    // Whether `window` is `ancestor` or lies inside it.
    static bool Within(const WindowRecord& window, const WindowRecord& ancestor);
    static bool ShownDeep(const WindowRecord& window);   // visible, and every parent too
    static bool EnabledDeep(const WindowRecord& window); // enabled, and every parent too

    // The outer top-left corner on the screen.
    static TPoint ScreenOrigin(const WindowRecord& window);
    // The outer top-left corner relative to the root window's outer top-left corner, that is
    // in the coordinates of the root's raster.
    static TPoint OriginInRoot(const WindowRecord& window);
    // The part of the window that its ancestors' client areas leave visible, in root
    // coordinates; whether it is shown is not considered.
    static TRect VisibleInRoot(const WindowRecord& window);
    static TRect ClientInRoot(const WindowRecord& window);
    // Whether a shown window above this one (a higher sibling of it or of one of its
    // ancestors) covers part of `r`, in root coordinates.
    static bool Overlapped(const WindowRecord& window, const TRect& r);

    // The shown windows of a tree, parents before children and lower siblings before higher
    // ones, depth first.
    static void PaintOrder(WindowRecord& root, std::vector<HWND>& out);

private:
    static constexpr uintptr_t kFirstHandle = 0x10000;
    std::vector<std::unique_ptr<WindowRecord>> slots_; // indexed by handle - kFirstHandle
    std::vector<WindowRecord*> top_levels_;            // in creation order
};

} // namespace dw
