/*
 * Collects what has to be redrawn as one update rectangle and a frame flag per window, sends the
 * paint messages, and hands the drawn pixels to the backend. Data crosses three stages: Invalidate
 * and its relatives record areas and arm needs_pass_, PaintPass or PaintNow lets window procedures
 * draw through slots from NewDC, and ReleaseDC turns each slot's area into dirty rectangles that
 * Present shows. Update rectangles are in client coordinates, while clips and dirty rectangles are
 * in the root's raster coordinates. Paint messages run program code that may destroy windows or
 * surfaces, so handles are kept across them and looked up again.
 */
#include "platform/winapi/paint_scheduler.h"

#include <algorithm>

#include "platform/winapi/window_system.h"

namespace dw {
namespace {

// The client area in its own coordinates, so it starts at (0, 0); w.client itself is relative to
// the window's corner.
TRect ClientSize(const WindowRecord& w) {
    return Bounds(0, 0, w.client.Width(), w.client.Height());
}

// The frame of a window as four strips, in window coordinates.
std::vector<TRect> FrameStrips(const WindowRecord& w) {
    // The top and bottom strips take the corners, so no two strips overlap. A 100 by 80 window
    // with client (4, 24, 96, 76) gives (0, 0, 100, 24), (0, 76, 100, 80), (0, 24, 4, 76) and (96,
    // 24, 100, 76).
    const int width = w.rect.Width(), height = w.rect.Height();
    const TRect& c = w.client;
    return {TRect{0, 0, width, c.Top}, TRect{0, c.Bottom, width, height},
            TRect{0, c.Top, c.Left, c.Bottom}, TRect{c.Right, c.Top, width, c.Bottom}};
}

// Flips the 24 colour bits and leaves the top byte alone, so a second call with the same rectangle
// restores the pixels: 0x00FF00 becomes 0xFF00FF and then 0x00FF00 again. The rectangle must lie
// inside the raster, which CaretArea ensures by clipping.
void Invert(Raster& raster, const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y) {
        uint32_t* row = raster.Row(y);
        for (int x = r.Left; x < r.Right; ++x)
            row[x] ^= 0xFFFFFF;
    }
}

} // namespace

// The pointer stays good while other surfaces come and go, because the vector holds each surface
// through a unique_ptr. It dies with RemoveSurface or Reset.
PaintScheduler::Surface* PaintScheduler::SurfaceOf(HWND root) const {
    for (const auto& s : surfaces_)
        if (s->root == root && root != nullptr)
            return s.get();
    return nullptr;
}

PaintScheduler::Surface* PaintScheduler::SurfaceOf(const WindowRecord& window) const {
    return SurfaceOf(WindowTree::Root(const_cast<WindowRecord&>(window)).handle);
}

Raster& PaintScheduler::raster() {
    // Without a main surface each call returns this same shared raster, so callers have a valid
    // reference to work with.
    static Raster none;
    Surface* s = SurfaceOf(system_.MainWindow());
    return s != nullptr ? s->raster : none;
}

void PaintScheduler::AddSurface(WindowRecord& root, WindowId native) {
    // A root has at most one surface; a second call for the same root replaces the first and
    // detaches the contexts held on it.
    RemoveSurface(root.handle);
    auto surface = std::make_unique<Surface>();
    surface->root = root.handle;
    surface->native = native;
    // The surface must be in the list before ResizeRaster, which finds it by its root handle.
    surfaces_.push_back(std::move(surface));
    ResizeRaster(root.handle, root.rect.Width(), root.rect.Height());
}

void PaintScheduler::RemoveSurface(HWND root) {
    Surface* s = SurfaceOf(root);
    if (s == nullptr)
        return;
    // Slots point at the surface and their contexts at its raster, so both are cut loose before
    // the surface is freed. The slot stays in use: its holder can still release it, and ReleaseDC
    // then reports nothing dirty.
    for (DcSlot& slot : dcs_)
        if (slot.surface == s) {
            slot.dc->raster = nullptr;
            slot.dc->clip = {};
            slot.area = {};
            slot.surface = nullptr;
        }
    std::erase_if(surfaces_, [&](const auto& p) { return p.get() == s; });
}

void PaintScheduler::ResizeRaster(HWND root, int width, int height) {
    Surface* s = SurfaceOf(root);
    if (s == nullptr)
        return;
    // Changes the pixel store only and invalidates no window, so whoever resizes must see to the
    // repainting. The early return below holds for an owned raster of unchanged size; a borrowed
    // one goes on to ask the backend even then.
    Raster& raster = s->raster;
    // Borrowed pixels may belong to a window that is gone: they are asked for again.
    if (raster.Width() == width && raster.Height() == height && !raster.Borrowed())
        return;
    // Drawing straight into the window's picture saves a copy of the whole window.
    const auto lent = width > 0 && height > 0
                          ? system_.backend().LendPixels(s->native, width, height)
                          : std::nullopt;
    if (lent) {
        raster.Borrow(lent->pixels, width, height, lent->pitch);
        raster.Fill(raster.Bounds(), 0);
    } else {
        raster.Resize(width, height);
    }
    s->present_all = true;
    // The next present covers the whole raster, so the place of the old caret needs no dirty
    // rectangle of its own.
    s->presented_caret.reset();
}

void PaintScheduler::MarkNeeded(const WindowRecord& window) {
    if (SurfaceOf(window) != nullptr)
        needs_pass_ = true;
}

void PaintScheduler::Invalidate(WindowRecord& window, const TRect* rect, bool erase) {
    const TRect r = rect != nullptr ? rect->Intersect(ClientSize(window)) : ClientSize(window);
    if (r.IsEmpty())
        return;
    // The update is a single rectangle, so distant areas grow into one that spans both: (0, 0, 10,
    // 10) and (90, 90, 100, 100) become (0, 0, 100, 100).
    window.update = window.update.Union(r);
    // Once asked for, erasing stays due until the whole update is validated or BeginPaint takes
    // it; a later call with erase false does not cancel it.
    window.erase = window.erase || erase;
    MarkNeeded(window);
}

void PaintScheduler::InvalidateFrame(WindowRecord& window) {
    if (!window.HasNonClient())
        return;
    window.frame_dirty = true;
    MarkNeeded(window);
}

void PaintScheduler::InvalidateWhole(WindowRecord& window) {
    InvalidateFrame(window);
    Invalidate(window, nullptr, true);
}

void PaintScheduler::InvalidateWindowArea(WindowRecord& window, const TRect& area) {
    if (area.IsEmpty())
        return;
    // An area that is not wholly inside the client touches the frame. With client (4, 24, 204,
    // 124), the area (0, 0, 50, 50) marks the frame and invalidates (0, 0, 46, 26) in client
    // coordinates.
    if (area.Intersect(window.client) != area)
        InvalidateFrame(window);
    const TRect c = area.Intersect(window.client).Offset(-window.client.Left, -window.client.Top);
    Invalidate(window, &c, true);
}

void PaintScheduler::Validate(WindowRecord& window, const TRect* rect) {
    if (rect == nullptr || rect->Intersect(window.update) == window.update) {
        window.update = {};
        window.erase = false;
        return;
    }
    // A rectangle cannot hold a hole: only a cut across a whole side shrinks the update.
    const TRect v = *rect;
    // With an update of (0, 0, 100, 50), validating (0, 0, 30, 50) moves its left side to 30,
    // while validating (40, 0, 60, 50) changes nothing, since the rest would be two pieces.
    TRect& u = window.update;
    if (v.Top <= u.Top && v.Bottom >= u.Bottom) {
        if (v.Left <= u.Left && v.Right > u.Left)
            u.Left = v.Right;
        else if (v.Right >= u.Right && v.Left < u.Right)
            u.Right = v.Left;
    } else if (v.Left <= u.Left && v.Right >= u.Right) {
        if (v.Top <= u.Top && v.Bottom > u.Top)
            u.Top = v.Bottom;
        else if (v.Bottom >= u.Bottom && v.Top < u.Bottom)
            u.Bottom = v.Top;
    }
    if (u.IsEmpty())
        u = {};
}

std::vector<PaintScheduler::Place> PaintScheduler::Order(WindowRecord& root) const {
    std::vector<HWND> handles;
    WindowTree::PaintOrder(root, handles);
    std::vector<Place> order;
    order.reserve(handles.size());
    for (HWND h : handles) {
        // Every handle was just read from the live tree, so Find is dereferenced without a test.
        // The geometry is a snapshot: windows that handlers move later keep their old place in
        // this list.
        const WindowRecord& w = *system_.Find(h);
        order.push_back({h, WindowTree::VisibleInRoot(w), WindowTree::OriginInRoot(w)});
    }
    return order;
}

bool PaintScheduler::PaintPass() {
    if (!needs_pass_)
        return false;
    // Cleared before the work, so that an invalidation made by a handler arms the next pass.
    // Propagate arms it too, and that pass may then find nothing left to paint.
    needs_pass_ = false;
    // A window procedure may make or destroy surfaces meanwhile.
    std::vector<HWND> roots;
    for (const auto& s : surfaces_)
        roots.push_back(s->root);
    bool painted = false;
    for (HWND r : roots) {
        WindowRecord* root = system_.Find(r);
        if (root == nullptr || SurfaceOf(r) == nullptr)
            continue;
        const std::vector<Place> order = Order(*root);
        for (size_t i = 0; i < order.size(); ++i) {
            // Earlier handlers may have destroyed or hidden this window, or marked it. Windows
            // further down the list that PaintOne marks are reached in this same loop; one already
            // passed waits for the next pass.
            WindowRecord* w = system_.Find(order[i].hwnd);
            if (w == nullptr || !WindowTree::ShownDeep(*w) ||
                (w->update.IsEmpty() && !w->frame_dirty))
                continue;
            painted = true;
            PaintOne(*w, order, i);
        }
    }
    return painted;
}

void PaintScheduler::PaintNow(WindowRecord& window) {
    if (!WindowTree::ShownDeep(window) || (window.update.IsEmpty() && !window.frame_dirty))
        return;
    const HWND hwnd = window.handle;
    // Nothing can be drawn here, so the request is dropped without sending a message.
    if (SurfaceOf(window) == nullptr) {
        Validate(window, nullptr);
        window.frame_dirty = false;
        return;
    }
    const std::vector<Place> order = Order(WindowTree::Root(window));
    const auto it =
        std::find_if(order.begin(), order.end(), [&](const Place& p) { return p.hwnd == hwnd; });
    if (it != order.end())
        PaintOne(window, order, static_cast<size_t>(it - order.begin()));
}

// Gathers the areas about to be repainted, marks the windows above them, then sends WM_NCPAINT and
// WM_PAINT as needed. The areas are worked out first because BeginPaint empties the update.
void PaintScheduler::PaintOne(WindowRecord& window, const std::vector<Place>& order, size_t index) {
    const Place& place = order[index];
    std::vector<TRect> areas;
    if (window.frame_dirty)
        for (const TRect& strip : FrameStrips(window))
            areas.push_back(strip.Offset(place.origin.x, place.origin.y).Intersect(place.visible));
    // From client to root coordinates: with the window at (10, 20) and its client at (4, 24)
    // inside it, the update (0, 0, 50, 50) becomes (14, 44, 64, 94).
    if (!window.update.IsEmpty())
        areas.push_back(
            window.update
                .Offset(place.origin.x + window.client.Left, place.origin.y + window.client.Top)
                .Intersect(place.visible));
    Propagate(areas, order, index + 1);

    const HWND hwnd = window.handle;
    if (window.frame_dirty) {
        // Reset before the message, so a frame dirtied again by the handler is not forgotten.
        window.frame_dirty = false;
        system_.Guard([&] { SendMessageA(hwnd, WM_NCPAINT, 1, 0); });
    }
    // The handler may have destroyed the window, so the reference passed in is not used from here
    // on.
    WindowRecord* w = system_.Find(hwnd);
    if (w == nullptr || w->update.IsEmpty())
        return;
    w->painting = true;
    // BeginPaint sets this flag. If it did, the update left after WM_PAINT is a new request made
    // by the handler and must survive.
    w->painted = false;
    system_.Guard([&] { SendMessageA(hwnd, WM_PAINT, 0, 0); });
    if ((w = system_.Find(hwnd)) == nullptr)
        return;
    w->painting = false;
    // A window that paints without BeginPaint is validated anyway, so nothing loops.
    if (!w->painted)
        Validate(*w, nullptr);
}

void PaintScheduler::Propagate(const std::vector<TRect>& areas, const std::vector<Place>& order,
                               size_t from) {
    // Later places lie above this one. A marked window's update may grow beyond the overlap, and
    // its own PaintOne then propagates the larger area onwards.
    for (size_t j = from; j < order.size(); ++j) {
        const Place& p = order[j];
        WindowRecord* w = nullptr;
        for (const TRect& a : areas) {
            const TRect x = a.Intersect(p.visible);
            if (x.IsEmpty())
                continue;
            // Looked up at the first overlap only; a window that is gone ends the search through
            // its areas.
            if (w == nullptr && (w = system_.Find(p.hwnd)) == nullptr)
                break;
            InvalidateWindowArea(*w, x.Offset(-p.origin.x, -p.origin.y));
        }
    }
}

HDC PaintScheduler::NewDC(Surface* surface, TPoint origin, TRect clip) {
    Raster* raster = surface != nullptr ? &surface->raster : nullptr;
    auto slot = std::find_if(dcs_.begin(), dcs_.end(), [](const DcSlot& s) { return !s.in_use; });
    if (slot == dcs_.end()) {
        // The context lives behind a unique_ptr, so handles already given out stay valid when the
        // vector grows. The iterator does not, hence the new one below.
        dcs_.push_back({std::make_unique<DeviceContext>(), {}, nullptr, false});
        slot = dcs_.end() - 1;
    }
    *slot->dc = DeviceContext{};
    slot->dc->raster = raster;
    slot->dc->origin = origin;
    // Without a surface the context gets no raster and an empty clip, but it still occupies a slot
    // until it is released.
    slot->dc->clip = raster != nullptr ? clip.Intersect(raster->Bounds()) : TRect{};
    slot->area = slot->dc->clip;
    slot->surface = surface;
    slot->in_use = true;
    return slot->dc.get();
}

HDC PaintScheduler::BeginPaint(WindowRecord& window, PAINTSTRUCT* paint) {
    const TRect update = window.update;
    const bool erase = window.erase;
    // The update and the erase flag are taken before WM_ERASEBKGND goes out, so whatever that
    // handler invalidates counts as new.
    window.update = {};
    window.erase = false;
    window.painted = true;
    Surface* surface = WindowTree::ShownDeep(window) ? SurfaceOf(window) : nullptr;
    const TRect client = WindowTree::ClientInRoot(window);
    const TRect clip = update.Offset(client.Left, client.Top)
                           .Intersect(client)
                           .Intersect(WindowTree::VisibleInRoot(window));
    HDC dc = NewDC(surface, {client.Left, client.Top}, clip);
    if (paint != nullptr) {
        paint->hdc = dc;
        // The program gets the update in client coordinates, not cut to what is visible; only the
        // context's clip is.
        paint->rcPaint = update;
        paint->fErase = FALSE;
    }
    if (erase) {
        const LRESULT erased =
            SendMessageA(window.handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        // A zero answer means the handler did not erase, so the program is told that it still has
        // to.
        if (paint != nullptr)
            paint->fErase = erased == 0 ? TRUE : FALSE;
    }
    return dc;
}

HDC PaintScheduler::GetDC(WindowRecord* window, bool whole_window) {
    if (window == nullptr)
        return NewDC(nullptr, {}, {});
    // A hidden window gets a context that draws nothing rather than a failure.
    Surface* surface = WindowTree::ShownDeep(*window) ? SurfaceOf(*window) : nullptr;
    const TRect visible = WindowTree::VisibleInRoot(*window);
    if (whole_window)
        return NewDC(surface, WindowTree::OriginInRoot(*window), visible);
    const TRect client = WindowTree::ClientInRoot(*window);
    return NewDC(surface, {client.Left, client.Top}, client.Intersect(visible));
}

bool PaintScheduler::ReleaseDC(HDC dc) {
    const auto slot = std::find_if(dcs_.begin(), dcs_.end(),
                                   [&](const DcSlot& s) { return s.in_use && s.dc.get() == dc; });
    if (slot == dcs_.end())
        return false;
    // The whole area the context was opened for is marked, whether or not anything was drawn in
    // it.
    if (slot->dc->raster != nullptr && slot->surface != nullptr)
        AddDirty(*slot->surface, slot->area);
    // The next NewDC may hand out the same handle again, so it must not be used after this.
    slot->in_use = false;
    slot->surface = nullptr;
    *slot->dc = DeviceContext{};
    return true;
}

void PaintScheduler::AddDirty(Surface& surface, const TRect& area) {
    std::vector<TRect>& dirty = surface.dirty;
    const TRect r = area.Intersect(surface.raster.Bounds());
    if (r.IsEmpty())
        return;
    // A rectangle inside an existing one adds nothing, and below, existing ones inside the new one
    // are dropped. Partly overlapping rectangles are both kept.
    for (const TRect& d : dirty)
        if (d.Intersect(r) == r)
            return;
    std::erase_if(dirty, [&](const TRect& d) { return r.Intersect(d) == d; });
    dirty.push_back(r);
    // Past a handful of pieces one rectangle is cheaper to present than many.
    if (dirty.size() > 32) {
        TRect all;
        for (const TRect& d : dirty)
            all = all.Union(d);
        dirty = {all};
    }
}

std::optional<TRect> PaintScheduler::CaretArea(HWND& root) const {
    // Set first, so each early return leaves the root null together with the empty result.
    root = nullptr;
    const SystemCaret& caret = system_.caret();
    const WindowRecord* owner = system_.Find(caret.Owner());
    if (!caret.On() || owner == nullptr || !WindowTree::ShownDeep(*owner))
        return std::nullopt;
    const Surface* surface = SurfaceOf(*owner);
    if (surface == nullptr)
        return std::nullopt;
    const TRect client = WindowTree::ClientInRoot(*owner);
    const TRect r = caret.Rect()
                        .Offset(client.Left, client.Top)
                        .Intersect(client)
                        .Intersect(WindowTree::VisibleInRoot(*owner))
                        .Intersect(surface->raster.Bounds());
    // The caret is drawn over the finished picture, so a window above its owner would not
    // hide it: a caret that such a window covers is not shown.
    if (r.IsEmpty() || WindowTree::Overlapped(*owner, r))
        return std::nullopt;
    root = surface->root;
    return r;
}

void PaintScheduler::PresentAll() {
    for (const auto& s : surfaces_)
        s->present_all = true;
}

void PaintScheduler::PresentAll(HWND root) {
    if (Surface* s = SurfaceOf(root))
        s->present_all = true;
}

bool PaintScheduler::Present() {
    HWND caret_root = nullptr;
    const std::optional<TRect> caret = CaretArea(caret_root);
    bool presented = false;
    // Each surface is visited, also without the caret: the one that showed it last is given none
    // and so presents that place again.
    for (const auto& s : surfaces_)
        if (PresentSurface(*s, s->root == caret_root ? caret : std::nullopt))
            presented = true;
    return presented;
}

bool PaintScheduler::PresentSurface(Surface& surface, const std::optional<TRect>& caret) {
    Raster& raster = surface.raster;
    // The raster never keeps the caret, so showing the old place again removes it. A caret that
    // moves from x 10 to x 18 dirties both spots.
    if (caret != surface.presented_caret) {
        if (surface.presented_caret)
            AddDirty(surface, *surface.presented_caret);
        if (caret)
            AddDirty(surface, *caret);
    }
    if (surface.present_all)
        surface.dirty = {raster.Bounds()};
    if (surface.dirty.empty() || raster.Bounds().IsEmpty())
        return false;
    // Drawn for every present, even when the caret has not changed, because the dirty parts may
    // include it. The second call takes it out again, so later drawing starts from the plain
    // picture.
    if (caret)
        Invert(raster, *caret);
    system_.backend().Present(surface.native, raster, surface.dirty);
    if (caret)
        Invert(raster, *caret);
    surface.presented_caret = caret;
    surface.dirty.clear();
    surface.present_all = false;
    return true;
}

void PaintScheduler::Reset() {
    // A context still held (a handler that destroyed a window between BeginPaint and
    // EndPaint) stays valid until it is released, but draws nothing any more.
    std::erase_if(dcs_, [](const DcSlot& s) { return !s.in_use; });
    for (DcSlot& s : dcs_) {
        *s.dc = DeviceContext{};
        s.area = {};
        s.surface = nullptr;
    }
    // Comes after the loop, which has cleared the pointers that held contexts had into these
    // surfaces.
    surfaces_.clear();
    needs_pass_ = false;
}

} // namespace dw
