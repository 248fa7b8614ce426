// Any bytes can be parsed, laid out and drawn as rich text, and `Literal` shows them as they stand.
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Builder.h"
#include "engine/text/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "fuzz/Fuzzing.h"

namespace Engine {
namespace {

void Parse(std::string_view markup) {
    const StyledText styled = ParseMarkup(markup);
    Require(styled.styles.size() == styled.characters.size(), "A character has no style");
    for (const auto& style : styled.styles) {
        Require(!style.sprite || *style.sprite < styled.spriteKeys.size(), "A sprite has no key");
    }

    const StyledText literal = ParseMarkup(Literal(markup));
    Require(literal.characters == ParsePlain(markup).characters, "A literal text was changed");
    Require(std::ranges::none_of(literal.styles, [](const auto& style) { return style.rgba || style.sprite; }),
            "A literal text was styled");
}

/// One label for all inputs, so that the fonts are opened once.
class Stage {
public:
    void Show(std::string_view markup) {
        label.SetText(markup);
        picture.Clear();
        DrawCanvases(picture);
    }

private:
    Runtime runtime;
    Builder canvas = Builder(SceneObject::Create("Canvas")).With<Canvas>().With<CanvasScaler>();
    RichText& label = canvas.Child("Label", {400, 200}).With<RichText>().Get<RichText>();
    DrawList picture;
};

}  // namespace
}  // namespace Engine

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    const LogSink sink = AllowOnlyErrors({"names no sprite"});
    static auto* const stage = new Stage;  // Never destroyed: the engine's own statics may be gone by then.
    Parse(AsText(data, size));
    stage->Show(AsText(data, size));
    return 0;
}
