#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "editor/pattern_text.h"

namespace pattern {

// The steps that changed the pattern, each as the rows before and after it, for undo and redo.
// It keeps the newest `capacity` steps and forgets the oldest beyond them.
class History {
public:
    static constexpr size_t kDefaultCapacity = 1000;

    explicit History(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // A step from `before` to `after`; it clears what could be redone. Equal rows are no step
    // (false).
    bool Record(const Rows& before, const Rows& after);
    // Makes the newest step end at `after` instead, when it can still be undone and nothing was
    // undone since: consecutive keystrokes are one step. A step that then changes nothing is
    // dropped (false); false too when there was no such step to extend.
    bool Extend(const Rows& after);
    // The rows to put back for the newest step, which can then be redone.
    std::optional<Rows> Undo();
    // The rows that the newest undone step gave, which can then be undone again.
    std::optional<Rows> Redo();
    void Clear();

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    size_t UndoCount() const { return done_.size(); }
    size_t RedoCount() const { return undone_.size(); }

private:
    struct Step {
        Rows before;
        Rows after;
    };

    size_t capacity_;
    std::deque<Step> done_;
    std::deque<Step> undone_;
};

} // namespace pattern
