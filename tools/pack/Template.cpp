/*
 * Expands the double-brace tags of a text. fill walks the text and hands each tag on: sections are
 * kept or dropped by isSet, includes fill a fragment through a nested Template, and other tags go
 * through substitute, which finds a value and runs it through filters. A nested Template points to
 * the one that made it, so names resolve from the innermost parameters outwards and then in the
 * palette. Parameter texts may hold tags too, and the depth count ends circular references.
 */
#include "tools/pack/Template.h"

#include "tools/pack/Errors.h"
#include "tools/pack/Expression.h"

#include <cctype>
#include <cmath>

namespace pack {
namespace {

constexpr int kDeepestNesting = 24;
constexpr auto npos = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \n");
    return first == npos ? "" : text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

/// Splits at white space outside quotes, and drops the quotes.
std::vector<std::string> wordsOf(std::string_view text) {
    // A quote may open inside a word, so title="a b" is the single word title=a b, and the other
    // kind of quote is kept as a letter within it.
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (const char letter : text) {
        const bool gap = !quote && (letter == ' ' || letter == '\n');
        if (!gap && !inWord)
            words.emplace_back();
        inWord = !gap;
        if (quote ? letter == quote : letter == '"' || letter == '\'')
            quote = quote ? '\0' : letter;
        else if (inWord)
            words.back() += letter;
    }
    return words;
}

/// Takes the tag that `text` begins with, which may hold further tags, and returns what is between its braces.
std::string_view takeTag(std::string_view& text) {
    int open = 0;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != text[at + 1] || (text[at] != '{' && text[at] != '}'))
            continue;
        open += text[at++] == '{' ? 1 : -1;
        if (open == 0) {
            // The index skips the second brace of each pair, so it now stands on the last brace of
            // the tag. For "{{a}}b" that is index 4: the tag is the one letter from index 2, and
            // "b" is left.
            const auto tag = text.substr(2, at - 3);
            text.remove_prefix(at + 1);
            return trimmed(tag);
        }
    }
    fail("\"{}\" is not closed", text.substr(0, 30));
}

/// Takes the text up to the end of the section whose opening tag has just been taken.
std::string_view takeSection(std::string_view& text, std::string_view name) {
    const std::string_view whole = text;
    int open = 1;
    for (auto at = text.find("{{"); at != npos; at = text.find("{{")) {
        text.remove_prefix(at);
        const std::size_t length = whole.size() - text.size();
        const auto tag = takeTag(text);
        // Only tags of the same name change the count, so a section may hold another of its own
        // name.
        if (tag.empty() || tag.substr(1) != name)
            continue;
        if (tag[0] == '#' || tag[0] == '^')
            ++open;
        else if (tag[0] == '/' && --open == 0)
            return whole.substr(0, length);
    }
    fail("the section {} is not closed", name);
}

/// A whole drawing as the address of an <image>.
std::string dataAddress(std::string_view svg) {
    std::string address = "data:image/svg+xml,";
    // The letter is unsigned because std::isalnum is undefined for negative values; bytes of UTF-8
    // are escaped one by one, and "<" becomes %3C.
    for (const unsigned char letter : svg)
        address += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    return address;
}

std::string numberText(double number) {
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * 10000) / 10000 + 0.0);
}

// Mixes channel by channel: share 0 gives `from`, 1 gives `to`, and 0.5 between "#804020" and
// "#000" gives "#402010". A share outside that range extrapolates, and the clamp keeps two digits
// a channel.
std::string mixed(const std::string& from, const std::string& to, double share) {
    const auto channel = [](const std::string& colour, std::size_t index) {
        const bool brief = colour.size() == 4;
        require((brief || colour.size() == 7) && colour[0] == '#' && isHexadecimal(colour.substr(1)),
                "\"{}\" is not a colour", colour);
        return std::stoi(brief ? std::string(2, colour[1 + index]) : colour.substr(1 + 2 * index, 2), nullptr, 16);
    };
    std::string result = "#";
    for (std::size_t index = 0; index < 3; ++index)
        result += fmt::format(
            "{:02x}", std::clamp(std::lround(std::lerp(channel(from, index), channel(to, index), share)), 0L, 255L));
    return result;
}

} // namespace

Template::Template(const Template& outer, const Json::Value& parameters)
    : sources_(outer.sources_), parameters_(parameters), outer_(&outer), depth_(outer.depth_ + 1) {
    require(depth_ < kDeepestNesting, "a fragment or parameter refers to itself");
}

std::string Template::fill(std::string_view text) const {
    std::string result;
    for (auto at = text.find("{{"); at != npos; at = text.find("{{")) {
        result += text.substr(0, at);
        text.remove_prefix(at);
        const auto tag = takeTag(text);
        if (tag.starts_with('#') || tag.starts_with('^')) {
            const auto section = takeSection(text, tag.substr(1));
            // A dropped section is never filled, so unknown parameters inside it do not throw.
            if (isSet(std::string(tag.substr(1))) == tag.starts_with('#'))
                result += fill(section);
        } else if (tag.starts_with('>')) {
            result += include(fill(tag.substr(1)));
        } else if (tag.starts_with('&')) {
            result += dataAddress(include(fill(tag.substr(1))));
        } else {
            // The tag's own tags are filled first, so with n = 2 the tag {{size{{n}}}} looks up
            // size2.
            result += substitute(fill(tag));
        }
    }
    return result += text;
}

const Json::Value* Template::parameter(const std::string& name) const {
    const Json::Value& value = parameters_[name];
    // A null counts as missing and lets an outer value through.
    if (!value.isNull())
        return &value;
    return outer_ ? outer_->parameter(name) : nullptr;
}

std::optional<std::string> Template::lookUp(const std::string& name) const {
    const Json::Value* given = parameter(name);
    const Json::Value& value = given ? *given : sources_.palette()[name];
    if (value.isNull())
        return std::nullopt;
    if (value.type() == Json::realValue)
        return numberText(value.asDouble());
    require(!value.isArray() && !value.isObject(), "the parameter {} is not a text or a number", name);
    // The text is filled from this Template, not from the one that was given it, so inner
    // parameters can change what an outer one yields. The extra level is what stops a parameter
    // that names itself.
    return sources_.colour(Template(*this, Json::Value::nullSingleton()).fill(value.asString()));
}

// Looks at the raw value: the palette is ignored, tags are not filled, and the number 0 counts as
// set.
bool Template::isSet(const std::string& name) const {
    const Json::Value* value = parameter(name);
    // NOLINTNEXTLINE(readability-container-size-empty): a JSON text is never empty()
    return value && *value != false && *value != "" && *value != "false";
}

std::string Template::include(std::string_view tag) const {
    const auto words = wordsOf(tag);
    require(!words.empty(), "an include names no fragment");
    Json::Value own;
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        // The tag was filled before it was split, so a value with blanks needs quotes around it.
        // Only the first "=" separates, so a value may hold more.
        const auto equals = word->find('=');
        require(equals != npos, "\"{}\" is not name=value", *word);
        own[word->substr(0, equals)] = word->substr(equals + 1);
    }
    const std::string& fragment = sources_.text("pictures/" + words[0]);
    return within(words[0], [&] { return Template(*this, own).fill(fragment); });
}

std::string Template::compute(std::string_view expression) const {
    return numberText(evaluate(expression, [&](const std::string& name) { return parseNumber(substitute(name)); }));
}

std::string Template::substitute(std::string_view tag) const {
    auto bar = tag.find('|');
    const std::string name(trimmed(tag.substr(0, bar)));
    auto value = name.starts_with('=')   ? compute(trimmed(tag.substr(1, bar - 1)))
                 : name.starts_with('$') ? sources_.colour(name)
                                         : lookUp(name);
    while (bar != npos) {
        tag.remove_prefix(bar + 1);
        bar = tag.find('|');
        const auto words = wordsOf(tag.substr(0, bar));
        require(words.size() >= 2, "the filter \"{}\" needs a value", tag);
        // Filters run left to right, and those before a default are skipped while there is no
        // value: darken and then default leaves the default as it is, default and then darken
        // darkens it.
        if (words[0] == "default")
            value = value ? *value : sources_.colour(words[1]);
        else if (value)
            value = filter(*value, words);
    }
    require(value.has_value(), "there is no parameter {}", name);
    return *value;
}

std::string Template::filter(const std::string& value, const std::vector<std::string>& words) const {
    const std::string& name = words[0];
    if (name == "darken" || name == "lighten")
        return mixed(value, name == "darken" ? "#000" : "#fff", parseNumber(words[1]));
    if (name == "mix" && words.size() == 3)
        return mixed(value, sources_.colour(words[1]), parseNumber(words[2]));
    // pad 3 turns "7" into "007"; longer values stay whole.
    if (name == "pad")
        return fmt::format("{:0>{}}", value, static_cast<int>(parseNumber(words[1])));
    fail("there is no filter {}", name);
}

} // namespace pack
