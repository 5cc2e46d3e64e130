#pragma once
// Who in the scenes is drawn as which model: the story's people, their dog
// and the cars, found by the names the scene builders give them. The shape
// that stood for them (a capsule, the car's boxes) is what the model
// replaces.
#include <string>

namespace bc {
class GameObject;
}

namespace bc::models {

// The model for the object that carries a person's or a car's primitive
// shape (the shape's own object, or the "... body" or "... (mesh)" child),
// or nullptr.
const char* modelFor(const GameObject& shapeCarrier);

// The object whose Animator and position drive the model: the person
// itself when the shape sits on a "... body" or "... (mesh)" child.
const GameObject& castMember(const GameObject& shapeCarrier);

}  // namespace bc::models
