#pragma once

#include "platform/system/component.h"
#include "tests/platform/streaming/read_journal.h"

class TTestItem;
class TTestPanel;

// The root of the test forms: two stored properties, three published fields and the handlers
// ItemClick and ItemChange (TNotifyEvent), plus BadHandler of another event type.
class TTestForm : public TComponent {
public:
    explicit TTestForm(TComponent* owner = nullptr);
    ~TTestForm() override;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    std::any MethodAddress(const AnsiString& name) override;
    void Loaded() override;

    void Record(const TComponent& who, const std::string& what);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetWidth(int width);
    int Width() const { return width_; }

    void ItemClick(TObject* sender);
    void ItemChange(TObject* sender);
    void BadHandler(TObject* sender, int value);

    TTestItem* Item1 = nullptr;
    TTestPanel* Panel1 = nullptr;
    TTestItem* Inner = nullptr;

    ReadJournal journal;

private:
    std::string caption_;
    int width_ = 0;
};
