#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/custom.h"
#include "platform/controls/application.h"
#include "tests/editor/main_window_parts.h"
#include "tests/support/robot.h"

// The real main window from its stored layout, shown on the headless backend.
class MainWindow : public ::testing::Test {
protected:
    using Values = std::array<int, 8>;
    static constexpr TColor kUnlit = window_parts::kUnlit;
    static constexpr uint32_t kUnlitRgb = window_parts::kUnlitRgb;

    void SetUp() override {
        // As the program starts it: the application object owns the window and fills `custom`.
        Application->CreateForm(custom);
        form = custom;
        form->Show();
        robot.Pump();
        for (int row = 1; row <= 8; ++row) {
            TumNumberEdit* edit = Dec(row);
            TNotifyEvent handler = edit->OnChange;
            edit->OnChange = TNotifyEvent([this, row, handler](TObject* sender) {
                ++row_changes[row - 1];
                handler(sender);
            });
        }
    }

    TumNumberEdit* Dec(int row) const { return Edits("dec")[row - 1]; }
    TumNumberEdit* Hex(int row) const { return Edits("hex")[row - 1]; }
    TumNumberEdit* Bin(int row) const { return Edits("bin")[row - 1]; }
    std::vector<TumNumberEdit*> Edits(const std::string& kind) const;
    TShape* Cell(int k) const;
    bool Lit(int k) const { return Cell(k)->Brush()->Color() == clBlack; }
    // The colour the user sees in the middle of a cell.
    uint32_t CellPixel(int k) const { return robot.Pixel(*Cell(k), 8, 8); }

    // Each row's cells show the low five bits of its decimal edit's value, in their brush
    // colours and on the screen.
    void ExpectInvariant(const std::string& step) const;
    // The three texts of a row.
    void ExpectRow(int row, const std::string& dec, const std::string& hex, const std::string& bin,
                   const std::string& step) const;
    // The three texts a row shows for a value, as written out in the table of row texts; a value
    // missing from the table fails the test.
    void ExpectRowShows(int row, int value, const std::string& step) const;

    void Press(int k) { robot.Click(*Cell(k)); }
    // The title-bar button's middle, in window coordinates.
    TPoint CaptionButtonMiddle() const {
        const TRect r = form->CaptionButton1->ButtonRect();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Focuses the decimal edit of a row, selects its text and types over it.
    void TypeInto(TumNumberEdit* edit, const std::string& text);
    void PasteInto(TumNumberEdit* edit, const std::string& text);
    void ResetChangeCounts() { row_changes.assign(8, 0); }

    // The eight rows' values, top row first.
    Values Read() const {
        Values v{};
        for (int row = 1; row <= 8; ++row)
            v[row - 1] = Dec(row)->Value();
        return v;
    }
    // Every row's cells and all three of its edits show the value, as after Fill.
    void ExpectRows(const Values& values, const std::string& step) const {
        for (int row = 1; row <= 8; ++row)
            ExpectRowShows(row, values[row - 1], step);
        ExpectInvariant(step);
    }
    // Ctrl+Shift+V with the text on the clipboard.
    void PastePatternText(const std::string& text) {
        robot.backend().SetClipboardText(text);
        robot.Key('V', dw::kModCtrl | dw::kModShift);
    }
    const std::vector<dw::MessageBoxView>& Boxes() const { return robot.MessageBoxes(); }

    void TearDown() override { custom = nullptr; }

    mutable dw::Robot robot;
    dw::ApplicationScope application;
    Tcustom* form = nullptr;
    std::vector<int> row_changes = std::vector<int>(8, 0);
};
