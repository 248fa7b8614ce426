// The languages that the game speaks. A member's name is also the key of its text table.
#pragma once

namespace Main {

enum class ELocalization { English, French, Russian, Portuguese, German, Spanish, Japanese, Korean, Italian };

}  // namespace Main
