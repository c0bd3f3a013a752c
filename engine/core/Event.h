#pragma once
// Multicast event. Handlers run in the order they were added. Adding or
// removing handlers from inside Invoke is safe: a handler added during an
// Invoke runs from the next Invoke on, a handler removed during an Invoke is
// not called after its removal (it may remove itself). The event may even be
// destroyed by one of its handlers.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using EventHandlerId = std::uint64_t;  // 0 is never a valid id

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandlerId Add(Handler handler) {
        if (!handler) return 0;
        State& s = state();
        EventHandlerId id = ++s.lastId;
        s.entries.push_back(Entry{id, std::move(handler)});
        return id;
    }

    // False when the id is not (or no longer) registered.
    bool Remove(EventHandlerId id) {
        if (!state_ || id == 0) return false;
        for (Entry& e : state_->entries) {
            if (e.id == id) {
                e.id = 0;
                state_->dirty = true;
                Compact(*state_);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        if (!state_) return;
        for (Entry& e : state_->entries) e.id = 0;
        state_->dirty = true;
        Compact(*state_);
    }

    std::size_t Count() const {
        if (!state_) return 0;
        std::size_t n = 0;
        for (const Entry& e : state_->entries) n += e.id != 0;
        return n;
    }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) {
        if (!state_) return;
        // Keeps the handlers alive if a handler destroys this event.
        std::shared_ptr<State> s = state_;
        std::size_t n = s->entries.size();
        ++s->depth;
        struct Leave {
            State& s;
            ~Leave() {
                --s.depth;
                Compact(s);
            }
        } leave{*s};
        // A deque keeps element addresses stable while handlers add more.
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = s->entries[i];
            if (e.id != 0) e.handler(args...);
        }
    }

private:
    struct Entry {
        EventHandlerId id;
        Handler handler;
    };
    struct State {
        std::deque<Entry> entries;
        EventHandlerId lastId = 0;
        int depth = 0;
        bool dirty = false;
    };

    State& state() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }
    // Removed entries are dropped only outside Invoke, so a running handler
    // is never destroyed under its own feet.
    static void Compact(State& s) {
        if (s.depth > 0 || !s.dirty) return;
        std::erase_if(s.entries, [](const Entry& e) { return e.id == 0; });
        s.dirty = false;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
