/*
 * Declares a component whose values sit behind setters that log and getters that stay silent, so
 * reading a value in a test leaves the journal unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/component.h"
#include "platform/system/event.h"
#include "platform/system/set.h"
#include "tests/platform/streaming/test_font.h"

// The order fixes the numbers seen in the journal: tkTwo is logged as 1.
enum TTestKind { tkOne, tkTwo, tkThree };
enum TTestStyle { tsBold, tsItalic, tsUnderline };
using TTestStyles = Set<TTestStyle>;

// A component with a property of every kind the reader writes. Each setter, the parent and
// Loaded are recorded in the journal of the TTestForm that owns it.
class TTestItem : public TComponent {
public:
    explicit TTestItem(TComponent* owner);

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    void SetParentComponent(TComponent* parent) override;
    // The parent is separate from the owner and is not freed through this pointer.
    TComponent* GetParentComponent() const override { return parent_; }
    void Loaded() override;
    void Record(const std::string& what) const;

    void SetCount(int count);
    int Count() const { return count_; }
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetKind(TTestKind kind);
    TTestKind Kind() const { return kind_; }
    void SetStyle(TTestStyles style);
    TTestStyles Style() const { return style_; }
    void SetData(const std::vector<uint8_t>& data);
    const std::vector<uint8_t>& Data() const { return data_; }
    TTestFont* Font() { return &font_; }

    // Events are public fields assigned directly, so binding a handler leaves no journal entry.
    TNotifyEvent OnClick;
    TNotifyEvent OnChange;

private:
    TComponent* parent_ = nullptr;
    int count_ = 0;
    std::string caption_;
    // Must agree with the default of the Enabled property, which decides whether the value is
    // stored.
    bool enabled_ = true;
    TTestKind kind_ = tkOne;
    TTestStyles style_;
    std::vector<uint8_t> data_;
    // The font receives a reference to the item while it is still under construction; as the last
    // member it comes after the others are initialised.
    TTestFont font_{*this};
};
