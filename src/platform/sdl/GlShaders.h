// The 3D renderer's GLSL programs: lit/unlit surfaces, the shadow depth pass and the sky.
// Sources are written once and compile as GLSL 330 core (desktop) and GLSL ES 300 (phones);
// the version line is chosen at run time.
#pragma once

#include <string>
#include <unordered_map>

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (logged with the compiler's message) when it does not compile or link.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody);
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
    GlProgram surface;  // lit, unlit and transparent surfaces, trails and decals
    GlProgram depth;    // shadow map
    GlProgram sky;      // gradient behind everything
    bool Build();
    // True on an OpenGL ES context.
    static bool IsEs();
};
