/*
 * Loads small glTF and GLB files through loadModel and checks either the Model or the error line
 * that comes back. Most cases start from one good fixture: editedFixture parses it, lets a lambda
 * change the JSON and writes the result to the temp directory, and that path is then loaded. The
 * clip is tested by what it does to a vertex, passing from rest pose through sampling, world
 * matrices and palette to a skinned position. Files written under the same name replace each
 * other, so each must be loaded before that name is written again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "models/ModelLoader.h"
#include "models/Pose.h"

namespace bc::models {
namespace {

const std::string kFixture = std::string(BC_FIXTURES_DIR) + "/bend.gltf";

// BC_TEST_TMP overrides the system's temp directory. The models folder is made on each call, which
// does nothing when it already exists, so callers need no set-up.
std::string tempDir() {
    const char* dir = std::getenv("BC_TEST_TMP");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path().string();
    p /= "models";
    std::filesystem::create_directories(p);
    return p.string();
}

// Binary mode keeps every byte as it is on disk, which a .glb needs. A path that does not open
// gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that closes at the end of its statement, so the bytes are on disk
// before the path is handed on.
std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = tempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The fixture's tip vertex, skinned by the clip's pose at `time`.
Vec3 tipAt(const Model& m, float time) {
    LocalPose pose = restPose(m);
    sampleClip(m.clips.at(0), time, pose);
    std::vector<glm::mat4> palette;
    paletteMatrices(m, worldMatrices(m, pose), palette);
    const MeshPart& part = m.parts.at(0);
    // Applies the first joint alone and ignores its weight, so this is the skinned position only
    // for a vertex bound wholly to that joint. The joint number is a slot in the palette, not a
    // node index.
    return Vec3(palette[part.joints[2].x] * glm::vec4(part.positions[2], 1.0f));
}

TEST(ModelLoader, ReadsTheFixturesNodesSkinColoursAndClip) {
    std::string error;
    auto m = loadModel(kFixture, error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->nodes.size(), 3u);
    EXPECT_EQ(m->findNode("tip"), 1);
    EXPECT_EQ(m->nodes[1].parent, 0);
    EXPECT_EQ(m->palette.size(), 2u);
    ASSERT_EQ(m->parts.size(), 1u);
    EXPECT_EQ(m->parts[0].material, "paint");
    EXPECT_EQ(m->parts[0].colors[1], glm::vec4(0, 1, 0, 1));
    ASSERT_NE(m->findClip("bend"), nullptr);
    EXPECT_FLOAT_EQ(m->findClip("bend")->duration, 1.0f);
    // glTF's +X is the engine's -X: the fixture's vertex at x = 1 lands at -1.
    EXPECT_FLOAT_EQ(m->parts[0].positions[1].x, -1.0f);
    EXPECT_NEAR(m->size().y, 2.0f, 1e-5f);
}

// The rotation channel is linear (halfway is 45 degrees) and the
// translation channel steps (nothing moves until its second key).
TEST(ModelLoader, PlaysLinearRotationAndStepTranslationThroughTheSkin) {
    std::string error;
    auto m = loadModel(kFixture, error);
    ASSERT_TRUE(m) << error;
    const Vec3 rest = tipAt(*m, 0.0f);
    EXPECT_NEAR(glm::distance(rest, Vec3(0, 2, 0)), 0.0f, 1e-5f);
    const Vec3 half = tipAt(*m, 0.5f);
    // The tip is one unit above its pivot at (0, 1, 0). Turned by 45 degrees it lies at x = sin 45
    // = 0.7071 and y = 1 + cos 45 = 1.7071, while z stays 0 because the step has not come yet.
    EXPECT_NEAR(half.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(half.y, 1.7071f, 1e-3f);
    EXPECT_NEAR(half.z, 0.0f, 1e-5f);
    const Vec3 end = tipAt(*m, 1.0f);
    // A full quarter turn lays the arm along +X, giving (1, 1); the 0.5 in z is the translation's
    // second key.
    EXPECT_NEAR(glm::distance(end, Vec3(1, 1, 0.5f)), 0.0f, 1e-4f);
}

struct BadFile {
    const char* name;
    // Called only when the loop reaches the case, so each file is written just before it is
    // loaded.
    std::function<std::string()> make;  // writes the file, returns its path
    const char* reason;                 // part of the error line
};

// Every edit works on a fresh parse of the fixture, so no change carries over from one case to the
// next.
std::string editedFixture(const char* name, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = nlohmann::json::parse(readFile(kFixture));
    edit(j);
    return writeFile(name, j.dump());
}

std::string someModelFile() { return std::string(BC_MODELS_DIR) + "/wife_a.glb"; }

TEST(ModelLoader, RefusesBadFilesWithOneLineNamingTheFile) {
    const std::vector<BadFile> cases = {
        {"missing", [] { return tempDir() + "/no-such-model.glb"; }, "no such file"},
        {"wrong magic", [] { return writeFile("magic.glb", "glTX" + std::string(40, '\0')); }, ""},
        {"truncated",
         [] {
             const std::string bytes = readFile(someModelFile());
             // The first half still opens with the genuine .glb header, so the file is refused for
             // its missing data and not for its magic.
             return writeFile("truncated.glb", bytes.substr(0, bytes.size() / 2));
         },
         ""},
        {"not json", [] { return writeFile("garbage.gltf", "{ this is not"); }, ""},
        {"missing buffer",
         [] { return editedFixture("nobuffer.gltf", [](nlohmann::json& j) { j["bufferViews"][0]["buffer"] = 7; }); }, ""},
        {"index out of range",
         [] { return editedFixture("index.gltf", [](nlohmann::json& j) { j["accessors"][0]["count"] = 2; }); },
         "differ in length"},
        {"joint out of range",
         [] { return editedFixture("joint.gltf", [](nlohmann::json& j) {
                  // The skin keeps one joint while the vertices still refer to joint 1. The
                  // inverse bind matrices go too, so the skin is not left with two matrices for a
                  // single joint.
                  j["skins"][0]["joints"] = {0};
                  j["skins"][0].erase("inverseBindMatrices");
              }); },
         "joint 1"},
        {"too many joints",
         [] { return editedFixture("joints.gltf", [](nlohmann::json& j) {
                  // One joint over the limit. Repeating node 0 keeps every entry a valid node, so
                  // the count is what is wrong.
                  j["skins"][0]["joints"] = std::vector<int>(kMaxPaletteSize + 1, 0);
                  j["skins"][0].erase("inverseBindMatrices");
              }); },
         "the shader takes"},
        {"node cycle",
         [] { return editedFixture("cycle.gltf", [](nlohmann::json& j) { j["nodes"][1]["children"] = {0}; }); }, ""},
    };
    for (const BadFile& c : cases) {
        const std::string path = c.make();
        std::string error;
        EXPECT_FALSE(loadModel(path, error)) << c.name;
        // A search that may only start at position 0 is a test for the beginning of the string.
        EXPECT_EQ(error.rfind("model " + path + ": ", 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ModelLoader, IndicesPastTheVerticesAreRefused) {
    // Three indices into two vertices: the second accessor is shortened so
    // its length still matches POSITION.
    const std::string path = editedFixture("pastend.gltf", [](nlohmann::json& j) {
        // These are cut together because shortening accessor 0 alone is refused earlier, as
        // "differ in length", before the indices are looked at.
        for (int a : {0, 1, 2, 3}) j["accessors"][a]["count"] = 2;
    });
    std::string error;
    EXPECT_FALSE(loadModel(path, error));
    EXPECT_NE(error.find("index 2 past the 2 vertices"), std::string::npos) << error;
}

// A palette texture instead of vertex colours: a 2x1 image (red, blue),
// vertices 0 and 2 on its left texel, vertex 1 on its right one.
TEST(ModelLoader, TakesColoursFromAPaletteTexture) {
    const std::string path = editedFixture("palette.gltf", [](nlohmann::json& j) {
        // 24 bytes are three vertices times two 4-byte floats, one texture coordinate for each
        // vertex.
        j["buffers"].push_back({{"byteLength", 24}, {"uri", "data:application/octet-stream;base64,AACAPgAAAD8AAEA/AAAAPwAAgD4AAAA/"}});
        // Buffer 1 is the one just pushed, which holds only while the fixture has a single buffer
        // of its own.
        j["bufferViews"].push_back({{"buffer", 1}, {"byteOffset", 0}, {"byteLength", 24}});
        j["accessors"].push_back({{"bufferView", j["bufferViews"].size() - 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC2"}});
        auto& primitive = j["meshes"][0]["primitives"][0];
        // Without vertex colours the texture is the only source left for them.
        primitive["attributes"].erase("COLOR_0");
        primitive["attributes"]["TEXCOORD_0"] = j["accessors"].size() - 1;
        // The extra pair of braces makes an array holding one object; with one pair fewer nlohmann
        // would build a bare object, as is wanted for baseColorTexture below.
        j["images"] = {{{"uri", "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg=="}}};
        j["textures"] = {{{"source", 0}}};
        j["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    });
    std::string error;
    auto m = loadModel(path, error);
    ASSERT_TRUE(m) << error;
    const auto& colors = m->parts.at(0).colors;
    EXPECT_EQ(colors[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colors[1], glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(colors[2], glm::vec4(1, 0, 0, 1));
}

// Alpha below one blends only where the material says so: an opaque
// material's colours keep their alpha at one, however they were scaled.
TEST(ModelLoader, OnlyABlendingMaterialIsSeeThrough) {
    struct Case {
        const char* alphaMode;  // null: glTF's default, OPAQUE
        float alpha;
    } cases[] = {{nullptr, 1.0f}, {"OPAQUE", 1.0f}, {"MASK", 1.0f}, {"BLEND", 0.5f}};
    for (const Case& c : cases) {
        const std::string path = editedFixture("alpha.gltf", [&c](nlohmann::json& j) {
            // The factor leaves red, green and blue alone and halves alpha: 1 x 0.5 = 0.5 must
            // survive under BLEND and come back as 1 in the other modes.
            j["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"] = {1, 1, 1, 0.5};
            if (c.alphaMode) j["materials"][0]["alphaMode"] = c.alphaMode;
        });
        std::string error;
        auto m = loadModel(path, error);
        ASSERT_TRUE(m) << error;
        for (const glm::vec4& colour : m->parts.at(0).colors)
            EXPECT_FLOAT_EQ(colour.a, c.alpha) << (c.alphaMode ? c.alphaMode : "default");
    }
}

TEST(ModelLoader, StandInIsAVisibleBoxOfTheAskedHeight) {
    const Model m = standInModel("lost", {0.5f, 1.7f, 0.4f});
    EXPECT_NEAR(m.size().y, 1.7f, 1e-6f);
    EXPECT_NEAR(m.size().z, 0.4f, 1e-6f);
    EXPECT_FLOAT_EQ(m.boundsMin.y, 0.0f);
    EXPECT_EQ(m.palette.size(), 1u);
    // Six faces of two triangles, three indices each: 6 x 2 x 3 = 36.
    EXPECT_EQ(m.parts.at(0).indices.size(), 36u);
}

}  // namespace
}  // namespace bc::models
