// While SDL probes for devices, libraries under it (ALSA, Wayland) write their complaints to
// standard error; SDL cannot be asked to keep them back, and the one line the game prints
// afterwards says what matters. Standard error goes to /dev/null while this lives.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace pf {

class QuietErrors {
  public:
    QuietErrors() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietErrors() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace pf
