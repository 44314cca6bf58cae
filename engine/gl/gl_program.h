#pragma once
// A linked GLSL program with its uniform locations looked up once and cached by name.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/gl/gl_handles.h"

namespace eng::gl {

class Program {
public:
    Program() = default;
    // Compiles and links; on failure logs the driver's message (once, with the name) and
    // the program stays empty, so draws with it are skipped.
    Program(std::string name, std::string_view vertex, std::string_view fragment,
            const LifeHandle& ctx);

    bool Valid() const { return bool(program_); }
    const std::string& Name() const { return name_; }
    void Use() const { glUseProgram(program_.Id()); }

    GLint Location(const std::string& uniform);
    void Set(const std::string& u, int v) { glUniform1i(Location(u), v); }
    void Set(const std::string& u, float v) { glUniform1f(Location(u), v); }
    void Set(const std::string& u, Vec2 v) { glUniform2f(Location(u), v.x, v.y); }
    void Set(const std::string& u, Vec3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
    void Set(const std::string& u, Vec4 v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
    void Set(const std::string& u, const Color& c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
    void Set(const std::string& u, const Mat4& m);
    // A float array uniform, from its first element.
    void Set(const std::string& u, std::span<const float> values);
    // Binds a texture to a unit and points the sampler uniform at it.
    void SetTexture(const std::string& u, int unit, GLuint texture, GLenum target = GL_TEXTURE_2D);

private:
    std::string name_;
    ProgramName program_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace eng::gl
