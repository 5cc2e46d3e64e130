/*
 * Stepping and clearing physics both leave all state unchanged.
 */
#include "platform/Physics.h"

namespace bc {

// The void cast only counts as a use of engine_.
void Physics::fixedStep(float) { (void)engine_; }
void Physics::clear() {}

}  // namespace bc
