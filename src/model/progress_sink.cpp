/*
 * Shares one stateless sink, built on the first call, that discards every report.
 */
#include "model/progress_sink.h"

namespace tebo {

namespace {
class CNoProgress : public IProgressSink {
  public:
    void Report(int, int) override {}
};
}  // namespace

IProgressSink& NoProgress() {
    static CNoProgress sink;
    return sink;
}

}  // namespace tebo
