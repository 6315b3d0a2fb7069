// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quandrelo::server {

namespace {

// Global because a signal handler can reach no object. The handler writes on end 0 and the
// notifier reads end 1; -1 means nothing is installed.
int g_pipe[2] = {-1, -1};

extern "C" void WriteSignalToPipe(int signalNumber) {
    // write can change errno, so restoring it leaves the interrupted code's errno as it was.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // The socket is nonblocking, so with its buffer full the byte is dropped instead of the
    // handler blocking.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {}

StopSignals::~StopSignals() {
    // Install never succeeded, so there are no handlers or sockets to undo.
    if (!notifier_) return;
    // Handlers go back to the default before the sockets close, so no handler writes to a closed
    // descriptor.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(SIGTERM, &standard, nullptr);
    ::sigaction(SIGINT, &standard, nullptr);
    notifier_.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

bool StopSignals::Install(QString* error) {
    // A second Install is refused because the sockets and handlers are shared by the whole
    // process.
    if (g_pipe[0] >= 0) {
        *error = "stop signals are already handled";
        return false;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(g_pipe[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::ReadPipe);

    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupted instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    return true;
}

void StopSignals::ReadPipe() {
    unsigned char byte = 0;
    int last = 0;
    while (::read(g_pipe[1], &byte, 1) == 1) last = byte;
    // The read loop drains the socket until no byte is left. Several signals produce one
    // StopRequested carrying the last number; 0 means nothing was read.
    if (last != 0) emit StopRequested(last);
}

}  // namespace quandrelo::server
