/*
 * Sorts primitives into batches that share one state, and draws each batch with one call. `Draw`
 * leads: `Prepare` drops what is hidden and links the rest into batches, `Upload` writes their
 * corners, `ReadTextures` asks for the pictures, and `Apply` sets the GL state before each call.
 * `Upload` and the loop in `Draw` must walk the batches in the same order, because only a running
 * index offset ties a batch to its vertices. `_primitives` is a view into the caller's span, so
 * its indices count from the first primitive kept.
 */
#include "engine/render/Batcher.h"

#include <bit>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// The corners go round the quad, so both triangles share the diagonal from 0 to 2. When corner 3
// repeats corner 2, the second triangle has no area and a single triangle is left.
constexpr std::array<uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
constexpr int NONE = -1;
/// How many batches a primitive may be moved back across to join one of its own state.
constexpr size_t LOOK_BACK = 12;

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

/// Whether nothing drawn earlier can be seen within `region`.
bool Hides(const Primitive& primitive, PixelBox region) {
  // A stencil may hold back some of the pixels, so such a primitive cannot be relied on to cover
  // the region.
  if (!primitive.State.Opaque || primitive.State.UsesStencil() || !primitive.Bounds.Contains(region)) return false;
  const auto& [a, b, c, d] = primitive.Corners;
  // A pixel is drawn when its centre is covered.
  constexpr float MARGIN = 0.4f;
  // The bounds of a turned quad can contain the region while its edges cut through it, so the
  // edges are tested too. With `region.Left` at 10, a left edge at 10.4 still covers the first
  // centre at 10.5. A mirrored quad fails here, which only costs some drawing.
  return std::max(a.X, d.X) <= region.Left + MARGIN && std::min(b.X, c.X) >= region.Right - MARGIN &&
         std::max(a.Y, b.Y) <= region.Bottom + MARGIN && std::min(c.Y, d.Y) >= region.Top - MARGIN;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyStencil(const DrawState& state) {
  // While a mask shape is written to the stencil, the colours are switched off.
  const uint8_t written = state.SetsBit | state.ClearsBit;
  const GLboolean colors = written == 0;
  glColorMask(colors, colors, colors, colors);
  Switch(GL_STENCIL_TEST, state.UsesStencil());
  if (!state.UsesStencil()) return;
  glStencilMask(written);
  // The stencil mask confines a write to one bit. A `SetsBit` of 4 writes the reference 4 there,
  // while a `ClearsBit` of 4 leaves the reference at 0 and so wipes it. Without a write, the bits
  // in `StencilBits` must equal `StencilValue`.
  glStencilFunc(written ? GL_ALWAYS : GL_EQUAL, written ? state.SetsBit : state.StencilValue, state.StencilBits);
  glStencilOp(GL_KEEP, GL_KEEP, written ? GL_REPLACE : GL_KEEP);
}

}  // namespace

Batcher::Batcher() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The vertex array records the index buffer and, for each attribute, the vertex buffer bound at
  // that moment, so all three are bound before the attributes are set.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Integers are normalised: a byte of 255 or a short of 65535 reaches the shader as 1.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(ScreenVertex), Offset(offset));
  };
  attribute(Shaders::POSITION, 2, GL_FLOAT, offsetof(ScreenVertex, X));
  attribute(Shaders::UV, 2, GL_FLOAT, offsetof(ScreenVertex, U));
  attribute(Shaders::TINT, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, Tint));
  attribute(Shaders::COAT_UV, 4, GL_UNSIGNED_SHORT, offsetof(ScreenVertex, CoatUv));
}

void Batcher::Prepare(std::span<const Primitive> primitives, PixelBox region) {
  size_t first = primitives.size();
  // Goes back to the last primitive that hides the region and starts there. If there is none,
  // `first` ends at 0 and everything is kept.
  while (first > 0 && !Hides(primitives[--first], region)) {
  }
  _primitives = primitives.subspan(first);
  _region = region;
  _batches.clear();
  _next.assign(_primitives.size(), NONE);
  for (int i = 0; i < std::ssize(_primitives); ++i) {
    if (_primitives[i].Bounds.Overlaps(region)) Place(i);
  }
}

void Batcher::Place(int index) {
  const Primitive& primitive = _primitives[index];
  const PixelBox bounds = primitive.Bounds.Intersection(_region);
  // Joining an earlier batch draws this primitive before the batches in between, so it must
  // overlap none of those. Overlapping the joined batch itself does no harm, since the primitive
  // goes to the end of its list; that is why the state is compared first.
  for (size_t back = 1; back <= std::min(_batches.size(), LOOK_BACK); ++back) {
    Batch& batch = _batches[_batches.size() - back];
    if (_primitives[batch.First].State == primitive.State) {
      _next[batch.Last] = index;
      batch = {batch.First, index, batch.Count + 1, batch.Bounds.Union(bounds)};
      return;
    }
    if (Overlaps(batch, bounds)) break;
  }
  _batches.push_back({index, index, 1, bounds});
}

bool Batcher::Overlaps(const Batch& batch, PixelBox box) const {
  if (!batch.Bounds.Overlaps(box)) return false;
  // The union of two boxes at opposite edges also spans the gap between them, so the members
  // decide.
  for (int i = batch.First; i != NONE; i = _next[i]) {
    if (_primitives[i].Bounds.Overlaps(box)) return true;
  }
  return false;
}

int Batcher::Draw(std::span<const Primitive> primitives, PixelBox region, int width, int height) {
  Prepare(primitives, region);
  Upload();
  ReadTextures();
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
  // The colours are already multiplied by alpha, hence a source factor of one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  size_t firstIndex = 0;
  for (const Batch& batch : _batches) {
    Apply(_primitives[batch.First], width, height);
    const size_t indices = batch.Count * QUAD_INDICES.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT, Offset(firstIndex * sizeof(uint32_t)));
    firstIndex += indices;
  }
  // Turns colour writes back on if the last batch was a mask shape; they would otherwise stay off
  // for later drawing and clearing.
  ApplyStencil({});
  glDisable(GL_SCISSOR_TEST);
  return static_cast<int>(_batches.size());
}

void Batcher::Upload() {
  _vertices.clear();
  for (const Batch& batch : _batches) {
    for (int i = batch.First; i != NONE; i = _next[i]) {
      _vertices.insert(_vertices.end(), _primitives[i].Corners.begin(), _primitives[i].Corners.end());
    }
  }
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_vertices).size_bytes()), _vertices.data(),
               GL_STREAM_DRAW);

  // The index pattern is the same for any quads, so it is rebuilt only when there are more of them
  // than before. Rounding up to a power of two, such as 5 to 8, keeps that rare.
  if (_vertices.size() <= _indexedQuads * 4) return;
  _indexedQuads = std::bit_ceil(_vertices.size() / 4);
  std::vector<uint32_t> indices;
  for (uint32_t quad = 0; quad < _indexedQuads; ++quad) {
    for (uint32_t corner : QUAD_INDICES) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
               GL_STATIC_DRAW);
}

void Batcher::ReadTextures() {
  _uses.clear();
  for (const Batch& batch : _batches) {
    // The first primitive stands for its batch here and in `Draw`, which relies on equal states
    // meaning equal textures.
    const Primitive& primitive = _primitives[batch.First];
    for (size_t unit = 0; unit < primitive.Textures.size(); ++unit) {
      if (primitive.Textures[unit]) _uses.emplace_back(primitive.Textures[unit], unit == 0 ? primitive.State.Level : 0);
    }
  }
  Texture::ReadAhead(_uses);
}

void Batcher::Apply(const Primitive& primitive, int width, int height) {
  const DrawState& state = primitive.State;
  _shaders.Use(state.Shader, width, height);
  // Counting down leaves unit 0 active at the end if it has a texture.
  for (int unit = std::ssize(primitive.Textures) - 1; unit >= 0; --unit) {
    if (!primitive.Textures[unit]) continue;
    glActiveTexture(GL_TEXTURE0 + unit);
    primitive.Textures[unit]->Bind(unit == 0 ? state.Level : uint8_t{Texture::FULL});
  }
  const PixelBox clip = state.Clip.Intersection(_region);
  // The scissor counts rows from the opposite edge to `PixelBox`: with a height of 720, a `Top` of
  // 100 gives a y of 620. Cutting the clip by the region keeps pixels outside it untouched.
  glScissor(clip.Left, height - clip.Top, clip.Right - clip.Left, clip.Top - clip.Bottom);
  Switch(GL_BLEND, !state.Opaque);
  ApplyStencil(state);
}

}  // namespace engine
