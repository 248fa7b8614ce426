/*
 * Downloads run on a worker thread, where Transfer blocks inside libcurl, while the coroutine
 * looks once a frame whether the result is there. The body or the exception comes back through a
 * future. The libcurl functions are looked up by name at run time, so the program can start on a
 * machine that lacks the library.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <future>
#include <thread>

#include "engine/core/Delay.h"
#include "engine/platform/Desktop.h"

namespace Engine {
namespace {

constexpr long TimeoutSeconds = 30;
constexpr long MostRedirects = 5;
constexpr std::size_t LargestBody = std::size_t{16} << 20U;

template <class Function>
Function* CurlFunction(const char* name) {
    // The library is never closed, so the function pointers stay valid.
    static void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    void* function = library ? dlsym(library, name) : nullptr;
    if (!function) throw std::runtime_error("Cannot download anything: libcurl is not installed");
    return reinterpret_cast<Function*>(function);
}

// Called by libcurl for each piece of the body. Returning less than count makes the transfer fail,
// which is how a body beyond LargestBody is stopped before the piece is stored.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > LargestBody) return 0;
    body.append(bytes, count);
    return count;
}

// libcurl calls this regularly during the transfer, and a result other than 0 aborts it.
int ShouldAbort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

std::string Transfer(std::stop_token stop, const std::string& address) {
    const auto set = CurlFunction<decltype(curl_easy_setopt)>("curl_easy_setopt");
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(CurlFunction<decltype(curl_easy_init)>("curl_easy_init")(),
                                                      CurlFunction<decltype(curl_easy_cleanup)>("curl_easy_cleanup"));
    std::string body;
    set(curl.get(), CURLOPT_URL, address.c_str());
    set(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");  // Redirects too.
    set(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    set(curl.get(), CURLOPT_MAXREDIRS, MostRedirects);
    set(curl.get(), CURLOPT_FAILONERROR, 1L);
    set(curl.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    set(curl.get(), CURLOPT_NOSIGNAL, 1L);
    set(curl.get(), CURLOPT_WRITEFUNCTION, Receive);
    set(curl.get(), CURLOPT_WRITEDATA, &body);
    set(curl.get(), CURLOPT_NOPROGRESS, 0L);
    set(curl.get(), CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    set(curl.get(), CURLOPT_XFERINFODATA, &stop);
    // This call blocks until the transfer ends, so the pointers to body and stop given above stay
    // valid throughout. An exception thrown here is kept by the packaged task.
    if (const auto result = CurlFunction<decltype(curl_easy_perform)>("curl_easy_perform")(curl.get())) {
        const char* reason = CurlFunction<decltype(curl_easy_strerror)>("curl_easy_strerror")(result);
        throw std::runtime_error(fmt::format("Cannot download {}: {}", address, reason));
    }
    return body;
}

}  // namespace

Task<std::string> Download(std::string address) {
    if (!IsWebAddress(address)) throw std::invalid_argument(fmt::format("\"{}\" is not a web address", address));

    std::packaged_task transfer(Transfer);
    // The future must be taken before the task is moved into the thread.
    auto body = transfer.get_future();
    // The jthread passes its own stop token as the first argument; its destructor requests a stop
    // and then joins.
    const std::jthread worker(std::move(transfer), address);  // Unwinding this coroutine aborts the transfer.
    while (body.wait_for(0s) != std::future_status::ready) co_await NextFrame();
    // Rethrows here whatever Transfer threw.
    co_return body.get();
}

}  // namespace Engine
