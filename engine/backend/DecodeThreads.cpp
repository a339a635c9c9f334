/*
 * Shares a batch of jobs between a few threads and the caller. Each job has an atomic state, and
 * whoever moves it from waiting to running runs it, so threads can go through the batch in order
 * while the caller picks out the job it needs. Exceptions are kept by job and thrown again on the
 * caller's thread. A thread holds its own reference to the batch, so a late one can still look
 * through a batch that has been replaced.
 */
#include "engine/backend/DecodeThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace eng::backend {

int decodingThreads() {
    constexpr unsigned kMost = 3;
    // Leaves a core for the caller: 8 cores give 3 threads, 3 give 2. One core, or a count of 0
    // for unknown, gives 1.
    return static_cast<int>(std::min(kMost, std::max(2U, std::thread::hardware_concurrency()) - 1));
}

struct DecodeThreads::Batch {
    enum State : int { kWaiting, kRunning, kDone };

    explicit Batch(std::vector<Job> given)
        : jobs(std::move(given)), states(std::make_unique<std::atomic<int>[]>(jobs.size())), failures(jobs.size()) {}

    bool claim(std::size_t index) {
        int waiting = kWaiting;
        return states[index].compare_exchange_strong(waiting, kRunning, std::memory_order_acq_rel);
    }

    void run(std::size_t index) {
        try {
            jobs[index]();
        } catch (...) {
            failures[index] = std::current_exception();
        }
        // The release pairs with the acquire in finish(): whoever sees kDone also sees the job's
        // results and its failure.
        states[index].store(kDone, std::memory_order_release);
        states[index].notify_all();
    }

    void runWaiting() {
        for (std::size_t index = 0; (index = next.fetch_add(1, std::memory_order_relaxed)) < jobs.size();) {
            // finish() takes jobs out of turn. If the caller has claimed job 3, the counter still
            // comes to 3 and the claim fails here.
            if (claim(index))
                run(index);
        }
    }

    void finish(std::size_t index) {
        if (claim(index))
            run(index);
        for (int state = 0; (state = states[index].load(std::memory_order_acquire)) != kDone;)
            states[index].wait(state, std::memory_order_acquire);
    }

    void rethrow(std::size_t index) {
        // Cleared as it is thrown, so a failure is reported once.
        if (failures[index])
            std::rethrow_exception(std::exchange(failures[index], nullptr));
    }

    // Must stay ahead of the two below, which are sized from it.
    std::vector<Job> jobs;
    std::unique_ptr<std::atomic<int>[]> states;
    std::vector<std::exception_ptr> failures;
    std::atomic<std::size_t> next = 0;
};

DecodeThreads::DecodeThreads(int threads) : threadCount_(threads) {}

// The threads are the last member and so go first: they are asked to stop and joined while the
// mutex and the condition still exist.
DecodeThreads::~DecodeThreads() = default;

void DecodeThreads::start(std::vector<Job> jobs) {
    // A renderer that never decodes, such as one that only draws text, starts none.
    if (threads_.empty()) {
        for (int i = 0; i < threadCount_; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    // The caller runs the first job itself, so the threads are only woken for those after it.
    const std::size_t wanted = std::min(jobs.empty() ? 0 : jobs.size() - 1, threads_.size());
    auto batch = std::make_shared<Batch>(std::move(jobs));
    {
        const std::lock_guard lock(mutex_);
        batch_ = std::move(batch);
        ++batches_;
    }
    for (std::size_t i = 0; i < wanted; ++i)
        started_.notify_one();
}

void DecodeThreads::await(std::size_t index) {
    batch_->finish(index);
    batch_->rethrow(index);
}

void DecodeThreads::awaitAll() {
    settle();
    if (batch_) {
        // The first by index, not by time.
        for (std::size_t index = 0; index < batch_->jobs.size(); ++index)
            batch_->rethrow(index);
    }
}

void DecodeThreads::settle() noexcept {
    if (batch_) {
        // Any order will do, so the caller takes whatever no thread has begun rather than wait for each job in turn.
        batch_->runWaiting();
        for (std::size_t index = 0; index < batch_->jobs.size(); ++index)
            batch_->finish(index);
    }
}

void DecodeThreads::work(const std::stop_token& stop) {
    std::size_t seen = 0;
    for (;;) {
        std::shared_ptr<Batch> batch;
        {
            std::unique_lock lock(mutex_);
            // A thread that slept through several batches takes only the latest, as the earlier
            // ones had to be done before it was started.
            if (!started_.wait(lock, stop, [&] { return batches_ != seen; }))
                return;
            seen = batches_;
            batch = batch_;
        }
        batch->runWaiting();
    }
}

} // namespace eng::backend
