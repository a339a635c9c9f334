#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

/// A map that iterates over its (key, value) pairs in the order of insertion. Erasing takes linear time.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    /// A key that is already there keeps its place.
    void set(const Key& key, Value value) {
        const auto place = places_.try_emplace(key, entries_.size());
        if (place.second)
            entries_.emplace_back(key, std::move(value));
        else
            entries_[place.first->second].second = std::move(value);
    }

    /// The value, or an empty one (a null pointer, say) for an unknown key.
    [[nodiscard]] Value get(const Key& key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? Value() : entries_[place->second].second;
    }

    void erase(const Key& key) {
        const auto place = places_.find(key);
        if (place == places_.end())
            return;
        const std::size_t index = place->second;
        places_.erase(place);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        for (std::size_t i = index; i < entries_.size(); ++i)
            places_[entries_[i].first] = i;
    }

    void clear() { *this = Dictionary(); }

    [[nodiscard]] bool contains(const Key& key) const { return places_.contains(key); }
    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> places_;
};

} // namespace eng
