#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A formatted text is cut to this many bytes, at a character boundary.
inline constexpr std::size_t kMaxFormattedBytes = 999;

/// One argument of formatText: a whole number, a real number or a text.
struct FormatArgument {
    // NOLINTBEGIN(google-explicit-constructor)
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}
    // NOLINTEND(google-explicit-constructor)

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf that is safe with any format, for formats come from downloaded tables. An argument that does not suit its
/// conversion is converted, a conversion without an argument yields nothing, and a stray '%' stands for itself.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument(arguments)...});
}
