#pragma once

#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace eng {

struct Emitter;

/// Emits particles from its position, as a particle file describes. Particles that are out stay behind when it moves.
class Particles : public Node {
public:
    explicit Particles(const std::string& file = {});
    ~Particles() override;
    /// Never null: a missing or damaged file gives a system that is finished at once.
    static Particles* create(const std::string& file) { return eng::create<Particles>(file); }
    /// One that removes itself when it has finished.
    static Particles* createOneShot(const std::string& file);

    void setPicture(Picture picture) { picture_ = std::move(picture); }
    void setBlend(Blend blend) { blend_ = blend; }
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
    /// Emits no more; the particles that are out live on.
    void stop() { emitting_ = false; }
    void restart();
    [[nodiscard]] int count() const;

protected:
    void onEnter() override;
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Particle;

    void advance(float seconds);
    void emit(int count);

    std::shared_ptr<const Emitter> emitter_;
    std::vector<Particle> particles_;
    Picture picture_;
    Blend blend_;
    Vec2 lastPosition_;
    float age_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace eng
