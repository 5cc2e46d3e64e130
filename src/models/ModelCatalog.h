#pragma once
// Every model the game draws and every clip of its rig, with the sizes and
// timings that both the generator (which builds the files to them) and the
// game (which picks clips and playback rates without loading any file) use.
#include <string_view>
#include <vector>

namespace bc::models {

enum class Rig { Human, Dog, Car };

struct ClipSpec {
    const char* name;
    float seconds;     // one cycle, or the whole move
    bool loops;
    float stride;      // metres travelled per cycle per metre of hip height; 0: in place
    bool upperBody;    // layered over the legs' clip
};

struct ModelSpec {
    const char* name;  // the file is name + ".glb"
    Rig rig;
    float height;      // metres (a car: its length)
    float hipHeight;   // metres above the ground; sets the stride
};

const std::vector<ClipSpec>& clipsOf(Rig rig);
const ClipSpec* findClipSpec(Rig rig, std::string_view name);
const std::vector<ModelSpec>& modelSpecs();
const ModelSpec* findModelSpec(std::string_view name);

// How fast a model moves over the ground with a clip played at rate 1.
float groundSpeed(const ClipSpec& clip, const ModelSpec& model);

// The humanoid rig's joints, parents before children.
struct JointSpec {
    const char* name;
    int parent;
};
const std::vector<JointSpec>& humanJoints();
const std::vector<JointSpec>& dogJoints();

}  // namespace bc::models
