#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::backend {

/// How many threads decode pictures beside the one that draws. More would mostly wait for the memory: decoding is
/// little more than copying.
int decodingThreads();

/// A few threads that decode a frame's pictures while the caller draws those that are ready. The caller takes its
/// share too: a job that no thread has begun when the caller needs it is run at once, on the caller's thread.
class DecodeThreads {
public:
    using Job = std::function<void()>;

    /// The threads start with the first job.
    explicit DecodeThreads(int threads);
    ~DecodeThreads();
    DecodeThreads(const DecodeThreads&) = delete;
    DecodeThreads& operator=(const DecodeThreads&) = delete;

    /// Hands out the jobs, each to run once, in about their order. The jobs of the last start() must all be done.
    void start(std::vector<Job> jobs);
    /// Returns once job `index` has run; what it threw is thrown here.
    void await(std::size_t index);
    /// The same for every job: once they have all run, the first failure is thrown.
    void awaitAll();
    /// Returns once every job has run, and forgets what they threw: for a caller that is about to free what they work
    /// on.
    void settle() noexcept;

private:
    struct Batch;

    void work(const std::stop_token& stop);

    int threadCount_;
    std::shared_ptr<Batch> batch_;
    std::mutex mutex_;
    std::condition_variable_any started_;
    /// Counts the batches, for a thread to tell a new one from one that it has already worked on.
    std::size_t batches_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace eng::backend
