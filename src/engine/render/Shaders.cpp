/*
 * Builds one GL program for each `Shading` the first time that shading is asked for. `Use` joins a
 * shared head with the body for the shading, and `Link` compiles that with the one vertex shader.
 * The program's name stays in `_programs`, so later calls only switch programs and set the
 * target's size. The calls need a current GL context.
 */
#include "engine/render/Shaders.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace engine {
namespace {

// Positions are in pixels, counted down from the top. With `pixelSize` at 2 / 750, an x of 750
// becomes 750 * 2 / 750 - 1 = 1, the right edge; a y of 0 becomes -1 and is flipped to 1, the top.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aCoatUv;
uniform vec2 pixelSize;
out vec2 uv;
out vec4 tint;
out vec4 coatUv;
void main() {
  uv = aUv;
  tint = aTint;
  coatUv = aCoatUv;
  gl_Position = vec4((aPosition * pixelSize - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* FRAGMENT_START = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture, coat, mask;
in vec2 uv;
in vec4 tint;
in vec4 coatUv;
out vec4 color;
const vec3 LUMA = vec3(0.3, 0.59, 0.11);
)";

// A software rasteriser runs these for every pixel. `Textured` and `Plain` draw nearly everything: keep them bare.
const char* FragmentBody(Shading shading) {
  switch (shading) {
    case Shading::Textured: return "color = texture(picture, uv) * tint;";
    case Shading::Plain: return "color = tint;";
    case Shading::Silhouette: return "color = tint * texture(picture, uv).a;";
    case Shading::Grey: return "vec4 p = texture(picture, uv); color = vec4(vec3(dot(p.rgb, LUMA)), p.a) * tint;";
    case Shading::Cutout: return "if (texture(picture, uv).a < 0.5) discard; color = tint;";
    // An opaque white texel gives a light of 0.42 + 0.78 = 1.2, an opaque black one 0.42. `min`
    // keeps the brightened colour from exceeding its own alpha.
    case Shading::Coating:
      // The picture's light and dark shine through, so that a coated thing can still be recognised.
      return R"(
        vec4 p = texture(picture, uv);
        vec4 c = texture(coat, coatUv.xy);
        float light = 0.42 * p.a + 0.78 * dot(p.rgb, LUMA);
        color = vec4(min(c.rgb * light, c.a * p.a), c.a * p.a) * texture(mask, coatUv.zw).a * tint;)";
  }
  return "";
}

}  // namespace

unsigned Shaders::Link(const char* vertexSource, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that did not compile makes the link fail too, so this one check covers both stages.
  if (linked) return program;
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
}

void Shaders::Use(Shading shading, int width, int height) {
  Program& program = _programs[static_cast<size_t>(shading)];
  // GL never names a program 0, so 0 means not built yet. If `Link` throws, it stays 0 and the
  // next call tries again.
  if (program.Name == 0) {
    const std::string source = fmt::format("{}void main() {{ {} }}", FRAGMENT_START, FragmentBody(shading));
    program.Name = Link(VERTEX_SOURCE, source.c_str());
    program.PixelSizeLocation = glGetUniformLocation(program.Name, "pixelSize");
    // `glUniform1i` writes to the current program. `picture` keeps the default unit 0, and a body
    // that does not sample `coat` or `mask` gives location -1, which GL ignores.
    glUseProgram(program.Name);
    glUniform1i(glGetUniformLocation(program.Name, "coat"), 1);
    glUniform1i(glGetUniformLocation(program.Name, "mask"), 2);
  }
  glUseProgram(program.Name);
  glUniform2f(program.PixelSizeLocation, 2.f / static_cast<float>(width), 2.f / static_cast<float>(height));
}

}  // namespace engine
