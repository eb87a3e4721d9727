// A private X server for window tests: Xvfb on a display number it picks itself.
#pragma once

#include <sys/types.h>

#include <string>

namespace hosts_support {

class XvfbServer {
  public:
    // Where the binary is, or "" when Xvfb is not installed.
    static std::string binary();

    // Starts the server and waits until it takes connections; false when it did not come up.
    bool start();
    ~XvfbServer();

    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace hosts_support
