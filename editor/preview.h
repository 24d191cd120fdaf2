#pragma once

#include "editor/display_view.h"
#include "platform/controls/form.h"

// The preview window: the eight glyphs on a simulated 16 x 2 character display, an owned
// window of the main window. It opens the first time beside the main window and keeps its
// place for the rest of the run. Its window menu offers Move, Close and the two schemes; the
// main window's keys work in it too. Hidden, it runs no timer and paints nothing.
class TPreview : public TForm {
public:
    // `owner` is the main window: it frees the preview, and gets the keys the display leaves.
    explicit TPreview(TComponent* owner);
    ~TPreview() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TDisplayView* Display = nullptr;

    // Shows it, placed beside the main window the first time.
    void ShowBeside(const TRect& main_window);
    preview::Scheme Scheme() const { return Display->Scheme(); }
    void SetScheme(preview::Scheme scheme) { Display->SetScheme(scheme); }

    void WndProc(TMessage& message) override;

protected:
    // An owned window of its owner's, with a fixed frame and only the close button.
    void CreateParams(TCreateParams& params) override;

private:
    void AppendSchemeMenu();
    void WMInitMenuPopup(TMessage& m);
    void WMSysCommand(TMessage& m);
    void CMChildKey(TMessage& m);
    void HandBackActivation();

    bool placed_ = false;
};
