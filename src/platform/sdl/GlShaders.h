// The 3D renderer's GLSL programs: lit/unlit surfaces, the shadow depth pass and the sky.
// Sources are written once and compile as GLSL 330 core (desktop) and GLSL ES 300 (phones);
// the version line is chosen at run time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (logged with the compiler's message) when it does not compile or link.
    // `defines` go after the version line, before both bodies.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody,
               const std::string& defines = {});
    void Use() const;
    // -1 when the program has no such uniform (the compiler may drop unused ones).
    int Uniform(const char* name);
    unsigned id() const { return program; }

private:
    unsigned program = 0;
    std::unordered_map<std::string, int> uniforms;
};

struct GlShaders {
    // Matrices in the figure palette (uParts) of the surface and depth programs.
    static constexpr int maxFigureParts = 32;
    // What a surface program samples. A software renderer runs every branch of a shader for
    // every pixel, so a draw takes the program that leaves out what its material does not use
    // (the picture is the same: the left-out branches were off for it).
    struct SurfaceVariant {
        int shadowTaps = 4;  // 0 (no shadow), 1 or 4
        bool mainTexture = true;
        bool overlay = true;
        int Index() const;
        static constexpr int count = 12;
    };
    // The surface program for lit, unlit and transparent surfaces, trails and decals: built on
    // first use; null (logged) when it does not compile.
    GlProgram* Surface(SurfaceVariant variant);
    GlProgram depth;  // shadow map
    GlProgram sky;    // gradient behind everything
    bool Build();
    // True on an OpenGL ES context.
    static bool IsEs();

private:
    struct Slot {
        std::unique_ptr<GlProgram> program;
        bool failed = false;
    };
    std::array<Slot, SurfaceVariant::count> surfaces;
};
