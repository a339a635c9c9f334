#pragma once

#include <functional>
#include <string>

namespace pack {

/// Computes with numbers, names, `+ - * / %`, brackets, and the functions `min`, `max`, `abs`, `floor`, `round`,
/// `sqrt`, `sin` and `cos` (of degrees). Throws when the text is no such expression or has no finite value.
double evaluate(std::string_view expression, const std::function<double(const std::string&)>& valueOf);

/// Throws unless all of the text is a number.
double parseNumber(std::string_view text);

} // namespace pack
