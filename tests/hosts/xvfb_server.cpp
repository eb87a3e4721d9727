// -displayfd lets the server choose a free display and report it once it is ready, so two
// test runs at once never race for the same number.
#include "tests/hosts/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace hosts_support {

// Finds Xvfb on the PATH, runs it as a child process and learns its display number through a pipe.
// The display name is set only once start succeeds, and the destructor ends and reaps the child.
std::string XvfbServer::binary() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

bool XvfbServer::start() {
    const std::string exe = binary();
    if (exe.empty()) return false;
    int fds[2];
    if (::pipe(fds) != 0) return false;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        // The pipe's write end stays open across exec, so the server can use it under the same
        // number.
        const std::string fd = std::to_string(fds[1]);
        ::execl(exe.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
                "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
        ::close(fds[0]);
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The 15 seconds apply to each wait for a byte. If the child dies, its end of the pipe closes
    // and read returns 0, ending the loop early.
    while (::poll(&p, 1, 15000) > 0) {
        char c;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    return true;
}

XvfbServer::~XvfbServer() {
    // A pid of -1 must not reach kill, which would signal every process it may.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

}  // namespace hosts_support
