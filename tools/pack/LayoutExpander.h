#pragma once

#include "tools/pack/Plan.h"
#include "tools/pack/Sources.h"

namespace pack {

/// Replaces the styles, pieces, repeats and palette names of layouts with plain nodes.
class LayoutExpander {
public:
    /// Reads the styles and pieces; what is wrong with them is noted in the plan.
    LayoutExpander(const Sources& sources, Plan& plan);

    [[nodiscard]] Json::Value expand(const Json::Value& root) const;

private:
    /// The parameters in force, and how many pieces deep the node stands.
    struct Scope {
        Json::Value parameters;
        int depth = 0;
    };

    void appendChild(Json::Value& parent, Json::Value child, const Scope& scope) const;
    [[nodiscard]] Json::Value expandNode(Json::Value node, const Scope& scope) const;
    [[nodiscard]] Json::Value expandPiece(Json::Value use, const Scope& scope) const;
    [[nodiscard]] Json::Value styled(Json::Value node, int depth) const;
    [[nodiscard]] Json::Value filled(const Json::Value& value, const Scope& scope) const;

    const Sources& sources_;
    Json::Value styles_;
    Json::Value pieces_;
};

} // namespace pack
