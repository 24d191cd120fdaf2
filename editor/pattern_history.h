#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "editor/glyph_set.h"

namespace pattern {

// The steps that changed a value (the glyph set, as the window keeps it), each as the value
// before and after it, for undo and redo. It keeps the newest `capacity` steps and forgets the
// oldest beyond them.
template <class Value> class BasicHistory {
public:
    static constexpr size_t kDefaultCapacity = 1000;

    explicit BasicHistory(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // A step from `before` to `after`; it clears what could be redone. Equal values are no step
    // (false).
    bool Record(const Value& before, const Value& after) {
        if (before == after || capacity_ == 0)
            return false;
        undone_.clear();
        if (done_.size() == capacity_)
            done_.pop_front();
        done_.push_back({before, after});
        return true;
    }
    // Makes the newest step end at `after` instead, when it can still be undone and nothing was
    // undone since: consecutive keystrokes are one step. A step that then changes nothing is
    // dropped (false); false too when there was no such step to extend.
    bool Extend(const Value& after) {
        if (done_.empty() || !undone_.empty())
            return false;
        done_.back().after = after;
        if (!(done_.back().before == after))
            return true;
        done_.pop_back();
        return false;
    }
    // The value to put back for the newest step, which can then be redone.
    std::optional<Value> Undo() {
        if (done_.empty())
            return std::nullopt;
        const Step step = done_.back();
        done_.pop_back();
        undone_.push_back(step);
        return step.before;
    }
    // The value that the newest undone step gave, which can then be undone again.
    std::optional<Value> Redo() {
        if (undone_.empty())
            return std::nullopt;
        const Step step = undone_.back();
        undone_.pop_back();
        done_.push_back(step);
        return step.after;
    }
    void Clear() {
        done_.clear();
        undone_.clear();
    }

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    size_t UndoCount() const { return done_.size(); }
    size_t RedoCount() const { return undone_.size(); }

private:
    struct Step {
        Value before;
        Value after;
    };

    size_t capacity_;
    std::deque<Step> done_;
    std::deque<Step> undone_;
};

// Each step of the window's history remembers the whole set and the glyph that was current, so
// that undoing a step of another glyph first makes that glyph current, and a paste of a whole
// set is one step.
using History = BasicHistory<GlyphSet>;

} // namespace pattern
