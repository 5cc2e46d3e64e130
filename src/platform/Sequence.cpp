#include "platform/Sequence.h"

#include <algorithm>
#include <cassert>

#include "platform/DebugLog.h"

namespace bc {

// A nested sequence that finished inside its parent's co_await returns there;
// one that waited was resumed by the runner, so it resumes its parent. The
// parent may destroy this frame before the call returns: nothing here is
// touched after it.
void Sequence::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
    promise_type& self = h.promise();
    if (self.startedInline || !self.continuation) return;
    coro::coroutine_handle<> parent = self.continuation;
    parent.resume();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // Emptying the source leaves one owner per coroutine frame, so it is destroyed once.
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool Sequence::await_suspend(coro::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    child.startedInline = true;
    handle_.resume();
    child.startedInline = false;
    return !handle_.done();
}

void Sequence::await_resume() {
    // An error in a nested sequence surfaces at the parent's co_await, where the parent may catch
    // it; uncaught, it climbs to the root and settle() logs it.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace {
SequenceTask& taskOf(coro::coroutine_handle<Sequence::promise_type> h) {
    SequenceTask* task = h.promise().task;
    assert(task && "co_await inside a Sequence that was not started with startSequence()");
    return *task;
}
}  // namespace

void WaitSeconds::await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const {
    SequenceTask& task = taskOf(h);
    task.leaf = h;
    task.wait = SequenceWait::Time;
    task.deadline = task.runner->now() + seconds;
    task.suspendedFrame = task.runner->frame();
}

void WaitFrame::await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const {
    SequenceTask& task = taskOf(h);
    task.leaf = h;
    task.wait = SequenceWait::Frame;
    task.suspendedFrame = task.runner->frame();
}

void WaitEndOfFrame::await_suspend(coro::coroutine_handle<Sequence::promise_type> h) const {
    SequenceTask& task = taskOf(h);
    task.leaf = h;
    task.wait = SequenceWait::EndOfFrame;
    task.suspendedFrame = task.runner->frame();
}

SequenceRunner::~SequenceRunner() { clear(); }

std::uint64_t SequenceRunner::start(Behaviour& owner, Sequence sequence) {
    if (!sequence.valid()) return 0;
    auto task = std::make_unique<SequenceTask>();
    task->id = nextId_++;
    task->owner = &owner;
    task->runner = this;
    task->root = std::move(sequence);
    // The promise needs its task before the first step, since a wait in that step looks it up. The
    // task is also listed first, so the body can already be stopped through its owner.
    task->root.handle_.promise().task = task.get();
    task->leaf = task->root.handle_;
    SequenceTask& ref = *task;
    tasks_.push_back(std::move(task));
    resume(ref);
    return ref.finished ? 0 : ref.id;
}

void SequenceRunner::resume(SequenceTask& task) {
    // A script loop that keeps starting sequences from sequences would
    // otherwise overflow the stack without a word.
    if (depth_ > 64) {
        log_.error("Sequence nesting too deep: possible endless loop of sequences starting sequences.");
        task.cancelled = true;
        settle(task);
        return;
    }
    task.wait = SequenceWait::None;
    task.running = true;
    ++depth_;
    task.leaf.resume();
    --depth_;
    task.running = false;
    // Settling after the body has suspended is what makes stopping from inside possible: a running
    // frame must not be destroyed, so stop() and stopAll() only mark it.
    settle(task);
}

void SequenceRunner::settle(SequenceTask& task) {
    auto root = task.root.handle_;
    // The error lives in the root's promise, so it is logged before the frame is released below.
    if (root.done() && root.promise().error) {
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& e) {
            log_.error(std::string("A timed sequence stopped with an error: ") + e.what());
        } catch (...) {
            log_.error("A timed sequence stopped with an unknown error.");
        }
    }
    if (root.done() || task.cancelled) {
        task.finished = true;
        // The coroutine frames (the root and any nested one it awaits) go
        // with the root; the runner never resumes this task again.
        task.root = Sequence();
        task.leaf = {};
    }
}

void SequenceRunner::stopAll(const Behaviour* owner) {
    for (auto& task : tasks_) {
        if (task->owner != owner || task->finished) continue;
        task->cancelled = true;
        if (!task->running) settle(*task);
    }
}

void SequenceRunner::stop(std::uint64_t id) {
    for (auto& task : tasks_) {
        if (task->id != id || task->finished) continue;
        task->cancelled = true;
        if (!task->running) settle(*task);
    }
}

bool SequenceRunner::isRunning(std::uint64_t id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && !t->finished; });
}

std::size_t SequenceRunner::countOf(const Behaviour* owner) const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [owner](const auto& t) {
        return t->owner == owner && !t->finished;
    }));
}

std::size_t SequenceRunner::size() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

void SequenceRunner::resumeDue() {
    // Sequences started while this pass runs have had their first step; they
    // wait at least until the next frame, so the snapshot size is enough.
    const std::size_t count = tasks_.size();
    // Indexing survives a resumed body adding tasks, which may reallocate the vector; the tasks
    // themselves are on the heap and stay put.
    for (std::size_t i = 0; i < count; ++i) {
        SequenceTask& task = *tasks_[i];
        if (task.finished || task.running || task.suspendedFrame >= frame_) continue;
        bool due = (task.wait == SequenceWait::Frame) ||
                   (task.wait == SequenceWait::Time && now_ + 1e-9 >= task.deadline);
        if (due) resume(task);
    }
    compact();
}

void SequenceRunner::resumeEndOfFrame() {
    // Only those already waiting when the phase begins resume; one that asks
    // for the end of frame again from here waits for the next frame's end.
    std::vector<SequenceTask*> waiting;
    for (auto& task : tasks_)
        if (!task->finished && !task->running && task->wait == SequenceWait::EndOfFrame)
            waiting.push_back(task.get());
    for (SequenceTask* task : waiting)
        if (!task->finished && task->wait == SequenceWait::EndOfFrame) resume(*task);
    compact();
}

void SequenceRunner::compact() {
    // While a body is running, callers further up the stack still hold references to tasks, so
    // erasing waits for the outermost call.
    if (depth_ > 0) return;
    std::erase_if(tasks_, [](const auto& t) { return t->finished; });
}

void SequenceRunner::clear() {
    for (auto& task : tasks_) {
        // Tasks stopped earlier wait here for compact(); their frames are gone.
        if (task->finished) continue;
        task->cancelled = true;
        if (!task->running) settle(*task);
    }
    compact();
}

}  // namespace bc
