#pragma once

#include "base/AES.h"
#include "tools/pack/Plan.h"
#include "tools/pack/Sources.h"

namespace pack {

struct Keys {
    kx::AES table;
    kx::AES texture;
};

// Each stage adds the files that one kind of source becomes. A stage that names other files checks them against what
// the plan already holds, so the stages run in this order.

void planPictures(const Sources& sources, const Keys& keys, Plan& plan);
void planSounds(const Sources& sources, Plan& plan);
void planParticles(const Sources& sources, Plan& plan);
void planLayouts(const Sources& sources, Plan& plan);
void planShapes(const Sources& sources, Plan& plan);
void planTablesAndTexts(const Sources& sources, const Keys& keys, Plan& plan);
/// Adds no file: checks that every chapter, stage, monster, pet, material and arena item of the tables has its
/// pictures.
void checkCatalogue(const Sources& sources, Plan& plan);

} // namespace pack
