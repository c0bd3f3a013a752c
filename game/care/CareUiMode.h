#pragma once
// The three display toggles of the care screen and the survey window (growth
// timers, size marks, hole frames). Not saved: they last as long as the run,
// and switching one in either screen switches it in both.
namespace LocalApplication {

class CareUiMode {
public:
    static constexpr int TimerBit = 0;
    static constexpr int HoleCountBit = 1;
    static constexpr int HoleFrameBit = 2;

    int flags = 0;

    static CareUiMode& instance();

    // Bit index of flags; false (and writes ignored) outside 0..31.
    bool Item(int index) const;
    void Item(int index, bool value);

    static bool Timer();
    static void Timer(bool value);
    static bool HoleCount();
    static void HoleCount(bool value);
    static bool HoleFrame();
    static void HoleFrame(bool value);

    // All off: a new game or a replaced one starts with plain holes.
    static void Reset();
};

}  // namespace LocalApplication
