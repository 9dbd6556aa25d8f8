#pragma once
// Export markers of libcorvane. The library is built with hidden visibility;
// only names marked CORVANE_API form its boundary. Plain functions and
// callback variables also carry C linkage through CORVANE_EXTERN_C.

#define CORVANE_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define CORVANE_EXTERN_C extern "C"
#else
#define CORVANE_EXTERN_C
#endif

#define CORVANE_C_API CORVANE_EXTERN_C CORVANE_API

#ifdef __cplusplus
extern "C" {
#endif

// Opaque handle taken first by the undecorated connection, query and
// settings exports. The library never reads it; callers pass null.
typedef struct CORVANE_CLIENT_BASE CORVANE_CLIENT_BASE;

#ifdef __cplusplus
}
#endif
