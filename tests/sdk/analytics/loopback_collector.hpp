#pragma once
// A small HTTP collector on 127.0.0.1 for the uploader's tests. It answers every POST as its
// script says (a status, after a delay or once the test releases it) and records each request
// with the answer it was given. It can go down (stop listening, drop its connections) and come
// back on the same port.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qw::test {

struct CollectorAnswer {
    int status = 200;
    // Waits this long before answering.
    std::chrono::milliseconds delay{0};
    // Waits until Release() before answering.
    bool hold = false;
};

struct CollectedRequest {
    std::string path;
    std::string body;
    int status = 0;
    // Answered after a delay the uploader was not going to wait for.
    bool late = false;
    // The seqs of the batch's events, in order.
    std::vector<std::uint64_t> seqs;
};

class LoopbackCollector {
  public:
    using Script = std::function<CollectorAnswer(int requestNumber, const std::string& body)>;

    // Starts listening on a free port (or on `port`), answering 200 to everything.
    explicit LoopbackCollector(int port = 0);
    ~LoopbackCollector();
    LoopbackCollector(const LoopbackCollector&) = delete;
    LoopbackCollector& operator=(const LoopbackCollector&) = delete;

    // A port that nothing listens on (bound and closed again), for a collector that is down.
    static int FreePort();

    int port() const { return port_; }
    std::string url() const;
    // Answers later requests as `script` says. Answers whose delay reaches `lateAfter` count
    // as late (the uploader's timeout).
    void SetScript(Script script, std::chrono::milliseconds lateAfter = std::chrono::hours(1));
    // Lets held answers go.
    void Release();

    // Stops listening and closes every connection; Start listens again on the same port.
    void Stop();
    void Start();

    std::vector<CollectedRequest> requests() const;
    // The seqs of every batch answered 2xx in time, in the order answered.
    std::vector<std::uint64_t> AcceptedSeqs() const;
    // Waits until pred() holds (checked whenever a request is answered), for up to `limit`.
    bool WaitFor(const std::function<bool()>& pred,
                 std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
    int heldNow() const;

  private:
    void Listen();
    void AcceptLoop(int listener);
    void Serve(int connection);

    int port_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Script script_;
    std::chrono::milliseconds lateAfter_{std::chrono::hours(1)};
    bool released_ = false;
    bool stopping_ = false;
    int held_ = 0;
    int listener_ = -1;
    std::vector<int> connections_;
    std::vector<CollectedRequest> requests_;
    std::thread acceptThread_;
    std::vector<std::thread> serveThreads_;
};

}  // namespace qw::test
