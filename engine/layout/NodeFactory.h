#pragma once

#include "engine/scene/Node.h"

#include <json/value.h>

#include <string_view>
#include <vector>

/// Turns one node's description in a layout into a node, children aside. Throws Json::Exception for a bad one.
namespace eng::layout {

/// A node's description, with its members and its children's ready to look up: a layout is read once, and built
/// again for every copy of it.
class Description {
public:
    /// It must outlive this.
    explicit Description(const Json::Value& value);

    /// Null when there is no such member.
    const Json::Value& operator[](std::string_view name) const;
    /// The member, or else `fallback`.
    [[nodiscard]] const Json::Value& get(std::string_view name, const Json::Value& fallback) const;
    [[nodiscard]] bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Throws Json::Exception unless the description is an object or null, as no other value describes a node.
    void requireObject() const;

    struct Member {
        std::string_view name;
        const Json::Value* value;
    };
    [[nodiscard]] const std::vector<Member>& members() const { return members_; }
    [[nodiscard]] const std::vector<Description>& children() const { return children_; }

private:
    [[nodiscard]] const Json::Value* find(std::string_view name) const;

    std::vector<Member> members_;
    std::vector<Description> children_;
    bool object_ = true;
};

Ref<Node> makeNode(const std::string& type, const Description& description);
/// Applies the keys that every type of node has.
void applyCommonKeys(Node& node, const Description& description);

} // namespace eng::layout
