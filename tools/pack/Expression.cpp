/*
 * Evaluates arithmetic while reading it, without building a tree. Precedence comes from the call
 * chain: sum calls product, product calls factor, and brackets and function arguments start again
 * at sum. All of them consume the same remaining text from its front. Names are looked up through
 * the caller's function, and errors leave evaluate as exceptions that begin with the expression.
 */
#include "tools/pack/Expression.h"

#include "tools/pack/Errors.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace pack {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

const std::map<std::string, double (*)(double)> kFunctions = {
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
};

class Parser {
public:
    Parser(std::string_view text, const std::function<double(const std::string&)>& valueOf)
        : rest_(text), valueOf_(valueOf) {}

    double whole() {
        // The search for a further operator has already skipped trailing blanks, so what remains
        // is a real leftover: "2 3" fails at "3".
        const double value = sum();
        require(rest_.empty(), "unexpected \"{}\"", rest_);
        // Division by zero is not caught where it happens; its infinity or NaN is refused here if
        // it reaches the result.
        require(std::isfinite(value), "the result is not a number");
        return value;
    }

private:
    bool take(char symbol) {
        // Blanks are dropped even when the symbol does not match, and factor relies on this to
        // find a word at the very front. The minimum covers text that is all blanks, where the
        // search returns npos.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \n"), rest_.size()));
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sumBefore(char closer) {
        const double value = sum();
        require(take(closer), "expected \"{}\"", closer);
        return value;
    }

    double sum() {
        // Looping, rather than recursing on the right side, groups from the left: 10 - 4 - 3 is 3,
        // not 9.
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take('-'))
            return -factor();
        if (take('('))
            return sumBefore(')');
        std::string word;
        for (; !rest_.empty() &&
               (std::isalnum(static_cast<unsigned char>(rest_[0])) || rest_[0] == '_' || rest_[0] == '.');
             rest_.remove_prefix(1))
            word += rest_[0];
        // A word that starts with a digit or a dot must be a number. An empty word, as after a
        // dangling operator, also goes there and is reported as not being one.
        if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0])))
            return parseNumber(word);
        return take('(') ? call(word) : valueOf_(word);
    }

    double call(const std::string& name) {
        // These two take a pair of arguments, so they cannot stand in the table of one-argument
        // functions. The opening bracket has already been consumed by factor.
        if (name == "min" || name == "max") {
            const double first = sumBefore(',');
            const double second = sumBefore(')');
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        require(kFunctions.contains(name), "there is no function {}", name);
        return kFunctions.at(name)(sumBefore(')'));
    }

    std::string_view rest_;
    const std::function<double(const std::string&)>& valueOf_;
};

} // namespace

double evaluate(std::string_view expression, const std::function<double(const std::string&)>& valueOf) {
    return within(expression, [&] { return Parser(expression, valueOf).whole(); });
}

double parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end refuses text that merely starts with a number, such as "12px".
    require(error == std::errc() && end == text.data() + text.size(), "\"{}\" is not a number", text);
    return value;
}

} // namespace pack
