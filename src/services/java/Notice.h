#pragma once

#include <atomic>
#include <functional>
#include <utility>

namespace Main {

class JavaProxy;

/// The arguments of a notice that carries nothing.
struct EventArgs {};

/// An event of a Java listener. Handlers run on the notifying thread, in the order they were added; any thread may add
/// or remove one at any time, without a lock.
template <class Args = EventArgs>
class Notice {
    struct Node;

public:
    using Handler = std::function<void(const JavaProxy& sender, const Args& args)>;
    using Token = Node*;

    Notice() = default;
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;
    ~Notice() {
        for (Node* node = first; node;) {
            delete std::exchange(node, node->next.load());
        }
    }

    Token Subscribe(Handler handler) {
        auto* node = new Node{std::move(handler)};
        auto* link = &first;
        for (Node* taken = nullptr; !link->compare_exchange_strong(taken, node); taken = nullptr) {
            link = &taken->next;
        }
        return node;
    }
    /// The node stays in the list, since another thread may be standing on it.
    void Unsubscribe(Token token) { token->removed = true; }

    void Raise(const JavaProxy& sender, const Args& args = {}) const {
        for (const Node* node = first; node; node = node->next) {
            if (!node->removed) {
                node->handler(sender, args);
            }
        }
    }

private:
    struct Node {
        Handler handler;
        std::atomic<bool> removed = false;
        std::atomic<Node*> next = nullptr;
    };

    std::atomic<Node*> first = nullptr;
};

}  // namespace Main
