/*
 * Keeps a flag and a start time that isPlaying() checks against game time, so nothing runs per
 * frame.
 */
#include "platform/ParticleEffect.h"

#include "platform/Engine.h"

namespace bc {

void ParticleEffect::inspect(FieldList& in) {
    in.field("duration", duration_);
    in.field("loop", loop_);
    in.field("playOnAwake", playOnAwake_);
    in.field("playCount", playCount_);
}

void ParticleEffect::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = engine().time().time;
    ++playCount_;
}

bool ParticleEffect::isPlaying() const {
    // Without loop, a start at 5 with duration 1 gives false from 6 on, though playing_ stays
    // true.
    return playing_ && (loop_ || engine().time().time < startedAt_ + duration_);
}

void ParticleEffect::onEnable() {
    if (playOnAwake_) play();
}

}  // namespace bc
