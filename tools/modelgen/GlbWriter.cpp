/*
 * Turns a draft model into one binary glTF file. Geometry, skin matrices and animation keys all
 * pass through one builder, which appends their bytes to a single buffer and hands back accessor
 * numbers for the glTF records to store. Meshes, nodes and skin joints keep the draft's own order,
 * so the indices held by draft nodes and channels stay valid without remapping. Everything is
 * assembled in memory, and the disk is touched only by the final write.
 */
#include "GlbWriter.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "models/Gltf.h"

namespace bc::modelgen {
namespace {

// Appends raw data to the one buffer as a view and an accessor over it.
class BufferBuilder {
public:
    explicit BufferBuilder(tinygltf::Model& m) : m_(m) {
        if (m_.buffers.empty()) m_.buffers.emplace_back();
    }

    // Returns the new accessor's index. The caller must pass `bytes` and `count` that agree with
    // the component type, as they are stored as given; a `target` of 0 leaves the view without
    // one, as for matrices and animation keys.
    int add(const void* data, std::size_t bytes, int componentType, int type, std::size_t count, int target,
            bool normalized = false) {
        // Padding comes before the offset is taken, so every view starts on a multiple of 4: after
        // 10 bytes two zeros are added and the view begins at 12. Float and 32-bit index accessors
        // need that alignment.
        auto& buffer = m_.buffers[0].data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        if (target) view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), p, p + bytes);
        m_.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(m_.bufferViews.size()) - 1;
        a.componentType = componentType;
        a.type = type;
        a.count = count;
        a.normalized = normalized;
        m_.accessors.push_back(a);
        return static_cast<int>(m_.accessors.size()) - 1;
    }

    // The reference lasts only until the next add(), which may move the accessors, so set min and
    // max straight after the add() they belong to.
    tinygltf::Accessor& last() { return m_.accessors.back(); }

private:
    tinygltf::Model& m_;
};

// Finds a material by name or makes it on first use, so primitives of several meshes that share a
// name share one material.
int materialIndex(tinygltf::Model& m, const std::string& name) {
    for (std::size_t i = 0; i < m.materials.size(); ++i)
        if (m.materials[i].name == name) return static_cast<int>(i);
    tinygltf::Material mat;
    mat.name = name;
    // glTF multiplies this factor by the vertex colour, so white leaves COLOR_0 unchanged.
    mat.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
    mat.pbrMetallicRoughness.metallicFactor = 0;
    mat.pbrMetallicRoughness.roughnessFactor = 0.9;
    mat.doubleSided = true;
    if (name == "glass") mat.alphaMode = "BLEND";
    m.materials.push_back(mat);
    return static_cast<int>(m.materials.size()) - 1;
}

tinygltf::Primitive writePrimitive(tinygltf::Model& m, BufferBuilder& b, const DraftPrimitive& p, bool skinned) {
    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    prim.material = materialIndex(m, p.material);
    const std::size_t n = p.positions.size();
    prim.attributes["POSITION"] = b.add(p.positions.data(), n * sizeof(Vec3), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                        TINYGLTF_TYPE_VEC3, n, TINYGLTF_TARGET_ARRAY_BUFFER);
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vec3& v : p.positions) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // glTF demands bounds on POSITION; they must be set here, before the colours are added and
    // last() refers to another accessor.
    b.last().minValues = {lo.x, lo.y, lo.z};
    b.last().maxValues = {hi.x, hi.y, hi.z};
    prim.attributes["COLOR_0"] = b.add(p.colors.data(), n * sizeof(glm::vec4), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                       TINYGLTF_TYPE_VEC4, n, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (skinned) {
        // Each vertex follows exactly one joint at full weight. The number is a position in the
        // skin's joint list, not a node index, and must fit in a byte.
        std::vector<glm::u8vec4> joints(n);
        std::vector<glm::vec4> weights(n, glm::vec4(1, 0, 0, 0));
        for (std::size_t i = 0; i < n; ++i) joints[i] = glm::u8vec4(p.joints[i], 0, 0, 0);
        prim.attributes["JOINTS_0"] = b.add(joints.data(), n * 4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                            TINYGLTF_TYPE_VEC4, n, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["WEIGHTS_0"] = b.add(weights.data(), n * sizeof(glm::vec4), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                             TINYGLTF_TYPE_VEC4, n, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    prim.indices = b.add(p.indices.data(), p.indices.size() * 4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                         TINYGLTF_TYPE_SCALAR, p.indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return prim;
}

void writeSkin(tinygltf::Model& m, BufferBuilder& b, const Draft& d) {
    tinygltf::Skin skin;
    std::vector<glm::mat4> inverse;
    for (int j : d.skinJoints) {
        skin.joints.push_back(j);
        // The matrix undoes only the joint's rest position, which holds while joints have no rest
        // rotation: a joint at (0, 0.9, 0) gets a shift of (0, -0.9, 0).
        inverse.push_back(glm::inverse(glm::translate(glm::mat4(1.0f), d.restPosition(j))));
    }
    skin.inverseBindMatrices = b.add(inverse.data(), inverse.size() * sizeof(glm::mat4), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                     TINYGLTF_TYPE_MAT4, inverse.size(), 0);
    skin.skeleton = d.skinJoints.front();
    m.skins.push_back(skin);
}

void writeClip(tinygltf::Model& m, BufferBuilder& b, const DraftClip& clip) {
    tinygltf::Animation a;
    a.name = clip.name;
    for (const DraftChannel& c : clip.channels) {
        tinygltf::AnimationSampler s;
        s.input = b.add(c.times.data(), c.times.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR,
                        c.times.size(), 0);
        // The first and last times serve as bounds, so a channel needs at least one key and its
        // times must ascend.
        b.last().minValues = {c.times.front()};
        b.last().maxValues = {c.times.back()};
        const bool rotation = c.path == models::Path::Rotation;
        std::vector<float> values;
        for (const glm::vec4& v : c.values) {
            values.insert(values.end(), {v.x, v.y, v.z});
            if (rotation) values.push_back(v.w);
        }
        // The count is in keys, not floats: 13 rotation keys make 52 floats but a count of 13.
        s.output = b.add(values.data(), values.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT,
                         rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, c.values.size(), 0);
        s.interpolation = c.interpolation == models::Interpolation::Step ? "STEP" : "LINEAR";
        a.samplers.push_back(s);
        tinygltf::AnimationChannel ch;
        ch.sampler = static_cast<int>(a.samplers.size()) - 1;
        ch.target_node = c.node;
        ch.target_path = c.path == models::Path::Translation ? "translation" : rotation ? "rotation" : "scale";
        a.channels.push_back(ch);
    }
    m.animations.push_back(a);
}

}  // namespace

bool writeGlb(const Draft& d, const std::string& path, std::string& error) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.asset.generator = "brindlecove modelgen";
    BufferBuilder b(m);
    const bool skinned = !d.skinJoints.empty();
    if (skinned) writeSkin(m, b, d);
    for (const DraftMesh& mesh : d.meshes) {
        tinygltf::Mesh out;
        for (const DraftPrimitive& p : mesh.primitives)
            if (!p.indices.empty()) out.primitives.push_back(writePrimitive(m, b, p, skinned));
        m.meshes.push_back(out);
    }
    tinygltf::Scene scene;
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
        const DraftNode& dn = d.nodes[i];
        tinygltf::Node n;
        n.name = dn.name;
        if (dn.translation != Vec3(0.0f)) n.translation = {dn.translation.x, dn.translation.y, dn.translation.z};
        if (dn.rotation != Quat(1, 0, 0, 0)) n.rotation = {dn.rotation.x, dn.rotation.y, dn.rotation.z, dn.rotation.w};
        n.mesh = dn.mesh;
        if (dn.skinned) n.skin = 0;
        m.nodes.push_back(n);
        // The parent is looked up among the nodes already written, so a draft must list parents
        // before their children.
        if (dn.parent >= 0) m.nodes[dn.parent].children.push_back(static_cast<int>(i));
        else scene.nodes.push_back(static_cast<int>(i));
    }
    m.scenes.push_back(scene);
    m.defaultScene = 0;
    for (const DraftClip& clip : d.clips) writeClip(m, b, clip);
    m.buffers[0].data.resize((m.buffers[0].data.size() + 3) / 4 * 4, 0);

    tinygltf::TinyGLTF writer;
    // The flags leave images unembedded, embed the buffer, turn pretty printing off and choose the
    // binary form.
    if (!writer.WriteGltfSceneToFile(&m, path, false, true, false, true)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace bc::modelgen
