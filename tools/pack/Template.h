#pragma once

#include "tools/pack/Sources.h"

#include <optional>

namespace pack {

/// Fills the `{{...}}` of texts from one set of parameters, which must outlive it.
class Template {
public:
    Template(const Sources& sources, const Json::Value& parameters) : sources_(sources), parameters_(parameters) {}

    /// Throws at an unknown parameter, filter or fragment.
    [[nodiscard]] std::string fill(std::string_view text) const;

private:
    Template(const Template& outer, const Json::Value& parameters);

    [[nodiscard]] const Json::Value* parameter(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> lookUp(const std::string& name) const;
    [[nodiscard]] bool isSet(const std::string& name) const;
    [[nodiscard]] std::string include(std::string_view tag) const;
    [[nodiscard]] std::string substitute(std::string_view tag) const;
    [[nodiscard]] std::string compute(std::string_view expression) const;
    [[nodiscard]] std::string filter(const std::string& value, const std::vector<std::string>& words) const;

    const Sources& sources_;
    const Json::Value& parameters_;
    const Template* outer_ = nullptr;
    int depth_ = 0;
};

} // namespace pack
