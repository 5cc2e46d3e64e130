#pragma once
// The world's shaders (after the shared header line): instanced primitives
// and skinned models share the lit fragment shader and the depth-only one
// of the sun's shadow pass.
namespace bc::desktop {

inline constexpr const char* kInstancedVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 model0;
layout(location = 2) in vec4 model1;
layout(location = 3) in vec4 model2;
layout(location = 4) in vec4 model3;
layout(location = 5) in vec4 color;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec4 baseColor;
out float unlit;
void main() {
    vec4 world = mat4(model0, model1, model2, model3) * vec4(position, 1.0);
    worldPosition = world.xyz;
    // Scene colours are written as seen (sRGB); light adds up in linear.
    baseColor = vec4(pow(color.rgb, vec3(2.2)), color.a);
    unlit = 0.0;
    gl_Position = viewProjection * world;
}
)";

inline constexpr const char* kSkinnedVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 joints;
layout(location = 3) in vec4 weights;
layout(location = 4) in float material;
uniform mat4 viewProjection;
uniform mat4 model;
uniform mat4 palette[40];
uniform vec3 paint;
out vec3 worldPosition;
out vec4 baseColor;
out float unlit;
void main() {
    // Rigid parts (one joint, full weight) skip the blend: software GL
    // shades vertices on the main thread.
    mat4 skin = palette[int(joints.x)];
    if (weights.x < 0.999)
        skin = weights.x * skin + weights.y * palette[int(joints.y)] + weights.z * palette[int(joints.z)] +
               weights.w * palette[int(joints.w)];
    vec4 world = model * skin * vec4(position, 1.0);
    worldPosition = world.xyz;
    bool painted = material > 0.5 && material < 1.5;
    baseColor = vec4(painted ? color.rgb * paint : color.rgb, color.a);
    unlit = material > 1.5 ? 1.0 : 0.0;
    gl_Position = viewProjection * world;
}
)";

// Static models, instanced: the rest pose is baked into the vertices, the
// world matrix and paint come per copy.
inline constexpr const char* kStaticVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 4) in float material;
layout(location = 5) in vec4 model0;
layout(location = 6) in vec4 model1;
layout(location = 7) in vec4 model2;
layout(location = 8) in vec4 model3;
layout(location = 9) in vec4 paint;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec4 baseColor;
out float unlit;
void main() {
    vec4 world = mat4(model0, model1, model2, model3) * vec4(position, 1.0);
    worldPosition = world.xyz;
    bool painted = material > 0.5 && material < 1.5;
    baseColor = vec4(painted ? color.rgb * paint.rgb : color.rgb, color.a);
    unlit = material > 1.5 ? 1.0 : 0.0;
    gl_Position = viewProjection * world;
}
)";

// The face normal comes from the derivatives of the world position (the
// faceted look without a normal per vertex), turned towards the eye so
// the handedness of the engine's space does not matter. Built twice: with
// the sun's shadow map (kSunShadows in front) and without it, since
// software GL runs the nine comparisons for every fragment even where a
// uniform says to skip them, which cost more than the rest of the shader.
inline constexpr const char* kLitFragmentShader = R"(
in vec3 worldPosition;
in vec4 baseColor;
in float unlit;
uniform vec3 eye;
uniform vec3 lightDirection;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;
uniform vec3 fogColor;
uniform vec2 fog;
out vec4 fragColor;

#ifdef SUN_SHADOWS
uniform mat4 lightViewProjection;
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;

// Nine filtered comparisons: soft edges a few texels wide.
float sunLight(vec3 n) {
    vec4 p = lightViewProjection * vec4(worldPosition + n * 0.05, 1.0);
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(shadowMap, vec3(c.xy + vec2(float(x), float(y)) * shadowTexel * 1.5, c.z - 0.001));
    return lit / 9.0;
}
#else
float sunLight(vec3 n) { return 1.0; }
#endif

void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    vec3 toEye = eye - worldPosition;
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 color = baseColor.rgb * 1.3;
    if (unlit < 0.5) {
        float sun = max(dot(n, -lightDirection), 0.0) * sunLight(n);
        vec3 ambient = mix(groundColor, skyColor, 0.5 + 0.5 * n.y);
        color = baseColor.rgb * (ambient + sunColor * sun);
    }
    float haze = smoothstep(fog.x, fog.y, length(toEye));
    color = mix(color, fogColor, haze);
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)), baseColor.a);
}
)";

inline constexpr const char* kSunShadows = "#define SUN_SHADOWS 1\n";

inline constexpr const char* kDepthFragmentShader = R"(
in vec3 worldPosition;
in vec4 baseColor;
in float unlit;
void main() {}
)";

}  // namespace bc::desktop
