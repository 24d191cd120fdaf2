#pragma once

#include <exception>
#include <type_traits>

#include "platform/controls/form.h"
#include "platform/controls/screen.h"
#include "platform/system/exception.h"
#include "platform/winapi/message.h"

using TExceptionEvent = Event<void(TObject*, const Exception&)>;

// The application object: it owns the forms, knows the main form and runs the loop until the
// main form closes. While it lives it previews the loop's key messages for the focused control
// (CN_KEYDOWN, CN_CHAR, ..., which reach the form's CM_DIALOGKEY and CM_DIALOGCHAR) and shows
// the exceptions that escape a message in the standard error box.
class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    // Hooks the application into the window system, which must be running by now.
    void Initialize();

    // The caption of the application's message boxes.
    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title);

    // Creates a form (or other component) owned by the application and stores it in
    // `reference` once it is constructed; the first form created becomes the main form.
    template <class T> void CreateForm(T*& reference) {
        T* instance = new T(this);
        reference = instance;
        if constexpr (std::is_base_of_v<TForm, T>)
            if (main_form_ == nullptr)
                main_form_ = instance;
    }
    TForm* MainForm() const { return main_form_; }
    TScreen* Screen() const { return screen_; }

    // Shows the main form and dispatches messages until the main form closes or Terminate is
    // called; the main form is hidden when it returns.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Whether Run showed the main form: false after a start-up that failed before it.
    bool MainFormShown() const { return main_form_shown_; }
    // Dispatches what is waiting, without blocking.
    void ProcessMessages();
    // Dispatches what is waiting, or blocks until something comes.
    void HandleMessage();

    // Shows the exception being handled (call it inside a catch block): nothing for EAbort,
    // OnException when it is assigned, else ShowException.
    void HandleException(TObject* sender);
    // The standard error box: the message, with a full stop added unless it ends in one (or
    // in a lower character), and Title as the caption.
    void ShowException(const Exception& e);
    // A modal message box with one OK button; an empty caption gives the standard one.
    void MessageBox(const AnsiString& text, const AnsiString& caption = AnsiString());

    TExceptionEvent OnException;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void InstallHooks();
    void RemoveHooks();
    void ShowError(const std::exception_ptr& error);
    AnsiString BoxCaption() const;
    // Offers a key message to its control as CN_BASE + message; true when it was eaten.
    static bool IsKeyMsg(MSG& msg);

    AnsiString title_;
    TForm* main_form_ = nullptr;
    TScreen* screen_ = nullptr;
    bool terminated_ = false;
    bool main_form_shown_ = false;
    bool hooked_ = false;
};

// The application object of the program, while a dw::ApplicationScope lives.
extern TApplication* Application;

namespace dw {

// Creates the global Application and frees it, with every form it owns, at the end of the
// scope. The program's start-up opens one around WinMain, a test one per test; the window
// system must be running for the whole scope.
class ApplicationScope {
public:
    ApplicationScope();
    ~ApplicationScope();
    ApplicationScope(const ApplicationScope&) = delete;
    ApplicationScope& operator=(const ApplicationScope&) = delete;
};

} // namespace dw
