// Lists of callbacks, and the handles that keep a callback on its list.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// Keeps a handler connected until it is reset or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<const void> token) : token(std::move(token)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { token.reset(); }
    explicit operator bool() const { return token != nullptr; }

private:
    std::shared_ptr<const void> token;
};

/// Calls its handlers at once, in the order of their connection. A handler may connect, disconnect, emit again or
/// destroy the signal; one connected during an emission hears only later ones. Emitting allocates nothing.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    ~Signal() { Clear(); }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// Connected while the returned handle lives.
    Subscription Connect(Handler handler) {
        auto token = std::make_shared<char>();
        Add(token, std::move(handler));
        return Subscription(std::move(token));
    }

    /// Connected while `owner` lives.
    void Connect(const Object& owner, Handler handler) { Add(owner.Lifetime(), std::move(handler)); }

    void Emit(Args... args) const {
        if (!list) return;
        const Emission emission(list);
        const auto& slots = emission.list->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (!slots[i]->life.expired()) slots[i]->handler(args...);
        }
    }

    /// Disconnects every handler.
    void Clear() {
        if (!list) return;
        for (const auto& slot : list->slots) slot->life.reset();
        list.reset();
    }

private:
    struct Slot {
        std::weak_ptr<const void> life;
        Handler handler;
    };
    struct List {
        std::vector<std::unique_ptr<Slot>> slots;
        int emissions = 0;
    };
    struct Emission {
        explicit Emission(std::shared_ptr<List> emitted) : list(std::move(emitted)) { ++list->emissions; }
        ~Emission() { --list->emissions; }
        std::shared_ptr<List> list;
    };

    void Add(std::weak_ptr<const void> life, Handler handler) {
        if (!list) list = std::make_shared<List>();
        if (list->emissions == 0) std::erase_if(list->slots, [](const auto& slot) { return slot->life.expired(); });
        list->slots.push_back(std::make_unique<Slot>(std::move(life), std::move(handler)));
    }

    std::shared_ptr<List> list;
};

}  // namespace Engine
