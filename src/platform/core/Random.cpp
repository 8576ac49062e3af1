/*
 * Draws advance one shared 24-bit state, without locking, so every caller moves the same sequence.
 */
#include "platform/core/Random.h"

#include <cstring>

namespace platform {

std::uint32_t Random::s_state = 0x50000;
float Random::s_last = 0.0f;

namespace {
constexpr std::uint32_t kMask = 0xFFFFFF;
inline std::uint32_t step(std::uint32_t s) { return (s * 0x43FD43FDu + 0xC39EC3u) & kMask; }
} // namespace

float Random::value(float argument)
{
    if (argument < 0.0f) {
        std::uint32_t bits;
        std::memcpy(&bits, &argument, sizeof bits);
        // For -1.0f the bits are 0xBF800000, giving 0x800000 + 0xBF = 0x8000BF before the step.
        s_state = ((bits & kMask) + (bits >> 24)) & kMask;
    } else if (argument == 0.0f) {
        return s_last;
    }
    s_state = step(s_state);
    // A float holds 24 bits exactly, so the quotient never rounds up to 1.
    s_last = static_cast<float>(s_state) / 16777216.0f;
    return s_last;
}

void Random::reset() { (void)value(-1.0f); }

void Random::reseed(std::int32_t seed)
{
    double d = seed;
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    std::uint32_t hi = static_cast<std::uint32_t>(bits >> 32);
    std::uint32_t mixed = ((hi & 0xFFFF) ^ (hi >> 16)) & 0xFFFF;
    // The low byte survives, so the same seed repeats a sequence only from the same low byte, as
    // after reset(). Seed 1 has hi 0x3FF00000, mixed 0x3FF0.
    s_state = (s_state & 0xFF) | (mixed << 8);
}

float Random::next() { return value(1.0f); }

} // namespace platform
