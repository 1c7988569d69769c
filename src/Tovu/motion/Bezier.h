#pragma once

#include <vector>

#include <glm/glm.hpp>

/// Points and directions on Bezier curves in the plane.
namespace Brisko::Bezier {

/// `t` is clamped to 0..1.
glm::vec2 EvaluateQuadratic(glm::vec2 a, glm::vec2 b, glm::vec2 c, float t);
/// `t` is clamped to 0..1.
glm::vec2 EvaluateCubic(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float t);
/// The cubic's direction at `t`, of length 1; zero where the curve stands still.
glm::vec2 Tangent(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float t);
/// `resolution` points of the cubic, at least two, from `a` to `d`. The z of the four points is ignored.
std::vector<glm::vec2> GetSegmentPointCubic(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, int resolution);

}  // namespace Brisko::Bezier
