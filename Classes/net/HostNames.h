#pragma once

#include <string>

/// The dotted IPv4 address of a host, remembered for the run. A failed look-up gives "0.0.0.0" and is not remembered.
/// Main thread only; it blocks while the system's resolver works.
std::string _dnsParse(const std::string& host);
