// A self-pipe: the handler writes the signal's number, a socket notifier reads it on the event loop.
#include "EndingSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace orbalo {

namespace {

constexpr std::array<int, 3> EndingSignalNumbers = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends; file-scope because a signal handler can reach nothing else.
int ReadEnd = -1;
int WriteEnd = -1;

extern "C" void WriteSignalNumber(int number) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  // A full pipe already holds an ending for the loop to read; nothing more is needed.
  [[maybe_unused]] const ssize_t written = ::write(WriteEnd, &byte, 1);
  errno = saved;
}

}  // namespace

TEndingSignals::TEndingSignals(QObject* parent) : QObject(parent) {
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
  ReadEnd = ends[0];
  WriteEnd = ends[1];
  Notifier_ = new QSocketNotifier(ReadEnd, QSocketNotifier::Read, this);
  connect(Notifier_, &QSocketNotifier::activated, this, &TEndingSignals::ReadPipe);

  struct sigaction action {};
  action.sa_handler = WriteSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : EndingSignalNumbers) ::sigaction(number, &action, nullptr);
}

TEndingSignals::~TEndingSignals() {
  if (Notifier_ == nullptr) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int number : EndingSignalNumbers) ::sigaction(number, &action, nullptr);
  delete Notifier_;
  ::close(ReadEnd);
  ::close(WriteEnd);
  ReadEnd = WriteEnd = -1;
}

void TEndingSignals::ReadPipe() {
  unsigned char byte = 0;
  while (::read(ReadEnd, &byte, 1) == 1) emit Received(byte);
}

}  // namespace orbalo
