/*
 * Runs a scripted HTTP server on the loopback interface, with one thread accepting connections and
 * one more serving each connection. A serving thread reads a request, asks the script for an
 * answer, waits if told to, records the request and then replies. One mutex guards the state
 * shared with the test, and one condition variable wakes held or delayed answers and waiting
 * tests. Stop wakes the threads and joins them before the listening socket is closed, after which
 * Start can listen again.
 */
#include "tests/sdk/analytics/loopback_collector.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace qw::test {
namespace {

// Port 0 lets the system choose; getsockname then reads the real number back into boundPort. The
// caller owns the returned descriptor.
int ListeningSocket(int port, int& boundPort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    // Lets Start bind the same port again while connections from before a Stop still linger in the
    // system.
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("binding 127.0.0.1:" + std::to_string(port) +
                                 " failed: " + std::strerror(errno));
    }
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    boundPort = ntohs(address.sin_port);
    return fd;
}

// Reads one request; false at the end of the connection.
bool ReadRequest(int fd, std::string& buffer, std::string& path, std::string& body) {
    // The buffer belongs to the connection, not to one request: bytes read past the end of this
    // request stay in it for the next call.
    std::size_t headerEnd;
    char chunk[8192];
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Zero means the peer closed and a negative value an error. A shutdown from Stop also ends
        // the read here.
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    const std::string head = buffer.substr(0, headerEnd);
    // For "POST /events HTTP/1.1" the first space is at 4, so the path starts at 5; the next space
    // is at 12, which leaves 7 characters, "/events".
    const std::size_t pathStart = head.find(' ') + 1;
    path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    std::size_t length = 0;
    // Header names ignore case, so the search uses a lowered copy. It has the same length as the
    // original, so the offset found fits both; 15 is the length of "content-length:".
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const std::size_t at = lower.find("content-length:"); at != std::string::npos)
        length = std::stoul(head.substr(at + 15));
    // The 4 covers the blank line that ends the headers. Without a Content-Length header the
    // length stays 0 and the body is empty.
    while (buffer.size() < headerEnd + 4 + length) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
    body = buffer.substr(headerEnd + 4, length);
    buffer.erase(0, headerEnd + 4 + length);
    return true;
}

std::vector<std::uint64_t> SeqsOf(const std::string& body) {
    std::vector<std::uint64_t> seqs;
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // object, so the list stays empty.
    const nlohmann::json batch = nlohmann::json::parse(body, nullptr, false);
    if (batch.is_object() && batch.contains("events"))
        for (const auto& event : batch["events"]) seqs.push_back(event.value("seq", 0ULL));
    return seqs;
}

}  // namespace

LoopbackCollector::LoopbackCollector(int port) : port_(port) {
    // Set before Start, because a request can be served as soon as the accept thread runs.
    script_ = [](int, const std::string&) { return CollectorAnswer{}; };
    Start();
}

LoopbackCollector::~LoopbackCollector() {
    Stop();
}

int LoopbackCollector::FreePort() {
    int port = 0;
    ::close(ListeningSocket(0, port));
    return port;
}

std::string LoopbackCollector::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/events";
}

void LoopbackCollector::SetScript(Script script, std::chrono::milliseconds lateAfter) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
    lateAfter_ = lateAfter;
}

void LoopbackCollector::Release() {
    {
        std::lock_guard lock(mutex_);
        // Nothing sets this back, so after one Release later answers marked hold go straight on,
        // even after a Stop and Start.
        released_ = true;
    }
    changed_.notify_all();
}

void LoopbackCollector::Start() {
    std::lock_guard lock(mutex_);
    stopping_ = false;
    // The first Start may replace port 0 with the number chosen; a Start after Stop finds that
    // number here and binds it again.
    listener_ = ListeningSocket(port_, port_);
    const int listener = listener_;
    acceptThread_ = std::thread([this, listener] { AcceptLoop(listener); });
}

void LoopbackCollector::Stop() {
    std::vector<std::thread> serving;
    {
        std::lock_guard lock(mutex_);
        // Already stopped, so the destructor does nothing after an explicit Stop.
        if (listener_ < 0) return;
        // Set under the lock together with the shutdowns, which wake threads blocked in accept or
        // recv. The descriptors stay open until those threads are done with them.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        for (int c : connections_) ::shutdown(c, SHUT_RDWR);
    }
    changed_.notify_all();
    // Joined without the lock, which AcceptLoop needs to finish. After this no new serving thread
    // can appear.
    acceptThread_.join();
    {
        std::lock_guard lock(mutex_);
        // Moved out so that the joins below run unlocked; Serve takes the mutex on its way out.
        serving.swap(serveThreads_);
    }
    for (std::thread& t : serving) t.join();
    std::lock_guard lock(mutex_);
    ::close(listener_);
    listener_ = -1;
}

void LoopbackCollector::AcceptLoop(int listener) {
    for (;;) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(mutex_);
        // A connection accepted while Stop was running missed its shutdown pass, so it is closed
        // here instead of being served.
        if (connection < 0 || stopping_) {
            if (connection >= 0) ::close(connection);
            return;
        }
        connections_.push_back(connection);
        serveThreads_.emplace_back([this, connection] { Serve(connection); });
    }
}

void LoopbackCollector::Serve(int connection) {
    std::string buffer, path, body;
    while (ReadRequest(connection, buffer, path, body)) {
        Script script;
        int number = 0;
        std::chrono::milliseconds lateAfter{};
        {
            std::lock_guard lock(mutex_);
            // Copied so that the script runs outside the lock and may itself call methods that
            // take it, such as requests().
            script = script_;
            // Counts from 0: with two requests recorded and one held, the next gets number 3.
            number = static_cast<int>(requests_.size()) + held_;
            lateAfter = lateAfter_;
        }
        const CollectorAnswer answer = script(number, body);
        std::unique_lock lock(mutex_);
        if (answer.hold) {
            ++held_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_ || stopping_; });
            --held_;
        }
        if (answer.delay.count() > 0)
            changed_.wait_for(lock, answer.delay, [this] { return stopping_; });
        // A request interrupted by Stop is neither recorded nor answered.
        if (stopping_) break;
        CollectedRequest request{path, body, answer.status, answer.delay >= lateAfter,
                                 SeqsOf(body)};
        // Recorded before the reply is sent, so a client that has its answer can already be found
        // in requests().
        requests_.push_back(std::move(request));
        lock.unlock();
        const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                                  " Scripted\r\nContent-Length: 2\r\n\r\nok";
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        changed_.notify_all();
    }
    // Closing and removing the descriptor under one lock keeps Stop from shutting down a number
    // the system has since reused.
    std::lock_guard lock(mutex_);
    ::close(connection);
    std::erase(connections_, connection);
}

std::vector<CollectedRequest> LoopbackCollector::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::uint64_t> LoopbackCollector::AcceptedSeqs() const {
    std::lock_guard lock(mutex_);
    // Repeats are kept: a batch accepted twice adds its seqs twice.
    std::vector<std::uint64_t> seqs;
    for (const CollectedRequest& r : requests_)
        if (r.status >= 200 && r.status < 300 && !r.late)
            seqs.insert(seqs.end(), r.seqs.begin(), r.seqs.end());
    return seqs;
}

bool LoopbackCollector::WaitFor(const std::function<bool()>& pred,
                                std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The predicate runs without the mutex, so it may call requests() or heldNow().
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::unique_lock lock(mutex_);
        // The short limit makes this a poll too, so conditions that change without a notification
        // here are still noticed.
        changed_.wait_for(lock, std::chrono::milliseconds(10));
    }
    return true;
}

int LoopbackCollector::heldNow() const {
    std::lock_guard lock(mutex_);
    return held_;
}

}  // namespace qw::test
