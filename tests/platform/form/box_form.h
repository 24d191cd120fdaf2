#pragma once

#include <string>
#include <string_view>

#include "platform/controls/form.h"
#include "tests/platform/form/test_box.h"

// The form of the tests. Made by CreateForm it reads forms/boxes.dfm; the other constructor
// reads the text it is given. Its handlers record what happened; BoxClick throws what the test
// asks for.
class TBoxForm : public TForm {
public:
    enum class Throw { Nothing, Error, Abort, Standard };

    explicit TBoxForm(TComponent* owner);
    TBoxForm(TComponent* owner, std::string_view text);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();
    std::any MethodAddress(const AnsiString& name) override;

    void FormCreate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void BoxClick(TObject* sender);

    TTestGroup* Group = nullptr;
    TTestBox* Box1 = nullptr;
    TTestBox* Box2 = nullptr;
    TTestBox* Box3 = nullptr;
    TTestBox* Box4 = nullptr;
    TTestBox* Skipped = nullptr;

    // What the handlers do and saw.
    Throw throw_kind = Throw::Nothing;
    std::string message;
    TCloseAction close_action = caHide;
    int created = 0;
    int closes = 0;
    int clicks = 0;
};

// The text of a file under tests/platform/form/forms.
std::string FormFile(const std::string& name);
