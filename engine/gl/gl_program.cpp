/*
 * Turns GLSL source into a linked program and writes its uniforms. The constructor compiles both
 * stages, links them and fills program_ only once all of that has worked, so an empty program_ is
 * the mark of failure. The setters find their uniform through Location, which asks the driver once
 * per name. They write to whichever program is current, so Use has to come first.
 */
#include "engine/gl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/base/log.h"

namespace eng::gl {

namespace {

ShaderName Compile(GLenum stage, std::string_view source, const std::string& name,
                   const LifeHandle& ctx) {
    ShaderName shader(glCreateShader(stage), ctx);
    const char* text = source.data();
    auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.Id(), 1, &text, &length);
    glCompileShader(shader.Id());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetShaderiv(shader.Id(), GL_INFO_LOG_LENGTH, &size);
        // At least one byte, so that the log text is a terminated string even when the driver
        // reports a length of 0.
        std::vector<char> info(std::size_t(size > 0 ? size : 1), '\0');
        glGetShaderInfoLog(shader.Id(), GLsizei(info.size()), nullptr, info.data());
        log::Error("Shader '{0}' ({1}) did not compile: {2}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", info.data());
        return {};
    }
    return shader;
}

}  // namespace

Program::Program(std::string name, std::string_view vertex, std::string_view fragment,
                 const LifeHandle& ctx)
    : name_(std::move(name)) {
    ShaderName vs = Compile(GL_VERTEX_SHADER, vertex, name_, ctx);
    ShaderName fs = Compile(GL_FRAGMENT_SHADER, fragment, name_, ctx);
    if (!vs || !fs)
        return;
    ProgramName program(glCreateProgram(), ctx);
    glAttachShader(program.Id(), vs.Id());
    glAttachShader(program.Id(), fs.Id());
    // Attribute slots are fixed so every mesh layout works with every program.
    glBindAttribLocation(program.Id(), 0, "aPosition");
    glBindAttribLocation(program.Id(), 1, "aNormal");
    glBindAttribLocation(program.Id(), 2, "aColor");
    glBindAttribLocation(program.Id(), 3, "aUv");
    // Slot bindings take effect at link time, so they have to stand before this call.
    glLinkProgram(program.Id());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint size = 0;
        glGetProgramiv(program.Id(), GL_INFO_LOG_LENGTH, &size);
        std::vector<char> info(std::size_t(size > 0 ? size : 1), '\0');
        glGetProgramInfoLog(program.Id(), GLsizei(info.size()), nullptr, info.data());
        log::Error("Shader '{0}' did not link: {1}", name_, info.data());
        return;
    }
    // A shader that stays attached outlives its own deletion, so both are detached before vs and
    // fs go out of scope.
    glDetachShader(program.Id(), vs.Id());
    glDetachShader(program.Id(), fs.Id());
    program_ = std::move(program);
}

GLint Program::Location(const std::string& uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end())
        return it->second;
    // A name the program lacks gives -1, which is cached too; glUniform calls ignore that
    // location.
    GLint loc = program_ ? glGetUniformLocation(program_.Id(), uniform.c_str()) : -1;
    locations_.emplace(uniform, loc);
    return loc;
}

void Program::Set(const std::string& u, const Mat4& m) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}

void Program::Set(const std::string& u, std::span<const float> values) {
    glUniform1fv(Location(u), GLsizei(values.size()), values.data());
}

// The sampler takes the plain unit number: unit 2 means GL_TEXTURE2 for the bind but the value 2
// for the uniform. That unit stays active afterwards.
void Program::SetTexture(const std::string& u, int unit, GLuint texture, GLenum target) {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(target, texture);
    glUniform1i(Location(u), unit);
}

}  // namespace eng::gl
