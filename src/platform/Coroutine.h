#pragma once
// The coroutine names the sequences use, from <coroutine> where the standard
// library has it and from the older <experimental/coroutine> otherwise (the
// browser build's library), so the rest of the engine names only bc::coro.
#if __has_include(<coroutine>)
#include <coroutine>
namespace bc::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace bc::coro
#else
#include <experimental/coroutine>
namespace bc::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace bc::coro
#endif
