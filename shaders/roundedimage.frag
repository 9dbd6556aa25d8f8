#version 440
// Draws the source picture into `targetRect` (item pixels; what falls
// outside the item is cut off, what of the item lies outside it stays
// empty) and keeps only what lies inside the rounded rectangle `clipRect`
// (item pixels, corner radius `radius`), with the one-pixel soft edge of an
// antialiased rounded Rectangle.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec4 targetRect;
    vec4 clipRect;
    float radius;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    vec2 uv = (p - targetRect.xy) / targetRect.zw;
    float inside = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);
    // Signed distance from the rounded rectangle's edge, in pixels.
    vec2 halfSize = clipRect.zw * 0.5;
    vec2 q = abs(p - (clipRect.xy + halfSize)) - (halfSize - vec2(radius));
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    fragColor = texture(source, uv) * (inside * clamp(0.5 - distance, 0.0, 1.0) * qt_Opacity);
}
