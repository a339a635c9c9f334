#pragma once

#include "engine/scene/Node.h"

#include <json/value.h>

/// Turns one node's description in a layout into a node, children aside. Throws Json::Exception for a bad one.
namespace eng::layout {

Ref<Node> makeNode(const std::string& type, const Json::Value& description);
/// Applies the keys that every type of node has.
void applyCommonKeys(Node& node, const Json::Value& description);

} // namespace eng::layout
