/*
 * Ties the program's forms to the window system's message loop. Two hooks do the work: one offers
 * key messages to the control they belong to before normal dispatch, the other brings exceptions
 * to ShowError, which sorts them and ends in OnException or a message box. Run keeps pumping until
 * terminated_ is set or main_form_ becomes null, which Notification sees to when the form is
 * removed. The hooks must go before the object does, since the exception hook holds a pointer to
 * it.
 */
#include "platform/controls/application.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "platform/system/property.h"
#include "platform/winapi/window.h"
#include "platform/winapi/window_system.h"

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
    screen_ = new TScreen(this);
    // The window system may not exist yet. In that case Initialize or Run installs the hooks
    // later.
    if (dw::WindowSystem::Get() != nullptr)
        InstallHooks();
}

TApplication::~TApplication() {
    RemoveHooks();
    // The forms go while the application is still whole, the main form's window with them.
    DestroyComponents();
}

void TApplication::Initialize() {
    dw::WindowSystem::Instance();
    InstallHooks();
}

void TApplication::InstallHooks() {
    dw::WindowSystem& system = dw::WindowSystem::Instance();
    system.SetPreTranslateHook([](MSG& msg) { return IsKeyMsg(msg); });
    system.SetExceptionHook([this](const std::exception_ptr& error) { ShowError(error); });
    hooked_ = true;
}

void TApplication::RemoveHooks() {
    dw::WindowSystem* system = dw::WindowSystem::Get();
    // The window system may already have gone, and the hooks with it; then there is nothing to
    // take back.
    if (!hooked_ || system == nullptr)
        return;
    system->SetPreTranslateHook(nullptr);
    system->SetExceptionHook(nullptr);
    hooked_ = false;
}

void TApplication::SetTitle(const AnsiString& title) {
    if (title_ == title)
        return;
    title_ = title;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    // Clearing this pointer is also what ends Run's loop once the main form has been freed.
    if (component == main_form_)
        main_form_ = nullptr;
    if (component == screen_)
        screen_ = nullptr;
}

void TApplication::Run() {
    dw::WindowSystem& system = dw::WindowSystem::Instance();
    if (!hooked_)
        InstallHooks();
    if (main_form_ == nullptr)
        return;
    main_form_->Show();
    main_form_shown_ = true;
    system.Run([this] { return terminated_ || main_form_ == nullptr; });
    // Tested again because the loop may have ended precisely because the form is gone.
    if (main_form_ != nullptr)
        main_form_->Hide();
}

void TApplication::Terminate() {
    // Set before the quit message is posted, so the loop's stop condition already holds when that
    // message arrives.
    terminated_ = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
    dw::WindowSystem& system = dw::WindowSystem::Instance();
    // Bounded, so a handler that keeps posting cannot hold the caller for ever.
    for (int n = 0; n < 100000 && system.PumpOnce(false); ++n) {
    }
}

void TApplication::HandleMessage() {
    dw::WindowSystem::Instance().PumpOnce(true);
}

bool TApplication::IsKeyMsg(MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        break;
    default:
        return false;
    }
    // The message goes to the control of the window, or of the nearest parent that has one.
    for (HWND hwnd = msg.hwnd; hwnd != nullptr; hwnd = GetParent(hwnd)) {
        // The search ends at the first window with a control, whether or not that control eats the
        // key. A nonzero result from Perform means eaten.
        if (auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)))
            return control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
        // The walk stops at a top-level window. For such a window GetParent can return its owner,
        // and keys must not leak into another form.
        if ((static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & WS_CHILD) == 0)
            break;
    }
    return false;
}

void TApplication::HandleException(TObject*) {
    // Outside a catch block there is no current exception, and nothing is shown.
    if (std::exception_ptr error = std::current_exception())
        ShowError(error);
}

void TApplication::ShowError(const std::exception_ptr& error) {
    // An exception thrown by the OnException handler goes to the box and not back to the handler,
    // so a failing handler cannot call itself again. EAbort from it is dropped silently.
    auto report = [this](const Exception& e) {
        if (!OnException.Assigned()) {
            ShowException(e);
            return;
        }
        try {
            OnException(this, e);
        } catch (const EAbort&) {
        } catch (const Exception& again) {
            ShowException(again);
        } catch (const std::exception& again) {
            ShowException(Exception(again.what()));
        }
    };
    // Rethrowing is how the stored exception gets sorted by type. EAbort ends quietly, and the
    // other kinds are wrapped as an Exception where needed and reported.
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        report(e);
    } catch (const std::exception& e) {
        report(Exception(e.what()));
    } catch (...) {
        report(Exception("Unknown exception"));
    }
}

AnsiString TApplication::BoxCaption() const {
    // Untitled, the box names the program, as the classic one names its executable.
    if (!title_.empty())
        return title_;
    return program_invocation_short_name;
}

void TApplication::ShowException(const Exception& e) {
    AnsiString text = e.Message;
    // The comparison is by character code. "Disk full" gets a full stop and "Done!" does not, as
    // '!' lies below '.', while "Why?" becomes "Why?.". The cast makes accented characters count
    // as high codes where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    MessageBox(text);
}

void TApplication::MessageBox(const AnsiString& text, const AnsiString& caption) {
    const AnsiString shown = caption.empty() ? BoxCaption() : caption;
    // MessageBoxA returns 0 when it could not show the box; the text then goes to standard error
    // instead of being lost.
    if (MessageBoxA(nullptr, text.c_str(), shown.c_str(), MB_OK | MB_ICONERROR) == 0)
        std::fprintf(stderr, "%s: %s\n", shown.c_str(), text.c_str());
}

const dw::ClassInfo& TApplication::StaticClass() {
    static const dw::ClassInfo info{
        "TApplication",
        &TComponent::StaticClass(),
        {dw::StringProperty<TApplication>(
            "Title", [](const TApplication& a) { return a.Title(); },
            [](TApplication& a, const std::string& v) { a.SetTitle(v); })},
        {},
        {}};
    return info;
}

const dw::ClassInfo& TApplication::ClassType() const {
    return StaticClass();
}

namespace dw {

ApplicationScope::ApplicationScope() {
    if (Application != nullptr)
        throw std::logic_error("an application object already exists");
    // The global is still null while the constructor runs, so code called from there cannot rely
    // on it.
    Application = new TApplication(nullptr);
}

ApplicationScope::~ApplicationScope() {
    // The global is cleared only after the delete, so forms being destroyed can still reach the
    // application through it.
    delete Application;
    Application = nullptr;
}

} // namespace dw
