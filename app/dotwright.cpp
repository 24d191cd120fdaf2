/*
 * Creates the main form and runs the message loop, showing an Exception instead of letting it
 * leave the function.
 */
#include "app/dotwright.h"

#include "editor/custom.h"
#include "platform/controls/application.h"

int WinMain(HINSTANCE, HINSTANCE, char*, int) {
    try {
        Application->Initialize();
        Application->SetTitle("Dotwright");
        Application->CreateForm(custom);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
