/*
 * Parses each particle file into an Emitter that all its systems share, then simulates each system
 * on its own. Each tick, advance() moves the particles that are out, emits the ones that have
 * fallen due, drops those past their life and may remove the node. draw() derives size and colour
 * from age, so neither is stored as it changes. Places are relative to the node, and so are
 * corrected when it moves.
 */
#include "engine/effects/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/render/Canvas.h"
#include "engine/storage/JsonFile.h"

namespace eng {

/// A particle file. Each Vec2 that is no direction holds a range: the least and the most.
struct Emitter {
    std::string image;
    Blend blend;
    float delay = 0;
    float duration = 0;
    float rate = 0;
    int burst = 0;
    Vec2 life, speed, angle, radius, size, spin;
    // When absent, a particle keeps the size it started with.
    std::optional<Vec2> endSize;
    Vec2 area;
    Vec2 gravity;
    float drag = 0;
    std::vector<Color> colors;
    // When absent, a particle fades to its own starting colour without alpha.
    std::optional<Color> endColor;
};

struct Particles::Particle {
    Vec2 place;
    Vec2 velocity;
    float age, life;
    float startSize, endSize;
    // In degrees, and degrees per second.
    float turn, spin;
    Color startColor, endColor;
};

namespace {

// A limit for each system, not for all of them together.
constexpr std::size_t kMostParticles = 1000;

struct Shared {
    // By file name. A file that failed to load leaves a null entry, so the next system tries it
    // again.
    std::map<std::string, std::shared_ptr<const Emitter>> emitters;
    /// Apart from the game's generator, so that decoration never changes how a battle goes.
    Random random{1};
};

Emitter parseEmitter(const Json::Value& from) {
    Emitter emitter{.image = from["image"].asString(),
                    .blend = json::choice<Blend>(from["blend"], {{"add", kAdditiveBlend}, {"normal", kNormalBlend}}),
                    .delay = json::number(from["delay"]),
                    .duration = json::number(from["duration"]),
                    .rate = json::number(from["rate"]),
                    .burst = from["burst"].asInt(),
                    .life = json::pair(from["life"], {1, 1}),
                    .speed = json::pair(from["speed"]),
                    .angle = json::pair(from["angle"], {0, 360}),
                    .radius = json::pair(from["radius"]),
                    .size = json::pair(from["size"], {24, 24}),
                    .spin = json::pair(from["spin"]),
                    .area = json::pair(from["area"]),
                    .gravity = json::pair(from["gravity"]),
                    .drag = json::number(from["drag"])};
    if (from.isMember("endSize"))
        emitter.endSize = json::pair(from["endSize"]);
    if (from.isMember("endColor"))
        emitter.endColor = json::color(from["endColor"]);
    for (const Json::Value& color : from["colors"])
        emitter.colors.push_back(json::color(color));
    // emit() picks an index below the number of colours, so a parsed emitter needs at least one.
    if (emitter.colors.empty())
        emitter.colors.push_back(kWhite);
    return emitter;
}

std::shared_ptr<const Emitter> loadEmitter(const std::string& file) {
    auto& cached = service<Shared>().emitters[file];
    if (cached)
        return cached;
    try {
        if (const auto root = file.empty() ? std::nullopt : json::load(file))
            return cached = std::make_shared<const Emitter>(parseEmitter(*root));
    } catch (const Json::Exception& error) {
        json::reportDamaged(file, error.what());
    }
    // With no rate, burst or duration, this one ends at the first tick of any length and never
    // reaches the choice of a colour, though it has none.
    return std::make_shared<const Emitter>();
}

} // namespace

Particles::Particles(const std::string& file)
    : emitter_(loadEmitter(file)), picture_(pictures().get(emitter_->image)), blend_(emitter_->blend) {}

Particles::~Particles() = default;

Particles* Particles::createOneShot(const std::string& file) {
    auto* particles = create(file);
    particles->setRemovesWhenFinished(true);
    return particles;
}

// The delay and the burst come round again. Particles that are out stay, and so does the fraction
// in owed_.
void Particles::restart() {
    age_ = 0;
    emitting_ = true;
}

int Particles::count() const {
    return static_cast<int>(particles_.size());
}

void Particles::onEnter() {
    // Travel from before the node entered must not shift particles at the first tick.
    lastPosition_ = position();
    schedule(&Particles::advance);
}

void Particles::emit(int count) {
    const Emitter& emitter = *emitter_;
    Random& dice = service<Shared>().random;
    const auto pick = [&dice](Vec2 range) { return dice.between(range.x, range.y); };
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        // One direction serves both the radius and the velocity, so particles start on a ring and
        // fly straight outwards, or inwards at a negative speed.
        const Vec2 direction = Vec2::ofAngle(radians(pick(emitter.angle)));
        const Vec2 scatter{pick({-0.5F, 0.5F}) * emitter.area.x, pick({-0.5F, 0.5F}) * emitter.area.y};
        const float size = pick(emitter.size);
        const Color color =
            emitter.colors[static_cast<std::size_t>(dice.below(static_cast<int>(emitter.colors.size())))];
        particles_.push_back({.place = scatter + direction * pick(emitter.radius),
                              .velocity = direction * pick(emitter.speed),
                              .age = 0,
                              .life = pick(emitter.life),
                              .startSize = size,
                              .endSize = emitter.endSize ? pick(*emitter.endSize) : size,
                              .turn = emitter.spin == Vec2() ? 0 : pick({0, 360}),
                              .spin = pick(emitter.spin),
                              .startColor = color,
                              .endColor = emitter.endColor.value_or(color.withAlpha(0))});
    }
}

void Particles::advance(float seconds) {
    const Emitter& emitter = *emitter_;
    // The old position seen from the node's new place; adding it leaves particles where they were.
    // A plain node anchored at its origin that goes from (100, 0) to (110, 0) shifts them by (-10,
    // 0).
    const Vec2 leftBehind = position() == lastPosition_ ? Vec2() : toParent().inverse().apply(lastPosition_);
    lastPosition_ = position();
    // Drag is the share of speed lost in a second, whatever the tick length: at 0.5, two ticks of
    // half a second each keep 0.71, together 0.5. The clamp keeps the base above zero when drag is
    // 1 or more.
    const float keptSpeed = std::pow(std::clamp(1 - emitter.drag, 1e-4F, 1.F), seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + emitter.gravity * seconds) * keptSpeed;
        particle.place += particle.velocity * seconds + leftBehind;
        particle.turn += particle.spin * seconds;
    }

    // Read before age_ grows, so that the burst comes just once, in the tick that passes the
    // delay. With no delay that is the first tick.
    const bool starting = age_ <= emitter.delay;
    age_ += seconds;
    if (emitting_ && age_ > emitter.delay) {
        // Fractions carry over: 50 a second at 1/60 s owes 0.83 and emits none, then owes 1.67,
        // emits one and keeps 0.67.
        owed_ += emitter.rate * seconds + (starting ? static_cast<float>(emitter.burst) : 0);
        const float whole = std::floor(owed_);
        emit(static_cast<int>(std::min(whole, static_cast<float>(kMostParticles))));
        // The whole part goes even if emit() stopped at the limit, so no backlog bursts out later.
        owed_ -= whole;
        // A negative duration never ends; zero emits in a single tick.
        emitting_ = emitter.duration < 0 || age_ < emitter.delay + emitter.duration;
    }
    // Comes after emit(), so a particle picked with no life goes too, and draw() never divides by
    // zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Kept last, since leaving the parent may destroy this node.
    if (!emitting_ && particles_.empty() && removesWhenFinished_)
        removeFromParent();
}

void Particles::draw(Canvas& canvas, const Pen& pen) {
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The picture's horizontal axis, turned and scaled; the transform uses it and its
        // perpendicular on a unit square centred on the particle.
        const Vec2 axis = Vec2::ofAngle(-radians(particle.turn)) * mix(particle.startSize, particle.endSize, t);
        canvas.draw({pen.transform * Transform{axis.x, axis.y, -axis.y, axis.x, particle.place},
                     pen.tint * mix(particle.startColor, particle.endColor, t)},
                    picture_, {-0.5F, -0.5F, 1, 1}, blend_);
    }
}

} // namespace eng
