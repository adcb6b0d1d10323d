// What a start-up benchmark's child process tells the driver: its own figures at a moment, on one line of its
// standard output, "<moment> monotonic_ns=<clock> cpu_us=<user and system time> peak_kib=<peak resident size>".
#pragma once

#include <QObject>

#include <functional>

namespace orbalo::bench {

// Prints the process's figures now, as the line for moment.
void ReportFigures(const char* moment);

// Reports "paint" once the first paint of any widget is done, then runs next, which quits the application unless
// given.
class TFirstPaintReport : public QObject {
 public:
  explicit TFirstPaintReport(std::function<void()> next = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> Next_;
  bool Seen_ = false;
};

}  // namespace orbalo::bench
