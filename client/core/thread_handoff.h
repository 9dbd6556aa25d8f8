#pragma once
// Hand-overs between our threads that pass through Qt's event queue or
// thread pool, told to ThreadSanitizer. Qt is built without it, so the
// mutex that orders a posted call after its post is invisible to it: the
// posting side marks the hand-over with CORVANE_HANDOFF_RELEASE(key) once
// everything the call reads is written, and the call marks it with
// CORVANE_HANDOFF_ACQUIRE(key) first thing, with the same key: an address
// both sides know without reading what the poster wrote (a static, not a
// capture of the call, whose read would itself be unordered). What the
// poster writes after the release stays unordered, and is reported.
//
// Outside a ThreadSanitizer build both are empty.

#if defined(__SANITIZE_THREAD__)
#define CORVANE_HANDOFF_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CORVANE_HANDOFF_TSAN 1
#endif
#endif

#ifdef CORVANE_HANDOFF_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#define CORVANE_HANDOFF_RELEASE(key) __tsan_release(const_cast<void*>(static_cast<const volatile void*>(key)))
#define CORVANE_HANDOFF_ACQUIRE(key) __tsan_acquire(const_cast<void*>(static_cast<const volatile void*>(key)))
#else
#define CORVANE_HANDOFF_RELEASE(key) static_cast<void>(key)
#define CORVANE_HANDOFF_ACQUIRE(key) static_cast<void>(key)
#endif
