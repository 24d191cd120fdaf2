/*
 * Shows an edit's context menu through the window system's menu tracker and turns the chosen item
 * into a message posted to the edit. Open builds or refreshes the menu, then hands the tracker a
 * request whose callback holds its own list of items. Closing and the queries first check that the
 * tracker's level 0 shows this object's menu, since the tracker may be showing another one.
 */
#include "platform/controls/edit_context_menu.h"

#include "platform/controls/popup_menu.h"
#include "platform/graphics/accel_text.h"
#include "platform/winapi/window_system.h"

namespace dw {
namespace {

MenuTracker* Tracker() {
    PopupMenu::Install();
    WindowSystem* system = WindowSystem::Get();
    return system != nullptr ? system->menu_tracker() : nullptr;
}

bool SameCaptions(const std::vector<EditContextMenu::Item>& a,
                  const std::vector<EditContextMenu::Item>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].caption != b[i].caption)
            return false;
    return true;
}

} // namespace

EditContextMenu::~EditContextMenu() {
    DestroyMenu(menu_);
}

void EditContextMenu::Build(const std::vector<Item>& items) {
    // Captions alone decide whether the menu is rebuilt: the enabled states are set again below on
    // every call, and the callback in Open carries the messages.
    if (!IsMenu(menu_) || !SameCaptions(items, items_)) {
        DestroyMenu(menu_);
        menu_ = CreatePopupMenu();
        // The id is the index plus one, and a separator uses up an index too: Undo, separator, Cut
        // get the ids 1 and 3 for Undo and Cut.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].caption.empty())
                AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuA(menu_, MF_STRING, i + 1, items[i].caption.c_str());
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].caption.empty())
            EnableMenuItem(menu_, static_cast<UINT>(i + 1),
                           MF_BYCOMMAND | (items[i].enabled ? MF_ENABLED : MF_GRAYED));
    items_ = items;
}

void EditContextMenu::Open(HWND owner, TPoint screen, std::vector<Item> items) {
    MenuTracker* tracker = Tracker();
    if (tracker == nullptr)
        return;
    // Has to come before the items are moved into the callback below.
    Build(items);
    MenuTracker::Request request;
    request.owner = owner;
    request.menu = menu_;
    request.screen = screen;
    // Posted, so the edit may be freed by what the command sets off without the menu running.
    request.chosen = [owner, items = std::move(items)](UINT id) {
        // Turns the id back into an index; an id outside the list, such as 0, posts nothing.
        if (id >= 1 && id <= items.size()) {
            const Item& item = items[id - 1];
            PostMessageA(owner, item.message, item.wparam, item.lparam);
        }
    };
    tracker->Open(std::move(request));
}

void EditContextMenu::Close() {
    if (IsOpen())
        WindowSystem::Get()->menu_tracker()->Close();
}

bool EditContextMenu::IsOpen() const {
    WindowSystem* system = WindowSystem::Get();
    const MenuTracker* tracker = system != nullptr ? system->menu_tracker() : nullptr;
    return tracker != nullptr && menu_ != nullptr && tracker->IsOpen() &&
           tracker->LevelMenu(0) == menu_;
}

HWND EditContextMenu::Handle() const {
    return IsOpen() ? WindowSystem::Get()->menu_tracker()->LevelWindow(0) : nullptr;
}

int EditContextMenu::Hot() const {
    return IsOpen() ? WindowSystem::Get()->menu_tracker()->Hot(0) : -1;
}

TRect EditContextMenu::ItemRectOf(const std::string& caption) const {
    if (!IsOpen())
        return {};
    // Separators count towards the index, as they do in the menu; of equal captions the first
    // wins.
    for (size_t i = 0; i < items_.size(); ++i)
        if (!items_[i].caption.empty() && ParseAccel(items_[i].caption).shown == caption)
            return WindowSystem::Get()->menu_tracker()->ItemRect(0, static_cast<int>(i));
    return {};
}

} // namespace dw
