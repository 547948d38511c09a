#pragma once
// Whether this build can start threads of its own. The browser build without shared memory has
// none: work that would go to a worker runs on the thread that asks for it instead.
namespace qw {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasWorkerThreads = false;
#else
inline constexpr bool kHasWorkerThreads = true;
#endif

// Lets the calling thread yield the processor to the others when they compete for it (a
// worker doing background work calls it once). Nothing happens where that is not possible.
void LowerThisThreadsPriority();

}  // namespace qw
