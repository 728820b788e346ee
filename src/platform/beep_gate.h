// Beeps that come faster than one sound lasts merge into one: a beep sounds only when the
// last sound began at least one sound's length before it, so a burst of thousands is one
// sound, and a steady stream sounds once per sound's length.
#pragma once
#include <chrono>

namespace tebo {

class CBeepGate {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kSound{250};

    // True when a beep asked for at `now` is to sound; it then is the last sound.
    bool Due(Clock::time_point now) {
        if (m_sounded && now - m_last < kSound) return false;
        m_sounded = true;
        m_last = now;
        return true;
    }

  private:
    bool m_sounded = false;
    Clock::time_point m_last{};
};

}  // namespace tebo
