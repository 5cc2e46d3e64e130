/*
 * Reads a glTF file into a Model that owns all its data. loadModel lets tinygltf parse the file,
 * then Reader copies nodes, skins, meshes and clips across in that order, mirroring them into
 * engine space, and computeBounds measures the rest pose. Skins and rigid meshes share one palette
 * of joint matrices, which vertices index by byte. The helpers at the top check accessors and
 * decode their numbers. A fault anywhere throws through fail and ends as one error text and an
 * empty result.
 */
#include "models/ModelLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "models/Gltf.h"
#include "models/ModelSpace.h"

namespace bc::models {
namespace {

// A fault in the file: caught once at the top and turned into the error line.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it may end a function that returns a value, as indexAt does, and code after a
// failed check may rely on the check having held.
[[noreturn]] void fail(const std::string& why) { throw BadFile(why); }

// The bytes of an accessor, checked against its view and buffer.
struct AccessorBytes {
    // Points into the parsed file's buffer and owns nothing, so it is good only while that
    // tinygltf model lives.
    const unsigned char* data = nullptr;
    std::size_t count = 0, stride = 0;
    int componentType = 0, components = 0;
    bool normalized = false;
};

// Gives the size in bytes, or 0 for a type this reader does not know, which accessorBytes turns
// into a failure.
int componentSize(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    }
    return 0;
}

// Follows accessor to view to buffer, checking each index before it is used. The what text names
// the data in the error message. Once this returns, elements 0 to count - 1 can be read without
// further bounds checks.
AccessorBytes accessorBytes(const tinygltf::Model& m, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) fail(std::string(what) + ": no such accessor");
    const tinygltf::Accessor& a = m.accessors[index];
    if (a.sparse.isSparse) fail(std::string(what) + ": sparse accessors are not read");
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size()))
        fail(std::string(what) + ": accessor without a buffer view");
    const tinygltf::BufferView& v = m.bufferViews[a.bufferView];
    if (v.buffer < 0 || v.buffer >= static_cast<int>(m.buffers.size())) fail(std::string(what) + ": missing buffer");
    const tinygltf::Buffer& b = m.buffers[v.buffer];
    AccessorBytes r;
    r.componentType = a.componentType;
    r.components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    const int size = componentSize(a.componentType);
    if (size == 0 || r.components <= 0) fail(std::string(what) + ": unknown component type");
    const std::size_t element = static_cast<std::size_t>(size) * static_cast<std::size_t>(r.components);
    // A view stride of 0 means tightly packed, so the step is the element's own size; interleaved
    // vertices give a larger one.
    r.stride = v.byteStride ? v.byteStride : element;
    r.count = a.count;
    r.normalized = a.normalized;
    const std::size_t begin = v.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three float vec3s at offset 12
    // with stride 24 need 12 + 24 * 2 + 12 = 72 bytes of the view. An empty accessor needs none,
    // and the separate case keeps count - 1 from wrapping.
    const std::size_t needed = r.count ? a.byteOffset + r.stride * (r.count - 1) + element : 0;
    if (needed > v.byteLength || v.byteOffset + v.byteLength > b.data.size() || begin > b.data.size())
        fail(std::string(what) + ": accessor runs past the end of its buffer");
    r.data = b.data.data() + begin;
    return r;
}

// Component c of element i as a float (normalized integers to 0..1).
float component(const AccessorBytes& a, std::size_t i, int c) {
    // The caller keeps i below count and c below components. Values wider than a byte are copied
    // out with memcpy because a stride or offset may leave them unaligned.
    const unsigned char* p = a.data + i * a.stride;
    switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, p + 4 * c, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return a.normalized ? p[c] / 255.0f : p[c];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t s;
            std::memcpy(&s, p + 2 * c, 2);
            return a.normalized ? s / 65535.0f : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t u;
            std::memcpy(&u, p + 4 * c, 4);
            return static_cast<float>(u);
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto s = static_cast<std::int8_t>(p[c]);
            // Signed integers map to -1..1. The range is lopsided, so -128 / 127 would give -1.008
            // and is held at -1; the 16-bit case does the same.
            return a.normalized ? std::max(s / 127.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t s;
            std::memcpy(&s, p + 2 * c, 2);
            return a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
        }
    }
    return 0.0f;
}

// Kept apart from component because a float holds whole numbers exactly only up to 16777216, and
// larger 32-bit indices would be rounded.
std::uint32_t indexAt(const AccessorBytes& a, std::size_t i) {
    const unsigned char* p = a.data + i * a.stride;
    switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[0];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t s;
            std::memcpy(&s, p, 2);
            return s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t u;
            std::memcpy(&u, p, 4);
            return u;
        }
    }
    fail("indices: not an unsigned integer type");
}

// Components the accessor lacks keep their value from fill: a vec3 colour read with a fill of ones
// gets alpha 1. Anything past the fourth component is ignored.
glm::vec4 element(const AccessorBytes& a, std::size_t i, glm::vec4 fill) {
    for (int c = 0; c < std::min(a.components, 4); ++c) fill[c] = component(a, i, c);
    return fill;
}

// Gives the accessor index, or -1 when the primitive has no such attribute.
int attribute(const tinygltf::Primitive& p, const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// The image texel nearest to a texture coordinate, as linear colour.
glm::vec4 texel(const tinygltf::Image& image, glm::vec2 uv) {
    // White is the neutral answer for an image that cannot be sampled, since the caller multiplies
    // by it. Only 8-bit images with at least three channels are read.
    if (image.width <= 0 || image.height <= 0 || image.component < 3 || image.bits != 8) return glm::vec4(1.0f);
    if (image.image.size() < static_cast<std::size_t>(image.width) * image.height * image.component) return glm::vec4(1.0f);
    // Coordinates repeat: u = -0.25 becomes 0.75, which in an image 4 wide is column 3. The clamp
    // below catches a tiny negative u whose fraction rounds up to 1.
    const float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
    const int x = std::clamp(static_cast<int>(u * image.width), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(v * image.height), 0, image.height - 1);
    const unsigned char* p = &image.image[(static_cast<std::size_t>(y) * image.width + x) * image.component];
    // A power of 2.2 approximates the sRGB curve, so byte 128 becomes about 0.22. Alpha is not
    // gamma coded and is only scaled.
    auto linear = [](unsigned char c) { return std::pow(c / 255.0f, 2.2f); };
    return {linear(p[0]), linear(p[1]), linear(p[2]), image.component == 4 ? p[3] / 255.0f : 1.0f};
}

// Null when there is no material, no base colour texture or no valid image behind it; the vertex
// colours then stand without a texture.
const tinygltf::Image* baseColorImage(const tinygltf::Model& m, const tinygltf::Material* material) {
    if (!material) return nullptr;
    const int t = material->pbrMetallicRoughness.baseColorTexture.index;
    if (t < 0 || t >= static_cast<int>(m.textures.size())) return nullptr;
    const int source = m.textures[t].source;
    if (source < 0 || source >= static_cast<int>(m.images.size())) return nullptr;
    return &m.images[source];
}

// Carries one file's data across; it keeps references to both models, so they must outlive it, and
// serves for a single read.
class Reader {
public:
    Reader(const tinygltf::Model& in, Model& out) : in_(in), out_(out) {}

    // The order matters. Skins need the nodes to check their joints, and skinned meshes need each
    // skin's place in the palette. Rigid meshes add their entries after the skins, so the
    // palette's size can be judged only once the meshes are done.
    void read() {
        readNodes();
        readSkins();
        // Meshes are read per node, not per mesh: one used by two nodes yields separate parts,
        // each bound to its own node or skin.
        for (std::size_t n = 0; n < in_.nodes.size(); ++n)
            if (in_.nodes[n].mesh >= 0) readMesh(static_cast<int>(n));
        if (out_.palette.size() > static_cast<std::size_t>(kMaxPaletteSize))
            fail("needs " + std::to_string(out_.palette.size()) + " joint matrices, the shader takes " +
                 std::to_string(kMaxPaletteSize));
        for (const tinygltf::Animation& a : in_.animations) readClip(a);
    }

private:
    void readNodes() {
        const int count = static_cast<int>(in_.nodes.size());
        // Sized before the loop because a node may name a child further down the list, whose
        // parent is then written ahead of its own turn.
        out_.nodes.resize(in_.nodes.size());
        for (int n = 0; n < count; ++n) {
            const tinygltf::Node& src = in_.nodes[n];
            Node& node = out_.nodes[n];
            node.name = src.name;
            node.mesh = src.mesh;
            node.skin = src.skin;
            // An index of -1 means no mesh or no skin and passes; only indices past the end fail.
            if (src.mesh >= static_cast<int>(in_.meshes.size())) fail("node " + std::to_string(n) + ": no such mesh");
            if (src.skin >= static_cast<int>(in_.skins.size())) fail("node " + std::to_string(n) + ": no such skin");
            readTransform(src, node);
            for (int c : src.children) {
                if (c < 0 || c >= count) fail("node " + std::to_string(n) + ": child out of range");
                // A single parent for each node is what makes the upward walk below well defined.
                if (out_.nodes[c].parent >= 0 || c == n) fail("node " + std::to_string(c) + " has two parents");
                out_.nodes[c].parent = n;
                node.children.push_back(c);
            }
        }
        for (int n = 0; n < count; ++n) {
            int steps = 0;
            // In a tree the way up has fewer steps than there are nodes. If two nodes are each
            // other's parent, the third step exceeds the count of 2 and the file is refused;
            // without the limit the walk would never end.
            for (int p = out_.nodes[n].parent; p >= 0; p = out_.nodes[p].parent)
                if (++steps > count) fail("the node tree has a cycle");
            // Every node without a parent becomes a root, whatever scenes the file lists.
            if (out_.nodes[n].parent < 0) out_.roots.push_back(n);
        }
    }

    void readTransform(const tinygltf::Node& src, Node& node) {
        if (src.matrix.size() == 16) {
            glm::mat4 m;
            // Both glTF and glm store matrices by column, so i / 4 is the column and i % 4 the
            // row: elements 12 to 14 land in m[3] as the translation.
            for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(src.matrix[i]);
            decompose(mirror(m), node.translation, node.rotation, node.scale);
            return;
        }
        // Parts the file leaves out keep Node's defaults, which together are the identity.
        if (src.translation.size() == 3)
            node.translation = mirror(Vec3(src.translation[0], src.translation[1], src.translation[2]));
        // The file stores x, y, z, w while the constructor takes w first.
        if (src.rotation.size() == 4)
            node.rotation = mirror(Quat(static_cast<float>(src.rotation[3]), static_cast<float>(src.rotation[0]),
                                        static_cast<float>(src.rotation[1]), static_cast<float>(src.rotation[2])));
        // Scale needs no mirroring: flipping an axis leaves the size along it unchanged.
        if (src.scale.size() == 3) node.scale = Vec3(src.scale[0], src.scale[1], src.scale[2]);
    }

    void readSkins() {
        for (const tinygltf::Skin& skin : in_.skins) {
            // Skins lie end to end in the palette: with skins of 19 and 8 joints the bases are 0
            // and 19, so joint 3 of the second is entry 22.
            skinBase_.push_back(static_cast<int>(out_.palette.size()));
            skinSize_.push_back(static_cast<int>(skin.joints.size()));
            // A skin without inverse bind matrices uses identities, as the format lays down.
            std::vector<glm::mat4> inverse(skin.joints.size(), glm::mat4(1.0f));
            if (skin.inverseBindMatrices >= 0) {
                AccessorBytes a = accessorBytes(in_, skin.inverseBindMatrices, "inverse bind matrices");
                if (a.components != 16 || a.count < skin.joints.size()) fail("inverse bind matrices: wrong size");
                for (std::size_t j = 0; j < skin.joints.size(); ++j)
                    for (int i = 0; i < 16; ++i) inverse[j][i / 4][i % 4] = component(a, j, i);
            }
            for (std::size_t j = 0; j < skin.joints.size(); ++j) {
                const int node = skin.joints[j];
                if (node < 0 || node >= static_cast<int>(out_.nodes.size())) fail("skin joint out of range");
                // The matrix is mirrored just as the positions and nodes are; left in file space
                // it would not undo the rest pose of its joint.
                out_.palette.push_back({node, mirror(inverse[j])});
            }
        }
    }

    void readMesh(int nodeIndex) {
        const Node& node = out_.nodes[nodeIndex];
        // Made at the first triangle primitive and shared by the node's others, so a rigid mesh
        // costs one palette entry however many materials it has, and a node with only lines costs
        // none.
        int rigidEntry = -1;
        for (const tinygltf::Primitive& p : in_.meshes[node.mesh].primitives) {
            // Mode -1 is tinygltf's mark for a mode the file did not give, which means triangles.
            if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) continue;  // lines and points are not drawn
            const int position = attribute(p, "POSITION");
            if (position < 0) fail("mesh " + std::to_string(node.mesh) + ": no POSITION");
            MeshPart part;
            readVertices(p, position, part);
            if (node.skin >= 0) {
                readSkinning(p, node.skin, part);
            } else {
                if (rigidEntry < 0) {
                    rigidEntry = static_cast<int>(out_.palette.size());
                    out_.palette.push_back({nodeIndex, glm::mat4(1.0f)});
                }
                part.joints.assign(part.positions.size(), glm::u8vec4(0));
                // Indices are bytes. Holding them at 255 stops a large one from wrapping to a
                // wrong entry until read refuses the oversized palette.
                for (auto& j : part.joints) j.x = static_cast<std::uint8_t>(std::min(rigidEntry, 255));
                part.weights.assign(part.positions.size(), glm::vec4(1, 0, 0, 0));
            }
            readIndices(p, part);
            out_.parts.push_back(std::move(part));
        }
    }

    void readVertices(const tinygltf::Primitive& p, int position, MeshPart& part) {
        AccessorBytes a = accessorBytes(in_, position, "POSITION");
        if (a.components != 3) fail("POSITION is not a vec3");
        part.positions.resize(a.count);
        for (std::size_t i = 0; i < a.count; ++i) part.positions[i] = mirror(Vec3(element(a, i, glm::vec4(0))));

        // A missing or invalid material index counts as no material: white, unnamed and opaque.
        const tinygltf::Material* material =
            p.material >= 0 && p.material < static_cast<int>(in_.materials.size()) ? &in_.materials[p.material] : nullptr;
        glm::vec4 factor(1.0f);
        if (material) {
            part.material = material->name;
            const auto& f = material->pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) factor = glm::vec4(f[0], f[1], f[2], f[3]);
        }
        // The final colour is the product of factor, vertex colour and texel: 0.5 * 0.5 * a white
        // texel gives 0.25. The texture is sampled only at the vertices, so detail between them is
        // not kept.
        part.colors.assign(a.count, factor);
        if (int color = attribute(p, "COLOR_0"); color >= 0) {
            AccessorBytes c = accessorBytes(in_, color, "COLOR_0");
            if (c.count != a.count) fail("COLOR_0 and POSITION differ in length");
            for (std::size_t i = 0; i < c.count; ++i) part.colors[i] *= element(c, i, glm::vec4(1.0f));
        }
        const tinygltf::Image* image = baseColorImage(in_, material);
        if (int uv = attribute(p, "TEXCOORD_0"); uv >= 0 && image) {
            AccessorBytes t = accessorBytes(in_, uv, "TEXCOORD_0");
            if (t.count != a.count) fail("TEXCOORD_0 and POSITION differ in length");
            for (std::size_t i = 0; i < t.count; ++i) part.colors[i] *= texel(*image, glm::vec2(element(t, i, glm::vec4(0))));
        }
        // Only a blending material is see-through: glTF ignores the alpha
        // of the others (colours scaled darker as a whole keep theirs).
        if (!material || material->alphaMode != "BLEND")
            for (glm::vec4& c : part.colors) c.a = 1.0f;
    }

    // Expects readVertices to have filled the positions, and readNodes to have checked the skin
    // index.
    void readSkinning(const tinygltf::Primitive& p, int skin, MeshPart& part) {
        const int joints = attribute(p, "JOINTS_0"), weights = attribute(p, "WEIGHTS_0");
        if (joints < 0 || weights < 0) fail("a skinned mesh without JOINTS_0 and WEIGHTS_0");
        AccessorBytes j = accessorBytes(in_, joints, "JOINTS_0");
        AccessorBytes w = accessorBytes(in_, weights, "WEIGHTS_0");
        if (j.count != part.positions.size() || w.count != part.positions.size())
            fail("JOINTS_0 or WEIGHTS_0 and POSITION differ in length");
        part.joints.resize(j.count);
        part.weights.resize(j.count);
        for (std::size_t i = 0; i < j.count; ++i) {
            glm::vec4 weight = element(w, i, glm::vec4(0));
            const float total = weight.x + weight.y + weight.z + weight.w;
            // Weights are scaled to sum to 1, or the vertex would shrink towards the origin or
            // swell: 0.5 and 0.25 become 0.67 and 0.33. A vertex with no weight at all follows its
            // first joint.
            weight = total > 0 ? weight / total : glm::vec4(1, 0, 0, 0);
            for (int c = 0; c < 4; ++c) {
                const float joint = component(j, i, std::min(c, j.components - 1));
                // Checked even for slots of zero weight, since computeBounds looks up the palette
                // for all four.
                if (joint < 0 || joint >= skinSize_[skin]) fail("a vertex names joint " + std::to_string(static_cast<int>(joint)) + " of a skin of " + std::to_string(skinSize_[skin]));
                // Turns the skin's own joint number into a palette index, with the same hold at
                // 255 as for rigid meshes.
                part.joints[i][c] = static_cast<std::uint8_t>(std::min(skinBase_[skin] + static_cast<int>(joint), 255));
            }
            part.weights[i] = weight;
        }
    }

    void readIndices(const tinygltf::Primitive& p, MeshPart& part) {
        const std::size_t vertices = part.positions.size();
        if (p.indices < 0) {
            // Without an index list the vertices are taken in order, three to a triangle.
            for (std::size_t i = 0; i < vertices; ++i) part.indices.push_back(static_cast<std::uint32_t>(i));
        } else {
            AccessorBytes a = accessorBytes(in_, p.indices, "indices");
            part.indices.resize(a.count);
            for (std::size_t i = 0; i < a.count; ++i) {
                part.indices[i] = indexAt(a, i);
                if (part.indices[i] >= vertices) fail("index " + std::to_string(part.indices[i]) + " past the " + std::to_string(vertices) + " vertices");
            }
        }
        // Drops an incomplete last triangle: 8 indices become 6.
        part.indices.resize(part.indices.size() / 3 * 3);
    }

    void readClip(const tinygltf::Animation& a) {
        Clip clip;
        // An unnamed clip is called after its place in the list, so the first is "clip 0".
        clip.name = a.name.empty() ? "clip " + std::to_string(out_.clips.size()) : a.name;
        for (const tinygltf::AnimationChannel& c : a.channels) {
            Channel channel;
            if (c.target_node < 0 || c.target_node >= static_cast<int>(out_.nodes.size())) fail("clip " + clip.name + ": channel target out of range");
            channel.node = c.target_node;
            if (c.target_path == "translation") channel.path = Path::Translation;
            else if (c.target_path == "rotation") channel.path = Path::Rotation;
            else if (c.target_path == "scale") channel.path = Path::Scale;
            else continue;  // morph weights are not used
            if (c.sampler < 0 || c.sampler >= static_cast<int>(a.samplers.size())) fail("clip " + clip.name + ": no such sampler");
            readSampler(a.samplers[c.sampler], clip.name, channel);
            // The clip lasts until the latest key of any channel; channels that end earlier do not
            // shorten it.
            if (!channel.times.empty()) clip.duration = std::max(clip.duration, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        out_.clips.push_back(std::move(clip));
    }

    // channel.path must be set before the call, as it decides the expected value type and how
    // values are mirrored.
    void readSampler(const tinygltf::AnimationSampler& s, const std::string& clip, Channel& channel) {
        AccessorBytes in = accessorBytes(in_, s.input, "clip times");
        AccessorBytes out = accessorBytes(in_, s.output, "clip values");
        const bool cubic = s.interpolation == "CUBICSPLINE";
        channel.interpolation = s.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
        // A cubic key stores an in-tangent, the value and an out-tangent. Only the middle one is
        // taken, so key 2 reads element 7, and the clip plays with straight interpolation between
        // keys.
        const std::size_t perKey = cubic ? 3 : 1;
        if (in.components != 1 || out.count != in.count * perKey) fail("clip " + clip + ": times and values differ in length");
        const int wanted = channel.path == Path::Rotation ? 4 : 3;
        if (out.components != wanted) fail("clip " + clip + ": values of the wrong type");
        float last = -1e30f;
        for (std::size_t k = 0; k < in.count; ++k) {
            const float t = component(in, k, 0);
            // Equal neighbouring times pass; only a step backwards or a time that is not finite is
            // refused.
            if (!std::isfinite(t) || t < last) fail("clip " + clip + ": key times go backwards");
            last = t;
            glm::vec4 v = element(out, k * perKey + (cubic ? 1 : 0), glm::vec4(0, 0, 0, 1));
            if (channel.path == Path::Translation) v = glm::vec4(mirror(Vec3(v)), 0);
            if (channel.path == Path::Rotation) {
                // Rotations stored as small integers are slightly off unit length, so they are
                // normalized again here.
                const Quat q = glm::normalize(mirror(Quat(v.w, v.x, v.y, v.z)));
                v = glm::vec4(q.x, q.y, q.z, q.w);
            }
            channel.times.push_back(t);
            channel.values.push_back(v);
        }
    }

    const tinygltf::Model& in_;
    Model& out_;
    // Per skin, its first palette entry and its number of joints, both filled by readSkins.
    std::vector<int> skinBase_, skinSize_;
};

// The bounds of the bind pose: every vertex skinned by the rest matrices.
void computeBounds(Model& model) {
    // Runs after read has limited the palette, so every joint index stored in a part is in range.
    std::vector<glm::mat4> world = restWorldMatrices(model);
    // Starts inside out so that the first vertex sets both corners; if there was none, lo stays
    // above hi and the bounds become zero.
    Vec3 lo(1e30f), hi(-1e30f);
    for (const MeshPart& part : model.parts)
        for (std::size_t i = 0; i < part.positions.size(); ++i) {
            glm::vec4 p(0.0f);
            for (int c = 0; c < 4; ++c) {
                const PaletteEntry& e = model.palette[part.joints[i][c]];
                p += part.weights[i][c] * (world[e.node] * e.inverseBind * glm::vec4(part.positions[i], 1.0f));
            }
            lo = glm::min(lo, Vec3(p));
            hi = glm::max(hi, Vec3(p));
        }
    if (lo.x > hi.x) lo = hi = Vec3(0.0f);
    model.boundsMin = lo;
    model.boundsMax = hi;
}

}  // namespace

// On failure returns nothing and sets error to a text starting with the path; on success error is
// left as it was.
std::optional<Model> loadModel(const std::string& path, std::string& error) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model in;
    std::string err, warn;
    const std::string prefix = "model " + path + ": ";
    try {
        std::error_code ec;
        // The error_code form reports a path that cannot be examined as no file instead of
        // throwing.
        if (!std::filesystem::is_regular_file(path, ec)) {
            error = prefix + "no such file";
            return std::nullopt;
        }
        // Only the exact extension ".glb" is read as binary; any other file is taken as glTF's
        // JSON text.
        const bool binary = std::filesystem::path(path).extension() == ".glb";
        const bool ok = binary ? reader.LoadBinaryFromFile(&in, &err, &warn, path)
                               : reader.LoadASCIIFromFile(&in, &err, &warn, path);
        if (!ok) {
            std::string why = err.empty() ? "not a glTF file" : err;
            // tinygltf may report over several lines; they are joined so the error stays on one.
            std::replace(why.begin(), why.end(), '\n', ' ');
            while (!why.empty() && why.back() == ' ') why.pop_back();
            error = prefix + why;
            return std::nullopt;
        }
        Model model;
        model.name = std::filesystem::path(path).stem().string();
        Reader(in, model).read();
        // A file holding only lines, points or empty nodes counts as a failure, so a returned
        // model has at least one part.
        if (model.parts.empty()) fail("no triangles to draw");
        computeBounds(model);
        return model;
    } catch (const std::exception& e) {
        error = prefix + e.what();
        return std::nullopt;
    }
}

}  // namespace bc::models
