/*
 * Moves steps between two stacks with the newest at the back: Undo shifts one from done_ to
 * undone_, and Redo shifts it back.
 */
#include "editor/pattern_history.h"

namespace pattern {

bool History::Record(const Rows& before, const Rows& after) {
    // The capacity test also keeps pop_front below from running on an empty queue.
    if (before == after || capacity_ == 0)
        return false;
    undone_.clear();
    if (done_.size() == capacity_)
        done_.pop_front();
    done_.push_back({before, after});
    return true;
}

bool History::Extend(const Rows& after) {
    if (done_.empty() || !undone_.empty())
        return false;
    done_.back().after = after;
    // A row that went from 0 to 1 and now back to 0 ends where it began, so the step is dropped.
    if (done_.back().before != after)
        return true;
    done_.pop_back();
    return false;
}

std::optional<Rows> History::Undo() {
    if (done_.empty())
        return std::nullopt;
    const Step step = done_.back();
    done_.pop_back();
    undone_.push_back(step);
    return step.before;
}

std::optional<Rows> History::Redo() {
    if (undone_.empty())
        return std::nullopt;
    const Step step = undone_.back();
    undone_.pop_back();
    done_.push_back(step);
    return step.after;
}

void History::Clear() {
    done_.clear();
    undone_.clear();
}

} // namespace pattern
