#pragma once
// A model as the game holds it after loading: triangle meshes with vertex
// colours, a node tree, skins and keyframed clips, all in engine space
// (left-handed, +Y up, +Z forward, metres).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace bc::models {

// The most joint matrices one draw of a model takes (the vertex shader's
// palette): a skin's joints plus one per rigidly attached mesh.
inline constexpr int kMaxPaletteSize = 40;

struct Node {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 translation{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    int mesh = -1;
    int skin = -1;
};

// One drawable piece: every vertex is bound to up to four entries of the
// model's palette (skinned meshes by their skin, rigid ones to the palette
// entry of their node with weight 1).
struct MeshPart {
    std::vector<Vec3> positions;
    std::vector<glm::vec4> colors;  // linear 0..1; alpha below 1 (of a blending material) blends
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
    std::string material;  // "paint" takes the instance's colour, "light" is unlit
};

// A palette entry: the node whose world matrix moves it and the inverse
// bind matrix that brings the mesh into that node's space.
struct PaletteEntry {
    int node = -1;
    glm::mat4 inverseBind{1.0f};
};

enum class Path : std::uint8_t { Translation, Rotation, Scale };
enum class Interpolation : std::uint8_t { Linear, Step };

struct Channel {
    int node = -1;
    Path path = Path::Rotation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<glm::vec4> values;  // xyz, or a quaternion as xyzw
};

struct Clip {
    std::string name;
    float duration = 0.0f;
    std::vector<Channel> channels;
};

struct Model {
    std::string name;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<MeshPart> parts;
    std::vector<PaletteEntry> palette;
    std::vector<Clip> clips;
    Vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of the bind pose, in model space

    int findNode(const std::string& nodeName) const;
    const Clip* findClip(const std::string& clipName) const;
    Vec3 size() const { return boundsMax - boundsMin; }
};

// A stand-in for a model that could not be loaded: a magenta box of the
// given size standing on the ground, so the gap is visible rather than
// silent.
Model standInModel(const std::string& name, Vec3 size);

}  // namespace bc::models
