// A modeless progress display of a long operation: the progress sink the operation reports
// its counters to, as often as it likes (model/progress_sink.h). The window shows them at a
// human rate, about every 50 ms, and at once when told to (at the end of a run, so that the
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
    // Gives the counter its value; the window shows it when the last showing is long enough
    // ago.
    void Set(CCounter& counter, int value);
    void Changed();
    // Formats the counters into the texts and moves the bars.
    virtual void Transfer() = 0;

  private:
    static constexpr std::chrono::milliseconds kInterval{50};
    std::chrono::steady_clock::time_point m_shown{};
    unsigned m_calls = 0;
    bool m_everShown = false;
};

}  // namespace tebo
