#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "controls/hyperlink/hyperlink_label.h"
#include "controls/movepanel/movable_panel.h"
#include "controls/numedit/umedit.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/captionbutton/caption_button.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"
#include "platform/streaming/form_reader.h"
#include "platform/system/exception.h"
#include "platform/system/property.h"
#include "platform/winapi/window_system.h"

// Reads arbitrary text as a stored form of real controls: it must either succeed or throw
// Exception, and never touch memory it should not.
namespace {

constexpr int kMaxSide = 2000;

// Named as the program's main form, so that its stored layout serves as a seed unchanged. A
// few fields and handlers give names for the reader to bind, of the right type and the wrong.
class THost : public TForm {
public:
    THost() : TForm(nullptr) {}

    const dw::ClassInfo& ClassType() const override { return StaticClass(); }
    static const dw::ClassInfo& StaticClass() {
        static const dw::ClassInfo info{
            "Tcustom",
            &TForm::StaticClass(),
            {},
            {dw::Field<THost>("GroupBox1", &THost::GroupBox1),
             dw::Field<THost>("Panel1", &THost::Panel1), dw::Field<THost>("Shape1", &THost::Shape1),
             dw::Field<THost>("dec1", &THost::dec1), dw::Field<THost>("Label1", &THost::Label1)},
            {}};
        return info;
    }

    std::any MethodAddress(const AnsiString& name) override {
        const auto ends_with = [&name](std::string_view tail) {
            return std::string_view(name).ends_with(tail);
        };
        if (ends_with("MouseDown"))
            return TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {});
        if (ends_with("Click") || ends_with("Change") || ends_with("Timer"))
            return TNotifyEvent([](TObject*) {});
        return TForm::MethodAddress(name);
    }

    TGroupBox* GroupBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    TShape* Shape1 = nullptr;
    TumNumberEdit* dec1 = nullptr;
    TLabel* Label1 = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dw::WindowSystem::Start(std::make_unique<dw::HeadlessBackend>());
    // The application lives as long as the process: a fuzzer never returns from its loop.
    static dw::ApplicationScope application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const dw::ClassList classes{TGroupBox::StaticClass(),
                                       TPanel::StaticClass(),
                                       TShape::StaticClass(),
                                       TLabel::StaticClass(),
                                       TSpeedButton::StaticClass(),
                                       TTimer::StaticClass(),
                                       TumEdit::StaticClass(),
                                       TumValidEdit::StaticClass(),
                                       TumNumberEdit::StaticClass(),
                                       THyperlinkLabel::StaticClass(),
                                       TantMovablePanel::StaticClass(),
                                       TCaptionButton::StaticClass(),
                                       TEdit::StaticClass()};
    {
        THost form;
        try {
            dw::ReadForm(form, std::string_view(reinterpret_cast<const char*>(data), size),
                         classes);
            // What was read must also show and paint; a form beyond any screen's size is left
            // out, as its picture alone would exhaust the memory.
            if (form.Width() > 0 && form.Width() <= kMaxSide && form.Height() > 0 &&
                form.Height() <= kMaxSide) {
                form.Show();
                dw::WindowSystem::Instance().PumpUntilIdle();
            }
        } catch (const Exception&) {
        }
    }
    // What the controls posted while they lived goes now, so it cannot pile up between inputs.
    dw::WindowSystem::Instance().PumpUntilIdle();
    return 0;
}
