#pragma once

#include <cstddef>
#include <utility>

#include "core/puzzle/RandomMT.h"

namespace Zemra {

// List utilities of the puzzle model, driven by the seeded random source.
class Helper {
public:
    // Lists shorter than this are shuffled in place, longer ones through an
    // array copy; both ways perform the same draws and exchanges, so this
    // implementation shuffles in place throughout.
    static constexpr int SHUFFLE_THRESHOLD = 5;

    // For n from the element count down to 2: k = rnd.RandomRange(0, n),
    // then exchange the elements at n - 1 and k. A list of c elements costs
    // exactly c - 1 draws (none for c <= 1). `list` is anything with size()
    // and operator[] (vector, array, span).
    template <typename List>
    static void Shuffle(List&& list, MersenneTwister::RandomMT& rnd) {
        auto n = static_cast<int>(list.size());
        while (n >= 2) {
            const int k = rnd.RandomRange(0, n);
            --n;
            Swap(list, n, k);
        }
    }

    // Exchanges elements a and b; a == b leaves the list unchanged.
    template <typename List>
    static void Swap(List& x, int a, int b) {
        if (a == b) return;
        using std::swap;
        swap(x[static_cast<std::size_t>(a)], x[static_cast<std::size_t>(b)]);
    }
};

}  // namespace Zemra
