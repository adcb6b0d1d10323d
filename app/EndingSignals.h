// Turns the signals that end a session (SIGTERM, SIGHUP, SIGINT) into a Qt signal on the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace orbalo {

// While it lives, the three signals no longer end the process at once: each one only writes a byte into a pipe
// (the one thing a signal handler may safely do), and Received follows on the event loop. Only one may live.
class TEndingSignals : public QObject {
  Q_OBJECT

 public:
  explicit TEndingSignals(QObject* parent = nullptr);
  ~TEndingSignals() override;

 signals:
  void Received(int number);

 private:
  void ReadPipe();

  QSocketNotifier* Notifier_ = nullptr;
};

}  // namespace orbalo
