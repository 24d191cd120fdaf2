/*
 * Keeps each window's record in a slot whose index is its handle minus kFirstHandle, and derives
 * z-order, visibility and geometry from the links between records. Create makes a record that is
 * in no list until Link adds it. Unlink must come before Free, because the child lists and
 * top_levels_ hold plain pointers to records that slots_ owns. Those lists run from the bottom
 * window to the top one, and Reorder, Overlapped and PaintOrder rely on that order.
 */
#include "platform/winapi/window_tree.h"

#include <algorithm>

namespace dw {

// The record lives on the heap, so the returned reference stays valid while slots_ grows. The size
// before the push is the new index: the third record gets 0x10002.
WindowRecord& WindowTree::Create() {
    auto record = std::make_unique<WindowRecord>();
    record->handle = reinterpret_cast<HWND>(kFirstHandle + slots_.size());
    slots_.push_back(std::move(record));
    return *slots_.back();
}

WindowRecord* WindowTree::Find(HWND hwnd) const {
    const auto value = reinterpret_cast<uintptr_t>(hwnd);
    // A freed slot passes this range test and answers nullptr from the lookup below.
    if (value < kFirstHandle || value - kFirstHandle >= slots_.size())
        return nullptr;
    return slots_[value - kFirstHandle].get();
}

void WindowTree::Free(WindowRecord& window) {
    const auto value = reinterpret_cast<uintptr_t>(window.handle);
    // The emptied slot stays in the vector, so later handles keep counting upwards; only Clear
    // makes them start again at kFirstHandle.
    slots_[value - kFirstHandle].reset();
}

void WindowTree::Clear() {
    top_levels_.clear();
    slots_.clear();
}

// Leaves a former list untouched, so a linked window needs Unlink first.
void WindowTree::Link(WindowRecord& window, WindowRecord* parent) {
    window.parent = parent;
    if (parent != nullptr)
        parent->children.push_back(&window);
    else
        top_levels_.push_back(&window);
}

void WindowTree::Unlink(WindowRecord& window) {
    auto& list = window.parent != nullptr ? window.parent->children : top_levels_;
    list.erase(std::remove(list.begin(), list.end(), &window), list.end());
    window.parent = nullptr;
}

const std::vector<WindowRecord*>& WindowTree::Siblings(const WindowRecord& window) const {
    return window.parent != nullptr ? window.parent->children : top_levels_;
}

bool WindowTree::Reorder(WindowRecord& window, HWND insert_after) {
    auto& list = window.parent != nullptr ? window.parent->children : top_levels_;
    const auto before = list;
    list.erase(std::remove(list.begin(), list.end(), &window), list.end());
    if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST ||
        insert_after == HWND_NOTOPMOST) {
        list.push_back(&window);
    } else if (insert_after == HWND_BOTTOM) {
        // Added at the end and rotated to the front: g++'s -Wnull-dereference takes an insert
        // at the front for a possible null write.
        list.push_back(&window);
        std::rotate(list.begin(), list.end() - 1, list.end());
    } else {
        // With A, B, C from the bottom up, moving C after A inserts it before A and gives C, A, B.
        // A handle that is not among the siblings puts the window on top.
        auto it = std::find_if(list.begin(), list.end(),
                               [&](WindowRecord* w) { return w->handle == insert_after; });
        // The list runs from the bottom up, so "after" in the z-order is "before" here.
        list.insert(it == list.end() ? list.end() : it, &window);
    }
    return list != before;
}

WindowRecord& WindowTree::Root(WindowRecord& window) {
    WindowRecord* w = &window;
    while (w->parent != nullptr)
        w = w->parent;
    return *w;
}

bool WindowTree::Within(const WindowRecord& window, const WindowRecord& ancestor) {
    for (const WindowRecord* w = &window; w != nullptr; w = w->parent)
        if (w == &ancestor)
            return true;
    return false;
}

bool WindowTree::ShownDeep(const WindowRecord& window) {
    for (const WindowRecord* w = &window; w != nullptr; w = w->parent)
        if (!w->Visible())
            return false;
    return true;
}

bool WindowTree::EnabledDeep(const WindowRecord& window) {
    for (const WindowRecord* w = &window; w != nullptr; w = w->parent)
        if (!w->Enabled())
            return false;
    return true;
}

TPoint WindowTree::ScreenOrigin(const WindowRecord& window) {
    if (window.parent == nullptr)
        return {window.rect.Left, window.rect.Top};
    // A child's rect counts from its parent's client corner, and client from the outer corner of
    // its own window. A root at 100, 50 with its client corner at 4, 20 puts a child at 10, 10 on
    // 114, 80.
    const TPoint p = ScreenOrigin(*window.parent);
    return {p.x + window.parent->client.Left + window.rect.Left,
            p.y + window.parent->client.Top + window.rect.Top};
}

TPoint WindowTree::OriginInRoot(const WindowRecord& window) {
    if (window.parent == nullptr)
        return {0, 0};
    const TPoint p = OriginInRoot(*window.parent);
    return {p.x + window.parent->client.Left + window.rect.Left,
            p.y + window.parent->client.Top + window.rect.Top};
}

TRect WindowTree::VisibleInRoot(const WindowRecord& window) {
    const TPoint o = OriginInRoot(window);
    TRect r = Bounds(o.x, o.y, window.rect.Width(), window.rect.Height());
    for (const WindowRecord* a = window.parent; a != nullptr && !r.IsEmpty(); a = a->parent)
        r = r.Intersect(ClientInRoot(*a));
    return r;
}

// Climbs to the root and looks at the siblings above each window on the way, so other top-level
// windows do not count. The window must be linked, because ++it needs the find to succeed.
bool WindowTree::Overlapped(const WindowRecord& window, const TRect& r) {
    for (const WindowRecord* w = &window; w->parent != nullptr; w = w->parent) {
        const std::vector<WindowRecord*>& siblings = w->parent->children;
        auto it = std::find(siblings.begin(), siblings.end(), w);
        for (++it; it != siblings.end(); ++it)
            if ((*it)->Visible() && !VisibleInRoot(**it).Intersect(r).IsEmpty())
                return true;
    }
    return false;
}

TRect WindowTree::ClientInRoot(const WindowRecord& window) {
    const TPoint o = OriginInRoot(window);
    return window.client.Offset(o.x, o.y);
}

// A hidden window ends the descent, so its children are left out even when they are visible
// themselves.
void WindowTree::PaintOrder(WindowRecord& root, std::vector<HWND>& out) {
    if (!root.Visible())
        return;
    out.push_back(root.handle);
    for (WindowRecord* child : root.children)
        PaintOrder(*child, out);
}

} // namespace dw
