#include "tests/editor/window/main_window.h"

#include "platform/winapi/virtual_keys.h"

std::vector<TumNumberEdit*> MainWindow::Edits(const std::string& kind) const {
    Tcustom& f = *form;
    if (kind == "dec")
        return {f.dec1, f.dec2, f.dec3, f.dec4, f.dec5, f.dec6, f.dec7, f.dec8};
    if (kind == "hex")
        return {f.hex1, f.hex2, f.hex3, f.hex4, f.hex5, f.hex6, f.hex7, f.hex8};
    return {f.bin1, f.bin2, f.bin3, f.bin4, f.bin5, f.bin6, f.bin7, f.bin8};
}

TShape* MainWindow::Cell(int k) const {
    Tcustom& f = *form;
    TShape* const cells[] = {
        f.Shape1,  f.Shape2,  f.Shape3,  f.Shape4,  f.Shape5,  f.Shape6,  f.Shape7,  f.Shape8,
        f.Shape9,  f.Shape10, f.Shape11, f.Shape12, f.Shape13, f.Shape14, f.Shape15, f.Shape16,
        f.Shape17, f.Shape18, f.Shape19, f.Shape20, f.Shape21, f.Shape22, f.Shape23, f.Shape24,
        f.Shape25, f.Shape26, f.Shape27, f.Shape28, f.Shape29, f.Shape30, f.Shape31, f.Shape32,
        f.Shape33, f.Shape34, f.Shape35, f.Shape36, f.Shape37, f.Shape38, f.Shape39, f.Shape40};
    return cells[k - 1];
}

void MainWindow::ExpectInvariant(const std::string& step) const {
    for (int row = 1; row <= 8; ++row) {
        const int value = Dec(row)->Value();
        for (int column = 1; column <= 5; ++column) {
            const int k = (row - 1) * 5 + column;
            const bool bit = (value >> (5 - column)) & 1;
            EXPECT_EQ(Lit(k), bit)
                << step << ": cell " << k << " of row " << row << " with value " << value;
            EXPECT_EQ(CellPixel(k), bit ? 0u : kDarkRgb) << step << ": pixel of cell " << k;
        }
    }
}

void MainWindow::ExpectRow(int row, const std::string& dec, const std::string& hex,
                           const std::string& bin, const std::string& step) const {
    EXPECT_EQ(Dec(row)->Text(), dec) << step << ": dec" << row;
    EXPECT_EQ(Hex(row)->Text(), hex) << step << ": hex" << row;
    EXPECT_EQ(Bin(row)->Text(), bin) << step << ": bin" << row;
}

void MainWindow::TypeInto(TumNumberEdit* edit, const std::string& text) {
    robot.Click(*edit);
    robot.Key(VK_HOME);
    robot.Key(VK_END, dw::kModShift);
    if (text.empty())
        robot.Key(VK_BACK);
    else
        robot.Type(text);
}

void MainWindow::PasteInto(TumNumberEdit* edit, const std::string& text) {
    robot.Click(*edit);
    robot.Key(VK_HOME);
    robot.Key(VK_END, dw::kModShift);
    robot.Paste(text);
}
