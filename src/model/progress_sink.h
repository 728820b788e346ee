// Progress of a long board operation. The operation reports each of its counters as it
// changes, by a number of its own choosing (total, done, found...); a progress dialog
// implements the sink and shows the counters, a test records them.
#pragma once

namespace tebo {

class IProgressSink {
  public:
    virtual ~IProgressSink() = default;
    // The operation's counter `counter` now stands at value.
    virtual void Report(int counter, int value) = 0;
};

// A sink that shows nothing, for runs without a dialog.
IProgressSink& NoProgress();

}  // namespace tebo
