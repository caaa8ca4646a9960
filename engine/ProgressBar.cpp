/*
 * Draws the part of a picture that a percentage calls for, as a cut rectangle or a fan of
 * triangles. The setters clamp midpoint, rate and percentage, so drawing can rely on their ranges.
 * Each draw builds its geometry anew: draw drops the cases with nothing to show, then drawBar or
 * drawRadial finds the points in node space, cuts them to a trimmed frame's kept part and gets
 * texture coordinates from uvAt.
 */
#include "ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DrawList.h"
#include "PictureFrame.h"

namespace engine {

namespace {
Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

// The part of a convex polygon inside an upright rectangle (one pass per side).
std::vector<Vec2> clipToRect(std::vector<Vec2> poly, const Rect& r) {
    // Keeps corners on the inner side and adds a point where an edge changes side, so the points
    // stay in order. An empty outline stays empty.
    auto side = [&](auto inside, auto cross) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    };
    // The returned function is called only for edges whose ends lie on different sides, so the
    // divisor is not zero.
    auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
    };
    auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
    };
    side([&](Vec2 p) { return p.x >= r.minX(); }, atX(r.minX()));
    side([&](Vec2 p) { return p.x <= r.maxX(); }, atX(r.maxX()));
    side([&](Vec2 p) { return p.y >= r.minY(); }, atY(r.minY()));
    side([&](Vec2 p) { return p.y <= r.maxY(); }, atY(r.maxY()));
    return poly;
}
}  // namespace

ProgressBar::ProgressBar() { setAnchor({0.5f, 0.5f}); }

Ptr<ProgressBar> ProgressBar::create(const Ptr<Frame>& frame, Kind kind, Vec2 midpoint, Vec2 changeRate) {
    Ptr<ProgressBar> p = make<ProgressBar>();
    p->frame_ = frame;
    if (frame) {
        p->picture_ = frame->name();
        p->setSize(frame->size());
    }
    p->kind_ = kind;
    p->setMidpoint(midpoint);
    p->setChangeRate(changeRate);
    return p;
}

Ptr<ProgressBar> ProgressBar::createVertical(const std::string& picture) {
    Ptr<ProgressBar> p = create(pictureFrame(picture), Kind::Bar, {0.5f, 0}, {0, 1});
    // Replaces the name taken from the frame, so the requested one is known even when no picture
    // was found.
    p->picture_ = picture;
    return p;
}

Ptr<ProgressBar> ProgressBar::createHorizontal(const std::string& picture) {
    Ptr<ProgressBar> p = create(pictureFrame(picture), Kind::Bar, {0, 0.5f}, {1, 0});
    p->picture_ = picture;
    return p;
}

Ptr<ProgressBar> ProgressBar::createRadial(const std::string& picture) {
    Ptr<ProgressBar> p = create(pictureFrame(picture), Kind::Radial, {0.5f, 0.5f}, {1, 1});
    p->picture_ = picture;
    return p;
}

void ProgressBar::setPercentage(float p) { percent_ = std::clamp(p, 0.0f, 100.0f); }
void ProgressBar::setMidpoint(Vec2 m) { midpoint_ = clamp01(m); }
void ProgressBar::setChangeRate(Vec2 r) { rate_ = clamp01(r); }

// Needs a frame whose texture has a non-zero size, which draw has checked. The point is placed in
// the untrimmed picture, then shifted to the sheet: with width 100, a trim starting at 10 and a
// sheet rectangle at 200, the middle falls on pixel 240.
Vec2 ProgressBar::uvAt(Vec2 local) const {
    Texture* t = frame_->texture();
    const Rect& r = frame_->rect();
    const Rect& part = frame_->trim();
    const Size whole = frame_->size();
    // Frame pixels have their origin at the top-left, node space at the lower left.
    float fx = width() > 0 ? local.x / width() : 0, fy = height() > 0 ? local.y / height() : 0;
    return {(r.minX() + fx * whole.width - part.minX()) / static_cast<float>(t->width()),
            (r.minY() + (1 - fy) * whole.height - part.minY()) / static_cast<float>(t->height())};
}

void ProgressBar::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (!frame_ || !frame_->texture() || opacity == 0 || percent_ <= 0) return;
    if (frame_->texture()->width() <= 0 || frame_->texture()->height() <= 0) return;
    Color4B c{color.r, color.g, color.b, opacity};
    if (kind_ == Kind::Bar) drawBar(ctx, world, c);
    else drawRadial(ctx, world, c);
}

void ProgressBar::drawBar(DrawContext& ctx, const Affine& world, Color4B c) {
    float p = percent_ / 100;
    // The shown part in 0..1 of the picture: whole along rate 0, p along rate 1.
    float sx = 1 - rate_.x + rate_.x * p, sy = 1 - rate_.y + rate_.y * p;
    // At 25 percent with rate 1 and midpoint 0.5, sx is 0.25 and x0 is 0.375, so 0.375 to 0.625
    // shows.
    float x0 = midpoint_.x * (1 - sx), y0 = midpoint_.y * (1 - sy);
    Rect part(x0 * width(), y0 * height(), sx * width(), sy * height());
    // Only the picture's kept part has pixels; beyond it lie its neighbours on the sheet.
    if (frame_->trimmed()) part = part.overlap(frame_->partIn(size(), false, false));
    if (part.size.width <= 0 || part.size.height <= 0) return;
    Vec2 lo = uvAt({part.minX(), part.minY()}), hi = uvAt({part.maxX(), part.maxY()});
    // v grows downwards, so the top edge has hi.y, the smaller value.
    ctx.rect(frame_->texture(), blend(), world, part, lo.x, hi.y, hi.x, lo.y, c);
}

void ProgressBar::drawRadial(DrawContext& ctx, const Affine& world, Color4B c) {
    float w = width(), h = height();
    Vec2 centre(midpoint_.x * w, midpoint_.y * h);
    // Where a ray from the centre, `deg` clockwise from straight up, leaves the picture.
    auto edge = [&](float deg) {
        float dx = std::sin(toRadians(deg)), dy = std::cos(toRadians(deg));
        // Ends as the distance to the nearest side the ray heads for; near-zero directions are
        // skipped, as they would be divisors. From the middle of a 100 by 100 picture, 90 degrees
        // gives 50 and the point (100, 50).
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (w - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
        if (dy > 1e-6f) t = std::min(t, (h - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
        return Vec2(centre.x + dx * t, centre.y + dy * t);
    };
    auto angleOf = [&](Vec2 p) {
        // x comes first in atan2 to match edge, with 0 up and angles running clockwise. A point
        // straight left gives -90, which becomes 270.
        float a = std::atan2(p.x - centre.x, p.y - centre.y) * 180 / kPi;
        return a < 0 ? a + 360 : a;
    };
    float sweep = 360 * percent_ / 100;
    std::vector<std::pair<float, Vec2>> corners;
    // A corner on the midpoint has no direction, so it is left out.
    for (Vec2 k : {Vec2(0, 0), Vec2(w, 0), Vec2(0, h), Vec2(w, h)})
        if (!(k == centre)) corners.push_back({angleOf(k), k});
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vec2> pts{centre, edge(0)};
    // For a square with a centred midpoint at 25 percent, sweep is 90 and only the upper right
    // corner, at 45, is added, which makes two triangles.
    for (const auto& [a, k] : corners)
        if (a > 0 && a < sweep) pts.push_back(k);
    pts.push_back(edge(sweep));
    std::vector<int> idx;
    if (frame_->trimmed()) {
        // Each triangle of the fan cut to the picture's kept part, as a fan of its own.
        const Rect kept = frame_->partIn(size(), false, false);
        std::vector<Vec2> cut;
        for (size_t i = 1; i + 1 < pts.size(); ++i) {
            std::vector<Vec2> piece = clipToRect({pts[0], pts[i], pts[i + 1]}, kept);
            const int base = static_cast<int>(cut.size());
            // Pieces lie one after another in cut, so indices start at base: four points from base
            // 3 give (3,4,5) and (3,5,6). Fewer than three points give no triangle.
            for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k) idx.insert(idx.end(), {base, base + k, base + k + 1});
            cut.insert(cut.end(), piece.begin(), piece.end());
        }
        pts = std::move(cut);
    } else {
        for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    }
    if (idx.empty()) return;
    std::vector<Vec2> uvs;
    // Sized only now, because trimming may have replaced pts, and there must be one colour per
    // point.
    std::vector<Color4B> colors(pts.size(), c);
    for (const Vec2& p : pts) uvs.push_back(uvAt(p));
    ctx.triangles(frame_->texture(), blend(), world, pts.data(), uvs.data(), colors.data(), static_cast<int>(pts.size()),
                  idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
