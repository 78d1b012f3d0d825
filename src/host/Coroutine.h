#pragma once

// C++20 coroutines for every compiler the game is built with. The web compiler's standard
// library has them only as the experimental header (compiled with -fcoroutines-ts): the few
// names the host uses are brought into std from there, so the rest of the code writes std::.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
