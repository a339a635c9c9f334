#pragma once

#include "tools/pack/Errors.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// Bytes that are slow to make, and so are cached.
struct Ingredient {
    std::string source;                ///< Whom to blame when `make` throws.
    std::string key;                   ///< A digest of all that the bytes depend on.
    std::function<std::string()> make; ///< Called on any thread.
};

/// One file of the pack.
struct Product {
    using Assembler = std::function<std::string(const std::vector<std::string>& ingredients)>;

    std::string source;
    std::vector<Ingredient> ingredients;
    std::string recipe; ///< All that the file depends on besides its ingredients.
    Assembler assemble; ///< Called on any thread. Without it, the file is its first ingredient.
};

/// What the pack is to hold, and what is wrong with its sources.
class Plan {
public:
    /// Throws when the name is taken or leads out of the pack.
    void add(const std::string& name, Product product);
    void addBytes(const std::string& name, const std::string& source, const std::string& bytes);
    /// Notes a frame of the sheet with that `.plist` name.
    void addFrame(const std::string& sheet, const std::string& frame);

    [[nodiscard]] bool has(const std::string& name) const { return products_.contains(name); }
    [[nodiscard]] bool hasFrame(const std::string& sheet, const std::string& frame) const;
    [[nodiscard]] bool hasFrameInAnySheet(const std::string& frame) const;
    [[nodiscard]] const std::map<std::string, Product>& products() const { return products_; }
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

    /// Calls `work` for each source. What it throws is noted against that source, so one run reports every bad file.
    void forEach(const std::vector<std::string>& sources, const std::function<void(const std::string&)>& work);

private:
    std::map<std::string, Product> products_;
    std::map<std::string, std::set<std::string>> sheetsByFrame_;
    std::vector<std::string> errors_;
};

std::string digestOf(std::string_view bytes);

} // namespace pack
