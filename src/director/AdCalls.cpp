/*
 * Looks the service up afresh on each call and caches nothing.
 */
#include "director/AdCalls.h"

#include "platform/Engine.h"

AdCalls* adCalls(const bc::Engine& engine) { return engine.service<AdCalls>(); }
