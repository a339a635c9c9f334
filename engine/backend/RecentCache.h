#pragma once

#include <string>
#include <unordered_map>
#include <utility>

namespace eng::backend {

/// Keeps what has been used lately, in two generations: when the young one is full, the old one is dropped and the
/// young one takes its place. It never holds much more than twice its budget.
template <class Value>
class RecentCache {
public:
    using Cost = std::size_t (*)(const Value&);

    /// An entry costs the length of its key and what `cost` says.
    RecentCache(std::size_t budget, Cost cost) : budget_(budget), cost_(cost) {}

    /// The value under the key, from `make()` when there is none.
    template <class Make>
    Value get(const std::string& key, Make make) {
        if (const auto found = young_.find(key); found != young_.end())
            return found->second;
        auto known = old_.extract(key);
        Value value = known ? std::move(known.mapped()) : make();
        if (spent_ > budget_) {
            old_ = std::exchange(young_, {});
            spent_ = 0;
        }
        spent_ += key.size() + cost_(value);
        return young_.emplace(key, std::move(value)).first->second;
    }

private:
    std::unordered_map<std::string, Value> young_, old_;
    std::size_t budget_;
    std::size_t spent_ = 0;
    Cost cost_;
};

} // namespace eng::backend
