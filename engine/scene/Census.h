#pragma once

namespace eng {

/// How many nodes exist, in a scene or not. Any that outlive the Engine hold each other in a cycle.
int liveNodeCount();

} // namespace eng
