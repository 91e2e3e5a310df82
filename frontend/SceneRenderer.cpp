/*
 * Turns a RenderScene into GL calls in a fixed order of passes: opaque items, outlines,
 * see-through items, particles, then the world-space interface. draw() derives a View from the
 * camera and hands it to the passes, which share the depth buffer, the stencil marks and the GL
 * state left by the pass before, so moving one affects those after it. Meshes and shapes are
 * uploaded on first use and kept, while particles and interface triangles go through one streaming
 * buffer that is refilled for each draw. The constructor, the destructor and draw() need a current
 * GL context.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"

namespace frontend {
namespace {

using plat::Vec3;

// These limits must match the array sizes in kLitFs: a larger number here would let the shader's
// loops index past u_dir[4] or u_point_pos[8].
constexpr int kMaxDirLights = 4;
constexpr int kMaxPointLights = 8;

const char* kLitVs = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat3 u_normal_mat;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  vec4 w = u_model * vec4(a_pos, 1.0);
  v_world = w.xyz;
  v_normal = u_normal_mat * a_normal;
  v_uv = a_uv;
  gl_Position = u_view_proj * w;
}
)";

// Light above 0.8 is compressed: 1.15 is 0.35 over, which becomes 0.35 / (1 + 1) = 0.175, giving
// 0.975. The haze starts 25 units from the eye and stops growing at 85, where (85 - 25) / 120
// reaches the limit of 0.5; its colour equals kBackground, so far objects fade towards what is
// behind them.
const char* kLitFs = R"(#version 300 es
precision highp float;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_tex;
uniform vec3 u_eye;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform int u_dir_count;
uniform vec3 u_dir[4];
uniform vec3 u_dir_color[4];
uniform int u_point_count;
uniform vec3 u_point_pos[8];
uniform vec3 u_point_color[8];
uniform float u_point_range[8];
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  vec3 to_eye = u_eye - v_world;
  float eye_dist = length(to_eye);
  if (dot(n, to_eye) < 0.0) n = -n;  // both sides of a face are lit alike
  vec4 base = u_color * texture(u_tex, v_uv);
  vec3 light = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
  for (int i = 0; i < u_dir_count; ++i) light += u_dir_color[i] * max(dot(n, -u_dir[i]), 0.0);
  for (int i = 0; i < u_point_count; ++i) {
    vec3 d = u_point_pos[i] - v_world;
    float dist = length(d);
    float att = clamp(1.0 - dist / max(u_point_range[i], 0.001), 0.0, 1.0);
    light += u_point_color[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * att * att;
  }
  // A soft shoulder, so that several lights on one surface brighten it without washing it out.
  vec3 over = max(light - 0.8, 0.0);
  light = min(light, 0.8) + over / (1.0 + over / 0.35);
  vec3 c = base.rgb * light;
  // A faint haze with distance, so that depth reads at a glance.
  c = mix(c, vec3(0.62, 0.72, 0.80), clamp((eye_dist - 25.0) / 120.0, 0.0, 0.5));
  o_color = vec4(c, base.a);
}
)";

// The 0.01 step along a_outline only finds the outward direction on screen. Normalised device
// coordinates span 2 units over the viewport, so 3 pixels of 800 are 3 * 2 / 800 = 0.0075, and the
// factor c.w cancels the later perspective divide. Vertices behind the eye, or whose step has no
// length on screen, stay in place.
const char* kOutlineVs = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 3) in vec3 a_outline;
uniform mat4 u_mvp;
uniform vec2 u_viewport;
uniform float u_width;
void main() {
  vec4 c = u_mvp * vec4(a_pos, 1.0);
  vec4 c2 = u_mvp * vec4(a_pos + a_outline * 0.01, 1.0);
  if (c.w > 0.0 && c2.w > 0.0) {
    vec2 s = (c2.xy / c2.w - c.xy / c.w) * u_viewport;
    if (length(s) > 1e-6) c.xy += normalize(s) * u_width * 2.0 / u_viewport * c.w;
  }
  gl_Position = c;
}
)";

const char* kOutlineFs = R"(#version 300 es
precision mediump float;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = u_color; }
)";

const char* kSpriteVs = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_proj * vec4(a_pos, 1.0);
}
)";

const char* kSpriteFs = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform bool u_round;
out vec4 o_color;
void main() {
  vec4 c = v_color;
  if (u_round) c.a *= smoothstep(1.0, 0.55, length(v_uv * 2.0 - 1.0));
  else c *= texture(u_tex, v_uv);
  if (c.a <= 0.003) discard;
  o_color = c;
}
)";

// A small integer hash, so each particle of an effect keeps its own direction from frame to frame.
float hash01(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  // 24 bits fit a float exactly, so the result runs from 0 to 1 with both ends included.
  return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

// One frame's camera, filled by draw() before the first pass. right and up are world-space
// directions that turn particle quads to the viewer.
struct SceneRenderer::View {
  glm::mat4 view_proj{1.0f};
  Vec3 eye{0, 0, 0}, right{1, 0, 0}, up{0, 1, 0};
  int width = 1, height = 1;
  float pixel_scale = 1.0f;
};

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      lit_("lit", kLitVs, kLitFs),
      outline_("outline", kOutlineVs, kOutlineFs),
      sprite_("sprite", kSpriteVs, kSpriteFs) {
  glGenVertexArrays(1, &stream_vao_);
  glGenBuffers(1, &stream_vbo_);
  glBindVertexArray(stream_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
  const GLsizei stride = sizeof(WorldVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(WorldVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(WorldVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(WorldVertex, color)));
  glBindVertexArray(0);
  // Untextured surfaces sample this one white texel.
  const std::uint32_t white = 0xffffffffu;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

SceneRenderer::~SceneRenderer() {
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &stream_vbo_);
  glDeleteVertexArrays(1, &stream_vao_);
}

// Uploads once for each mesh address or shape. The item and outline passes both come through here,
// so a ring is drawn from the same geometry as its object. An empty GpuMesh stays in the map too,
// which saves converting it again before each fallback to the shape.
const GpuMesh& SceneRenderer::geometry(const plat::DrawItem& item) {
  if (item.mesh) {
    auto& m = meshes_[item.mesh];
    if (!m) m = std::make_unique<GpuMesh>(ShapeGeometry::mesh(*item.mesh));
    if (!m->empty()) return *m;
    // An unusable mesh is drawn as its renderer's shape, so the object still shows.
  }
  auto& s = shapes_[item.shape];
  if (!s) s = std::make_unique<GpuMesh>(ShapeGeometry::shape(item.shape));
  return *s;
}

// The uniforms go to the program in use, so lit_.use() must come first. Lights are taken in scene
// order: a fifth directional or ninth point light matches neither branch and is dropped.
void SceneRenderer::set_lights(const std::vector<plat::LightItem>& lights, const Vec3& eye) {
  std::vector<Vec3> dir, dir_color, point_pos, point_color;
  std::vector<float> point_range;
  for (const auto& l : lights) {
    const Vec3 c = Vec3(l.color.r, l.color.g, l.color.b) * std::max(0.0f, l.intensity);
    if (!l.point && dir.size() < kMaxDirLights) {
      dir.push_back(glm::length(l.direction) > 1e-6f ? glm::normalize(l.direction) : Vec3(0, -1, 0));
      dir_color.push_back(c * 0.75f);
    } else if (l.point && point_pos.size() < kMaxPointLights) {
      point_pos.push_back(l.position);
      point_color.push_back(c);
      point_range.push_back(l.range);
    }
  }
  // A scene with point lights only comes here too. Afterwards dir is not empty, which the uploads
  // of dir[0] rely on.
  if (dir.empty()) {
    // A scene without a sun still gets one, so shapes keep their depth.
    dir.push_back(glm::normalize(Vec3(0.35f, -1.0f, 0.55f)));
    dir_color.push_back(Vec3(0.55f));
  }
  glUniform3fv(lit_.uniform("u_eye"), 1, glm::value_ptr(eye));
  // A scene with lights of its own gets less of the ambient sky.
  const float ambient = lights.empty() ? 1.0f : 0.75f;
  glUniform3f(lit_.uniform("u_sky"), 0.62f * ambient, 0.63f * ambient, 0.67f * ambient);
  glUniform3f(lit_.uniform("u_ground"), 0.42f * ambient, 0.40f * ambient, 0.38f * ambient);
  glUniform1i(lit_.uniform("u_dir_count"), static_cast<GLint>(dir.size()));
  glUniform3fv(lit_.uniform("u_dir"), static_cast<GLsizei>(dir.size()), glm::value_ptr(dir[0]));
  glUniform3fv(lit_.uniform("u_dir_color"), static_cast<GLsizei>(dir.size()), glm::value_ptr(dir_color[0]));
  glUniform1i(lit_.uniform("u_point_count"), static_cast<GLint>(point_pos.size()));
  // An empty vector has no point_pos[0]. Skipping the upload leaves old values in the arrays, but
  // the shader reads only the first u_point_count.
  if (!point_pos.empty()) {
    glUniform3fv(lit_.uniform("u_point_pos"), static_cast<GLsizei>(point_pos.size()),
                 glm::value_ptr(point_pos[0]));
    glUniform3fv(lit_.uniform("u_point_color"), static_cast<GLsizei>(point_pos.size()),
                 glm::value_ptr(point_color[0]));
    glUniform1fv(lit_.uniform("u_point_range"), static_cast<GLsizei>(point_pos.size()), point_range.data());
  }
}

void SceneRenderer::draw(const plat::RenderScene& scene, const WorldTriangles& world_ui, int width,
                         int height, float pixel_scale) {
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the depth and stencil write masks. draw_items() leaves the
  // stencil mask at zero, so without this reset the marks of the last frame would survive the
  // clear.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(kBackground.r, kBackground.g, kBackground.b, 1.0f);
  glClearDepthf(1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The clear is already done, so a frame without a camera still shows the background. A zero
  // height must not reach the aspect division below.
  if (!scene.camera || width <= 0 || height <= 0) return;

  View v;
  v.width = width;
  v.height = height;
  v.pixel_scale = pixel_scale;
  const glm::mat4 view = scene.camera->view_matrix();
  v.view_proj =
      scene.camera->projection_matrix(static_cast<float>(width) / static_cast<float>(height)) * view;
  const glm::mat4 cam_to_world = glm::inverse(view);
  v.eye = Vec3(cam_to_world[3]);
  v.right = glm::normalize(Vec3(cam_to_world[0]));
  v.up = glm::normalize(Vec3(cam_to_world[1]));

  std::vector<const plat::DrawItem*> opaque, transparent, outlined;
  for (const auto& item : scene.items) {
    // An invisible item enters none of the lists, so it gets no outline either. An alpha of 0.5
    // counts as transparent and 0.9995 as opaque; draw_items() tests the same 0.999 for depth
    // writes, so change both together.
    if (item.color.a <= 0.0f) continue;
    (item.color.a < 0.999f ? transparent : opaque).push_back(&item);
    if (item.outlined && item.outline_width > 0.0f) outlined.push_back(&item);
  }
  // Far to near, so that see-through surfaces blend over what is behind them.
  std::sort(transparent.begin(), transparent.end(), [&](const plat::DrawItem* a, const plat::DrawItem* b) {
    return glm::length(Vec3(a->world[3]) - v.eye) > glm::length(Vec3(b->world[3]) - v.eye);
  });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a face are drawn; the lit shader turns the normal towards the eye to suit.
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  lit_.use();
  glUniformMatrix4fv(lit_.uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(v.view_proj));
  glUniform1i(lit_.uniform("u_tex"), 0);
  set_lights(scene.lights, v.eye);
  draw_items(opaque, v);
  draw_outlines(outlined, v);
  glEnable(GL_BLEND);
  // Alpha is blended with GL_ONE so that the picture stays opaque: 0.5 drawn over 1 gives 0.5 + 1
  // * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The outline pass may have switched programs. The camera and light uniforms stay stored in the
  // lit program, so they need no second upload.
  lit_.use();
  draw_items(transparent, v);
  draw_particles(scene.particles, v);
  draw_world_ui(world_ui, v);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void SceneRenderer::draw_items(const std::vector<const plat::DrawItem*>& items, const View&) {
  const GLint u_model = lit_.uniform("u_model"), u_normal = lit_.uniform("u_normal_mat"),
              u_color = lit_.uniform("u_color");
  // Set even for an empty list: the particle and interface passes bind their textures without
  // choosing a unit.
  glActiveTexture(GL_TEXTURE0);
  for (const plat::DrawItem* item : items) {
    // Outlined objects mark their pixels, so that the outline draws only around them.
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(item->outlined ? 0xff : 0x00);
    glDepthMask(item->color.a < 0.999f ? GL_FALSE : GL_TRUE);
    // Keeps normals at right angles to a surface that is scaled unevenly: a scale of (2, 1, 1)
    // gives (0.5, 1, 1) for normals. The shader restores their length.
    const glm::mat3 normal_mat = glm::inverseTranspose(glm::mat3(item->world));
    glUniformMatrix4fv(u_model, 1, GL_FALSE, glm::value_ptr(item->world));
    glUniformMatrix3fv(u_normal, 1, GL_FALSE, glm::value_ptr(normal_mat));
    glUniform4f(u_color, item->color.r, item->color.g, item->color.b, item->color.a);
    const GLuint tex = textures_.texture(item->texture);
    glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
    geometry(*item).draw();
  }
  glStencilMask(0x00);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::draw_outlines(const std::vector<const plat::DrawItem*>& items, const View& v) {
  if (items.empty()) return;
  outline_.use();
  const GLint u_mvp = outline_.uniform("u_mvp"), u_width = outline_.uniform("u_width"),
              u_color = outline_.uniform("u_color");
  glUniform2f(outline_.uniform("u_viewport"), static_cast<float>(v.width), static_cast<float>(v.height));
  // Passes only where no mark was left. Marks all have the value 1, so one item's ring also stays
  // off another marked item.
  glStencilFunc(GL_NOTEQUAL, 1, 0xff);
  glStencilMask(0x00);
  glDepthMask(GL_FALSE);
  for (const plat::DrawItem* item : items) {
    const glm::mat4 mvp = v.view_proj * item->world;
    glUniformMatrix4fv(u_mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    glUniform1f(u_width, item->outline_width * v.pixel_scale);
    const plat::Color& c = item->outline_color;
    glUniform4f(u_color, c.r, c.g, c.b, 1.0f);
    geometry(*item).draw();
  }
  glDepthMask(GL_TRUE);
  // The particle and interface passes set no stencil function of their own. With no see-through
  // item drawn in between, GL_NOTEQUAL would still hold and cut them out wherever an outlined item
  // left its mark.
  glStencilFunc(GL_ALWAYS, 0, 0xff);
}

void SceneRenderer::stream(const std::vector<WorldVertex>& vertices) {
  glBindVertexArray(stream_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
  // Gives the buffer new storage on each call, so a batch need not wait for an earlier draw that
  // still reads the old vertices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(WorldVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void SceneRenderer::draw_particles(const std::vector<plat::ParticleItem>& particles, const View& v) {
  if (particles.empty()) return;
  scratch_.clear();
  for (const auto& p : particles) {
    const float t = std::clamp(p.progress, 0.0f, 1.0f);
    const float spread = 1.0f - (1.0f - t) * (1.0f - t);  // fast out, slowing down
    const float fade = std::pow(1.0f - t, 1.5f);
    // The effect's address stays the same while it plays, so its particles keep their directions;
    // the shift drops low bits that alignment usually makes zero.
    const auto seed = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p.effect) >> 4);
    for (int i = 0; i < std::min(p.count, 256); ++i) {
      const std::uint32_t k = seed * 7919u + static_cast<std::uint32_t>(i) * 104729u;
      // The angle covers a full turn, the upward part lies between 0.2 and 1 and the speed between
      // 0.5 and 1.5. As the upward part is never zero, the vector can be normalised and each
      // particle rises.
      const float a = hash01(k) * 6.2831853f, up = 0.2f + 0.8f * hash01(k + 1), speed = 0.5f + hash01(k + 2);
      const Vec3 dir = glm::normalize(Vec3(std::cos(a), up, std::sin(a)));
      // With size 0.1, speed 1 and t = 1 the particle ends (0.1 + 0.6) * 0.4 = 0.28 units from the
      // centre.
      const Vec3 c = p.position + dir * (0.1f + 0.6f * speed * spread) * std::max(p.size * 4.0f, 0.2f);
      const float half = 0.5f * p.size * (0.6f + 0.9f * t);
      const plat::Color col{p.color.r, p.color.g, p.color.b, p.color.a * fade};
      const Vec3 r = v.right * half, u = v.up * half;
      const WorldVertex q[4] = {{c - r - u, {0, 0}, col},
                                {c + r - u, {1, 0}, col},
                                {c + r + u, {1, 1}, col},
                                {c - r + u, {0, 1}, col}};
      scratch_.insert(scratch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
  }
  sprite_.use();
  glUniformMatrix4fv(sprite_.uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(v.view_proj));
  glUniform1i(sprite_.uniform("u_round"), 1);
  glUniform1i(sprite_.uniform("u_tex"), 0);
  glBindTexture(GL_TEXTURE_2D, white_);
  // Particles are still tested against the depth of solid items, but do not hide one another.
  glDepthMask(GL_FALSE);
  stream(scratch_);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::draw_world_ui(const WorldTriangles& tris, const View& v) {
  if (tris.batches.empty()) return;
  sprite_.use();
  glUniformMatrix4fv(sprite_.uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(v.view_proj));
  glUniform1i(sprite_.uniform("u_round"), 0);
  glUniform1i(sprite_.uniform("u_tex"), 0);
  glDepthMask(GL_FALSE);
  // Drawn just in front of the surface they sit on.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the triangles towards the viewer in depth only, so they win against a
  // surface in the same plane without moving on screen.
  glPolygonOffset(-1.0f, -4.0f);
  // With depth writes off, later batches paint over earlier ones, so their order matters.
  for (const auto& b : tris.batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : white_);
    stream(b.vertices);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
}

}  // namespace frontend
