// An open file descriptor that is closed when it goes out of scope.
#pragma once

#include <unistd.h>

namespace orbalo {

class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : Fd_(fd) {}
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  ~TFileDescriptor() {
    if (Fd_ >= 0) ::close(Fd_);
  }

  int Get() const { return Fd_; }
  bool IsOpen() const { return Fd_ >= 0; }
  // Closes now, so that a failing close (a late write error on some file systems) can be seen.
  bool Close() {
    const int fd = Fd_;
    Fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int Fd_;
};

}  // namespace orbalo
