#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/ansi_string.h"

namespace dw {

// Items found by name without regard to case (as SameText compares), in one hashed probe
// instead of a compare with every name. The names are views: whatever they point into must
// outlive the index.
template <class T> class NameIndex {
public:
    NameIndex() = default;
    // Room for `expected` names before the table grows.
    explicit NameIndex(size_t expected) { Reserve(expected); }

    // Adds `item` under `name` unless an item of that name is already in: the first one stays.
    // Returns whether it was added.
    bool Add(std::string_view name, const T* item) { return Add(name, Hash(name), item); }

    // Adds each item of `other` whose name is not in yet.
    void Merge(const NameIndex& other) {
        Reserve(count_ + other.count_);
        for (const Slot& slot : other.slots_)
            if (slot.item)
                Add(slot.name, slot.hash, slot.item);
    }

    const T* Find(std::string_view name) const {
        if (count_ == 0)
            return nullptr;
        const uint32_t hash = Hash(name);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (!slot.item)
                return nullptr;
            if (slot.hash == hash && Same(slot.name, name))
                return slot.item;
        }
    }

    size_t size() const { return count_; }

private:
    struct Slot {
        std::string_view name;
        uint32_t hash = 0;
        const T* item = nullptr;
    };

    bool Add(std::string_view name, uint32_t hash, const T* item) {
        if ((count_ + 1) * 2 > slots_.size())
            Reserve(count_ + 1);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (!slot.item) {
                slot = Slot{name, hash, item};
                ++count_;
                return true;
            }
            if (slot.hash == hash && Same(slot.name, name))
                return false;
        }
    }

    // A name is nearly always written as declared, which a plain compare sees.
    static bool Same(std::string_view a, std::string_view b) { return a == b || SameText(a, b); }

    // FNV-1a over the names folded as LowerChar folds them, then with bit 0x20 set: names
    // SameText finds equal hash alike, and ASCII, which nearly all names are, is folded with
    // no more than the bit. What the bit joins besides (`@` and a backquote) only meets in a
    // slot, where the names are compared.
    static uint32_t Hash(std::string_view name) {
        uint32_t h = 2166136261U;
        for (const char ch : name) {
            auto c = static_cast<unsigned char>(ch);
            if (c >= 0x80)
                c = LowerChar(c);
            h = (h ^ (c | 0x20U)) * 16777619U;
        }
        return h;
    }

    size_t Mask() const { return slots_.size() - 1; }

    // At most half the slots in use, so a probe meets an empty slot soon.
    void Reserve(size_t names) {
        size_t size = 8;
        while (size < names * 2)
            size *= 2;
        if (size <= slots_.size())
            return;
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        for (const Slot& slot : old)
            if (slot.item)
                for (size_t i = slot.hash & Mask();; i = (i + 1) & Mask())
                    if (!slots_[i].item) {
                        slots_[i] = slot;
                        break;
                    }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

} // namespace dw
