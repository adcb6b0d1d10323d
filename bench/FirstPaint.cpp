// Reports a child's figures from its own clock and resource usage, so that the driver sees the moment of the
// first paint rather than the end of the process.
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace orbalo::bench {

void ReportFigures(const char* moment) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
                        usage.ru_stime.tv_usec;
  std::printf("%s monotonic_ns=%lld cpu_us=%lld peak_kib=%ld\n", moment,
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, cpu, usage.ru_maxrss);
  std::fflush(stdout);
}

TFirstPaintReport::TFirstPaintReport(std::function<void()> next)
    : Next_(next ? std::move(next) : [] { QCoreApplication::quit(); }) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool TFirstPaintReport::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !Seen_) {
    Seen_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued, so that the paint and the flush to the screen come first.
    QTimer::singleShot(0, this, [this] {
      ReportFigures("paint");
      Next_();
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbalo::bench
