/*
 * Turns a layout file into a node tree. The parsed file is cached and shared; each read then runs
 * a Reading, which builds the nodes depth first, collects members, buttons and timeline targets on
 * the way, attaches the timelines and finally binds. A nested layout gets a Reading of its own, so
 * its names and buttons are bound to its own root and not to the outer one.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/core/Service.h"
#include "engine/layout/NodeFactory.h"
#include "engine/layout/Timelines.h"
#include "engine/storage/JsonFile.h"

namespace eng {
namespace {

/// Deeper nesting of layouts than this can only be a layout that contains itself.
constexpr int kDeepestNesting = 8;

/// A file as read once for all its copies.
struct Parsed {
    Parsed(Json::Value read, std::shared_ptr<const Timelines::Script> script)
        : description(std::move(read)), timelines(std::move(script)) {}
    // A copy's `nodes` would still point into the description it was copied from.
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    // Must stay declared before `nodes`, which is initialised from it.
    const Json::Value description;
    const std::shared_ptr<const Timelines::Script> timelines;
    /// Points into `description`.
    const layout::Description nodes{description};
};

struct Shared {
    std::function<void(const std::string&, Node&)> translate;
    std::map<std::string, std::shared_ptr<const Parsed>> parsed;
};

// A failed load leaves the entry null, so the next read tries the file again.
std::shared_ptr<const Parsed> parsedLayout(const std::string& file) {
    auto& cached = service<Shared>().parsed[file];
    if (!cached)
        if (auto root = json::load(file)) {
            // Compiled first, since the next line moves the description away.
            auto timelines = Timelines::compile((*root)["timelines"]);
            cached = std::make_shared<const Parsed>(std::move(*root), std::move(timelines));
        }
    return cached;
}

} // namespace

/// The state of reading one file.
class LayoutReader::Reading {
public:
    Reading(const LayoutReader& reader, std::string file, int depth)
        : reader_(reader), file_(std::move(file)), depth_(depth) {}

    Ref<Node> read() {
        // This shared pointer keeps the description alive to the end, even if the cache is dropped
        // meanwhile.
        const auto parsed = parsedLayout(file_);
        if (!parsed)
            return nullptr;
        const Json::Value& description = parsed->description;
        Ref<Node> root;
        try {
            root = build(parsed->nodes, "layer");
            if (!root)
                return nullptr;
            // Assigned, not emplaced, so "root" means the root even if some node took that name.
            targets_["root"] = root;
            root->setTimelines(makeRef<Timelines>(*root, file_, *parsed->timelines, targets_));
            if (description.isMember("autoplay"))
                root->play(description["autoplay"].asString());
        } catch (const Json::Exception& error) {
            json::reportDamaged(file_, error.what());
            return nullptr;
        }
        // A root that is no Layer gives null here; translation and the owner still get their turn.
        bind(dynamic_cast<Layer*>(root.get()));
        return root;
    }

private:
    Ref<Node> make(const std::string& type, const layout::Description& description) {
        if (type == "layout") {
            // The outermost file has depth 0, so files at depths 0 to 8 are read. The throw is
            // caught by the read() of this level, so only the layout at depth 8 fails, and its
            // parent puts an empty node in its place.
            if (depth_ >= kDeepestNesting)
                throw Json::RuntimeError("layouts are nested too deeply");
            const Ref<Node> nested = Reading(reader_, description["file"].asString(), depth_ + 1).read();
            return nested ? nested : makeRef<Node>();
        }
        // A registered class takes precedence over the type; otherwise the type alone decides what
        // is made.
        const auto loader = reader_.loaders_.find(description["class"].asString());
        Ref<Node> node =
            loader == reader_.loaders_.end() ? layout::makeNode(type, description) : Ref<Node>(loader->second());
        // Without a size of its own a layer scales, turns and is anchored about its origin, as an effect or a unit
        // needs.
        if (node && (type == "layer" || type == "menu"))
            node->setSize({});
        return node;
    }

    Ref<Node> build(const layout::Description& description, const char* defaultType) {
        description.requireObject();
        Ref<Node> node = make(description.get("type", defaultType).asString(), description);
        if (!node)
            return nullptr;
        layout::applyCommonKeys(*node, description);
        if (description.has("member")) {
            members_.emplace_back(node->name(), node);
            // The first node to take a name stays its target, while members_ keeps every one.
            targets_.emplace(node->name(), node);
        }
        if (description.has("id"))
            targets_.emplace(description["id"].asString(), node);
        if (auto* button = dynamic_cast<Button*>(node.get()))
            buttons_.emplace_back(button);
        for (const layout::Description& child : description.children())
            node->addChild(build(child, "node"));
        return node;
    }

    // Translation comes first, so that bound code finds the translated nodes; onLoaded() comes
    // last, when root and owner have both bound. Nested layouts have finished all of this before
    // the outer one starts.
    void bind(Layer* root) {
        if (const auto& translate = service<Shared>().translate)
            for (const auto& [name, node] : members_)
                translate(name, *node);
        Binder binder(file_, members_, buttons_);
        if (root)
            root->bind(binder);
        // Only the outermost file is offered to the owner.
        if (reader_.owner_ && depth_ == 0)
            reader_.owner_(binder);
        if (root)
            root->onLoaded();
    }

    const LayoutReader& reader_;
    std::string file_;
    int depth_;
    Binder::Members members_;
    std::vector<Ref<Button>> buttons_;
    // Plain pointers: the tree under the root keeps the nodes alive.
    std::map<std::string, Node*> targets_;
};

LayoutReader& LayoutReader::loader(const std::string& className, Loader loader) {
    loaders_[className] = std::move(loader);
    return *this;
}

LayoutReader& LayoutReader::owner(std::function<void(Binder&)> bind) {
    owner_ = std::move(bind);
    return *this;
}

Node* LayoutReader::read(const std::string& file) const {
    const Ref<Node> root = Reading(*this, file, 0).read();
    // The local reference ends with this function; the pool's keeps the root alive for the caller.
    ReleasePool::add(root.get());
    return root;
}

void LayoutReader::setTranslator(std::function<void(const std::string&, Node&)> translate) {
    service<Shared>().translate = std::move(translate);
}

// Layouts being read keep their own share of the parsed file, so they can finish.
void LayoutReader::dropCache() {
    service<Shared>().parsed.clear();
}

} // namespace eng
