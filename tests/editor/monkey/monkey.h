#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "editor/custom.h"
#include "platform/controls/application.h"
#include "tests/support/robot.h"

// Drives the real main window with seeded random input, as a careless user would, and checks
// after every event that no exception reached the error box and that every row's cells show
// the low five bits of its value. A closed window is opened afresh, with a new window system.
class Monkey {
public:
    explicit Monkey(uint32_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Sends `events` random events, checking the screen every `pixel_every` of them. Returns
    // an empty string when every check held, else what failed, with the events that led to it.
    std::string Run(int events, int pixel_every);

    int Reopened() const { return reopened_; }
    // How many cells' pixels were compared, and how many lit cells the brushes showed.
    long CellsSeen() const { return cells_seen_; }
    long LitSeen() const { return lit_seen_; }

private:
    void Open();
    void CloseSession();
    void Log(std::string line);
    std::string Failure(const std::string& what) const;

    // One random event; returns its description.
    std::string Step();
    std::string MouseEvent();
    std::string KeyEvent();
    std::string TextEvent();
    std::string PasteEvent();
    std::string WindowEvent();

    TPoint RandomPoint();
    TPoint PointOn(const TControl& control);
    TControl& RandomControl();
    TumNumberEdit& RandomEdit();
    std::string RandomText();
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // Empty when the state holds, else what is wrong.
    std::string CheckState() const;
    std::string CheckPixels() const;
    bool CellOnScreen(const TShape& cell, TPoint& where) const;
    bool MenuOpen() const;

    std::vector<TShape*> Cells() const;
    std::vector<TumNumberEdit*> Edits() const;
    std::vector<TumNumberEdit*> DecimalEdits() const;

    std::mt19937 rng_;
    std::unique_ptr<dw::Robot> robot_;
    std::unique_ptr<dw::ApplicationScope> application_;
    Tcustom* form_ = nullptr;
    TRect home_bounds_;
    std::deque<std::string> log_;
    int index_ = 0;
    int reopened_ = 0;
    mutable long cells_seen_ = 0;
    mutable long lit_seen_ = 0;
};
