#pragma once

namespace host {

/// Stands in for the sheet of a phone's store: tells the player, above the running scene, how a purchase went and that
/// no money was taken. For its first moment it keeps every touch from the game, so that a double tap buys once.
void showStoreNotice(bool delivered);

} // namespace host
