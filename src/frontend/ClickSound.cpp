/*
 * Looks the source up on each call, so the scripts keep no reference to it.
 */
#include "frontend/ClickSound.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"

void playOnOwnSource(const bc::Component& script, const std::string& clip, float volume) {
    if (auto* source = script.gameObject().getComponent<bc::AudioSource>()) source->playOneShot(clip, volume);
}
