/*
 * Wraps the system's non-blocking socket calls so that callers see a byte count and an open flag
 * instead of errno. The order is connect(), await() for POLLOUT, then connectError() for the
 * outcome; after that, read() and write() alternate with await(). A second descriptor lets another
 * thread end such a wait.
 */
#include "net/TcpSocket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

bool switchOn(int socket, int level, int option) {
    const int on = 1;
    return setsockopt(socket, level, option, &on, sizeof on) == 0;
}

TcpSocket::Transfer failedTransfer() {
    // These errors are passing ones, so the socket counts as open and the caller may wait and
    // retry; any other error ends the connection.
    return {0, errno == EAGAIN || errno == EINTR || errno == ENOBUFS};
}

} // namespace

Descriptor::~Descriptor() {
    if (number_ >= 0)
        close(number_);
}

TcpSocket::TcpSocket() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}

int TcpSocket::connect(const std::string& address, int port) const {
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    // 0.0.0.0 stands for a failed look-up, yet the system would take it to mean this machine.
    if (port == 0 || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1 || peer.sin_addr.s_addr == INADDR_ANY)
        return EDESTADDRREQ;

    const int number = socket_.number();
    if (!switchOn(number, SOL_SOCKET, SO_KEEPALIVE) || !switchOn(number, IPPROTO_TCP, TCP_NODELAY))
        return errno;
    // EINPROGRESS is the normal answer of a non-blocking socket, not a failure.
    if (::connect(number, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS)
        return errno;
    return 0;
}

int TcpSocket::connectError() const {
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so the outcome can be fetched only once.
    return getsockopt(socket_.number(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

TcpSocket::Transfer TcpSocket::read(std::span<char> buffer) const {
    const ssize_t count = recv(socket_.number(), buffer.data(), buffer.size(), 0);
    // Zero bytes mean that the other end has closed its side, so a count of 0 gives open = false.
    return count < 0 ? failedTransfer() : Transfer{static_cast<std::size_t>(count), count > 0};
}

TcpSocket::Transfer TcpSocket::write(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t count = send(socket_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return count < 0 ? failedTransfer() : Transfer{static_cast<std::size_t>(count), true};
}

bool TcpSocket::isReady(short events) const {
    pollfd watched{socket_.number(), events, 0};
    return poll(&watched, 1, 0) > 0;
}

bool TcpSocket::await(short events, const Descriptor& interrupt) const {
    std::array<pollfd, 2> watched{{{socket_.number(), events, 0}, {interrupt.number(), POLLIN, 0}}};
    while (poll(watched.data(), watched.size(), -1) < 0) {
        // A signal merely restarts the wait.
        if (errno != EINTR)
            return false;
    }
    // The interrupt wins even if the socket is ready as well.
    return watched[1].revents == 0;
}

void TcpSocket::shutDown() const {
    shutdown(socket_.number(), SHUT_RDWR);
}

int TcpSocket::localPort() const {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    return getsockname(socket_.number(), reinterpret_cast<sockaddr*>(&own), &size) == 0 ? ntohs(own.sin_port) : 0;
}

std::size_t TcpSocket::unreadBytes() const {
    int count = 0;
    return ioctl(socket_.number(), FIONREAD, &count) == 0 ? static_cast<std::size_t>(count) : 0;
}
