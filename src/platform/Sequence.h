#pragma once
// Timed sequences: C++20 coroutines that wait in game time.
//
// A sequence belongs to the Behaviour that started it. startSequence() runs
// the body at once up to its first co_await; afterwards the engine resumes
// it between frames:
//   co_await wait(s)      the first frame whose game time >= start + s
//                         (never at time scale 0, never the same frame)
//   co_await nextFrame()  the next frame, whatever the time scale
//   co_await endOfFrame() the end-of-frame phase of this frame
//   co_await other()      runs another Sequence inline to its end
// It ends when the body returns, when the owner calls stopAllSequences(),
// or when the owner's object is deactivated or destroyed. Disabling the
// component does not stop it. A sequence stopped while it is running (it
// stopped its own owner) finishes the current step and is dropped at its
// next co_await.
//
// Awaiting a nested sequence resumes it by a plain call and a finished one
// resumes its parent the same way, never by handing the handle back to be
// jumped to: that hand-over compiles to tail calls, which the browser build
// cannot rely on. The stack grows by one frame per level of nesting only.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/Coroutine.h"

namespace bc {

class Behaviour;
class DebugLog;
struct SequenceTask;

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;
        coro::coroutine_handle<> continuation;
        bool startedInline = false;  // being run by its parent's co_await, which takes over at its end
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a sequence runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return done(); }
    // Runs the nested sequence now; false (go on at once) when it finished.
    bool await_suspend(coro::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

private:
    friend class SequenceRunner;
    Handle handle_;
};

enum class SequenceWait { None, Time, Frame, EndOfFrame };

// The runner's record of one started sequence.
struct SequenceTask {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    Sequence root;
    coro::coroutine_handle<> leaf;  // the innermost frame, where it waits
    SequenceWait wait = SequenceWait::None;
    double deadline = 0;
    std::uint64_t suspendedFrame = 0;
    bool running = false;
    bool cancelled = false;
    bool finished = false;
    class SequenceRunner* runner = nullptr;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }
inline WaitFrame nextFrame() { return {}; }
inline WaitEndOfFrame endOfFrame() { return {}; }

// Keeps the started sequences and resumes them at their phase of the frame.
class SequenceRunner {
public:
    explicit SequenceRunner(DebugLog& log) : log_(log) {}
    ~SequenceRunner();

    // Runs the sequence's first step now; returns its id (0 when it finished
    // within that step).
    std::uint64_t start(Behaviour& owner, Sequence sequence);
    void stopAll(const Behaviour* owner);
    void stop(std::uint64_t id);
    bool isRunning(std::uint64_t id) const;
    std::size_t countOf(const Behaviour* owner) const;
    std::size_t size() const;

    void setClock(double now, std::uint64_t frame) { now_ = now; frame_ = frame; }
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    // Phase 5: sequences waiting for a frame, and those whose wait ran out.
    void resumeDue();
    // Phase 8: sequences waiting for the end of this frame.
    void resumeEndOfFrame();
    void clear();

private:
    void resume(SequenceTask& task);
    void settle(SequenceTask& task);
    void compact();

    DebugLog& log_;
    std::vector<std::unique_ptr<SequenceTask>> tasks_;
    std::uint64_t nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    int depth_ = 0;
};

}  // namespace bc
