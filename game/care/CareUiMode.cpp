/*
 * Keeps display toggles as bits of one integer in a single shared object. The static getters and
 * setters go through instance() to Item, which reads or writes one bit, and Reset clears them all
 * together.
 */
#include "game/care/CareUiMode.h"

namespace LocalApplication {

CareUiMode& CareUiMode::instance() {
    static CareUiMode mode;
    return mode;
}

bool CareUiMode::Item(int index) const {
    if (index < 0 || index > 31) return false;
    return (static_cast<unsigned>(flags) >> index & 1u) != 0;
}

void CareUiMode::Item(int index, bool value) {
    if (index < 0 || index > 31) return;
    const unsigned bit = 1u << index;
    // Unsigned, so that bit 31 is handled like the others. With flags 5, switching bit 2 off gives
    // 5 & ~4 = 1.
    unsigned bits = static_cast<unsigned>(flags);
    bits = value ? bits | bit : bits & ~bit;
    flags = static_cast<int>(bits);
}

bool CareUiMode::Timer() { return instance().Item(TimerBit); }
void CareUiMode::Timer(bool value) { instance().Item(TimerBit, value); }
bool CareUiMode::HoleCount() { return instance().Item(HoleCountBit); }
void CareUiMode::HoleCount(bool value) { instance().Item(HoleCountBit, value); }
bool CareUiMode::HoleFrame() { return instance().Item(HoleFrameBit); }
void CareUiMode::HoleFrame(bool value) { instance().Item(HoleFrameBit, value); }

void CareUiMode::Reset() { instance().flags = 0; }

}  // namespace LocalApplication
