#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace NUX::CORE {

// The game's one listener mechanism: handlers raised together, in the order
// they subscribed. A handler is removed by the id Subscribe gave, or by its
// Subscription going out of scope; nothing clears an event behind its
// listeners' backs. The one place that takes an event over (the web glue
// with onAppInfoDone) says so with Replace.
//
// Handlers added or removed while the event is being raised take effect on
// the next raise: a handler removed by an earlier one still hears this raise.
//
//   auto id = service.onAppInfoDone.Subscribe([] { ... });
//   service.onAppInfoDone.Unsubscribe(id);
//   auto heard = ZANAdsManager::EventRewardComplete.Scoped([](bool v) { ... });
template <class... Args>
class Event {
    struct Entry;
    struct List {
        std::vector<Entry> entries;
        int lastId = 0;
    };

  public:
    using Handler = std::function<void(Args...)>;
    // Never 0, so 0 can stand for "not subscribed".
    using Id = int;

    // Removes its handler when it goes (or on reset); harmless once the
    // event itself is gone. Move-only.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept
            : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                reset();
                list_ = std::move(other.list_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        ~Subscription() { reset(); }

        // Removes the handler now.
        void reset() {
            if (auto list = list_.lock()) {
                Remove(*list, id_);
            }
            list_.reset();
            id_ = 0;
        }
        Id id() const { return id_; }

      private:
        friend class Event;
        Subscription(std::weak_ptr<List> list, Id id) : list_(std::move(list)), id_(id) {}
        std::weak_ptr<List> list_;
        Id id_ = 0;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; the id removes it again.
    Id Subscribe(Handler handler) {
        const Id id = ++list_->lastId;
        list_->entries.push_back({id, std::move(handler)});
        return id;
    }
    // Removes the handler with this id; an unknown id changes nothing.
    void Unsubscribe(Id id) { Remove(*list_, id); }
    // Adds a handler that stays while the returned subscription lives.
    [[nodiscard]] Subscription Scoped(Handler handler) {
        const Id id = Subscribe(std::move(handler));
        return Subscription(list_, id);
    }
    // Takes the event over: every handler goes and this one is the only one.
    Id Replace(Handler handler) {
        list_->entries.clear();
        return Subscribe(std::move(handler));
    }

    bool HasListeners() const { return !list_->entries.empty(); }
    std::size_t Count() const { return list_->entries.size(); }

    // Raises the event.
    void operator()(Args... args) const {
        // A copy: handlers change the list (a listener leaves as it hears).
        const std::vector<Entry> snapshot = list_->entries;
        for (const Entry& entry : snapshot) {
            if (entry.handler) {
                entry.handler(args...);
            }
        }
    }

  private:
    struct Entry {
        Id id;
        Handler handler;
    };

    static void Remove(List& list, Id id) {
        std::erase_if(list.entries, [id](const Entry& e) { return e.id == id; });
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace NUX::CORE
