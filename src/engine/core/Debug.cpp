/*
 * Passes each log line through the registered filters and then to the newest writer. Sinks and
 * filters add themselves to shared lists on construction and leave them on destruction. One mutex
 * guards both lists and the writing itself.
 */
#include "engine/core/Debug.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

#include "engine/core/LogFilter.h"

namespace Engine {
namespace {

std::mutex logMutex;
std::vector<const LogSink::Writer*> writers;
std::vector<const LogFilter::Filter*> filters;

void Write(ELogLevel level, std::string_view text) {
    // The lock is held while filters and the writer run and is not recursive, so neither may log
    // or create or destroy a sink or filter.
    const std::scoped_lock lock(logMutex);
    // Filters run in order of registration, each given the level that the one before it returned.
    for (const auto* filter : filters) level = (*filter)(level, text);
    if (!writers.empty()) {
        (*writers.back())(level, text);
    } else if (level == ELogLevel::Error) {
        fmt::print(stderr, "{}\n", text);
    }
}

}  // namespace

void Debug::Log(std::string_view text) {
    Write(ELogLevel::Info, text);
}

void Debug::LogWarning(std::string_view text) {
    Write(ELogLevel::Warning, text);
}

void Debug::LogError(std::string_view text) {
    Write(ELogLevel::Error, text);
}

std::string Debug::Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

LogSink::LogSink(Writer writer) : writer(std::move(writer)) {
    const std::scoped_lock lock(logMutex);
    // The list holds the member's address, which is also what the destructor erases by, so sinks
    // may go in any order.
    writers.push_back(&this->writer);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(logMutex);
    std::erase(writers, &writer);
}

LogFilter::LogFilter(Filter filter) : filter(std::move(filter)) {
    const std::scoped_lock lock(logMutex);
    filters.push_back(&this->filter);
}

LogFilter::~LogFilter() {
    const std::scoped_lock lock(logMutex);
    std::erase(filters, &filter);
}

}  // namespace Engine
