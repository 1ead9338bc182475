// Preloaded into a test, every new thread sleeps before it runs, as a thread
// may on a busy machine. What a thread reads when it finally runs must then
// still be there.
#include <chrono>
#include <dlfcn.h>
#include <pthread.h>
#include <thread>

namespace {

constexpr auto kLateBy = std::chrono::milliseconds(200);

struct Start {
    void* (*routine)(void*);
    void* argument;
};

void* StartLate(void* start) {
    const Start own = *static_cast<Start*>(start);
    delete static_cast<Start*>(start); // NOLINT(cppcoreguidelines-owning-memory)
    std::this_thread::sleep_for(kLateBy);
    return own.routine(own.argument);
}

using CreateThread = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* argument) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    static const auto real = reinterpret_cast<CreateThread>(dlsym(RTLD_NEXT, "pthread_create"));
    auto* start = new Start{routine, argument}; // NOLINT(cppcoreguidelines-owning-memory)
    const int result = real(thread, attributes, StartLate, start);
    if (result != 0) {
        delete start; // NOLINT(cppcoreguidelines-owning-memory)
    }
    return result;
}
