/*
 * Writes a distance field, or one of two blends of the shadow keys, to a component's render
 * target. Both blends take their size from the first key, so an empty `shadowKeys` throws at
 * `at(0)`.
 */
#include "table/geometry/SDFTools.h"

#include "table/geometry/SDF.h"

namespace Main {
namespace {

using SDF::SDFUtils::SDFColor;

// Parts the shape from its outside in the input, and is also the field's value on the edge, so
// subtracting it from a field gives a signed depth.
constexpr float Edge = 0.5F;

/// How much of the way from one key to the next a pixel is lit, by its signed depth in each.
float LitShare(float earlier, float later) {
    if (earlier > 0) return 1;
    // From -0.2 to 0.3 the edge passes after 0.4 of the way, which leaves 0.3 / 0.5 = 0.6 lit.
    return earlier < 0 && later > 0 ? later / (later - earlier) : 0;
}

}  // namespace

void SDFGenerator::Generate() {
    output.value().Blit(SDFColor(input, [](Color color) { return color.a < Edge; }));
}

void ShadowTransition::GenerateHardTrans() {
    const auto mean = [this](int x, int y) {
        Vec4 sum(0);
        for (const Bitmap& key : shadowKeys) {
            const auto [r, g, b, a] = key.At(x, y);
            sum += Vec4(r, g, b, a);
        }
        sum /= static_cast<float>(shadowKeys.size());
        return Color{sum.x, sum.y, sum.z, sum.w};
    };
    shadowHardTrans.value().Blit({shadowKeys.at(0).Width(), shadowKeys.at(0).Height(), mean});
}

void ShadowTransition::GenerateSmoothTrans1() {
    std::vector<Bitmap> fields;
    for (const Bitmap& key : shadowKeys) fields.push_back(SDFColor(key, [](Color color) { return color.r < Edge; }));

    const auto lit = [&fields](int x, int y) {
        float sum = 0;
        // Three keys make two pairs, worth up to 0.5 each. A single key makes none, and the map is
        // 0 all over.
        for (std::size_t next = 1; next < fields.size(); ++next) {
            const float share = LitShare(fields[next - 1].At(x, y).r - Edge, fields[next].At(x, y).r - Edge);
            sum += share / static_cast<float>(fields.size() - 1);
        }
        return Color{sum, sum, sum, sum};
    };
    shadowSmoothTrans.value().Blit({shadowKeys.at(0).Width(), shadowKeys.at(0).Height(), lit});
}

}  // namespace Main
