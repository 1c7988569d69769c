// The floor: what the picture costs in plain GL, with nothing of the engine in between.

#include <vector>

#include <GLES3/gl3.h>

#include "bench/Bench.h"
#include "bench/FloorPicture.h"
#include "engine/render/Shaders.h"

namespace bench {
namespace {

// Each vertex packs its clip-space position in xy and its texture coordinates in zw, so one
// attribute is enough.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec4 vertex;
out vec2 uv;
void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); })";

constexpr const char* FRAGMENT_SOURCE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

// Adds two triangles, six vertices, with pixels mapped to clip space: an x of 75 gives 75 / 750 *
// 2 - 1 = -0.8. The v coordinate is flipped because the atlas starts with its top row while clip
// space runs upwards.
void AddQuad(std::vector<engine::Vec4>& vertices, const engine::Rect& rect, const engine::Rect& uv) {
  for (const engine::Vec2 corner : {engine::Vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const engine::Vec2 position = (rect.Min() + rect.Size() * corner) / engine::Vec2(SCREEN_WIDTH, SCREEN_HEIGHT);
    vertices.emplace_back(position * 2.f - 1.f, uv.Min() + uv.Size() * engine::Vec2(corner.x, 1 - corner.y));
  }
}

/// Draws the first frame, then gives `more` the means to draw further ones.
void DrawFloor(const std::function<void(const std::function<void()>&)>& more) {
  GLuint texture = 0, vertexArray = 0, buffer = 0;
  const engine::Bitmap atlas = FloorPicture::Atlas();
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.Width, atlas.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.Pixels.data());
  // The default filter expects mipmaps; without them the texture would be incomplete and not show
  // its picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // Records the buffer bound at this moment, so the bind has to come first. A later glBufferData
  // on the same buffer keeps the record valid.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  const GLuint program = engine::Shaders::Link(VERTEX_SOURCE, FRAGMENT_SOURCE);
  glUseProgram(program);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  glEnable(GL_BLEND);
  // For colours already multiplied by alpha, which is how FloorPicture::Atlas writes the quads'
  // pixels.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<engine::Vec4> vertices;
  int frame = 0;
  // Rebuilds 201 quads, 1206 vertices, each time, with the backdrop first because the quads blend
  // over it. It refers to locals and GL objects that go at the end of DrawFloor, so it must not be
  // kept after `more` returns.
  const auto draw = [&] {
    vertices.clear();
    AddQuad(vertices, {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, FloorPicture::BackdropUv());
    for (int i = 0; i < FloorPicture::QUADS; ++i)
      AddQuad(vertices, FloorPicture::QuadAt(i, frame), FloorPicture::QuadUv());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::Vec4)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFinish();
    ++frame;
  };
  // Happens before the Floor case starts its loop, so the costs of first use stay out of its
  // timing.
  draw();
  more(draw);

  glDeleteProgram(program);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteTextures(1, &texture);
}

void Floor(benchmark::State& state) {
  DrawFloor([&](const auto& draw) {
    for ([[maybe_unused]] auto iteration : state) draw();
  });
  // Matches the single glDrawArrays in `draw`. No limits are set, so the floor's own row cannot
  // miss.
  state.counters["calls"] = 1;
}
BENCH_CASE(Floor, FLOOR);

}  // namespace

void DrawFloorOnce() {
  DrawFloor([](const auto&) {});
}

}  // namespace bench
