/*
 * Stores a set of enumerators as one bit each in a 32-bit word, so union, difference and
 * intersection are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

// A small set over an enumeration whose values are below 32, like the classic `set of`.
template <class E> class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> items) {
        for (E e : items)
            bits_ |= Bit(e);
    }

    constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Set& operator<<(E e) {
        bits_ |= Bit(e);
        return *this;
    }
    // Removing an absent item changes nothing; returning the set lets calls chain.
    constexpr Set& operator>>(E e) {
        bits_ &= ~Bit(e);
        return *this;
    }
    constexpr Set operator+(Set o) const { return FromBits(bits_ | o.bits_); }
    constexpr Set operator-(Set o) const { return FromBits(bits_ & ~o.bits_); }
    constexpr Set operator*(Set o) const { return FromBits(bits_ & o.bits_); }
    constexpr uint32_t Bits() const { return bits_; }
    // Takes the bits as given, without checking that each one stands for an enumerator.
    static constexpr Set FromBits(uint32_t bits) {
        Set s;
        s.bits_ = bits;
        return s;
    }
    friend constexpr bool operator==(Set a, Set b) { return a.bits_ == b.bits_; }

private:
    // The enumerator's value is the bit's position: csDestroying is 3, so its bit is 8, and a set
    // of csLoading and csDestroying holds 1 | 8 = 9. A shift by 32 or more would be undefined.
    static constexpr uint32_t Bit(E e) { return uint32_t{1} << static_cast<unsigned>(e); }
    uint32_t bits_ = 0;
};
