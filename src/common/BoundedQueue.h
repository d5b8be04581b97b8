#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

// Items handed from a producing thread to a consuming one, a few in flight at most: the
// producer waits while the queue is full, so the memory held stays bounded whatever the size
// of the work. The producer closes the queue when it is done (with the exception that stopped
// it, if one did); the consumer may stop listening, and the producer's next put fails.
template <typename T> class BoundedQueue {
public:
    explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}

    // Producer: false when the consumer has stopped.
    bool put(T item) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return items_.size() < capacity_ || stopped_; });
        if (stopped_)
            return false;
        items_.push_back(std::move(item));
        changed_.notify_all();
        return true;
    }
    void close(std::exception_ptr error = nullptr) {
        std::lock_guard lock(mutex_);
        closed_ = true;
        error_ = error;
        changed_.notify_all();
    }

    // Consumer: nothing once every item is taken and the queue is closed; error() then says
    // whether the producer failed.
    std::optional<T> take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !items_.empty() || closed_; });
        if (items_.empty())
            return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        changed_.notify_all();
        return item;
    }
    void stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }
    std::exception_ptr error() {
        std::lock_guard lock(mutex_);
        return error_;
    }

private:
    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> items_;
    bool closed_ = false, stopped_ = false;
    std::exception_ptr error_;
};

// Runs produce on a thread of its own (not the pool's: the caller may itself be on the pool,
// which may have no other thread to give) and hands each item it makes to consume on the
// calling thread, in order. produce is given put(item), which is false once the consumer has
// stopped: produce should then return. The first failure in the order of the items is thrown
// here, the consumer's or the producer's; the thread is always joined.
template <typename T, typename Produce, typename Consume>
void pipe_through_thread(size_t capacity, Produce&& produce, Consume&& consume) {
    BoundedQueue<T> queue(capacity);
    std::thread producing([&] {
        std::exception_ptr error;
        try {
            produce([&queue](T item) { return queue.put(std::move(item)); });
        } catch (...) {
            error = std::current_exception();
        }
        queue.close(error);
    });
    try {
        while (std::optional<T> item = queue.take())
            consume(std::move(*item));
    } catch (...) {
        queue.stop();
        producing.join();
        throw;
    }
    producing.join();
    if (const std::exception_ptr error = queue.error())
        std::rethrow_exception(error);
}
