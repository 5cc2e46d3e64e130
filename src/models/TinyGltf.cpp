// The one translation unit that holds the glTF reader's implementation
// (the system's header, on the system's nlohmann-json and stb_image).
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#include "models/Gltf.h"
