/*
 * Supplies the form tests with two windowed controls, one that can take the focus and one that
 * holds other controls. Messages enter the first through WndProc, which keeps the dialog character
 * for its own handler and passes the rest to the base class. Two counters record accelerators
 * taken and entries, so a test can read them afterwards.
 */
#include "tests/platform/form/test_box.h"

#include <cctype>

#include "platform/graphics/canvas.h"

namespace {

// The first '&' decides and case is ignored: "&Second" matches 's' and 'S'. A caption with no '&',
// or with it last, matches nothing.
bool IsAccel(unsigned char key, const AnsiString& caption) {
    const size_t amp = caption.find('&');
    return amp != AnsiString::npos && amp + 1 < caption.size() &&
           std::toupper(static_cast<unsigned char>(caption[amp + 1])) == std::toupper(key);
}

} // namespace

TTestBox::TTestBox(TComponent* owner) : TCustomControl(owner) {
    SetTabStop(true);
    SetBounds(0, 0, 40, 20);
}

void TTestBox::Paint() {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

void TTestBox::CMDialogChar(TMessage& m) {
    if (!IsAccel(static_cast<unsigned char>(m.WParam), Caption()) || !CanFocus())
        return;
    ++accelerated_;
    SetFocus();
    m.Result = 1;
}

void TTestBox::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_DIALOGCHAR:
        CMDialogChar(m);
        break;
    case CM_ENTER:
        // Counted before the base class acts on the message.
        ++entered_;
        TCustomControl::WndProc(m);
        break;
    default:
        TCustomControl::WndProc(m);
    }
}

const dw::ClassInfo& TTestBox::StaticClass() {
    static const dw::ClassInfo info{
        "TTestBox", &TCustomControl::StaticClass(), {}, {}, [](TComponent* owner) -> TComponent* {
            return new TTestBox(owner);
        }};
    return info;
}

const dw::ClassInfo& TTestBox::ClassType() const {
    return StaticClass();
}

TTestGroup::TTestGroup(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() << csAcceptsControls);
}

const dw::ClassInfo& TTestGroup::StaticClass() {
    static const dw::ClassInfo info{
        "TTestGroup", &TCustomControl::StaticClass(), {}, {}, [](TComponent* owner) -> TComponent* {
            return new TTestGroup(owner);
        }};
    return info;
}

const dw::ClassInfo& TTestGroup::ClassType() const {
    return StaticClass();
}
