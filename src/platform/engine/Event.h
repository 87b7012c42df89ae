#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A list of actions that can be added, removed one by one or all at once,
// and invoked. Actions added or removed while the list is being invoked take
// effect from the next invocation.
template <class... Args>
class Event {
public:
    using Action = std::function<void(Args...)>;
    using Id = std::size_t;

    Id Add(Action action) {
        Id id = ++lastId;
        entries.push_back({id, std::move(action)});
        return id;
    }
    bool Remove(Id id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id == id) {
                entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAll() { entries.clear(); }
    std::size_t Count() const { return entries.size(); }

    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (auto& e : snapshot) {
            e.action(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Action action;
    };
    std::vector<Entry> entries;
    Id lastId = 0;
};

} // namespace Engine
