#pragma once

#include <cstdint>
#include <initializer_list>

namespace Zemra {

// The candidate values of one cell: a small ordered set of ints held inline
// (no heap), so that copying a whole CandidateMap is one memory copy.
//
// Order: values are yielded in the order they were added. Remove keeps the
// relative order of the values left, and Add appends a value that is not
// yet present at the end. So a set built n, n-1, ..., 1 (Descending) yields
// its values largest first through any number of removals, and so does
// every copy. SetSingle(v) replaces the contents by {v}.
//
// Capacity: at most Capacity distinct values, each in -128..127 (a board
// holds 1..9). Add throws std::length_error when the set is full and
// std::out_of_range for a value outside that range.
class CandidateSet {
public:
    static constexpr int Capacity = 9;

    CandidateSet() noexcept : count(0) {}
    CandidateSet(std::initializer_list<int> init);
    // n, n-1, ..., 1, in that order (n <= Capacity).
    static CandidateSet Descending(int n);

    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    // The value at position i (0 <= i < Count()).
    int operator[](int i) const { return values[i]; }
    // The first value, or 0 for an empty set.
    int First() const { return count == 0 ? 0 : values[0]; }
    bool Contains(int v) const { return IndexOf(v) >= 0; }
    int IndexOf(int v) const {
        for (int i = 0; i < count; ++i)
            if (values[i] == v) return i;
        return -1;
    }

    // Appends v when absent; true when it was added.
    bool Add(int v);
    // Removes v when present, keeping the order of the rest; true when removed.
    bool Remove(int v) {
        const int i = IndexOf(v);
        if (i < 0) return false;
        for (int j = i + 1; j < count; ++j) values[j - 1] = values[j];
        --count;
        return true;
    }
    // Removes every value for which pred(value) holds, keeping the order of
    // the rest; returns the number removed.
    template <typename Pred>
    int RemoveIf(Pred pred) {
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (!pred(static_cast<int>(values[i]))) values[kept++] = values[i];
        const int removed = count - kept;
        count = static_cast<std::uint8_t>(kept);
        return removed;
    }
    void Clear() { count = 0; }
    void SetSingle(int v);

    const std::int8_t* begin() const { return values; }
    const std::int8_t* end() const { return values + count; }

    // Same members, in any order.
    bool operator==(const CandidateSet& other) const;

private:
    std::uint8_t count;
    std::int8_t values[Capacity];
};

}  // namespace Zemra
