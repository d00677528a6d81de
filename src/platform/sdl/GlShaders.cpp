/*
 * Turns the GLSL source strings into linked programs. Surface picks one of twelve variants by its
 * index and builds it on first request, writing #define lines that switch parts of the shared
 * fragment body on or off. GlProgram::Build has Compile join version line, defines and body for
 * both stages, then links them. A variant that fails is marked in its slot, so later requests
 * return null without compiling or logging again. Building, using and deleting programs are GL
 * calls and need a current context.
 */
#include "platform/sdl/GlShaders.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Debug.h"

namespace {

// Vertex layout shared with GlMeshCache: 0 position, 1 normal, 2 uv, 3 uv2, 4 colour, 5 part.
// A figure draws in one call: each vertex takes its part's matrix from the palette uParts
// (rigid parts with uniform scale, so the matrix also turns the normals).
const char* kSurfaceVs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aColor;
layout(location = 5) in float aPart;
uniform mat4 uModel;
uniform mat4 uParts[32];
uniform float uUseParts;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform mat4 uLightViewProj;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
out vec4 vColor;
out vec4 vLight;
void main() {
    bool parts = uUseParts > 0.5;
    mat4 model = parts ? uParts[int(aPart + 0.5)] : uModel;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = parts ? mat3(model) * aNormal : uNormalMat * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vUv2 = aUv2;
    vColor = aColor;
    vLight = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// A point outside the shadow box counts as sunlit. The depth bias grows as the surface turns from
// the sun: 0.0008 facing it, 0.0028 edge-on, since slanted surfaces shadow themselves most easily.
// Back faces flip their normal, so two-sided surfaces light correctly from both sides. Fog keeps
// exp(-d*d) of the surface colour: at density 0.01 and distance 100, d is 1 and about 37% remains.
// Alpha is left out of the fog.
const char* kSurfaceFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
in vec4 vColor;
in vec4 vLight;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform float uHasTex;
uniform sampler2D uOverlay;
uniform float uHasOverlay;
uniform float uMirrorX;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform float uLit;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;

float Shadow(vec3 n) {
#if SHADOW_TAPS == 0
    return 1.0;
#else
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
    p.z -= 0.0008 + 0.002 * slope;
#if SHADOW_TAPS == 4
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
    lit *= 0.25;
#else
    float lit = texture(uShadowMap, p);  // the low level: one filtered tap
#endif
    return mix(1.0, lit, uShadowStrength);
#endif
}

void main() {
    vec4 base = uColor * vColor;
#if MAIN_TEXTURE
    if (uHasTex > 0.5) base *= texture(uTex, vUv);
#endif
#if OVERLAY
    if (uHasOverlay > 0.5 && vUv2.x >= 0.0 && vUv2.x <= 1.0 && vUv2.y >= 0.0 && vUv2.y <= 1.0) {
        vec2 ouv = vec2(uMirrorX > 0.5 ? 1.0 - vUv2.x : vUv2.x, vUv2.y);
        vec4 o = texture(uOverlay, ouv);
        base.rgb = mix(base.rgb, o.rgb, o.a);
    }
#endif
    vec3 rgb = base.rgb;
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 l = -uSunDir;
        float ndl = max(dot(n, l), 0.0);
        float shadow = Shadow(n);
        vec3 v = normalize(uCameraPos - vWorld);
        vec3 h = normalize(l + v);
        float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.12 * ndl;
        // Light from the sky above, less from the ground below.
        vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
        rgb = base.rgb * (ambient + uSunColor * ndl * shadow) + uSunColor * specular * shadow;
    }
    float d = length(uCameraPos - vWorld) * uFogDensity;
    float fog = clamp(exp(-d * d), 0.0, 1.0);
    fragColor = vec4(mix(uFogColor, rgb, fog), base.a);
}
)";

// Attribute locations match the surface program's, so the same vertex arrays serve both. A figure
// vertex goes through its part's matrix and then the light's; other meshes take one combined
// matrix. Adding 0.5 before int() rounds the float part index, so 6.9999 still picks part 7.
const char* kDepthVs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in float aPart;
uniform mat4 uLightMvp;
uniform mat4 uLightViewProj;
uniform mat4 uParts[32];
uniform float uUseParts;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uUseParts > 0.5 ? uLightViewProj * (uParts[int(aPart + 0.5)] * p) : uLightMvp * p;
}
)";

// The shadow framebuffer has no colour buffer, so this output is dropped; the depth is written by
// the rasteriser.
const char* kDepthFs = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), one
// triangle that covers the whole viewport. With z and w both 1 it lies on the far plane.
const char* kSkyVs = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes; the difference is the view ray, whatever the
// camera's position. Rays level or pointing down get the horizon colour, and from dir.y 0.45 up
// the zenith colour. The square root moves the change towards the horizon: at dir.y 0.225, t is
// 0.5 and the mix already 0.71.
const char* kSkyFs = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float t = smoothstep(0.0, 0.45, dir.y);
    fragColor = vec4(mix(uHorizon, uZenith, sqrt(t)), 1.0);
}
)";

// Returns 0 after logging when compilation fails; otherwise the caller owns the shader and must
// delete it.
unsigned Compile(const char* name, GLenum kind, const std::string& defines, const char* body) {
    std::string src =
        GlShaders::IsEs() ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    // The #version line must come first in GLSL, and the bodies test the defines with #if, so the
    // defines belong between the two.
    src += defines;
    src += body;
    unsigned s = glCreateShader(kind);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so an empty driver log still reads as a valid empty string.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Debug::LogError(std::string("gl: shader ") + name + " does not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program) glDeleteProgram(program);
}

// Leaves `program` at 0 on failure, which the destructor takes as nothing to delete.
bool GlProgram::Build(const char* name, const char* vertexBody, const char* fragmentBody,
                      const std::string& defines) {
    // Both stages compile before either result is checked, so one run logs the errors of both.
    unsigned vs = Compile(name, GL_VERTEX_SHADER, defines, vertexBody);
    unsigned fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragmentBody);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only flagged for deletion here and goes away with the program, so this
    // is right whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Debug::LogError(std::string("gl: program ") + name + " does not link: " + log);
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(program);
}

// A result of -1 is cached too, so a uniform the variant lacks costs one driver query. GL ignores
// glUniform calls on location -1.
int GlProgram::Uniform(const char* name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    int loc = glGetUniformLocation(program, name);
    uniforms.emplace(name, loc);
    return loc;
}

// Asks the current context, so one must exist before the first Compile.
bool GlShaders::IsEs() {
    return !epoxy_is_desktop_gl();
}

// Packs the choice into 0 to 11: the tap step times 4, plus 2 for the main texture, plus 1 for the
// overlay. One tap with the main texture alone is 4 + 2 = 6; the default variant is 11.
int GlShaders::SurfaceVariant::Index() const {
    int taps = shadowTaps >= 4 ? 2 : shadowTaps >= 1 ? 1 : 0;
    return taps * 4 + (mainTexture ? 2 : 0) + (overlay ? 1 : 0);
}

GlProgram* GlShaders::Surface(SurfaceVariant v) {
    auto& slot = surfaces[static_cast<size_t>(v.Index())];
    if (slot.failed) return nullptr;
    if (!slot.program) {
        // The same steps as in Index: a request for 3 taps shares the slot of the one-tap program,
        // so it must also compile as one tap.
        int taps = v.shadowTaps >= 4 ? 4 : v.shadowTaps >= 1 ? 1 : 0;
        std::string defines = "#define SHADOW_TAPS " + std::to_string(taps) +
                              "\n#define MAIN_TEXTURE " + (v.mainTexture ? "1" : "0") +
                              "\n#define OVERLAY " + (v.overlay ? "1" : "0") + "\n";
        slot.program = std::make_unique<GlProgram>();
        if (!slot.program->Build("surface", kSurfaceVs, kSurfaceFs, defines)) {
            slot.program.reset();
            slot.failed = true;
            return nullptr;
        }
    }
    return slot.program.get();
}

// Stops at the first failure, so the sky is not built when the depth program fails.
bool GlShaders::Build() {
    // The full surface program is built now, so a driver that cannot compile it fails here.
    return Surface({}) && depth.Build("depth", kDepthVs, kDepthFs) &&
           sky.Build("sky", kSkyVs, kSkyFs);
}
