#pragma once

#include "tests/soak/Sitting.h"

namespace soak {

/// The steps of a script, which blanks part:
///
/// | step | does |
/// |---|---|
/// | `name` | taps the node of that name; in a list, the first such button that is enabled |
/// | `#2`, `name#2` | taps a row of the list, or a node in it |
/// | `'key` | taps the text of that key |
/// | `%13` | taps a pet of that template |
/// | `=text` | types into the screen's input |
/// | `@67,56` | taps a point |
/// | `!` | presses the last button of the message box |
/// | `~5` | waits that many seconds |
/// | `*win`, `*lose` | plays the battle until its result is reported, or the revive is offered |
/// | `*shoot` | plays one turn |
std::vector<std::string> stepsOf(const std::string& script);

/// Waits until the step is possible, does it and lets the game come to rest. Throws test::Stuck when it never is.
void perform(Sitting& game, const std::string& step);

} // namespace soak
