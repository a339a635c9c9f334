#pragma once

#include <string>

namespace eng {

/// The platform's protected store for secrets.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// Empty when nothing is stored under the name.
    virtual std::string read(const std::string& name) = 0;
    /// An empty secret removes the entry.
    virtual bool write(const std::string& name, const std::string& secret) = 0;
};

Credentials& credentials();

} // namespace eng
