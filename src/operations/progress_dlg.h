// A modeless progress display of a long operation: the progress sink the operation reports
// its counters to, as often as it likes (model/progress_sink.h). The window shows them at a
// human rate, about every 50 ms; a counter's first value at once, so that no text stays empty
// while the run goes on; and everything at once when told to (at the end of a run, so that the
// last counts are what stays on show).
#pragma once
#include <chrono>
#include <string>

#include "model/progress_sink.h"
#include "platform/dialog.h"

namespace tebo {

class CProgressDlg : public CDialog, public IProgressSink {
  public:
    using CDialog::CDialog;

    // Shows the counters now.
    void Flush();

  protected:
    // A counter of the display; its text stays empty until it is first given a value.
    struct CCounter {
        int value = 0;
        bool given = false;
        std::string Text(const char* format = "%d") const;
    };
    // Gives the counter its value. The window shows a counter's first value at once, and a
    // later one when the last showing is long enough ago.
    void Set(CCounter& counter, int value);
    // As Set, for a counter the operator is to see on time whenever it changes (the label of
    // the stage begun): until the window has shown the change, every change that follows
    // looks at the clock.
    void SetPromptly(CCounter& counter, int value);
    void Changed();
    // Formats the counters into the texts and moves the bars.
    virtual void Transfer() = 0;
    // The clock the showings are timed by.
    virtual std::chrono::steady_clock::time_point Now() const;

  private:
    static constexpr std::chrono::milliseconds kInterval{50};
    std::chrono::steady_clock::time_point m_shown{};
    unsigned m_calls = 0;
    bool m_everShown = false;
    bool m_prompt = false;  // a change to be shown promptly waits
};

}  // namespace tebo
