#pragma once
// Event<Args...>: a list of callbacks raised in the order they were added.
//
// Handlers can be added and removed at any time, also from inside a raise:
//  - a handler added during a raise is first called by the next raise;
//  - a handler removed during a raise, before the raise reached it, is not called.
// A handler bound to an engine object (an owner, or an object and member function) is
// skipped and dropped once that object is destroyed. Removal works by token and by
// (object, member function) identity; when the same pair was added twice, Remove drops
// the one added last.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace qw {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Fn fn) { return Push(std::move(fn), ObjectId{}, nullptr, {}); }

    // fn stops being called once owner is destroyed.
    EventToken Add(const Object* owner, Fn fn) {
        return Push(std::move(fn), owner ? owner->id() : ObjectId{}, nullptr, {});
    }

    template <class T>
    EventToken Add(T* obj, void (T::*member)(Args...)) {
        ObjectId weak{};
        if constexpr (std::is_base_of_v<Object, T>) weak = obj->id();
        return Push([obj, member](Args... a) { (obj->*member)(a...); }, weak, obj,
                    MemberKey(member));
    }

    bool Remove(EventToken token) {
        for (auto& e : entries_) {
            if (e.token == token && !e.removed) return MarkRemoved(e);
        }
        return false;
    }

    template <class T>
    bool Remove(T* obj, void (T::*member)(Args...)) {
        const auto key = MemberKey(member);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (!it->removed && it->target == obj && it->key == key) return MarkRemoved(*it);
        }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e.removed = true;
        live_ = 0;
        Compact();
    }

    // Number of handlers that would be called now.
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (!entries_[i].weak.IsNull() && !Object::IsAlive(entries_[i].weak)) {
                MarkRemoved(entries_[i]);
                continue;
            }
            // Copy: the handler may add entries, which can move the vector.
            Fn fn = entries_[i].fn;
            fn(args...);
        }
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

  private:
    using Key = std::array<unsigned char, 32>;

    struct Entry {
        Fn fn;
        EventToken token;
        ObjectId weak;
        const void* target;
        Key key;
        bool removed = false;
    };

    template <class M>
    static Key MemberKey(M member) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key k{};
        std::memcpy(k.data(), &member, sizeof(M));
        return k;
    }

    EventToken Push(Fn fn, ObjectId weak, const void* target, Key key) {
        const EventToken token = ++nextToken_;
        entries_.push_back(Entry{std::move(fn), token, weak, target, key, false});
        ++live_;
        return token;
    }

    bool MarkRemoved(Entry& e) {
        e.removed = true;
        --live_;
        Compact();
        return true;
    }

    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    EventToken nextToken_ = 0;
    std::size_t live_ = 0;
    int raising_ = 0;
};

}  // namespace qw
