/*
 * Sends weighted random mouse, key, text, paste, time and window events through the robot to the
 * main form and stops at the first check that fails. Run is the loop: Step performs one event and
 * returns its description for a bounded log, CheckState compares the cells' brushes with the
 * decimal edits, and CheckPixels compares the picture with the brushes. Open must come before
 * anything that uses form_ or robot_; CloseSession undoes it, and Run calls both again when a quit
 * has been posted. Points given to the robot count from the window's top left corner, while
 * ClientToScreen and GetWindowRect give screen coordinates.
 */
#include "tests/editor/monkey/monkey.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <sstream>

#include "editor/preview.h"
#include "platform/controls/edit_context_menu.h"
#include "platform/winapi/frame_layout.h"
#include "platform/winapi/virtual_keys.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"
#include "tests/editor/main_window_parts.h"

namespace {

using window_parts::kUnlit;
using window_parts::kUnlitRgb;
constexpr size_t kLogLength = 200;

std::string Describe(TPoint p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// The result is empty or ends in '+', so it goes straight before a button or key name:
// "Shift+Ctrl+" and then "left".
std::string Mods(unsigned mods) {
    std::string s;
    if (mods & dw::kModShift)
        s += "Shift+";
    if (mods & dw::kModCtrl)
        s += "Ctrl+";
    if (mods & dw::kModAlt)
        s += "Alt+";
    return s;
}

const char* ButtonName(dw::MouseButton b) {
    switch (b) {
    case dw::MouseButton::Left:
        return "left";
    case dw::MouseButton::Right:
        return "right";
    default:
        return "middle";
    }
}

// A text shown in the log: short, with the bytes that would garble it escaped.
std::string Quote(const std::string& text) {
    std::ostringstream out;
    out << '\'';
    for (size_t i = 0; i < text.size() && i < 24; ++i) {
        // Through unsigned char the byte 0xE2 stays 226 and prints as \xe2; as a negative signed
        // char it would print as ffffffe2.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\'')
            out << c;
        else
            out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    out << '\'';
    // The count is of the whole text. It needs the std::dec above, since a stream stays in hex
    // until told otherwise.
    if (text.size() > 24)
        out << "... (" << text.size() << " bytes)";
    return out.str();
}

} // namespace

// Every random choice comes from rng_, so repeating a run takes the same seed. It takes the same
// standard library too, as the standard does not fix how uniform_int_distribution maps the
// generator's output.
Monkey::Monkey(uint32_t seed) : rng_(seed) {
    Open();
}

Monkey::~Monkey() {
    CloseSession();
}

// The robot comes first and the application is built on top of it. CreateForm fills the global
// custom; form_ is the copy that the rest of the class uses.
void Monkey::Open() {
    robot_ = std::make_unique<dw::Robot>();
    application_ = std::make_unique<dw::ApplicationScope>();
    // As the program starts, without its blocking loop: the robot pumps instead.
    Application->Initialize();
    Application->SetTitle("Dotwright");
    Application->CreateForm(custom);
    form_ = custom;
    form_->Show();
    robot_->Pump();
    home_bounds_ = robot_->backend().WindowBounds();
}

// Goes in the reverse order of Open, so that the application ends while its robot still exists.
// Both pointers to the form are cleared, so neither leads into the ended session.
void Monkey::CloseSession() {
    form_ = nullptr;
    application_.reset();
    custom = nullptr;
    robot_.reset();
}

// The oldest line goes before the new one comes in, so the log never passes kLogLength. A line
// reads like "#17 move (40,12)", numbered from index_.
void Monkey::Log(std::string line) {
    if (log_.size() == kLogLength)
        log_.pop_front();
    log_.push_back("#" + std::to_string(index_) + " " + std::move(line));
}

std::string Monkey::Failure(const std::string& what) const {
    std::ostringstream out;
    out << "after event #" << index_ << ": " << what << "\nthe last " << log_.size()
        << " events:\n";
    for (const std::string& line : log_)
        out << "  " << line << '\n';
    return out.str();
}

// Numbers the events from 0 in each call, while the log and the counters carry on from an earlier
// one. pixel_every is a divisor and must not be 0; with 50, pixels are compared after events 0,
// 50, 100 and so on.
std::string Monkey::Run(int events, int pixel_every) {
    for (index_ = 0; index_ < events; ++index_) {
        try {
            // Log runs only once Step has returned, so an event that throws has no line of its
            // own; the number at the head of the report points to it.
            Log(Step());
        } catch (const std::exception& e) {
            return Failure(std::string("the robot threw: ") + e.what());
        }
        // The state comes first: CheckPixels takes the brushes as its reference, so they must
        // already agree with the values.
        std::string wrong = CheckState();
        // A window that has just closed is not painted again: its last picture may still show
        // the menu whose Close ended it.
        if (wrong.empty() && index_ % pixel_every == 0 && !robot_->system().QuitPosted())
            wrong = CheckPixels();
        if (!wrong.empty())
            return Failure(wrong);
        if (robot_->system().QuitPosted()) {
            Log("the window closed: opened afresh");
            CloseSession();
            Open();
            ++reopened_;
        }
    }
    return {};
}

// One roll picks the kind: of 100, 40 are mouse events, 22 keys, 13 text, 7 pastes, 13 steps of
// time and 5 window events. The bounds are cumulative, so moving one also changes the next kind's
// share.
std::string Monkey::Step() {
    const int roll = Uniform(0, 99);
    if (roll < 40)
        return MouseEvent();
    if (roll < 62)
        return KeyEvent();
    if (roll < 75)
        return TextEvent();
    if (roll < 82)
        return PasteEvent();
    if (roll < 95) {
        const int ms = Chance(85) ? Uniform(1, 100) : Uniform(100, 3000);
        robot_->Advance(static_cast<uint64_t>(ms));
        return "advance " + std::to_string(ms) + " ms";
    }
    return WindowEvent();
}

// Presses and releases are also drawn apart from clicks, so a button may stay down across other
// events, as in a drag, or be released without a press.
std::string Monkey::MouseEvent() {
    const TPoint p = RandomPoint();
    const int roll = Uniform(0, 99);
    // The roll's last digit picks the button and its size picks the action below: 38 ends in 8 and
    // lies between 30 and 50, so it is a right press.
    const dw::MouseButton button = roll % 10 < 7   ? dw::MouseButton::Left
                                   : roll % 10 < 9 ? dw::MouseButton::Right
                                                   : dw::MouseButton::Middle;
    const unsigned mods = Chance(85) ? 0u : static_cast<unsigned>(Uniform(1, 3));
    const std::string where = Describe(p) + " " + Mods(mods) + ButtonName(button);
    if (roll < 30) {
        robot_->Move(p, mods);
        return "move " + Describe(p);
    }
    if (roll < 50) {
        robot_->Press(p, button, mods);
        return "press " + where;
    }
    if (roll < 70) {
        robot_->Release(p, button, mods);
        return "release " + where;
    }
    if (roll < 92) {
        robot_->Click(p, button, mods);
        return "click " + where;
    }
    if (roll < 98) {
        robot_->DoubleClick(p);
        return "double click " + Describe(p);
    }
    dw::InputEvent leave;
    leave.type = dw::InputEvent::Type::MouseLeave;
    // Queued on the backend directly, so the pump must follow for the window to handle it before
    // Run's checks.
    robot_->backend().Push(leave);
    robot_->Pump();
    return "mouse leaves";
}

// Letters and digits are their own virtual-key codes, and the log gives codes in decimal: Ctrl+V
// reads "key Ctrl+86" and Tab "key 9".
std::string Monkey::KeyEvent() {
    static constexpr int kKeys[] = {
        VK_TAB,    VK_LEFT,   VK_RIGHT, VK_UP,   VK_DOWN,   VK_HOME,  VK_END,   VK_DELETE, VK_BACK,
        VK_RETURN, VK_ESCAPE, VK_F10,   VK_APPS, VK_INSERT, VK_SPACE, VK_PRIOR, VK_NEXT,   'A',
        'C',       'V',       'X',      'Z',     '0',       '5',      'G',      'P'};
    const int roll = Uniform(0, 99);
    if (roll < 12) {
        // An accelerator: a caption's letter, or any letter; Alt+F4 rarely, since it closes.
        static constexpr char kAccelerators[] = {'R', 'F', 'I', 'L', 'M'};
        int vk = Chance(60) ? kAccelerators[Uniform(0, 4)] : 'A' + Uniform(0, 25);
        if (Chance(2))
            vk = VK_F4;
        robot_->Key(vk, dw::kModAlt);
        // F4 is spelled out because its code, taken as a character, would read 's'.
        return "key Alt+" +
               (vk == VK_F4 ? std::string("F4") : std::string(1, static_cast<char>(vk)));
    }
    const int vk = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
    unsigned mods = 0;
    if (Chance(25))
        mods |= dw::kModShift;
    if (Chance(15))
        mods |= dw::kModCtrl;
    if (roll < 17) {
        // A key held down, or one let go that was never pressed.
        if (Chance(50)) {
            robot_->KeyDown(vk, mods, Chance(50));
            return "key down " + Mods(mods) + std::to_string(vk);
        }
        robot_->KeyUp(vk, mods);
        return "key up " + Mods(mods) + std::to_string(vk);
    }
    robot_->Key(vk, mods);
    return "key " + Mods(mods) + std::to_string(vk);
}

// Types 1 to 8 bytes, weighted towards numbers: of 100, 55 are digits, 7 a minus, 18 letters and
// 20 any byte from 1 to 255, so never a NUL.
std::string Monkey::TextEvent() {
    std::string text;
    const int n = Uniform(1, 8);
    for (int i = 0; i < n; ++i) {
        const int roll = Uniform(0, 99);
        if (roll < 55)
            text += static_cast<char>('0' + Uniform(0, 9));
        else if (roll < 62)
            text += '-';
        else if (roll < 80)
            text += static_cast<char>(Chance(50) ? 'a' + Uniform(0, 25) : 'A' + Uniform(0, 25));
        else
            text += static_cast<char>(Uniform(1, 255));
    }
    robot_->Type(text);
    return "type " + Quote(text);
}

// Of 100 pastes, 45 use Shift+Insert, 10 Ctrl+V and 45 an edit's menu. The first two name no
// target; only the third picks its edit.
std::string Monkey::PasteEvent() {
    const std::string text = RandomText();
    const int roll = Uniform(0, 99);
    if (roll < 45) {
        robot_->Paste(text);
        return "paste with Shift+Insert " + Quote(text);
    }
    if (roll < 55) {
        robot_->backend().SetClipboardText(text);
        robot_->Key('V', dw::kModCtrl);
        return "paste with Ctrl+V " + Quote(text);
    }
    // Through the context menu: a right click on an edit, then a click on its Paste item.
    TumNumberEdit& edit = RandomEdit();
    robot_->backend().SetClipboardText(text);
    const TPoint p = PointOn(edit);
    robot_->Click(p, dw::MouseButton::Right);
    // The click may land on something that lies over the edit. Then this edit has no open menu,
    // and the event ends here with the text still on the clipboard.
    const dw::EditContextMenu* menu = edit.ContextMenu();
    if (menu == nullptr || !menu->IsOpen())
        return "right click " + Describe(p) + " on " + edit.Name() + ": no menu";
    // The item's middle goes from the menu's client area to the screen and then to the main
    // window, where the robot's points count from. With the window at (100,50), the screen point
    // (180,90) becomes (80,40).
    const TRect item = menu->ItemRectOf("Paste");
    POINT q{(item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2};
    ClientToScreen(menu->Handle(), &q);
    const TRect window = robot_->backend().WindowBounds();
    const TPoint at{q.x - window.Left, q.y - window.Top};
    robot_->Click(at);
    return "paste from the menu of " + edit.Name() + " at " + Describe(at) + " " + Quote(text);
}

// Of 100 rolls, 20 activate or deactivate, 10 expose, 20 resize, 15 move, 32 restore and 3 close.
// All but the restore fill in one event, which is pushed and pumped at the end.
std::string Monkey::WindowEvent() {
    dw::InputEvent e;
    const int roll = Uniform(0, 99);
    std::string what;
    if (roll < 20) {
        e.type = Chance(50) ? dw::InputEvent::Type::Activate : dw::InputEvent::Type::Deactivate;
        what = e.type == dw::InputEvent::Type::Activate ? "activate" : "deactivate";
    } else if (roll < 30) {
        e.type = dw::InputEvent::Type::Expose;
        what = "expose";
    } else if (roll < 50) {
        // From the window manager: a random size, or back to the stored one.
        e.type = dw::InputEvent::Type::Resized;
        const bool home = Chance(50);
        e.width = home ? home_bounds_.Width() : Uniform(60, 900);
        e.height = home ? home_bounds_.Height() : Uniform(40, 700);
        what = "resized to " + std::to_string(e.width) + "x" + std::to_string(e.height);
    } else if (roll < 65) {
        e.type = dw::InputEvent::Type::Moved;
        e.x = Uniform(-200, 900);
        e.y = Uniform(-100, 700);
        what = "moved to " + Describe({e.x, e.y});
    } else if (roll < 97) {
        // The task bar: a minimised or maximised window is given back its normal place.
        ShowWindow(form_->Handle(), SW_RESTORE);
        // ShowWindow acts on the form itself, so this branch returns before the push below; e has
        // been given no type here.
        robot_->Pump();
        return "restored from the task bar";
    } else {
        e.type = dw::InputEvent::Type::Close;
        what = "closed by the window manager";
    }
    // The window manager has moved or sized the window by the time it says so.
    const TRect bounds = robot_->backend().WindowBounds();
    if (e.type == dw::InputEvent::Type::Resized)
        robot_->backend().SetWindowBounds(Bounds(bounds.Left, bounds.Top, e.width, e.height));
    if (e.type == dw::InputEvent::Type::Moved)
        robot_->backend().SetWindowBounds(Bounds(e.x, e.y, bounds.Width(), bounds.Height()));
    robot_->backend().Push(e);
    robot_->Pump();
    return what;
}

// Of 100 rolls, 35 aim at a control, 10 at CaptionButton1, 10 at a caption button, 10 at the frame
// and 35 anywhere. The window must measure at least 1 by 1, since Uniform needs low <= high.
TPoint Monkey::RandomPoint() {
    const TRect window = robot_->backend().WindowBounds();
    const int w = window.Width(), h = window.Height();
    const int roll = Uniform(0, 99);
    if (roll < 35)
        return PointOn(RandomControl());
    if (roll < 45) {
        // The title-bar button, which the window's own caption surrounds.
        const TRect r = form_->CaptionButton1->ButtonRect();
        // Right and Bottom lie just outside the rectangle, hence the - 1: edges 10 and 30 give x
        // from 10 to 29.
        return {Uniform(r.Left, r.Right - 1), Uniform(r.Top, r.Bottom - 1)};
    }
    if (roll < 55) {
        // The caption buttons; the close button least, since it ends the session.
        const dw::FrameLayout frame(
            static_cast<DWORD>(GetWindowLongA(form_->Handle(), GWL_STYLE)),
            static_cast<DWORD>(GetWindowLongA(form_->Handle(), GWL_EXSTYLE)), w, h);
        const int which = Uniform(0, 99);
        const TRect r = which < 50   ? frame.MinButton()
                        : which < 85 ? frame.MaxButton()
                                     : frame.CloseButton();
        // A button the frame does not have gives an empty rectangle. The roll, being below 55,
        // then passes on to the next branch and the point lands on the frame.
        if (!r.IsEmpty())
            return {Uniform(r.Left, r.Right - 1), Uniform(r.Top, r.Bottom - 1)};
    }
    if (roll < 65) { // the frame
        // At most 5 pixels in from one of the four sides: in a window 300 wide, the right side
        // gives x from 294 to 299.
        const int band = Uniform(0, 5);
        switch (Uniform(0, 3)) {
        case 0:
            return {band, Uniform(0, h - 1)};
        case 1:
            return {w - 1 - band, Uniform(0, h - 1)};
        case 2:
            return {Uniform(0, w - 1), band};
        default:
            return {Uniform(0, w - 1), h - 1 - band};
        }
    }
    return {Uniform(0, w - 1), Uniform(0, h - 1)};
}

TPoint Monkey::PointOn(const TControl& control) {
    // At least 1, so that a control without width or height gives offset 0 and not the range 0 to
    // -1, which uniform_int_distribution does not allow.
    const int w = std::max(1, control.Width()), h = std::max(1, control.Height());
    return robot_->At(control, Uniform(0, w - 1), Uniform(0, h - 1));
}

TControl& Monkey::RandomControl() {
    Tcustom& f = *form_;
    const int roll = Uniform(0, 99);
    if (roll < 40)
        return *Cells()[static_cast<size_t>(Uniform(0, 39))];
    if (roll < 70)
        return RandomEdit();
    TControl* const others[] = {f.SpeedButton1,    f.SpeedButton2, f.SpeedButton3, f.SpeedButton4,
                                f.SpeedButton5,    f.mov1,         f.Label4,       f.Label5,
                                f.HyperlinkLabel1, f.Panel1,       f.GroupBox1};
    return *others[Uniform(0, static_cast<int>(std::size(others)) - 1)];
}

// Favours the decimal edits: 60 in 100 directly and a third of the other 40, about 73 in all.
TumNumberEdit& Monkey::RandomEdit() {
    const std::vector<TumNumberEdit*> edits = Chance(60) ? DecimalEdits() : Edits();
    return *edits[static_cast<size_t>(Uniform(0, static_cast<int>(edits.size()) - 1))];
}

// One text in five is a fixed one, several of them at the edges of 32-bit numbers. Of 100 rolls,
// 55 give 1 to 12 characters, 21 give 13 to 1000 and 4 up to 65536.
std::string Monkey::RandomText() {
    static const char* const kSpecial[] = {
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "-1", "  12  ",
        "+7",         "0x1f",       "ffffffff",    "11111",       "",           "-",  " "};
    const int roll = Uniform(0, 99);
    if (roll < 20)
        return kSpecial[Uniform(0, static_cast<int>(std::size(kSpecial)) - 1)];
    const int length = roll < 75   ? Uniform(1, 12)
                       : roll < 96 ? Uniform(13, 1000)
                                   : Uniform(1001, 65536);
    std::string text(static_cast<size_t>(length), '0');
    // Drawn once for the whole text, which is then either nearly all digits, with a few spaces,
    // minuses and pluses, or bytes of every kind.
    const bool digits = Chance(60);
    for (char& c : text) {
        if (digits)
            c = Chance(95) ? static_cast<char>('0' + Uniform(0, 9)) : " -+"[Uniform(0, 2)];
        else
            c = static_cast<char>(Uniform(1, 255)); // the clipboard holds no NUL
    }
    return text;
}

std::string Monkey::CheckState() const {
    // A refused paste of a pattern or a set says so in a box; any other box is an error.
    for (const auto& box : robot_->MessageBoxes())
        if (!box.text.starts_with("The clipboard holds no pattern: ") &&
            box.text != "The clipboard holds no text.")
            return "an error box was shown: " + box.caption + ": " + box.text;
    const std::vector<TShape*> cells = Cells();
    const std::vector<TumNumberEdit*> decs = DecimalEdits();
    for (int row = 0; row < 8; ++row) {
        const int value = decs[static_cast<size_t>(row)]->Value();
        for (int column = 0; column < 5; ++column) {
            const TColor colour = cells[static_cast<size_t>(row) * 5 + column]->Brush()->Color();
            // The leftmost cell is bit 4 and the rightmost bit 0: for 10, binary 01010, the second
            // and fourth cells are black. Higher bits do not count, so 42 gives the same row, and
            // -1 lights all five.
            const bool bit = (value >> (4 - column)) & 1;
            lit_seen_ += bit;
            if (colour != (bit ? clBlack : kUnlit)) {
                std::ostringstream out;
                out << "row " << row + 1 << " has value " << value << " but cell "
                    << row * 5 + column + 1 << " has brush colour 0x" << std::hex << colour;
                return out.str();
            }
        }
    }
    return {};
}

std::string Monkey::CheckPixels() const {
    // An empty answer here means that nothing was compared, not that the pixels matched;
    // cells_seen_ tells how many comparisons took place.
    if (IsIconic(form_->Handle()) || IsZoomed(form_->Handle()) || MenuOpen())
        return {};
    const std::vector<TShape*> cells = Cells();
    for (size_t k = 0; k < cells.size(); ++k) {
        TPoint p;
        if (!CellOnScreen(*cells[k], p))
            continue;
        ++cells_seen_;
        // A brush colour holds red in its low byte and a raster pixel holds blue there, so the
        // unlit colour needs a constant for each; black is 0 in both.
        const uint32_t want = cells[k]->Brush()->Color() == clBlack ? 0u : kUnlitRgb;
        const uint32_t got = robot_->Pixel(p.x, p.y);
        if (got != want) {
            std::ostringstream out;
            const TRect window = robot_->backend().WindowBounds();
            RECT panel;
            GetWindowRect(form_->mov1->Handle(), &panel);
            out << "cell " << k + 1 << " shows 0x" << std::hex << got << " at " << std::dec
                << Describe(p) << " where its brush gives 0x" << std::hex << want << std::dec
                << "; the window is at " << Describe({window.Left, window.Top}) << ", "
                << window.Width() << "x" << window.Height() << ", the about panel at "
                << Describe({panel.Left, panel.Top});
            return out.str();
        }
    }
    return {};
}

// Sets where before the first test, so it holds a point even when the answer is false; CheckPixels
// uses it only on true.
bool Monkey::CellOnScreen(const TShape& cell, TPoint& where) const {
    // The cell's middle, in window coordinates; it is seen when every parent's client area
    // holds it and neither the about panel nor the preview covers it.
    where = robot_->At(cell, cell.Width() / 2, cell.Height() / 2);
    // The parents, the about panel and the preview are all placed on the screen, so the point is
    // shifted there to be compared with each.
    const TRect window = robot_->backend().WindowBounds();
    const TPoint screen{window.Left + where.x, window.Top + where.y};
    // A client rectangle starts at 0,0, so its Right and Bottom are a width and a height. The walk
    // goes up through the form, because a cell inside its own parent can still be cut off by a
    // window made small.
    for (TWinControl* c = cell.Parent(); c != nullptr; c = c->Parent()) {
        RECT client;
        GetClientRect(c->Handle(), &client);
        POINT origin{0, 0};
        ClientToScreen(c->Handle(), &origin);
        if (screen.x < origin.x || screen.y < origin.y || screen.x >= origin.x + client.Right ||
            screen.y >= origin.y + client.Bottom)
            return false;
    }
    if (form_->mov1->Visible()) {
        RECT panel;
        GetWindowRect(form_->mov1->Handle(), &panel);
        if (screen.x >= panel.Left && screen.x < panel.Right && screen.y >= panel.Top &&
            screen.y < panel.Bottom)
            return false;
    }
    // The preview, a window of its own that stays above the main window, may lie over it.
    if (form_->PreviewShown() && !IsIconic(form_->Handle())) {
        RECT preview;
        GetWindowRect(form_->Preview()->Handle(), &preview);
        if (screen.x >= preview.Left && screen.x < preview.Right && screen.y >= preview.Top &&
            screen.y < preview.Bottom)
            return false;
    }
    // Last, the point must lie within the picture, since CheckPixels asks for its pixel next.
    const dw::Raster& raster = robot_->Snapshot();
    return where.x >= 0 && where.y >= 0 && where.x < raster.Width() && where.y < raster.Height();
}

bool Monkey::MenuOpen() const {
    // An edit's context menu or the window menu, with its submenus, covers the cells.
    const dw::MenuTracker* menu = robot_->system().menu_tracker();
    return menu != nullptr && menu->IsOpen();
}

std::vector<TShape*> Monkey::Cells() const {
    return window_parts::Cells(*form_);
}

std::vector<TumNumberEdit*> Monkey::DecimalEdits() const {
    return window_parts::DecEdits(*form_);
}

std::vector<TumNumberEdit*> Monkey::Edits() const {
    return window_parts::EditsInTabOrder(*form_);
}
