#pragma once
// A text rasterizer for tests: records every request, makes a texture named after the text,
// each glyph half the font size wide and the font size tall, and calls onRasterize first.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/text_rasterizer.hpp"

namespace qw::test {

class FakeTextRasterizer : public TextRasterizer {
  public:
    std::vector<TextRequest> requests;
    std::function<void(const TextRequest&)> onRasterize;

    std::shared_ptr<Texture> Rasterize(const TextRequest& r) override {
        if (onRasterize) onRasterize(r);
        requests.push_back(r);
        const Vec2 size = Measure(r);
        return Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y), r.text);
    }
    Vec2 Measure(const TextRequest& r) override {
        return {static_cast<float>(r.size) * static_cast<float>(r.text.size()) / 2,
                static_cast<float>(r.size)};
    }
};

}  // namespace qw::test
