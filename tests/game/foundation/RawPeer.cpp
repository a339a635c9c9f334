/*
 * Listens on a loopback port that the system picks, and works the one connection accepted there
 * with plain blocking socket calls. accept() stores the connection that read() and write() use, so
 * it must come before them.
 */
#include "tests/game/foundation/RawPeer.h"

#include "tests/support/Patience.h"

#include <arpa/inet.h>
#include <poll.h>

RawPeer::RawPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in own{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&own);
    socklen_t size = sizeof own;
    // The port in own is still 0, which lets the system pick a free one; getsockname writes the
    // choice back.
    if (bind(listener_.number(), address, size) != 0 || listen(listener_.number(), 0) != 0 ||
        getsockname(listener_.number(), address, &size) != 0)
        throw test::Stuck("cannot listen on the loopback interface");
    port_ = ntohs(own.sin_port);
}

void RawPeer::accept() {
    connection_.emplace(::accept(listener_.number(), nullptr, nullptr));
}

std::string RawPeer::read(std::size_t count) {
    std::string received(count, '\0');
    // recv returns -1 on an error; clamped to 0, it gives an empty string.
    received.resize(std::max<ssize_t>(recv(connection_->number(), received.data(), count, MSG_WAITALL), 0));
    return received;
}

void RawPeer::write(std::string_view bytes) {
    send(connection_->number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void RawPeer::clog() {
    const TcpSocket& socket = clog_.emplace();
    if (socket.connect(kAddress, port_) != 0)
        throw test::Stuck("cannot connect over the loopback interface");
    test::awaitReally([&] { return socket.isReady(POLLOUT); }, "a connection");
}

std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}
