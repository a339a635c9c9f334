#include "base/Format.h"

#include "base/Utf8.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr std::string_view kWholeTypes = "diuoxX";
constexpr std::string_view kRealTypes = "feEgG";
/// Widths and precisions have at most this many digits, which bounds the memory that a format can ask for.
constexpr std::size_t kMaxDigits = 3;

struct Conversion {
    std::string options; ///< flags, width and precision
    char type = 0;
    std::size_t size = 0; ///< of the whole conversion in the format
};

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

/// Reads the conversion at the '%' that the text begins with. As in printf, "20% damage" holds the conversion "% d":
/// a text means a lone '%' as "%%".
std::optional<Conversion> readConversion(std::string_view text) {
    std::size_t at = 1;
    const auto skip = [&](std::string_view set, std::size_t most) {
        for (; most > 0 && at < text.size() && isOneOf(text[at], set); --most)
            ++at;
    };
    skip("-+ 0#", 5);
    skip("0123456789", kMaxDigits);
    if (at < text.size() && text[at] == '.') {
        ++at;
        skip("0123456789", kMaxDigits);
    }
    const std::string options(text.substr(1, at - 1));
    skip("hlz", 2);
    if (at == text.size() ||
        !(isOneOf(text[at], "sc") || isOneOf(text[at], kWholeTypes) || isOneOf(text[at], kRealTypes)))
        return std::nullopt;
    return Conversion{options, text[at], at + 1};
}

template <class Value>
std::string print(const Conversion& conversion, char type, const Value& value) {
    try {
        return fmt::sprintf('%' + conversion.options + type, value);
    } catch (const fmt::format_error&) {
        return fmt::to_string(value);
    }
}

std::string convert(const Conversion& conversion, std::string_view text) {
    // A text for a character gives its first character.
    return print(conversion, 's', conversion.type == 'c' ? utf8::cutToLength(text, 1) : std::string(text));
}

std::string convert(const Conversion& conversion, std::int64_t number) {
    if (conversion.type == 'c')
        return print(conversion, 'c', static_cast<char>(static_cast<unsigned char>(number)));
    if (isOneOf(conversion.type, kRealTypes))
        return print(conversion, conversion.type, static_cast<double>(number));
    return print(conversion, conversion.type == 's' ? 'd' : conversion.type, number);
}

std::string convert(const Conversion& conversion, double number) {
    constexpr double kLargestWhole = 9e18;
    if ((isOneOf(conversion.type, kWholeTypes) || conversion.type == 'c') && std::abs(number) < kLargestWhole)
        return convert(conversion, static_cast<std::int64_t>(number));
    return print(conversion, isOneOf(conversion.type, kRealTypes) ? conversion.type : 'g', number);
}

} // namespace

std::string formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const auto* next = arguments.begin();
    while (!format.empty()) {
        const auto conversion = format.front() == '%' ? readConversion(format) : std::nullopt;
        if (!conversion) {
            text += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
            continue;
        }
        if (next != arguments.end())
            text += std::visit([&](auto value) { return convert(*conversion, value); }, (next++)->value);
        format.remove_prefix(conversion->size);
    }
    return utf8::cutToBytes(text, kMaxFormattedBytes);
}
