#pragma once
// The program's one pseudo-random generator: a 24-bit linear congruential
// generator with the classic reset / reseed / next operations. The password
// store depends on its exact sequence, so it must never change.
#include <cstdint>

namespace platform {

class Random {
public:
    // Reset: asks for a value with the argument -1 and drops it, which puts the
    // generator into a fixed state whatever came before.
    static void reset();
    // Reseeds with a 32-bit number.
    static void reseed(std::int32_t seed);
    // Next value, single precision, 0 <= r < 1.
    static float next();
    // Value for an argument: negative arguments reseed from the argument's bits
    // (the same argument always gives the same value), zero repeats the last
    // value, positive ones give the next value.
    static float value(float argument);

private:
    static std::uint32_t s_state;
    static float s_last;
};

} // namespace platform
