/*
 * Collects log lines as they arrive, on whatever thread, and once a frame writes the newest of
 * them to the object's text. Overhear() is the log's filter: it passes each message to Print() and
 * decides the level at which it goes on. The mutex guards `lines`, which Print() fills and
 * LateUpdate() trims.
 */
#include "devtools/scenes/LogConsole.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace Main {
namespace {

/// A character that no font of the machine has is spelt as its code, which says more than an empty box.
std::string Legible(std::string_view text) {
    auto& fonts = Service<FontLibrary>();
    std::string legible;
    for (const char32_t character : DecodeUtf8(text)) {
        // Control characters pass unchanged, or a line break without a glyph would be spelt out.
        // An undrawable U+4F60 becomes "[U+4F60]".
        const bool isDrawn = IsControl(character) || fonts.FontFor(character) != nullptr;
        legible += isDrawn ? EncodeUtf8({&character, 1}) : fmt::format("[U+{:04X}]", std::uint32_t{character});
    }
    return legible;
}

}  // namespace

void LogConsole::Print(std::string_view text, ELogLevel level) {
    const std::scoped_lock lock(mutex);
    std::istringstream stream{std::string(text)};
    // One entry for each line, so that trimming counts lines. Each has its own pair of tags, and
    // dropping one leaves none unclosed.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(level == ELogLevel::Info ? Literal(line) : "<color=#ff9d8f>" + Literal(line) + "</color>");
    }
}

void LogConsole::LateUpdate() {
    Text& text = *Ref(Owner().Get<Text>());
    // The fraction is cut off: a height of 410 with a font size of 20 and a line height of 1.25
    // has room for 16 lines.
    const auto room = static_cast<std::size_t>(Owner().Size().y / (text.style.fontSize * text.style.lineHeight));
    const std::scoped_lock lock(mutex);
    while (lines.size() > room) lines.pop_front();
    text.SetText(Legible(fmt::format("{}", fmt::join(lines, "\n"))));
}

ELogLevel LogConsole::Overhear(ELogLevel level, std::string_view text) {
    Print(text, level);
    const auto isInText = [text](const std::string& part) { return text.find(part) != std::string_view::npos; };
    return level == ELogLevel::Error && std::ranges::any_of(provoked, isInText) ? ELogLevel::Warning : level;
}

}  // namespace Main
