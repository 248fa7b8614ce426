/*
 * Puts loads through one queue, which the Deliveries phase empties from the front, so they
 * complete in the order of the requests and no sooner than the next frame. A slow load therefore
 * holds back those behind it. `Load` decodes on another thread, while work with nothing to decode
 * is a deferred future that runs inside `Deliver`. An error of either kind leaves through the
 * task, with the key added to its message. Scene handles and `Instantiate` wait for their template
 * in the same queue.
 */
#include "engine/scene/Assets.h"

#include <fmt/format.h>

#include <deque>
#include <future>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Delivers loads in the order in which they were asked for.
class Loader : public Object {
public:
    Loader() {
        Runtime::Current().On(EPhase::Deliveries).Connect(*this, [this] { Deliver(); });
    }

    Task<Asset<void>> Add(std::string key, std::future<Asset<void>> result) {
        loads.push_back({std::move(key), Time::FrameCount(), std::move(result), {}});
        return loads.back().done.Completion();
    }

    // Call it only inside a catch block, since it describes the exception being handled there.
    static std::exception_ptr ReportFailure(std::string_view key) {
        const auto message = fmt::format("Cannot load \"{}\": {}", key, Debug::Describe(std::current_exception()));
        return std::make_exception_ptr(std::runtime_error(message));
    }

private:
    struct Load {
        std::string key;
        std::int64_t frame;
        std::future<Asset<void>> result;
        CompletionSource<Asset<void>> done;
    };

    // A load asked for in frame 7 is due in frame 8 at the earliest. With a virtual clock it is
    // then due even if unfinished, and `Deliver` blocks on it, so the frame does not depend on the
    // speed of threads. A deferred future never reports a timeout, and so counts as ready.
    static bool IsDue(const Load& load) {
        if (load.frame == Time::FrameCount()) return false;
        return Runtime::Current().Options().virtualClock.has_value() ||
               load.result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    void Deliver() {
        while (!loads.empty() && IsDue(loads.front())) {
            // Off the queue before it completes, because code that reacts to the result may call
            // `Add`.
            Load load = std::move(loads.front());
            loads.pop_front();
            try {
                load.done.SetResult(load.result.get());
            } catch (...) {
                load.done.SetError(ReportFailure(load.key));
            }
        }
    }

    std::deque<Load> loads;
};

/// For what has nothing to decode, and so needs no thread.
template <class F>
Task<Asset<void>> LoadInPlace(std::string key, F find) {
    return Service<Loader>().Add(std::move(key), std::async(std::launch::deferred, std::move(find)));
}

Task<> FindTemplate(std::string key) {
    co_await LoadInPlace(key, [key]() -> Asset<void> { return AssetDecoder<Template>::Decode(key); });
}

}  // namespace

Task<> Assets::Initialize() {
    // The folder's path serves as the key, so that the error names it. A null asset still counts
    // as success.
    co_await LoadInPlace(AssetRoot().string(), []() -> Asset<void> {
        if (!std::filesystem::is_directory(AssetRoot())) throw std::runtime_error("the folder is missing");
        return nullptr;
    });
}

bool Assets::HasConfig(const std::string& key) {
    return std::filesystem::exists(AssetRoot() / "config" / (key + ".json"));
}

AssetHandle Assets::Load(std::string key, std::function<Asset<void>(const std::string&)> decode) {
    // This copies the key for the thread, and has to come before the next line moves it away.
    auto result = std::async(std::launch::async, std::move(decode), key);
    return AssetHandle(Service<Loader>().Add(std::move(key), std::move(result)));
}

Task<Ref<SceneObject>> Assets::Instantiate(std::string key) {
    co_await FindTemplate(key);
    try {
        co_return Template::Find(key).Instantiate();
    } catch (...) {
        std::rethrow_exception(Loader::ReportFailure(key));
    }
}

struct SceneHandle::State {
    std::string key;
    Task<> load;
    Ref<SceneObject> root;
};

SceneHandle::SceneHandle(std::string key) : state(std::make_shared<State>(key, FindTemplate(key), nullptr)) {}

Task<> SceneHandle::Completion() const {
    return state->load;
}

Task<> SceneHandle::Activate() const {
    return Build(state);
}

// Takes the state by value, so that the coroutine keeps it alive when the last handle is gone.
Task<> SceneHandle::Build(std::shared_ptr<State> state) {
    state->root = co_await Assets::Instantiate(state->key);
}

// Does nothing for an empty handle or while there is no tree. `Destroy` only queues the tree.
void SceneHandle::Unload() const {
    if (state && state->root) state->root->Destroy();
}

}  // namespace Engine
